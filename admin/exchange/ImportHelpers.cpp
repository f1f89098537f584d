#include "ImportHelpers.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <QRegularExpression>

namespace qor {

QString NormalizeText(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r"));
    QString lines = text;
    lines.replace(lineBreak, QStringLiteral("\n"));
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    return lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

int FindIdByKey(DataSet& rows, const QString& keyField, const QString& key, const QString& idField)
{
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (rows.FieldByName(keyField).AsString() == key)
            return rows.FieldByName(idField).AsInteger();
    }
    return -1;
}

QString FieldText(const DataSet& rows, const char* field)
{
    return rows.FieldByName(QLatin1String(field)).AsString();
}

QByteArray FieldBytes(const DataSet& rows, const char* field)
{
    return rows.FieldByName(QLatin1String(field)).AsBytes();
}

void SetTextWhenGiven(DataSet& rows, const char* field, const QString& text)
{
    if (!text.isEmpty())
        rows.FieldByName(QLatin1String(field)).SetAsString(text);
}

QString OverwriteCaption(const QString& label, const QString& name, bool exists)
{
    const QString caption = label + QLatin1Char(' ') + name;
    return exists ? caption + QStringLiteral(" (Overwrite)") : caption;
}

bool HasValue(const DataSet& row, const char* field)
{
    const Field* found = row.FindField(QLatin1String(field));
    return found && !found->IsNull();
}

} // namespace qor
