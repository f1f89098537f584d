/*
 * Reads address fields as text and compares names loosely for the address search.
 */
#include "AddressRegister.h"

#include "DataSet.h"

#include <utility>

namespace qor {

QString AddressFieldText(const DataSet& rows, QLatin1StringView field)
{
    return rows.IsEmpty() ? QString() : rows.FieldByName(field).AsString();
}

bool GuthMatch(const QString& searchText, const QString& name)
{
    const QString padding = QStringLiteral("  ");
    QString a = u' ' + searchText.trimmed() + padding;
    QString b = u' ' + name.trimmed() + padding;
    // One leading and two trailing spaces make 3 characters, so this size means the trimmed text
    // was empty.
    if (a.size() == 3 || b.size() == 3)
        return false;
    if (b.size() < a.size())
        std::swap(a, b);
    // 1-based, as the rule is written; the padding keeps i - 1 and i + 2 inside both texts.
    const auto A = [&a](qsizetype i) { return a[i - 1]; };
    const auto B = [&b](qsizetype i) { return b[i - 1]; };
    bool compared = false;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        if (A(i) == u' ')
            continue;
        compared = true;
        // "Jon" matches "John" because its n is found one place further on. Agreement of the next
        // letters is enough too: "Jan" matches "Jon", as the n after the differing vowel is equal.
        const bool matches = A(i) == B(i) || A(i) == B(i + 1) || A(i) == B(i + 2) || A(i) == B(i - 1) || A(i - 1) == B(i) ||
                             A(i + 1) == B(i) || A(i + 2) == B(i) || A(i + 1) == B(i + 1) || A(i + 2) == B(i + 2);
        if (!matches)
            return false;
    }
    return compared;
}

} // namespace qor
