/*
 * Fills a small grid with the newest notes for the party's patient and journal type, and opens the
 * notes overview by a module command. LoadData rebuilds the whole grid each time; both RefreshData
 * and the data-row messages lead to it, so no single row is ever patched.
 */
#include "frmBookMemoMini.h"

#include "BookMemo_Data.h"
#include "BusMessages.h"
#include "CaseBookMemoFacade.h"
#include "CaseBookNote.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "OpenModuleCommand.h"
#include "ZVFrameData.h"
#include "ZVMiniStringGrid.h"
#include "ZVParty.h"

#include <QLocale>
#include <QVBoxLayout>

namespace qor {

namespace {

// The order is both the grid column and the index into kColumnWidths. A new column goes before
// kMiniColumns and needs a width there, or it gets 0.
enum MiniColumn { colDate, colTitle, colCaseBook, colOwner, kMiniColumns };
constexpr int kColumnWidths[kMiniColumns] = {70, 120, 150, 30};

} // namespace

TfrmBookMemoMini::TfrmBookMemoMini(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniStringGrid(this))
{
    SetCaption(tr("Casebook note"));
    SetModuleId(TModuleID::miBookMemo);
    SetEnabledMark(true);
    m_grid->setObjectName(QStringLiteral("GrdBookMemo"));
    m_grid->SetMoreText(tr("more..."));
    m_grid->SetColCount(kMiniColumns);
    for (int column = 0; column < kMiniColumns; ++column)
        m_grid->SetColWidth(column, kColumnWidths[column]);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmBookMemoMini::LoadData()
{
    // Cleared before the party is checked, so a panel that has lost its party doesn't go on
    // showing the previous notes.
    m_grid->ClearGrid();
    TZVParty* party = Party();
    if (!party)
        return;
    // With 4 visible rows the facade is asked for 5, and the loop below writes rows 0 to 4 at
    // most.
    const int fit = m_grid->CalcVisibleRows();
    TCaseBookMemo notes(FacadeProxy::Call(BookMemoModule(*this).Session(), CaseBookMemoFacade::GetMiniNotes,
                                          party->Patient().ID(), party->JournalTypeID(), fit + 1));
    DataSet& rows = notes.Rows();
    rows.SetSort(QStringLiteral("DataDate DESC"));
    IFrameDataServices* frameData = party->FrameData();
    int row = 0;
    for (rows.First(); !rows.Eof() && row <= fit; rows.Next(), ++row) {
        const QDate date = rows.FieldByName(QStringLiteral("DataDate")).AsDateTime().date();
        m_grid->SetCells(colDate, row, QLocale().toString(date, QLocale::ShortFormat));
        // Title() takes no row and answers for the one the cursor stands on, so it has to be read
        // before rows.Next().
        m_grid->SetCells(colTitle, row, notes.Title());
        const int journalTypeId = rows.FieldByName(QStringLiteral("JournalTypeID")).AsInteger();
        m_grid->SetCells(colCaseBook, row, frameData ? frameData->GetCaseBookName(journalTypeId) : QString());
        // A note without an owner gets an empty cell instead of a lookup of initials without an
        // id.
        const Field& owner = rows.FieldByName(QStringLiteral("OwnedBy"));
        m_grid->SetCells(colOwner, row, owner.IsNull() ? QString() : UserInitials(owner.AsInteger()));
    }
}

void TfrmBookMemoMini::RefreshData()
{
    TZVMiniFrame::RefreshData();
    LoadData();
}

void TfrmBookMemoMini::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miBookMemo));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmBookMemoMini::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    // The sender isn't looked at, so a row changed by another module reloads the grid too.
    if (msgNumber == WM_DATAROW_CHANGED || msgNumber == WM_DATAROW_ADDED || msgNumber == WM_DATAROW_DELETED) {
        LoadData();
        ClearMessageQueue();
    }
}

} // namespace qor
