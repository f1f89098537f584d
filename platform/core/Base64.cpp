#include "Base64.h"

#include "Error.h"

#include <QIODevice>
#include <QStringDecoder>

#include <array>

namespace qor {

namespace {

constexpr qint64 kStreamBlockSize = 12'288;
constexpr char kPadding = '=';
constexpr signed char kNotInAlphabet = -1;

constexpr std::array<signed char, 128> MakeDecodeTable()
{
    std::array<signed char, 128> table{};
    table.fill(kNotInAlphabet);
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int value = 0; value < 64; ++value)
        table[static_cast<unsigned char>(kAlphabet[value])] = static_cast<signed char>(value);
    return table;
}

constexpr std::array<signed char, 128> kDecodeTable = MakeDecodeTable();

// Decodes text fed in chunks of any size; a group split between chunks carries over.
class Base64Decoder {
public:
    void Feed(char16_t ch, QByteArray& out)
    {
        if (m_finished || ch >= kDecodeTable.size())
            return;
        if (ch == kPadding) {
            m_finished = true;
            return;
        }
        const signed char value = kDecodeTable[ch];
        if (value == kNotInAlphabet)
            return;
        m_bits = (m_bits << 6) | quint32(value);
        if (++m_count == 4)
            FlushGroup(out);
    }

    // Writes the bytes an incomplete last group fully holds.
    void Finish(QByteArray& out)
    {
        if (m_count > 1)
            FlushGroup(out);
    }

    bool IsFinished() const { return m_finished; }

private:
    void FlushGroup(QByteArray& out)
    {
        const int bytes = m_count - 1;
        const quint32 bits = m_bits << (6 * (4 - m_count));
        for (int i = 0; i < bytes; ++i)
            out.append(char((bits >> (16 - 8 * i)) & 0xFF));
        m_bits = 0;
        m_count = 0;
    }

    quint32 m_bits = 0;
    int m_count = 0;
    bool m_finished = false;
};

void WriteAll(QIODevice& target, const QByteArray& bytes)
{
    if (!bytes.isEmpty() && target.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Could not write the decoded Base64 data: %1").arg(target.errorString()));
}

} // namespace

QString Base64EncodeString(const QByteArray& data)
{
    return QString::fromLatin1(data.toBase64());
}

QByteArray Base64DecodeString(const QString& text)
{
    QByteArray result;
    result.reserve(text.size() * 3 / 4);
    Base64Decoder decoder;
    for (qsizetype i = 0; i < text.size() && !decoder.IsFinished(); ++i)
        decoder.Feed(text[i].unicode(), result);
    decoder.Finish(result);
    return result;
}

QString Base64ToText(const QString& text, QStringConverter::Encoding encoding)
{
    QStringDecoder toText(encoding);
    return toText.decode(Base64DecodeString(text));
}

void Base64DecodeStream(QIODevice& source, QIODevice& target)
{
    Base64Decoder decoder;
    QByteArray block(kStreamBlockSize, Qt::Uninitialized);
    QByteArray decoded;
    decoded.reserve(kStreamBlockSize * 3 / 4 + 3);
    // Reads until the source gives no more data or the padding ends the text.
    while (!decoder.IsFinished()) {
        const qint64 read = source.read(block.data(), kStreamBlockSize);
        if (read < 0)
            throw Exception(QStringLiteral("Could not read the Base64 data: %1").arg(source.errorString()));
        if (read == 0)
            break;
        decoded.resize(0);
        for (qint64 i = 0; i < read && !decoder.IsFinished(); ++i)
            decoder.Feed(static_cast<unsigned char>(block[i]), decoded);
        WriteAll(target, decoded);
    }
    decoded.resize(0);
    decoder.Finish(decoded);
    WriteAll(target, decoded);
}

} // namespace qor
