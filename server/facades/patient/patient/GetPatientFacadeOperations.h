#pragma once

namespace qor {

class CallContext;
class Dispatcher;

// The co-class "GetPatient". Search rows (SR) are those of PatientSearch.h.
//   GetJournalTypes (UnitID) -> JournalTypeID, Name of the journal types the unit has access to
//   FindByCodeNumber (CodeNumber) -> SR, exact code number
//   SearchPatientList (Name, BirthDate or null, MaxHits) -> SR by name prefix and birth date
//   FindByFormerCodeNumber (CodeNumber) -> SR of the patients once identified by it
//   FindByBirthDate (BirthDate) -> SR
//   GetCodeNumberTypes () -> Name, SearchOnly, Definition (an XML text) of every type, by name
//   GetRecentPatientList (Count, UnitID) -> RecentPatients.h
//   RegisterRecentPatient (PatientID, UnitID) -> none
//   IsRegisterAvailable () -> Boolean: an outside person register is configured
//   GetRegisterPatientAttributes (CodeNumber) -> text: the register's PatientAttributes
//     document, empty when it has none or there is no register
// Every operation that takes a UnitID answers 244 unless the caller is a member of the unit.
void RegisterGetPatientFacade(Dispatcher& dispatcher);

// GetPatient.IsRegisterAvailable, which the patient-attribute container asks too.
bool IsRegisterAvailable(CallContext& context);

} // namespace qor
