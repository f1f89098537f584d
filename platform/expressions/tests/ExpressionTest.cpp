/*
 * Exercises the formula evaluator from operators and literals up to its limits and its error
 * texts. The fixture answers the evaluator's two callbacks from a table and records what was
 * asked, so a test can check the result together with the order, alias and arguments of the
 * requests. Parameterized suites derive from the fixture and take formula tables for values,
 * argument type codes and errors. Tests that need more names add them to the table before
 * evaluating.
 */
#include "Expression.h"

#include "QtPrinters.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>

namespace qor {
namespace {

// An evaluator whose identifiers come from a table (unknown names are cancelled) and whose
// function calls are recorded; f(...) gives its first argument, t(...) gives true.
class ExpressionTest : public ::testing::Test {
protected:
    // One call of either callback, in the order received. An identifier leaves arguments empty, a
    // function leaves alias empty.
    struct Request {
        QString name;
        QString alias;
        QVariantList arguments; // functions only
    };

    ExpressionTest()
    {
        // Both handlers capture this and read m_expression, so they are bound to this fixture
        // object and its evaluator.
        m_expression.OnRequestIdentifier = [this](const QString& ident, const QString& alias, QVariant& value, bool& cancel) {
            m_requests.push_back({ident, alias, {}});
            // Tests for the key and not the value, so "nothing", which is in the table with a null
            // value, is a known name that gives null.
            cancel = !m_identifiers.contains(ident);
            value = m_identifiers.value(ident);
        };
        m_expression.OnRequestFunction = [this](const QString& ident, QVariant& value, bool& cancel) {
            Request request{ident, {}, {}};
            // Arguments are numbered from 1, and the count itself is a valid number.
            for (int number = 1; number <= m_expression.ArgumentCount(); ++number)
                request.arguments.append(m_expression.Argument(number));
            // Recorded before the name is looked at, so a refused call is in the list too.
            m_requests.push_back(request);
            // Overwritten by each call. In f(t('x')) the inner t is called first, so what remains
            // is the type seen by the outer f.
            m_firstArgumentType = m_expression.ArgumentType(1);
            if (ident == QLatin1String("f"))
                value = m_expression.Argument(1);
            else if (ident == QLatin1String("t"))
                value = true;
            else
                cancel = true;
        };
    }

