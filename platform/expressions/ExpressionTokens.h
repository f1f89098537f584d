#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace qor::expr {

enum class Op {
    Add,
    Subtract,
    Multiply,
    Divide,
    Power,
    Remainder,
    PrefixEqual,
    Equal,
    NotEqual,
    Less,
    LessOrEqual,
    Greater,
    GreaterOrEqual,
    ContainedIn,
    Not,
    And,
    Or,
    Xor,
    Open,
    Close,
    Comma,
    Member,
};

// The kind an argument reports when its value's own type says nothing: that of its first token.
enum class TokenKind { None = 0, Integer = 1, Real = 2, String = 3, Identifier = 5, Operator = 6 };

struct Token {
    enum class Type { Literal, Name, Function, Operator };
    Type type = Type::Literal;
    QVariant value;  // literals
    QString name;    // names and functions
    Op op = Op::Add; // operators
    TokenKind kind = TokenKind::None;
};

inline constexpr int kMaxTokens = 256;

// Trims the text and rewrites the word operators (and, or, xor, not) outside string literals to
// their dotted forms. Throws ExpressionError for an empty text.
QString PrepareFormula(const QString& formula);

// Splits a prepared formula into at most kMaxTokens tokens. Throws ExpressionError.
std::vector<Token> Tokenize(const QString& text);

} // namespace qor::expr
