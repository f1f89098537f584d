/*
 * Checks the text, period, number and money helpers of the Danish economy against fixed expected
 * values. Most tests walk a table of inputs and answers, tagging each failure with its case. The
 * default QLocale and the installed translators belong to the whole process, so a test that
 * changes one puts the C locale back or removes its translator at the end. The checks made in
 * between are non-fatal EXPECTs, so a wrong value does not skip that cleanup.
 */
#include "EDkTexts.h"

#include "DataError.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

namespace qor::economydk {
namespace {

TEST(EDkTextsTest, SpecialityTextJoinsAndSplits)
{
    struct Joined {
        const char* type;
        const char* nr;
        const char* text;
    };
    // Type SPC is left out of the text, but an empty type is not taken for SPC: with number 5 it
    // still gives the dash, "-5".
    const Joined joined[] = {{"SPC", "12", "12"}, {"ABC", "12", "ABC-12"}, {"", "", ""}, {"", "5", "-5"}};
    for (const Joined& c : joined)
        EXPECT_EQ(SpecialityText(QString::fromLatin1(c.type), QString::fromLatin1(c.nr)), c.text) << c.text;

    // Splitting ignores what follows the comma and the blanks around the parts. A text without a
    // dash gets type SPC, except the empty text, which gives two empty parts.
    const Joined split[] = {
        {"ABC", "12", "ABC-12"},
        {"SPC", "12", "12, Ear-nose-throat"},
        {"ABC", "12", "ABC-12, Surgery"},
        {"ABC", "12", " ABC - 12 "},
        {"SPC", "7", "7"},
        {"", "", ""},
    };
    for (const Joined& c : split) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SpecialityTypeOf(QString::fromLatin1(c.text)), c.type);
        EXPECT_EQ(SpecialityNrOf(QString::fromLatin1(c.text)), c.nr);
    }
}

TEST(EDkTextsTest, ArticleKeyTextRoundTrips)
{
    const ArticleKey key{4711, QStringLiteral("A"), QStringLiteral("SPC"), QStringLiteral("12")};
    const QString text = ArticleKeyText(key);
    EXPECT_EQ(text, "ArticleNr|4711:InconvenienceCode|A:SpecialityType|SPC:SpecialityNr|12");
    const ArticleKey parsed = ParseArticleKey(text);
    EXPECT_EQ(parsed.articleNr, 4711);
    EXPECT_EQ(parsed.inconvenienceCode, "A");
    EXPECT_EQ(parsed.specialityType, "SPC");
    EXPECT_EQ(parsed.specialityNr, "12");

    // Any count of parts other than four, here none, three and five, gives the empty key with
    // article number -1 instead of an error.
    for (const char* notFour : {"", "ArticleNr|1:InconvenienceCode|A:SpecialityType|SPC", "ArticleNr|1:a:b:c:d"}) {
        const ArticleKey none = ParseArticleKey(QString::fromLatin1(notFour));
        EXPECT_EQ(none.articleNr, -1) << notFour;
        EXPECT_TRUE(none.inconvenienceCode.isEmpty() && none.specialityType.isEmpty() && none.specialityNr.isEmpty());
    }
    // With four parts the number must be numeric: "x" raises.
    EXPECT_THROW(ParseArticleKey(QStringLiteral("ArticleNr|x:InconvenienceCode|:SpecialityType|:SpecialityNr|")), DataError);
}

TEST(EDkTextsTest, YesNoAndSmallTextHelpers)
{
    EXPECT_EQ(YesNoText(true), "Yes");
    EXPECT_EQ(YesNoText(false), "No");
    EXPECT_TRUE(YesNoToBool(QStringLiteral("YES")));
    EXPECT_FALSE(YesNoToBool(QStringLiteral("no")));
    // Caught by hand rather than with EXPECT_THROW, because the message is checked too.
    try {
        YesNoToBool(QStringLiteral("J"));
        ADD_FAILURE() << "J is no yes/no text";
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "Can not convert \"J\" to boolean!");
    }

    const std::pair<const char*, bool> wildcards[] = {{"12%", true}, {"1_2", true}, {"12", false}, {"", false}};
    for (const auto& [text, expected] : wildcards)
        EXPECT_EQ(HasWildcard(QString::fromLatin1(text)), expected) << text;

    struct Filled {
        QStringList texts;
        bool all;
        bool any;
    };
    // The empty list counts as all filled but not as any filled.
    const Filled filled[] = {{{"a", ""}, false, true}, {{"a", "b"}, true, true}, {{"", ""}, false, false}, {{}, true, false}};
    for (const Filled& c : filled) {
        SCOPED_TRACE(c.texts.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(TextsFilled(c.texts, true), c.all);
        EXPECT_EQ(TextsFilled(c.texts, false), c.any);
    }
    EXPECT_EQ(AppendIfNotEmpty(QStringLiteral("12"), QStringLiteral(", ")), "12, ");
    EXPECT_EQ(AppendIfNotEmpty(QString(), QStringLiteral(", ")), "");
    EXPECT_EQ(FirstCharText(QStringLiteral("Jensen")), "J");
    EXPECT_EQ(FirstCharText(QString()), "");
    // Case is ignored and the first match wins: "b" finds "B" at 1, not the exact "b" at 2.
    EXPECT_EQ(IndexOfText(QStringLiteral("b"), {"a", "B", "b"}), 1);
    EXPECT_EQ(IndexOfText(QStringLiteral("c"), {"a", "B"}), -1);
    EXPECT_EQ(KeyValue(QStringLiteral("Module"), QStringLiteral("module|Articles")), "Articles");
    EXPECT_EQ(KeyValue(QStringLiteral("Module"), QStringLiteral("Modules|Articles")), "");
    // A value is cut at 255 characters.
    EXPECT_EQ(KeyValue(QStringLiteral("A"), QStringLiteral("A|") + QString(300, QLatin1Char('x'))).size(), 255);
}

