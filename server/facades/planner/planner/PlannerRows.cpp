/*
 * Builds and reads planner datasets and writes their data-row links. The two field readers
 * tolerate absent fields, which lets the link insert accept datasets without the optional columns.
 */
#include "PlannerRows.h"

#include "FacadeError.h"
#include "RecordsetSnapshot.h"
#include "SqlQuery.h"

namespace qor {

std::unique_ptr<DataSet> EmptyRows(const QList<FieldDef>& fields)
{
    auto dataSet = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        dataSet->AddFieldDef(field);
    return dataSet;
}

QVariant ValueOf(const DataSet& row, const QString& name)
{
    const Field* field = row.FindField(name);
    return field ? field->Value() : QVariant();
}

bool FlagOf(const DataSet& row, const QString& name)
{
    const Field* field = row.FindField(name);
    return field && !field->IsNull() && field->AsBoolean();
}

// Null content is refused before unpacking. The count of three must be checked before the moves,
// which index the list directly; both failures raise the caller's code.
RecordsetTriple TripleOfVersion(const QVariant& content, int notFoundCode)
{
    if (content.isNull())
        throw FacadeError(notFoundCode);
    auto dataSets = DataSetsOfSnapshot(content.toByteArray());
    if (dataSets.size() != 3)
        throw FacadeError(notFoundCode);
    return {std::move(dataSets[0]), std::move(dataSets[1]), std::move(dataSets[2])};
}

void InsertDataRowLinks(Database& database, const QString& table, const QString& ownerColumn, const QString& ownerId,
                        DataSet& links)
{
    // Table and column names cannot be bound and become SQL text, so they must be fixed names from
    // the code.
    SqlQuery insert(database, QStringLiteral("INSERT INTO %1 (%2, data_row_id, module_id, journal_type_id) "
                                             "VALUES (:owner, :row, :module, :type)")
                                  .arg(table, ownerColumn));
    // One statement is bound anew per link. DataRowID has to be a field of the dataset; a lacking
    // ModuleID or JournalTypeID is stored as null.
    for (links.First(); !links.Eof(); links.Next())
        insert.Bind(QStringLiteral("owner"), ownerId)
            .Bind(QStringLiteral("row"), links.FieldByName("DataRowID").Value())
            .Bind(QStringLiteral("module"), ValueOf(links, "ModuleID"))
            .Bind(QStringLiteral("type"), ValueOf(links, "JournalTypeID"))
            .Exec();
}

} // namespace qor
