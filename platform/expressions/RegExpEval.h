#pragma once

#include "Expression.h"

#include <QRegularExpression>
#include <QRegularExpressionMatch>
#include <QString>
#include <functional>

namespace qor {

// A rule made of a regular expression and a formula: the expression is matched against the input
// (a match anywhere counts) and the formula is evaluated over the match; atom(n) reads its n-th
// captured group. Used for definitions that come from the server, so matching is bounded: patterns
// longer than kMaxPatternLength and inputs longer than kMaxInputLength are refused, and the match
// runs under a backtracking limit of kMatchLimit steps (a pattern that exceeds it does not match).
class TZVRegExpEval {
public:
    static constexpr int kMaxPatternLength = 1000;
    static constexpr int kMaxInputLength = 10000;
    static constexpr int kMatchLimit = 100000;

    TZVRegExpEval();

    void SetInput(const QString& text);
    void SetRegExp(const QString& expression); // ".*" until set
    void SetFormula(const QString& formula);

    // False as well for a pattern that does not compile or is refused.
    bool Matches();

    // Each returns false, leaving value unchanged, when there is no match or when matching or
    // evaluating fails.
    bool EvalString(QString& value); // null gives ""
    bool EvalBoolean(bool& value);
    bool EvalFloat(double& value);
    bool EvalDate(double& value); // a date or a number, as an OLE date

private:
    void Match();
    bool Evaluate(const std::function<void(const QVariant&)>& assign);
    void AnswerFunction(const QString& ident, QVariant& value, bool& cancel);

    QString m_input;
    QString m_formula;
    QRegularExpression m_regExp;
    QRegularExpressionMatch m_match;
    TExpression m_expression;
};

} // namespace qor
