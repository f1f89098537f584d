#include "TextMeasure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QTextLayout>

namespace qor {

namespace {

constexpr double kReferenceDpi = 1200;
constexpr double kToPx96 = 96.0 / kReferenceDpi;

const QPaintDevice& ReferenceDevice()
{
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(kReferenceDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QString WithLineSeparators(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QChar::LineSeparator);
    return text;
}

} // namespace

QFont ReportFont(const FontSpec& spec)
{
    QFont font(spec.family);
    font.setPointSizeF(spec.pointSize);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

FontMetricsPx96 MeasureFont(const FontSpec& spec)
{
    const QFontMetricsF metrics(ReportFont(spec), &ReferenceDevice());
    return {metrics.ascent() * kToPx96, metrics.height() * kToPx96};
}

std::vector<MeasuredLine> BreakLines(const QString& text, const FontSpec& font, double width, bool wrap)
{
    std::vector<MeasuredLine> lines;
    if (text.isEmpty())
        return lines;
    const QString prepared = WithLineSeparators(text);
    QTextLayout layout(prepared, ReportFont(font), &ReferenceDevice());
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::ManualWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? qMax(1.0, width / kToPx96) : 1e9);
        QString piece = prepared.mid(line.textStart(), line.textLength());
        while (!piece.isEmpty() && (piece.back().isSpace() || piece.back() == QChar::LineSeparator))
            piece.chop(1);
        lines.push_back({piece, line.naturalTextWidth() * kToPx96});
    }
    layout.endLayout();
    return lines;
}

} // namespace qor
