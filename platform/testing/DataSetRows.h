#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantHash>

#include <memory>

namespace qor {
class DataSet;
}

namespace qor::test {

// The row's values with one field given another value.
QVariantHash Changed(QVariantHash row, const QString& field, const QVariant& value);
// The dataset with one row appended and posted per hash, each named field given its value.
std::unique_ptr<DataSet> WithRows(std::unique_ptr<DataSet> rows, const QList<QVariantHash>& values);

} // namespace qor::test
