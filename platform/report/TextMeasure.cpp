/*
 * Measures text on one shared 1200 dpi device, so that widths and line breaks do not depend on a
 * screen or printer. Fonts are built by ReportFont throughout, and results are scaled from device
 * pixels to 1/96 inch before they are returned.
 */
#include "TextMeasure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

namespace qor {

namespace {

constexpr double kReferenceDpi = 96.0 / kMeasurePixelPx96;
constexpr double kToPx96 = kMeasurePixelPx96;

// QTextLayout breaks at the Unicode line separator, not at a newline. The pair "\r\n" is replaced
// first, or it would count as two breaks.
QString WithLineSeparators(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

} // namespace

QPaintDevice& MeasureDevice()
{
    // Built on first use and then shared. A single pixel is enough, since just the resolution
    // matters: 1200 dpi is 47244 dots per metre.
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(kReferenceDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QFont ReportFont(const FontSpec& spec)
{
    QFont font(spec.family);
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikeOut);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

FontMetricsPx96 MeasureFont(const FontSpec& spec)
{
    const QFontMetricsF metrics(ReportFont(spec), &MeasureDevice());
    return {metrics.ascent() * kToPx96, metrics.height() * kToPx96};
}

double TextWidth(const QString& text, const FontSpec& font)
{
    return QFontMetricsF(ReportFont(font), &MeasureDevice()).horizontalAdvance(text) * kToPx96;
}

std::vector<MeasuredLine> BreakLines(const QString& text, const FontSpec& font, double width, bool wrap)
{
    std::vector<MeasuredLine> lines;
    // Empty text has no lines, whereas a blank line within a text is kept: "a\n\nb" gives "a", ""
    // and "b".
    if (text.isEmpty())
        return lines;
    const QString prepared = WithLineSeparators(text);
    QTextLayout layout(prepared, ReportFont(font), &MeasureDevice());
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A width of 80 is 1000 device pixels. Without wrapping the line is made so wide that line
        // breaks alone end it.
        line.setLineWidth(wrap ? qMax(1.0, width / kToPx96) : 1e9);
        QString piece = prepared.mid(line.textStart(), line.textLength());
        // The line's text includes its separator and the blanks at the break, which must not be
        // printed.
        while (!piece.isEmpty() && (piece.back().isSpace() || piece.back() == QChar::LineSeparator))
            piece.chop(1);
        lines.push_back({piece, line.naturalTextWidth() * kToPx96});
    }
    layout.endLayout();
    return lines;
}

} // namespace qor
