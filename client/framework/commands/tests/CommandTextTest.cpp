/*
 * Checks how characters of a command text are escaped, how a text is split into fields and how one
 * field is quoted. Expected texts are mostly written out as literals, and the round trips also
 * decode or unquote what the code under test has just written.
 */
#include "CommandText.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

namespace qor {
namespace {

const QString kEscape = QString(QChar(0x00A4));

QString Escaped(const char* code)
{
    return kEscape + QLatin1String(code);
}

TEST(EncodeCommandText, EachSeparatorHasItsFixedCode)
{
    // Line feed and carriage return are written with their decimal numbers, 10 and 13, the others
    // with their hex ones, so a blank (0x20) becomes the escape sign plus 20.
    const struct {
        QChar character;
        const char* code;
    } cases[] = {
        {u'\n', "10"}, {u'\r', "13"}, {u' ', "20"}, {u'#', "23"}, {u':', "3A"}, {u';', "3B"}, {u'|', "7C"}, {QChar(0x00A4), "A4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(EncodeCommandText(QString(c.character)), Escaped(c.code));
        EXPECT_EQ(DecodeCommandText(Escaped(c.code)), QString(c.character));
    }
}

TEST(EncodeCommandText, OtherCharactersStayAsTheyAre)
{
    const QString text = QStringLiteral("<i>12</i>\"a'b\u00e5\u20ac=-");
    EXPECT_EQ(EncodeCommandText(text), text);
}

TEST(EncodeCommandText, ValueWithEveryEscapedCharacterSurvives)
{
    // The escape sign followed by 3A is plain text here. It has to be encoded as sign, A4, 3A, or
    // decoding would turn it into a colon.
    const QString value = QStringLiteral("a\nb\rc d#e:f;g|h") + kEscape + QStringLiteral("3Ai") + kEscape;
    const QString encoded = EncodeCommandText(value);
    for (const QChar separator : {u'\n', u'\r', u' ', u'#', u':', u';', u'|'})
        EXPECT_FALSE(encoded.contains(separator)) << int(separator.unicode());
    EXPECT_EQ(DecodeCommandText(encoded), value);
}

TEST(DecodeCommandText, ReadsOldLineBreakCodesAndLowerCaseHex)
{
    EXPECT_EQ(DecodeCommandText(Escaped("0A") + Escaped("0d") + Escaped("3a") + Escaped("7c")), QStringLiteral("\n\r:|"));
}

TEST(DecodeCommandText, KeepsEscapesItDoesNotKnow)
{
    // 41 is valid hex, yet it is not one of the fixed codes, so it stays. A sign with fewer than
    // two characters after it stays as well.
    for (const QString& text : {Escaped("41"), Escaped("ZZ"), kEscape, Escaped("1"), QStringLiteral("x") + kEscape}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(DecodeCommandText(text), text);
    }
}

TEST(SplitCommandFields, SeparatorsInsideQuotesDoNotSplit)
{
    EXPECT_EQ(SplitCommandFields(QStringLiteral("a:\"b:c\":d"), u':'),
              (QStringList{QStringLiteral("a"), QStringLiteral("\"b:c\""), QStringLiteral("d")}));
    // A trailing separator gives an empty last field, while an empty text gives no field at all.
    EXPECT_EQ(SplitCommandFields(QStringLiteral("a#"), u'#'), (QStringList{QStringLiteral("a"), QString()}));
    EXPECT_TRUE(SplitCommandFields(QString(), u'#').isEmpty());
}

TEST(QuoteCommandField, QuotesOnlyFieldsThatNeedItAndReadsThemBack)
{
    // A bar needs no quotes; the separator, a blank or a quote does. Inner quotes are doubled.
    const struct {
        const char* field;
        const char* quoted;
    } cases[] = {
        {"a|b", "a|b"},
        {"a|b:c", "\"a|b:c\""},
        {"a b", "\"a b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        const QString field = QString::fromUtf8(c.field);
        EXPECT_EQ(QuoteCommandField(field, u':'), QString::fromUtf8(c.quoted));
        EXPECT_EQ(UnquoteCommandField(QuoteCommandField(field, u':')), field);
    }
}

} // namespace
} // namespace qor
