#include "ImportHelpers.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(NormalizeTextTest, EveryLineBreakBecomesCrLfAndTheLastOneGoes)
{
    const struct {
        QString text;
        QString normalized;
    } cases[] = {
        {QStringLiteral("a\nb\n"), QStringLiteral("a\r\nb")},
        {QString(), QString()},
        {QStringLiteral("a\rb\r\nc"), QStringLiteral("a\r\nb\r\nc")},
        {QStringLiteral("a\n\n"), QStringLiteral("a\r\n")},
        {QStringLiteral("\n"), QString()},
        {QStringLiteral("one line"), QStringLiteral("one line")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeText(c.text), c.normalized) << c.text.toStdString();
}

TEST(OverwriteCaptionTest, MarksOnlyARegisterTheServerHolds)
{
    EXPECT_EQ(OverwriteCaption(QStringLiteral("Form:"), QStringLiteral("Letter"), false), "Form: Letter");
    EXPECT_EQ(OverwriteCaption(QStringLiteral("Form:"), QStringLiteral("Letter"), true), "Form: Letter (Overwrite)");
}

} // namespace
} // namespace qor
