/*
 * Drives both watch lists through their buttons, filters, settings and bus handlers, and compares
 * the rows shown with what was saved. Most checks follow one pattern: save rows, open the frame,
 * act, then look a row up again by its id, because a refresh can move it. What matters throughout
 * is whether an action only filters the rows already read or reads the facade again, so some rows
 * are saved after the frame is open. The suite runs once for each backend.
 */
#include "LabWatchFixture.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using LabWatchFrameTest = LabWatchFixture;

TEST_P(LabWatchFrameTest, OrdersWaitUnderTheirGroupsWithTheirDaysAndOnlyOverdueOnesAreMarked)
{
    // The five orders cover each group and one case that must be missing: the order answered with
    // "CO" is no longer waiting, while "PA" keeps its order under "Partly answered".
    const int twoDaysOld = TrackedOrder(2);
    const int oneDayOld = TrackedOrder(1);
    const int tomorrow = TrackedOrder(0, QDateTime(Today().addDays(1), QTime(9, 0)), QStringLiteral("S"));
    const int partly = TrackedOrder(0);
    Answer(partly, QStringLiteral("PA"));
    const int answered = TrackedOrder(0);
    Answer(answered, QStringLiteral("CO"));
    auto frame = Open<OrderList>();
    // The list starts in descending date order, so the order of yesterday stands above the one two
    // days old.
    EXPECT_EQ(Shown(*frame, OrderList::colDataRowID),
              QStringList({QStringLiteral("[Not answered]"), QString::number(oneDayOld), QString::number(twoDaysOld),
                           QStringLiteral("[Partly answered]"), QString::number(partly), QStringLiteral("[Future orders]"),
                           QString::number(tomorrow)}));
    // Days since an order are plain numbers, and days until a requested sample time carry a plus
    // sign.
    EXPECT_EQ(Shown(*frame, OrderList::colDays),
              QStringList({QStringLiteral("[Not answered]"), QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("[Partly answered]"), QStringLiteral("0"), QStringLiteral("[Future orders]"),
                           QStringLiteral("+1")}));
    const auto daysColor = [&](int id) {
        return frame->TreeList()->GetRow(RowOf(*frame, OrderList::colDataRowID, id))->GetCell(OrderList::colDays)->GetFontColor();
    };
    // Only days above the threshold are marked. The frame is opened without loading settings, and
    // its threshold then acts as 1: 2 days are marked and 1 day is not.
    EXPECT_EQ(daysColor(twoDaysOld), Highlight());
    EXPECT_NE(daysColor(oneDayOld), Highlight());
    EXPECT_NE(daysColor(tomorrow), Highlight()) << "future orders are never marked";
    const TZVTreeListRow& urgent = *frame->TreeList()->GetRow(RowOf(*frame, OrderList::colDataRowID, tomorrow));
    EXPECT_EQ(urgent.GetCell(OrderList::colPrio)->GetImageIndex(), TLabWatchFrame::kUrgentImage);
    EXPECT_EQ(urgent.GetCell(OrderList::colLab)->GetText(), QStringLiteral("Klinlab"));
    EXPECT_TRUE(urgent.GetCell(OrderList::colPatient)->GetText().endsWith(QStringLiteral(" Öberg, Märta")));

    frame->SetDescending(false);
    Click(*frame, QStringLiteral("ButtonUpdate"));
    // mid(1, 2) skips the group caption at index 0 and takes the two orders below it, now with the
    // oldest first.
    EXPECT_EQ(Shown(*frame, OrderList::colDataRowID).mid(1, 2),
              QStringList({QString::number(twoDaysOld), QString::number(oneDayOld)}));
}

