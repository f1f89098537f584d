#pragma once

#include <QString>

namespace qor {

// One enumerator and its text form.
template <typename Enum>
struct EnumText {
    Enum value;
    const char* text;
};

// The text of value in table, or fallback when the table has no such value.
template <typename Enum, typename Table>
QString EnumToText(const Table& table, Enum value, const char* fallback)
{
    for (const EnumText<Enum>& entry : table) {
        if (entry.value == value)
            return QString::fromLatin1(entry.text);
    }
    return QString::fromLatin1(fallback);
}

// The enumerator whose text equals text without regard to case, or fallback.
template <typename Enum, typename Table>
Enum TextToEnum(const Table& table, const QString& text, Enum fallback)
{
    for (const EnumText<Enum>& entry : table) {
        if (text.compare(QLatin1String(entry.text), Qt::CaseInsensitive) == 0)
            return entry.value;
    }
    return fallback;
}

} // namespace qor
