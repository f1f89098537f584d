#include "DataSetTestData.h"

#include <QCborValue>
#include <QDate>
#include <QDateTime>

namespace qor::test {

void DefinePeople(DataSet& people)
{
    people.AddFieldDef({"ID", FieldType::Integer, 0, true});
    people.AddFieldDef({"Name", FieldType::String, 20});
    people.AddFieldDef({"City", FieldType::String, 20});
    people.AddFieldDef({"Born", FieldType::DateTime});
    people.AddFieldDef({"Balance", FieldType::Currency});
}

void AppendRows(DataSet& dataSet, const QList<QVariantList>& rows)
{
    for (const QVariantList& row : rows) {
        dataSet.Append();
        for (int i = 0; i < row.size(); ++i)
            dataSet.FieldByIndex(i).SetValue(row[i]);
        dataSet.Post();
    }
}

void FillFivePeople(DataSet& people)
{
    DefinePeople(people);
    const QVariant null;
    AppendRows(people, {
                           {1, "anna", "Oslo", QDate(1980, 5, 1), 10.5},
                           {2, "Bert", "Bergen", null, 3},
                           {3, "Anna", "oslo", QDate(1975, 1, 1), -2},
                           {4, null, "Bergen", QDate(1990, 12, 31), 10.5},
                           {5, "carl", null, QDate(1980, 5, 1), null},
                       });
    people.AcceptChanges();
    people.First();
}

QList<int> IdsInView(DataSet& dataSet)
{
    QList<int> ids;
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next())
        ids.append(CurrentId(dataSet));
    return ids;
}

QCborArray DeltaRows(DataSet& dataSet)
{
    return QCborValue::fromCbor(dataSet.ToCbor(MarshalOptions::ModifiedOnly)).toArray()[3].toArray();
}

int CurrentId(const DataSet& dataSet)
{
    return dataSet.FieldByName("ID").AsInteger();
}

} // namespace qor::test
