#pragma once

#include "PrescSVWatchFacade.h"

namespace qor {

class CallContext;

// The watch list of prescriptions and aid forms to be telephoned (PrescSVWatchFacade.h). The
// unit's lists need membership (244) and show only rows whose journal type the session's unit
// reads, private rows only in their own unit.
namespace PrescriptionWatch {

FacadeDataSet WatchList(CallContext& context, int unitId);
FacadeDataSet PharmacyCounts(CallContext& context, int unitId);
// Empty recordsets and 0 for a row that is no prescription; 15 for one the caller may not read.
PrescSVWatchFacade::WatchLines PrescriptionLines(CallContext& context, int dataRowId);
PrescSVWatchFacade::AidLines AidFormLines(CallContext& context, int dataRowId);
// The row leaves the watch list; write access to its journal type (242). 383 for a row that is
// no prescription, 250 for one that is no aid form.
void SetPrescriptionHandled(CallContext& context, int dataRowId);
void SetAidHandled(CallContext& context, int dataRowId);
// Signs a prescription or aid form (the engine's rules); 250 for any other row.
void SignDataRow(CallContext& context, int dataRowId, int version);

} // namespace PrescriptionWatch

} // namespace qor
