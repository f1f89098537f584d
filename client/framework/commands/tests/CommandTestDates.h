#pragma once

#include "DateUtils.h"

#include <QDate>
#include <QDateTime>

namespace qor::test {

// A date as a command's text writes it.
inline QString ShortDate(const QDate& date)
{
    return DateToShortStr(false, QDateTime(date, QTime(0, 0)));
}

} // namespace qor::test
