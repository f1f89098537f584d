/*
 * Builds the message of an ExpressionError from its fault code and an optional subject. The fault
 * selects a fixed Spanish text, and the subject replaces the %1 in texts that have one. The
 * finished message goes to the base class, while the code is kept so that callers can tell faults
 * apart without reading the text.
 */
#include "ExpressionError.h"

namespace qor {

namespace {

// There is no default case, so compilers that check enum switches can warn when a new fault has no
// text.
QString TextOf(ExpressionFault fault)
{
    switch (fault) {
    case ExpressionFault::EmptyLine:
        return QStringLiteral("Línea vacía. nada que evaluar");
    case ExpressionFault::SecondPoint:
        return QStringLiteral("Se esperaba un dígito y se leyó un punto (.)");
    case ExpressionFault::SecondExponent:
        return QStringLiteral("Se esperaba un dígito y se leyó una 'e' ");
    case ExpressionFault::UnclosedDoubleQuote:
        return QStringLiteral("Se esperaba una comilla dublo ' y no fue hallada.");
    case ExpressionFault::UnclosedSingleQuote:
        return QStringLiteral("Se esperaba una comilla simple ' y no fue hallada.");
    case ExpressionFault::UnknownToken:
        return QStringLiteral("\"Token\" no identificado: %1");
    case ExpressionFault::UnknownIdentifier:
        return QStringLiteral("Identificador no reconocido: %1");
    case ExpressionFault::MissingOpeningParenthesis:
        return QStringLiteral("Falta paréntesis abriendo");
    case ExpressionFault::MissingClosingParenthesis:
        return QStringLiteral("Falta paréntesis cerrando");
    case ExpressionFault::Unreduced:
        return QStringLiteral("No se evaluó todo lo que se leyó. Debe faltar un operador");
    case ExpressionFault::Conversion:
        return QStringLiteral("Error, probablemente de conversión de tipo");
    case ExpressionFault::UndefinedIdentifier:
        return QStringLiteral("identificador no definido ('%1')");
    case ExpressionFault::UndefinedFunction:
        return QStringLiteral("función no definida ( '%1')");
    case ExpressionFault::NoIdentifierHandler:
        return QStringLiteral("No hay rutina para asignación de identificadores ('%1')");
    case ExpressionFault::NoFunctionHandler:
        return QStringLiteral("No hay rutina para asignación de funciones ( '%1')");
    }
    // Reached only by a value outside the enumerators listed above; the message is then empty.
    return {};
}

QString MessageOf(ExpressionFault fault, const QString& subject)
{
    const QString text = TextOf(fault);
    // QString::arg logs a warning when the text has no placeholder, so it is called only where %1
    // occurs. UndefinedIdentifier with subject abc gives "identificador no definido ('abc')"; for
    // EmptyLine a subject would be ignored.
    return text.contains(QLatin1String("%1")) ? text.arg(subject) : text;
}

} // namespace

ExpressionError::ExpressionError(ExpressionFault fault, const QString& subject)
    : Exception(MessageOf(fault, subject)), m_fault(fault)
{
}

} // namespace qor
