/*
 * Exercises the two absence overviews, the casebook's for one pupil and My work's for a school and
 * its classes: grouping, sorting, button states, preview, printing, deleting and remembered
 * choices. Tests store absences first and open the overview afterwards, since the tree is filled
 * from the stored rows. My work shows nothing until a school is chosen, so its tests call
 * ChooseSchool before they touch the tree. Opening the My work overview switches the container for
 * the rest of the test, so the casebook part comes first where both are used. Posted empties the
 * messages it returns.
 */
#include "AbsenceClientTest.h"
#include "AbsenceFacade.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "FacadeProxy.h"
#include "PreViewRich.h"
#include "PreViewSlide.h"
#include "PupilAbsencePatient_OverView.h"
#include "PupilAbsence_OverView.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVSortOrderGroup.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QComboBox>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AbsenceFacade;
using Patient = TfrmPupilAbsencePatientOverView;
using MyWork = TfrmPupilAbsenceOverView;

constexpr uint kDataRowDeleted = 1043;

// A missing button fails the test but does not end it, since a function that returns a value
// cannot use ASSERT. The null check after it keeps the call from crashing and answers false.
bool Enabled(QWidget& frame, const char* button)
{
    auto* found = frame.findChild<QToolButton*>(QString::fromLatin1(button));
    EXPECT_NE(found, nullptr) << button;
    return found && found->isEnabled();
}

// Group rows as "# caption", absences as the text of the column given, in list order.
QStringList Lines(TZVTreeList& list, int column)
{
    // Only the rows the list currently counts are gathered, so the children of a class that has
    // not been opened do not appear. The caption of a group is always read from cell 0, whatever
    // column was asked for.
    QStringList lines;
    for (int i = 0; i < list.GetRowCount(); ++i) {
        const TZVTreeListRow* row = list.GetRow(i);
        lines << (row->GetIsGroup() ? QStringLiteral("# ") + row->GetCell(0)->GetText() : row->GetCell(column)->GetText());
    }
    return lines;
}

// Finds a row by the text of one column, mostly the absence id as text. A miss is reported here,
// but the negative index still goes back to the caller.
int RowOf(TZVTreeList& list, int column, const QString& text)
{
    const int index = list.FindRow(column, text);
    EXPECT_GE(index, 0) << text.toStdString();
    return index;
}

class AbsenceOverViewTest : public test::AbsenceClientTest {
protected:
    Patient* OpenPatientOverview() { return OpenCommand<Patient>(TModuleCommand::mcOverView); }
    // Switches the container before opening. Nothing switches it back, so a casebook overview
    // cannot be opened after this in the same test.
    MyWork* OpenMyWorkOverview()
    {
        InMyWork();
        return OpenCommand<MyWork>(TModuleCommand::mcOverView);
    }
    // Setting the index of a combo box does not emit activated, which Qt keeps for a choice by the
    // user. The signal is therefore sent by hand, so the overview reacts as it would to a click.
    static void ChooseSchool(MyWork& overview, const char* name)
    {
        const int index = overview.Schools().findText(QString::fromUtf8(name));
        ASSERT_GE(index, 0) << name;
        overview.Schools().setCurrentIndex(index);
        emit overview.Schools().activated(index);
    }
    // Counts the stored absences of the casebook's pupil, imported ones included, whatever the
    // overview is showing.
    int Absences() { return FacadeProxy::Call(Anna(), GetPatientAbsences, m_bjorn)->RecordCount(); }
};

