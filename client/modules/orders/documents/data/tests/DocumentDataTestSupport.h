#pragma once

#include "DataSet.h"
#include "DataSetRows.h"

#include <QList>
#include <QVariantHash>

#include <memory>

namespace qor::test {

// A dataset of the fields holding one row of the values, or no row when there are none.
inline std::unique_ptr<DataSet> Rows(const QList<FieldDef>& fields, const QVariantHash& values)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    if (values.isEmpty())
        return rows;
    return WithRows(std::move(rows), {values});
}

} // namespace qor::test
