#pragma once

#include "FacadeOp.h"

namespace qor {

class CallContext;

// The unit's current health issues on tracking (HPrivate true, no end date, not discontinued) in
// the journal types it may read, with the patient and the pupil's newest class; by DataDate,
// newest first, at most maxRows when given.
FacadeDataSet TrackingRows(CallContext& context, int unitId);
FacadeDataSet UnitMiniRows(CallContext& context, int unitId, int maxRows);

} // namespace qor
