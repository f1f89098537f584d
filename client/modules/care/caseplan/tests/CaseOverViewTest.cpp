/*
 * Covers the overview of a patient's casebook, a tree of status headings, cases, occasions and
 * activities, and what can be done with its rows: change status, delete, run, comment, print and
 * offer as an appointment. Most tests store a case built by Plan, open the frame, focus a row by
 * name and trigger a button or method. The outcome is then read back from the stored case
 * versions, from m_executed or from m_printed. Answers to dialogs have to be set up before the
 * action that opens them.
 */
#include "CaseCasebookTest.h"
#include "CaseImages.h"
#include "Case_OverView.h"
#include "Case_OverviewComment.h"
#include "MacroListCommand.h"
#include "ModalDialogs.h"
#include "ModuleDataExchange.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "ServerTestData.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "SessionRights.h"
#include "UserRights.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace CasePlanFacade;
using namespace CasePlanFacade::Fields;
using OverviewColumn = TfrmCaseOverView::Column;

class CaseOverViewTest : public test::CaseCasebookTest {
protected:
    std::unique_ptr<TfrmCaseOverView> Open() { return OpenFrame<TfrmCaseOverView>(TViewState::vsNone); }

    // "name" of every row with its level as indentation, headings in brackets.
    static QStringList Tree(const TfrmCaseOverView& frame)
    {
        // One space for each level: a status heading has none, a case one, an occasion two and an
        // activity three, so "   Weigh Knee" is an activity.
        QStringList rows;
        const TZVTreeList& list = frame.TreeList();
        for (int index = 0; index < list.GetRowCount(); ++index) {
            const TZVTreeListRow* row = list.GetRow(index);
            const QString name = row->GetCell(OverviewColumn::colName)->GetText();
            rows << QString(row->GetLevel(), QLatin1Char(' ')) +
                        (row->GetIsGroup() ? QLatin1Char('[') + name + QLatin1Char(']') : name);
        }
        return rows;
    }

    // Looks a row up by its text, so names must differ within a test. The index holds only until
    // the tree changes, which is why the tests look it up again after an action.
    static int IndexOf(const TfrmCaseOverView& frame, const QString& name)
    {
        return frame.TreeList().FindRow(OverviewColumn::colName, name);
    }

    // Brings the buttons up to date right after the selection, so that a test can check or click
    // them at once.
    void Focus(TfrmCaseOverView& frame, const QString& name)
    {
        frame.TreeList().SetSelectedIndex(IndexOf(frame, name));
        frame.UpdateToolButtons();
    }

    // One occasion with three activities that behave differently when run: Weigh is active and has
    // a command, Talk has a command but is ended, and Call has no command. The case name is part
    // of every text, so several plans can stand in one tree and still be found by name.
    PlanCase Plan(const QString& name, int status = csActive)
    {
        return {.name = name,
                .status = status,
                .occasions = {{QStringLiteral("Visit of ") + name,
                               csActive,
                               {{QStringLiteral("Weigh ") + name, csActive, QStringLiteral("miGrowth;mcNew;vsNew:-1:")},
                                {QStringLiteral("Talk ") + name, csEnded, QStringLiteral("miNote;mcNew;vsNew:-1:")},
                                {QStringLiteral("Call ") + name}}}}};
    }
};

