#pragma once

#include "DateUtils.h"
#include "SPPlanItem.h"

#include <QDate>
#include <QDateTime>

namespace qor::test {

// The day the overview tests plan on.
inline const QDate kOverviewDay(2026, 3, 4);

inline TDateTime At(int hour, int minute = 0)
{
    return DateTimeToOleDate(QDateTime(kOverviewDay, QTime(hour, minute)));
}

} // namespace qor::test
