/*
 * Fills a small grid with a casebook's newest documents and keeps it current. Loading, refreshing
 * and row messages from the document module all end in Fill, which rebuilds the grid from one
 * facade call. Activating the panel sends a command text that opens the document overview.
 */
#include "Document_Mini.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "DateUtils.h"
#include "DocumentFacade.h"
#include "PartySession.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>
#include <QVBoxLayout>

namespace qor {

namespace {

using namespace DocumentFacade::Fields;

// Widths of the date, name and initials columns. The length of the array also sets the column
// count, so a new column needs an entry here and a cell in Fill.
constexpr int kColumnWidths[] = {70, 200, 30};

} // namespace

TfrmDocumentMini::TfrmDocumentMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    SetCaption(tr("Documents"));
    SetEnabledMark(true);
    m_grid->setObjectName(QStringLiteral("grdData"));
    m_grid->SetMoreText(QStringLiteral("more..."));
    m_grid->SetColCount(int(std::size(kColumnWidths)));
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        m_grid->SetColWidth(column, kColumnWidths[column]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

QString TfrmDocumentMini::GetNewCaption() const
{
    return tr("document");
}

void TfrmDocumentMini::LoadData()
{
    TZVMiniFrame::LoadData();
    Fill();
}

void TfrmDocumentMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    Fill();
}

void TfrmDocumentMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(DocumentFacade::kDocumentModuleID);
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmDocumentMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    const bool rowsChanged = msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED;
    // Row messages of other modules get no further than the base class.
    if (rowsChanged && senderModuleID == TModuleID::miDocument) {
        Fill();
        ClearMessageQueue();
    }
}

void TfrmDocumentMini::Fill()
{
    // Cleared before the party is checked, so a panel that has lost its party shows no rows of the
    // former one.
    m_grid->ClearGrid();
    if (!Party())
        return;
    // With 4 visible rows, 5 documents are requested and the loop fills rows 0 to 4. The fifth
    // lies beyond the visible area and tells the grid that there is more.
    const int visible = m_grid->CalcVisibleRows();
    auto documents = FacadeProxy::Call(PartySession(Party()), DocumentFacade::GetMiniList, PartyPatientID(),
                                       Party()->JournalTypeID(), visible + 1);
    // The loop takes rows from the top, so this order puts the newest document in row 0.
    documents->SetSort(QStringLiteral("DataDate DESC"));
    TZVFrameData* frameData = FrameData();
    int row = 0;
    for (documents->First(); !documents->Eof() && row <= visible; documents->Next(), ++row) {
        m_grid->SetCells(0, row, DateToShortStr(false, documents->FieldByName(QStringLiteral("DataDate")).AsDateTime()));
        m_grid->SetCells(1, row, documents->FieldByName(kDocName).AsString());
        const int owner = documents->FieldByName(QStringLiteral("OwnedBy")).AsInteger();
        // Without frame data the owner can't be looked up; the initials stay empty and the row is
        // still shown.
        m_grid->SetCells(2, row, frameData ? frameData->GetUserByDataID(owner).Initial() : QString());
    }
}

} // namespace qor
