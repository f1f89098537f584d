#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace qor {

// The index-th field (from 1) of text split at every delimiter, without quoting.
// A leading delimiter does not open an empty first field: "a;b" and ";a;b;" hold the same fields.
// Gives defaultValue when index < 1, when there is no such field or when the field is empty.
QString GetDelimitedField(const QString& text, int index, QChar delimiter, const QString& defaultValue);

// The number of fields: delimiters after the first character plus one; 0 for an empty text.
// A trailing delimiter counts an empty last field, which GetDelimitedField answers with its default.
int DelimitedFieldCount(const QString& text, QChar delimiter);

// Every line break (CR LF, lone CR, lone LF) becomes CR LF; then one trailing CR LF is removed.
QString NormalizeLineBreaks(const QString& text);

// The lines of a text broken at LF or CR LF. A last line break ends the last line and starts
// none, so an empty text has no lines; an empty line between others stays.
QStringList TextLines(const QString& text);

// Every CR becomes replacement; every LF is removed.
QString ReplaceLineBreaks(const QString& text, const QString& replacement);

// The text without its leading blanks and control characters (every character up to U+0020).
QString TrimLeft(const QString& text);

// Replaces the double quote, "&", "<" and ">" by their XML entities; the apostrophe stays.
QString EscapeXMLText(const QString& text);

// The first run of ASCII digits as a number (a sign before it is not read); 0 without digits.
// A run too large for int gives the int maximum.
int ExtractFirstInteger(const QString& text);

// Whether text is a GUID in braces: "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", hex digits in either case.
bool IsValidGUID(const QString& text);

// The size scaled by 1024 while the integral part stays non-zero (at most to GB), written in the
// default locale with group separators and two decimals, followed by " Bytes", " KB", " MB" or " GB".
QString FormatByteSize(qint64 bytes);

} // namespace qor
