/*
 * Drives the class administration dialogs without showing them and checks what they leave in the
 * backend. Tests set the controls by object name, press OK with click() and read the outcome
 * through facade calls instead of trusting the dialog's own state. Expected message boxes get
 * their answer queued beforehand, and their texts are compared afterwards. The fixture's year runs
 * from 2025-08-15 to 2026-06-12, with one pupil in class 3A for all of it, and most expected dates
 * follow from that.
 */
#include "ClassAdminFacade.h"
#include "ClassAdminModuleTest.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "Clock.h"
#include "SchoolFormTeacher.h"
#include "SchoolPupilMentor.h"
#include "SqlQuery.h"
#include "ZVDropDownMonthCalendar.h"
#include "frmEditSchoolAddendance.h"
#include "frmNewClass.h"
#include "frmNewSchoolYear.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

// Throws when the control is missing, so a renamed object name ends the test with a readable
// message instead of a null dereference.
template <typename Control>
Control& Find(QWidget& dialog, const char* name)
{
    auto* control = dialog.findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        throw Exception(QStringLiteral("No control %1").arg(QString::fromLatin1(name)));
    return *control;
}

class ClassAdminDialogsTest : public test::ClassAdminModuleTest {
protected:
    // Starts from the first row wherever the cursor was, and leaves it at the end.
    QStringList Texts(DataSet& rows, const QString& field)
    {
        QStringList texts;
        for (rows.First(); !rows.Eof(); rows.Next())
            texts << rows.FieldByName(field).AsString();
        return texts;
    }
    // Asks for the year 2025/26 by name, so it keeps reading that year after a test has added
    // others.
    QStringList ClassNames()
    {
        return Texts(*FacadeProxy::Call(Anna(), GetClasses, Id(QStringLiteral("2025/26")), 0, false), kName);
    }
    // The texts of the message boxes so far, in the order they were shown.
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& call : m_dialogs.Calls())
            texts << call.text;
        return texts;
    }
    // Alva's periods as "class start-end".
    QStringList Periods(const QString& pupil)
    {
        // Read from the backend, so edits still pending in an open dialog do not appear here.
        QStringList periods;
        auto rows = FacadeProxy::Call(Anna(), GetPupilAttendances, Id(pupil), 0);
        for (rows->First(); !rows->Eof(); rows->Next())
            periods << rows->FieldByName(kName).AsString() + u' ' +
                           rows->FieldByName(kStartDate).AsDateTime().date().toString(Qt::ISODate) + u'-' +
                           rows->FieldByName(kEndDate).AsDateTime().date().toString(Qt::ISODate);
        return periods;
    }
    // The stored mentors of a pupil as "name start"; end dates are left out, so a test that
    // changes just an end cannot see it here.
    QStringList Mentors(int patientId)
    {
        QStringList mentors;
        auto rows = FacadeProxy::Call(Anna(), GetPupilMentors, patientId);
        for (rows->First(); !rows->Eof(); rows->Next())
            mentors << rows->FieldByName(kName).AsString() + u' ' +
                           rows->FieldByName(kStartDate).AsDateTime().date().toString(Qt::ISODate);
        return mentors;
    }
};

