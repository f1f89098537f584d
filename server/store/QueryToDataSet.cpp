#include "QueryToDataSet.h"

#include "SqlQuery.h"
#include "SqlValues.h"
#include "StoreError.h"

#include <QCborStreamWriter>
#include <QUuid>

namespace qor {

namespace {

// The rows go straight into the dataset's wire form (DataSetCbor.cpp), which takes the stored
// forms as they are: a DateTime never passes through a local QDateTime, where a wall-clock time
// in a daylight-saving gap would move.
class LoadedRowsWriter {
public:
    explicit LoadedRowsWriter(const QList<FieldDef>& defs) : m_defs(defs), m_writer(&m_data)
    {
        m_writer.startArray(4);
        m_writer.append(QLatin1StringView("qor-dataset"));
        m_writer.append(quint64(1));
        m_writer.startArray(quint64(defs.size()));
        for (const FieldDef& def : defs) {
            m_writer.startArray(4);
            m_writer.append(def.name);
            m_writer.append(quint64(def.type));
            m_writer.append(quint64(def.size));
            m_writer.append(def.required);
            m_writer.endArray();
        }
        m_writer.endArray();
        m_writer.startArray(); // the rows; their number is known at the end only
    }

    void AddRow(const QList<QVariant>& stored)
    {
        m_writer.startArray(quint64(1 + stored.size()));
        m_writer.append(quint64(RowStatus::Unchanged));
        for (qsizetype i = 0; i < stored.size(); ++i)
            WriteValue(m_defs[i].type, stored[i]);
        m_writer.endArray();
    }

    QByteArray Finish()
    {
        m_writer.endArray();
        m_writer.endArray();
        return m_data;
    }

private:
    void WriteValue(FieldType type, const QVariant& value)
    {
        if (!value.isValid()) {
            m_writer.appendNull();
            return;
        }
        switch (type) {
        case FieldType::String:
        case FieldType::Memo:
            m_writer.append(value.toString());
            break;
        case FieldType::Boolean:
            m_writer.append(value.toBool());
            break;
        case FieldType::Byte:
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Currency:
        case FieldType::DateTime:
            m_writer.append(qint64(value.toLongLong()));
            break;
        case FieldType::Float:
            m_writer.append(value.toDouble());
            break;
        case FieldType::Blob:
            m_writer.append(value.toByteArray());
            break;
        case FieldType::Guid:
            m_writer.append(value.value<QUuid>().toRfc4122());
            break;
        }
    }

    const QList<FieldDef>& m_defs;
    QByteArray m_data;
    QCborStreamWriter m_writer;
};

void CheckDefinitions(const QList<FieldDef>& fieldDefs)
{
    DataSet check;
    for (const FieldDef& def : fieldDefs)
        check.AddFieldDef(def);
}

QList<int> ColumnsOf(const SqlQuery& query, const QList<FieldDef>& fieldDefs)
{
    const QSqlRecord record = query.Record();
    QList<int> columns;
    for (const FieldDef& def : fieldDefs) {
        const int column = record.indexOf(def.name);
        if (column < 0) {
            throw StoreError(StoreErrorKind::Other,
                             QStringLiteral("The query gives no column '%1' for the dataset").arg(def.name));
        }
        columns.append(column);
    }
    return columns;
}

} // namespace

QByteArray QueryToDataSetCbor(SqlQuery& query, const QList<FieldDef>& fieldDefs)
{
    CheckDefinitions(fieldDefs);
    const QList<int> columns = ColumnsOf(query, fieldDefs);
    LoadedRowsWriter writer(fieldDefs);
    QList<QVariant> stored(fieldDefs.size());
    while (query.Next()) {
        for (qsizetype i = 0; i < fieldDefs.size(); ++i)
            stored[i] = StoredFromSql(fieldDefs[i], query.Value(columns[i]));
        writer.AddRow(stored);
    }
    return writer.Finish();
}

QByteArray ExecToDataSetCbor(SqlQuery& query, const QList<FieldDef>& fieldDefs)
{
    query.Exec();
    return QueryToDataSetCbor(query, fieldDefs);
}

std::unique_ptr<DataSet> QueryToDataSet(SqlQuery& query, const QList<FieldDef>& fieldDefs)
{
    return DataSet::FromCbor(QueryToDataSetCbor(query, fieldDefs));
}

std::unique_ptr<DataSet> ExecToDataSet(SqlQuery& query, const QList<FieldDef>& fieldDefs)
{
    query.Exec();
    return QueryToDataSet(query, fieldDefs);
}

} // namespace qor
