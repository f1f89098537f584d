#pragma once

#include <QCborArray>
#include <QDateTime>

namespace qor {

class CallContext;

// The addresses marked as one kind of the child care registers.
enum class ChildCareRegister { Centres, Schools, CarePlaces };

// AddressId, Name, Address1, ZipCode, City and the active flag ("Active", for schools
// "SchoolActive") of every address of the register, by name.
QCborArray RegisterRows(CallContext& context, ChildCareRegister kind);
// The one school of that address id; no rows when it is none.
QCborArray SchoolRows(CallContext& context, int addressId);
// The centres linked to the unit; for its members and the system administrator.
QCborArray UnitCentreRows(CallContext& context, int unitId);
// Makes the address an active or inactive entry of the register; a centre made active is also
// linked to the caller's unit. Needs an admin level (197); 853 for an unknown address.
void SetRegisterActive(CallContext& context, ChildCareRegister kind, int addressId, bool active);
// Links the centre to the unit or removes the link (ChildCareFacade.h), for an administrator of
// the unit.
void AddUnitCentre(CallContext& context, int unitId, int addressId);
void RemoveUnitCentre(CallContext& context, int unitId, int addressId);
// PersonID, Name (the user's newest) and Active of the responsibles of a centre of the caller's
// unit, by name.
QCborArray CentreResponsibleRows(CallContext& context, int centreId);
// The registrations at the centre that run on the date's day, each with its child's fields;
// responsibleId: only those of that responsible (0: those without one), -1 every one.
QCborArray CentreChildrenRows(CallContext& context, int centreId, const QDateTime& date, int responsibleId = -1);
// The patient's personal data as the previews show them; no rows for an unknown patient.
QCborArray PatientDetailRows(CallContext& context, int patientId);

} // namespace qor
