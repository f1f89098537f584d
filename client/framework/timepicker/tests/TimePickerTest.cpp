/*
 * Drives the time picker and its popup panel through text, keys, mouse, wheel and timers, and
 * checks the resulting selection, scroll position and time. Most tests share a fixture that opens
 * the popup from a given text and closes it again at the end. The last three build a panel alone,
 * so they have to call BuildTimeScale themselves, and one of them also calls SetReady. Times are
 * compared as fractions of a day.
 */
#include "uZVTimePicker.h"

#include "ManualTimers.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <memory>

namespace qor {
namespace {

// Minutes as a fraction of a day, the unit of the picker's time: 600 gives 10:00, about 0.4167.
double Minutes(int minutes)
{
    return minutes / 1440.0;
}

// A picker on a shown form, its popup opened on the given text.
struct PickerFixture : ::testing::Test {
    QWidget form;
    // Owned by the form, which deletes it; the destructor only closes the popup before that
    // happens.
    TZVTimePicker* picker = new TZVTimePicker(&form);

    PickerFixture() { form.show(); }
    ~PickerFixture() override { picker->CloseUp(); }

    TZVMainPanel& Panel() { return *picker->MainPanel(); }
    void Open(const QString& text)
    {
        picker->setText(text);
        picker->DropDown();
    }
    QString SelectedText() { return Panel().TimeList().Item(Panel().SelectedIndex()).Text; }
    // Goes straight to the panel, so the tests don't depend on which widget has the focus.
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&Panel(), Qt::Key(key), modifiers); }
};

TEST_F(PickerFixture, ScaleHasOneEntryPerStepAndTheClosingMidnight)
{
    struct Case {
        TZVMinutesPerInterval interval;
        int entries;
    };
    // The counts are 1440 / step + 1, for example 1440 / 20 + 1 = 73.
    const Case cases[] = {
        {TZVMinutesPerInterval::mpiFive, 289},  {TZVMinutesPerInterval::mpiTen, 145},   {TZVMinutesPerInterval::mpiFifteen, 97},
        {TZVMinutesPerInterval::mpiTwenty, 73}, {TZVMinutesPerInterval::mpiThirty, 49},
    };
    for (const Case& c : cases) {
        picker->SetMinutesPerInterval(c.interval);
        Open(QStringLiteral("10:00"));
        const TZVTimeList& list = Panel().TimeList();
        ASSERT_EQ(list.Count(), c.entries);
        EXPECT_EQ(list.Item(0).Text, QStringLiteral("00:00"));
        EXPECT_EQ(list.Item(1).Minute, IntervalMinutes(c.interval));
        EXPECT_EQ(list.Item(1).Y, TZVMainPanel::kRowHeight);
        EXPECT_EQ(list.Item(list.Count() - 1).Minute, 1440);
        picker->CloseUp();
    }
}

TEST_F(PickerFixture, OpeningSelectsTheEntryAtOrBeforeTheText)
{
    struct Case {
        const char* text;
        const char* selected;
    };
    // 08:07 is minute 487, between the entries 480 and 495, and the earlier one is taken. Text
    // that is no time opens at noon.
    const Case cases[] = {
        {"08:07", "08:00"}, {"23:59", "23:45"}, {"00:00", "00:00"}, {"no time", "12:00"}, {"", "12:00"},
    };
    for (const Case& c : cases) {
        Open(QString::fromLatin1(c.text));
        EXPECT_EQ(SelectedText(), QString::fromLatin1(c.selected)) << c.text;
        picker->CloseUp();
    }
}

TEST_F(PickerFixture, OpeningScrollsTheSelectionNearTheTop)
{
    // Minute 30 is the last one for which ShowSelection leaves the scale at its top.
    Open(QStringLiteral("00:30"));
    EXPECT_EQ(Panel().ScaleTop(), 0);
    picker->CloseUp();

    Open(QStringLiteral("10:00"));
    EXPECT_LT(Panel().ScaleTop(), 0);
    EXPECT_GE(Panel().MarkerTop(), 0);
    EXPECT_LT(Panel().MarkerTop(), 4 * TZVMainPanel::kRowHeight);
    picker->CloseUp();

    Open(QStringLiteral("23:45")); // the scale's end stops the scrolling
    // The marker would need to rise above 28, but the scale ends first: the bar of 694 pixels in a
    // view port of 241 stops at -453, with the marker at 665 - 453 = 212.
    const int bottomReached = Panel().ScaleTop();
    Panel().ScrollDown();
    EXPECT_EQ(Panel().ScaleTop(), bottomReached);
    EXPECT_TRUE(Panel().IsEntryVisible(Panel().SelectedIndex()));
}

