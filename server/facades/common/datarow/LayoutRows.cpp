/*
 * Converts between datasets and plain value lists in a layout's order. DeltaLayout matches fields
 * once in its constructor and then reorders row after row by index, while LayoutRowsToDataSet goes
 * the other way and builds a dataset from such lists.
 */
#include "LayoutRows.h"

#include "DataSet.h"
#include "DataSetValue.h"
#include "FacadeErrors.h"

namespace qor {

namespace {

qsizetype IndexOf(const QList<FieldDef>& defs, const QString& name)
{
    for (qsizetype i = 0; i < defs.size(); ++i) {
        if (defs[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

DeltaLayout::DeltaLayout(const QList<FieldDef>& layout, const DataSet& delta)
{
    const QList<FieldDef>& given = delta.FieldDefs();
    for (const FieldDef& def : layout) {
        const qsizetype index = IndexOf(given, def.name);
        // A field of the right name but another type is refused just like a missing one.
        if (index < 0 || given[index].type != def.type)
            throw FacadeProtocolError(
                QStringLiteral("The recordset must have the field %1 of type %2").arg(def.name, FieldTypeName(def.type)));
        // For a layout A, B and a delta B, X, A this becomes 2, 0, so Values turns the cells b, x,
        // a into a, b.
        m_sources << int(index);
    }
}

// The cells must come from a row with the delta's field order; the indexes are used unchecked.
LayoutValues DeltaLayout::Values(const QList<QVariant>& cells) const
{
    LayoutValues values;
    values.reserve(m_sources.size());
    for (int source : m_sources)
        values << cells[source];
    return values;
}

std::unique_ptr<DataSet> LayoutRowsToDataSet(const QList<FieldDef>& defs, const QList<LayoutValues>& rows)
{
    auto dataSet = std::make_unique<DataSet>();
    for (const FieldDef& def : defs)
        dataSet->AddFieldDef(def);
    for (const LayoutValues& values : rows) {
        dataSet->Append();
        for (int i = 0; i < int(defs.size()); ++i) {
            Field& field = dataSet->FieldByIndex(i);
            // Null is handled before any conversion, so it stays null instead of becoming zero.
            // Currency is passed on as its stored raw integer, without going through ToPublic.
            if (values[i].isNull())
                field.Clear();
            else if (defs[i].type == FieldType::Currency)
                field.SetAsCurrencyRaw(values[i].toLongLong());
            else
                field.SetValue(ToPublic(defs[i].type, values[i]));
        }
        dataSet->Post();
    }
    // Has to follow the last Post, as appended rows would otherwise still count as inserted.
    dataSet->AcceptChanges();
    dataSet->First();
    return dataSet;
}

} // namespace qor
