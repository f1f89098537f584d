#pragma once

#include <QColor>

namespace qor {

// Colours as the settings store them: Windows RGB integers 0x00BBGGRR.
QColor ColorFromTColor(int value);
int TColorFromColor(const QColor& color);

// True when every red, green and blue part of color lies within delta of the reference, where
// delta is raised by (765 - R - G - B of color) / 30, rounded: dark colours need more distance.
bool ColorsClose(const QColor& color, const QColor& reference, int delta);

// color itself unless it is close to the reference (ColorsClose); then every part is moved by the
// raised delta, darker on a light reference and lighter on a dark one, so it stays visible on it.
QColor ShiftColor(const QColor& color, const QColor& reference, int delta);

// The grey of the average of the colour's red, green and blue.
QColor ColorToGray(const QColor& color);

} // namespace qor
