#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>
#include <utility>

namespace qor::test {

// A press on each named area moves the focus from another control of the frame to the frame.
inline void ExpectAPressFocusesTheFrame(QWidget& frame, QWidget& elsewhere,
                                        std::initializer_list<std::pair<const char*, QWidget*>> areas)
{
    for (const auto& [name, area] : areas) {
        SCOPED_TRACE(name);
        elsewhere.setFocus();
        ASSERT_EQ(frame.window()->focusWidget(), &elsewhere);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), area->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(area, &press);
        EXPECT_EQ(frame.window()->focusWidget(), &frame);
    }
}

} // namespace qor::test
