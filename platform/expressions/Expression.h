#pragma once

#include "ExpressionError.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

namespace qor::expr {
struct Node;
}

namespace qor {

// Evaluates formula texts such as "a->price * 2 .and. name = 'Ab'". Names are answered by
// OnRequestIdentifier, function calls by OnRequestFunction. Every failure throws ExpressionError
// (or whatever a handler throws); nothing is caught inside.
class TExpression {
public:
    // alias is empty for a plain name. Setting cancel makes the name undefined.
    using IdentifierHandler = std::function<void(const QString& ident, const QString& alias, QVariant& value, bool& cancel)>;
    // The arguments of the call are read through ArgumentCount, Argument and ArgumentType.
    using FunctionHandler = std::function<void(const QString& ident, QVariant& value, bool& cancel)>;

    IdentifierHandler OnRequestIdentifier;
    FunctionHandler OnRequestFunction;

    QVariant Evaluate(const QString& formula);
    double EvaluateAsFloat(const QString& formula);   // null: 0
    int EvaluateAsInteger(const QString& formula);    // null: 0
    bool EvaluateAsBoolean(const QString& formula);   // null: false
    QString EvaluateAsString(const QString& formula); // null: ""

    // The arguments of the function being requested, numbered from 1 (at most 32).
    int ArgumentCount() const { return int(m_arguments.size()); }
    // Null outside 1..ArgumentCount().
    QVariant Argument(int number) const;
    // 0 null, 1 integer, 2 real, 3 string, 4 date; for a value of another type (a logical, an
    // unsigned or 64-bit integer), the kind of the argument's first token: 1 integer or logical
    // literal, 2 real literal, 3 string literal, 5 identifier, 6 operator or parenthesis, and for a
    // function call the type code of that call's own first argument.
    int ArgumentType(int number) const;

private:
    // A value with the kind of the first token it was read from.
    struct Operand {
        QVariant value;
        int firstTokenKind = 0;
    };

    Operand EvaluateNode(const expr::Node& node);
    QVariant RequestIdentifier(const expr::Node& node);
    Operand RequestFunction(const expr::Node& node);

    std::vector<Operand> m_arguments;
};

} // namespace qor