    TExpression m_expression;
    QHash<QString, QVariant> m_identifiers{
        {QStringLiteral("yes"), true},
        {QStringLiteral("no"), false},
        {QStringLiteral("nothing"), QVariant()},
        {QStringLiteral("text"), QStringLiteral("x p and q y")},
        {QStringLiteral("day"), QDate(2024, 2, 28)},
        {QStringLiteral("unsigned"), QVariant(7u)},
    };
    std::vector<Request> m_requests;
    // -1 is none of the expected type codes, so it shows that no function was called. 0 is a real
    // answer.
    int m_firstArgumentType = -1;
};

// The type of expected counts as well as its value: 7 and 7.0 are different expectations here.
struct ValueCase {
    const char* formula;
    QVariant expected;
};

void PrintTo(const ValueCase& c, std::ostream* os)
{
    *os << c.formula;
}

class ExpressionValueTest : public ExpressionTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ExpressionValueTest, GivesValueOfItsType)
{
    const QVariant result = m_expression.Evaluate(QString::fromUtf8(GetParam().formula));
    // The types are compared separately because QVariant finds an int and a double of the same
    // value equal. Without this line, 36 would pass for 36.0.
    EXPECT_EQ(result.metaType(), GetParam().expected.metaType()) << result.toString().toStdString();
    EXPECT_EQ(result, GetParam().expected);
}

// Each formula gives another result under another grouping. "2 * 3 ^ 2" is (2 * 3) ^ 2 = 36 and
// not 18, and "2 ^ 3 ^ 2" is 8 ^ 2 = 64 and not 512. Reading ".T. .or. .F. .and. .F." from left to
// right would give false. In ".not. 0 + 1" the negation gives true, which counts as 1 in the sum.
INSTANTIATE_TEST_SUITE_P(Precedence, ExpressionValueTest,
                         ::testing::Values(ValueCase{"1 + 2 * 3", 7}, ValueCase{"(1 + 2) * 3", 9}, ValueCase{"10 - 2 - 3", 5},
                                           ValueCase{"2 * 3 ^ 2", 36.0}, // power shares the level of "*", left to right
                                           ValueCase{"2 ^ 3 ^ 2", 64.0},
                                           ValueCase{"-2 ^ 2", 4.0}, // unary minus binds tighter than power
                                           ValueCase{"- - 3", 3}, ValueCase{"2 * -3", -6},
                                           ValueCase{"1 + 2 = 3", true}, // comparisons come after arithmetic
                                           ValueCase{".T. .or. .F. .and. .F.", true},
                                           ValueCase{"(.T. .or. .F.) .and. .F.", false},
                                           ValueCase{".not. 0 + 1", 2}, // NOT binds tighter than "+"
                                           ValueCase{"! yes", false}));

// Result types follow the operands and the value: "7 / 2" is a double, and 2147483647 + 1 no
// longer fits an int and becomes a 64-bit number. Null passes through arithmetic, yet equals null
// in a comparison. A date plus a number gives a date and time at the start of that day, and the
// difference of two dates is a double in days.
INSTANTIATE_TEST_SUITE_P(
    Operators, ExpressionValueTest,
    ::testing::Values(ValueCase{"7 / 2", 3.5}, ValueCase{"7 % 3", 1}, ValueCase{"7.5 % 2", 1.5}, ValueCase{"2 ** 3", 8.0},
                      ValueCase{"2 + 3.5", 5.5}, ValueCase{"1.5e2", 150.0}, ValueCase{"2E-1", 0.2}, ValueCase{"'5' * 2", 10},
                      ValueCase{"'a' + \"b\"", QStringLiteral("ab")}, ValueCase{"'it''s'", QStringLiteral("it's")},
                      ValueCase{"\"say \"\"hi\"\"\"", QStringLiteral("say \"hi\"")},
                      ValueCase{"2147483647 + 1", qlonglong(2147483648LL)}, ValueCase{"3 <> 4", true}, ValueCase{"3 # 3", false},
                      ValueCase{"3 != 4", true}, ValueCase{"3 <= 3", true}, ValueCase{"4 >= 5", false}, ValueCase{"2 < 10", true},
                      ValueCase{"'b' > 'a'", true}, ValueCase{"'10' < '9'", true}, // two strings compare as text
                      ValueCase{".T. .xor. .T.", false}, ValueCase{"yes .and. .not. no", true},
                      ValueCase{"nothing + 1", QVariant()}, ValueCase{"nothing = nothing", true}, ValueCase{"nothing < 1", false},
                      ValueCase{"day + 1", QDate(2024, 2, 29).startOfDay()}, ValueCase{"(day + 2) - day", 2.0}));

// "=" is not symmetric: the right side must be a prefix of the left, so an empty right side
// matches any text. "$" reads the other way round, with the part on the left and the whole on the
// right.
INSTANTIATE_TEST_SUITE_P(StringComparison, ExpressionValueTest,
                         ::testing::Values(ValueCase{"'abc' = 'ab'", true}, // "=" tests for a prefix
                                           ValueCase{"'ab' = 'abc'", false}, ValueCase{"'abc' = ''", true},
                                           ValueCase{"'abc' = 'b'", false},
                                           ValueCase{"'abc' == 'ab'", false}, // "==" is plain equality
                                           ValueCase{"'abc' == 'abc'", true}, ValueCase{"'bc' $ 'abcd'", true}, // contained in
                                           ValueCase{"'x' $ 'abcd'", false}, ValueCase{"'' $ 'abcd'", true}));

// A negative base works with a whole exponent. With a fractional one, as in (-8)^(1/3), it is an
// error, which the error cases below check.
INSTANTIATE_TEST_SUITE_P(Power, ExpressionValueTest,
                         ::testing::Values(ValueCase{"(-2)^2", 4.0}, ValueCase{"(-2)^3", -8.0}, ValueCase{"0^2", 0.0},
                                           ValueCase{"0^0", 1.0}, ValueCase{"2^-1", 0.5}, ValueCase{"9^0.5", 3.0}));

// The words count as operators in any case, but must stay untouched inside either kind of quotes.
// The doubled quote in 'a '' and b' does not end the string, so its "and" is still text. The last
// case mixes both: the quoted 'p and q' is searched for in the value of text, and the words
// outside the quotes are operators.
INSTANTIATE_TEST_SUITE_P(
    WordOperators, ExpressionValueTest,
    ::testing::Values(ValueCase{"yes and no", false}, ValueCase{"yes AND yes", true}, ValueCase{"no or yes", true},
                      ValueCase{"yes xor yes", false}, ValueCase{"not no", true}, ValueCase{"NOT yes", false},
                      ValueCase{"yes and not no", true}, ValueCase{"(not no)", true},
                      ValueCase{"'a and b'", QStringLiteral("a and b")}, ValueCase{"\"x or y\"", QStringLiteral("x or y")},
                      ValueCase{"'(not z) not y'", QStringLiteral("(not z) not y")},
                      ValueCase{"'not it'", QStringLiteral("not it")}, ValueCase{"'a '' and b'", QStringLiteral("a ' and b")},
                      ValueCase{"('p and q' $ text) and not no", true}));

TEST_F(ExpressionTest, PowerMatchesThePowerFunction)
{
    EXPECT_DOUBLE_EQ(m_expression.EvaluateAsFloat(QStringLiteral("2^0.5")), std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(m_expression.EvaluateAsFloat(QStringLiteral("1.5 ** 2.5")), std::pow(1.5, 2.5));
}

TEST_F(ExpressionTest, LeadingNotIsOnlyRewrittenAsAWord)
{
    // The name begins with the letters of "not" and must be looked up whole: 3 + 1 = 4.
    m_identifiers.insert(QStringLiteral("notes"), 3);
    EXPECT_EQ(m_expression.EvaluateAsInteger(QStringLiteral("notes + 1")), 4);
}

TEST_F(ExpressionTest, AliasAndNameAreAskedTogether)
{
    m_identifiers.insert(QStringLiteral("age"), 40);
    // The table knows names without an alias, so all three forms give 40 and the sum is 120. The
    // recorded requests tell them apart.
    EXPECT_EQ(m_expression.EvaluateAsInteger(QStringLiteral("pat->age + pat.age + age")), 120);
    ASSERT_EQ(m_requests.size(), 3u);
    EXPECT_EQ(m_requests[0].alias, QStringLiteral("pat"));
    EXPECT_EQ(m_requests[1].alias, QStringLiteral("pat"));
    EXPECT_EQ(m_requests[2].alias, QString());
    for (const Request& request : m_requests)
        EXPECT_EQ(request.name, QStringLiteral("age"));
}

TEST_F(ExpressionTest, ArgumentsAreEvaluatedLeftToRightBeforeTheCall)
{
    m_identifiers.insert(QStringLiteral("a"), 1);
    m_identifiers.insert(QStringLiteral("b"), 2);
    // The inner call gives 2, the outer call gives its first argument a = 1, and adding 1 makes 2.
    EXPECT_EQ(m_expression.EvaluateAsInteger(QStringLiteral("f(a, f(b), 'x') + 1")), 2);
    std::vector<QString> order;
    for (const Request& request : m_requests)
        order.push_back(request.name);
    // The inner f comes before the outer one, because a call is requested once its arguments have
    // their values.
    EXPECT_EQ(order, (std::vector<QString>{"a", "b", "f", "f"}));
    EXPECT_EQ(m_requests.back().arguments, (QVariantList{1, 2, QStringLiteral("x")}));
}

TEST_F(ExpressionTest, CallWithoutArgumentsHasNone)
{
    EXPECT_TRUE(m_expression.EvaluateAsBoolean(QStringLiteral("t()")));
    EXPECT_TRUE(m_requests.back().arguments.isEmpty());
    // The handler asked for the type of argument 1 although there is none. The change from -1 to 0
    // shows that this is answered like a null.
    EXPECT_EQ(m_firstArgumentType, 0);
}

TEST_F(ExpressionTest, TakesAtMost32Arguments)
{
    // Builds f(1,2,...,count), so the value of an argument is also its position and the last one
    // shows that none was dropped.
    const auto call = [](int count) {
        QStringList arguments;
        for (int i = 1; i <= count; ++i)
            arguments << QString::number(i);
        return QStringLiteral("f(%1)").arg(arguments.join(QLatin1Char(',')));
    };
    EXPECT_EQ(m_expression.EvaluateAsInteger(call(32)), 1);
    EXPECT_EQ(m_requests.back().arguments.size(), 32);
    EXPECT_EQ(m_requests.back().arguments.last(), QVariant(32));
    EXPECT_THROW(m_expression.Evaluate(call(33)), ExpressionError);
}

TEST_F(ExpressionTest, TakesAtMost256Tokens)
{
    QString formula = QStringLiteral("-1"); // 2 tokens, then 2 per " + 1"
    // 2 + 127 * 2 = 256 tokens, exactly the limit, with the value -1 + 127 = 126. One more " + 1"
    // makes 258.
    for (int i = 0; i < 127; ++i)
        formula += QStringLiteral(" + 1");
    EXPECT_EQ(m_expression.EvaluateAsInteger(formula), 126);
    EXPECT_THROW(m_expression.Evaluate(formula + QStringLiteral(" + 1")), ExpressionError);
}

struct TypeCase {
    const char* formula;
    int typeCode;
};

void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << c.formula << " -> " << c.typeCode;
}

class ArgumentTypeTest : public ExpressionTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ArgumentTypeTest, ReportsTheTypeOfTheFirstArgument)
{
    // The result is of no interest here; the fixture's function handler stores the type code
    // during the evaluation.
    m_expression.Evaluate(QString::fromUtf8(GetParam().formula));
    EXPECT_EQ(m_firstArgumentType, GetParam().typeCode);
}