TEST_P(AbsenceOverViewTest, TheCasebookListsTheSchoolYearsAbsencesAsCurrentFutureAndPrevious)
{
    // The line break in the comment must become a single blank in the list, so "a\r\nb" is shown
    // as "a b".
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}, .ends = {2025, 2, 5}, .comment = QStringLiteral("a\r\nb")});
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 1, 13}});          // open: current
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = kToday, .ends = kToday}); // current
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = kToday.addDays(3)});      // future
    // Belongs to an earlier school year, which puts a second entry in the year box without adding
    // a row to the list for 2024/25.
    AddImportedAbsence(m_bjorn, QDate(2024, 4, 2), QStringLiteral("2023/24"));
    Patient* overview = OpenPatientOverview();
    ASSERT_NE(overview, nullptr);
    ASSERT_EQ(overview->SchoolYears().count(), 2);
    EXPECT_EQ(overview->SchoolYears().currentText(), "2024/25") << "the first, newest";
    TZVTreeList& list = overview->TreeList();
    const auto day = [](const QDate& date) { return DateToShortStr(false, date.startOfDay()); };
    EXPECT_EQ(Lines(list, Patient::colFrom), (QStringList{"# Current", day({2025, 1, 13}), day(kToday), "# Future",
                                                          day(kToday.addDays(3)), "# Previous", day({2025, 2, 3})}))
        << "date ascending in every group";
    EXPECT_EQ(list.GetRow(RowOf(list, Patient::colFrom, day({2025, 2, 3})))->GetCell(Patient::colComment)->GetText(), "a b");

    // Turning the order round affects the rows inside a group only: today now stands before 13
    // January, but the current group still comes first.
    overview->SortOrder().SetAscending(false);
    EXPECT_EQ(Lines(list, Patient::colFrom).mid(0, 3), (QStringList{"# Current", day(kToday), day({2025, 1, 13})}));

    overview->SchoolYears().setCurrentIndex(1);
    // Sent by hand for the same reason as in ChooseSchool: the index alone does not tell the
    // overview that a year was chosen.
    emit overview->SchoolYears().activated(1);
    EXPECT_EQ(Lines(list, Patient::colFrom), (QStringList{"# Current", "# Future", "# Previous", day({2024, 4, 2})}))
        << "the empty groups stay";
}

TEST_P(AbsenceOverViewTest, AnImportedAbsenceIsViewedButNeitherEditedNorDeleted)
{
    const int own = SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2024, 9, 2}, .ends = {2024, 9, 2}});
    const int imported = AddImportedAbsence(m_bjorn, QDate(2024, 9, 9), QStringLiteral("2024/25"));
    Patient* overview = OpenPatientOverview();
    ASSERT_NE(overview, nullptr);
    TZVTreeList& list = overview->TreeList();
    // The row is found by its id, since both absences are previous ones of the same school year.
    list.SetSelectedIndex(RowOf(list, Patient::colSchoolAbsenceID, QString::number(imported)));
    overview->UpdateButtons();
    // The overview keeps two answers for the focused row. The id for editing and deleting is 0 for
    // an imported absence, while the id for viewing is the real one, and the button states below
    // match that.
    EXPECT_EQ(overview->GetSelectedAbsenceID(), 0);
    EXPECT_EQ(overview->GetViewAbsenceID(), imported);
    EXPECT_TRUE(Enabled(*overview, "btnView"));
    EXPECT_FALSE(Enabled(*overview, "btnEdit"));
    EXPECT_FALSE(Enabled(*overview, "btnDelete"));

    // With rows checked, the deletion goes by the checks and not by the focus: the question speaks
    // of 2 registrations although one row is focused.
    list.GetRow(RowOf(list, Patient::colSchoolAbsenceID, QString::number(imported)))->SetChecked(true);
    list.GetRow(RowOf(list, Patient::colSchoolAbsenceID, QString::number(own)))->SetChecked(true);
    Posted(kDataRowDeleted);
    // Two boxes come up in one deletion, first the question and then the notice about the imported
    // absence, so two answers are queued.
    m_dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    overview->btnDeleteClick();
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Do you want to delete 2 registrations?");
    EXPECT_EQ(m_dialogs.Calls()[1].text, "Imported abscense can not be deleted");
    // The own absence is gone and the imported one remains, so one refused row does not hold back
    // the others.
    EXPECT_EQ(Absences(), 1);
    EXPECT_EQ(Absence(imported)->RecordCount(), 1);
    EXPECT_EQ(Posted(kDataRowDeleted), (QList<qintptr>{0})) << "checked rows send 0 only";
}

