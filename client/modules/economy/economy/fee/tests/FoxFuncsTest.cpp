/*
 * Runs short formulas through the evaluator that CreateFoxExp returns and checks the text, number,
 * truth value or error that comes back. The tables of formulas go through one parameterised test,
 * which evaluates each as text; the later tests add their own variables and look at faults, name
 * lookup and conversions. GoogleTest builds a new fixture, and with it a new evaluator, for each
 * test, so variables do not carry over. Qt's default locale is shared by the whole process, so
 * both fixtures set it to British English and put the C locale back afterwards.
 */
#include "FoxFuncs.h"

#include "ExpressionError.h"
#include "ManualClock.h"
#include "QtPrinters.h"

#include <QDate>
#include <QLocale>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Both members point at string literals, which live as long as the program, so cases can be copied
// freely and own nothing. The test reads both as UTF-8, which the cases with Å need.
struct FormulaCase {
    const char* formula;
    const char* text; // the result as text
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormulaCase. Without it a failing case would be listed by its raw bytes or pointers instead of
// its formula.
void PrintTo(const FormulaCase& c, std::ostream* os)
{
    *os << c.formula;
}

// An evaluator in a British locale at a fixed time (24 December 2026 10:20:30.456) with a few
// variables: d (5 March 2010, a Friday), s ("banana"), n (12) and x (2.5).
class FoxFormulaTest : public ::testing::TestWithParam<FormulaCase> {
protected:
    void SetUp() override
    {
        // m_fox already exists here, because members are built before SetUp runs. The British
        // formats in the cases thus rely on the evaluator reading the default locale after its
        // creation.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        m_fox->AddVariable(QStringLiteral("d"), {}, QDate(2010, 3, 5));
        m_fox->AddVariable(QStringLiteral("s"), {}, QStringLiteral("banana"));
        m_fox->AddVariable(QStringLiteral("n"), {}, 12);
        m_fox->AddVariable(QStringLiteral("x"), {}, 2.5);
    }
    // Goes back to the C locale, not to whatever was the default before the test.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // The result comes back through the second argument of EvaluateAsString. Errors are not caught
    // here, so a formula that raises one fails its case.
    QString Text(const char* formula)
    {
        QString text;
        m_fox->EvaluateAsString(QString::fromUtf8(formula), text);
        return text;
    }