// The type code is not the type of the value in every case: "2.5 = 2.5" is a boolean but reports
// 2, the kind of its first token. In f((yes)) the first token is the parenthesis, so its code
// differs from that of a bare identifier.
INSTANTIATE_TEST_SUITE_P(Types, ArgumentTypeTest,
                         ::testing::Values(TypeCase{"f(nothing)", 0}, TypeCase{"f(12)", 1}, TypeCase{"f(1.5)", 2},
                                           TypeCase{"f('s')", 3}, TypeCase{"f(day)", 4},
                                           // values of other types report the kind of their first token
                                           TypeCase{"f(.T.)", 1}, TypeCase{"f(2.5 = 2.5)", 2}, TypeCase{"f('a' = 'a')", 3},
                                           TypeCase{"f(unsigned)", 5},
                                           TypeCase{"f(t('x'))", 3}, // a call's token: the type of the call's first argument
                                           TypeCase{"f(t(1.5))", 2}, TypeCase{"f((yes))", 6}));

// Null converts to the zero value of each type and is not an error, unlike text that can't be read
// as a number.
TEST_F(ExpressionTest, NullResultsGiveTheDefaults)
{
    const QString formula = QStringLiteral("nothing");
    EXPECT_EQ(m_expression.EvaluateAsFloat(formula), 0.0);
    EXPECT_EQ(m_expression.EvaluateAsInteger(formula), 0);
    EXPECT_FALSE(m_expression.EvaluateAsBoolean(formula));
    EXPECT_EQ(m_expression.EvaluateAsString(formula), QString());
}

