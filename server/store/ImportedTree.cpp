#include "ImportedTree.h"

#include "DataSetField.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "FacadeErrors.h"

#include <algorithm>

namespace qor {

namespace {

bool IsNull(const QVariant& value)
{
    return !value.isValid() || value.isNull();
}

FacadeError RowError(const DataSet& rows, const DeltaRow& row, int index, int code, const QString& text)
{
    const QString name = rows.FindField(QStringLiteral("Name")) ? DeltaCell(rows, row, QStringLiteral("Name")).toString()
                                                                : QString();
    return FacadeError(code, QStringLiteral("Row %1 \"%2\": %3").arg(index + 1).arg(name, text));
}

} // namespace

void CheckEachImportedRow(const DataSet& rows, const std::function<void(const DeltaRow& row)>& check)
{
    const QList<DeltaRow> all = rows.DeltaRows();
    for (int index = 0; index < all.size(); ++index) {
        try {
            check(all[index]);
        } catch (const FacadeError& error) {
            throw RowError(rows, all[index], index, error.Code(), error.Message());
        }
    }
}

TImportedTree::TImportedTree(const DataSet& rows, QString keyField, QString parentField, const RowTest& isFolder)
    : m_rows(rows), m_parentField(std::move(parentField))
{
    const QList<DeltaRow> all = rows.DeltaRows();
    QHash<qint64, int> indexOf;
    CheckEachImportedRow(rows, [&](const DeltaRow& row) {
        if (row.status != RowStatus::New)
            throw FacadeProtocolError(QStringLiteral("An imported register holds new rows only"));
        const QVariant number = DeltaCell(rows, row, keyField);
        if (IsNull(number) || number.toLongLong() < 1 || indexOf.contains(number.toLongLong()))
            throw FacadeError(kImportedRowPlaceCode);
        const QVariant parent = DeltaCell(rows, row, m_parentField);
        int level = 0;
        if (!IsNull(parent)) {
            const auto at = indexOf.constFind(parent.toLongLong());
            if (at == indexOf.constEnd() || !isFolder(rows, all[*at]))
                throw FacadeError(kImportedRowPlaceCode);
            level = m_levels[*at] + 1;
        }
        indexOf.insert(number.toLongLong(), int(m_numbers.size()));
        m_numbers.append(number.toLongLong());
        m_levels.append(level);
    });
}

QHash<qint64, qint64> TImportedTree::Write(const QVariantHash& fixed,
                                           const std::function<QList<qint64>(const DataSet&)>& save) const
{
    QHash<qint64, qint64> keys;
    const int depth = m_levels.isEmpty() ? -1 : *std::max_element(m_levels.begin(), m_levels.end());
    for (int level = 0; level <= depth; ++level) {
        QList<int> indexes;
        for (int index = 0; index < m_levels.size(); ++index)
            if (m_levels[index] == level)
                indexes.append(index);
        const QList<qint64> stored = save(*ImportedRows(m_rows, indexes, m_parentField, keys, fixed));
        for (int i = 0; i < indexes.size() && i < stored.size(); ++i)
            keys.insert(m_numbers[indexes[i]], stored[i]);
    }
    return keys;
}

std::unique_ptr<DataSet> ImportedRows(const DataSet& rows, const QList<int>& indexes, const QString& referenceField,
                                      const QHash<qint64, qint64>& keys, const QVariantHash& fixed)
{
    auto result = std::make_unique<DataSet>();
    for (const FieldDef& def : rows.FieldDefs())
        result->AddFieldDef(def);
    const QList<DeltaRow> all = rows.DeltaRows();
    for (const int index : indexes) {
        const DeltaRow& row = all[index];
        result->Append();
        for (const FieldDef& def : rows.FieldDefs())
            result->FieldByName(def.name).SetValue(DeltaCell(rows, row, def.name));
        const QVariant reference = DeltaCell(rows, row, referenceField);
        if (!IsNull(reference)) {
            const auto key = keys.constFind(reference.toLongLong());
            if (key == keys.constEnd())
                throw RowError(rows, row, index, kImportedRowPlaceCode, FacadeError(kImportedRowPlaceCode).Message());
            result->FieldByName(referenceField).SetValue(*key);
        }
        for (auto value = fixed.cbegin(); value != fixed.cend(); ++value)
            result->FieldByName(value.key()).SetValue(value.value());
        result->Post();
    }
    return result;
}

QString ImportedRegisterName(const DataSet& list)
{
    const QList<DeltaRow> rows = list.DeltaRows();
    if (rows.size() != 1 || rows.first().status != RowStatus::New)
        throw FacadeProtocolError(QStringLiteral("The register to import is one new row"));
    const QString name = DeltaCell(list, rows.first(), QStringLiteral("Name")).toString();
    if (name.trimmed().isEmpty())
        throw FacadeError(kImportedRegisterNameCode);
    return name;
}

} // namespace qor
