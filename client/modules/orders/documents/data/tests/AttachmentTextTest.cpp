#include "AttachmentText.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(AttachmentTextTest, TextIsStoredAsCrLfLinesInTheCodePageAndReadBack)
{
    struct Case {
        const char* what;
        QString text;
        QByteArray stored;
    };
    const Case cases[] = {
        {"empty", QString(), QByteArray()},
        {"one line", QStringLiteral("Dear colleague"), QByteArrayLiteral("Dear colleague\r\n")},
        {"lines", QStringLiteral("a\nb\n\nc"), QByteArrayLiteral("a\r\nb\r\n\r\nc\r\n")},
        {"code page letters", QStringLiteral("Bl\u00E5b\u00E6r \u20AC"),
         QByteArrayLiteral("Bl\xE5"
                           "b\xE6r \x80\r\n")},
        {"letters outside the code page", QStringLiteral("\u0160\u0137\u0113"),
         QByteArrayLiteral("\xEF\xBB\xBF\xC5\xA0\xC4\xB7\xC4\x93\r\n")},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(EncodeAttachmentText(test.text), test.stored) << test.what;
        EXPECT_EQ(DecodeAttachmentText(test.stored), test.text) << test.what;
    }
}

TEST(AttachmentTextTest, ReadsEveryLineBreakAndTheMarkedEncodings)
{
    struct Case {
        const char* what;
        QByteArray stored;
        QString text;
    };
    const Case cases[] = {
        {"LF and CR breaks", QByteArrayLiteral("a\nb\rc"), QStringLiteral("a\nb\nc")},
        {"UTF-16 with its mark", QByteArray("\xFF\xFEh\0i\0\r\0\n\0", 10), QStringLiteral("hi")},
        {"UTF-8 with its mark", QByteArrayLiteral("\xEF\xBB\xBF\xC3\xA5"), QStringLiteral("\u00E5")},
        {"broken UTF-8 as far as it decodes", QByteArrayLiteral("\xEF\xBB\xBFok\xC3"), QStringLiteral("ok")},
    };
    for (const Case& test : cases)
        EXPECT_TRUE(DecodeAttachmentText(test.stored).startsWith(test.text)) << test.what;
}

} // namespace
} // namespace qor
