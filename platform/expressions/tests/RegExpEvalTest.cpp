/*
 * Tests the path from input text through the regular expression and the formula to a typed value.
 * The fixture sets a pattern and an input that match, so most tests change just the part they are
 * about. Results are checked in two ways: the returned flag, and an out value that starts with a
 * marker and must keep it on failure. A manual clock and scripted dialogs stand in for the time
 * and the user, which lets the rule functions be checked through real formulas.
 */
#include "RegExpEval.h"

#include "DialogService.h"
#include "ManualClock.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// A marker that no formula here produces, so finding it afterwards shows that nothing was written.
constexpr double kUnchanged = -1234.5;

// A date-of-birth rule over a twelve-digit personal number; today is 2024-12-18.
class RegExpEvalTest : public ::testing::Test {
protected:
    RegExpEvalTest()
    {
        // On the input below, the groups are atom(1) = 1981, atom(2) = 12, atom(3) = 18 and
        // atom(4) = 9876.
        m_eval.SetRegExp(QStringLiteral("(\\d{4})(\\d{2})(\\d{2})-(\\d{4})"));
        m_eval.SetInput(QStringLiteral("19811218-9876"));
    }

    // Returns the marker text "unchanged" when the evaluation fails, so a caller can tell a
    // failure from an empty result even without matched.
    QString EvalString(const QString& formula, bool* matched = nullptr)
    {
        m_eval.SetFormula(formula);
        QString value = QStringLiteral("unchanged");
        const bool result = m_eval.EvalString(value);
        if (matched)
            *matched = result;
        return value;
    }

    // This is the 43rd birthday of the date in the input, the edge at which an age changes.
    test::ManualClock m_clock{QDateTime(QDate(2024, 12, 18), QTime(10, 0))};
    TZVRegExpEval m_eval;
};

TEST_F(RegExpEvalTest, EvaluatesTheFormulaOverTheMatch)
{
    bool matched = false;
    EXPECT_EQ(EvalString(QStringLiteral("atom(4) + '/' + atom(1)"), &matched), QStringLiteral("9876/1981"));
    EXPECT_TRUE(matched);
}

TEST_F(RegExpEvalTest, AMatchAnywhereCounts)
{
    m_eval.SetInput(QStringLiteral("number: 19811218-9876 (checked)"));
    EXPECT_TRUE(m_eval.Matches());
    // atom(0) is the whole match, without the text around it.
    EXPECT_EQ(EvalString(QStringLiteral("atom(0)")), QStringLiteral("19811218-9876"));
}

TEST_F(RegExpEvalTest, DefaultExpressionMatchesEverything)
{
    TZVRegExpEval eval;
    eval.SetInput(QStringLiteral("anything"));
    eval.SetFormula(QStringLiteral("atom(0)"));
    QString value;
    EXPECT_TRUE(eval.EvalString(value));
    EXPECT_EQ(value, QStringLiteral("anything"));
}

// Each Eval returns false and leaves its out value alone.
void ExpectEveryEvalFails(TZVRegExpEval& eval)
{
    QString text = QStringLiteral("unchanged");
    // Starts as true, since false is what a careless failure path would most likely leave behind.
    bool flag = true;
    double number = kUnchanged;
    double date = kUnchanged;
    EXPECT_FALSE(eval.EvalString(text));
    EXPECT_FALSE(eval.EvalBoolean(flag));
    EXPECT_FALSE(eval.EvalFloat(number));
    EXPECT_FALSE(eval.EvalDate(date));
    EXPECT_EQ(text, QStringLiteral("unchanged"));
    EXPECT_TRUE(flag);
    EXPECT_EQ(number, kUnchanged);
    EXPECT_EQ(date, kUnchanged);
}

TEST_F(RegExpEvalTest, NoMatchLeavesTheValueUnchanged)
{
    // The pattern wants eight digits before the first hyphen. The formula is a valid one, so the
    // failure can only come from the match.
    m_eval.SetInput(QStringLiteral("1981-12-18"));
    m_eval.SetFormula(QStringLiteral("1"));
    EXPECT_FALSE(m_eval.Matches());
    ExpectEveryEvalFails(m_eval);
}

TEST_F(RegExpEvalTest, FailingFormulaLeavesTheValueUnchanged)
{
    // The formula lacks an operand but the input still matches: Matches does not depend on the
    // formula.
    m_eval.SetFormula(QStringLiteral("1 +"));
    EXPECT_TRUE(m_eval.Matches());
    ExpectEveryEvalFails(m_eval);
}

TEST_F(RegExpEvalTest, InvalidExpressionNeverMatches)
{
    m_eval.SetRegExp(QStringLiteral("(\\d+"));
    m_eval.SetFormula(QStringLiteral("1"));
    EXPECT_FALSE(m_eval.Matches());
    ExpectEveryEvalFails(m_eval);
}

