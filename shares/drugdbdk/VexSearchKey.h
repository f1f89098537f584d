#pragma once

#include <QString>

namespace qor::vex {

// How a name or ATC search key matches a value: a key ending in the wildcard "%" as a prefix,
// any other key the whole value; both without regard to case.
inline bool MatchesSearchKey(const QString& key, const QString& value)
{
    if (key.endsWith(QLatin1Char('%')))
        return value.startsWith(key.chopped(1), Qt::CaseInsensitive);
    return value.compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace qor::vex
