/*
 * Converts between QColor and the stored integers and moves colours away from a background they
 * would vanish on. ShiftColor builds on ColorsClose, and both use RaisedDelta, so the test and the
 * move use the same distance.
 */
#include "ColorMath.h"

#include <algorithm>
#include <cstdlib>

namespace qor {

namespace {

// With delta 20, white stays at 20 and black gets 20 + 26 = 46.
int RaisedDelta(const QColor& color, int delta)
{
    return delta + qRound((765 - color.red() - color.green() - color.blue()) / 30.0);
}

bool IsLight(const QColor& color)
{
    // 383 is just above half of the largest sum, 765.
    return color.red() + color.green() + color.blue() >= 383;
}

} // namespace

QColor ColorFromTColor(int value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

int TColorFromColor(const QColor& color)
{
    return color.red() | (color.green() << 8) | (color.blue() << 16);
}

bool ColorsClose(const QColor& color, const QColor& reference, int delta)
{
    const int within = RaisedDelta(color, delta);
    return std::abs(color.red() - reference.red()) <= within && std::abs(color.green() - reference.green()) <= within &&
           std::abs(color.blue() - reference.blue()) <= within;
}

QColor ShiftColor(const QColor& color, const QColor& reference, int delta)
{
    if (!ColorsClose(color, reference, delta))
        return color;
    // The size of the step depends on color, its direction on the reference. With delta 20, white
    // on white becomes 235 in each part and black on black becomes 46.
    const int step = IsLight(reference) ? -RaisedDelta(color, delta) : RaisedDelta(color, delta);
    const auto moved = [step](int part) { return std::clamp(part + step, 0, 255); };
    return QColor(moved(color.red()), moved(color.green()), moved(color.blue()));
}

QColor ColorToGray(const QColor& color)
{
    const int gray = (color.red() + color.green() + color.blue()) / 3;
    return QColor(gray, gray, gray);
}

} // namespace qor
