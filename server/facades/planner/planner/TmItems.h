#pragma once

#include "TmClientFacade.h"

#include <QString>
#include <QVariantHash>

namespace qor {

class CallContext;
class DataSet;

// The appointment items of the planner: lists of items, one appointment's three recordsets
// (Items, Patients, Links) with its stored versions, saving and reservations.

// The items the condition (a fixed SQL condition on tm_items i, with named parameters) finds,
// ordered by start: the item fields, the unit, user, resource and code names, PatientCount,
// DataRowCount, InterpreterNeeded and the first patient's PatientID, PatientName and
// CodeNumber. The content of an item the caller may not read (ItemReader) is left out:
// Description, Why, ToDo and the patient fields null, the counts 0.
std::unique_ptr<DataSet> ReadItemList(CallContext& context, const QString& condition, const QVariantHash& binds);

// 101 for an unknown item, 103 for a pending reservation, 116 when the caller may not read it.
TmClientFacade::AppointmentTriple ReadAppointment(CallContext& context, const QString& itemId);
// The triple as stored by that save; 102 for an unknown version.
TmClientFacade::AppointmentTriple ReadAppointmentVersion(CallContext& context, const QString& itemId, int version);
TmClientFacade::AppointmentTriple NewAppointmentTriple();

// Writes every Items row (a new one when its TmItemID is no stored item) with the Patients
// and Links given, and keeps the triple of each as a new version. A row without UnitID books
// at unitId. A stored pending reservation becomes an appointment only for the one who made it.
// The stored id of the first row.
QString SaveAppointmentTriple(CallContext& context, DataSet& items, DataSet& patients, DataSet& links, int unitId);
// Keeps the stored triple of the item as the version it carries, as every save of an item does;
// for the areas that write planner items themselves.
void KeepVersion(CallContext& context, const QString& itemId);

// An item row `i` that is no reservation, or one whose session is still open; binds what
// SessionStore::OpenSessionBinds gives.
QString OpenReservationCondition();
// A pending item for the owner, held for the caller's session; those of closed sessions go.
QString ReserveTimeSlot(CallContext& context, int unitId, int userId, int resourceId, const QDateTime& start,
                        const QDateTime& end);
// 343 unless the id is a pending reservation; 116 unless the caller made it.
void ReleaseReservation(CallContext& context, const QString& reservationId);

} // namespace qor
