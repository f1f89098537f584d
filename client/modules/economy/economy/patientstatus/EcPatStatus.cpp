/*
 * Fills a small grid with a patient's current economy items, one row each with name, validity and,
 * when several modules are involved, the module. Loading, refreshing and data row messages all end
 * in FillGrid(), which clears the grid and reads the rows again through the facade, so no state is
 * carried from one fill to the next. Without a party the grid stays empty.
 */
#include "EcPatStatus.h"

#include "BusMessages.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EconomyItems.h"
#include "FacadeSession.h"
#include "PartyServices.h"
#include "OpenModuleCommand.h"
#include "OverviewRows.h"
#include "ZVColorGrid.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QVBoxLayout>

namespace qor {

namespace {

using namespace EcClientFacade::Fields;

// Item name, validity and module name, in column order. FillGrid() uses the first two alone when
// one module owns all rows.
constexpr int kColumnWidths[] = {120, 130, 100};

} // namespace

TfrmEcPatStatus::TfrmEcPatStatus(QWidget* owner, TZVBusDispatcher& bus)
    : TZVMiniFrame(owner, bus), m_grid(new TZVMiniColorGrid(this))
{
    setObjectName(QStringLiteral("frmEcPatStatus"));
    SetCaption(tr("Economy - discount/status"));
    m_grid->setObjectName(QStringLiteral("ZVMiniColorGrid1"));
    m_grid->SetMoreText(tr("more..."));
    m_grid->SetDefaultRowHeight(kRowHeight);
    m_grid->SetColumnWidths({std::begin(kColumnWidths), std::end(kColumnWidths)});
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);
}

void TfrmEcPatStatus::LoadData()
{
    TZVMiniFrame::LoadData();
    FillGrid();
}

void TfrmEcPatStatus::RefreshData()
{
    TZVMiniFrame::RefreshData();
    FillGrid();
}

void TfrmEcPatStatus::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(ModuleId()));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

void TfrmEcPatStatus::DoBusMessage(uint msgNumber, TModuleID senderModuleID, qintptr lParam)
{
    TZVMiniFrame::DoBusMessage(msgNumber, senderModuleID, lParam);
    // Any data row message causes a full refill, whichever module sent it, as neither the sender
    // nor lParam is examined here.
    if (msgNumber != WM_DATAROW_CHANGED && msgNumber != WM_DATAROW_ADDED && msgNumber != WM_DATAROW_DELETED)
        return;
    FillGrid();
    ClearMessageQueue();
}

void TfrmEcPatStatus::FillGrid()
{
    m_grid->ClearGrid();
    if (!Party())
        return;
    const int fitting = m_grid->CalcVisibleRows();
    const IFrameDataServices* services = Party()->FrameData();
    // The party's own frame data goes first, and the session's serves a party that has none.
    const IFrameDataServices& frameData = services ? *services : SessionFrameData();
    const std::unique_ptr<DataSet> rows = LoadPatientEcItems(frameData.Facade(), PartyPatientID());
    if (rows->IsEmpty())
        return;
    // One row more than there are records: two items give three rows, the last one blank.
    m_grid->SetRowCount(rows->RecordCount() + 1);
    // Comparing the last row's module with the first one's tells whether there are several. This
    // relies on the rows arriving grouped by module.
    rows->Last();
    const int lastModule = rows->FieldByName(kEcModuleID).AsInteger();
    rows->First();
    const bool oneModule = rows->FieldByName(kEcModuleID).AsInteger() == lastModule;
    m_grid->SetColumnWidths({std::begin(kColumnWidths), std::begin(kColumnWidths) + (oneModule ? 2 : 3)});
    int row = -1;
    for (; !rows->Eof(); rows->Next()) {
        // The last fitting row is left free for the "more..." text. With six fitting rows and
        // eight items, rows 0 to 4 are filled and row 5 is left. The row count set above still
        // covers all items.
        if (++row >= fitting - 1)
            break;
        const Field& validTo = rows->FieldByName(kValidTo);
        m_grid->GetCell(0, row).SetText(rows->FieldByName(kEcItemName).AsString());
        m_grid->GetCell(1, row).SetText(tr("Valid to") + QStringLiteral(": ") +
                                        (validTo.IsNull() ? tr("Not limited") : ShortDateOf(*rows, kValidTo)));
        if (!oneModule)
            m_grid->GetCell(2, row).SetText(rows->FieldByName(kEcModuleName).AsString());
    }
}

} // namespace qor
