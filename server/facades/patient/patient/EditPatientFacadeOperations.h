#pragma once

#include <QtGlobal>

namespace qor {

class Dispatcher;

// Server codes of the co-class "EditPatient"; each comes with a text that says what is wrong.
inline constexpr int kPatientNotFoundCode = 260;           // a save names a patient that does not exist
inline constexpr int kDuplicateCodeNumberCode = 261;       // another patient has the patient id ("C")
inline constexpr int kPatientNameMissingCode = 262;        // a patient without a name
inline constexpr int kRelativeNameMissingCode = 263;       // a relative without a name
inline constexpr int kDoubleRegistrationRefusedCode = 264; // see SetDoubleReg
inline constexpr int kUnknownCodeTermCode = 265;           // a patient code of a term that is no code term
inline constexpr int kPhotoTooLargeCode = 266;             // a photo larger than kMaxPatientPhotoBytes
inline constexpr qsizetype kMaxPatientPhotoBytes = 8 * 1024 * 1024;

// The co-class "EditPatient". Every operation takes the session ticket first; reads answer one
// dataset, with no rows when nothing matches. Field names and types are listed in
// docs/protocol.md.
//   GetPatientIdentity, GetPatientPhoto, SavePatientPhoto, GetZipCode, GetPatientAddresses
//   GetPatientData, SavePatientData                       EditPatientRecord.h
//   GetAddresses, SaveAddresses, GetRelatives, SaveRelatives, GetEmployers, SaveEmployers,
//   GetCodeTerms, GetPatientCodes, SavePatientCodes      EditPatientRelations.h
//   GetDoubleRegMaster, GetDoubleRegChildren, SetDoubleReg, RemoveDoubleReg
//                                                         EditPatientDoubleReg.h
//   GetRelativeTypes, GetNationalities, GetLanguages, GetTitles, GetMaritalStatuses,
//   GetFamilyDoctorStatuses, GetUnits, GetUnitUsers, GetUser, GetFamilyDoctorUser,
//   GetFamilyDoctorUnit, GetZipCodes, GetCodeNumberHistory EditPatientLookups.h
//   GetCodeNumberTypes (as GetPatient's), GetEmptyPatientList (the search rows, none)
// Writes of one call share the call's transaction: a refused save stores nothing.
void RegisterEditPatientFacade(Dispatcher& dispatcher);

} // namespace qor