TEST(EDkTextsTest, PeriodTextNamesWholeMonthsWeeksAndYears)
{
    // Month names come from the default locale, so it is fixed before the expected English texts
    // are compared.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    struct Case {
        QDate from;
        QDate to;
        bool withYear;
        bool longNames;
        const char* text;
    };
    // A period that is not exactly a whole month, year or Monday-to-Sunday week gives an empty
    // text. A whole year shows its number even without withYear. Weeks take the ISO year: 30
    // December 2024 starts week 1 of 2025.
    const Case cases[] = {
        {{2026, 3, 1}, {2026, 3, 31}, true, false, "Mar 2026"},
        {{2026, 3, 1}, {2026, 3, 31}, false, true, "March"},
        {{2026, 2, 1}, {2026, 2, 28}, true, true, "February 2026"},
        {{2026, 3, 1}, {2026, 3, 30}, true, false, ""},
        {{2026, 1, 1}, {2026, 12, 31}, false, false, "2026"},
        {{2024, 12, 30}, {2025, 1, 5}, true, true, "Week 1 2025"}, // week 1 that starts in December
        {{2026, 3, 2}, {2026, 3, 8}, true, false, "w10 2026"},
        {{2026, 3, 3}, {2026, 3, 9}, true, false, ""}, // not from a Monday
        {{2026, 12, 28}, {2027, 1, 3}, false, true, "Week 53"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // One flag feeds both name-length arguments, so the cases never mix long and short.
        EXPECT_EQ(PeriodText(c.withYear, c.longNames, c.longNames, c.from, c.to), c.text);
    }
    QLocale::setDefault(QLocale::c());
}

// Danish words for the week texts.
class WeekWords final : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string tells Qt that there is no translation here, and the source text is used in
        // the end.
        if (qstrcmp(context, "EDkTexts") != 0)
            return {};
        // The long word carries its own trailing space, the short one has none: hence "Uge 10" but
        // "u10".
        if (qstrcmp(source, "Week ") == 0)
            return QStringLiteral("Uge ");
        return qstrcmp(source, "w") == 0 ? QStringLiteral("u") : QString();
    }
    // Nothing is loaded into this translator, so the inherited answer would be true and
    // installTranslator would report failure.
    bool isEmpty() const override { return false; }
};

TEST(EDkTextsTest, PeriodTextSpeaksTheWeekWordsOfTheInstalledLanguage)
{
    WeekWords danish;
    ASSERT_TRUE(QCoreApplication::installTranslator(&danish));
    EXPECT_EQ(PeriodText(true, true, true, {2026, 3, 2}, {2026, 3, 8}), "Uge 10 2026");
    EXPECT_EQ(PeriodText(false, false, false, {2026, 3, 2}, {2026, 3, 8}), "u10");
    QCoreApplication::removeTranslator(&danish);
}

TEST(EDkTextsTest, WeekBoundsAreMondayToSundayOfTheIsoWeek)
{
    struct Case {
        int year;
        int week;
        QDate monday; // invalid: no such week
    };
    // 2026 has a week 53 and 2025 does not; a week that does not exist, 0 included, gives two
    // invalid dates.
    const Case cases[] = {
        {2025, 1, {2024, 12, 30}}, {2026, 10, {2026, 3, 2}}, {2026, 53, {2026, 12, 28}}, {2025, 53, {}}, {2026, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.week);
        const auto [first, last] = WeekBounds(c.year, c.week);
        EXPECT_EQ(first, c.monday);
        EXPECT_EQ(last, c.monday.isValid() ? c.monday.addDays(6) : QDate());
    }
}

TEST(EDkTextsTest, FixedTextWritesTheDecimalsInTheLocaleWithoutGroups)
{
    const struct {
        QLocale locale;
        int decimals;
        double value;
        // The decimal sign follows the locale, but thousands are not grouped: "12345,50", not
        // "12.345,50".
        const char* text;
    } cases[] = {
        {QLocale(QLocale::Danish, QLocale::Denmark), 2, 12345.5, "12345,50"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 2, 1234567.5, "1234567.50"},
        {QLocale(QLocale::English, QLocale::UnitedStates), 2, 0, "0.00"},
        {QLocale(QLocale::Danish, QLocale::Denmark), 0, -1500, "-1500"},
    };
    for (const auto& example : cases) {
        QLocale::setDefault(example.locale);
        EXPECT_EQ(FixedText(example.decimals, example.value), QString::fromLatin1(example.text)) << example.text;
    }
    QLocale::setDefault(QLocale::c());
}

TEST(EDkTextsTest, RoundMoneyRoundsHalfToEvenToHundredths)
{
    // Amounts are whole ten-thousandths, with the digit mark standing at the decimal point.
    // 12.3450 is a tie and goes to the even 12.34, 12.3550 to 12.36, while 12.3451 is past the
    // half and goes up to 12.35. Negative ties do the same: -0.0050 becomes 0.
    const std::pair<qint64, qint64> cases[] = {
        {12'3450, 12'3400}, {12'3550, 12'3600}, {12'3451, 12'3500}, {12'3449, 12'3400},
        {-1'2350, -1'2400}, {-1'2250, -1'2200}, {-50, 0},           {0, 0},
    };
    for (const auto& [raw, rounded] : cases)
        EXPECT_EQ(RoundMoney(raw), rounded) << raw;
}

} // namespace
} // namespace qor::economydk
