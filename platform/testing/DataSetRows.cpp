#include "DataSetRows.h"

#include "DataSet.h"
#include "DataSetField.h"

namespace qor::test {

QVariantHash Changed(QVariantHash row, const QString& field, const QVariant& value)
{
    row.insert(field, value);
    return row;
}

std::unique_ptr<DataSet> WithRows(std::unique_ptr<DataSet> rows, const QList<QVariantHash>& values)
{
    for (const QVariantHash& row : values) {
        rows->Append();
        for (auto value = row.cbegin(); value != row.cend(); ++value)
            rows->FieldByName(value.key()).SetValue(value.value());
        rows->Post();
    }
    return rows;
}

} // namespace qor::test
