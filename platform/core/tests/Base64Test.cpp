#include "Base64.h"

#include "Error.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include "QtPrinters.h"

namespace qor {
namespace {

constexpr int kBlockSize = 12'288;

QByteArray AllByteValues(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 256) & 0xFF);
    return bytes;
}

// --- Encoding ------------------------------------------------------------------------------------

struct Vector {
    QByteArray data;
    QString text;
};

const Vector kVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {QByteArray("\x00\xff\xfe\x3e\x3f", 5), "AP/+Pj8="},
};

TEST(Base64, KnownVectorsEncodeAndDecode)
{
    for (const Vector& v : kVectors) {
        SCOPED_TRACE(v.text.toStdString());
        EXPECT_EQ(Base64EncodeString(v.data), v.text);
        EXPECT_EQ(Base64DecodeString(v.text), v.data);
    }
}

TEST(Base64, EncodedLengthIsPaddedGroupsWithoutLineBreaksAndRoundTrips)
{
    for (qsizetype size = 0; size <= 300; ++size) {
        SCOPED_TRACE(size);
        const QByteArray data = AllByteValues(size);
        const QString text = Base64EncodeString(data);
        EXPECT_EQ(text.size(), (size + 2) / 3 * 4);
        EXPECT_FALSE(text.contains(u'\n') || text.contains(u'\r'));
        EXPECT_EQ(Base64DecodeString(text), data);
    }
}

// --- Decoding ------------------------------------------------------------------------------------

TEST(Base64, DecodingSkipsForeignCharactersAndStopsAtPadding)
{
    const Vector cases[] = {
        {"foobar", "Zm9v\r\nYmFy"},
        {"foo", " Z m 9 v "},
        {"foobar", "Zm9v*Ym#F\ty"},
        {"foobar", "Zm9v\u00e4Ym\u20acFy"},
        {"fo", "Zm8=Zm9v"},
        {"fo", "Zm8=\r\n==Zg=="},
        {"fo", "Zm8"},
        {"f", "Zg"},
        {"", "Z"},
        {"", "===="},
        {"", "\r\n \t"},
    };
    for (const Vector& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(Base64DecodeString(c.text), c.data);
    }
}

TEST(Base64, ToTextReadsTheBytesInTheGivenEncoding)
{
    const QString text = QStringLiteral("Gr\u00fc\u00dfe \u20ac");
    EXPECT_EQ(Base64ToText(Base64EncodeString(text.toUtf8())), text);
    EXPECT_EQ(Base64ToText(Base64EncodeString(text.toUtf8()), QStringConverter::Utf8), text);
    EXPECT_EQ(Base64ToText(Base64EncodeString("caf\xe9"), QStringConverter::Latin1), QStringLiteral("caf\u00e9"));
    EXPECT_EQ(Base64ToText(""), QString());
}

// --- Streams -------------------------------------------------------------------------------------

QByteArray DecodeThroughStream(const QByteArray& text)
{
    QBuffer source;
    source.setData(text);
    source.open(QIODevice::ReadOnly);
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    Base64DecodeStream(source, target);
    return target.data();
}

QByteArray WithLineBreaks(QByteArray text, int lineLength)
{
    for (qsizetype at = lineLength; at < text.size(); at += lineLength + 2)
        text.insert(at, "\r\n");
    return text;
}

struct StreamCase {
    const char* name;
    qsizetype dataSize;
    std::function<QByteArray(const QByteArray&)> layout; // of the encoded text
};

TEST(Base64Stream, GivesTheSameBytesAsStringDecodingAcrossBlockBoundaries)
{
    constexpr qsizetype kBytesPerBlock = kBlockSize / 4 * 3;
    const StreamCase cases[] = {
        {"empty", 0, [](const QByteArray& t) { return t; }},
        {"groups aligned with blocks", 3 * kBytesPerBlock, [](const QByteArray& t) { return t; }},
        {"one character shift", 3 * kBytesPerBlock, [](const QByteArray& t) { return " " + t; }},
        {"three character shift", 3 * kBytesPerBlock + 1, [](const QByteArray& t) { return "\r\n\t" + t; }},
        {"line break across boundary", 2 * kBytesPerBlock,
         [](const QByteArray& t) { return QByteArray(t).insert(kBlockSize - 1, "\r\n"); }},
        {"lines of 76", 4 * kBytesPerBlock + 2, [](const QByteArray& t) { return WithLineBreaks(t, 76); }},
        {"padding across boundary", kBytesPerBlock - 2,
         [](const QByteArray& t) { return "." + t + "QUJD" + QByteArray(kBlockSize, 'A'); }},
        {"padding at block end", kBytesPerBlock - 1, [](const QByteArray& t) { return t + "\r\nQUJD"; }},
        {"unpadded tail in next block", kBytesPerBlock + 1, [](const QByteArray& t) { return t.chopped(2); }},
        {"foreign bytes across boundary", 2 * kBytesPerBlock,
         [](const QByteArray& t) { return QByteArray(t).insert(kBlockSize - 2, "\xc3\xa4\x01#"); }},
    };
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray data = AllByteValues(c.dataSize);
        const QByteArray text = c.layout(Base64EncodeString(data).toLatin1());
        const QByteArray streamed = DecodeThroughStream(text);
        EXPECT_EQ(streamed, Base64DecodeString(QString::fromUtf8(text)));
        EXPECT_EQ(streamed, data);
    }
}

TEST(Base64Stream, ThrowsWhenTheSourceCannotBeReadOrTheTargetWritten)
{
    QBuffer closedSource;
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    EXPECT_THROW(Base64DecodeStream(closedSource, target), Exception);

    QBuffer source;
    source.setData("Zm9vYmFy");
    source.open(QIODevice::ReadOnly);
    QBuffer readOnlyTarget;
    readOnlyTarget.open(QIODevice::ReadOnly);
    EXPECT_THROW(Base64DecodeStream(source, readOnlyTarget), Exception);
}

} // namespace
} // namespace qor
