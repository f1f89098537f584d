/*
 * Converts the values of a DrawItem document between text and numbers: colours, point lists, reals
 * and attributes. Points have two text forms, base64 of 16-bit pairs and three-digit hex, and
 * ReadPoints chooses between them. Unreadable values give a fallback or an empty list, while a
 * wrong root element throws.
 */
#include "DrawItemDocument.h"

#include "XmlError.h"

#include <QLocale>
#include <QtEndian>

#include <cmath>

namespace qor {

namespace {

const QString kRootName = QStringLiteral("DrawItem");
constexpr int kBase64LineLength = 76;
constexpr int kHexDigits = 3;
constexpr int kMaxHexValue = 0xFFF;

} // namespace

QString ArgbToText(TArgb color)
{
    // Padded to eight digits, so 0xFF00FF becomes "$00FF00FF", the length TextToArgb needs.
    return u'$' + QStringLiteral("%1").arg(color, 8, 16, QLatin1Char('0')).toUpper();
}

TArgb TextToArgb(const QString& text)
{
    // Nine characters are the leading sign and eight hex digits. The 0 returned for bad text is
    // also what "$00000000" gives, so callers cannot tell them apart.
    if (text.size() < 9)
        return 0;
    bool ok = false;
    const TArgb color = text.mid(1, 8).toUInt(&ok, 16);
    return ok ? color : 0;
}

QString EncodePointsB64(const QList<QPoint>& points)
{
    QByteArray bytes;
    bytes.reserve(points.size() * 4);
    for (const QPoint& point : points)
        for (const int coordinate : {point.x(), point.y()}) {
            char raw[2];
            // Each coordinate takes two bytes, low byte first, so it must lie within -32768 to
            // 32767. The point (1, -2) becomes the bytes 01 00 FE FF.
            qToLittleEndian(qint16(coordinate), raw);
            bytes.append(raw, 2);
        }
    const QByteArray text = bytes.toBase64();
    QByteArray lines;
    // 15 points are 60 bytes or 80 base64 characters, giving one line of 76 and one of 4, with no
    // break after the last.
    for (qsizetype at = 0; at < text.size(); at += kBase64LineLength) {
        if (at > 0)
            lines += "\r\n";
        lines += text.mid(at, kBase64LineLength);
    }
    return QString::fromLatin1(lines);
}

QList<QPoint> DecodePointsB64(const QString& text)
{
    QByteArray encoded = text.toLatin1();
    // 76 characters hold 57 bytes, so a line can end inside a point; the lines are joined before
    // decoding.
    encoded.replace('\r', QByteArray()).replace('\n', QByteArray());
    const QByteArray bytes = QByteArray::fromBase64(encoded);
    QList<QPoint> points;
    // Fewer than four bytes left at the end are no whole point and are dropped.
    for (qsizetype at = 0; at + 4 <= bytes.size(); at += 4)
        points << QPoint(qFromLittleEndian<qint16>(bytes.constData() + at),
                         qFromLittleEndian<qint16>(bytes.constData() + at + 2));
    return points;
}

QList<QPoint> DecodeHexPoints(const QString& text)
{
    constexpr int group = 2 * kHexDigits;
    // Six digits make a point: "00A0FF" is (10, 255). Empty text passes this check and gives no
    // points.
    if (text.size() % group != 0)
        return {};
    QList<QPoint> points;
    for (qsizetype at = 0; at < text.size(); at += group) {
        bool okX = false;
        bool okY = false;
        const int x = text.mid(at, kHexDigits).toInt(&okX, 16);
        const int y = text.mid(at + kHexDigits, kHexDigits).toInt(&okY, 16);
        // One bad group rejects the whole text, so callers do not get part of a line.
        if (!okX || !okY)
            return {};
        points << QPoint(x, y);
    }
    return points;
}

QString EncodeHexPoints(const QPointF& start, const QPointF& end)
{
    QString text;
    for (const double value : {start.x(), start.y(), end.x(), end.y()}) {
        const long rounded = std::lround(value);
        // Three hex digits hold 0 to 4095. The check follows rounding, so 4095.4 still fits, and
        // one value outside empties the whole result.
        if (rounded < 0 || rounded > kMaxHexValue)
            return {};
        text += QStringLiteral("%1").arg(rounded, kHexDigits, 16, QLatin1Char('0')).toUpper();
    }
    return text;
}

QString RealToText(double value)
{
    // Without grouping: "1,234.5" would not read back.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 7);
}

double TextToReal(const QString& text, double fallback)
{
    QString number = text.trimmed();
    number.replace(u',', u'.');
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : fallback;
}

int TXMLDrawElement::IntAttribute(const QString& name, int fallback) const
{
    bool ok = false;
    const int value = Attribute(name).trimmed().toInt(&ok);
    return ok ? value : fallback;
}

void TXMLDrawElement::SetBoolAttribute(const QString& name, bool value)
{
    SetAttribute(name, value ? QStringLiteral("true") : QStringLiteral("false"));
}

QList<QPoint> TXMLGraphic::ReadPoints() const
{
    const QString encoded = PointsB64();
    // The base64 form wins when present; the hex form is read only when it is empty.
    return encoded.isEmpty() ? DecodeHexPoints(Points()) : DecodePointsB64(encoded);
}

TXMLDrawItem::TXMLDrawItem(XmlNode element) : TXMLDrawElement(element)
{
    // Documents made or loaded below are bound to this class, so a foreign root is refused here.
    if (element.LocalName() != kRootName)
        throw XmlError(QStringLiteral("The element is no DrawItem: %1").arg(element.LocalName()));
}

IXMLDrawItem NewDrawItemDocument()
{
    return IXMLDrawItem(XmlDocument::Create(kRootName));
}

IXMLDrawItem LoadDrawItem(const QString& text)
{
    return IXMLDrawItem(XmlDocument::ParseText(text));
}

} // namespace qor