TEST_P(CaseOverViewTest, CasesStandUnderTheirStatusHeadingsWithTheirOccasionsAndActivities)
{
    AddCase(Anna(), Plan(QStringLiteral("Knee"), csDeviation));
    AddCase(Anna(), Plan(QStringLiteral("Hip"), csEnded));
    // The unit's access to the second casebook is changed before a case is stored there. That case
    // must then be missing from the tree of the first one.
    SqlQuery(Db(),
             QStringLiteral("UPDATE journal_type_access SET access_level = 2 WHERE unit_id = :unit AND journal_type_id = :type"))
        .Bind(QStringLiteral("unit"), m_norrby)
        .Bind(QStringLiteral("type"), m_school)
        .Exec();
    AddCase(Anna(), {.name = QStringLiteral("Other casebook"), .journalTypeId = m_school});
    auto frame = Open();
    // Pending has no cases and still gets its heading. Ended cases are listed with their occasions
    // and activities like the others.
    EXPECT_EQ(Tree(*frame),
              QStringList({"[Active]", " Knee", "  Visit of Knee", "   Weigh Knee", "   Talk Knee", "   Call Knee", "[Pending]",
                           "[Ended]", " Hip", "  Visit of Hip", "   Weigh Hip", "   Talk Hip", "   Call Hip"}))
        << "status 4 stands under Active; another casebook's case is not listed";
    for (const int column : {OverviewColumn::colFrom, OverviewColumn::colTo}) {
        const TZVTreeList& list = frame->TreeList();
        EXPECT_GE(list.GetColumn(column)->GetWidth(), 70) << list.GetColumn(column)->GetCaption().toStdString();
        // Wide enough for the case's date, its four-digit year included.
        const QModelIndex knee = list.GetModel().IndexOf(*list.GetRow(IndexOf(*frame, QStringLiteral("Knee"))), column);
        EXPECT_GE(list.GetColumn(column)->GetWidth(), list.GetGrid().sizeHintForIndex(knee).width())
            << list.GetColumn(column)->GetCaption().toStdString();
    }

    // Row 0 is the "[Active]" heading, which stands for no case, so every button that works on a
    // row must be off.
    frame->TreeList().SetSelectedIndex(0);
    frame->UpdateToolButtons();
    for (const char* button : {"btnDelete", "btnEdit", "btnView", "btnRun", "btnStatus", "btnRemark", "btnComment"})
        EXPECT_FALSE(frame->Button(QString::fromLatin1(button)).isEnabled()) << button << " on a heading";

    Focus(*frame, QStringLiteral("Knee"));
    EXPECT_TRUE(frame->Button(QStringLiteral("btnDelete")).isEnabled());
    EXPECT_FALSE(frame->Button(QStringLiteral("btnRemark")).isEnabled()) << "a case has no deviation mark";
    // With nothing checked, the delete button follows the focused row and is on for a case but off
    // for its occasion.
    Focus(*frame, QStringLiteral("Visit of Knee"));
    EXPECT_FALSE(frame->Button(QStringLiteral("btnDelete")).isEnabled());
    EXPECT_TRUE(frame->Button(QStringLiteral("btnRun")).isEnabled());
    Focus(*frame, QStringLiteral("Call Knee"));
    EXPECT_FALSE(frame->Button(QStringLiteral("btnRun")).isEnabled()) << "an activity without command";

    frame->resize(900, 500);
    frame->show();
    // Leaves a picture of the frame in the current directory, and each backend overwrites the one
    // before. A directory that cannot be written to fails the test.
    ASSERT_TRUE(frame->grab().toImage().save(QDir::current().filePath(QStringLiteral("case-overview.png"))));
}

TEST_P(CaseOverViewTest, ThePreviewStartsMinimisedAndShowsTheFocusedCaseWhenOpened)
{
    AddCase(Anna(), Plan(QStringLiteral("Knee")));
    auto frame = Open();
    EXPECT_TRUE(frame->PreViewSlide()->IsMiniMized());
    // Focusing a row while the preview is minimised must not fill it; opening it afterwards must,
    // for the row already focused.
    Focus(*frame, QStringLiteral("Knee"));
    EXPECT_TRUE(frame->Preview().RichView()->toPlainText().trimmed().isEmpty());
    frame->PreViewSlide()->Button()->SetMiniMized(false);
    EXPECT_TRUE(frame->Preview().RichView()->toPlainText().contains(QStringLiteral("Knee")));
}

TEST_P(CaseOverViewTest, TheCommentColumnTakesTheFreeWidth)
{
    // No case is stored here, so the width is checked on a tree without case rows.
    auto frame = Open();
    ExpectTheCommentTakesTheFreeWidth(*frame, frame->TreeList(), OverviewColumn::colComment);
}

