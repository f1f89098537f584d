#pragma once

#include <QLocale>
#include <QString>
#include <QVariant>

namespace qor {

// The printed text of a value. format is empty or a token: "date:short", "date:long",
// "time:short", "datetime:short", "number:<decimals as 0.00>". Null prints as "".
QString FormatReportValue(const QVariant& value, const QString& format, const QLocale& locale);

} // namespace qor
