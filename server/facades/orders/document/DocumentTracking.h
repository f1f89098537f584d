#pragma once

#include "DocWatchFacade.h"

namespace qor {

class CallContext;
class Dispatcher;

// The worklists of the document follow-up (co-class DocWatch) over the newest, not deleted
// versions of the documents. A list shows only the documents whose journal type the caller's
// unit may read, private ones only in their own unit; a list of one unit needs membership of it
// (244). Tracking has begun on the day of WatchFrom; a follow-up is due on the day of DoneBefore
// and after.
namespace DocumentTracking {

using DocWatchFacade::WatchDocument;

enum class TTrackerFilter { Any, Tracker, NoTracker };
enum class TSignFor { Myself, Countersign, Others };

WatchDocument GetWatchDocument(CallContext& context, int dataRowId);
// maxRows >= 0 (FacadeProtocolError otherwise); trackerId is a user data id, read for Tracker.
FacadeDataSet WatchList(CallContext& context, int unitId, int maxRows, TTrackerFilter filter, int trackerId);
FacadeDataSet Trackers(CallContext& context, int unitId);
// Unsigned, not a draft: Myself owned and written by the caller, Countersign owned by the
// caller and written by somebody else, Others owned by somebody else.
FacadeDataSet SignList(CallContext& context, TSignFor signFor);
FacadeDataSet WatchCounts(CallContext& context, int unitId);
FacadeDataSet SignCounts(CallContext& context);
// Incoming and outgoing documents whose StatusKindOf is not None.
FacadeDataSet StatusList(CallContext& context, int unitId);
// One row per status kind with documents; MyCount those the caller owns.
FacadeDataSet StatusCounts(CallContext& context, int unitId);

} // namespace DocumentTracking

void RegisterDocWatchFacade(Dispatcher& dispatcher);

} // namespace qor
