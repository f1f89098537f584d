/*
 * Checks the clipboard functions against the application's real clipboard, through a private
 * format stored beside plain text. SetUp puts a known text there first, so a test can tell whether
 * a call emptied the clipboard, added to it or left it alone. Failures are expected as
 * EclipboardError with a fixed message layout.
 */
#include "ApiClipboard.h"
#include "ZVFrameData.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

namespace qor {
namespace {

const auto kKeywordFormat = QStringLiteral("application/x-qor-cf-keywordtext");

// Starts each test from a clipboard holding only the text "kept".
class ApiClipboardTest : public ::testing::Test {
protected:
    void SetUp() override { QGuiApplication::clipboard()->setText(QStringLiteral("kept")); }

    // An empty result also stands for a format that is not on the clipboard, so a test that must
    // tell the two apart asks ClipboardHasFormat.
    static QByteArray Read(const QString& format)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ClipboardGetData(format, &buffer);
        return buffer.data();
    }
};

TEST_F(ApiClipboardTest, BytesComeBackExactly)
{
    // Zero bytes inside and at the end, UTF-8 text, a lone zero byte and a block above 65535
    // bytes: a copy that stops at zero, converts text or keeps a 16-bit length would fail here.
    const QByteArray cases[] = {
        QByteArray("a\0b\xff\0\0", 6),
        QByteArray("<Doc>\xc3\xa5</Doc>"),
        QByteArray(1, '\0'),
        QByteArray(70000, '\x7f'),
    };
    for (const QByteArray& data : cases) {
        ClipboardPutData(kKeywordFormat, data, false);
        EXPECT_EQ(Read(kKeywordFormat), data) << data.size() << " bytes";
    }
}

TEST_F(ApiClipboardTest, OtherFormatsStayUnlessEmptiedFirst)
{
    ClipboardPutData(kKeywordFormat, "first", false);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_TRUE(ClipboardHasFormat(kKeywordFormat));

    // With true the text from SetUp goes as well, not just the earlier data of this format.
    ClipboardPutData(kKeywordFormat, "second", true);
    EXPECT_FALSE(ClipboardHasFormat(QStringLiteral("text/plain")));
    EXPECT_EQ(Read(kKeywordFormat), QByteArray("second"));
}

TEST_F(ApiClipboardTest, EmptyDataPutsNothing)
{
    // Although emptying is asked for, empty data leaves the old content in place.
    ClipboardPutData(kKeywordFormat, QByteArray(), true);
    EXPECT_FALSE(ClipboardHasFormat(kKeywordFormat));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

TEST_F(ApiClipboardTest, AFormatNotOfferedWritesNothing)
{
    EXPECT_FALSE(ClipboardHasFormat(kKeywordFormat));
    EXPECT_TRUE(Read(kKeywordFormat).isEmpty());
    // The text is on the clipboard here, so it is the null stream that must be tolerated.
    EXPECT_NO_THROW(ClipboardGetData(QStringLiteral("text/plain"), nullptr));
}

TEST_F(ApiClipboardTest, FailuresCarryTheClipboardErrorText)
{
    try {
        ClipboardPutData(QStringLiteral(" "), "data", true);
        FAIL() << "no error for an empty format";
    } catch (const EclipboardError& error) {
        EXPECT_EQ(error.Message(), QStringLiteral("APIClipboard: could not copy data block to clipboard.\r\n"
                                                  "System error code: 0\r\nSystem error message: no clipboard format given"));
    }
    // The blank format is refused before the clipboard is emptied, even with true.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));

    ClipboardPutData(kKeywordFormat, "data", false);
    // Never opened, so writing to it fails. The data was put first because a format not offered
    // would return without touching the stream.
    QBuffer closed;
    try {
        ClipboardGetData(kKeywordFormat, &closed);
        FAIL() << "no error for a stream that takes nothing";
    } catch (const EclipboardError& error) {
        EXPECT_TRUE(error.Message().startsWith(
            QStringLiteral("APIClipboard: could not write the clipboard data to the stream.\r\nSystem error code: 0\r\n")))
            << error.what();
    }
}

TEST(ClipboardFormatTest, RegisteredNamesBecomeOurMimeTypes)
{
    EXPECT_EQ(ClipboardFormatOf(QStringLiteral("CF_KEYWORDTEXT")), kKeywordFormat);
    EXPECT_EQ(ClipboardFormatOf(QStringLiteral("CF_ZV_XML_EXCHANGE")), TZVFrameData::GetExchangeClipboardFormat());
}

} // namespace
} // namespace qor