TEST_P(LabWatchFrameTest, RemovingFromTrackingAsksFirstAndCancelChangesNothingButTheReloadFlag)
{
    const int first = TrackedOrder(1);
    const int second = TrackedOrder(2);
    auto frame = Open<OrderList>();
    Select(*frame, RowOf(*frame, OrderList::colDataRowID, first));
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    m_dialogs.AnswerMessage(mrCancel);
    Click(*frame, QStringLiteral("btnRemove"));
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to remove selected items from tracking?"));
    // After a cancel the list is still flagged for reloading, so the facade is asked directly
    // whether both orders are still tracked.
    EXPECT_TRUE(frame->ReloadPending());
    EXPECT_EQ(FacadeProxy::Call(Anna(), lab::GetOrdersToTrack, m_norrby, lab::kAnsweredStatusList)->RecordCount(), 2);

    m_dialogs.AnswerMessage(mrOk);
    Click(*frame, QStringLiteral("btnRemove"));
    // Confirming removes the order and reloads at once, which clears the flag that the cancel left
    // behind.
    EXPECT_FALSE(frame->ReloadPending());
    EXPECT_EQ(RowOf(*frame, OrderList::colDataRowID, first), -1);
    EXPECT_GE(RowOf(*frame, OrderList::colDataRowID, second), 0);
    // The first order stood at index 1 and the second at index 2. With the first gone, the second
    // moves up to index 1, where the selection stayed.
    EXPECT_EQ(frame->SelectedDataRowID(), second) << "the selection stays at its index, or the last row";
}

TEST_P(LabWatchFrameTest, SigningSignsTheCheckedResultsOrElseTheSelectedOneAndAGroupRowOnlyRefreshes)
{
    const int first = Answer(QVariant(), QStringLiteral("CO"));
    const int second = Answer(QVariant(), QStringLiteral("CO"));
    const int third = Answer(QVariant(), QStringLiteral("CO"));
    auto frame = Open<ResultList>();
    // Walks the rows from the top and switches at each group caption, so only ids below "[Signed]"
    // are collected.
    const auto signedIds = [&] {
        QStringList ids;
        bool underSigned = false;
        for (const QString& cell : Shown(*frame, ResultList::colDataRowID)) {
            if (cell.startsWith(u'['))
                underSigned = cell == QStringLiteral("[Signed]");
            else if (underSigned)
                ids << cell;
        }
        return ids;
    };
    // Index 0 is the caption "Not signed", which has no result behind it.
    Select(*frame, 0);
    EXPECT_FALSE(frame->findChild<QToolButton*>(QStringLiteral("btnSign"))->isEnabled());
    Click(*frame, QStringLiteral("btnSign"));
    EXPECT_TRUE(signedIds().isEmpty()) << "a group row signs nothing";

    Select(*frame, RowOf(*frame, ResultList::colDataRowID, second));
    Click(*frame, QStringLiteral("btnSign"));
    EXPECT_EQ(signedIds(), QStringList({QString::number(second)}));
    // The id is compared and not the index, since signing moves the row into the other group.
    EXPECT_EQ(frame->SelectedDataRowID(), second) << "the same result stays selected in its new place";

    // Checked rows take precedence over the selected one. The second result is still selected and
    // already signed, so the three signed ids are that one and the two checked here.
    for (const int id : {first, third})
        frame->TreeList()->GetRow(RowOf(*frame, ResultList::colDataRowID, id))->SetChecked(true);
    Click(*frame, QStringLiteral("btnSign"));
    EXPECT_EQ(signedIds().size(), 3);
}

TEST_P(LabWatchFrameTest, TheResultListReadsTheFacadeAgainOnlyAfterACalendarChange)
{
    Answer(QVariant(), QStringLiteral("CO"));
    auto frame = Open<ResultList>();
    EXPECT_EQ(frame->CalFrom()->date(), Now().addDays(-7).date());
    EXPECT_EQ(frame->CalTo()->date(), Today());
    // Saved after the frame has read its rows, so it can only appear once the facade is read
    // again.
    const int later = Answer(QVariant(), QStringLiteral("CO"), true);
    Click(*frame, QStringLiteral("ButtonUpdate"));
    EXPECT_EQ(RowOf(*frame, ResultList::colDataRowID, later), -1) << "an update re-filters what was read";
    // Any new date does, as long as the period still holds today: the step from seven days back to
    // one emits dateChanged, which sets the reload flag. Setting the same date again would emit
    // nothing, and the update would filter the old rows.
    frame->CalFrom()->setDate(Today().addDays(-1));
    Click(*frame, QStringLiteral("ButtonUpdate"));
    const int row = RowOf(*frame, ResultList::colDataRowID, later);
    ASSERT_GE(row, 0);
    EXPECT_EQ(frame->TreeList()->GetRow(row)->GetFontColor(), Highlight()) << "a pathological result is marked";
    EXPECT_EQ(frame->TreeList()->GetRow(row)->GetCell(ResultList::colLab)->GetText(),
              QStringLiteral(" - Order results completed"))
        << "a result without laboratory shows its status";

    // The check box needs no new reading, because the rows at hand already carry the flag. Both
    // captions stay, even with nothing under "Signed".
    frame->findChild<QCheckBox*>(QStringLiteral("cbOnlyPathological"))->setChecked(true);
    Click(*frame, QStringLiteral("ButtonUpdate"));
    EXPECT_EQ(Shown(*frame, ResultList::colDataRowID),
              QStringList({QStringLiteral("[Not signed]"), QString::number(later), QStringLiteral("[Signed]")}));
}

