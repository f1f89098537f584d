#pragma once

#include "DataSet.h"
#include "DataSetField.h"

#include <memory>

namespace qor::test {

// A local dataset of those fields holding the rows given, one value per field in order.
inline std::unique_ptr<DataSet> Rows(const QList<FieldDef>& fields, const QList<QVariantList>& rows)
{
    auto set = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        set->AddFieldDef(field);
    for (const QVariantList& row : rows) {
        set->Append();
        for (int i = 0; i < int(row.size()); ++i)
            set->FieldByIndex(i).SetValue(row[i]);
        set->Post();
    }
    return set;
}

} // namespace qor::test
