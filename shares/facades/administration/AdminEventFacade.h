#pragma once

#include "FacadeOp.h"

#include <QDateTime>

// The changes administrators made to rights and settings, read by the console's
// administration event log (docs/protocol.md, AdminEvent). Needs a system administrator.
namespace qor::AdminEventFacade {

inline constexpr FacadeCoClass kCoClass{"AdminEvent"};
inline constexpr auto kClassId = "{DC9443D3-8F44-4E9D-A7DE-7EFC592E07FD}";

// The most rows FindEvents answers at once; the next page starts where the last ended.
inline constexpr int kEventPageRows = 200;

// One page of the events from `from` to `to` (both days included), oldest first: Created,
// CreatedByName, EventCode, EventAction, Name1, Name2, Extra1 (null when the event has none);
// at most kEventPageRows from row `firstRow` (0 the first).
inline constexpr FacadeOp<FacadeDataSet(QDateTime from, QDateTime to, int firstRow)> FindEvents{kCoClass, "FindEvents",
                                                                                                FacadeAccess::Read};

inline constexpr FacadeOperationInfo kOperations[] = {FindEvents};

} // namespace qor::AdminEventFacade