TEST_P(LabWatchFrameTest, AFilterChoiceStaysOverAReloadAndFallsBackToAllWhenItsValueIsGone)
{
    const int order = TrackedOrder(1);
    auto frame = Open<OrderList>();
    auto* laboratories = frame->findChild<QComboBox*>(QStringLiteral("cmbLab"));
    // The choices are built from the rows read: "All" and the one laboratory that occurs in them.
    EXPECT_EQ(laboratories->count(), 2);
    EXPECT_EQ(laboratories->itemText(0), QStringLiteral("All"));
    laboratories->setCurrentIndex(laboratories->findText(QStringLiteral("Klinlab")));
    frame->RefreshData();
    EXPECT_EQ(laboratories->currentText(), QStringLiteral("Klinlab"));
    EXPECT_GE(RowOf(*frame, OrderList::colDataRowID, order), 0);

    // The order is removed through the facade and not through the frame, so the frame learns of it
    // only by RefreshData. With no row left "Klinlab" is no longer a choice, and the filter falls
    // back to "All" instead of hiding everything.
    FacadeProxy::Call(Anna(), lab::RemoveFromTracking, order, 1);
    frame->RefreshData();
    EXPECT_EQ(laboratories->currentText(), QStringLiteral("All"));
    EXPECT_EQ(laboratories->count(), 1);
}

TEST_P(LabWatchFrameTest, ViewEditAndOpenCasebookRunTheRowsCommandsAndLinksNameTheLabModule)
{
    const int result = Answer(QVariant(), QStringLiteral("CO"));
    auto frame = Open<ResultList>();
    Select(*frame, RowOf(*frame, ResultList::colDataRowID, result));
    // Viewing and editing open the same result, but only the edit command carries "FromWatch" and
    // lets the casebook show its pop-ups.
    const struct {
        const char* button;
        TModuleCommand command;
        TViewState viewState;
        bool fromWatch;
    } cases[] = {{"btnView", TModuleCommand::mcView, TViewState::vsView, false},
                 {"btnEdit", TModuleCommand::mcEdit, TViewState::vsEdit, true}};
    for (const auto& c : cases) {
        Click(*frame, QString::fromLatin1(c.button));
        const auto macro = LastMacro();
        const TZVOpenModuleCommand& command = macro->Module();
        EXPECT_EQ(command.GetCommand(), c.command) << c.button;
        EXPECT_EQ(command.ParamCommand().ViewState(), c.viewState);
        EXPECT_EQ(command.ParamCommand().DataRowID(), result);
        EXPECT_EQ(command.ParamCommand().ParamList().IndexOfParam(QStringLiteral("FromWatch")) >= 0, c.fromWatch);
        EXPECT_EQ(macro->Journal().PatientID(), m_marta);
        EXPECT_EQ(macro->Journal().ShowPopUps(), c.fromWatch);
    }
    // Opening the casebook runs its default macro for the patient, so the command must not name
    // the lab module.
    Click(*frame, QStringLiteral("btnOpenCaseBook"));
    const auto casebook = LastMacro();
    EXPECT_EQ(casebook->Journal().PatientID(), m_marta);
    EXPECT_TRUE(casebook->Journal().RunDefaultMacro());
    EXPECT_NE(casebook->Module().GetModuleID(), ModuleIDToInt(TModuleID::miLab)) << m_executed.last().toStdString();

    // The single selected result gives exactly one link, with the row, module and patient needed
    // to find it again.
    TZVDataRowLinkList links;
    frame->GetDataRowLinks(links, 0);
    ASSERT_EQ(links.Count(), 1);
    EXPECT_EQ(links.GetLink(0).DataRowID, result);
    EXPECT_EQ(links.GetLink(0).ModuleID, TModuleID::miLab);
    EXPECT_EQ(links.GetLink(0).PatientID, m_marta);
}