TEST_P(AbsenceOverViewTest, BothOverviewsStartWithThePreviewMinimised)
{
    Patient* casebook = OpenPatientOverview();
    ASSERT_NE(casebook, nullptr);
    EXPECT_TRUE(casebook->PreViewSlide()->IsMiniMized());
    // Opened second, because this call changes the container to My work.
    MyWork* myWork = OpenMyWorkOverview();
    ASSERT_NE(myWork, nullptr);
    EXPECT_TRUE(myWork->PreViewSlide()->IsMiniMized());
}

// The casebook's preview captions the school year "SchoolYear:", the My-work overview's "School year:".
TEST_P(AbsenceOverViewTest, EachOverviewsPreviewCaptionsTheSchoolYearItsOwnWay)
{
    const int id = SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}, .ends = {2025, 2, 4}});
    // Selects the row while the preview is minimised and then opens it, so the text read is the
    // one shown on opening for that row. The base class supplies the slide, while the tree, id
    // column and preview differ per overview and are passed in.
    const auto previewOf = [id](TfrmAbsenceOverViewBase& overview, TZVTreeList& list, int idColumn, TfrmPreViewRich& preview) {
        overview.PreViewSlide()->Button()->SetMiniMized(true);
        list.SetSelectedIndex(RowOf(list, idColumn, QString::number(id)));
        overview.PreViewSlide()->Button()->SetMiniMized(false);
        return preview.RichView()->toPlainText();
    };
    Patient* casebook = OpenPatientOverview();
    ASSERT_NE(casebook, nullptr);
    const QString inCasebook = previewOf(*casebook, casebook->TreeList(), Patient::colSchoolAbsenceID, casebook->Preview());
    EXPECT_TRUE(inCasebook.contains(QStringLiteral("SchoolYear:"))) << inCasebook.toStdString();
    // Neither caption contains the other, so finding one and missing the other proves which
    // wording was used.
    EXPECT_FALSE(inCasebook.contains(QStringLiteral("School year:"))) << inCasebook.toStdString();
    EXPECT_TRUE(inCasebook.contains(QStringLiteral("2024/25"))) << inCasebook.toStdString();

    MyWork* myWork = OpenMyWorkOverview();
    ASSERT_NE(myWork, nullptr);
    // The tree is empty until a school is chosen, and without a row there would be nothing to
    // preview.
    ChooseSchool(*myWork, "Norrbyskolan");
    const QString inMyWork = previewOf(*myWork, myWork->TreeList(), MyWork::colSchoolAbsenceId, myWork->Preview());
    EXPECT_TRUE(inMyWork.contains(QStringLiteral("School year:"))) << inMyWork.toStdString();
    EXPECT_FALSE(inMyWork.contains(QStringLiteral("SchoolYear:"))) << inMyWork.toStdString();
}

// An absence's dates stand whole, four-digit year included, in their columns under the group.
TEST_P(AbsenceOverViewTest, EachOverviewShowsAnAbsencesDatesWhole)
{
    const int id = SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2024, 12, 12}, .ends = {2024, 12, 14}});
    // Compares the room a date cell has with the room its text asks for. An ASSERT inside leaves
    // only this lambda, so the My work overview is still checked when the casebook's fails.
    const auto expectWholeDates = [id](TZVTreeList& list, int idColumn, std::initializer_list<int> dateColumns) {
        const int row = RowOf(list, idColumn, QString::number(id));
        ASSERT_GE(row, 0);
        for (const int column : dateColumns) {
            const QModelIndex date = list.GetModel().IndexOf(*list.GetRow(row), column);
            // The rectangle is empty when the cell is not laid out, for example in a hidden
            // column. That is ruled out first, so the width comparison concerns a cell that is
            // really shown.
            const QRect cell = list.GetGrid().visualRect(date);
            ASSERT_FALSE(cell.isEmpty()) << column;
            EXPECT_GE(cell.width(), list.GetGrid().sizeHintForIndex(date).width()) << column;
        }
    };
    Patient* casebook = OpenPatientOverview();
    ASSERT_NE(casebook, nullptr);
    expectWholeDates(casebook->TreeList(), Patient::colSchoolAbsenceID, {Patient::colFrom, Patient::colTo});

    MyWork* myWork = OpenMyWorkOverview();
    ASSERT_NE(myWork, nullptr);
    ChooseSchool(*myWork, "Norrbyskolan");
    expectWholeDates(myWork->TreeList(), MyWork::colSchoolAbsenceId, {MyWork::colFrom, MyWork::colTo});
}

