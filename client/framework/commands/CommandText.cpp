/*
 * Converts command text between plain and escaped form, and splits, quotes and unquotes its
 * delimited fields. EncodeCommandText and DecodeCommandText share one table and undo each other,
 * as the escape character has a code of its own. SplitCommandFields leaves quotes in place, so
 * each field still has to go through UnquoteCommandField.
 */
#include "CommandText.h"

namespace qor {
namespace {

const QChar kEscape = u'\u00A4';
const QChar kQuote = u'"';

struct EscapeCode {
    QChar character;
    const char* code;
};

// The first code of a character is the one written.
const EscapeCode kEscapeCodes[] = {
    {u'\n', "10"}, {u'\r', "13"}, {u' ', "20"},    {u'#', "23"},  {u':', "3A"},
    {u';', "3B"},  {u'|', "7C"},  {kEscape, "A4"}, {u'\n', "0A"}, {u'\r', "0D"},
};

const EscapeCode* CodeOfCharacter(QChar character)
{
    for (const EscapeCode& entry : kEscapeCodes) {
        if (entry.character == character)
            return &entry;
    }
    return nullptr;
}

// Accepts either case, so both 3A and 3a give a colon, and a line feed is read from 10 as well as
// 0A.
const EscapeCode* CharacterOfCode(QStringView code)
{
    for (const EscapeCode& entry : kEscapeCodes) {
        if (code.compare(QLatin1String(entry.code), Qt::CaseInsensitive) == 0)
            return &entry;
    }
    return nullptr;
}

bool NeedsQuotes(const QString& field, QChar delimiter)
{
    for (const QChar character : field) {
        // The last test covers the space and all control characters below it, such as tabs and
        // line breaks.
        if (character == delimiter || character == kQuote || character <= u' ')
            return true;
    }
    return false;
}

} // namespace

QString EncodeCommandText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar character : text) {
        if (const EscapeCode* entry = CodeOfCharacter(character))
            result += kEscape + QLatin1String(entry->code);
        else
            result += character;
    }
    return result;
}

QString DecodeCommandText(const QString& text)
{
    QString result;
    result.reserve(text.size());
    qsizetype index = 0;
    while (index < text.size()) {
        // Near the end of the text mid returns fewer than two characters, which match no code, so
        // an escape character without a known code stays as it is.
        const EscapeCode* entry = text[index] == kEscape ? CharacterOfCode(QStringView(text).mid(index + 1, 2)) : nullptr;
        if (entry) {
            result += entry->character;
            index += 3;
        } else {
            result += text[index];
            ++index;
        }
    }
    return result;
}

QStringList SplitCommandFields(const QString& text, QChar separator)
{
    QStringList fields;
    // Empty text has no fields, whereas a lone separator gives two empty ones.
    if (text.isEmpty())
        return fields;
    QString field;
    bool quoted = false;
    for (const QChar character : text) {
        // A doubled quote inside a quoted field switches twice and so leaves the state unchanged.
        if (character == kQuote)
            quoted = !quoted;
        if (character == separator && !quoted) {
            fields.append(field);
            field.clear();
        } else {
            field += character;
        }
    }
    fields.append(field);
    return fields;
}

QString QuoteCommandField(const QString& field, QChar delimiter)
{
    if (!NeedsQuotes(field, delimiter))
        return field;
    QString doubled = field;
    doubled.replace(kQuote, QStringLiteral("\"\""));
    return kQuote + doubled + kQuote;
}

QString UnquoteCommandField(const QString& field)
{
    // The size check keeps a single quote character from counting as both the opening and the
    // closing one.
    if (field.size() < 2 || !field.startsWith(kQuote) || !field.endsWith(kQuote))
        return field;
    QString inner = field.mid(1, field.size() - 2);
    inner.replace(QStringLiteral("\"\""), QString(kQuote));
    return inner;
}

} // namespace qor
