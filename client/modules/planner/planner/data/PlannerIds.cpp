/*
 * Checks or creates GUID texts and gives both in one form, upper case with braces.
 */
#include "PlannerIds.h"

#include "Error.h"

#include <QRegularExpression>
#include <QUuid>

namespace qor {

QString GuidArgument(const QString& text)
{
    static const QRegularExpression guid(QStringLiteral("^\\{?[0-9A-Fa-f]{8}(-[0-9A-Fa-f]{4}){3}-[0-9A-Fa-f]{12}\\}?$"));
    if (!guid.match(text).hasMatch())
        throw Exception(QStringLiteral("An identifier is not a valid GUID"));
    // QUuid writes its hex digits in lower case, so the upper-casing must come last.
    return QUuid::fromString(text).toString(QUuid::WithBraces).toUpper();
}

QString NewGUIDText()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper();
}

} // namespace qor