TEST_P(AbsenceOverViewTest, CasebookCardsAskForTheDialogEachAndACancelEndsTheRun)
{
    for (const int day : {3, 4, 5})
        SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, day}});
    Patient* overview = OpenPatientOverview();
    ASSERT_NE(overview, nullptr);
    // No row is checked yet, so printing gives one list report holding all three absences and not
    // a card for each.
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kAbsenceListPatAdmReport);
    EXPECT_EQ(m_printed[0].mainRows.size(), 3);
    // The casebook's list leaves the pupil's name out of its rows, whereas the My work list
    // carries it.
    EXPECT_FALSE(m_printed[0].mainRows[0].contains(QStringLiteral("PatientName")));
    EXPECT_EQ(m_printed[0].mainRows[0].value(QStringLiteral("SchoolName")), "Norrbyskolan");

    m_printed.clear();
    TZVTreeList& list = overview->TreeList();
    // Group rows are passed over, so the checks stand for the three absences alone.
    for (int i = 0; i < list.GetRowCount(); ++i)
        if (!list.GetRow(i)->GetIsGroup())
            list.GetRow(i)->SetChecked(true);
    // The runner now answers false, as if the print dialog had been cancelled.
    m_printAnswer = false;
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1) << "the cancelled first card ends the run";
    EXPECT_EQ(m_printed[0].name, kAbsenceCardPatAdmReport);
    // False means that the card asked for the dialog instead of going straight to the printer.
    EXPECT_FALSE(m_printed[0].directPrint);
}

TEST_P(AbsenceOverViewTest, MyWorkListsTheSchoolsClassesAndLoadsAClassWhenOpened)
{
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}});
    SaveNew(Anna(), {.said = m_alvaIn3B, .starts = {2025, 1, 7}});
    MyWork* overview = OpenMyWorkOverview();
    ASSERT_NE(overview, nullptr);
    EXPECT_EQ(overview->Schools().currentIndex(), -1) << "first use: no school stored";
    EXPECT_EQ(overview->TreeList().GetRowCount(), 0);
    ChooseSchool(*overview, "Norrbyskolan");
    EXPECT_EQ(overview->SchoolYears().currentText(), "2024/25");
    EXPECT_EQ(overview->Classes().itemText(0), "All classes");
    TZVTreeList& list = overview->TreeList();
    // 4A stands without pupils below it because no absence was stored for that class. The names
    // come from the absences loaded when 3B was opened.
    EXPECT_EQ(Lines(list, MyWork::colName), (QStringList{"# 3B", "Alva Berg", "Björn Lindqvist", "# 4A"}))
        << "the first class opened, pupils by name";
    list.SetSelectedIndex(RowOf(list, MyWork::colName, QStringLiteral("Björn Lindqvist")));
    overview->UpdateButtons();
    EXPECT_TRUE(Enabled(*overview, "btnOpenJournal"));
    // Opening the journal sends a command, and the patient id in its text shows that it is meant
    // for the selected pupil.
    overview->findChild<QToolButton*>(QStringLiteral("btnOpenJournal"))->click();
    ASSERT_FALSE(m_executed.isEmpty());
    EXPECT_TRUE(m_executed.last().contains(QString::number(m_bjorn))) << m_executed.last().toStdString();

    // Thirty days after the year's end no school year covers the day, so the year box loses its
    // choice and the tree its rows.
    overview->ReferenceDate().SetDate(kYearEnds.addDays(30));
    EXPECT_EQ(overview->SchoolYears().currentIndex(), -1);
    EXPECT_EQ(list.GetRowCount(), 0) << "no school year for the day";
    EXPECT_EQ(overview->Classes().itemText(0), "All classes") << "only the tree is emptied";
    // Print now has no school year to work with, so it must answer with a message and hand no
    // report to the runner.
    m_dialogs.AnswerMessage(mrOk);
    overview->Print();
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, "Before printing, please pick a schoolyear,school and a class(or all classes)");
    EXPECT_TRUE(m_printed.isEmpty());
}