TEST_P(LabWatchFrameTest, TheOpenPreviewShowsTheSelectedRowAndTheSettingsKeepSortAndThreshold)
{
    const int order = TrackedOrder(3);
    auto frame = Open<OrderList>();
    // The row is selected while the preview is still minimized, so opening it has to fill in the
    // text by itself. Minimizing empties it again.
    frame->TreeList()->SetSelectedIndex(RowOf(*frame, OrderList::colDataRowID, order));
    frame->PreViewSlide()->Button()->SetMiniMized(false);
    EXPECT_TRUE(frame->Preview()->RichView()->toPlainText().contains(QString::number(order)));
    frame->PreViewSlide()->Button()->SetMiniMized(true);
    EXPECT_TRUE(frame->Preview()->RichView()->toPlainText().simplified().isEmpty());

    TRegItem item(QStringLiteral("miLab"));
    TZVCustomSettings settings(&item);
    // Both values differ from those the frame starts with, descending and 1, so the checks fail if
    // LoadUserSettings does nothing.
    settings.WriteBool(QStringLiteral("OrderWatchSort"), false);
    settings.WriteInteger(QStringLiteral("OrderDaysThreshold"), 5);
    frame->LoadUserSettings(item);
    EXPECT_TRUE(frame->findChild<QRadioButton*>(QStringLiteral("rbAsc"))->isChecked());
    EXPECT_EQ(frame->Threshold()->value(), 5);
    frame->Threshold()->setValue(7);
    frame->SetDescending(true);
    frame->SaveUserSettings(item);
    // The fallbacks given here, false and 0, differ from the expected values, so a setting that
    // was never written cannot pass.
    EXPECT_TRUE(settings.ReadBool(QStringLiteral("OrderWatchSort"), false));
    EXPECT_EQ(settings.ReadInteger(QStringLiteral("OrderDaysThreshold"), 0), 7);
}

// The lists with their bus handling in reach.
class TOrderListProbe final : public OrderList {
public:
    using OrderList::DoDataRowChanged;
};
// The using declarations only make the inherited protected handlers callable from a test; nothing
// is overridden.
class TResultListProbe final : public ResultList {
public:
    using ResultList::DoDataRowAdded;
    using ResultList::DoDataRowChanged;
};

TEST_P(LabWatchFrameTest, TheOrderListReloadsOnAnyLabRowChangeAndTheResultListOnlyForItsOwnRows)
{
    auto orders = Open<TOrderListProbe>();
    const int order = TrackedOrder(1);
    // The order was saved after the list was opened. A change from another module refreshes the
    // rows at hand, so the order stays out.
    orders->DoDataRowChanged(TModuleID::miWarning, order);
    EXPECT_EQ(RowOf(*orders, OrderList::colDataRowID, order), -1) << "another module's change only refreshes";
    // Row id 0 belongs to no listed order, which shows that the order list reloads on a lab change
    // without looking at the id.
    orders->DoDataRowChanged(TModuleID::miLab, 0);
    EXPECT_GE(RowOf(*orders, OrderList::colDataRowID, order), 0);

    const int listed = Answer(QVariant(), QStringLiteral("CO"));
    auto results = Open<TResultListProbe>();
    const int added = Answer(QVariant(), QStringLiteral("CO"));
    // The result list compares the id with its rows first. A change of an unlisted result is
    // passed over, while a change of a listed one reloads everything and so brings in the other
    // result too.
    results->DoDataRowChanged(TModuleID::miLab, added);
    EXPECT_EQ(RowOf(*results, ResultList::colDataRowID, added), -1) << "a row the list does not show";
    results->DoDataRowChanged(TModuleID::miLab, listed);
    EXPECT_GE(RowOf(*results, ResultList::colDataRowID, added), 0);
    const int another = Answer(QVariant(), QStringLiteral("CO"));
    // An added row cannot be in the list yet, so this handler reloads without that comparison.
    results->DoDataRowAdded(TModuleID::miLab, another);
    EXPECT_GE(RowOf(*results, ResultList::colDataRowID, another), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, LabWatchFrameTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