    // The clock is not passed to the evaluator, yet date(), time() and seconds() are expected to
    // give its time. It is declared before m_fox, so it is built first and destroyed last.
    test::ManualClock m_clock{QDateTime(QDate(2026, 12, 24), QTime(10, 20, 30, 456))};
    std::shared_ptr<IFoxExp> m_fox = CreateFoxExp();
};

TEST_P(FoxFormulaTest, GivesTheResult)
{
    EXPECT_EQ(Text(GetParam().formula), QString::fromUtf8(GetParam().text));
}

// Positions count from 1, and 0 means not found. at('aa', 'aaaa', 2) gives 2 because matches may
// overlap (starts 1, 2, 3), while occurs and strtran step past each match and find two. chrtran
// keeps c, as 'XY' has no third character. lower and upper leave Å and å alone, though isalpha
// accepts Å. padc puts the odd fill character on the left, and padl cuts a long text at its end.
// proper capitalises words and collapses blanks outside double quotes; inside them it only lowers
// letters.
INSTANTIATE_TEST_SUITE_P(
    Text, FoxFormulaTest,
    ::testing::Values(
        FormulaCase{"alltrim('  ab c ')", "ab c"}, FormulaCase{"ltrim('  ab ') + '|'", "ab |"},
        FormulaCase{"rtrim('  ab ') + '|'", "  ab|"}, FormulaCase{"trim('ab  ') + '|'", "ab|"}, FormulaCase{"asc('A')", "65"},
        FormulaCase{"asc('')", "0"}, FormulaCase{"chr(66)", "B"}, FormulaCase{"at('a', s)", "2"},
        FormulaCase{"at('a', s, 2)", "4"}, FormulaCase{"at('aa', 'aaaa', 2)", "2"}, FormulaCase{"at('a', s, 0)", "0"},
        FormulaCase{"at('x', s)", "0"}, FormulaCase{"atc('AN', s, 2)", "4"}, FormulaCase{"rat('a', s)", "6"},
        FormulaCase{"rat('a', s, 2)", "4"}, FormulaCase{"rat('aa', 'aaaa', 2)", "2"}, FormulaCase{"rat('x', s)", "0"},
        FormulaCase{"occurs('aa', 'aaaa')", "2"}, FormulaCase{"occurs('', 'aaaa')", "0"},
        FormulaCase{"chrtran('abcabc', 'abc', 'XY')", "XYcXYc"}, FormulaCase{"isalpha('Åb')", "True"},
        FormulaCase{"isalpha('1b')", "False"}, FormulaCase{"isdigit('7a')", "True"}, FormulaCase{"isdigit('')", "False"},
        FormulaCase{"islower('aB')", "True"}, FormulaCase{"islower('Ab')", "False"}, FormulaCase{"isupper('Ab')", "True"},
        FormulaCase{"isupper('1')", "False"}, FormulaCase{"left(s, 3)", "ban"}, FormulaCase{"right(s, 2)", "na"},
        FormulaCase{"len(s)", "6"}, FormulaCase{"lower('ÅbC')", "Åbc"}, FormulaCase{"upper('åbc')", "åBC"},
        FormulaCase{"padc('ab', 5, '*')", "**ab*"}, FormulaCase{"padc('ab', 5, '')", "ab"},
        FormulaCase{"padc('abcdef', 3)", "abc"}, FormulaCase{"padl('abc', 2)", "ab"}, FormulaCase{"padl('ab', 4, '0')", "00ab"},
        FormulaCase{"padr('ab', 4) + '|'", "ab  |"}, FormulaCase{"proper('  hELLO   wORLD ')", "Hello World"},
        FormulaCase{"proper('say \"big  WORLD\" now')", "Say \"big  world\" Now"}, FormulaCase{"replicate('ab', 3)", "ababab"},
        FormulaCase{"replicate('ab', -1)", ""}, FormulaCase{"soundex('Robert')", "R163"},
        FormulaCase{"soundex('Ashcraft')", "A261"}, FormulaCase{"soundex('Tymczak')", "T522"},
        FormulaCase{"soundex('Lee')", "L000"}, FormulaCase{"space(3) + '|'", "   |"},
        FormulaCase{"strtran('a-b-c-d', '-', '+', 2, 1)", "a-b+c-d"}, FormulaCase{"strtran('a-b-c-d', '-', '+')", "a+b+c+d"},
        FormulaCase{"strtran('aaaa', 'aa', 'b')", "bb"}, FormulaCase{"strtran('', '-', '+')", ""},
        FormulaCase{"stuff('abcdef', 2, 3, 'XY')", "aXYef"}, FormulaCase{"substring(s, 2, 3)", "ana"},
        FormulaCase{"substr(s, 4)", "ana"}, FormulaCase{"SUBS(s, 1, 1)", "b"}));

// round takes a half to the even neighbour: 2.5 gives 2, 3.5 gives 4, and 1250 to hundreds gives
// 1200. mod works on whole numbers, so 7.5 counts as 8 and leaves 2, and the result has the sign
// of the first operand. The annuity cases at rate 0.1 can be checked by hand: fv is 100 * 1.1 +
// 100 = 210, pv is 121 / 1.1 + 121 / 1.21 = 210, and payment turns 210 back into 121. At rate 0
// they are plain products or quotients. The outer round calls remove floating-point noise.
INSTANTIATE_TEST_SUITE_P(
    Number, FoxFormulaTest,
    ::testing::Values(FormulaCase{"abs(-3)", "3"}, FormulaCase{"ceiling(2.1)", "3"}, FormulaCase{"ceiling(-2.1)", "-2"},
                      FormulaCase{"floor(-2.1)", "-3"}, FormulaCase{"int(-2.9)", "-2"}, FormulaCase{"int(2.9)", "2"},
                      FormulaCase{"round(2.5, 0)", "2"}, FormulaCase{"round(3.5, 0)", "4"},
                      FormulaCase{"round(1234, -2)", "1200"}, FormulaCase{"round(1250, -2)", "1200"},
                      FormulaCase{"round(1.2345, 2)", "1.23"}, FormulaCase{"mod(7, 3)", "1"}, FormulaCase{"mod(-7, 3)", "-1"},
                      FormulaCase{"mod(7.5, 3)", "2"}, FormulaCase{"sign(-4)", "-1"}, FormulaCase{"sign(0)", "0"},
                      FormulaCase{"sign(x)", "1"}, FormulaCase{"sqrt(16)", "4"}, FormulaCase{"exp(0)", "1"},
                      FormulaCase{"log(1)", "0"}, FormulaCase{"log10(1000)", "3"}, FormulaCase{"round(pi(), 4)", "3.1416"},
                      FormulaCase{"round(rtod(pi()), 6)", "180"}, FormulaCase{"round(dtor(180), 6)", "3.141593"},
                      FormulaCase{"round(sin(dtor(90)), 6)", "1"}, FormulaCase{"round(cos(0), 6)", "1"},
                      FormulaCase{"round(tan(0), 6)", "0"}, FormulaCase{"round(acos(1), 6)", "0"},
                      FormulaCase{"round(asin(1) * 2, 6)", "3.141593"}, FormulaCase{"round(atan(1) * 4, 6)", "3.141593"},
                      FormulaCase{"round(atn2(1, -1), 6)", "2.356194"}, FormulaCase{"fv(100, 0, 12)", "1200"},
                      FormulaCase{"round(fv(100, 0.1, 2), 6)", "210"}, FormulaCase{"pv(100, 0, 12)", "1200"},
                      FormulaCase{"round(pv(121, 0.1, 2), 6)", "210"}, FormulaCase{"payment(1200, 0, 12)", "100"},
                      FormulaCase{"round(payment(210, 0.1, 2), 6)", "121"}));

// dow counts from Sunday as 1, so Friday is 6 and two days later is 1. gomonth keeps to the end of
// a shorter month: 31 January plus one month is 28 February. seconds() is 10 * 3600 + 20 * 60 + 30
// = 37230 without the fraction, and time(1) cuts 456 ms to 45 hundredths instead of rounding to
// 46.
INSTANTIATE_TEST_SUITE_P(Date, FoxFormulaTest,
                         ::testing::Values(FormulaCase{"cdow(d)", "Friday"}, FormulaCase{"cmonth(d)", "March"},
                                           FormulaCase{"day(d)", "5"}, FormulaCase{"month(d)", "3"},
                                           FormulaCase{"year(d)", "2010"}, FormulaCase{"dow(d)", "6"},
                                           FormulaCase{"dow(d + 2)", "1"}, FormulaCase{"dmy(d)", "5 March 2010"},
                                           FormulaCase{"mdy(d)", "March 5, 2010"}, FormulaCase{"dtoc(d)", "05/03/2010"},
                                           FormulaCase{"dtoc(ctod('31/12/2009'))", "31/12/2009"},
                                           FormulaCase{"dtoc(gomonth(ctod('31/01/2010'), 1))", "28/02/2010"},
                                           FormulaCase{"dtoc(gomonth(d, -3))", "05/12/2009"},
                                           FormulaCase{"dtoc(date())", "24/12/2026"}, FormulaCase{"seconds()", "37230"},
                                           FormulaCase{"time()", "10:20:30"}, FormulaCase{"time(1)", "10:20:30.45"}));

// between includes both ends. inlist wants equality, not a common beginning, so 'ban' is not found
// in "banana", and a call without a list gives False. A text of blanks counts as empty.
INSTANTIATE_TEST_SUITE_P(Logical, FoxFormulaTest,
                         ::testing::Values(FormulaCase{"between(5, 1, 5)", "True"}, FormulaCase{"between(6, 1, 5)", "False"},
                                           FormulaCase{"between('b', 'a', 'c')", "True"}, FormulaCase{"empty('   ')", "True"},
                                           FormulaCase{"empty(0)", "True"}, FormulaCase{"empty(0.0)", "True"},
                                           FormulaCase{"empty(s)", "False"}, FormulaCase{"empty(1)", "False"},
                                           FormulaCase{"isblank('')", "True"}, FormulaCase{"iif(n > 10, 'big', 'small')", "big"},
                                           FormulaCase{"iif(.F., 'big', 'small')", "small"},
                                           FormulaCase{"inlist(3, 1, 2, 3)", "True"}, FormulaCase{"inlist(4, 1, 2, 3)", "False"},
                                           FormulaCase{"inlist(4)", "False"}, FormulaCase{"inlist('ban', s)", "False"},
                                           FormulaCase{"iscolor()", "True"}, FormulaCase{"max(3, 9, 4)", "9"},
                                           FormulaCase{"max('b', 'c', 'a')", "c"}, FormulaCase{"min(3, 9, 1.5)", "1.5"},
                                           FormulaCase{"min(2, 2.0)", "2"}));

// str treats the width as a minimum: 1234.5 at width 2 still gives all four digits, and 2.5 at
// width 1 stays three characters long. It also rounds the half up to 1235, where round would go to
// the even 1234. type gives a truth value an N code, like the numbers.
INSTANTIATE_TEST_SUITE_P(Conversion, FoxFormulaTest,
                         ::testing::Values(FormulaCase{"type(12)", "N12"}, FormulaCase{"type(x)", "N2"},
                                           FormulaCase{"type(s)", "C"}, FormulaCase{"type(d)", "D"},
                                           FormulaCase{"type(.T.)", "N1"}, FormulaCase{"str(3.14159, 8, 2)", "    3.14"},
                                           FormulaCase{"str(n, 4)", "  12"}, FormulaCase{"str(1234.5, 2)", "1235"},
                                           FormulaCase{"val('42') + 1", "43"}, FormulaCase{"len(str(x, 1, 1))", "3"}));

class FoxExpTest : public ::testing::Test {
protected:
    // m_fox is built before this body runs, so here too the evaluator exists before the British
    // locale is set.
    FoxExpTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~FoxExpTest() override { QLocale::setDefault(QLocale::c()); }