TEST_P(CaseOverViewTest, StatusChangesAreStoredAsTheCasesNextVersion)
{
    const QString knee = AddCase(Anna(), Plan(QStringLiteral("Knee")));
    auto frame = Open();
    Focus(*frame, QStringLiteral("Visit of Knee"));
    // AddCase stored version 1, so the change to the occasion has to appear as version 2 of the
    // whole case.
    frame->StatusAction(csPending).trigger();
    {
        auto [cases, occasions, activities, careProviders, links] = Stored(knee);
        cases->First();
        EXPECT_EQ(cases->FieldByName(kVersion).AsInteger(), 2);
        EXPECT_EQ(Column(*occasions, kStatus), QStringList({"1"}));
        // Talk was ended before and is set to pending as well: the new status replaces that of all
        // activities, whatever they had.
        EXPECT_EQ(Column(*activities, kStatus), QStringList({"1", "1", "1"})) << "the activities follow their occasion";
    }
    EXPECT_EQ(frame->TreeList().GetSelectedIndex(), IndexOf(*frame, QStringLiteral("Visit of Knee")));

    // Clicked without a new Focus, so this step relies on the selection having stayed on the
    // occasion, as checked just above.
    frame->Button(QStringLiteral("btnRemark")).click();
    {
        auto [cases, occasions, activities, careProviders, links] = Stored(knee);
        occasions->First();
        EXPECT_TRUE(occasions->FieldByName(kDeviation).AsBoolean());
        // Unlike the status, the deviation mark stays on the occasion alone.
        for (activities->First(); !activities->Eof(); activities->Next())
            EXPECT_FALSE(activities->FieldByName(kDeviation).AsBoolean()) << "the deviation does not spread";
    }
    const int visit = IndexOf(*frame, QStringLiteral("Visit of Knee"));
    EXPECT_EQ(frame->TreeList().GetRow(visit)->GetCell(OverviewColumn::colDeviation)->GetImageIndex(), ciDeviation);

    Focus(*frame, QStringLiteral("Knee"));
    frame->StatusAction(csEnded).trigger();
    auto [ended, o1, a1, c1, l1] = Stored(knee);
    ended->First();
    EXPECT_EQ(ended->FieldByName(kEndDate).AsDateTime().date(), QDate(2026, 3, 2)) << "Ended stamps today";
    // Knee has moved from below Active to below Ended, which puts the three headings next to each
    // other at the top.
    EXPECT_EQ(Tree(*frame).mid(0, 3), QStringList({"[Active]", "[Pending]", "[Ended]"}));
    // Knee stood at index 1, and that place now holds the "[Pending]" heading. The next status
    // change therefore needs a new Focus, or it would act on a heading.
    EXPECT_EQ(frame->TreeList().GetSelectedIndex(), 1) << "the focus stays at the row position, now another row";
    Focus(*frame, QStringLiteral("Knee"));
    frame->StatusAction(csActive).trigger();
    auto [active, o2, a2, c2, l2] = Stored(knee);
    active->First();
    EXPECT_TRUE(active->FieldByName(kEndDate).IsNull()) << "any other status clears the end date";
}

