/*
 * Checks the helpers that turn the text of a register file into values for the import: line
 * breaks, captions, money, integers and booleans. The text and caption helpers get plain strings.
 * The child readers get a real item made through NewQorData, whose node is given its child
 * elements by hand. No test keeps state for another.
 */
#include "Error.h"
#include "ImportHelpers.h"
#include "QorData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A "\r\n" counts as one break, so it is not doubled. Only a single break goes from the end:
// "a\n\n" keeps the first of its two, and "\n" alone becomes empty.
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

// An amount is a whole number of ten-thousandths, so "12.5" is 12.5 * 10000 = 125000 and a comma
// serves as well as a point. A fifth decimal is refused, not rounded.
TEST(ChildMoneyTest, ReadsTheFilesDecimalsExactlyAsTenThousandths)
{
    const struct {
        const char* text;
        std::optional<qint64> raw; // none: the text is refused
    } cases[] = {
        {"12.5", 125000},
        {"12,5", 125000},
        {"0.1", 1000},
        {",25", 2500},
        {"-3", -30000},
        {"99999999.9999", 999999999999},
        {"1.23456", std::nullopt},
        {"1e3", std::nullopt},
        {"", std::nullopt},
        {"1 000", std::nullopt},
    };
    for (const auto& c : cases) {
        // A new item for each text, so that it holds just one Price element.
        TXMLAidProvItem item = NewQorData().Data().RegAidProv().Add().AidProvItem().Add();
        item.Node().AppendElement(QStringLiteral("Price")).SetText(QString::fromLatin1(c.text));
        try {
            EXPECT_EQ(ChildMoney(item, QStringLiteral("Price")), c.raw) << c.text;
        } catch (const Exception& error) {
            // An amount that should be accepted but throws fails here, because its raw holds a
            // value.
            EXPECT_FALSE(c.raw) << c.text;
            EXPECT_EQ(error.Message(), QStringLiteral("Price: %1 is no amount").arg(QLatin1String(c.text)));
        }
    }
    // An item with no Price element gives no amount and throws nothing.
    TXMLAidProvItem none = NewQorData().Data().RegAidProv().Add().AidProvItem().Add();
    EXPECT_EQ(ChildMoney(none, QStringLiteral("Price")), std::nullopt);
}

TEST(ChildIntegerOrZeroTest, AChildLeftOutOrEmptyReadsAsZeroOrFalse)
{
    TXMLTemplateTerm entry = NewQorData().Data().RegNoteTemplate().Add().TemplateTerm().Add();
    EXPECT_EQ(ChildIntegerOrZero(entry, QStringLiteral("Sortorder")), 0);
    EXPECT_FALSE(ChildBooleanOrFalse(entry, QStringLiteral("Folder")));
    // An element that is there but has no text must read as zero, just like one left out.
    entry.Node().AppendElement(QStringLiteral("Sortorder"));
    entry.Node().AppendElement(QStringLiteral("Folder")).SetText(QStringLiteral(" true "));
    entry.Node().AppendElement(QStringLiteral("TTermID")).SetText(QStringLiteral("7"));
    // Text that is no number has to throw; read as zero it would look like an entry without a
    // parent.
    entry.Node().AppendElement(QStringLiteral("ParentTTermID")).SetText(QStringLiteral("seven"));
    EXPECT_EQ(ChildIntegerOrZero(entry, QStringLiteral("Sortorder")), 0);
    EXPECT_TRUE(ChildBooleanOrFalse(entry, QStringLiteral("Folder")));
    EXPECT_EQ(ChildIntegerOrZero(entry, QStringLiteral("TTermID")), 7);
    EXPECT_THROW(ChildIntegerOrZero(entry, QStringLiteral("ParentTTermID")), Exception);
}

} // namespace
} // namespace qor
