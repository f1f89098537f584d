/*
 * Implements the attention operations beyond plain data rows: discontinuing a signal and counting
 * the current ones. RegisterAttentionFacade ties both to the dispatcher, and the handlers work
 * through the shared engines in the caller's context. Discontinue leaves its work to one
 * DataRowDiscontinuation, which is told the engines, field names and error codes to use.
 */
#include "AttentionFacadeOperations.h"

#include "AttentionFacade.h"
#include "AttentionEngines.h"
#include "CallContext.h"
#include "DataRowDiscontinuation.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"

namespace qor {

namespace {

using namespace AttentionFacade;
using namespace AttentionFacade::Fields;

// Only current signals count: a discontinued one carries its discontinuation row's id.
int CurrentAttentionCount(CallContext& context, int patientId, int journalTypeId)
{
    // The rows come from the engine in the caller's context rather than from SQL of its own, so
    // the engine's rules on access apply to the count too.
    const FacadeDataSet rows = AttentionEngine().GetDataRows(context, patientId, journalTypeId);
    int count = 0;
    for (rows->First(); !rows->Eof(); rows->Next())
        count += rows->FieldByName(kCancelDataRowID).IsNull() ? 1 : 0;
    return count;
}

const DataRowDiscontinuation& AttentionDiscontinuation()
{
    // Two rows are described here: the discontinued row and discontinuation comment fields belong
    // to the discontinuation, while the cancel fields and commentField belong to the signal.
    static const DataRowDiscontinuation how{.rows = AttentionEngine(),
                                            .discontinuations = AttentionDiscontinuationEngine(),
                                            .discontinuedRowField = AttentionDiscontinuationFields::kAttentionID,
                                            .discontinuationCommentField = AttentionDiscontinuationFields::kComment,
                                            .cancelDataRowIDField = kCancelDataRowID,
                                            .canceledByField = kCanceledBy,
                                            .canceledDateField = kCanceledDate,
                                            .commentField = kComment,
                                            .discontinuedAlreadyCode = kAttentionDiscontinuedCode,
                                            .careProviderNotInUnitCode = kCareProviderNotInUnitCode};
    return how;
}

void Discontinue(CallContext& context, int dataRowId, int version, int userId, const QDateTime& cancelDate,
                 const QString& comment)
{
    AttentionDiscontinuation().Discontinue(context, dataRowId, version, userId, cancelDate, comment);
}

} // namespace

void RegisterAttentionFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(DiscontinueAttention, FacadeCaller::UnitData, Discontinue);
    dispatcher.Register(GetAttentionCount, FacadeCaller::UnitData, CurrentAttentionCount);
}

QList<Migration> AttentionMigrations()
{
    // Covers the discontinuations only; the signals' own table comes from
    // AttentionEngine().TableMigrations().
    return AttentionDiscontinuationEngine().TableMigrations();
}

} // namespace qor