TEST_F(ExpressionTest, ConvertsResults)
{
    // Conversion to an integer rounds, so 2.6 gives 3, and text may have spaces around the number.
    // A boolean goes through the same rounding. 3e10 is a valid number but too large for an int,
    // so it throws.
    EXPECT_EQ(m_expression.EvaluateAsInteger(QStringLiteral("2.6")), 3);
    EXPECT_EQ(m_expression.EvaluateAsInteger(QStringLiteral("' 42 '")), 42);
    EXPECT_TRUE(m_expression.EvaluateAsBoolean(QStringLiteral("2")));
    EXPECT_FALSE(m_expression.EvaluateAsBoolean(QStringLiteral("0.4"))); // rounds to 0
    EXPECT_EQ(m_expression.EvaluateAsFloat(QStringLiteral("'2.5'")), 2.5);
    EXPECT_EQ(m_expression.EvaluateAsString(QStringLiteral("1.5 + 1")), QStringLiteral("2.5"));
    EXPECT_EQ(m_expression.EvaluateAsString(QStringLiteral("3 > 2")), QStringLiteral("True"));
    EXPECT_THROW(m_expression.EvaluateAsInteger(QStringLiteral("'abc'")), ExpressionError);
    EXPECT_THROW(m_expression.EvaluateAsInteger(QStringLiteral("3e10")), ExpressionError);
}

TEST_F(ExpressionTest, TextIsReadAsANumberAlsoWithTheUsersDecimalSeparator)
{
    // The default locale belongs to the whole process, so it affects later tests until it is set
    // back.
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    EXPECT_EQ(m_expression.EvaluateAsFloat(QStringLiteral("'0,5' * 3")), 1.5);
    EXPECT_EQ(m_expression.EvaluateAsFloat(QStringLiteral("'0.5' * 3")), 1.5);
    EXPECT_THROW(m_expression.EvaluateAsFloat(QStringLiteral("'0,5x' * 3")), ExpressionError);
    // Set back before the last check, which needs a locale where the comma is no decimal
    // separator, and for the tests that follow.
    QLocale::setDefault(QLocale::c());
    EXPECT_THROW(m_expression.EvaluateAsFloat(QStringLiteral("'0,5' * 3")), ExpressionError);
}

