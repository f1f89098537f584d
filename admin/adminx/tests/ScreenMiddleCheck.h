#pragma once

#include <QDialog>
#include <QScreen>

#include <gtest/gtest.h>

namespace qor::test {

// Expects the shown dialog in the middle of its screen (give or take the few pixels of the window
// frame), then moves it to the screen's corner and closes it: its next opening shows whether it
// comes back to the middle.
inline void ExpectInTheMiddleThenMoveAway(QDialog& dialog)
{
    constexpr int kFrameSlack = 8;
    const QPoint middle = dialog.screen()->availableGeometry().center();
    EXPECT_LE((dialog.frameGeometry().center() - middle).manhattanLength(), kFrameSlack) << dialog.objectName().toStdString();
    dialog.move(0, 0);
    dialog.reject();
}

} // namespace qor::test
