/*
 * Drives the sentinels and the library's focus reports by hand, with a clock the tests move
 * themselves. Focusing a sentinel sets the starting index, and FocusChanged then plays the
 * library's report without the named edit really receiving the focus. Time has to advance before a
 * report, or the 100 ms rule drops it.
 */
#include "TabOrderList.h"

#include "ManualClock.h"

#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qor {
namespace {

// A version 1 library form of three edits with tab indexes 0-2 moved into the panel.
class TabOrderListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(form);
        for (int index = 0; index < 3; ++index) {
            auto* edit = new QLineEdit(form);
            edit->setObjectName(QStringLiteral("tab%1").arg(index));
            edit->setProperty(kTabIndexProperty, index);
            layout->addWidget(edit);
        }
        list->Collect(form);
        // Shown before a sentinel is used, because a stop in a hidden panel cannot take the focus.
        panel.show();
        QApplication::setActiveWindow(&panel);
    }

    QWidget* Edit(int index) const { return form->findChild<QWidget*>(QStringLiteral("tab%1").arg(index)); }

    // Declared before list, whose constructor already reads the time.
    test::ManualClock clock{QDateTime(QDate(2026, 12, 27), QTime(10, 0))};
    QWidget panel;
    QWidget* form = new QWidget(&panel);
    TTabOrderList* list = new TTabOrderList(&panel);
};

TEST_F(TabOrderListTest, TheSentinelsLeadToTheFirstAndLastStop)
{
    list->TrailingSentinel()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), Edit(2));
    EXPECT_EQ(list->CurrentIndex(), 2);
    list->LeadingSentinel()->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), Edit(0));
    EXPECT_EQ(list->CurrentIndex(), 0);
}

TEST_F(TabOrderListTest, NothingHappensAtASentinelWhileTheFocusIsInside)
{
    const int index = list->CurrentIndex();
    // While inside is set, a sentinel keeps the focus it gets, and the index stays at kNoIndex.
    list->SetInside(true);
    list->TrailingSentinel()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), list->TrailingSentinel());
    EXPECT_EQ(list->CurrentIndex(), index);
}

TEST_F(TabOrderListTest, ReportsCloserThan100MillisecondsAreOneReport)
{
    list->LeadingSentinel()->setFocus(Qt::TabFocusReason);
    // The first report is measured from the list's construction, so it too needs more than 100 ms.
    clock.AdvanceMSecs(200);
    list->FocusChanged(Edit(1));
    EXPECT_EQ(list->CurrentIndex(), 1);
    // The last of the three comes 270 ms after the accepted report, yet only 90 ms after the one
    // before it, and is dropped.
    for (int report = 0; report < 3; ++report) {
        clock.AdvanceMSecs(90);
        list->FocusChanged(Edit(2));
        EXPECT_EQ(list->CurrentIndex(), 1) << report;
    }
    clock.AdvanceMSecs(101);
    list->FocusChanged(Edit(2));
    EXPECT_EQ(list->CurrentIndex(), 2);
}

TEST_F(TabOrderListTest, WrappingInsideTheLibraryLeavesItToTheSentinelOfThatSide)
{
    list->LeadingSentinel()->setFocus(Qt::TabFocusReason);
    clock.AdvanceMSecs(200);
    list->FocusChanged(Edit(2)); // from the first control backwards to the last
    EXPECT_TRUE(list->Backwards());
    // The index is still 0, so the sentinel's request for stop 0 changes nothing and the focus
    // stays on the sentinel.
    EXPECT_EQ(QApplication::focusWidget(), list->LeadingSentinel());

    list->TrailingSentinel()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(list->CurrentIndex(), 2);
    clock.AdvanceMSecs(200);
    list->FocusChanged(Edit(0)); // from the last control forwards to the first
    EXPECT_FALSE(list->Backwards());
    EXPECT_EQ(QApplication::focusWidget(), list->TrailingSentinel());
}

} // namespace
} // namespace qor
