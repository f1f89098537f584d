#pragma once

#include "ExpressionTokens.h"

#include <memory>

namespace qor::expr {

inline constexpr int kMaxArguments = 32;

// One node of a parsed formula.
struct Node {
    enum class Type { Literal, Identifier, Call, Unary, Binary };
    Type type = Type::Literal;
    QVariant value;                              // Literal
    QString name;                                // Identifier, Call
    QString alias;                               // Identifier: the part before "->" or "."
    Op op = Op::Add;                             // Unary, Binary
    std::vector<std::unique_ptr<Node>> operands; // Unary: 1, Binary: 2, Call: the arguments
    TokenKind firstTokenKind = TokenKind::None;  // of the node's first token; a call's is found when evaluated
};

// Builds the tree of a token list, with the operator levels (highest first): groups and calls,
// unary operators, ^ * / % .and., + - .or. .xor., comparisons. Throws ExpressionError.
std::unique_ptr<Node> Parse(const std::vector<Token>& tokens);

} // namespace qor::expr
