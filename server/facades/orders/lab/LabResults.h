#pragma once

#include "LabFacade.h"

namespace qor {

class CallContext;
class DataSet;

// The lab results: the result row with its groups (samples), lines (analyses), laboratory,
// medication and copy-to receivers.
namespace LabResults {

LabFacade::ResultSet New();
// Empty recordsets for a row that is no result.
LabFacade::ResultSet Get(CallContext& context, int dataRowId);
LabFacade::ResultSet GetVersion(CallContext& context, int dataRowId, int version);
// SaveSet (LabRows.h) with the result's rules: a laboratory is optional; every line names its
// analysis and a group the result has (545); OrderDataRowId 0 is none, another must be an order
// of the same casebook (546); a line with a text or an image keeps its ResultExtId or gets a new
// one, the others have none.
int Save(CallContext& context, const DataSet& result, DataSet& groups, DataSet& lines, DataSet& labAddress, DataSet& medication,
         DataSet& copyTo);
// One row per group of the newest version of each result of the casebook the caller sees.
FacadeDataSet List(CallContext& context, int patientId, int journalTypeId);
// OrderDataRowId of the result.
FacadeDataSet Order(CallContext& context, int resultDataRowId);
// A new version of the result linked to the order, unlinked for order 0 (546 as in Save).
void LinkToOrder(CallContext& context, int orderDataRowId, int resultDataRowId);
// The lines of the result's newest version.
FacadeDataSet Analyses(CallContext& context, int resultDataRowId);
void Sign(CallContext& context, int dataRowId, int version);

} // namespace LabResults

} // namespace qor
