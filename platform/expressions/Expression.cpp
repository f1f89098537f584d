/*
 * Evaluates a formula by parsing it into a tree and walking that tree recursively. Names and
 * function calls go out to the two handlers, and operators are applied to the values that come
 * back. Each value travels with the kind of its first token, which ArgumentType falls back on. The
 * arguments of the current call are kept in the object, where the function handler reads them.
 */
#include "Expression.h"

#include "ExpressionParser.h"
#include "ExpressionValues.h"

namespace qor {

QVariant TExpression::Evaluate(const QString& formula)
{
    const auto tree = expr::Parse(expr::Tokenize(expr::PrepareFormula(formula)));
    return EvaluateNode(*tree).value;
}

double TExpression::EvaluateAsFloat(const QString& formula)
{
    return ValueToFloat(Evaluate(formula));
}

int TExpression::EvaluateAsInteger(const QString& formula)
{
    return ValueToInteger(Evaluate(formula));
}

bool TExpression::EvaluateAsBoolean(const QString& formula)
{
    return ValueToBoolean(Evaluate(formula));
}

QString TExpression::EvaluateAsString(const QString& formula)
{
    return ValueToString(Evaluate(formula));
}

QVariant TExpression::Argument(int number) const
{
    if (number < 1 || number > ArgumentCount())
        return {};
    return m_arguments[number - 1].value;
}

int TExpression::ArgumentType(int number) const
{
    if (number < 1 || number > ArgumentCount())
        return 0;
    const Operand& argument = m_arguments[number - 1];
    const int code = ValueTypeCode(argument.value);
    // A negative code means the value's type has no code of its own, so the first token's kind is
    // given instead.
    return code >= 0 ? code : argument.firstTokenKind;
}

TExpression::Operand TExpression::EvaluateNode(const expr::Node& node)
{
    const int firstTokenKind = int(node.firstTokenKind);
    switch (node.type) {
    case expr::Node::Type::Literal:
        return {node.value, firstTokenKind};
    case expr::Node::Type::Identifier:
        return {RequestIdentifier(node), firstTokenKind};
    case expr::Node::Type::Call:
        return RequestFunction(node);
    case expr::Node::Type::Unary:
        return {expr::ApplyUnary(node.op, EvaluateNode(*node.operands[0]).value), firstTokenKind};
    case expr::Node::Type::Binary: {
        // Both sides are evaluated, left before right, whatever the operator. There is no short
        // circuit, so handlers are asked for names on the right even when the left already decides
        // the result.
        const QVariant left = EvaluateNode(*node.operands[0]).value;
        const QVariant right = EvaluateNode(*node.operands[1]).value;
        return {expr::ApplyBinary(node.op, left, right), firstTokenKind};
    }
    }
    throw ExpressionError(ExpressionFault::Unreduced);
}

QVariant TExpression::RequestIdentifier(const expr::Node& node)
{
    if (!OnRequestIdentifier)
        throw ExpressionError(ExpressionFault::NoIdentifierHandler, node.name);
    QVariant value;
    bool cancel = false;
    OnRequestIdentifier(node.name, node.alias, value, cancel);
    if (cancel)
        throw ExpressionError(ExpressionFault::UndefinedIdentifier, node.name);
    // A handler that sets neither value nor cancel makes the name null.
    return value;
}

TExpression::Operand TExpression::RequestFunction(const expr::Node& node)
{
    std::vector<Operand> arguments;
    // Collected in a local vector because a nested call replaces m_arguments. In f(g(1), 2), g's
    // call stores its single argument there before f's two are moved in.
    arguments.reserve(node.operands.size());
    for (const auto& operand : node.operands)
        arguments.push_back(EvaluateNode(*operand));
    if (!OnRequestFunction)
        throw ExpressionError(ExpressionFault::NoFunctionHandler, node.name);
    m_arguments = std::move(arguments);
    QVariant value;
    bool cancel = false;
    // Read before the handler runs, since a handler that evaluates another formula on this object
    // could replace m_arguments. A call without arguments gives 0.
    const int firstArgumentType = ArgumentType(1);
    OnRequestFunction(node.name, value, cancel);
    if (cancel)
        throw ExpressionError(ExpressionFault::UndefinedFunction, node.name);
    return {value, firstArgumentType};
}

} // namespace qor
