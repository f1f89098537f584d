#include "DataSetTexts.h"

#include "DataSet.h"
#include "DataSetField.h"

namespace qor::test {

QStringList ColumnTexts(DataSet& rows, const QString& field)
{
    QStringList values;
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(field).AsString();
    return values;
}

QStringList RowTexts(DataSet& rows, const QStringList& fields)
{
    QStringList texts;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        QStringList cells;
        for (const QString& field : fields)
            cells << (rows.FieldByName(field).IsNull() ? QStringLiteral("<null>") : rows.FieldByName(field).AsString());
        texts << cells.join(QLatin1Char('|'));
    }
    return texts;
}

} // namespace qor::test
