/*
 * Converts between a macro's stored text and its fields, using "#" between fields. Reading takes
 * header fields from the front until one does not match and treats the rest as steps; writing puts
 * the header back before the steps.
 */
#include "MacroText.h"

#include "CommandText.h"

namespace qor {
namespace {

const QChar kFieldSeparator = u'#';
const QLatin1String kNameKey("MacroName");
const QLatin1String kIDKey("MacroID");
const QLatin1String kStartIndexKey("MacroStartIndex");

bool HasKey(const QString& field, QLatin1String key)
{
    // The size check comes first so that the character after the key exists when it is compared
    // with "=".
    return field.size() > key.size() && field.startsWith(key, Qt::CaseInsensitive) && field[key.size()] == u'=';
}

QString ValueOf(const QString& field, QLatin1String key)
{
    return field.mid(key.size() + 1);
}

int ParseStartIndex(const QString& value)
{
    bool ok = false;
    const int index = value.toInt(&ok);
    // An empty value, "x", "-1" and a number too large for int all end here.
    if (!ok || index < 0)
        throw ECommandError(QStringLiteral("Bad macro start index \"%1\"").arg(value));
    return index;
}

// Takes the field into the header; false when it is no header field.
bool ReadHeaderField(const QString& field, TMacroText& macro)
{
    if (HasKey(field, kNameKey))
        macro.name = DecodeCommandText(ValueOf(field, kNameKey));
    else if (HasKey(field, kIDKey))
        macro.macroID = ValueOf(field, kIDKey);
    else if (HasKey(field, kStartIndexKey))
        macro.startIndex = ParseStartIndex(ValueOf(field, kStartIndexKey));
    else
        return false;
    return true;
}

} // namespace

TMacroText ReadMacroText(const QString& text)
{
    TMacroText macro;
    const QStringList fields = SplitCommandFields(text, kFieldSeparator);
    qsizetype index = 0;
    // The first field that is no header ends the header, so a later "MacroID=" counts as a step.
    // If a header field is repeated at the front, the last one wins.
    while (index < fields.size() && ReadHeaderField(fields[index], macro))
        ++index;
    for (const QString& field : fields.mid(index)) {
        if (!field.isEmpty())
            macro.steps.append(field);
    }
    return macro;
}

QString WriteMacroText(const TMacroText& macro)
{
    if (macro.steps.isEmpty())
        return QString();
    // Of all parts, the name alone is encoded here. Steps are joined as they stand, just as
    // reading leaves them undecoded.
    QStringList fields{kNameKey + u'=' + EncodeCommandText(macro.name), kIDKey + u'=' + macro.macroID,
                       kStartIndexKey + u'=' + QString::number(macro.startIndex)};
    fields += macro.steps;
    return fields.join(kFieldSeparator);
}

} // namespace qor
