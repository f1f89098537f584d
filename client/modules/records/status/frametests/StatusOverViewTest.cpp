/*
 * Tests the status overview frame on each backend: how checks are listed, sorted, grouped, signed,
 * deleted and printed. Checks are stored with AddLung before OpenFrame, so that the frame loads
 * them; the tests then work its controls by object name, as a user would. Results are read from
 * the list through Lines and CellText, or from the stored data through the facade. A new order or
 * grouping shows only after btnUpdate. The fixture records commands, reports, dialogs and posted
 * messages, so these records are emptied where a test must see just its own step.
 */
#include "DateUtils.h"
#include "StatusFramesFixture.h"

#include "DataRowPreViewRich.h"
#include "ManualClock.h"
#include "OverviewRows.h"
#include "Status_OverView.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace qor {
namespace {

using Overview = TfrmStatusOverView;

const QDate kMarch(2026, 3, 2);
const QDate kApril(2026, 4, 6);
const QDate kMay(2026, 5, 4);

using test::Short;

// Each row as its texts: a group row its caption, a status check its date and comment, indented
// by its level.
QStringList Lines(const Overview& overview)
{
    const TZVTreeList& list = overview.TreeList();
    QStringList lines;
    for (int index = 0; index < list.GetRowCount(); ++index) {
        const TZVTreeListRow* row = list.GetRow(index);
        // Two spaces a level: a check in the plain list has none, one under a group caption has
        // two.
        const QString indent(row->GetLevel() * 2, QLatin1Char(' '));
        // A group row keeps its caption in the date column. A check without a comment still gets
        // the separating space, so its line ends in a blank.
        lines << indent + (row->GetIsGroup()
                               ? CellText(row, Overview::colDate)
                               : CellText(row, Overview::colDate) + QStringLiteral(" ") + CellText(row, Overview::colComment));
    }
    return lines;
}

class StatusOverViewTest : public test::StatusFramesTest {
protected:
    TZVTreeListRow* RowOf(const Overview& overview, int dataRowId)
    {
        // Cells are searched as text, so the ID is turned into a string first.
        const int index = overview.TreeList().FindRow(Overview::colDataRowID, QString::number(dataRowId));
        EXPECT_GE(index, 0) << dataRowId;
        return overview.TreeList().GetRow(index);
    }
    void Focus(const Overview& overview, int dataRowId)
    {
        // Moves the selection only and checks no box; the commands treat the two differently, as
        // checked rows go before the focused one.
        overview.TreeList().SetSelectedIndex(overview.TreeList().FindRow(Overview::colDataRowID, QString::number(dataRowId)));
    }
    // "Group by item" on the template's item, then Update.
    void GroupBy(Overview& overview, const QString& templateName, const QString& itemName)
    {
        // A click toggles the box, so this helper needs a frame that is not grouped yet; a second
        // call on the same frame would switch the grouping off.
        Find<QCheckBox>(overview, "chkItemFilter")->click();
        auto* templates = Find<QComboBox>(overview, "cmbTemplates");
        // QComboBox signals only a real change of index. Going through -1 makes the next line a
        // change even if the template is already the current one.
        templates->setCurrentIndex(-1);
        templates->setCurrentIndex(templates->findText(templateName));
        // The items belong to the chosen template, so they can be looked up only after the choice
        // above.
        auto* items = Find<TZVTreeList>(overview, "tlItemFilter");
        items->SetSelectedIndex(items->FindRow(Overview::COL_ITEMNAME, itemName));
        Find<QPushButton>(overview, "btnUpdate")->click();
    }
};

TEST_P(StatusOverViewTest, ChecksAreListedByDateInTheOrderChosenAtTheNextLoad)
{
    // Stored as April, March, May, so that the expected order by date is not the order of
    // creation. The line break in the comment must show as one space.
    AddLung(kApril, QStringLiteral("Normal"), QStringLiteral("16"), QStringLiteral("after\r\nwalk"));
    AddLung(kMarch, QStringLiteral("Normal"), QStringLiteral("18"), QStringLiteral("first"));
    AddLung(kMay, QStringLiteral("Absent"), QStringLiteral("20"));
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    const QStringList ascending = {Short(kMarch) + " first", Short(kApril) + " after walk", Short(kMay) + " "};
    EXPECT_EQ(Lines(*overview), ascending);
    EXPECT_EQ(CellText(overview->TreeList().GetRow(0), Overview::colTemplate), QStringLiteral("Lung status"));

    Find<QRadioButton>(*overview, "rdoDescending")->click();
    // Clicking the radio button alone leaves the list as it was; the reversed list is expected
    // only after Update.
    EXPECT_EQ(Lines(*overview), ascending) << "the order takes effect at the next load";
    Find<QPushButton>(*overview, "btnUpdate")->click();
    EXPECT_EQ(Lines(*overview), QStringList(ascending.rbegin(), ascending.rend()));
}

TEST_P(StatusOverViewTest, WithoutChecksTheListIsEmptyAndTableAndSignAreDisabled)
{
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    EXPECT_EQ(overview->TreeList().GetRowCount(), 0);
    // Table and Sign need a check to work on, while New has to work on an empty list too.
    EXPECT_FALSE(Find<QToolButton>(*overview, "btnTable")->isEnabled());
    EXPECT_FALSE(Find<QToolButton>(*overview, "btnSign")->isEnabled());
    EXPECT_TRUE(Find<QToolButton>(*overview, "btnNew")->isEnabled());
}

TEST_P(StatusOverViewTest, ButtonsRunTheModulesCommandsForTheFocusedCheck)
{
    const int id = AddLung(kMay, QStringLiteral("Normal"), QStringLiteral("16"));
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    Focus(*overview, id);
    // Edit and View carry the ID of the focused check. New and Table carry -1 even though a check
    // is focused.
    const std::pair<const char*, QString> cases[] = {
        {"btnNew", QStringLiteral("miStatus;mcNew;vsNew:-1:")},
        {"btnEdit", QStringLiteral("miStatus;mcEdit;vsEdit:%1:").arg(id)},
        {"btnView", QStringLiteral("miStatus;mcView;vsView:%1:").arg(id)},
        {"btnTable", QStringLiteral("miStatus;mcCustom1;vsCustom1:-1:")},
    };
    for (const auto& [button, command] : cases) {
        // Emptied for each button, so that the comparison finds exactly one command.
        m_executed.clear();
        Find<QToolButton>(*overview, button)->click();
        EXPECT_EQ(m_executed, QStringList{command}) << button;
    }
}

TEST_P(StatusOverViewTest, SigningSignsTheCheckedChecksElseTheFocusedOneWithoutAsking)
{
    const int first = AddLung(kMarch, QStringLiteral("Normal"), QStringLiteral("16"));
    const int second = AddLung(kApril, QStringLiteral("Normal"), QStringLiteral("18"));
    const int third = AddLung(kMay, QStringLiteral("Normal"), QStringLiteral("20"));
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    // Asks the server anew at each call, so it sees the stored signatures and not what the frame
    // shows.
    const auto signedIds = [this] {
        const FacadeDataSet rows = FacadeProxy::Call(Anna(), StatusCheckFacade::GetPatientStatusChecks, kPatient, m_primary);
        QList<int> ids;
        for (rows->First(); !rows->Eof(); rows->Next())
            if (!rows->FieldByName(QStringLiteral("SignedBy")).IsNull())
                ids << rows->FieldByName(QStringLiteral("DataRowID")).AsInteger();
        // Sorted so that the comparison does not depend on the order in which the rows arrive.
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    // No box is checked here, so the focused check is the one to be signed.
    Focus(*overview, third);
    // Throws away what storing the checks and opening the frame may have posted, so that the
    // messages read below come from signing.
    m_posted.Drain();
    Find<QToolButton>(*overview, "btnSign")->click();
    EXPECT_EQ(signedIds(), QList<int>{third});
    EXPECT_EQ(m_posted.Drain().filter(QStringLiteral("1041:")), QStringList{QStringLiteral("1041:%1").arg(third)});

    // The third check is still signed from the step before; with the two checked now, all three
    // are.
    RowOf(*overview, first)->SetChecked(true);
    RowOf(*overview, second)->SetChecked(true);
    Find<QToolButton>(*overview, "btnSign")->click();
    EXPECT_EQ(signedIds(), (QList<int>{first, second, third}));
    // Both ways of signing must run without a dialog.
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

TEST_P(StatusOverViewTest, DeletingCheckedChecksAsksWithTheirCountAndPostsEach)
{
    const int first = AddLung(kMarch, QStringLiteral("Normal"), QStringLiteral("16"));
    const int kept = AddLung(kApril, QStringLiteral("Normal"), QStringLiteral("18"));
    const int third = AddLung(kMay, QStringLiteral("Normal"), QStringLiteral("20"));
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    m_posted.Drain();
    // The check between the two stays unchecked, so deleting a whole range instead of the checked
    // rows would show.
    RowOf(*overview, first)->SetChecked(true);
    RowOf(*overview, third)->SetChecked(true);

    // After Cancel all three must still be stored. The boxes stay checked, and the second click
    // works on the same two rows.
    m_dialogs.AnswerMessage(ModalResult::mrCancel);
    Find<QToolButton>(*overview, "btnDelete")->click();
    EXPECT_EQ(StoredChecks(), (QList<int>{first, kept, third}));

    m_dialogs.AnswerMessage(ModalResult::mrOk);
    Find<QToolButton>(*overview, "btnDelete")->click();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    // Index 0 is the question that was cancelled, index 1 the one answered with OK.
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(StoredChecks(), QList<int>{kept});
    // One message for each deleted check, in the order of the list; the kept one has none.
    EXPECT_EQ(m_posted.Drain().filter(QStringLiteral("1043:")),
              (QStringList{QStringLiteral("1043:%1").arg(first), QStringLiteral("1043:%1").arg(third)}));
    EXPECT_EQ(Lines(*overview), (QStringList{Short(kMarch) + " ", Short(kApril) + " ", Short(kMay) + " "}))
        << "deleted checks stay listed";
    // The rows remain and the deleted column tells them apart, which is why the list and the
    // stored checks are compared separately.
    for (const auto& [id, deleted] : {std::pair{first, "True"}, std::pair{kept, "False"}, std::pair{third, "True"}})
        EXPECT_EQ(CellText(RowOf(*overview, id), Overview::colDeleted), QString::fromLatin1(deleted)) << id;

    Focus(*overview, kept);
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    Find<QToolButton>(*overview, "btnDelete")->click();
    // The question is the one for a single check: the two rows deleted before, though they had
    // been checked, no longer count.
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete selected registration?"));
    EXPECT_TRUE(StoredChecks().isEmpty());
}

TEST_P(StatusOverViewTest, CheckedChecksPrintAsCardsUntilOneIsCancelledElseAllAsTheList)
{
    const int first = AddLung(kMarch, QStringLiteral("Normal"), QStringLiteral("16"));
    const int second = AddLung(kApril, QStringLiteral("Absent"), QStringLiteral("18"));
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    // With no box checked everything goes into one list report: 2 checks with 2 items each give 4
    // rows.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kStatusListReport);
    EXPECT_FALSE(m_printed[0].directPrint);
    EXPECT_EQ(m_printed[0].rows.size(), 4) << "two items of each check";

    RowOf(*overview, first)->SetChecked(true);
    RowOf(*overview, second)->SetChecked(true);
    struct Case {
        bool answer;
        QList<bool> directPrints;
    };
    // The first card is never a direct print. If it is accepted, the second follows directly,
    // giving false, true; if it is cancelled, no second card comes.
    for (const Case& c : {Case{true, {false, true}}, Case{false, {false}}}) {
        m_printed.clear();
        // The fixture's printing returns this as the user's answer.
        m_printAnswer = c.answer;
        overview->Print();
        QList<bool> directPrints;
        for (const test::TStatusReport& card : m_printed) {
            EXPECT_EQ(card.name, kStatusCardReport);
            EXPECT_EQ(card.rows.size(), 2);
            directPrints << card.directPrint;
        }
        EXPECT_EQ(directPrints, c.directPrints) << "answer " << c.answer;
    }
}

TEST_P(StatusOverViewTest, AChoiceItemGroupsTheChecksByValueWithEmptyGroupsOnlyWhenAsked)
{
    // The later check is stored first, so that the order by date inside the group is seen.
    AddLung(kMay, QStringLiteral("Normal"), QStringLiteral("16"), QStringLiteral("late"));
    AddLung(kMarch, QStringLiteral("Normal"), QStringLiteral("18"), QStringLiteral("early"));
    for (const bool showNoValue : {false, true}) {
        // A new frame for each pass, because GroupBy and the check boxes toggle and would undo the
        // pass before.
        auto overview = OpenFrame<Overview>(TViewState::vsNone);
        GroupBy(*overview, QStringLiteral("Lung status"), QStringLiteral("Breath sounds"));
        QStringList expected = {QStringLiteral("Breath sounds   Normal"), "  " + Short(kMarch) + " early",
                                "  " + Short(kMay) + " late"};
        if (showNoValue) {
            Find<QCheckBox>(*overview, "chkShowNoValue")->click();
            Find<QPushButton>(*overview, "btnUpdate")->click();
            // No check has the value Absent, so its caption comes without rows below it, and only
            // with the box checked.
            expected << QStringLiteral("Breath sounds   Absent");
        }
        EXPECT_EQ(Lines(*overview), expected) << showNoValue;
        // While the list is grouped the order cannot be chosen.
        EXPECT_FALSE(Find<QRadioButton>(*overview, "rdoAscending")->isEnabled());
    }
}

TEST_P(StatusOverViewTest, ATypedItemGivesAGroupPerValueAndUncheckingGivesThePlainListBack)
{
    AddLung(kMarch, QStringLiteral("Normal"), QStringLiteral("18"), QStringLiteral("early"));
    AddLung(kMay, QStringLiteral("Normal"), QStringLiteral("16"), QStringLiteral("late"));
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    GroupBy(*overview, QStringLiteral("Lung status"), QStringLiteral("Respiratory rate"));
    // A typed value has no list of names, so the groups come from the values found. 18 stands
    // before 16, as its check is the earlier one: the groups are not sorted by value.
    EXPECT_EQ(Lines(*overview), (QStringList{QStringLiteral("Respiratory rate - 18"), "  " + Short(kMarch) + " early",
                                             QStringLiteral("Respiratory rate - 16"), "  " + Short(kMay) + " late"}));
    // The March check was row 0 of the plain list and is row 1 below its caption, so the focus
    // follows the check and not the index.
    EXPECT_EQ(overview->TreeList().GetSelectedIndex(), 1) << "the check focused before stays focused";

    Find<QCheckBox>(*overview, "chkItemFilter")->click();
    // The filter's items go at once, while the list of checks changes only with Update.
    EXPECT_EQ(Find<TZVTreeList>(*overview, "tlItemFilter")->GetRowCount(), 0);
    Find<QPushButton>(*overview, "btnUpdate")->click();
    EXPECT_EQ(Lines(*overview), (QStringList{Short(kMarch) + " early", Short(kMay) + " late"}));
}

TEST_P(StatusOverViewTest, TypingInTheItemFilterSelectsTheFirstItemStartingWithWhatWasTyped)
{
    // Replaces the running time, so that the pause between keys can be set exactly and the test
    // does not have to wait.
    test::ManualClock clock(QDateTime(kMarch, QTime(9, 0)));
    auto overview = OpenFrame<Overview>(TViewState::vsNone);
    Find<QCheckBox>(*overview, "chkItemFilter")->click();
    auto* templates = Find<QComboBox>(*overview, "cmbTemplates");
    templates->setCurrentIndex(-1);
    templates->setCurrentIndex(templates->findText(QStringLiteral("Lung status")));
    auto* items = Find<TZVTreeList>(*overview, "tlItemFilter");
    // Both items must be there, since the searches below move between them.
    ASSERT_EQ(items->GetRowCount(), 2);
    const auto type = [&](const QString& text) {
        // The key code is 0 and only the text is filled in, so the search has to go by the text.
        // sendEvent delivers at once, and the selection can be read on the next line.
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&items->GetGrid(), &key);
        return CellText(items->GetRow(items->GetSelectedIndex()), Overview::COL_ITEMNAME);
    };
    EXPECT_EQ(type(QStringLiteral("R")), QStringLiteral("Respiratory rate"));
    // Typed without a pause, the letter is added to the search; as nothing starts with "Rb", the
    // selection stays where it is.
    EXPECT_EQ(type(QStringLiteral("b")), QStringLiteral("Respiratory rate")) << "\"Rb\" starts no item";
    // One millisecond more than the input interval, so the next letter starts a new search. A
    // lower-case "b" then finds "Breath sounds", as case does not count.
    clock.AdvanceMSecs(QApplication::keyboardInputInterval() + 1);
    EXPECT_EQ(type(QStringLiteral("b")), QStringLiteral("Breath sounds")) << "after a pause a new search";
    EXPECT_EQ(type(QStringLiteral("R")), QStringLiteral("Breath sounds")) << "\"bR\" starts no item";
}

INSTANTIATE_TEST_SUITE_P(Backends, StatusOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
