#pragma once

#include "Error.h"

namespace qor {

// What went wrong while reading or evaluating a formula; each fault has its own fixed text.
enum class ExpressionFault {
    EmptyLine,
    SecondPoint,
    SecondExponent,
    UnclosedDoubleQuote,
    UnclosedSingleQuote,
    UnknownToken,
    UnknownIdentifier,
    MissingOpeningParenthesis,
    MissingClosingParenthesis,
    Unreduced,
    Conversion,
    UndefinedIdentifier,
    UndefinedFunction,
    NoIdentifierHandler,
    NoFunctionHandler,
};

// Raised by TExpression; the message is the fault's text with the subject (a token or name) filled in.
class ExpressionError : public Exception {
public:
    explicit ExpressionError(ExpressionFault fault, const QString& subject = {});

    ExpressionFault Fault() const noexcept { return m_fault; }

private:
    ExpressionFault m_fault;
};

} // namespace qor