TEST_F(RegExpEvalTest, CatastrophicBacktrackingStopsAtTheLimit)
{
    // The second branch matches, but only after the first has backtracked through every split of
    // the a's: a handful for 10 of them, far beyond the limit for 30.
    m_eval.SetRegExp(QStringLiteral("^(?:(a|aa)+b|a+c)$"));
    // A run of n a's splits into pieces of one and two in 89 ways for n = 10, but in 1346269 ways
    // for n = 30, against a limit of 100000. Both inputs fit the second branch, so the second
    // result is false only because of the limit.
    m_eval.SetInput(QString(10, QLatin1Char('a')) + QLatin1Char('c'));
    EXPECT_TRUE(m_eval.Matches());
    m_eval.SetInput(QString(30, QLatin1Char('a')) + QLatin1Char('c'));
    EXPECT_FALSE(m_eval.Matches());
}

TEST_F(RegExpEvalTest, LongPatternsAndInputsAreRefused)
{
    // Pattern and input are equally long, so they match whenever the pattern is accepted. One
    // character more would match too, which leaves the refusal as the reason for false.
    m_eval.SetRegExp(QString(TZVRegExpEval::kMaxPatternLength, QLatin1Char('a')));
    m_eval.SetInput(QString(TZVRegExpEval::kMaxPatternLength, QLatin1Char('a')));
    EXPECT_TRUE(m_eval.Matches());
    m_eval.SetRegExp(QString(TZVRegExpEval::kMaxPatternLength + 1, QLatin1Char('a')));
    m_eval.SetInput(QString(TZVRegExpEval::kMaxPatternLength + 1, QLatin1Char('a')));
    EXPECT_FALSE(m_eval.Matches());

    // The pattern is short now, so the input's own limit, ten times as large, is what decides.
    m_eval.SetRegExp(QStringLiteral("a"));
    m_eval.SetInput(QString(TZVRegExpEval::kMaxInputLength, QLatin1Char('a')));
    EXPECT_TRUE(m_eval.Matches());
    m_eval.SetInput(QString(TZVRegExpEval::kMaxInputLength + 1, QLatin1Char('a')));
    EXPECT_FALSE(m_eval.Matches());
}

TEST_F(RegExpEvalTest, EvalBooleanAndFloatConvertTheResult)
{
    // atom(2) is the text "12"; val makes it a number, and 12 * 2 + 0.5 = 24.5.
    m_eval.SetFormula(QStringLiteral("val(atom(2)) * 2 + 0.5"));
    double number = kUnchanged;
    EXPECT_TRUE(m_eval.EvalFloat(number));
    EXPECT_EQ(number, 24.5);
    // True because "=" tests for a prefix, and "1981" starts with "19".
    m_eval.SetFormula(QStringLiteral("atom(1) = '19'"));
    bool flag = false;
    EXPECT_TRUE(m_eval.EvalBoolean(flag));
    EXPECT_TRUE(flag);
}

TEST_F(RegExpEvalTest, EvalDateGivesTheOleDate)
{
    struct Case {
        const char* formula;
        double expected;
    };
    // An OLE date counts days from 1899-12-30, so 1981-12-18 is 29938. A plain number is taken as
    // such a date already and keeps its fraction.
    for (const Case& c : {Case{"encodedate(atom(1), atom(2), atom(3))", 29938.0}, Case{"encodedate(2024, 2, 29)", 45351.0},
                          Case{"45351.5", 45351.5}}) {
        m_eval.SetFormula(QString::fromUtf8(c.formula));
        double date = kUnchanged;
        EXPECT_TRUE(m_eval.EvalDate(date)) << c.formula;
        EXPECT_EQ(date, c.expected) << c.formula;
    }
    // Text that looks like a date is not converted; the formula has to use encodedate.
    m_eval.SetFormula(QStringLiteral("'1981-12-18'"));
    double date = kUnchanged;
    EXPECT_FALSE(m_eval.EvalDate(date));
    EXPECT_EQ(date, kUnchanged);
}

struct FunctionCase {
    const char* formula;
    // A null pointer and an empty string differ: atom(9) succeeds with "", while val('x') fails.
    const char* expected; // nullptr: the evaluation fails
};

void PrintTo(const FunctionCase& c, std::ostream* os)
{
    *os << c.formula;
}

class RuleFunctionTest : public RegExpEvalTest, public ::testing::WithParamInterface<FunctionCase> {};

TEST_P(RuleFunctionTest, Answers)
{
    bool matched = false;
    const QString value = EvalString(QString::fromUtf8(GetParam().formula), &matched);
    if (GetParam().expected) {
        EXPECT_TRUE(matched);
        EXPECT_EQ(value, QString::fromUtf8(GetParam().expected));
    } else {
        EXPECT_FALSE(matched);
        EXPECT_EQ(value, QStringLiteral("unchanged"));
    }
}

