/*
 * Counts the logged-in user's bills in three states and shows them in a row per agreement. Fill
 * gets one bill list per state, then filters each list by one agreement after another and takes
 * its record count, so the number of list calls stays at three however many agreements there are.
 */
#include "EconomyDk_Mini_BillsToDo.h"

#include "Clock.h"
#include "DataSet.h"
#include "EconomyDk.h"
#include "EconomyDk_Data.h"
#include "PartyServices.h"
#include "ZVColorGrid.h"
#include "ZVParty.h"

#include <array>

namespace qor::economydk {

namespace {

// The three states counted, as their columns show them.
struct CountedState {
    const char* header;
    QList<int> flags;
};

// The order here is the order of the columns: state 0 goes to column 1, after the agreement's
// name. A state added here needs a width in kColumnWidths and a place in the lists array of Fill
// too.
QList<CountedState> CountedStates()
{
    return {
        {QT_TRANSLATE_NOOP("TfrmEconomyDkMiniBillsToDo", "To complete"), MakeBillStatusFlags(true, false, false, false, false)},
        {QT_TRANSLATE_NOOP("TfrmEconomyDkMiniBillsToDo", "To invoice"), MakeBillStatusFlags(false, true, false, false, false)},
        {QT_TRANSLATE_NOOP("TfrmEconomyDkMiniBillsToDo", "To collectively bill"),
         MakeBillStatusFlags(false, false, true, false, false)}};
}

} // namespace

TfrmEconomyDkMiniBillsToDo::TfrmEconomyDkMiniBillsToDo(TZVEconomyDkData& module, QWidget* owner)
    : TEconomyDkMini(module, tr("Bills : ToDo"), owner)
{
}

void TfrmEconomyDkMiniBillsToDo::Fill()
{
    StartFill(tr("Bills : ToDo"), kColumnWidths);
    TZVMiniColorGrid& grid = Grid();
    const QList<CountedState> states = CountedStates();
    for (int column = 1; column < grid.ColCount(); ++column) {
        grid.GetCol(column).Alignment = TColAlignment::Center;
        grid.GetCell(column, 0).SetText(tr(states.at(column - 1).header));
    }
    // Without frame data there is no user to ask for, and only the row of headers stays.
    const IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
    if (!frameData) {
        grid.SetRowCount(1);
        return;
    }
    TEconomyDk& economy = Module().GetEconomyDk();
    // On 2 November 2026 this gives 22 November 2027.
    const QDateTime until = Now().addDays(20).addYears(1);
    std::array<std::unique_ptr<TBillList>, 3> lists;
    for (int state = 0; state < int(lists.size()); ++state)
        lists[state] = economy.GetBillList(0, 0, QDateTime(), until, states.at(state).flags);
    const auto agreements = economy.GetUserAgreements(frameData->LoginUser().ID());
    // Eof is asked first, so NextRow counts only agreements that exist: two of them leave the
    // counter at 2, and the grid gets 3 rows with the headers.
    for (agreements->Rows().First(); !agreements->Rows().Eof() && NextRow(); agreements->Rows().Next()) {
        TZVCell& name = grid.GetCell(0, RowCounter());
        name.SetText(agreements->DisplayName());
        name.GetFont().setBold(true);
        const int agreementId = agreements->Get(TAgreements::AgreementID);
        for (int state = 0; state < int(lists.size()); ++state) {
            lists[state]->FilterByAgreement(agreementId);
            grid.GetCell(state + 1, RowCounter()).SetText(QString::number(lists[state]->Rows().RecordCount()));
        }
    }
    grid.Repaint();
    grid.SetRowCount(RowCounter() + 1);
}

} // namespace qor::economydk
