/*
 * Reads acupuncture points from an ImageData XML document and searches them by identity or by
 * distance. Both searches walk the Needle elements in document order and wrap each in a
 * TXMLNeedle, whose getters parse the child text anew on each call.
 */
#include "AcupunctureImageData.h"

#include "XmlError.h"

#include <cmath>

namespace qor {

namespace {

constexpr double kMaxSnapDistance = 1000;

} // namespace

QString TXMLNeedle::ChildValue(const QString& name) const
{
    const XmlNode child = Node().FirstChildElement(name);
    return child.IsNull() ? QString() : child.Text();
}

int TXMLNeedle::ChildNumber(const QString& name) const
{
    // Because toInt gives 0 on failure, a needle without a Point child also matches a Find for
    // point 0 of its meridian.
    return ChildValue(name).trimmed().toInt();
}

int TXMLNeedle::X() const
{
    return ChildNumber(QStringLiteral("X"));
}

int TXMLNeedle::Y() const
{
    return ChildNumber(QStringLiteral("Y"));
}

int TXMLNeedle::Point() const
{
    return ChildNumber(QStringLiteral("Point"));
}

std::optional<TXMLNeedle> TXMLAcupuncture::Find(const QString& meridian, int point) const
{
    for (const XmlNode& node : Node().ChildElements(QStringLiteral("Needle"))) {
        const TXMLNeedle needle(node);
        if (needle.Meridian() == meridian && needle.Point() == point)
            return needle;
    }
    return std::nullopt;
}

std::optional<TXMLNeedle> TXMLAcupuncture::Nearest(const QPoint& at) const
{
    std::optional<TXMLNeedle> nearest;
    // Starting at the limit lets one strict comparison do two jobs. An offset of (600, 800) is
    // exactly 1000 away and is not taken, and a tie leaves the earlier needle in place.
    double best = kMaxSnapDistance;
    for (const XmlNode& node : Node().ChildElements(QStringLiteral("Needle"))) {
        const TXMLNeedle needle(node);
        const double distance = std::hypot(double(needle.X() - at.x()), double(needle.Y() - at.y()));
        if (distance < best) {
            best = distance;
            nearest = needle;
        }
    }
    return nearest;
}

TXMLImageData::TXMLImageData(XmlNode element) : XmlBindingNode(element)
{
    // Checked on construction, so the accessors can rely on the right root element.
    if (element.LocalName() != QStringLiteral("ImageData"))
        throw XmlError(QStringLiteral("The element is no ImageData: %1").arg(element.LocalName()));
}

IXMLImageData LoadImageDataDocument(const QString& text)
{
    return IXMLImageData(XmlDocument::ParseText(text));
}

} // namespace qor
