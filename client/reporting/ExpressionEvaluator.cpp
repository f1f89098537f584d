/*
 * Evaluates a report formula by passing each identifier it meets to the caller's lookup.
 */
#include "ExpressionEvaluator.h"

#include "Expression.h"

namespace qor {

QVariant TExpressionEvaluator::Evaluate(const QString& formula, const Lookup& lookup) const
{
    TExpression expression;
    expression.OnRequestIdentifier = [&lookup](const QString& ident, const QString& alias, QVariant& value, bool& cancel) {
        // Alias "Pipeline" with "Field" is looked up as "Pipeline.Field"; an unknown name cancels
        // the request.
        const std::optional<QVariant> found = lookup(alias.isEmpty() ? ident : alias + QLatin1Char('.') + ident);
        if (found)
            value = *found;
        else
            cancel = true;
    };
    return expression.Evaluate(formula);
}

} // namespace qor
