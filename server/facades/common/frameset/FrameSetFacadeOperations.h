#pragma once

#include <QtGlobal>

namespace qor {

// The most the comment of a private opening (LogPrivateOpening, SaveCasebookUnits) may hold.
inline constexpr qsizetype kMaxPrivateOpeningCommentLength = 2000;

class Dispatcher;

// The co-class "FrameSet": what the client frame looks up about the session's unit, casebooks,
// patients and users. Lookups answer one dataset, empty when nothing matches (the client then
// shows its cleared record). Unit-scoped calls are refused with 244 unless the caller is a
// member of the unit.
//   GetAccessLevel (UnitID, JournalTypeID) -> the unit's access level, 0-3; 244
//   GetJournalTypeAccess (UnitID) -> JournalTypeID, AccessType (3 = sign) of each active journal
//     type the unit has access to; 244
//   GetJournalTypeUsers (UnitID, JournalTypeID) -> UserID, UserDataID (the newest) of the active
//     members of the unit; 244, 15 unless the unit may read the journal type
//   LogPrivateOpening (PatientID, JournalTypeID, ReasonCode "C" or "E", Comment) -> nothing;
//     records who opened the patient's private entries, when and why; 15 unless the session's
//     unit may read the journal type
//   SaveCasebookUnits (PatientID, JournalTypeID, UnitFilter, PrivateUnitFilter: arrays of unit
//     ids, PrivateReasonCode "C" or "E" ("" allowed without private units), PrivateReasonText)
//     -> nothing; replaces the units the caller sees in the patient's casebook; a changed,
//     non-empty private filter is logged as a private opening; 15 as LogPrivateOpening
//   GetJournalTypes (UnitID) -> JournalTypeID, Name; 244
//   GetJournalType (JournalTypeID) -> Name, UseTime, UnitPrivate
//   GetPhoto (PatientID) -> Photo
//   GetSystemSetting (name) -> Setting (the stored bytes, e.g. zlib-compressed "name=value" lines)
//   GetPatient (PatientID) -> the patient's record (SharedLookups.h)
//   GetPatientPerson (PatientID) -> the patient's personal data (SharedLookups.h)
//   GetUnit (UnitID) -> UnitID, Name, Address1, Address2, ZipCode, City, State, PhoneNumber, Eid
//   GetUserByDataID (UserDataID) / GetUserByUserID (UserID) -> UserID, DataID, Name, Title,
//     Initial of that version of the user / of the user's newest version
//   GetAdminRights (UnitID) -> UnitAdmin, SystemAdmin: booleans of the caller
//   GetUnitUsers (UnitID) -> Name, Initial, UserDataID, UserID of the active members; 244
//   GetUnitCodes (UnitID) -> TermID; 244
//   GetUserCodes (UserID) -> TermID
//   GetAutoCorrections () -> UserID, KeySequence, Substitute of the caller
//   SaveAutoCorrections (delta of that dataset) -> the number of rows stored; 242 when a row
//     (or its original) belongs to another user; the concurrency violation when a row changed
//     since it was read. Nothing is stored on a refusal.
//   GetUnitsWithEntries (PatientID, JournalTypeID) -> UnitID of each unit holding data rows of
//     the patient in the journal type, in any module, whose newest version is not deleted; 15
//     unless the session's unit may read the journal type
//   GetUnitsWithPrivateEntries (PatientID, JournalTypeID) -> the same of the private rows only
//   GetJournalTypeModules (JournalTypeID) -> ModuleID of each journal module the journal type
//     permits, by ModuleID; none for an unknown journal type
void RegisterFrameSetFacade(Dispatcher& dispatcher);

} // namespace qor
