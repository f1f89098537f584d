/*
 * Implements the warning operations beyond the plain data-row calls: listing current warnings,
 * counting them and discontinuing one. Reading goes through CurrentWarnings or the warning engine,
 * while discontinuing is handed to the shared DataRowDiscontinuation, set up here with the
 * warning's fields and error codes. RegisterWarningFacade ties the handlers to the dispatcher, and
 * WarningMigrations supplies the table that discontinuing writes to.
 */
#include "WarningFacadeOperations.h"

#include "CallContext.h"
#include "CurrentWarnings.h"
#include "DataRowDiscontinuation.h"
#include "DataSetField.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "WarningFacade.h"
#include "WarningEngines.h"

namespace qor {

namespace {

using namespace WarningFacade;
using namespace WarningFacade::Fields;

// At most maxRows of the casebook's current warnings.
FacadeDataSet Warnings(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    return CurrentWarnings(context, patientId, journalTypeId, maxRows);
}

int CurrentWarningCount(CallContext& context, int patientId, int journalTypeId)
{
    // Reads the whole casebook, with no row limit, and counts the rows without a discontinuation
    // id: three warnings of which one is discontinued give 2.
    const FacadeDataSet rows = WarningEngine().GetDataRows(context, patientId, journalTypeId);
    int count = 0;
    for (rows->First(); !rows->Eof(); rows->Next())
        count += rows->FieldByName(kCancelDataRowID).IsNull() ? 1 : 0;
    return count;
}

// Ties the shared discontinuation steps to warnings. The two rows point at each other: the
// discontinuation names its warning in kWarningID, and the warning names its discontinuation in
// kCancelDataRowID.
const DataRowDiscontinuation& WarningDiscontinuation()
{
    static const DataRowDiscontinuation how{.rows = WarningEngine(),
                                            .discontinuations = WarningDiscontinuationEngine(),
                                            .discontinuedRowField = WarningDiscontinuationFields::kWarningID,
                                            .discontinuationCommentField = WarningDiscontinuationFields::kComment,
                                            .cancelDataRowIDField = kCancelDataRowID,
                                            .canceledByField = kCanceledBy,
                                            .canceledDateField = kCanceledDate,
                                            .commentField = kComment,
                                            .discontinuedAlreadyCode = kWarningDiscontinuedCode,
                                            .careProviderNotInUnitCode = kCareProviderNotInUnitCode};
    return how;
}

void Discontinue(CallContext& context, int dataRowId, int version, int careLiableUserId, const QDateTime& dataDate,
                 const QString& comment)
{
    WarningDiscontinuation().Discontinue(context, dataRowId, version, careLiableUserId, dataDate, comment);
}

} // namespace

void RegisterWarningFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetWarnings, FacadeCaller::UnitData, Warnings);
    dispatcher.Register(DiscontinueWarning, FacadeCaller::UnitData, Discontinue);
    dispatcher.Register(GetWarningCount, FacadeCaller::UnitData, CurrentWarningCount);
}

QList<Migration> WarningMigrations()
{
    // The casebook's warnings were once a plain table the warning rows replace; it is dropped
    // after the areas that made and widened it.
    const Migration retireOldTable{QStringLiteral("warning"),
                                   1,
                                   QStringLiteral("drops patient_warnings"),
                                   {QStringLiteral("DROP TABLE IF EXISTS patient_warnings")},
                                   {}};
    // The warning rows' own table is not in this list, so a server also has to add
    // WarningEngine().TableMigrations(). IF EXISTS lets the drop pass on a database that never had
    // the old table.
    return WarningDiscontinuationEngine().TableMigrations() + QList<Migration>{retireOldTable};
}

} // namespace qor