TEST_P(CaseOverViewTest, DeletingCheckedRowsAsksWithTheirNumberAndDeletesTheirCases)
{
    const QString knee = AddCase(Anna(), Plan(QStringLiteral("Knee")));
    const QString hip = AddCase(Anna(), Plan(QStringLiteral("Hip")));
    auto frame = Open();
    // Two activities of the same case are checked and the case row itself is not, so the number of
    // rows and the number of cases differ.
    frame->TreeList().GetRow(IndexOf(*frame, QStringLiteral("Weigh Knee")))->SetChecked(true);
    frame->TreeList().GetRow(IndexOf(*frame, QStringLiteral("Talk Knee")))->SetChecked(true);
    m_dialogs.AnswerMessage(mrCancel);
    frame->DeleteCases();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    // The question counts checked rows, which gives 2 here although only one case is affected.
    EXPECT_EQ(m_dialogs.Calls().back().text, QStringLiteral("Do you want to delete 2 registrations?"));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetCaseVersions, knee), kVersion), QStringList({"1"}))
        << "Cancel deletes nothing";

    m_dialogs.AnswerMessage(mrOk);
    frame->DeleteCases();
    auto [cases, occasions, activities, careProviders, links] = FacadeProxy::Call(Anna(), GetPatientCases, m_marta, m_primary);
    EXPECT_EQ(Column(*cases, kCaseId), QStringList({hip}));
    // The first version is the case as added. Each checked row then saved one more version marked
    // as deleted, which makes three versions for two rows.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetCaseVersions, knee), kDeleted), QStringList({"False", "True", "True"}))
        << "the case is deleted once per checked row";
}

TEST_P(CaseOverViewTest, RunningAnOccasionRunsItsActivitiesThatAreNotEndedAsAHaltingMacro)
{
    AddCase(Anna(), Plan(QStringLiteral("Knee")));
    auto frame = Open();
    Focus(*frame, QStringLiteral("Visit of Knee"));
    frame->Button(QStringLiteral("btnRun")).click();
    ASSERT_EQ(m_executed.size(), 1);
    TZVMacroListCommand macro;
    macro.Parse(m_executed.front());
    EXPECT_TRUE(macro.HaltBetweenSteps());
    // Of the three activities only Weigh becomes a step: Talk is ended and Call has no command.
    ASSERT_EQ(macro.StepCount(), 1) << m_executed.front().toStdString();
    EXPECT_EQ(macro.GetStep(0), QStringLiteral("miGrowth;mcNew;vsNew:-1:"));

    // A single activity is run as its plain command, without a macro around it, and its ended
    // status does not matter.
    Focus(*frame, QStringLiteral("Talk Knee"));
    frame->RunSelected();
    EXPECT_EQ(m_executed.back(), QStringLiteral("miNote;mcNew;vsNew:-1:")) << "an ended activity runs too";
}

TEST_P(CaseOverViewTest, ModulesTheCasebookRefusesAreLeftOutOfARunAfterAskingWhetherToGoOn)
{
    // The casebook type gets an entry for one module only, and the growth module used by Weigh is
    // not it, so the run has to ask first.
    SqlQuery(Db(), QStringLiteral("INSERT INTO journal_type_modules (journal_type_id, module_id) VALUES (:type, :module)"))
        .Bind(QStringLiteral("type"), m_primary)
        .Bind(QStringLiteral("module"), ModuleIDToInt(TModuleID::miBookMemo))
        .Exec();
    TZVUserRights rights(Anna(), QString());
    InstallSessionUserRights(&rights);
    // Used only for its deleter, which takes the session's pointer to the local rights back even
    // when an assertion leaves the test early. It is declared after the rights and so is destroyed
    // before them.
    const std::unique_ptr<TZVUserRights, void (*)(TZVUserRights*)> installed(&rights, [](TZVUserRights*) {
        InstallSessionUserRights(nullptr);
    });
    // The text of a macro with no steps that halts between them. It is what remains of the
    // occasion's run once its only step, Weigh, has been left out.
    const QString emptyMacro = [] {
        TZVMacroListCommand macro;
        macro.SetHaltBetweenSteps(true);
        return macro.ToString();
    }();
    // An occasion asks with an information box, a single activity with a confirmation. No runs
    // nothing in either case. Yes runs the occasion's macro without the refused step, but passes
    // the activity's command on unchanged. An empty last field means that nothing is executed.
    const struct {
        const char* row;
        MsgDlgType question;
        ModalResult answer;
        QString executed;
    } cases[] = {
        {"Visit of Knee", MsgDlgType::mtInformation, mrNo, QString()},
        {"Visit of Knee", MsgDlgType::mtInformation, mrYes, emptyMacro},
        {"Weigh Knee", MsgDlgType::mtConfirmation, mrNo, QString()},
        {"Weigh Knee", MsgDlgType::mtConfirmation, mrYes, QStringLiteral("miGrowth;mcNew;vsNew:-1:")},
    };
    AddCase(Anna(), Plan(QStringLiteral("Knee")));
    auto frame = Open();
    for (const auto& c : cases) {
        m_executed.clear();
        // The dialog calls add up over the loop, so the number before the run shows that exactly
        // one question was asked for this row.
        const size_t asked = m_dialogs.Calls().size();
        m_dialogs.AnswerMessage(c.answer);
        Focus(*frame, QString::fromLatin1(c.row));
        frame->RunSelected();
        ASSERT_EQ(m_dialogs.Calls().size(), asked + 1) << c.row;
        const test::DialogCall& question = m_dialogs.Calls().back();
        EXPECT_EQ(question.type, c.question) << c.row;
        // Only the beginning and the end of the text are compared; the list of module names
        // between them is left open.
        EXPECT_TRUE(question.text.startsWith(
            QStringLiteral("Your Qor-configuration doesn´t allow you to open the following modules: \r\n   * ")))
            << question.text.toStdString();
        EXPECT_TRUE(question.text.endsWith(
            QStringLiteral("\r\nDo you still want to run this macro?\r\n\r\n(Modules listed above will not open)")));
        EXPECT_EQ(m_executed, c.executed.isEmpty() ? QStringList() : QStringList{c.executed}) << c.row << " " << int(c.answer);
    }
}

