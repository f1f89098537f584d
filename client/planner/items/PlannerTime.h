#pragma once

#include <QLocale>
#include <QRegularExpression>
#include <QString>

namespace qor {

// The locale's short time format in hours and minutes; some locales (C among them) write
// seconds in their short form, which the planner's times never show.
inline QString ShortTimeFormat()
{
    static const QRegularExpression kSeconds(QStringLiteral("[.:]?s+"));
    return QLocale().timeFormat(QLocale::ShortFormat).remove(kSeconds);
}

} // namespace qor
