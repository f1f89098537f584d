/*
 * Adds the warning calls that go beyond plain data rows: the current warnings, their count and the
 * discontinuation of one. A warning counts as current while its kCancelDataRowID is null.
 * Discontinue makes all its checks, then saves a separate discontinuation row, and last saves the
 * warning with that row's id in it. The area's migrations are put together here too.
 */
#include "WarningFacadeOperations.h"

#include "CallContext.h"
#include "CurrentWarnings.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "Rights.h"
#include "SqlQuery.h"
#include "StoreError.h"
#include "WarningFacade.h"
#include "WarningRows.h"

namespace qor {

namespace {

using namespace WarningFacade;
using namespace WarningFacade::Fields;

// At most maxRows of the casebook's current warnings.
FacadeDataSet Warnings(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    return CurrentWarnings(context, patientId, journalTypeId, maxRows);
}

// Reads the casebook's warning rows through the engine and counts those without a discontinuation:
// three warnings of which one is discontinued give 2.
int CurrentWarningCount(CallContext& context, int patientId, int journalTypeId)
{
    const FacadeDataSet rows = WarningEngine().GetDataRows(context, patientId, journalTypeId);
    int count = 0;
    for (rows->First(); !rows->Eof(); rows->Next())
        count += rows->FieldByName(kCancelDataRowID).IsNull() ? 1 : 0;
    return count;
}

// The newest user data of a member of the session's unit; 631 for anyone else.
int CareProviderDataId(CallContext& context, int careLiableUserId)
{
    if (!IsUnitMember(context.Db(), careLiableUserId, context.CurrentSession().unitId))
        throw FacadeError(kCareProviderNotInUnitCode);
    // A user can have several user_data rows; the highest id is taken as the newest.
    return SqlQuery(context.Db(), QStringLiteral("SELECT MAX(user_data_id) FROM user_data WHERE user_id = :user"))
        .Bind(QStringLiteral("user"), careLiableUserId)
        .ExecScalar()
        .toInt();
}

// The discontinuation's own data row in the warning's casebook; its id.
int SaveDiscontinuation(CallContext& context, const DataSet& warning, int ownedBy, const QDateTime& date,
                        const QString& comment)
{
    const DataRowEngine& engine = WarningDiscontinuationEngine();
    const FacadeDataSet row = engine.NewRecordset();
    row->Append();
    // Patient and journal type are copied from the warning, so that both rows lie in the same
    // casebook. The owner is the care provider passed in, who need not be the session's user.
    for (const char* field : {"PatientID", "JournalTypeID"})
        row->FieldByName(QString::fromLatin1(field)).SetValue(warning.FieldByName(QString::fromLatin1(field)).Value());
    row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(ownedBy);
    row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(date);
    row->FieldByName(WarningDiscontinuationFields::kWarningID).SetValue(warning.FieldByName(QStringLiteral("DataRowID")).Value());
    row->FieldByName(WarningDiscontinuationFields::kComment).SetAsString(comment);
    row->Post();
    // The new row's id is taken from the saved answer, as none was set on the row sent.
    const FacadeDataSet saved = engine.SaveRecordset(context, *row);
    saved->First();
    return saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
}

void Discontinue(CallContext& context, int dataRowId, int version, int careLiableUserId, const QDateTime& dataDate,
                 const QString& comment)
{
    const DataRowEngine& engine = WarningEngine();
    const FacadeDataSet warning = engine.GetDataRow(context, dataRowId);
    // The emptiness test comes first because the Deleted field can be read only from a row. A
    // deleted warning is answered like one that does not exist.
    if (warning->IsEmpty() || warning->FieldByName(QStringLiteral("Deleted")).AsBoolean())
        throw FacadeError(kDataRowNotFoundCode);
    warning->First();
    // The caller must have seen the stored version: with version 2 in hand and 3 in the database
    // the call ends here, before anything is written. As this comes ahead of the next check, an
    // outdated caller gets the concurrency error even if the warning has been discontinued since.
    if (warning->FieldByName(QStringLiteral("Version")).AsInteger() != version)
        throw ConcurrencyError(QStringLiteral("warning %1 has a newer version than %2").arg(dataRowId).arg(version));
    if (!warning->FieldByName(kCancelDataRowID).IsNull())
        throw FacadeError(kWarningDiscontinuedCode);
    // Resolved before the first save, so that a care provider from outside the unit is refused
    // with no discontinuation row written.
    const int canceledBy = CareProviderDataId(context, careLiableUserId);
    const int discontinuation = SaveDiscontinuation(context, *warning, canceledBy, dataDate, comment);
    warning->Edit();
    warning->FieldByName(kCancelDataRowID).SetAsInteger(discontinuation);
    warning->FieldByName(kCanceledBy).SetAsInteger(canceledBy);
    warning->FieldByName(kCanceledDate).SetAsDateTime(dataDate);
    // The comment is kept on both rows and replaces the one the warning had.
    warning->FieldByName(kComment).SetAsString(comment);
    warning->Post();
    engine.SaveRecordset(context, *warning);
}

} // namespace

void RegisterWarningFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetWarnings, Warnings);
    dispatcher.Register(DiscontinueWarning, Discontinue);
    dispatcher.Register(GetWarningCount, CurrentWarningCount);
}

// The warning table's own migrations are not in this list; whoever builds the schema adds those of
// WarningEngine as well, as WarningServer does. IF EXISTS lets the drop pass on a database that
// never had the old table.
QList<Migration> WarningMigrations()
{
    // The casebook's warnings were once a plain table the warning rows replace; it is dropped
    // after the areas that made and widened it.
    const Migration retireOldTable{QStringLiteral("warning"), 1, QStringLiteral("drops patient_warnings"),
                                   {QStringLiteral("DROP TABLE IF EXISTS patient_warnings")}, {}};
    return WarningDiscontinuationEngine().TableMigrations() + QList<Migration>{retireOldTable};
}

} // namespace qor
