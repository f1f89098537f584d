/*
 * Ends a data row by pointing it to a discontinuation row of its own. Discontinue loads and checks
 * the row, saves the discontinuation through its own engine, and then writes the new id, the user,
 * the date and the comment into the row's next version. The order is needed because the row can
 * only name a discontinuation that already has an id.
 */
#include "DataRowDiscontinuation.h"

#include "CallContext.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoreError.h"

namespace qor {

namespace {

// The discontinuation's own data row in the row's casebook; its id.
int SaveDiscontinuationRow(CallContext& context, const DataRowDiscontinuation& how, const DataSet& row, int ownedBy,
                           const QDateTime& date, const QString& comment)
{
    const FacadeDataSet added = how.discontinuations.NewRecordset();
    added->Append();
    for (const char* field : {"PatientID", "JournalTypeID"})
        added->FieldByName(QString::fromLatin1(field)).SetValue(row.FieldByName(QString::fromLatin1(field)).Value());
    added->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(ownedBy);
    added->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(date);
    added->FieldByName(how.discontinuedRowField).SetValue(row.FieldByName(QStringLiteral("DataRowID")).Value());
    added->FieldByName(how.discontinuationCommentField).SetAsString(comment);
    added->Post();
    // The id is assigned during the save, so it is read from the returned recordset and not from
    // the one filled in above.
    const FacadeDataSet saved = how.discontinuations.SaveRecordset(context, *added);
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

} // namespace

int UnitCareProviderDataId(CallContext& context, int careLiableUserId, int notMemberCode)
{
    if (!IsUnitMember(context.Db(), careLiableUserId, context.CurrentSession().unitId))
        throw FacadeError(notMemberCode);
    // The highest id is taken as the newest record. MAX over no records is null, which toInt turns
    // into 0.
    return SqlQuery(context.Db(), QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"))
        .Bind(QStringLiteral("user"), careLiableUserId)
        .ExecScalar()
        .toInt();
}

void DataRowDiscontinuation::Discontinue(CallContext& context, int dataRowId, int version, int careLiableUserId,
                                         const QDateTime& date, const QString& comment,
                                         const std::function<void(const DataSet& saved)>& afterSave,
                                         const QVariantHash& alsoSet) const
{
    const FacadeDataSet row = rows.GetDataRow(context, dataRowId);
    if (row->IsEmpty() || row->FieldByName(QStringLiteral("Deleted")).AsBoolean())
        throw FacadeError(kDataRowNotFoundCode);
    row->First();
    // Compared before anything is written. SaveRecordset checks the version again, against the one
    // loaded here.
    if (row->FieldByName(QStringLiteral("Version")).AsInteger() != version)
        throw ConcurrencyError(QStringLiteral("row %1 has a newer version than %2").arg(dataRowId).arg(version));
    // Null and 0 both mean that the row is not discontinued yet.
    if (!row->FieldByName(cancelDataRowIDField).IsNull() && row->FieldByName(cancelDataRowIDField).AsInteger() != 0)
        throw FacadeError(discontinuedAlreadyCode);
    const int careProvider = UnitCareProviderDataId(context, careLiableUserId, careProviderNotInUnitCode);
    const int discontinuation = SaveDiscontinuationRow(context, *this, *row, careProvider, date, comment);
    row->Edit();
    row->FieldByName(cancelDataRowIDField).SetAsInteger(discontinuation);
    row->FieldByName(canceledByField).SetAsInteger(context.CurrentSession().userDataId);
    row->FieldByName(canceledDateField).SetAsDateTime(date);
    row->FieldByName(commentField).SetAsString(comment);
    // Applied last, so an entry that names one of the fields set above replaces that value.
    for (auto field = alsoSet.begin(); field != alsoSet.end(); ++field)
        row->FieldByName(field.key()).SetValue(field.value());
    row->Post();
    const FacadeDataSet saved = rows.SaveRecordset(context, *row);
    saved->First();
    if (afterSave)
        afterSave(*saved);
}

} // namespace qor