TEST_P(AbsenceOverViewTest, MyWorkPrintsTheListOfEveryClassOrOneCardPerCheckedAbsence)
{
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}});
    SaveNew(Anna(), {.said = m_alvaIn3B, .starts = {2025, 1, 7}});
    MyWork* overview = OpenMyWorkOverview();
    ASSERT_NE(overview, nullptr);
    ChooseSchool(*overview, "Norrbyskolan");
    // Picks the entry for all classes. The activated signal is left out here, since the test is
    // about what Print makes of the current choice.
    overview->Classes().setCurrentIndex(0);
    overview->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kAbsenceListMyWorkReport);
    // One row for each stored absence, ordered by pupil name, and each row names its pupil because
    // the list covers several.
    ASSERT_EQ(m_printed[0].mainRows.size(), 2);
    EXPECT_EQ(m_printed[0].mainRows[0].value(QStringLiteral("PatientName")), "Alva Berg");
    EXPECT_EQ(m_printed[0].mainRows[1].value(QStringLiteral("PatientId")), "201509014419");

    m_printed.clear();
    TZVTreeList& list = overview->TreeList();
    // Checks every absence and unchecks every group in one pass, so the number of cards equals the
    // number of absences listed.
    for (int i = 0; i < list.GetRowCount(); ++i)
        list.GetRow(i)->SetChecked(!list.GetRow(i)->GetIsGroup());
    overview->Print();
    ASSERT_EQ(m_printed.size(), 2);
    EXPECT_EQ(m_printed[0].name, kAbsenceCardMyWorkReport);
    // My work asks once for the whole run: the first card goes through the dialog and the second
    // is printed directly.
    EXPECT_FALSE(m_printed[0].directPrint) << "the dialog once";
    EXPECT_TRUE(m_printed[1].directPrint);

    m_printed.clear();
    // The rows are still checked, so the same run starts again, this time with the dialog refused.
    m_printAnswer = false;
    overview->Print();
    EXPECT_EQ(m_printed.size(), 1) << "a cancelled dialog prints no further card";
}

TEST_P(AbsenceOverViewTest, DeletingTheFocusedAbsenceAnnouncesItThenZeroAndCancellingOnlyZero)
{
    const int id = SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}});
    MyWork* overview = OpenMyWorkOverview();
    ASSERT_NE(overview, nullptr);
    ChooseSchool(*overview, "Norrbyskolan");
    TZVTreeList& list = overview->TreeList();
    // The row is only focused and nothing is checked, so the deletion concerns this one absence
    // and can announce its id.
    list.SetSelectedIndex(RowOf(list, MyWork::colSchoolAbsenceId, QString::number(id)));
    Posted(kDataRowDeleted);
    // Even a refused deletion sends the closing message with 0, so a receiver cannot take that 0
    // as proof that something was deleted.
    m_dialogs.AnswerMessage(mrCancel);
    overview->btnDeleteClick();
    EXPECT_EQ(Posted(kDataRowDeleted), (QList<qintptr>{0}));
    EXPECT_EQ(Absences(), 1);

    m_dialogs.AnswerMessage(mrOk);
    overview->btnDeleteClick();
    // The id goes out first and 0 after it. Only the focused row is announced by id; the deletion
    // of checked rows sends 0 alone.
    EXPECT_EQ(Posted(kDataRowDeleted), (QList<qintptr>{id, 0}));
    EXPECT_EQ(Absences(), 0);
    // The class loses its last absence but keeps its group row, so both classes are still listed.
    EXPECT_EQ(Lines(list, MyWork::colName), (QStringList{"# 3B", "# 4A"}));
}

