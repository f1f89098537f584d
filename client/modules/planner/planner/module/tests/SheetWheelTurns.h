#pragma once

#include "ZVShadowPanel.h"
#include "ZVToolFrame.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace qor::test {

// Wheel turns over a view's sheet, made larger than the view, scroll it by the system's wheel
// lines: down for a turn towards the user, up for one away, sideways with Shift.
inline void ExpectWheelTurnsScrollTheSheet(TZVToolFrame& view)
{
    view.BackPanel()->setMinimumSize(2000, 2000);
    view.resize(400, 300);
    view.show();
    QScrollBar& down = *view.WorkSpace()->verticalScrollBar();
    QScrollBar& across = *view.WorkSpace()->horizontalScrollBar();
    ASSERT_GT(down.maximum(), 0);
    ASSERT_GT(across.maximum(), 0);
    // The turn goes to whatever lies under the middle of the sheet's area, as the mouse's would.
    QWidget& area = *view.WorkSpace()->viewport();
    const auto turn = [&area](int delta, Qt::KeyboardModifiers modifiers) {
        const QPoint middle = area.rect().center();
        QWidget* under = area.childAt(middle);
        QWidget& target = under ? *under : area;
        const QPoint at = target.mapFrom(&area, middle);
        QWheelEvent wheel(at, target.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(&target, &wheel);
        return wheel.isAccepted();
    };
    const int lines = QApplication::wheelScrollLines();
    const struct {
        int delta;
        Qt::KeyboardModifiers modifiers;
        int down;
        int across;
    } turns[] = {
        {-120, Qt::NoModifier, lines * down.singleStep(), 0},
        {-120, Qt::NoModifier, 2 * lines * down.singleStep(), 0},
        {120, Qt::NoModifier, lines * down.singleStep(), 0},
        {-120, Qt::ShiftModifier, lines * down.singleStep(), lines * across.singleStep()},
        {120, Qt::ShiftModifier, lines * down.singleStep(), 0},
    };
    for (const auto& t : turns) {
        SCOPED_TRACE(testing::Message() << t.delta << " shift " << t.modifiers.testFlag(Qt::ShiftModifier));
        EXPECT_TRUE(turn(t.delta, t.modifiers));
        EXPECT_EQ(down.value(), t.down);
        EXPECT_EQ(across.value(), t.across);
    }
}

} // namespace qor::test
