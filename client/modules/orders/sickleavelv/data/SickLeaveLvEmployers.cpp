/*
 * Decides from the HiredFrom and HiredTo fields of one row whether an employment is current, both
 * dates being exclusive bounds.
 */
#include "SickLeaveLvEmployers.h"

#include "DataSetRecord.h"

#include <QDate>

namespace qor {

bool IsCurrentEmployer(const Record& employer, const QDate& today)
{
    const auto from = employer[QStringLiteral("HiredFrom")];
    const auto to = employer[QStringLiteral("HiredTo")];
    // The null tests come first, so an open end never has its date read.
    return (from.IsNull() || today > from.AsDateTime().date()) && (to.IsNull() || today < to.AsDateTime().date());
}

} // namespace qor
