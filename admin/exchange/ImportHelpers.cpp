/*
 * Small conversions shared by the register imports and exports: line breaks, lookups by key,
 * dataset fields and typed reading of XML children. The readers differ in how they treat missing
 * input: a missing number or flag becomes 0 or false, a missing amount stays distinguishable, and
 * malformed amounts throw.
 */
#include "ImportHelpers.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "Error.h"
#include "RegXmlNode.h"

#include <QRegularExpression>

namespace qor {

QString NormalizeText(const QString& text)
{
    // The pair stands first in the pattern so that it counts as one break. "a\rb\r\n" becomes
    // "a\nb\n", loses its one final break and ends as "a\r\nb"; further trailing breaks would
    // stay.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r"));
    QString lines = text;
    lines.replace(lineBreak, QStringLiteral("\n"));
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    return lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// The first exact match wins when several rows share the key. The search moves the cursor of the
// caller's dataset.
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

QString OverwriteCaption(const QString& label, const QString& name, bool exists)
{
    const QString caption = label + QLatin1Char(' ') + name;
    return exists ? caption + QStringLiteral(" (Overwrite)") : caption;
}

void DeleteAllRows(DataSet& rows)
{
    while (rows.RecordCount() > 0) {
        rows.First();
        rows.Delete();
    }
}

// Empty text leaves the field as it is, whereas SetTextOrClear sets it to null.
void SetTextIfNotEmpty(DataSet& row, const char* field, const QString& text)
{
    if (!text.isEmpty())
        row.FieldByName(QLatin1String(field)).SetAsString(text);
}

void SetTextOrClear(Field& field, const QString& text)
{
    if (text.isEmpty())
        field.Clear();
    else
        field.SetAsString(text);
}

// The result counts ten-thousandths: "12,5" gives 12 * 10000 + 5000 = 125000, and "-0.05" gives
// -500. At most 14 whole digits are accepted, which keeps the product within 64 bits.
std::optional<qint64> ChildMoney(const TXMLNode& element, const QString& name)
{
    if (!element.HasChild(name))
        return std::nullopt;
    const QString text = element.Node().FirstChildElement(name).Text();
    // The file's decimals: a point or a comma, no group separators.
    static const QRegularExpression amount(QStringLiteral("^([+-]?)([0-9]{0,14})(?:[.,]([0-9]{0,4}))?$"));
    const QRegularExpressionMatch parts = amount.match(text.trimmed());
    // Both digit groups may be empty in the pattern, so an empty text, "-" and "." match it and
    // are turned down here.
    if (!parts.hasMatch() || (parts.captured(2).isEmpty() && parts.captured(3).isEmpty()))
        throw Exception(QStringLiteral("%1: %2 is no amount").arg(name, text));
    // Padding on the right gives the decimals their place value: "5" becomes "5000", not 5.
    const qint64 raw = parts.captured(2).toLongLong() * 10000 + parts.captured(3).leftJustified(4, QLatin1Char('0')).toLongLong();
    return parts.captured(1) == QStringLiteral("-") ? -raw : raw;
}

namespace {

// An absent child and a blank one both come back empty, so the two readers below treat them alike.
QString ChildTextOf(const TXMLNode& element, const QString& name)
{
    return element.HasChild(name) ? element.Node().FirstChildElement(name).Text().trimmed() : QString();
}

} // namespace

int ChildIntegerOrZero(const TXMLNode& element, const QString& name)
{
    const QString text = ChildTextOf(element, name);
    return text.isEmpty() ? 0 : ModuleXmlToInt(name, text);
}

bool ChildBooleanOrFalse(const TXMLNode& element, const QString& name)
{
    const QString text = ChildTextOf(element, name);
    return !text.isEmpty() && ModuleXmlToBool(name, text);
}

// A Folder child outranks the count: a false or blank one makes the item no folder even when it
// has children.
bool IsFolderItem(const TXMLNode& item, int childCount)
{
    return item.HasChild(QStringLiteral("Folder")) ? ChildBooleanOrFalse(item, QStringLiteral("Folder")) : childCount > 0;
}

// A column the dataset lacks counts as having no value, just like a null one.
bool HasValue(const DataSet& row, const char* field)
{
    const Field* found = row.FindField(QLatin1String(field));
    return found && !found->IsNull();
}

} // namespace qor
