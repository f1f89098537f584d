/*
 * Drives the accident overview frame the way a user would and compares what comes out with the
 * stored data, once per backend. SetUp stores three accidents through the casebook fixture, then a
 * test opens the frame, finds rows by data row ID and buttons by object name, and clicks. Results
 * are read from four places: the frame's own list, the commands, reports and dialogs the fixture
 * records, the messages posted on the bus, and the accidents read back through the facade. Reading
 * the posted messages also empties them, so each check covers just what happened since the last
 * read.
 */
#include "AccidentCasebookTest.h"
#include "Accident_OverView.h"
#include "BusMessages.h"
#include "FacadeProxy.h"
#include "OverviewRows.h"
#include "PreviewStateChecks.h"
#include "ServerTestData.h"
#include "ZVTreeList.h"
#include "ZVTreeListRow.h"

#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AccidentFacade;
using Overview = TfrmAccidentOverView;

// One month apart, so that sorting by date gives a single possible order.
const QDateTime kMarch(QDate(2026, 3, 2), QTime(9, 0));
const QDateTime kApril(QDate(2026, 4, 6), QTime(9, 0));
const QDateTime kMay(QDate(2026, 5, 4), QTime(9, 0));

// Each row as event and body parts.
QStringList Lines(const Overview& overview)
{
    // Body parts arrive already joined by the frame, so an accident with "Left arm" and "Head"
    // reads "Cut|Left arm;Head" and one without parts reads "Fall|".
    QStringList lines;
    for (int index = 0; index < overview.TreeList().GetRowCount(); ++index) {
        const TZVTreeListRow* row = overview.TreeList().GetRow(index);
        lines << CellText(row, Overview::colEvent) + "|" + CellText(row, Overview::colBodyPart);
    }
    return lines;
}

class AccidentOverViewTest : public test::AccidentCasebookTest {
protected:
    void SetUp() override
    {
        // The base SetUp can skip the test, but returning from it does not end this override;
        // without the check the accidents would be added to a fixture that was not set up.
        AccidentCasebookTest::SetUp();
        if (IsSkipped())
            return;
        // Stored in the order April, March, May, so a list that merely kept the order of insertion
        // would fail the check on dates.
        m_first = AddAccident({kApril, "Cut", {}, {}, {"Left arm", "Head"}});
        m_second = AddAccident({kMarch, "Fall", {}, {}, {}});
        m_third = AddAccident({kMay, "Fall", "Home", {}, {"Right leg"}});
    }

    std::unique_ptr<Overview> OpenOverview() { return OpenFrame<Overview>(TModuleCommand::mcOverView); }
    // Looks the row up by its ID text, so it works whatever the sort order. The ID must be in the
    // list, since callers use the row at once.
    TZVTreeListRow* RowOf(const Overview& overview, int id)
    {
        return overview.TreeList().GetRow(overview.TreeList().FindRow(Overview::colDataRowID, QString::number(id)));
    }
    // The name must belong to a tool button of the frame, because the found pointer is
    // dereferenced directly.
    static QToolButton& Button(Overview& overview, const char* name)
    {
        return *overview.findChild<QToolButton*>(QString::fromLatin1(name));
    }
    // Hides the base method of the same name and narrows it to the two messages that deleting and
    // signing produce.
    QStringList Posted() { return AccidentCasebookTest::Posted({WM_DATAROW_DELETED, WM_DATAROW_SIGNED}); }
    // Reads the event texts through the facade rather than from the frame, so a row that only
    // vanished from the list would still be counted here.
    QStringList Stored()
    {
        return test::ColumnTexts(*FacadeProxy::Call(Anna(), GetAccidents, kPatient, m_primary), Fields::kEventText);
    }

    int m_first = 0;
    int m_second = 0;
    int m_third = 0;
};

TEST_P(AccidentOverViewTest, TheOldestComesFirstAndDescendingReversesAtOnceKeepingTheSelection)
{
    auto overview = OpenOverview();
    EXPECT_EQ(Lines(*overview), (QStringList{"Fall|", "Cut|Left arm;Head", "Fall|Right leg"}));
    overview->TreeList().SetSelectedIndex(overview->TreeList().FindRow(Overview::colDataRowID, QString::number(m_first)));
    // Nothing reloads the list between this click and the check, so the click alone has to reorder
    // it.
    overview->findChild<QRadioButton*>(QStringLiteral("btnDateDesc"))->click();
    EXPECT_EQ(Lines(*overview), (QStringList{"Fall|Right leg", "Cut|Left arm;Head", "Fall|"}));
    EXPECT_EQ(FocusedDataRowID(overview->TreeList(), Overview::colDataRowID), m_first);
}

TEST_P(AccidentOverViewTest, ButtonsRunTheModulesCommandsForTheSelectedAccident)
{
    auto overview = OpenOverview();
    overview->TreeList().SetSelectedIndex(overview->TreeList().FindRow(Overview::colDataRowID, QString::number(m_third)));
    // The number is the data row ID: New carries -1 although an accident is selected, while Edit
    // and View carry the selected one.
    const std::pair<const char*, QString> cases[] = {
        {"btnNew", QStringLiteral("miAccident;mcNew;vsNew:-1:")},
        {"btnEdit", QStringLiteral("miAccident;mcEdit;vsEdit:%1:").arg(m_third)},
        {"btnView", QStringLiteral("miAccident;mcView;vsView:%1:").arg(m_third)},
    };
    for (const auto& [button, command] : cases) {
        // Emptied before each click, so the comparison also fails if a button runs a second
        // command.
        m_executed.clear();
        Button(*overview, button).click();
        EXPECT_EQ(m_executed, QStringList{command}) << button;
    }
}

