/*
 * Pins the results of the economy helper functions with tables of cases, using datasets built in
 * memory and no backend. A dataset gets its field definitions first, then its rows through Append
 * and Post. SCOPED_TRACE adds the current case to a failure message, since the loops share their
 * assertions. In amounts such as 125'0000 the last four digits are the decimals. The locale tests
 * change the default of the whole process and must set it again before they end.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade::Fields;

TEST(EconomyFunctionsTest, CaptionsNameTheKnownTypesOnly)
{
    // One number goes through both functions, because payment types and event types overlap from 1
    // to 4. The rows 0, 9, 100 and 107 lie just outside the known ranges.
    const struct Case {
        int type;
        const char* payment;
        const char* event;
    } cases[] = {
        {0, "", ""},
        {1, "Cash", "Opening cash register "},
        {2, "Invoice", "Balance from previous session"},
        {3, "Card", "Cash removal for deposit"},
        {4, "Invoice basis", "Cash deficit"},
        {5, "", "Cash surplus"},
        {8, "", "Session log on for user"},
        {9, "", ""},
        {100, "", ""},
        {101, "", "Start up change"},
        {102, "", "Log on change amount for"},
        {103, "", "Alter cash register change amount"},
        {104, "", "Alter cash register change amount"},
        {105, "", "Alter personal change amount"},
        {106, "", "Alter personal change amount"},
        {107, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // For an unknown type the function returns a null string, which Qt compares as equal to an
        // empty one.
        EXPECT_EQ(PaymentTypeCaption(c.type), QString::fromLatin1(c.payment));
        EXPECT_EQ(CashEventCaption(c.type), QString::fromLatin1(c.event));
    }
}

TEST(EconomyFunctionsTest, EventSumsSeparateCashMovementsFromTheChangeFundExactly)
{
    // The row with 99, 100 and 101 straddles the boundary: its 20'000 of type 100 must appear in
    // neither sum. In the deficit row 12345678 - 10000000 - 1 leaves 2345677 for the register, and
    // 5000000 - 2500000 leaves 2500000 for the change fund.
    const struct Case {
        const char* what;
        QList<std::pair<int, qint64>> events; // type, amount in ten-thousandths
        // The underscore is needed because register is a reserved word in C++.
        qint64 register_;
        qint64 change;
    } cases[] = {
        {"no events", {}, 0, 0},
        {"99, 100 and 101", {{99, 10'000}, {100, 20'000}, {101, 40'000}}, 10'000, 40'000},
        {"a day with a deficit",
         {{1, 0}, {2, 1'234'5678}, {3, -1'000'0000}, {4, -1}, {101, 500'0000}, {103, -250'0000}},
         1'234'5678 - 1'000'0000 - 1,
         250'0000},
        {"amounts far beyond a double's exact cents", {{2, 900'000'000'000'000'1}, {2, 1}}, 900'000'000'000'000'2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSet events;
        events.AddFieldDef({kEventType, FieldType::Integer});
        events.AddFieldDef({kAmount, FieldType::Currency});
        for (const auto& [type, amount] : c.events) {
            events.Append();
            events.FieldByName(kEventType).SetValue(type);
            // The raw setter takes ten-thousandths as an integer, so the last digit of the largest
            // row reaches the sum unrounded.
            events.FieldByName(kAmount).SetAsCurrencyRaw(amount);
            events.Post();
        }
        EXPECT_EQ(SumRegisterEvents(events), c.register_);
        EXPECT_TRUE(events.Eof());
        // The dataset still stands at its end here, so a right result also proves that the sum
        // rewinds it.
        EXPECT_EQ(SumChangeEvents(events), c.change);
    }
}

TEST(EconomyFunctionsTest, ACloneTakesEveryFieldDefinitionAndNoRow)
{
    DataSet source;
    // The definitions differ in type, size and the required flag, so losing one of these
    // attributes would change the text compared below.
    source.AddFieldDef({kEventType, FieldType::Integer, 0, true});
    source.AddFieldDef({QStringLiteral("Text"), FieldType::String, 30});
    source.AddFieldDef({kAmount, FieldType::Currency});
    // The source gets a row so that the final IsEmpty check means something.
    source.Append();
    source.FieldByName(kEventType).SetValue(1);
    source.Post();
    DataSet target;
    // A field the target already has must stay, and stay first, because cloning appends.
    target.AddFieldDef({QStringLiteral("Own"), FieldType::Boolean});
    CloneFieldDefs(source, target);
    QStringList cloned;
    for (const FieldDef& def : target.FieldDefs())
        cloned << QStringLiteral("%1:%2:%3:%4").arg(def.name).arg(int(def.type)).arg(def.size).arg(def.required);
    // Behind the name stand the numeric field type, the size and the required flag. The type
    // numbers follow the FieldType enumeration, so reordering that changes these strings.
    EXPECT_EQ(cloned, QStringList({"Own:3:0:0", "EventType:6:0:1", "Text:1:30:0", "Amount:9:0:0"}));
    EXPECT_TRUE(target.IsEmpty());
}

TEST(EconomyFunctionsTest, TheTaxOfAGrossAmountIsRoundedHalfToEvenToATenThousandth)
{
    // At 100 percent the tax is half the amount, which produces exact ties: 1 gives 0.5 and rounds
    // to 0, 3 gives 1.5 and rounds to 2, 5 gives 2.5 and also rounds to 2. The other rows check
    // ordinary rounding, as with 6 percent of 100000, where 600000 / 106 is about 5660.4 and
    // becomes 5660.
    const struct Case {
        double percentage;
        qint64 amount; // ten-thousandths
        qint64 tax;
    } cases[] = {
        {25, 125'0000, 25'0000},
        {12, 112'0000, 12'0000},
        {6, 10'0000, 5660},
        {6, 106'0000, 6'0000},
        {0, 99'9999, 0},
        {25, 0, 0},
        {100, 1, 0},
        {100, 3, 2},
        {100, 5, 2},
        {100, -3, -2},
        {25, -125'0000, -25'0000},
        {25, 1'000'000'000'0000, 200'000'000'0000},
        {25, 3, 1},
        {6, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1% of %2").arg(c.percentage).arg(c.amount).toStdString());
        EXPECT_EQ(TaxOfGross(c.percentage, c.amount), c.tax);
    }
}

TEST(EconomyFunctionsTest, AmountsShowTwoDecimalsInTheUsersLocale)
{
    // Two of the four stored decimals are dropped for display: 125 stands for 0.0125 and shows as
    // 0.01.
    const struct Case {
        QLocale::Language language;
        qint64 raw;
        const char* text;
    } cases[] = {
        {QLocale::English, 937500, "93.75"}, {QLocale::English, -937500, "-93.75"},
        {QLocale::English, 125, "0.01"},     {QLocale::English, 12345678900, "1,234,567.89"},
        {QLocale::Swedish, 937500, "93,75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The function under test builds a default QLocale on each call, so the default is the way
        // to choose its language.
        QLocale::setDefault(QLocale(c.language, c.language == QLocale::English ? QLocale::UnitedKingdom : QLocale::Sweden));
        EXPECT_EQ(EcAmountText(c.raw), QString::fromUtf8(c.text));
    }
    // Later tests in the process would otherwise inherit the Swedish locale of the last row.
    QLocale::setDefault(QLocale::c());
}

TEST(EconomyFunctionsTest, CurrencyAmountsShowTheLocalesSymbolAndTwoDecimals)
{
    // The blank before the krone symbol is a no-break space, and the Swedish minus is U+2212
    // rather than a hyphen. The two pound rows lie on either side of a rounding tie: 93.7549 shows
    // as 93.75 and 93.7551 as 93.76.
    const struct Case {
        QLocale locale;
        qint64 raw;
        const char* text;
    } cases[] = {
        {QLocale(QLocale::Danish, QLocale::Denmark), 937500, "93,75\u00a0kr."},
        {QLocale(QLocale::Danish, QLocale::Denmark), 12345678900, "1.234.567,89\u00a0kr."},
        {QLocale(QLocale::Swedish, QLocale::Sweden), 125, "0,01\u00a0kr"},
        {QLocale(QLocale::Swedish, QLocale::Sweden), -937500,
         "\u2212"
         "93,75\u00a0kr"},
        {QLocale(QLocale::Swedish, QLocale::Sweden), 0, "0,00\u00a0kr"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 937549,
         "\u00a3"
         "93.75"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 937551,
         "\u00a3"
         "93.76"},
    };
    // Copies the current default before the loop replaces it. A failed EXPECT does not leave the
    // function, so the restoring line below is still reached.
    const QLocale previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        QLocale::setDefault(c.locale);
        EXPECT_EQ(EcCurrencyText(c.raw), QString::fromUtf8(c.text));
    }
    QLocale::setDefault(previous);
}

TEST(EconomyFunctionsTest, TheTextBetweenTwoMarksIsExtracted)
{
    // Adjacent marks as in "<>" count as a match and write an empty text, unlike a missing mark,
    // which leaves "kept". In "a>b<c>d" the first end mark is ignored because it comes before the
    // start mark.
    const struct Case {
        const char* text;
        const char* start;
        const char* end;
        const char* result; // "kept" stands for the result left as it was
    } cases[] = {
        {"Ref: <A123> end", "<", ">", "A123"},
        {"[x][y]", "[", "]", "x"},
        {"<>", "<", ">", ""},
        {"a>b<c>d", "<", ">", "c"},
        {"no marks", "<", ">", "kept"},
        {"only <start", "<", ">", "kept"},
        {"", "<", ">", "kept"},
        {"<x>", "", ">", "kept"},
        {"<x>", "<", "", "kept"},
        {"KEY=value;", "KEY=", ";", "value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Set anew in each round, so that a text left from the row before cannot pass for a
        // result.
        QString result = QStringLiteral("kept");
        ExtractBetween(QString::fromUtf8(c.text), QString::fromUtf8(c.start), QString::fromUtf8(c.end), result);
        EXPECT_EQ(result, QString::fromUtf8(c.result));
    }
}

} // namespace
} // namespace qor