// The age cases surround today, 2024-12-18: a birthday tomorrow gives 42, one today or last month
// gives 43. The difference of the two encoded dates is 29 because February 2024 has 29 days. A
// group that does not exist reads as empty text, whereas a wrong argument count or an unknown
// function name makes the evaluation fail.
INSTANTIATE_TEST_SUITE_P(
    Functions, RuleFunctionTest,
    ::testing::Values(FunctionCase{"atom(1)", "1981"}, FunctionCase{"atom(3)", "18"}, FunctionCase{"atom(9)", ""},
                      FunctionCase{"ATOM(2)", "12"}, // names in any case
                      FunctionCase{"iif(atom(1) = '19', 'old', 'new')", "old"}, FunctionCase{"iif(0, 'y', 'n')", "n"},
                      FunctionCase{"yearsold(atom(1), atom(2), atom(3))", "43"}, // the birthday is today
                      FunctionCase{"yearsold(1981, 12, 19)", "42"}, FunctionCase{"yearsold(1981, 11, 30)", "43"},
                      FunctionCase{"yearsold('1900', '02', '29')", "100"}, FunctionCase{"isdate(2024, 2, 29)", "True"},
                      FunctionCase{"isdate(2023, 2, 29)", "False"}, FunctionCase{"isdate('x', 1, 1)", "False"},
                      FunctionCase{"val('042') + 1", "43"}, FunctionCase{"encodedate(2024, 3, 1) - encodedate(2024, 2, 1)", "29"},
                      FunctionCase{"uppercase('abå')", "ABÅ"}, FunctionCase{"mod10(atom(0))", "True"},
                      FunctionCase{"mod10('811218-9875')", "False"}, FunctionCase{"dkmod11('070761-4285')", "True"},
                      FunctionCase{"lvmod11('161175-19997')", "True"}, FunctionCase{"chmod11('123.45.678.113')", "True"},
                      FunctionCase{"islmod11('120174-3399')", "True"}, FunctionCase{"islmod11('120174-3389')", "False"},
                      FunctionCase{"encodedate(2023, 2, 29)", nullptr}, FunctionCase{"yearsold(2023, 2, 30)", nullptr},
                      FunctionCase{"val('x')", nullptr}, FunctionCase{"iif(1, 2)", nullptr}, FunctionCase{"nosuch(1)", nullptr}));

TEST_F(RegExpEvalTest, AskIsTrueForYes)
{
    for (const auto& [answer, expected] : {std::pair{mrYes, true}, std::pair{mrNo, false}}) {
        // New for each answer, so the count of one call below covers this round alone.
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(answer);
        m_eval.SetFormula(QStringLiteral("ask('Born ' + atom(1) + '?')"));
        // Starts as the opposite of the expected answer, so a value that was never written fails
        // the test.
        bool flag = !expected;
        EXPECT_TRUE(m_eval.EvalBoolean(flag));
        EXPECT_EQ(flag, expected);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Born 1981?"));
        EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtConfirmation);
        EXPECT_EQ(dialogs.Calls()[0].buttons, mbYesNo);
    }
}

TEST_F(RegExpEvalTest, AlertAndInfoShowTheirBox)
{
    struct Case {
        const char* formula;
        MsgDlgType type;
        bool result;
    };
    for (const Case& c :
         {Case{"alert('Wrong')", MsgDlgType::mtError, false}, Case{"info('Wrong')", MsgDlgType::mtInformation, true}}) {
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        m_eval.SetFormula(QString::fromUtf8(c.formula));
        bool flag = !c.result;
        // True for both functions: the false that alert gives is the formula's value and not a
        // failed evaluation.
        EXPECT_TRUE(m_eval.EvalBoolean(flag)) << c.formula;
        EXPECT_EQ(flag, c.result) << c.formula;
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Wrong"));
        EXPECT_EQ(dialogs.Calls()[0].type, c.type);
        EXPECT_EQ(dialogs.Calls()[0].buttons, mbOK);
    }
}

TEST_F(RegExpEvalTest, GetStringAsksForText)
{
    test::ScriptedDialogs dialogs;
    // The answers are used in this order, one for each evaluation; nullopt stands for cancelling.
    dialogs.AnswerText(QStringLiteral("typed")).AnswerText(std::nullopt);
    const QString formula = QStringLiteral("getstring('Number', 'Last four', atom(4))");
    EXPECT_EQ(EvalString(formula), QStringLiteral("typed"));
    EXPECT_EQ(EvalString(formula), QStringLiteral("9876")); // cancelled: the default
    ASSERT_EQ(dialogs.Calls().size(), 2u);
    EXPECT_EQ(dialogs.Calls()[0].kind, test::DialogCall::Kind::Text);
    EXPECT_EQ(dialogs.Calls()[0].caption, QStringLiteral("Number"));
    EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("Last four"));
    EXPECT_EQ(dialogs.Calls()[0].defaultValue, QStringLiteral("9876"));
}

TEST_F(RegExpEvalTest, ModalFunctionsFailWithoutDialogService)
{
    ASSERT_EQ(InstallDialogService(nullptr), nullptr);
    // With no service installed, each of these throws inside the evaluation. The caller sees that
    // as false and an untouched value, not as an exception.
    for (const char* formula : {"alert('a')", "info('a')", "ask('a')", "getstring('a', 'b', 'c')"}) {
        bool matched = true;
        EXPECT_EQ(EvalString(QString::fromUtf8(formula), &matched), QStringLiteral("unchanged")) << formula;
        EXPECT_FALSE(matched) << formula;
    }
}

} // namespace
} // namespace qor
