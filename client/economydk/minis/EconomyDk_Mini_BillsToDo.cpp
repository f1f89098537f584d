/*
 * Fills a small grid with one row per agreement of the logged-in user and, for each, the number of
 * bills in three states. LoadData measures how many rows fit and then calls Fill; refreshes and
 * bus messages call Fill alone and reuse that measure. Fill fetches the bills of each state once
 * for all agreements and filters the lists for each row. NextRow both advances the row counter and
 * tells when the grid is full, and the final row count comes from that counter.
 */
#include "EconomyDk_Mini_BillsToDo.h"

#include "BusMessages.h"
#include "Clock.h"
#include "DataSet.h"
#include "EconomyDk.h"
#include "EconomyDk_Data.h"
#include "OpenModuleCommand.h"
#include "PartyServices.h"
#include "ZVColorGrid.h"
#include "ZVParty.h"

#include <QVBoxLayout>

#include <array>

namespace qor::economydk {

namespace {

// The three states counted, as their columns show them.
struct CountedState {
    // Held as source text; Fill passes it through tr when it writes the header row.
    const char* header;
    QList<int> flags;
};

// The order is the column order: entry 0 belongs to column 1, since column 0 holds the agreement's
// name. Fill uses the same index for its bill lists.
QList<CountedState> CountedStates()
{
    return {{QT_TRANSLATE_NOOP("TfrmEconomyDkMiniBillsToDo", "To complete"),
             MakeBillStatusFlags(true, false, false, false, false)},
            {QT_TRANSLATE_NOOP("TfrmEconomyDkMiniBillsToDo", "To invoice"),
             MakeBillStatusFlags(false, true, false, false, false)},
            {QT_TRANSLATE_NOOP("TfrmEconomyDkMiniBillsToDo", "To collectively bill"),
             MakeBillStatusFlags(false, false, true, false, false)}};
}

} // namespace

TfrmEconomyDkMiniBillsToDo::TfrmEconomyDkMiniBillsToDo(TZVEconomyDkData& module, QWidget* owner)
    : TZVMiniFrame(owner), m_module(module), grdData(new TZVMiniColorGrid(this))
{
    SetModuleId(TModuleID::miEconomyDk);
    SetCaption(tr("Bills : ToDo"));
    grdData->setObjectName(QStringLiteral("grdData"));
    // Four widths make four columns, the name and three states. A further column needs a further
    // entry in CountedStates and in the lists of Fill, or states.at runs out of range.
    grdData->SetColCount(int(kColumnWidths.size()));
    grdData->SetDefaultRowHeight(TZVCustomMiniColorGrid::kMiniRowHeight);
    grdData->SetMoreText(tr("more..."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grdData);
}

void TfrmEconomyDkMiniBillsToDo::LoadData()
{
    TZVMiniFrame::LoadData();
    // Measured only here, so a changed height counts from the next LoadData on.
    m_visibleRows = grdData->CalcVisibleRows();
    Fill();
}

void TfrmEconomyDkMiniBillsToDo::RefreshData()
{
    Fill();
}

bool TfrmEconomyDkMiniBillsToDo::NextRow()
{
    // Raised even when the row no longer fits, which gives the grid its one row too many. With 3
    // visible rows the calls give 1 and 2, which fit, then 3, which doesn't.
    ++m_rowCounter;
    return m_rowCounter < m_visibleRows;
}

void TfrmEconomyDkMiniBillsToDo::Fill()
{
    SetCaption(tr("Bills : ToDo"));
    grdData->ClearGrid();
    // Room for the header and each row that can be written below; the true count is set at the
    // end.
    grdData->SetRowCount(m_visibleRows + 1);
    m_rowCounter = 0;
    grdData->SetColumnWidths(kColumnWidths);
    const QList<CountedState> states = CountedStates();
    for (int column = 1; column < grdData->ColCount(); ++column) {
        grdData->GetCol(column).Alignment = TColAlignment::Center;
        grdData->GetCell(column, 0).SetText(tr(states.at(column - 1).header));
    }
    const IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
    if (!frameData) {
        // Without a party or its frame data there is no user to ask for, so the header stands
        // alone.
        grdData->SetRowCount(1);
        return;
    }
    TEconomyDk& economy = m_module.GetEconomyDk();
    // The period has no start and ends 20 days and a year ahead: on 10 February 2026 it runs to 2
    // March 2027.
    const QDateTime until = Now().addDays(20).addYears(1);
    std::array<std::unique_ptr<TBillList>, 3> lists;
    for (int state = 0; state < int(lists.size()); ++state)
        lists[state] = economy.GetBillList(0, 0, QDateTime(), until, states.at(state).flags);
    const auto agreements = economy.GetUserAgreements(frameData->LoginUser().ID());
    // Eof is tested first, so the counter isn't raised when the agreements run out; swapping the
    // tests would add an empty row after the last agreement.
    for (agreements->Rows().First(); !agreements->Rows().Eof() && NextRow(); agreements->Rows().Next()) {
        TZVCell& name = grdData->GetCell(0, m_rowCounter);
        name.SetText(agreements->DisplayName());
        name.GetFont().setBold(true);
        const int agreementId = agreements->Get(TAgreements::AgreementID);
        for (int state = 0; state < int(lists.size()); ++state) {
            // Each filter replaces the agreement of the row before. A bill can be in more than one
            // list and is then counted in each.
            lists[state]->FilterByAgreement(agreementId);
            grdData->GetCell(state + 1, m_rowCounter).SetText(QString::number(lists[state]->Rows().RecordCount()));
        }
    }
    grdData->Repaint();
    // One agreement leaves the counter at 1 and gives 2 rows; a third agreement with 3 visible
    // rows leaves it at 3 and gives 4.
    grdData->SetRowCount(m_rowCounter + 1);
}

void TfrmEconomyDkMiniBillsToDo::OpenOverview()
{
    TZVMiniFrame::OpenOverview();
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(TModuleID::miEconomyDk));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("Module"), QStringLiteral("MyWorkBill"));
    ExecuteCommand(this, command.ToString());
}

void TfrmEconomyDkMiniBillsToDo::DoBusMessage(uint msgNumber, TModuleID, qintptr)
{
    // The sender isn't looked at: a row changed, added or deleted in any module leads to a full
    // refill.
    if (msgNumber != WM_DATAROW_CHANGED && msgNumber != WM_DATAROW_ADDED && msgNumber != WM_DATAROW_DELETED)
        return;
    Fill();
    ClearMessageQueue();
}

} // namespace qor::economydk
