/*
 * Tests the date rules first as plain functions, then through the dialog, whose child controls are
 * found by name and driven as a user would. The dialog tests share a fixture that pins the clock,
 * sets the start date and shows the dialog before each test. From there a changed control
 * generates the dates again, and a button moves them into the list the caller reads.
 */
#include "ChildControls.h"
#include "DateUtils.h"
#include "ManualClock.h"
#include "Planner_SelectRepeatAppointments2.h"
#include "RepeatDates.h"
#include "ScriptedDialogs.h"
#include "ZVDropDownMonthCalendar.h"
#include "ZVMonthCalendar.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace qor {
namespace {

// The offsets in the tests count from this Monday: 2 days on is Wednesday 4 March, 29 days on is
// Tuesday 31 March.
const QDate kMonday(2026, 3, 2);

// The weekday in the text makes a date in the wrong year visible although the year is left out: 28
// February is a Wednesday in 2029.
QStringList Days(const QList<QDate>& dates)
{
    QStringList texts;
    for (const QDate& date : dates)
        texts << date.toString("ddd d MMM");
    return texts;
}

TEST(RepeatDatesTest, RulesMakeTheirDatesFromTheStartUntilTheCountOrTheEnd)
{
    // The rule's values stand in field order: kind, step, checked days, start, by count, count,
    // end. Where the series ends by date the count of 0 is ignored. In the case that ends inside a
    // month, 0 is the first Monday and 34 the last Sunday, so March gives two dates and April only
    // its Monday before the count of 3 is reached.
    const struct {
        const char* what;
        TRepeatRule rule;
        QStringList days;
    } cases[] = {
        {"every other day", {TRepeatKind::Daily, 2, {}, kMonday, true, 3, {}}, {"Mon 2 Mar", "Wed 4 Mar", "Fri 6 Mar"}},
        {"Monday and Thursday from a Wednesday",
         {TRepeatKind::Weekly, 1, {0, 3}, kMonday.addDays(2), true, 3, {}},
         {"Thu 5 Mar", "Mon 9 Mar", "Thu 12 Mar"}},
        {"every other week until a date",
         {TRepeatKind::Weekly, 2, {1}, kMonday, false, 0, kMonday.addDays(29)},
         {"Tue 3 Mar", "Tue 17 Mar", "Tue 31 Mar"}},
        {"4th and last Monday of March 2026",
         {TRepeatKind::MonthlyByDay, 1, {3 * 7, 4 * 7}, kMonday, true, 2, {}},
         {"Mon 23 Mar", "Mon 30 Mar"}},
        {"the count ends inside a month",
         {TRepeatKind::MonthlyByDay, 1, {0, 4 * 7 + 6}, kMonday, true, 3, {}},
         {"Mon 2 Mar", "Sun 29 Mar", "Mon 6 Apr"}},
        {"yearly from 29 February", {TRepeatKind::Yearly, 1, {}, QDate(2028, 2, 29), true, 2, {}}, {"Tue 29 Feb", "Wed 28 Feb"}},
        {"until a date before the start", {TRepeatKind::Daily, 1, {}, kMonday, false, 0, kMonday.addDays(-1)}, {}},
        {"weekly without days", {TRepeatKind::Weekly, 1, {}, kMonday, true, 3, {}}, {}},
        {"custom", {TRepeatKind::Custom, 1, {}, kMonday, true, 3, {}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Days(GenerateRepeatDates(c.rule)), c.days) << c.what;
}

TEST(RepeatDatesTest, TwoOrdinalsOnOneDayGiveItTwiceAndMissingOrdinalsNothing)
{
    // February 2027 has four Mondays: the 4th is the last.
    const TRepeatRule rule{TRepeatKind::MonthlyByDay, 1, {3 * 7, 4 * 7}, QDate(2027, 2, 1), true, 2, {}};
    // Both hits use up the count, so the series ends in February and never gets to March.
    EXPECT_EQ(Days(GenerateRepeatDates(rule)), QStringList({"Mon 22 Feb", "Mon 22 Feb"}));
    // The month may be given by any of its days: the 15th still finds Monday the 2nd.
    EXPECT_EQ(NthWeekdayOfMonth(0, QDate(2026, 3, 15)), QDate(2026, 3, 2));
    // 29 is the last Tuesday, here the fifth of the month.
    EXPECT_EQ(NthWeekdayOfMonth(4 * 7 + 1, QDate(2026, 3, 1)), QDate(2026, 3, 31));
}

class RepeatDialogTest : public ::testing::Test {
protected:
    RepeatDialogTest()
    {
        // The start must be set before the dialog is shown: setting it generates nothing, and the
        // first test relies on the show to make the series from it.
        m_dialog.SetStartDate(kMonday);
        m_dialog.show();
    }

    template <typename T>
    T* Control(const char* name)
    {
        return test::Control<T>(m_dialog, name);
    }

    // Takes the rows of the day list, which are the same numbers as in the rule's checked days.
    // The kind has to be chosen first, as it decides whether the list holds 7 or 35 rows.
    void CheckDays(const QList<int>& items)
    {
        for (int k : items)
            Control<QListWidget>("cxCheckListBox1")->item(k)->setCheckState(Qt::Checked);
    }

    // Declared before the dialog so that the pinned time is in place when the dialog is
    // constructed and outlasts it.
    test::ManualClock m_clock{QDateTime(QDate(2026, 2, 20), QTime(10, 0))};
    TRepeatDialog m_dialog;
};

TEST_F(RepeatDialogTest, OnShowTheDefaultsSummariseOneAppointmentOnTheStartDate)
{
    const QString monday = DateToShortStr(false, kMonday.startOfDay());
    EXPECT_EQ(m_dialog.GeneratedDates(), QList<QDate>({kMonday}));
    const QStringList lines = Control<QPlainTextEdit>("Memo1")->toPlainText().split('\n');
    // With a single date the first and the last appointment are the same, and arg replaces both %1
    // markers with it.
    EXPECT_EQ(lines, QStringList({"The Sequence will include a total of 1 appointments.",
                                  QString("The first appointment is at %1, and the last %1").arg(monday)}));
    EXPECT_EQ(Control<TZVDropDownMonthCalendar>("ZVDropDownMonthCalendar2")->GetDate(), kMonday);
    // A generated date is not enough for OK; the list of dates to add is still empty.
    EXPECT_FALSE(Control<QPushButton>("btnOK")->isEnabled());
    EXPECT_EQ(Control<QComboBox>("cxComboBox2")->itemText(1), "Every other Day");
}

TEST_F(RepeatDialogTest, EveryKindShowsOnlyItsControlsAndNoPopUp)
{
    auto* calendar = Control<QCalendarWidget>("ZVMonthCalendar1");
    // The calendar's own menus and year editor open only when the user asks for them.
    const auto strayParts = [calendar] {
        // Menus are windows of their own, while the year editor is a spin box inside the calendar,
        // so it takes both conditions to catch them.
        QStringList stray;
        for (QWidget* part : calendar->findChildren<QWidget*>())
            if ((part->isWindow() || qobject_cast<QSpinBox*>(part)) && part->isVisible())
                stray << QString::fromLatin1(part->metaObject()->className());
        return stray;
    };
    struct Case {
        int kind;
        bool calendarShown;
        bool stepShown;
    };
    // Custom stands between two other kinds, so the calendar has to disappear again after it was
    // shown.
    for (const Case& c : {Case{0, false, true}, Case{4, true, false}, Case{1, false, true}}) {
        Control<QComboBox>("cxComboBox1")->setCurrentIndex(c.kind);
        EXPECT_EQ(calendar->isVisible(), c.calendarShown) << c.kind;
        EXPECT_EQ(Control<QPushButton>("btnAddSelectedDate")->isVisible(), c.calendarShown) << c.kind;
        EXPECT_EQ(Control<QComboBox>("cxComboBox2")->isVisible(), c.stepShown) << c.kind;
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c.kind;
        EXPECT_TRUE(strayParts().isEmpty()) << c.kind << ": " << strayParts().join(u',').toStdString();
    }
}

TEST_F(RepeatDialogTest, TheSummaryIsDrawnOnTheButtonFace)
{
    auto* summary = Control<QPlainTextEdit>("Memo1");
    const QImage drawn = summary->grab().toImage();
    // A point three pixels in from the bottom right corner should be clear of the frame and of the
    // two lines of text at the top, which leaves the background. Reading the drawn image checks
    // what is painted, not just what the palette says.
    EXPECT_EQ(drawn.pixelColor(drawn.width() - 3, drawn.height() - 3), summary->palette().color(QPalette::Button));
}

TEST_F(RepeatDialogTest, WeeklyWithoutCheckedDaysResetsTheStartAndCheckedDaysGenerate)
{
    Control<QComboBox>("cxComboBox1")->setCurrentIndex(int(TRepeatKind::Weekly));
    EXPECT_TRUE(m_dialog.GeneratedDates().isEmpty());
    // With nothing generated, the start falls back to the pinned clock's day and the end to one
    // month after it.
    EXPECT_EQ(Control<TZVDropDownMonthCalendar>("ZVDropDownMonthCalendar1")->GetDate(), QDate(2026, 2, 20));
    EXPECT_EQ(Control<TZVDropDownMonthCalendar>("ZVDropDownMonthCalendar2")->GetDate(), QDate(2026, 3, 20));
    EXPECT_FALSE(Control<QPushButton>("btnAddAppointments")->isEnabled());
    EXPECT_EQ(Control<QListWidget>("cxCheckListBox1")->count(), 7);

    // Every change generates again, and the start date becomes the first date made.
    CheckDays({0, 3});
    // Wednesday 4 March is not a checked day, so the series begins on Thursday the 5th. With a
    // count of 3 it runs over the 5th, 9th and 12th, which the two date fields then show as start
    // and end.
    Control<TZVDropDownMonthCalendar>("ZVDropDownMonthCalendar1")->SetDate(kMonday.addDays(2));
    Control<QSpinBox>("cxSpinEdit1")->setValue(3);
    EXPECT_EQ(m_dialog.GeneratedDates().size(), 3);
    EXPECT_EQ(Control<QSpinBox>("cxSpinEdit1")->value(), 3);
    EXPECT_EQ(Control<TZVDropDownMonthCalendar>("ZVDropDownMonthCalendar1")->GetDate(), kMonday.addDays(3));
    EXPECT_EQ(Control<TZVDropDownMonthCalendar>("ZVDropDownMonthCalendar2")->GetDate(), kMonday.addDays(10));
}

TEST_F(RepeatDialogTest, GeneratedDatesMoveIntoDatesToAddOnceEach)
{
    Control<QComboBox>("cxComboBox1")->setCurrentIndex(int(TRepeatKind::MonthlyByDay));
    EXPECT_EQ(Control<QListWidget>("cxCheckListBox1")->count(), 35);
    CheckDays({3 * 7, 4 * 7});
    Control<TZVDropDownMonthCalendar>("ZVDropDownMonthCalendar1")->SetDate(QDate(2027, 2, 1));
    // The count of 2 is needed for the duplicate: the fourth and the last Monday of February 2027
    // are both the 22nd.
    Control<QSpinBox>("cxSpinEdit1")->setValue(2);
    EXPECT_EQ(m_dialog.GeneratedDates().size(), 2) << "the same Monday twice";
    Control<QPushButton>("btnAddAppointments")->click();
    // Moving drops the repeated date and empties the generated list, and the filled list enables
    // OK.
    EXPECT_EQ(m_dialog.Dates(), QList<QDate>({QDate(2027, 2, 22)}));
    EXPECT_TRUE(m_dialog.GeneratedDates().isEmpty());
    EXPECT_TRUE(Control<QPushButton>("btnOK")->isEnabled());

    Control<QComboBox>("cxComboBox1")->setCurrentIndex(int(TRepeatKind::Custom));
    EXPECT_TRUE(Control<QComboBox>("cxComboBox2")->isHidden());
    auto* calendar = Control<TZVMonthCalendar>("ZVMonthCalendar1");
    EXPECT_FALSE(calendar->isHidden());
    // This date is already listed, so picking it by hand must not add it a second time.
    calendar->SetDate(QDate(2027, 2, 22));
    Control<QPushButton>("btnAddSelectedDate")->click();
    calendar->SetDate(QDate(2027, 3, 1));
    Control<QPushButton>("btnAddSelectedDate")->click();
    EXPECT_EQ(m_dialog.Dates(), QList<QDate>({QDate(2027, 2, 22), QDate(2027, 3, 1)}));

    auto* list = Control<QListWidget>("cxListView1");
    // Deleting works on the selected row, so the button is enabled only once a row is current.
    list->setCurrentRow(0);
    EXPECT_TRUE(Control<QPushButton>("btnDeleteSelected")->isEnabled());
    Control<QPushButton>("btnDeleteSelected")->click();
    EXPECT_EQ(m_dialog.Dates(), QList<QDate>({QDate(2027, 3, 1)}));
}

TEST_F(RepeatDialogTest, MoreThanTwentyDatesAreMovedOnlyAfterAYes)
{
    Control<QSpinBox>("cxSpinEdit1")->setValue(21);
    ASSERT_EQ(m_dialog.GeneratedDates().size(), 21);
    test::ScriptedDialogs dialogs;
    // The answers serve the two clicks in this order: the No leaves all 21 dates generated and
    // none added, and the Yes then moves the same dates without generating them anew.
    dialogs.AnswerMessage(ModalResult::mrNo).AnswerMessage(ModalResult::mrYes);
    Control<QPushButton>("btnAddAppointments")->click();
    EXPECT_EQ(m_dialog.GeneratedDates().size(), 21);
    EXPECT_TRUE(m_dialog.Dates().isEmpty());
    // Stops the test here if no question was asked, because the next line reads the first call.
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, "Warning you are about to add 21 appointments to this sequence, Are you sure about this?");
    Control<QPushButton>("btnAddAppointments")->click();
    EXPECT_EQ(m_dialog.Dates().size(), 21);

    // Twenty is the largest number moved without a question, so the calls stay at the two from
    // before.
    Control<QSpinBox>("cxSpinEdit1")->setValue(20);
    Control<QPushButton>("btnAddAppointments")->click();
    EXPECT_EQ(dialogs.Calls().size(), 2u) << "twenty dates ask nothing";
}

TEST_F(RepeatDialogTest, UntilADateUsesTheEndDateInsteadOfTheCount)
{
    Control<QRadioButton>("cxRadButToDate")->click();
    EXPECT_TRUE(Control<TZVDropDownMonthCalendar>("ZVDropDownMonthCalendar2")->isEnabled());
    EXPECT_FALSE(Control<QSpinBox>("cxSpinEdit1")->isEnabled());
    Control<TZVDropDownMonthCalendar>("ZVDropDownMonthCalendar1")->SetDate(kMonday);
    // Friday 6 March is itself a date of the series and has to be included.
    Control<TZVDropDownMonthCalendar>("ZVDropDownMonthCalendar2")->SetDate(kMonday.addDays(4));
    // Row 1 is every other day, which leaves the 2nd, 4th and 6th; the count is still 1 and would
    // have given a single date.
    Control<QComboBox>("cxComboBox2")->setCurrentIndex(1);
    EXPECT_EQ(m_dialog.GeneratedDates().size(), 3) << "Monday, Wednesday, Friday";
}

} // namespace
} // namespace qor
