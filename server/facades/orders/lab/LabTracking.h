#pragma once

#include "LabFacade.h"

#include <QDate>

namespace qor {

class CallContext;

// The lab rows as the mini panels and the unit's tracking lists see them, and the messages of a
// lab row.
namespace LabTracking {

// lab_tracking_removed: the orders whose tracking was ended.
QString TrackingTableStatement();

// At most maxRows (0 for all; FacadeProtocolError below 0) of the casebook's orders and results.
FacadeDataSet RecentEvents(CallContext& context, int patientId, int journalTypeId, int maxRows);
FacadeDataSet RecentResults(CallContext& context, int patientId, int journalTypeId, int maxRows);
// The unit's signed and tracked orders whose newest result's status is none or not listed in
// the comma-framed list (the caller must be a member of the unit).
FacadeDataSet OrdersToTrack(CallContext& context, int unitId, const QString& statusList);
FacadeDataSet ResultsToTrack(CallContext& context, int unitId, const QDate& from, const QDate& to);
void RemoveFromTracking(CallContext& context, int dataRowId, int version);
FacadeDataSet ResultsOfDay(CallContext& context, int unitId, const QDate& day);
FacadeDataSet OpenOrders(CallContext& context, int unitId, const QString& statusList);
// The messages sent of a lab row the caller may read, oldest first.
FacadeDataSet SentMessages(CallContext& context, int dataRowId);
int ToSendEntries(CallContext& context, int dataRowId);

} // namespace LabTracking

} // namespace qor