TEST_F(PickerFixture, ValidationNeverFailsAndTreatsMidnightAsNoTime)
{
    struct Case {
        bool allowBlank;
        const char* typed;
        double time;
        const char* shown;
    };
    // A time of 0 stands for no time. Where blanks are allowed it stays 0, and typed midnight
    // keeps its text while unreadable input is cleared. Where they aren't, both become noon, 0.5.
    const Case cases[] = {
        {true, "9:05", Minutes(545), "09:05"},
        {true, "00:00", 0, "00:00"},
        {true, "", 0, ""},
        {true, "99", 0, ""},
        {false, "00:00", 0.5, "12:00"},
        {false, "99", 0.5, "12:00"},
        {false, "17:30", Minutes(1050), "17:30"},
    };
    for (const Case& c : cases) {
        TZVTimePicker p;
        p.SetAllowBlank(c.allowBlank);
        EXPECT_EQ(p.DoValidate(QString::fromLatin1(c.typed)), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_NEAR(p.Time(), c.time, 1e-9) << c.typed;
        EXPECT_EQ(p.text(), QString::fromLatin1(c.shown));
    }
}

// The current time is the picker's own 10:00, not the clock's, and it goes before the noon used
// for other unusable input.
TEST_F(PickerFixture, AnEmptyTextWithoutBlanksTakesTheCurrentTime)
{
    picker->SetTime(Minutes(600));
    picker->SetAllowBlank(false);
    EXPECT_EQ(picker->DoValidate(QString()), QStringLiteral("10:00"));
    EXPECT_NEAR(picker->Time(), Minutes(600), 1e-9);
}

TEST_F(PickerFixture, AssignedTimeKeepsItsDateAndEmptinessFollowsTheText)
{
    picker->SetTime(46000 + Minutes(615));
    // Compared exactly: showing only hours and minutes must not round the value or drop its 46000
    // days.
    EXPECT_EQ(picker->Time(), 46000 + Minutes(615));
    EXPECT_EQ(picker->text(), QStringLiteral("10:15"));
    EXPECT_FALSE(picker->IsEmpty());
    picker->clear();
    EXPECT_TRUE(picker->IsEmpty());

    picker->setText(QStringLiteral("00:00"));
    EXPECT_FALSE(picker->IsEmpty());
}

// The last entry is minute 1440, a whole day, yet it has to come back as 0 and not as 1.
// Validating the same text without blanks then turns it into noon.
TEST_F(PickerFixture, PickingTheClosingMidnightGivesNoTime)
{
    Open(QStringLiteral("12:00"));
    Key(Qt::Key_End);
    Key(Qt::Key_Return);
    EXPECT_FALSE(picker->IsDroppedDown());
    EXPECT_EQ(picker->Time(), 0);
    EXPECT_EQ(picker->text(), QStringLiteral("00:00"));

    picker->SetAllowBlank(false);
    picker->DoValidate(picker->text());
    EXPECT_EQ(picker->Time(), 0.5);
}

TEST_F(PickerFixture, ArrowsHomeAndEndMoveTheSelection)
{
    Open(QStringLiteral("08:00"));
    Key(Qt::Key_Down);
    EXPECT_EQ(SelectedText(), QStringLiteral("08:15"));
    // Two steps back from 08:15 pass 08:00 and end at 07:45.
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_EQ(SelectedText(), QStringLiteral("07:45"));
    Key(Qt::Key_Home);
    EXPECT_EQ(Panel().SelectedIndex(), 0);
    EXPECT_EQ(Panel().ScaleTop(), 0);
    Key(Qt::Key_Up); // nothing before the first
    EXPECT_EQ(Panel().SelectedIndex(), 0);
    Key(Qt::Key_End);
    EXPECT_EQ(Panel().SelectedIndex(), Panel().TimeList().Count() - 1);
    Key(Qt::Key_Down);
    EXPECT_EQ(Panel().SelectedIndex(), Panel().TimeList().Count() - 1);
    EXPECT_TRUE(Panel().IsEntryVisible(Panel().SelectedIndex())) << "moving keeps the entry in view";
}

// At 12:00 the marker of entry 48 stands at 14, so the page up key reaches entry 47 at 7; entry 46
// would touch the edge at 0. From there the page down key runs to entry 77 at 217, since entry 78
// at 224 plus the marker's 20 pixels passes 241.
TEST_F(PickerFixture, PageKeysStopAtTheOuterVisibleEntries)
{
    Open(QStringLiteral("12:00"));
    const int start = Panel().SelectedIndex();
    Key(Qt::Key_PageUp);
    const int top = Panel().SelectedIndex();
    EXPECT_LT(top, start);
    EXPECT_TRUE(Panel().IsEntryVisible(top));
    EXPECT_FALSE(Panel().IsEntryVisible(top - 1));
    EXPECT_EQ(Panel().SelectedMinute(), Panel().TimeList().Item(top).Minute);

    Key(Qt::Key_PageDown);
    const int bottom = Panel().SelectedIndex();
    EXPECT_GT(bottom, top);
    EXPECT_TRUE(Panel().IsEntryVisible(bottom));
    EXPECT_FALSE(Panel().IsEntryVisible(bottom + 1));

    Key(Qt::Key_Home);
    Key(Qt::Key_PageUp); // already at the first entry
    EXPECT_EQ(Panel().SelectedIndex(), 0);
}

TEST_F(PickerFixture, EscapeClosesWithoutTakingAndAltUpTakes)
{
    picker->SetTime(Minutes(480));
    Open(picker->text());
    Key(Qt::Key_Down);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(picker->IsDroppedDown());
    EXPECT_EQ(picker->Time(), Minutes(480));

    // Reopens from the unchanged text, so the selection starts at 08:00 again and one step down
    // gives minute 495.
    Open(picker->text());
    Key(Qt::Key_Down);
    Key(Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(picker->IsDroppedDown());
    EXPECT_NEAR(picker->Time(), Minutes(495), 1e-9);
}

TEST(TimePanelTest, KeysDoNothingBeforeThePanelIsReady)
{
    TZVMainPanel panel;
    panel.BuildTimeScale();
    // Selecting from code works before the panel is ready; only the keys wait for SetReady.
    panel.SelectIndex(5);
    QTest::keyClick(&panel, Qt::Key_Down);
    EXPECT_EQ(panel.SelectedIndex(), 5);
    panel.SetReady();
    QTest::keyClick(&panel, Qt::Key_Down);
    EXPECT_EQ(panel.SelectedIndex(), 6);
}

TEST(TimePanelTest, ClickOnTheRulerSelectsTheRowAndTheWheelOnlyScrolls)
{
    TZVMainPanel panel;
    panel.show();
    panel.BuildTimeScale();
    // The panel has two labels, and the ruler comes first because it is created before the marker.
    auto* ruler = panel.findChildren<QLabel*>().first();
    // The tick of entry 4, at 9 + 28 = 37. One pixel higher is still row 28, the end of entry 3,
    // while 40 gives row 32 inside entry 4.
    const int y = TZVMainPanel::kScaleTop + 4 * TZVMainPanel::kRowHeight;
    QTest::mouseClick(ruler, Qt::LeftButton, Qt::NoModifier, QPoint(20, y - 1));
    EXPECT_EQ(panel.SelectedIndex(), 3) << "the row above a tick belongs to the entry before it";
    QTest::mouseClick(ruler, Qt::LeftButton, Qt::NoModifier, QPoint(20, y + 3));
    EXPECT_EQ(panel.SelectedIndex(), 4);
    QTest::mouseClick(ruler, Qt::LeftButton, Qt::NoModifier, QPoint(20, 10000));
    EXPECT_EQ(panel.SelectedIndex(), panel.TimeList().Count() - 1) << "below the scale: the last entry";

    QWheelEvent down(QPointF(5, 5), panel.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase,
                     false);
    QApplication::sendEvent(&panel, &down);
    EXPECT_EQ(panel.ScaleTop(), -TZVMainPanel::kScrollStep);
    EXPECT_EQ(panel.SelectedIndex(), panel.TimeList().Count() - 1);
    QWheelEvent up(QPointF(5, 5), panel.mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 120), Qt::NoButton, {}, Qt::NoScrollPhase,
                   false);
    QApplication::sendEvent(&panel, &up);
    // The second turn finds the scale at its top already and must not push it further down.
    QApplication::sendEvent(&panel, &up);
    EXPECT_EQ(panel.ScaleTop(), 0);
}

TEST(TimePanelTest, ScrollButtonsRepeatAfterTheFirstDelay)
{
    test::ManualTimers timers;
    TZVMainPanel panel;
    panel.show();
    panel.BuildTimeScale();
    auto* down = panel.findChild<QToolButton*>(QStringLiteral("FspDown"));
    ASSERT_NE(down, nullptr);
    // The press itself scrolls by 14, before any timer runs. The next step is due after exactly
    // 600 ms, and the following one 100 ms later.
    QTest::mousePress(down, Qt::LeftButton);
    EXPECT_EQ(panel.ScaleTop(), -14);
    timers.Advance(599);
    EXPECT_EQ(panel.ScaleTop(), -14);
    timers.Advance(1);
    EXPECT_EQ(panel.ScaleTop(), -28);
    timers.Advance(100);
    EXPECT_EQ(panel.ScaleTop(), -42);
    QTest::mouseRelease(down, Qt::LeftButton);
    // Long enough for several repeats, so an unchanged position shows that the release stopped the
    // timer.
    timers.Advance(1000);
    EXPECT_EQ(panel.ScaleTop(), -42);
    EXPECT_EQ(timers.ActiveCount(), 0);
}

} // namespace
} // namespace qor