TEST_F(ExpressionTest, SmallIntegersOfAFunctionReadAsNumbers)
{
    // Both types are character types in C++. Read as a character, 65 would give "A" and not "65".
    m_identifiers.insert(QStringLiteral("tiny"), QVariant::fromValue<signed char>(-1));
    m_identifiers.insert(QStringLiteral("byte"), QVariant::fromValue<uchar>(65));
    EXPECT_EQ(m_expression.EvaluateAsString(QStringLiteral("tiny")), QStringLiteral("-1"));
    EXPECT_EQ(m_expression.EvaluateAsString(QStringLiteral("byte")), QStringLiteral("65"));
}

struct ErrorCase {
    const char* formula;
    const char* message;
    // False selects an evaluator without callbacks; cases that leave it out get the fixture's.
    bool withHandlers = true;
};

void PrintTo(const ErrorCase& c, std::ostream* os)
{
    *os << c.formula;
}

class ExpressionErrorTest : public ExpressionTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ExpressionErrorTest, RaisesItsText)
{
    TExpression bare;
    TExpression& expression = GetParam().withHandlers ? m_expression : bare;
    // Caught by hand because the exact text matters, which EXPECT_THROW does not look at. Without
    // the ADD_FAILURE, a formula that evaluates without an error would pass.
    try {
        expression.Evaluate(QString::fromUtf8(GetParam().formula));
        ADD_FAILURE() << "no error";
    } catch (const ExpressionError& error) {
        EXPECT_EQ(error.Message(), QString::fromUtf8(GetParam().message));
    }
}

// The texts are compared exactly, spaces and accents included. One text serves "1 2", "1 +" and
// "(1, 2)", and another serves failed conversions as well as division by zero. An unknown name and
// a missing callback have different texts, so the last two cases run on the evaluator without
// handlers.
INSTANTIATE_TEST_SUITE_P(Texts, ExpressionErrorTest,
                         ::testing::Values(ErrorCase{"   ", "Línea vacía. nada que evaluar"},
                                           ErrorCase{"1.2.3", "Se esperaba un dígito y se leyó un punto (.)"},
                                           ErrorCase{"1e2e3", "Se esperaba un dígito y se leyó una 'e' "},
                                           ErrorCase{"\"abc", "Se esperaba una comilla dublo ' y no fue hallada."},
                                           ErrorCase{"'abc''", "Se esperaba una comilla simple ' y no fue hallada."},
                                           ErrorCase{"1 & 2", "\"Token\" no identificado: &"},
                                           ErrorCase{"1 + .x.", "Identificador no reconocido: .x."},
                                           ErrorCase{"(1 + 2))", "Falta paréntesis abriendo"},
                                           ErrorCase{"f((1 + 2)", "Falta paréntesis cerrando"},
                                           ErrorCase{"1 2", "No se evaluó todo lo que se leyó. Debe faltar un operador"},
                                           ErrorCase{"1 +", "No se evaluó todo lo que se leyó. Debe faltar un operador"},
                                           ErrorCase{"(1, 2)", "No se evaluó todo lo que se leyó. Debe faltar un operador"},
                                           ErrorCase{"'a' * 2", "Error, probablemente de conversión de tipo"},
                                           ErrorCase{"1 / 0", "Error, probablemente de conversión de tipo"},
                                           ErrorCase{"(-8)^(1/3)", "Error, probablemente de conversión de tipo"},
                                           ErrorCase{"missing + 1", "identificador no definido ('missing')"},
                                           ErrorCase{"nofun(1)", "función no definida ( 'nofun')"},
                                           ErrorCase{"a->b", "No hay rutina para asignación de identificadores ('b')", false},
                                           ErrorCase{"g(1)", "No hay rutina para asignación de funciones ( 'g')", false}));

TEST_F(ExpressionTest, StructureErrorsComeBeforeAnyRequest)
{
    // Both names are in the table, so the error comes from the missing operator alone. The empty
    // list shows that it is found before a callback runs.
    EXPECT_THROW(m_expression.Evaluate(QStringLiteral("yes no")), ExpressionError);
    EXPECT_TRUE(m_requests.empty());
}

} // namespace
} // namespace qor
