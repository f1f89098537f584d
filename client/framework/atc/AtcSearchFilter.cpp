/*
 * A row matches when both criteria hold; an empty criterion accepts any text.
 */
#include "AtcSearchFilter.h"

namespace qor {

bool TAtcSearchFilter::Matches(const QString& atcCode, const QString& description) const
{
    return atcCode.startsWith(codePrefix, Qt::CaseInsensitive) && description.contains(descriptionFragment, Qt::CaseInsensitive);
}

} // namespace qor
