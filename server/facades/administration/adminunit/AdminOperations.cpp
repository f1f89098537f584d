/*
 * Runs the queries and checks that administration operations build on: binding parameters by name,
 * reading rows into datasets, reading fields of a record to save, and turning an empty result or a
 * refused delete into a FacadeError. The error code comes from the caller or from a TNamedRecord,
 * so one helper serves several facades. A save takes its row with SavedRecord and then reads it
 * through SavedKey and TextOf, which treat a missing field like a null one.
 */
#include "AdminOperations.h"

#include "AdminAccessLevelFacade.h"
#include "AdminJournalTypeFacade.h"
#include "AdminUnitFacade.h"

#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "QueryToDataSet.h"
#include "SqlQuery.h"
#include "StoreError.h"
#include "StoredLimits.h"

namespace qor {

namespace {

// Returns the query it was given, so that Exec can follow in the same expression; parameters bind
// by name, so the hash's order does not matter.
SqlQuery& BindAll(SqlQuery& query, const QVariantHash& bindings)
{
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return query;
}

} // namespace

FacadeDataSet SelectRows(CallContext& context, const QString& sql, const QList<FieldDef>& fields, const QVariantHash& bindings)
{
    SqlQuery query(context.Db(), sql);
    return ExecToDataSet(BindAll(query, bindings), fields);
}

void RequireRow(CallContext& context, const QString& sql, const QVariantHash& bindings, int code)
{
    SqlQuery query(context.Db(), sql);
    if (!BindAll(query, bindings).Exec().Next())
        throw FacadeError(code);
}

const DataSet& SavedRecord(DataSet& rows)
{
    // Fields are read from the current row, so the cursor must stand on the first row before the
    // caller gets the record.
    rows.First();
    if (rows.IsEmpty())
        throw FacadeProtocolError(QStringLiteral("The dataset to save has no row"));
    return rows;
}

int SavedKey(const DataSet& record, const QString& keyField)
{
    const Field* key = record.FindField(keyField);
    // A missing key field also gives 0, and the record is then stored as a new one.
    return key && !key->IsNull() ? key->AsInteger() : 0;
}

QString TextOf(const DataSet& record, const QString& field)
{
    const Field* value = record.FindField(field);
    return value && !value->IsNull() ? value->AsString() : QString();
}

void RequireTextsFit(const DataSet& record, const QList<FieldDef>& fields, int code)
{
    for (const FieldDef& def : fields) {
        // A size of 0 sets no bound here. A text exactly as long as its definition passes: for
        // size 50, 50 characters are stored and 51 refused.
        if (def.type == FieldType::String && def.size > 0 && TextOf(record, def.name).size() > def.size)
            throw FacadeError(code);
        const Field* value = record.FindField(def.name);
        if (const StoredSizeLimit* limit = LimitOfField(def, kStoredTextLimit, kStoredFileLimit); limit && value)
            RequireWithinLimit(value->Value(), *limit);
    }
}

const TNamedRecord kUnitRecord{QStringLiteral("SELECT name FROM units WHERE unit_id = :id"), AdminUnitFacade::kUnitUnknownCode};
const TNamedRecord kJournalTypeRecord{QStringLiteral("SELECT name FROM journal_types WHERE journal_type_id = :id"),
                                      AdminJournalTypeFacade::kJournalTypeUnknownCode};
// A user can have several user_data rows; the descending order puts the newest first, and that is
// the one ExecScalar reads.
const TNamedRecord kUserRecord{QStringLiteral("SELECT name FROM user_data WHERE user_id = :id ORDER BY user_data_id DESC"),
                               AdminUnitFacade::kUserUnknownCode};
const TNamedRecord kAccessLevelRecord{QStringLiteral("SELECT name FROM access_levels WHERE access_level_id = :id"),
                                      AdminAccessLevelFacade::kAccessLevelUnknownCode};

QString NameOf(CallContext& context, const TNamedRecord& record, int id)
{
    const QVariant name = SqlQuery(context.Db(), record.select).Bind(QStringLiteral("id"), id).ExecScalar();
    // A stored name that is null counts as unknown too, just like a missing row.
    if (name.isNull())
        throw FacadeError(record.unknownCode);
    return name.toString();
}

void DeleteUnlessInUse(CallContext& context, const QStringList& deletes, const QVariantHash& bindings, int inUseCode)
{
    // Statements run in list order, so dependent rows must be listed before the row they refer to.
    try {
        for (const QString& statement : deletes) {
            SqlQuery query(context.Db(), statement);
            BindAll(query, bindings).Exec();
        }
    } catch (const StoreError& error) {
        // Another kind of store error says nothing about the record being in use, so it passes on
        // unchanged.
        if (error.Kind() != StoreErrorKind::Constraint)
            throw;
        throw FacadeError(inUseCode);
    }
}

} // namespace qor
