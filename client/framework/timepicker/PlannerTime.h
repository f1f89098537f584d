#pragma once

#include "DateUtils.h"

#include <QLocale>
#include <QString>

namespace qor {

// Whether the locale writes times on a 12-hour clock.
inline bool LocaleUsesTwelveHours()
{
    return ShortTimeFormat().contains(QLatin1Char('A'), Qt::CaseInsensitive);
}

// An hour of the day as the grids label it: "08" on a 24-hour clock, "08AM" on a 12-hour one.
inline QString HourLabel(int hour)
{
    if (!LocaleUsesTwelveHours())
        return QStringLiteral("%1").arg(hour, 2, 10, QLatin1Char('0'));
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    const QLocale locale;
    return QStringLiteral("%1").arg(twelve, 2, 10, QLatin1Char('0')) + (hour % 24 < 12 ? locale.amText() : locale.pmText());
}

} // namespace qor
