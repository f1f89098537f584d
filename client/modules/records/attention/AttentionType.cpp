/*
 * Builds two parallel lists, codes and kind texts, in which one index addresses the same kind.
 */
#include "AttentionType.h"

#include "Captions.h"

namespace qor {

TAttentionType::TAttentionType(const QString& sex)
{
    const bool male = sex == QStringLiteral("M");
    for (const char* code : {"A", "I", "B", "P", "L", "N"}) {
        const QString kind = QString::fromLatin1(code);
        // Only "M" drops these two; an empty or other sex gets all six kinds.
        if (male && (kind == QStringLiteral("P") || kind == QStringLiteral("L")))
            continue;
        m_codes << kind;
        m_names << GetText(kind);
    }
}

QString TAttentionType::GetText(const QString& code)
{
    return GetAttentionTypeText(code);
}

} // namespace qor