    std::shared_ptr<IFoxExp> m_fox = CreateFoxExp();
};

TEST_F(FoxExpTest, FailingCallsRaiseTheEvaluatorsError)
{
    // val takes whole numbers only, so '4.5' fails just like '4x'. Rates of -1 and below make 1 +
    // rate zero or negative, and the annuity functions refuse them. 1e20 fits a double but not a
    // 64-bit integer, so ceiling fails although a float is asked for.
    struct Case {
        const char* formula;
        ExpressionFault fault;
    } const cases[] = {
        {"xyzw(1)", ExpressionFault::UndefinedFunction},
        {"su(1)", ExpressionFault::UndefinedFunction},
        {"unknown + 1", ExpressionFault::UndefinedIdentifier},
        {"val('4x')", ExpressionFault::Conversion},
        {"val('4.5')", ExpressionFault::Conversion},
        {"mod(5, 0)", ExpressionFault::Conversion},
        {"ctod('31/02/2010')", ExpressionFault::Conversion},
        {"fv(100, -1, 2)", ExpressionFault::Conversion},
        {"pv(100, -2, 2)", ExpressionFault::Conversion},
        {"payment(100, -1, 2)", ExpressionFault::Conversion},
        {"round(1, 38)", ExpressionFault::Conversion},
        {"sqrt(-1)", ExpressionFault::Conversion},
        {"log(0)", ExpressionFault::Conversion},
        {"ceiling(1e20)", ExpressionFault::Conversion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        try {
            m_fox->EvaluateAsFloat(QString::fromUtf8(c.formula));
            ADD_FAILURE() << "no error";
        } catch (const ExpressionError& error) {
            // The message is shown only when the fault differs, to tell which error came instead.
            EXPECT_EQ(error.Fault(), c.fault) << error.Message().toStdString();
        }
    }
    try {
        m_fox->EvaluateAsFloat(QStringLiteral("XYZW(1)"));
        ADD_FAILURE() << "no error";
    } catch (const ExpressionError& error) {
        // Pins the exact wording, including the blank after the parenthesis and the function's
        // name as the formula writes it.
        EXPECT_EQ(error.Message(), QStringLiteral("función no definida ( 'XYZW')"));
    }
}

TEST_F(FoxExpTest, TooFewArgumentsAreRefusedWithTheFunctionsNeed)
{
    // Each call is one argument short: stuff needs four, iif three, substr and left two, and abs
    // one.
    const char* const formulas[] = {"substr('abc')", "left('abc')", "stuff('a', 1, 1)", "iif(.T., 1)", "abs()"};
    for (const char* formula : formulas) {
        SCOPED_TRACE(formula);
        EXPECT_THROW(m_fox->EvaluateAsFloat(QString::fromUtf8(formula)), TFoxArgumentError);
    }
    try {
        m_fox->EvaluateAsFloat(QStringLiteral("substring('abc')"));
    } catch (const TFoxArgumentError& error) {
        // The number is the least that will do. The third argument may be left out, as substr(s,
        // 4) in the text cases shows.
        EXPECT_EQ(error.Message(), QStringLiteral("The function substring needs 2 arguments."));
    }
}

TEST_F(FoxExpTest, VariablesAreFoundByAliasAndNameWithoutRegardToCase)
{
    // Blanks around names and aliases are ignored. The three variables share a name but not an
    // alias, so none hides another: plain fee stays 10 although two more were added later.
    m_fox->AddVariable(QStringLiteral(" Fee "), {}, 10);
    m_fox->AddVariable(QStringLiteral("Fee"), QStringLiteral(" cash "), 20);
    m_fox->AddVariable(QStringLiteral("Fee"), QStringLiteral("card"), 30);
    EXPECT_EQ(m_fox->EvaluateAsInteger(QStringLiteral("fee")), 10);
    EXPECT_EQ(m_fox->EvaluateAsInteger(QStringLiteral("CASH->fee")), 20);
    // A dot separates alias and name just as -> does: 30 + 10 = 40.
    EXPECT_EQ(m_fox->EvaluateAsInteger(QStringLiteral("card.Fee + fee")), 40);
    // An unknown alias is an error; the lookup does not fall back to the plain Fee.
    EXPECT_THROW(m_fox->EvaluateAsInteger(QStringLiteral("other->fee")), ExpressionError);
}

// Names that differ only in case are the same variable. Other is added between two of them and
// must stay reachable, so the last formula is 3 * 10 + 5 = 35.
TEST_F(FoxExpTest, TheVariableAddedLastHidesTheOlderOnes)
{
    m_fox->AddVariable(QStringLiteral("Rate"), {}, 1);
    m_fox->AddVariable(QStringLiteral("rate"), {}, 2);
    m_fox->AddVariable(QStringLiteral("Other"), {}, 5);
    EXPECT_EQ(m_fox->EvaluateAsInteger(QStringLiteral("Rate")), 2);
    m_fox->AddVariable(QStringLiteral("RATE"), {}, 3);
    EXPECT_EQ(m_fox->EvaluateAsInteger(QStringLiteral("rate * 10 + other")), 35);
}

TEST_F(FoxExpTest, ManyVariablesStayReadable)
{
    for (int i = 1; i <= 120; ++i)
        m_fox->AddVariable(QStringLiteral("v%1").arg(i), {}, i);
    // Reads the first, the last and two from the middle: 1 + 50 + 51 + 120 = 222.
    EXPECT_EQ(m_fox->EvaluateAsInteger(QStringLiteral("v1 + v50 + v51 + v120")), 222);
}

TEST_F(FoxExpTest, TheFourEvaluationsConvertTheResult)
{
    m_fox->AddVariable(QStringLiteral("nothing"), {}, QVariant());
    EXPECT_TRUE(m_fox->EvaluateAsBoolean(QStringLiteral("len('ab') = 2")));
    // A null value counts as false, and as text it becomes empty and replaces the old content.
    EXPECT_FALSE(m_fox->EvaluateAsBoolean(QStringLiteral("nothing")));
    // int cuts 7.9 to 7 before the multiplication; rounding would give 16.
    EXPECT_EQ(m_fox->EvaluateAsInteger(QStringLiteral("int(7.9) * 2")), 14);
    EXPECT_DOUBLE_EQ(m_fox->EvaluateAsFloat(QStringLiteral("val('3') / 2")), 1.5);
    QString text = QStringLiteral("old");
    m_fox->EvaluateAsString(QStringLiteral("nothing"), text);
    EXPECT_EQ(text, QString());
}

TEST_F(FoxExpTest, TextVariablesAreReadAsNumbersInTheUsersLocale)
{
    // Set after the evaluator was created, and still the decimal comma in "0,5" and in the output
    // of str must follow it.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    m_fox->AddVariable(QStringLiteral("Rate"), {}, QStringLiteral("0,5"));
    m_fox->AddVariable(QStringLiteral("TotalFee"), {}, 150.0);
    EXPECT_DOUBLE_EQ(m_fox->EvaluateAsFloat(QStringLiteral("TotalFee * Rate")), 75.0);
    QString text;
    m_fox->EvaluateAsString(QStringLiteral("str(Rate, 5, 2)"), text);
    EXPECT_EQ(text, QStringLiteral(" 0,50"));
    // ctod reads the Swedish date order, while dtos gives year, month and day without separators.
    m_fox->EvaluateAsString(QStringLiteral("dtos(ctod('2010-03-05'))"), text);
    EXPECT_EQ(text, QStringLiteral("20100305"));
}

} // namespace
} // namespace qor
