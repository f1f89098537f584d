#pragma once

namespace qor {

class Dispatcher;

// The co-class "GetPatient"; each answers one dataset:
//   GetJournalTypes (UnitID) -> JournalTypeID, Name of the journal types the unit has access to;
//     244 unless the caller is a member of the unit
//   FindByCodeNumber (code number) -> PatientID, Name of the patients with exactly that code
//     number (blanks around it ignored); none for an empty one
//   GetCodeNumberTypes () -> Name, SearchOnly, Definition (an XML text) of every type, by name
void RegisterGetPatientFacade(Dispatcher& dispatcher);

} // namespace qor
