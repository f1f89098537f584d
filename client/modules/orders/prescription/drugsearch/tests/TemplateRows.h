/*
 * Builds a small in-memory data set of template item rows for the tests of the template tree.
 * EmptyTemplateRows sets up the fields, and AddTemplateRow needs a set made that way, as it looks
 * up its fields by name.
 */
#pragma once

#include "DataSet.h"
#include "DataSetField.h"

#include <memory>

namespace qor::test {

// Template item rows as the template store answers them, empty.
inline std::unique_ptr<DataSet> EmptyTemplateRows()
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef({QStringLiteral("ItemID"), FieldType::Integer});
    rows->AddFieldDef({QStringLiteral("ParentItemID"), FieldType::Integer});
    rows->AddFieldDef({QStringLiteral("Folder"), FieldType::Boolean});
    // These definitions give no type and so take the default one.
    for (const char* field : {"Name", "DrugName", "Strength", "Form", "Dosage", "AtcCode", "DrugID"})
        rows->AddFieldDef({QLatin1String(field)});
    return rows;
}

// parentItemId 0 leaves ParentItemID null: the row stands at the top.
inline void AddTemplateRow(DataSet& rows, int itemId, int parentItemId, bool folder, const QString& name, const QString& drugId)
{
    rows.Append();
    rows.FieldByName(QStringLiteral("ItemID")).SetAsInteger(itemId);
    if (parentItemId != 0)
        rows.FieldByName(QStringLiteral("ParentItemID")).SetAsInteger(parentItemId);
    rows.FieldByName(QStringLiteral("Folder")).SetValue(folder);
    rows.FieldByName(QStringLiteral("Name")).SetAsString(name);
    rows.FieldByName(QStringLiteral("DrugID")).SetAsString(drugId);
    // The line break is there for the tree test, which expects the dosage back as "1 tablett vid
    // behov" on one line.
    rows.FieldByName(QStringLiteral("Dosage")).SetAsString(QStringLiteral("1 tablett\r\nvid behov"));
    rows.Post();
}

} // namespace qor::test