TEST_P(CaseOverViewTest, AnOccasionIsOfferedAsANewAppointmentWithItsActivities)
{
    const QString knee = AddCase(Anna(), Plan(QStringLiteral("Knee")));
    auto frame = Open();
    Focus(*frame, QStringLiteral("Visit of Knee"));
    ModuleDataExchange::TXMLQorModuleDataExchange document = m_party.NewExchangeDocument();
    // The occasion is focused, yet the returned id is that of its case.
    EXPECT_EQ(frame->FillModuleMessage(document), knee);
    ModuleDataExchange::TXMLQorAppointmentDetailType detail = document.Appointment().AppointmentDetail().Items(0);
    EXPECT_EQ(detail.ID(), QStringLiteral("NewAppointment"));
    // All three activities are listed, including the ended Talk and Call without a command, unlike
    // in a run, where both are left out.
    EXPECT_EQ(detail.PlannedProcedures(), QStringLiteral("Weigh Knee, Talk Knee, Call Knee"));
    // The cause is made of the case name and the occasion name, in that order.
    EXPECT_EQ(detail.Cause(), QStringLiteral("Knee, Visit of Knee"));
    EXPECT_EQ(document.Appointment().Unit().ID(), m_norrby);
    EXPECT_EQ(document.Datarow().Items(0).PatientID(), m_marta);
}

