/*
 * Narrows the engine's rows for a casebook to the signals without a discontinuation id, sorted by
 * DataRowID, with a filter on the returned recordset instead of a second query.
 */
#include "CurrentAttentions.h"

#include "AttentionFacade.h"
#include "AttentionEngines.h"
#include "DataSet.h"
#include "DataSetField.h"

namespace qor {

std::unique_ptr<DataSet> CurrentAttentions(CallContext& context, int patientId, int journalTypeId)
{
    std::unique_ptr<DataSet> rows = AttentionEngine().GetDataRows(context, patientId, journalTypeId);
    rows->SetSort(QStringLiteral("DataRowID"));
    rows->SetFilter([](const Record& record) { return record[AttentionFacade::Fields::kCancelDataRowID].IsNull(); });
    rows->SetFiltered(true);
    return rows;
}

} // namespace qor
