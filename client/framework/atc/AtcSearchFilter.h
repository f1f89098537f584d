#pragma once

#include <QString>

namespace qor {

// What the search page of the ATC code dialog narrows the register by: a code prefix and a
// description fragment. Both are plain text, compared without regard to case; characters such as
// '%' and '_' match only themselves.
struct TAtcSearchFilter {
    QString codePrefix;
    QString descriptionFragment;

    // Both boxes empty: every row shows.
    bool IsEmpty() const { return codePrefix.isEmpty() && descriptionFragment.isEmpty(); }
    bool Matches(const QString& atcCode, const QString& description) const;
};

} // namespace qor