TEST_P(AccidentOverViewTest, TheShownToolBarOffersNoSettingsButton)
{
    auto overview = OpenOverview();
    overview->show();
    // isVisibleTo asks whether the button would show along with the frame, so the answer depends
    // on the button's own hidden state and not on the screen.
    EXPECT_TRUE(Button(*overview, "btnNew").isVisibleTo(overview.get()));
    EXPECT_FALSE(Button(*overview, "btnSettings").isVisibleTo(overview.get()));
}

TEST_P(AccidentOverViewTest, ThePreviewStartsMinimisedUntilTheKeptStateOpensIt)
{
    auto overview = OpenOverview();
    test::ExpectPreviewStartsMinimisedUntilKeptOpen(*overview);
}

TEST_P(AccidentOverViewTest, CheckedAccidentsAreSignedAndDeletedOneByOne)
{
    auto overview = OpenOverview();
    // Read and dropped, so that messages from before the clicks don't end up in the comparison
    // below.
    Posted();
    RowOf(*overview, m_first)->SetChecked(true);
    RowOf(*overview, m_third)->SetChecked(true);
    Button(*overview, "btnSign").click();
    EXPECT_EQ(Posted(), (QStringList{QStringLiteral("1041:%1").arg(m_first), QStringLiteral("1041:%1").arg(m_third)}));
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "signing asks nothing";

    // Rows are looked up afresh after signing, and the second accident, left out of the signing,
    // is now checked too.
    for (const int id : {m_first, m_second, m_third})
        RowOf(*overview, id)->SetChecked(true);
    // Cancel comes first and must leave all three stored; the checks survive it, which is why the
    // next click still asks about 3 registrations.
    m_dialogs.AnswerMessage(ModalResult::mrCancel);
    Button(*overview, "btnDelete").click();
    EXPECT_EQ(Stored().size(), 3);
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    Button(*overview, "btnDelete").click();
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete 3 registrations?"));
    EXPECT_TRUE(Stored().isEmpty());
    EXPECT_EQ(Posted(), (QStringList{QStringLiteral("1043:%1").arg(m_second), QStringLiteral("1043:%1").arg(m_first),
                                     QStringLiteral("1043:%1").arg(m_third)}))
        << "in the order of the list, by date";
    EXPECT_EQ(overview->TreeList().GetRowCount(), 0);
}

TEST_P(AccidentOverViewTest, OnlyTheAccidentsStillStoredAreDeletedAndAnnounced)
{
    auto overview = OpenOverview();
    Posted();
    RowOf(*overview, m_first)->SetChecked(true);
    TZVTreeListRow* gone = RowOf(*overview, m_second);
    gone->SetChecked(true);
    // The row is fetched before its ID is overwritten, as it can't be found by the old ID
    // afterwards. The frame now holds a checked row whose ID matches no stored accident, so one of
    // the three is deleted and two remain.
    SetCellText(*gone, Overview::colDataRowID, QStringLiteral("999999"));
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    Button(*overview, "btnDelete").click();
    EXPECT_EQ(Posted(), QStringList{QStringLiteral("1043:%1").arg(m_first)});
    EXPECT_EQ(Stored().size(), 2);
}

TEST_P(AccidentOverViewTest, ASignTheServerRefusesIsShownAsAnErrorAndPostsNothing)
{
    auto overview = OpenOverview();
    Posted();
    TZVTreeListRow* row = RowOf(*overview, m_first);
    row->SetChecked(true);
    // The accident has just been added, so version 99 does not match the stored one and the server
    // turns the signing down.
    SetCellText(*row, Overview::colVersion, QStringLiteral("99"));
    m_dialogs.AnswerMessage(ModalResult::mrOk);
    Button(*overview, "btnSign").click();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtError);
    EXPECT_TRUE(Posted().isEmpty());
}

TEST_P(AccidentOverViewTest, CheckedAccidentsPrintAsCardsUntilOneIsCancelledElseAllAsTheList)
{
    auto overview = OpenOverview();
    // With nothing checked, printing gives one list report holding all three rows.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kAccidentListReport);
    EXPECT_EQ(m_printed[0].rows.size(), 3);

    RowOf(*overview, m_first)->SetChecked(true);
    RowOf(*overview, m_second)->SetChecked(true);
    struct Case {
        bool answer;
        QList<bool> directPrints;
    };
    // Two accidents stay checked for both cases. Answering true prints two cards, the first with
    // directPrint false and the second with true; answering false stops after the first card.
    for (const Case& c : {Case{true, {false, true}}, Case{false, {false}}}) {
        m_printed.clear();
        m_printAnswer = c.answer;
        overview->Print();
        QList<bool> directPrints;
        for (const test::TRecordedReport& card : m_printed) {
            EXPECT_EQ(card.name, kAccidentCardReport);
            directPrints << card.directPrint;
        }
        EXPECT_EQ(directPrints, c.directPrints) << "answer " << c.answer;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, AccidentOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
