#pragma once

#include "Error.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace qor {

// A command string or one of its parts that cannot be read, or a bad index into a command.
class ECommandError : public Exception {
public:
    using Exception::Exception;
};

// Escapes a parameter value so that it holds none of the command separators: line feed "¤10",
// carriage return "¤13", blank "¤20", "#" "¤23", ":" "¤3A", ";" "¤3B", "|" "¤7C" and "¤" itself "¤A4".
QString EncodeCommandText(const QString& text);

// The reverse of EncodeCommandText; also reads "¤0A" and "¤0D" (hex digits in either case).
// Any other "¤" is kept as it stands.
QString DecodeCommandText(const QString& text);

// The fields of text between separators that stand outside double quotes. Quotes are kept, so
// joining the fields with the separator gives text back. An empty text has no fields.
QStringList SplitCommandFields(const QString& text, QChar separator);

// The field in double quotes (inner quotes doubled) when it holds the delimiter, a quote, a blank
// or a control character; otherwise as it is.
QString QuoteCommandField(const QString& field, QChar delimiter);

// The reverse of QuoteCommandField: a field in double quotes loses them and its doubled quotes.
QString UnquoteCommandField(const QString& field);

} // namespace qor
