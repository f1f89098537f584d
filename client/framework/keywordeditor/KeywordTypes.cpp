/*
 * Turns value type numbers into names; kNames must keep the order of TKeywordValueType, which
 * indexes it.
 */
#include "KeywordTypes.h"

namespace qor {

QString ValueTypeText(int valueType)
{
    static const char* const kNames[] = {"kvtNone", "kvtDate", "kvtTime", "kvtText", "kvtMask", "kvtCustom"};
    if (valueType < 0 || valueType >= int(std::size(kNames)))
        return QStringLiteral("unknown");
    return QLatin1String(kNames[valueType]);
}

} // namespace qor
