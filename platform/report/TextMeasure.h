#pragma once

#include "ReportLayout.h"

#include <QStringList>

class QFont;
class QPaintDevice;

namespace qor {

// Text is measured at one fixed reference resolution with hinting off, so that every device
// breaks lines at the same places. All lengths are in 1/96 inch.
struct MeasuredLine {
    QString text;
    double width = 0;
};

struct FontMetricsPx96 {
    double ascent = 0;
    double lineHeight = 0;
};

// The device text is measured on, and the length of one of its pixels in 1/96 inch.
QPaintDevice& MeasureDevice();
inline constexpr double kMeasurePixelPx96 = 96.0 / 1200;

QFont ReportFont(const FontSpec& spec);
FontMetricsPx96 MeasureFont(const FontSpec& spec);
double TextWidth(const QString& text, const FontSpec& font);

// Lines of text: broken at line breaks, and with wrap also where a line would be wider than width.
std::vector<MeasuredLine> BreakLines(const QString& text, const FontSpec& font, double width, bool wrap);

} // namespace qor