TEST_P(CaseOverViewTest, ACommentIsStoredOnOKAndLeftOnCancel)
{
    const QString knee = AddCase(Anna(), Plan(QStringLiteral("Knee")));
    auto frame = Open();
    Focus(*frame, QStringLiteral("Talk Knee"));
    // The handler is registered before the click, because the dialog is modal and has to be filled
    // in and closed while the click is still being handled.
    test::OnNextModal<TfrmOverviewComment>([](TfrmOverviewComment& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Case comment"));
        EXPECT_TRUE(dialog.CommentMemo().toPlainText().isEmpty());
        dialog.CommentMemo().setPlainText(QStringLiteral("Went well"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    });
    frame->Button(QStringLiteral("btnComment")).click();
    test::OnNextModal<TfrmOverviewComment>([](TfrmOverviewComment& dialog) {
        dialog.CommentMemo().setPlainText(QStringLiteral("Not kept"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    frame->Button(QStringLiteral("btnComment")).click();
    auto [cases, occasions, activities, careProviders, links] = Stored(knee);
    // The activities come back as Weigh, Talk, Call, so only the focused one has the text, and the
    // cancelled text is nowhere.
    EXPECT_EQ(Column(*activities, kComment), QStringList({"", "Went well", ""}));
    // OK stored version 2, and Cancel added no further version.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetCaseVersions, knee), kVersion), QStringList({"1", "2"}));
}

// The list shows a comment on one line; the dialog edits it as stored, so OK keeps its line breaks.
TEST_P(CaseOverViewTest, TheCommentDialogShowsTheStoredLinesAndOKKeepsThem)
{
    const QString knee = AddCase(Anna(), Plan(QStringLiteral("Knee")));
    const QString twoLines = QStringLiteral("Line one\nLine two");
    // Goes through a case, an occasion and an activity in turn, because each of them keeps its
    // comment in a different recordset. The frame is opened anew for each row and so starts from
    // what the rounds before have stored.
    for (const QString& row : {QStringLiteral("Knee"), QStringLiteral("Visit of Knee"), QStringLiteral("Talk Knee")}) {
        SCOPED_TRACE(row.toStdString());
        auto frame = Open();
        Focus(*frame, row);
        test::OnNextModal<TfrmOverviewComment>([&twoLines](TfrmOverviewComment& dialog) {
            dialog.CommentMemo().setPlainText(twoLines);
            dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        frame->Button(QStringLiteral("btnComment")).click();
        // The list puts a space where the stored text has a line break. Were the dialog filled
        // from this cell, the break would be lost on the next OK.
        EXPECT_EQ(frame->TreeList().GetRow(IndexOf(*frame, row))->GetCell(OverviewColumn::colComment)->GetText(),
                  QStringLiteral("Line one Line two"));
        QString shown;
        // Opens the dialog again and presses OK without editing, so the text saved the second time
        // is exactly what the dialog had loaded.
        test::OnNextModal<TfrmOverviewComment>([&shown](TfrmOverviewComment& dialog) {
            shown = dialog.CommentMemo().toPlainText();
            dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
        });
        Focus(*frame, row);
        frame->Button(QStringLiteral("btnComment")).click();
        EXPECT_EQ(shown, twoLines);
    }
    // Read after all rounds: the two lines are intact at every level, and the later saves have not
    // disturbed the comments stored earlier.
    auto [cases, occasions, activities, careProviders, links] = Stored(knee);
    EXPECT_EQ(Column(*cases, kComment), QStringList({twoLines}));
    EXPECT_EQ(Column(*occasions, kComment), QStringList({twoLines}));
    EXPECT_EQ(Column(*activities, kComment), QStringList({"", twoLines, ""}));
}

TEST_P(CaseOverViewTest, PrintWithoutChecksListsTheUnitsCasesAndChecksPrintCardsUntilOneIsCancelled)
{
    AddCase(Anna(), Plan(QStringLiteral("Knee")));
    AddCase(Anna(), Plan(QStringLiteral("Hip")));
    AddCase(Anna(), {.name = QStringLiteral("Karl's"), .patientId = m_karl});
    auto frame = Open();
    // With no row checked the list is printed, and Karl's case is in it although the tree belongs
    // to another patient.
    frame->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, QStringLiteral("Case_List1"));
    EXPECT_EQ(m_printed[0].rows.size(), 3) << "every case of the unit, not only the patient's";

    for (const char* name : {"Knee", "Hip"})
        frame->TreeList().GetRow(IndexOf(*frame, QString::fromLatin1(name)))->SetChecked(true);
    // The answer to the first card is a cancel. With two rows checked, going on would make three
    // prints in all, the list and two cards, so two shows that the second card was not tried.
    m_printAnswers = {false};
    frame->Print();
    ASSERT_EQ(m_printed.size(), 2) << "the first card was cancelled";
    EXPECT_EQ(m_printed[1].name, QStringLiteral("Case_Card1"));
    EXPECT_FALSE(m_printed[1].directPrint);
}

INSTANTIATE_TEST_SUITE_P(Backends, CaseOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
