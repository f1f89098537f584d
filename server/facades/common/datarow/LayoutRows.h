#pragma once

#include "DataSetTypes.h"

#include <QList>
#include <QVariant>
#include <memory>

namespace qor {

class DataSet;

// Rows as lists of stored values (DataSetValue.h), one per field of a layout.
using LayoutValues = QList<QVariant>;

// The rows of a delta read in a layout of the server's: field i of the layout is the delta's
// field of the same name (case-insensitive) and type, wherever the delta has it.
class DeltaLayout {
public:
    // FacadeProtocolError naming the first field of the layout the delta lacks in its type.
    DeltaLayout(const QList<FieldDef>& layout, const DataSet& delta);

    // The cells of a delta row (its values or originals) in the layout's order.
    LayoutValues Values(const QList<QVariant>& cells) const;

private:
    QList<int> m_sources;
};

// A dataset with the fields and rows given, every row Unchanged, on its first row.
std::unique_ptr<DataSet> LayoutRowsToDataSet(const QList<FieldDef>& defs, const QList<LayoutValues>& rows);

} // namespace qor
