#pragma once

#include "ReportPluginAbi.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <utility>

#include <string>
#include <vector>

namespace qor {

// Texts longer than this many characters are not read from a library.
inline constexpr std::int32_t kMaxPluginTextChars = 1 << 20;

// How a library's buffer is read back.
enum class BufferRead {
    ToZero, // the text up to the first zero character
    BySize, // the first Size characters
};

template <typename Char>
QString FromPluginText(const Char* text, qsizetype length = -1)
{
    if constexpr (sizeof(Char) == 1)
        return QString::fromUtf8(text, length);
    else
        return QString::fromUtf16(text, length);
}

// The text as a library of the character type receives it, zero-terminated.
template <typename Char>
std::basic_string<Char> ToPluginText(const QString& text)
{
    if constexpr (sizeof(Char) == 1)
        return text.toStdString();
    else
        return text.toStdU16String();
}

// A library's side of the buffer protocol: the text with its zero into buffer when it fits (size
// then its length), else false and in size the characters it needs.
template <typename Char>
QorBool AnswerPluginText(const QString& text, Char* buffer, std::int32_t* size)
{
    const std::basic_string<Char> encoded = ToPluginText<Char>(text);
    if (std::int32_t(encoded.size()) + 1 > *size) {
        *size = std::int32_t(encoded.size()) + 1;
        return 0;
    }
    std::copy(encoded.c_str(), encoded.c_str() + encoded.size() + 1, buffer);
    *size = std::int32_t(encoded.size());
    return 1;
}

// Calls call(buffer, &size) with a buffer of capacity characters. A false result with a Size
// above the capacity asks for a larger buffer: when retry is set, one more call with Size + 2
// characters. Empty when the call fails.
template <typename Char, typename Call>
QString ReadTextBuffer(std::int32_t capacity, bool retry, Call call, BufferRead read = BufferRead::ToZero)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::vector<Char> buffer(std::size_t(capacity) + 1, Char(0));
        std::int32_t size = capacity;
        if (call(buffer.data(), &size)) {
            buffer[std::size_t(capacity)] = Char(0);
            const QString text = FromPluginText(buffer.data());
            return read == BufferRead::BySize && size >= 0 ? text.left(size) : text;
        }
        if (!retry || size <= capacity || size > kMaxPluginTextChars - 2)
            return {};
        capacity = size + 2;
        retry = false;
    }
    return {};
}

// Name=value lines separated by CR LF, as name and value pairs in order; a line without "="
// is a name with an empty value, empty lines are left out.
QList<std::pair<QString, QString>> NameValueLines(const QString& text);

} // namespace qor