TEST_P(ClassAdminDialogsTest, TheClassDialogRefusesANameTakenInTheSchoolYearBeforeSaving)
{
    struct Case {
        const char* name;
        int classId; // the class edited, 0 for a new one
        const char* className;
        bool accepted;
        QStringList classes;
    };
    // The cases build on each other: the first one stores 3C, which is why the later ones expect
    // three classes even when they are refused.
    const Case cases[] = {
        {"NewName", 0, " 3C ", true, {"3A", "3B", "3C"}},
        {"TakenByAnother", 0, "3A", false, {"3A", "3B", "3C"}},
        {"RenamedToItsOwnName", m_class3B, "3B", true, {"3A", "3B", "3C"}},
        {"RenamedToAnothersName", m_class3B, "3A", false, {"3A", "3B", "3C"}},
        {"NoName", 0, "  ", false, {"3A", "3B", "3C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer has to be there before OK is clicked, because the message box opens inside
        // that click.
        if (!c.accepted)
            m_dialogs.AnswerMessage(mrOk);
        TfrmSchoolClass dialog(nullptr, Scope(0));
        dialog.SetupClass(c.classId);
        Find<QLineEdit>(dialog, "txtClassName").setText(QString::fromLatin1(c.className));
        Find<QPushButton>(dialog, "btnOk").click();
        EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(ClassNames(), c.classes);
    }
    // Three refusals give three messages in case order, so the two accepted cases showed none.
    EXPECT_EQ(Messages(), (QStringList{"Class already exists this schoolyear and school.",
                                       "Class already exists this schoolyear and school.", "Please enter class name."}));
}

TEST_P(ClassAdminDialogsTest, TheSchoolYearDialogSaysWhatIsMissingFirst)
{
    // Keeps missing rights out of the picture, so that each refusal below comes from the dialog's
    // own check.
    BecomeAdministrator();
    struct Case {
        const char* name;
        bool inherit;
        const char* yearName;
        QDate from;
        QDate to;
        const char* message;
    };
    // Each case gets one thing wrong and the rest right, which ties the expected message to a
    // single check. A default QDate leaves the field empty.
    const Case cases[] = {
        {"InheritWithoutYear", true, "2026/27", {2026, 8, 15}, {2027, 6, 11}, "Please choose school year to inherit from."},
        {"NoName", false, " ", {2026, 8, 15}, {2027, 6, 11}, "Please enter a name for the new school year."},
        {"NoStart", false, "2026/27", {}, {2027, 6, 11}, "Please set start date."},
        {"NoEnd", false, "2026/27", {2026, 8, 15}, {}, "Please set end date."},
        {"OneDay", false, "2026/27", {2026, 8, 15}, {2026, 8, 15}, "Please set a start date that is earlier then end date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_dialogs.AnswerMessage(mrOk);
        TfrmSchoolYear dialog(nullptr, *m_module);
        // Needed by hand, since the dialog is never shown and showEvent does not run.
        dialog.LoadSchoolYears();
        Find<QCheckBox>(dialog, "chkInherit").setChecked(c.inherit);
        Find<QLineEdit>(dialog, "txtName").setText(QString::fromLatin1(c.yearName));
        Find<TZVDropDownMonthCalendar>(dialog, "txtFromDate").SetDate(c.from);
        Find<TZVDropDownMonthCalendar>(dialog, "txtToDate").SetDate(c.to);
        Find<QPushButton>(dialog, "btnOk").click();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        ASSERT_FALSE(m_dialogs.Calls().empty());
        EXPECT_EQ(m_dialogs.Calls().back().text, QString::fromLatin1(c.message));
    }
    // The two years of the fixture are still the only ones, so no refused case stored anything.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetSchoolYears)->RecordCount(), 2);
}

TEST_P(ClassAdminDialogsTest, ANewSchoolYearInheritsTheClassesOfTheChosenOne)
{
    BecomeAdministrator();
    TfrmSchoolYear dialog(nullptr, *m_module);
    dialog.LoadSchoolYears();
    Find<QCheckBox>(dialog, "chkInherit").setChecked(true);
    auto& years = Find<QComboBox>(dialog, "cboSchoolYear");
    // Checking the box is what enables the list; the constructor leaves it disabled.
    EXPECT_TRUE(years.isEnabled());
    years.setCurrentIndex(years.findText(QStringLiteral("2025/26")));
    Find<QLineEdit>(dialog, "txtName").setText(QStringLiteral("2026/27"));
    Find<TZVDropDownMonthCalendar>(dialog, "txtFromDate").SetDate({2026, 8, 15});
    Find<TZVDropDownMonthCalendar>(dialog, "txtToDate").SetDate({2027, 6, 11});
    Find<QPushButton>(dialog, "btnOk").click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    auto stored = FacadeProxy::Call(Anna(), GetSchoolYears);
    // The new year starts latest, so it is expected in the last row.
    stored->Last();
    EXPECT_EQ(stored->FieldByName(kName).AsString(), "2026/27");
    auto classes = FacadeProxy::Call(Anna(), GetClasses, stored->FieldByName(kSchoolYearId).AsInteger(), 0, false);
    // Both classes of 2025/26 were copied under their names into the new year's id.
    EXPECT_EQ(Texts(*classes, kName), (QStringList{"3A", "3B"}));
}

// Guards the search for the stored year's id: taking the last row would copy the classes into
// 2025/26 instead of the year just added.
TEST_P(ClassAdminDialogsTest, AnEarlierNewSchoolYearInheritsIntoItselfNotIntoTheNewest)
{
    BecomeAdministrator();
    TfrmSchoolYear dialog(nullptr, *m_module);
    dialog.LoadSchoolYears();
    Find<QCheckBox>(dialog, "chkInherit").setChecked(true);
    auto& years = Find<QComboBox>(dialog, "cboSchoolYear");
    years.setCurrentIndex(years.findText(QStringLiteral("2025/26")));
    Find<QLineEdit>(dialog, "txtName").setText(QStringLiteral("2023/24"));
    Find<TZVDropDownMonthCalendar>(dialog, "txtFromDate").SetDate({2023, 8, 15});
    Find<TZVDropDownMonthCalendar>(dialog, "txtToDate").SetDate({2024, 6, 14});
    Find<QPushButton>(dialog, "btnOk").click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    auto stored = FacadeProxy::Call(Anna(), GetSchoolYears);
    // Having the earliest start, 2023/24 is expected in the first row.
    stored->First();
    EXPECT_EQ(stored->FieldByName(kName).AsString(), "2023/24");
    auto copied = FacadeProxy::Call(Anna(), GetClasses, stored->FieldByName(kSchoolYearId).AsInteger(), 0, false);
    EXPECT_EQ(Texts(*copied, kName), (QStringList{"3A", "3B"}));
    // A copy into the wrong year would show up here as additional classes.
    EXPECT_EQ(ClassNames(), (QStringList{"3A", "3B"})) << "the newest year keeps its own classes only";
}

TEST_P(ClassAdminDialogsTest, ARefusedSchoolYearKeepsTheDialogOpenWithTheServersMessage)
{
    m_dialogs.AnswerMessage(mrOk); // Anna has no admin level
    TfrmSchoolYear dialog(nullptr, *m_module);
    // LoadSchoolYears is not needed here, as the inherit box stays unchecked. The input is valid,
    // so the refusal comes from the server and not from ValidateSchoolYear.
    Find<QLineEdit>(dialog, "txtName").setText(QStringLiteral("2026/27"));
    Find<TZVDropDownMonthCalendar>(dialog, "txtFromDate").SetDate({2026, 8, 15});
    Find<TZVDropDownMonthCalendar>(dialog, "txtToDate").SetDate({2027, 6, 11});
    Find<QPushButton>(dialog, "btnOk").click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    // The name is still in its field, so the user can try again without typing it anew.
    EXPECT_EQ(Find<QLineEdit>(dialog, "txtName").text(), "2026/27");
    EXPECT_EQ(Messages(), QStringList{"Administrative rights required"});
}

TEST_P(ClassAdminDialogsTest, MovingAPupilEndsHisPeriodTheDayBeforeTheViewDate)
{
    TfrmEditAddendance dialog(nullptr, Scope(m_class3B, {2025, 10, 6}));
    // The view date is 2025-10-06, so 3A ends on 2025-10-05 and 3B runs from 2025-10-06 to the
    // year's end. True means it is already stored, and no OK is needed.
    EXPECT_TRUE(dialog.Setup(true, m_alva));
    EXPECT_EQ(Periods(QStringLiteral("Alva")), (QStringList{"3A 2025-08-15-2025-10-05", "3B 2025-10-06-2026-06-12"}));
}

TEST_P(ClassAdminDialogsTest, AMoveThatCannotBePlacedOpensTheDialogAndStoresNothing)
{
    // On the school year's first day the previous period cannot end the day before.
    TfrmEditAddendance dialog(nullptr, Scope(m_class3B, kYearStart));
    EXPECT_FALSE(dialog.Setup(true, m_alva));
    // The period that could not be placed stays in the dialog beside the stored one, ready to be
    // dated by hand.
    EXPECT_EQ(dialog.Periods().size(), 2u);
    // In the backend 3A still runs to the end of the year: neither the new period nor a shortened
    // old one was written.
    EXPECT_EQ(Periods(QStringLiteral("Alva")), QStringList{"3A 2025-08-15-2026-06-12"});
}

// The hidden "Set date" places a new period again after its start was changed by hand.
TEST_P(ClassAdminDialogsTest, SetDatePlacesTheNewPeriodFromTheViewDateAndServesNewPeriodsOnly)
{
    TfrmEditAddendance dialog(nullptr, Scope(m_class3B, {2025, 10, 6}));
    // Without an id to focus, the first stored period is selected.
    dialog.Setup(false, m_alva);
    auto& setDate = Find<QPushButton>(dialog, "btnSet");
    EXPECT_TRUE(setDate.isHidden());
    EXPECT_EQ(setDate.text(), QStringLiteral("Set date"));
    EXPECT_FALSE(setDate.isEnabled()) << "a stored period is selected";
    // Adds and selects the period without placing it, unlike the New button, so the old period
    // still has its full length.
    dialog.AddNewPeriod();
    EXPECT_TRUE(setDate.isEnabled());
    // Setting the date raises OnChange, which carries the day into the selected period just as a
    // choice by the user does.
    Find<TZVDropDownMonthCalendar>(dialog, "txtFromDate").SetDate({2026, 2, 2});
    ASSERT_EQ(dialog.Periods().back().startDate, QDate(2026, 2, 2));
    // click() works on a hidden button but does nothing on a disabled one, so this step also
    // depends on the new period being selected.
    setDate.click();
    EXPECT_EQ(dialog.Periods().back().startDate, QDate(2025, 10, 6));
    // Placing the new period from 2025-10-06 also pulled the stored one back to the day before.
    EXPECT_EQ(dialog.Periods().front().endDate, QDate(2025, 10, 5));
    dialog.SelectPeriod(0);
    EXPECT_FALSE(setDate.isEnabled());
}

TEST_P(ClassAdminDialogsTest, AttendancePeriodsAreCheckedAgainstTheYearAndEachOther)
{
    struct Case {
        const char* name;
        QDate starts;
        QDate ends;
        const char* message; // nullptr: accepted
    };
    // The pupil's stored period fills the whole year, so any placed second period inside the year
    // overlaps it. The other cases fail earlier: equal days at the order check, and 2026-06-13 at
    // the year check, one day past the end. Two days equal to the year's first mark an unplaced
    // period, which skips the order and overlap checks.
    const Case cases[] = {
        {"Overlaps", {2026, 1, 1}, kYearEnd, "You have entered overlapping dates"},
        {"StartsOnItsEnd", kYearEnd, kYearEnd, "Start date can not be equal or later then end date."},
        {"StartsAfterTheYear", {2026, 6, 13}, {2026, 6, 20}, "Start date must be within schoolyear"},
        {"Unplaced", kYearStart, kYearStart, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.message)
            m_dialogs.AnswerMessage(mrOk);
        TfrmEditAddendance dialog(nullptr, Scope(m_class3B));
        dialog.Setup(false, m_alva);
        dialog.AddNewPeriod();
        Find<TZVDropDownMonthCalendar>(dialog, "txtFromDate").SetDate(c.starts);
        Find<TZVDropDownMonthCalendar>(dialog, "txtToDate").SetDate(c.ends);
        // Calls the check directly, so the accepted case stores nothing and the cases stay
        // independent.
        EXPECT_EQ(dialog.ValidatePeriods(), c.message == nullptr);
        if (c.message) {
            EXPECT_EQ(m_dialogs.Calls().back().text, QString::fromLatin1(c.message));
        }
    }
}

TEST_P(ClassAdminDialogsTest, TheAttendanceDialogStoresChangesAndDeletionsAtOnce)
{
    TfrmEditAddendance dialog(nullptr, Scope(m_class3B));
    dialog.Setup(false, m_alva);
    dialog.SelectPeriod(0);
    // Shortening the old period makes room for the new one, as AddNewPeriod alone does not touch
    // it.
    Find<TZVDropDownMonthCalendar>(dialog, "txtToDate").SetDate({2025, 12, 19});
    Find<QLineEdit>(dialog, "txtGrade").setText(QStringLiteral("3"));
    // setText does not emit textEdited, so the signal is raised by hand to make the dialog take
    // the grade.
    Find<QLineEdit>(dialog, "txtGrade").textEdited(QStringLiteral("3"));
    dialog.AddNewPeriod();
    // Only the start is changed; the end is still the year's last day that AddNewPeriod filled in.
    Find<TZVDropDownMonthCalendar>(dialog, "txtFromDate").SetDate({2026, 1, 8});
    Find<QPushButton>(dialog, "btnOk").click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Periods(QStringLiteral("Alva")), (QStringList{"3A 2025-08-15-2025-12-19", "3B 2026-01-08-2026-06-12"}));

    // A second dialog starts from what the first one stored, which shows that the periods survived
    // the round trip.
    TfrmEditAddendance again(nullptr, Scope(m_class3B));
    again.Setup(false, m_alva);
    // Periods are sorted by start day, so row 1 is the one from January.
    again.SelectPeriod(1);
    again.DeleteSelected();
    Find<QPushButton>(again, "btnOk").click();
    EXPECT_EQ(Periods(QStringLiteral("Alva")), QStringList{"3A 2025-08-15-2025-12-19"});
}

TEST_P(ClassAdminDialogsTest, EveryDeletedAttendancePeriodIsDeletedHoweverMany)
{
    const int cid = m_rows->AddPatient(QStringLiteral("Cid"), QStringLiteral("M"));
    // Two-day periods laid end to end: days 0 and 1, then 2 and 3, up to 238 and 239. They touch
    // without sharing a day and stay inside the school year.
    for (int period = 0; period < 120; ++period)
        m_rows->AddAttendance(QStringLiteral("Cid"), m_class3B, kYearStart.addDays(2 * period),
                              kYearStart.addDays(2 * period + 1));
    TfrmEditAddendance dialog(nullptr, Scope(m_class3B));
    dialog.Setup(false, cid);
    ASSERT_EQ(dialog.Periods().size(), 120u);
    // Row 0 is a different period each time, because the rest move up after a deletion.
    while (!dialog.Periods().empty()) {
        dialog.SelectPeriod(0);
        dialog.DeleteSelected();
    }
    // With no periods left there is nothing to refuse, so OK goes on to delete the 120 stored rows
    // together.
    Find<QPushButton>(dialog, "btnOk").click();
    EXPECT_EQ(Periods(QStringLiteral("Cid")), QStringList{});
}

TEST_P(ClassAdminDialogsTest, SwitchingTheContactStoresTheMarksOfThePreviousOne)
{
    TSchoolFormTeacherNew dialog(nullptr, Scope(m_class3A));
    dialog.Setup(Id(QStringLiteral("Lena Lind")));
    QTreeWidget& pupils = *dialog.Pupils();
    ASSERT_EQ(pupils.topLevelItemCount(), 1);
    EXPECT_EQ(pupils.topLevelItem(0)->checkState(0), Qt::Checked) << "Lena Lind mentors Alva this year";
    pupils.topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    // Choosing another person stores the marks of the one before, without OK being pressed.
    dialog.Persons()->setCurrentIndex(dialog.Persons()->findText(QStringLiteral("Olle Ek")));
    // Checked before OK, to prove that the switch itself did the storing.
    EXPECT_EQ(Mentors(m_alva), QStringList{}) << "Lena Lind's period starting with the year is gone";
    EXPECT_EQ(pupils.topLevelItem(0)->checkState(0), Qt::Unchecked);
    pupils.topLevelItem(0)->setCheckState(0, Qt::Checked);
    Find<QPushButton>(dialog, "btnOk").click();
    // The new mentor's period starts on the first day of the school year.
    EXPECT_EQ(Mentors(m_alva), QStringList{"Olle Ek 2025-08-15"});
    auto contacts = FacadeProxy::Call(Anna(), GetClassContacts, m_class3A);
    // The first contact is still listed for the class, although the mentoring of the pupil has
    // ended.
    EXPECT_EQ(Texts(*contacts, kName), (QStringList{"Lena Lind", "Olle Ek"}));
}

TEST_P(ClassAdminDialogsTest, TheContactDialogListsTheClassesPupilsOfTodayWhateverTheViewDate)
{
    // The test depends on this fixed clock: today lies inside the school year, while the view date
    // below lies before it begins.
    ASSERT_EQ(Today(), QDate(2025, 10, 6));
    TSchoolFormTeacherNew dialog(nullptr, Scope(m_class3A, QDate(2025, 8, 1)));
    dialog.Setup(Id(QStringLiteral("Lena Lind")));
    // On 2025-08-01 the pupil's attendance had not begun, so a list made for the view date would
    // be empty.
    ASSERT_EQ(dialog.Pupils()->topLevelItemCount(), 1);
    EXPECT_EQ(dialog.Pupils()->topLevelItem(0)->text(0), QStringLiteral("Alva"));
}

TEST_P(ClassAdminDialogsTest, UncheckingRemovesOnlyThePeriodStartingWithTheSchoolYear)
{
    // Gives the pupil a second period with the same mentor, starting in the middle of the year.
    m_rows->AddMentor(QStringLiteral("Alva"), QStringLiteral("Lena Lind"), {2026, 1, 8}, kYearEnd);
    TSchoolFormTeacherNew dialog(nullptr, Scope(m_class3A));
    dialog.Setup(Id(QStringLiteral("Lena Lind")));
    dialog.Pupils()->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    Find<QPushButton>(dialog, "btnOk").click();
    // The period from the year's start is gone and the one from January remains, so the start day
    // matters and not just the mentor.
    EXPECT_EQ(Mentors(m_alva), QStringList{"Lena Lind 2026-01-08"});
}

TEST_P(ClassAdminDialogsTest, TheContactDialogAsksForAPerson)
{
    m_dialogs.AnswerMessage(mrOk);
    TSchoolFormTeacherNew dialog(nullptr, Scope(m_class3A));
    // Id 0 stands for no person, which leaves the choice open when OK is pressed.
    dialog.Setup(0);
    Find<QPushButton>(dialog, "btnOk").click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Messages(), QStringList{"Please choose contact person."});
}

TEST_P(ClassAdminDialogsTest, TwoNewMentorPeriodsWithOneMentorAndStartStoreTheFirst)
{
    TSchoolPupilMentorNew dialog(nullptr, *m_module, {2026, 1, 8}, kYearEnd);
    dialog.Setup(m_rows->Id(QStringLiteral("Bo")), Id(QStringLiteral("Ekskolan")));
    auto& mentor = Find<QComboBox>(dialog, "cboMentor");
    // Both rounds make the same period: the same mentor and the start day given to the dialog.
    for (int round = 0; round < 2; ++round) {
        dialog.NewPeriod();
        mentor.setCurrentIndex(mentor.findText(QStringLiteral("Olle Ek")));
        dialog.MoveData();
    }
    Find<QPushButton>(dialog, "btnOk").click();
    // One row is stored, not two, and the duplicate does not make OK fail.
    EXPECT_EQ(Mentors(m_rows->Id(QStringLiteral("Bo"))), QStringList{"Olle Ek 2026-01-08"});
}

TEST_P(ClassAdminDialogsTest, ARemovedMentorPeriodIsDeletedByTheKeyItWasLoadedWith)
{
    TSchoolPupilMentorNew dialog(nullptr, *m_module, {2026, 1, 8}, kYearEnd);
    dialog.Setup(m_alva, Id(QStringLiteral("Ekskolan")));
    ASSERT_EQ(dialog.Periods().size(), 1u);
    dialog.SelectPeriod(0);
    // Both days are changed before the deletion, so the period in the dialog no longer matches its
    // stored row, which starts on 2025-08-15.
    Find<TZVDropDownMonthCalendar>(dialog, "txtFromDate").SetDate({2025, 9, 1});
    Find<TZVDropDownMonthCalendar>(dialog, "txtToDate").SetDate({2026, 3, 1});
    EXPECT_EQ(dialog.Periods()[0].startDate, QDate(2025, 9, 1));
    dialog.DeleteSelected();
    Find<QPushButton>(dialog, "btnOk").click();
    // An empty result shows that the row was found by its original start; a search for 2025-09-01
    // would have left it in place.
    EXPECT_EQ(Mentors(m_alva), QStringList{});
}

TEST_P(ClassAdminDialogsTest, EveryRemovedMentorPeriodIsDeletedHoweverMany)
{
    // Starts run from 2024-01-02 to 2024-04-30 with no end date, each on its own day so that the
    // rows stay distinct.
    for (int day = 1; day <= 120; ++day)
        m_rows->AddMentor(QStringLiteral("Alva"), QStringLiteral("Olle Ek"), QDate(2024, 1, 1).addDays(day), {});
    TSchoolPupilMentorNew dialog(nullptr, *m_module, {2026, 1, 8}, kYearEnd);
    dialog.Setup(m_alva, Id(QStringLiteral("Ekskolan")));
    // The 120 periods added above and the one the pupil already had.
    ASSERT_EQ(dialog.Periods().size(), 121u);
    while (!dialog.Periods().empty()) {
        dialog.SelectPeriod(0);
        dialog.DeleteSelected();
    }
    Find<QPushButton>(dialog, "btnOk").click();
    EXPECT_EQ(Mentors(m_alva), QStringList{});
}

TEST_P(ClassAdminDialogsTest, AMentorPeriodEndingBeforeItStartsIsRefused)
{
    m_dialogs.AnswerMessage(mrOk);
    TSchoolPupilMentorNew dialog(nullptr, *m_module, {2026, 1, 8}, kYearEnd);
    dialog.Setup(m_alva, Id(QStringLiteral("Ekskolan")));
    dialog.SelectPeriod(0);
    // One day before the period's own start, the nearest end that must be refused.
    Find<TZVDropDownMonthCalendar>(dialog, "txtToDate").SetDate(kYearStart.addDays(-1));
    Find<QPushButton>(dialog, "btnOk").click();
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(Messages(), QStringList{"Wrong end date. Please enter a date later then start date."});
    // The stored period is unchanged after the refusal.
    EXPECT_EQ(Mentors(m_alva), QStringList{"Lena Lind 2025-08-15"});
}

// Runs each test once per backend, so the expectations have to hold for every one of them.
INSTANTIATE_TEST_SUITE_P(Backends, ClassAdminDialogsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
