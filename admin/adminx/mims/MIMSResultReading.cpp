/*
 * Holds the two checks shared by the answer readers: a strict integer conversion for attributes,
 * and a parse that turns XML errors into readable messages and accepts nothing but a "Result"
 * root.
 */
#include "MIMSResultReading.h"

#include "Error.h"
#include "XmlError.h"

#include <optional>

namespace qor {

int MIMSIntegerAttribute(const XmlBindingNode& node, const QString& name)
{
    const QString text = node.Attribute(name);
    bool number = false;
    // Spaces around the digits are accepted, so " 7 " gives 7. Fractions and values beyond the
    // range of int leave number false and fail below.
    const int value = text.trimmed().toInt(&number);
    // Absent and empty attributes both arrive as empty text and are reported as Null; other text
    // that fails is reported as String.
    if (!number)
        throw Exception(QStringLiteral("Could not convert variant of type (%1) into type (Integer)")
                            .arg(text.isEmpty() ? QStringLiteral("Null") : QStringLiteral("String")));
    return value;
}

XmlDocument LoadMIMSResult(const QString& answer)
{
    std::optional<XmlDocument> document;
    try {
        document.emplace(XmlDocument::ParseText(answer));
    } catch (const XmlError& error) {
        const QString source = answer.split(QLatin1Char('\n')).value(std::max(0, error.Line() - 1)).left(40);
        throw Exception(QStringLiteral("%1\nLine: %2\n%3").arg(error.Detail()).arg(error.Line()).arg(source));
    }
    const XmlNode root = document->Root();
    // Both parts are needed: a prefixed root such as m:Result has the right local name but belongs
    // to a namespace, and the views look names up in none.
    if (root.LocalName() != QLatin1StringView("Result") || !root.NamespaceUri().isEmpty())
        throw Exception(QStringLiteral("Interface not supported"));
    return std::move(*document);
}

} // namespace qor
