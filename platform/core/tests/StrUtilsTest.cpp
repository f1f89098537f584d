/*
 * Table-driven checks of the string helpers: delimited fields, line breaks, trimming, XML
 * escaping, number and GUID parsing, and byte sizes. The tests loop over rows of input and
 * expected output, with a trace that names the row when a check fails. Most helpers depend on
 * their arguments alone. FormatByteSize also reads the default locale, which is global, so its
 * test runs in a fixture that puts the locale back.
 */
#include "StrUtils.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include "QtPrinters.h"

namespace qor {
namespace {

// --- Delimited fields ----------------------------------------------------------------------------

const QString kNoField = QStringLiteral("<default>");

struct DelimitedCase {
    QString text;
    QChar delimiter;
    // An empty field is written as kNoField, since GetDelimitedField returns the caller's default
    // for it and not an empty string.
    QStringList fields; // field 1.. as GetDelimitedField gives them; their number is the count
};

TEST(DelimitedFields, CountAndFieldsAgreeOnEveryText)
{
    // One leading delimiter is skipped and opens no field: ";a;b" has the same two fields as
    // "a;b", and ";" has one empty field where ";;" has two. Empty text has no field at all.
    const DelimitedCase cases[] = {
        {"", u';', {}},
        {"a", u';', {"a"}},
        {"a;b", u';', {"a", "b"}},
        {";a;b", u';', {"a", "b"}},
        {"a;b;", u';', {"a", "b", kNoField}}, // a trailing delimiter counts an empty last field
        {";a;b;", u';', {"a", "b", kNoField}},
        {"a;", u';', {"a", kNoField}},
        {"a;;b", u';', {"a", kNoField, "b"}},
        {";", u';', {kNoField}},
        {";;", u';', {kNoField, kNoField}},
        {" a ; b ", u';', {" a ", " b "}},
        {"x;y|z", u'|', {"x;y", "z"}},
        {"|", u'|', {kNoField}},
    };
    for (const DelimitedCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const int count = int(c.fields.size());
        EXPECT_EQ(DelimitedFieldCount(c.text, c.delimiter), count);
        // Runs past both ends on purpose. For "a;b" the count is 2, so indexes 1 and 2 give "a"
        // and "b", while -1, 0 and 3 must give the default.
        for (int index = -1; index <= count + 1; ++index) {
            SCOPED_TRACE(index);
            const bool inRange = index >= 1 && index <= count;
            const QString expected = inRange ? c.fields[index - 1] : kNoField;
            EXPECT_EQ(GetDelimitedField(c.text, index, c.delimiter, kNoField), expected);
        }
    }
}

// --- Line breaks ---------------------------------------------------------------------------------

struct TextCase {
    QString input;
    QString expected;
};

TEST(LineBreaks, NormalizeMakesEveryBreakCrLfAndDropsOneTrailingBreak)
{
    // CR followed by LF is one break, but LF followed by CR is two, so "a\n\rb" gains an empty
    // line. In "a\r\r\nb" the first CR stands alone and the second pairs with the LF. Only one
    // break is dropped at the end: "a\r\n\r\n" keeps its first.
    const TextCase cases[] = {
        {"", ""},
        {"a", "a"},
        {"a\nb", "a\r\nb"},
        {"a\rb", "a\r\nb"},
        {"a\r\nb", "a\r\nb"},
        {"a\n\rb", "a\r\n\r\nb"},
        {"a\r\r\nb", "a\r\n\r\nb"},
        {"a\n", "a"},
        {"a\r", "a"},
        {"a\r\n", "a"},
        {"a\r\n\r\n", "a\r\n"},
        {"\n", ""},
        {"\nfirst\rsecond\r\nthird\n", "\r\nfirst\r\nsecond\r\nthird"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        EXPECT_EQ(NormalizeLineBreaks(c.input), c.expected);
    }
}

TEST(LineBreaks, TextLinesEndALastLineWithoutStartingAnother)
{
    // Only LF, with or without a CR before it, ends a line here; a lone CR stays in the text,
    // unlike in NormalizeLineBreaks. Empty text gives no line, while a single "\n" gives one empty
    // line.
    const struct {
        QString text;
        QStringList lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\r\n", {"a"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\n", {"a", ""}},
        {"\n", {""}},
        {"a\rb", {"a\rb"}},
        {" a \r\n", {" a "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(TextLines(c.text), c.lines);
    }
}

TEST(LineBreaks, ReplaceTurnsCrIntoReplacementAndDropsLf)
{
    struct ReplaceCase {
        QString input;
        QString replacement;
        QString expected;
    };
    // CR alone carries the replacement, so a CR LF pair yields it once. An LF without a CR
    // vanishes and joins its neighbours: "a\rb\nc" with "|" becomes "a|bc".
    const ReplaceCase cases[] = {
        {"", " ", ""},
        {"abc", " ", "abc"},
        {"a\r\nb", " ", "a b"},
        {"a\rb\nc", "|", "a|bc"},
        {"a\n\r", "<br>", "a<br>"},
        {"\r\r", "", ""},
        {"x\r\n\r\ny", ", ", "x, , y"},
    };
    for (const ReplaceCase& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        EXPECT_EQ(ReplaceLineBreaks(c.input, c.replacement), c.expected);
    }
}

TEST(TrimLeft, DropsLeadingBlanksAndControlCharactersOnly)
{
    // Trailing blanks stay, and so does a leading no-break space (U+00A0), although Unicode counts
    // it as a space.
    const TextCase cases[] = {
        {"", ""}, {"   ", ""}, {"abc", "abc"}, {"  a b  ", "a b  "}, {"\t\r\n x", "x"}, {"\u00a0x", "\u00a0x"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        EXPECT_EQ(TrimLeft(c.input), c.expected);
    }
}

// --- XML text ------------------------------------------------------------------------------------

TEST(EscapeXMLText, ReplacesQuoteAmpersandAndAngleBracketsOnly)
{
    // Every ampersand is escaped, even one that already begins an entity, so escaping a text twice
    // changes it twice. The ampersands that the function itself writes for quotes and brackets
    // must not be escaped again, as the last row shows. Apostrophes pass through.
    const TextCase cases[] = {
        {"", ""},
        {"plain text \u00e4\u00f6", "plain text \u00e4\u00f6"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"a & b", "a &amp; b"},
        {"<tag attr='x'>", "&lt;tag attr='x'&gt;"},
        {"&amp;", "&amp;amp;"},
        {"\"&<>'", "&quot;&amp;&lt;&gt;'"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        EXPECT_EQ(EscapeXMLText(c.input), c.expected);
    }
}

// --- Numbers and identifiers ---------------------------------------------------------------------

TEST(ExtractFirstInteger, ReadsTheFirstDigitRunAndClampsOverflow)
{
    // Digits beyond the int range give this maximum instead of wrapping: 2147483648, one too many,
    // still returns 2147483647. A minus sign is not read, so "-17" gives 17, and 0 can mean either
    // a zero or no digits.
    constexpr int kMax = std::numeric_limits<int>::max();
    const struct {
        QString text;
        int expected;
    } cases[] = {
        {"", 0},
        {"no digits", 0},
        {"42", 42},
        {"007", 7},
        {"abc123def456", 123},
        {"x 12 34", 12},
        {"-17", 17},
        {"Room 3.5", 3},
        {"2147483646", kMax - 1},
        {"2147483647", kMax},
        {"2147483648", kMax},
        {"id 99999999999999999999 x", kMax},
        {"\u0663\u0664 then 5", 5}, // only ASCII digits count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(ExtractFirstInteger(c.text), c.expected);
    }
}

TEST(IsValidGUID, AcceptsOnlyBracedHexInTheFixedLayout)
{
    // The layout is 38 characters: braces around hex groups of 8, 4, 4, 4 and 12, joined by
    // hyphens. The row with "a16570-867728950e" has the right length and the right number of
    // hyphens, so only a check of each position rejects it.
    const struct {
        QString text;
        bool valid;
    } cases[] = {
        {"{0f8fad5b-d9cb-469f-a165-70867728950e}", true},
        {"{0F8FAD5B-D9CB-469F-A165-70867728950E}", true},
        {"{0f8FAD5b-D9cb-469F-a165-70867728950E}", true},
        {"{00000000-0000-0000-0000-000000000000}", true},
        {"0f8fad5b-d9cb-469f-a165-70867728950e", false},
        {"{0f8fad5b-d9cb-469f-a165-70867728950e", false},
        {"{0f8fad5b-d9cb-469f-a165-70867728950e}x", false},
        {" {0f8fad5b-d9cb-469f-a165-70867728950e}", false},
        {"{0f8fad5b-d9cb-469f-a165-70867728950}", false},
        {"{0f8fad5g-d9cb-469f-a165-70867728950e}", false},
        {"{0f8fad5b-d9cb-469f-a16570-867728950e}", false},
        {"{0f8fad5b_d9cb_469f_a165_70867728950e}", false},
        {"}0f8fad5b-d9cb-469f-a165-70867728950e{", false},
        {"(0f8fad5b-d9cb-469f-a165-70867728950e)", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(IsValidGUID(c.text), c.valid);
    }
}

// --- Byte sizes ----------------------------------------------------------------------------------

class FormatByteSizeTest : public ::testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(m_savedLocale); }

private:
    // A default-constructed QLocale takes the default locale of that moment. The fixture is built
    // anew before the test body runs, so this holds the value from before any change.
    QLocale m_savedLocale;
};

TEST_F(FormatByteSizeTest, ScalesByKilobytesAndWritesTwoDecimalsInTheLocale)
{
    // The 64-bit type keeps the products below in range, as 1024 to the fourth power does not fit
    // in 32 bits.
    constexpr qint64 kKB = 1024;
    // The unit is chosen before rounding: 1048575 bytes are still below one MB, and 1023.999 KB
    // then rounds to "1,024.00 KB". GB is the largest unit, so larger sizes keep growing in it.
    // Negative sizes scale by their magnitude, as -2048 gives "-2.00 KB".
    const struct {
        QLocale locale;
        qint64 bytes;
        QString expected;
    } cases[] = {
        {QLocale::c(), 0, "0.00 Bytes"},
        {QLocale::c(), 1, "1.00 Bytes"},
        {QLocale::c(), 1023, "1,023.00 Bytes"},
        {QLocale::c(), kKB, "1.00 KB"},
        {QLocale::c(), 1536, "1.50 KB"},
        {QLocale::c(), kKB * kKB - 1, "1,024.00 KB"},
        {QLocale::c(), kKB * kKB, "1.00 MB"},
        {QLocale::c(), 5 * kKB * kKB + kKB * kKB / 4, "5.25 MB"},
        {QLocale::c(), kKB * kKB * kKB, "1.00 GB"},
        {QLocale::c(), kKB * kKB * kKB * kKB, "1,024.00 GB"},
        {QLocale::c(), -2048, "-2.00 KB"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 1023, "1,023.00 Bytes"},
        {QLocale(QLocale::German, QLocale::Germany), 1023, "1.023,00 Bytes"},
        {QLocale(QLocale::German, QLocale::Germany), 1536, "1,50 KB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale.name().toStdString() + " " + std::to_string(c.bytes));
        // Must come before the call, because FormatByteSize takes no locale argument and picks its
        // separators from the default.
        QLocale::setDefault(c.locale);
        EXPECT_EQ(FormatByteSize(c.bytes), c.expected);
    }
}

} // namespace
} // namespace qor