TEST_P(AbsenceOverViewTest, CloseKeepsTheChoicesForTheNextOverview)
{
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}});
    AddImportedAbsence(m_bjorn, QDate(2024, 4, 2), QStringLiteral("2023/24"));
    Patient* casebook = OpenPatientOverview();
    ASSERT_NE(casebook, nullptr);
    // The choice is set without the activated signal, which is enough here: what counts is the
    // year standing in the box when the overview is closed.
    casebook->SchoolYears().setCurrentIndex(casebook->SchoolYears().findText(QStringLiteral("2023/24")));
    // The choices are kept through this button, so the test clicks it rather than simply dropping
    // the frame.
    casebook->findChild<QToolButton*>(QStringLiteral("btnAvbryt"))->click();
    Patient* reopened = OpenPatientOverview();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->SchoolYears().currentText(), "2023/24");

    MyWork* overview = OpenMyWorkOverview();
    ASSERT_NE(overview, nullptr);
    ChooseSchool(*overview, "Norrbyskolan");
    // Looked up by class id, because the position in the box depends on the entry for all classes
    // and on the other classes.
    const int class4A = overview->Classes().findData(m_class4A);
    overview->Classes().setCurrentIndex(class4A);
    emit overview->Classes().activated(class4A);
    EXPECT_EQ(Lines(overview->TreeList(), MyWork::colName), QStringList{"# 4A"});
    overview->findChild<QToolButton*>(QStringLiteral("btnAvbryt"))->click();
    MyWork* again = OpenMyWorkOverview();
    // Nothing is chosen in this second overview: school, class and the narrowed tree must all come
    // from the choices kept at the close.
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Schools().currentText(), "Norrbyskolan");
    EXPECT_EQ(again->Classes().currentData().toInt(), m_class4A);
    EXPECT_EQ(Lines(again->TreeList(), MyWork::colName), QStringList{"# 4A"});
}

TEST_P(AbsenceOverViewTest, AChangedAbsenceReopensItsClassInMyWork)
{
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}});
    // A second attendance for the same pupil puts an absence into 4A. Without it the class would
    // have no row to show once it is reopened.
    const int alvaIn4A = AddAttendance(m_alva, m_class4A, kYearStarts, kYearEnds);
    const int changed = SaveNew(Anna(), {.said = alvaIn4A, .starts = {2025, 2, 10}});
    MyWork* overview = OpenMyWorkOverview();
    ASSERT_NE(overview, nullptr);
    ChooseSchool(*overview, "Norrbyskolan");
    TZVTreeList& list = overview->TreeList();
    EXPECT_EQ(list.GetRow(list.GetSelectedIndex())->GetCell(0)->GetText(), "3B");

    TZVBusClient& endpoint = *overview;
    // The row id is the right one but the module is not, so the focus has to stay on 3B. This
    // shows that the overview looks at the module before it acts on the id.
    endpoint.DoDataRowChanged(TModuleID::miAttention, changed);
    EXPECT_EQ(list.GetRow(list.GetSelectedIndex())->GetCell(0)->GetText(), "3B") << "another module's message";
    // Now the module fits as well, and the overview finds the class from the absence id alone and
    // moves the focus there.
    endpoint.DoDataRowChanged(TModuleID::miAbsence, changed);
    const TZVTreeListRow* focused = list.GetRow(list.GetSelectedIndex());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->GetCell(0)->GetText(), "4A");
    // The one child is the absence stored for 4A, which shows that the class was loaded and not
    // merely focused.
    EXPECT_EQ(focused->GetChildCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, AbsenceOverViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
