/*
 * Matches an input text against a regular expression and, on a match, evaluates a formula and
 * converts its result. The setters check nothing; Match does that and runs anew for each query.
 * Function calls in the formula come back through AnswerFunction, which passes the current match
 * to CallRuleFunction, so Match has to run before the formula. Matches and the Eval methods report
 * errors as false.
 */
#include "RegExpEval.h"

#include "ExpressionValues.h"
#include "RuleFunctions.h"

namespace qor {

namespace {

QRegularExpression Bounded(const QString& pattern)
{
    // An expression that is too long becomes an empty pattern, which Match refuses.
    if (pattern.size() > TZVRegExpEval::kMaxPatternLength)
        return {};
    // A start-of-pattern setting that lowers the engine's backtracking limit for this pattern.
    return QRegularExpression(QStringLiteral("(*LIMIT_MATCH=%1)").arg(TZVRegExpEval::kMatchLimit) + pattern);
}

} // namespace

TZVRegExpEval::TZVRegExpEval() : m_regExp(Bounded(QStringLiteral(".*")))
{
    m_expression.OnRequestFunction = [this](const QString& ident, QVariant& value, bool& cancel) {
        AnswerFunction(ident, value, cancel);
    };
}

void TZVRegExpEval::SetInput(const QString& text)
{
    m_input = text;
}

void TZVRegExpEval::SetRegExp(const QString& expression)
{
    m_regExp = Bounded(expression);
}

void TZVRegExpEval::SetFormula(const QString& formula)
{
    m_formula = formula;
}

void TZVRegExpEval::Match()
{
    // Cleared first, so a refused call leaves no captures of an earlier text behind.
    m_match = {};
    if (m_regExp.pattern().isEmpty() || !m_regExp.isValid())
        throw Exception(QStringLiteral("The regular expression is refused: %1").arg(m_regExp.errorString()));
    if (m_input.size() > kMaxInputLength)
        throw Exception(QStringLiteral("The text to match is longer than %1 characters.").arg(kMaxInputLength));
    m_match = m_regExp.match(m_input);
}

bool TZVRegExpEval::Matches()
{
    try {
        Match();
        return m_match.hasMatch();
    } catch (const std::exception&) {
        return false;
    }
}

bool TZVRegExpEval::Evaluate(const std::function<void(const QVariant&)>& assign)
{
    try {
        Match();
        if (!m_match.hasMatch())
            return false;
        // The conversion in assign runs inside the try, so its failure gives false too and leaves
        // the caller's variable as it was.
        assign(m_expression.Evaluate(m_formula));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TZVRegExpEval::EvalString(QString& value)
{
    return Evaluate([&value](const QVariant& result) { value = ValueToString(result); });
}

bool TZVRegExpEval::EvalBoolean(bool& value)
{
    return Evaluate([&value](const QVariant& result) { value = ValueToBoolean(result); });
}

bool TZVRegExpEval::EvalFloat(double& value)
{
    return Evaluate([&value](const QVariant& result) { value = ValueToFloat(result); });
}

bool TZVRegExpEval::EvalDate(double& value)
{
    return Evaluate([&value](const QVariant& result) { value = ValueToOleDate(result); });
}

void TZVRegExpEval::AnswerFunction(const QString& ident, QVariant& value, bool& cancel)
{
    QVariantList arguments;
    // Arguments are numbered from 1 and belong to the call that the running evaluation is asking
    // about.
    for (int number = 1; number <= m_expression.ArgumentCount(); ++number)
        arguments.append(m_expression.Argument(number));
    cancel = !CallRuleFunction(ident, arguments, m_match, value);
}

} // namespace qor
