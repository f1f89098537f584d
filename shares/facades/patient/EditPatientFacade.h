/*
 * Declares what client and server share for the patient card: the field names of the rows and one
 * typed constant per operation. The argument and result types sit in the Op signature, while the
 * constant's value holds the co-class, the operation's name and its read or write access. Reads
 * answer recordsets, apart from the two family doctor lookups, which answer an id. The header
 * holds no logic and no mutable state, so changing a name or a signature here changes what both
 * sides have to agree on.
 */
#pragma once

#include "FacadeOp.h"

#include <QLatin1StringView>

// The patient card's reads and writes of one patient (docs/protocol.md, EditPatient). The saves
// send deltas (FacadeDelta) except SavePatientCodes, which sends every row.
namespace qor::EditPatientFacade {

inline constexpr FacadeCoClass kCoClass{"EditPatient"};

// The names of the fields of the patient row (GetPatientData, SavePatientData), which the server
// and the client spell alike.
namespace Fields {
// These are constexpr views of string literals, so they allocate nothing and stay valid for the
// whole run. Where a QString is required, they have to be converted.
inline constexpr QLatin1StringView kPatientID("PatientID");
inline constexpr QLatin1StringView kCodeNumberType("CodeNumberType");
inline constexpr QLatin1StringView kCodeNumber("CodeNumber");
inline constexpr QLatin1StringView kBirthDate("BirthDate");
inline constexpr QLatin1StringView kName("Name");
inline constexpr QLatin1StringView kNMark("NMark");
inline constexpr QLatin1StringView kSex("Sex");
inline constexpr QLatin1StringView kTitle("Title");
inline constexpr QLatin1StringView kPhoneNumber("PhoneNumber");
inline constexpr QLatin1StringView kMobilePhone("MobilePhone");
inline constexpr QLatin1StringView kEmail("Email");
inline constexpr QLatin1StringView kWorkPhone("WorkPhone");
inline constexpr QLatin1StringView kBirthPlace("BirthPlace");
inline constexpr QLatin1StringView kDeceased("Deceased");
inline constexpr QLatin1StringView kDeceasedDate("DeceasedDate");
inline constexpr QLatin1StringView kPrivate("Private");
inline constexpr QLatin1StringView kDoubleReg("DoubleReg");
inline constexpr QLatin1StringView kFDUserID("FDUserID");
inline constexpr QLatin1StringView kFDUnitID("FDUnitID");
inline constexpr QLatin1StringView kFDChanged("FDChanged");
inline constexpr QLatin1StringView kFDStatus("FDStatus");
inline constexpr QLatin1StringView kNationalityID("NationalityID");
inline constexpr QLatin1StringView kMartialStatusID("MartialStatusID");
inline constexpr QLatin1StringView kLanguageID("LanguageID");
inline constexpr QLatin1StringView kInterpreterNeeded("InterpreterNeeded");
inline constexpr QLatin1StringView kComment("Comment");
inline constexpr QLatin1StringView kCreated("Created");
// The home phone as GetPatientIdentity and the patient record of other co-classes answer it.
inline constexpr QLatin1StringView kHomePhone("HomePhone");
// GetPatientPhoto and SavePatientPhoto: PatientID and the picture.
inline constexpr QLatin1StringView kPhoto("Photo");
} // namespace Fields
using enum FacadeAccess;
// The signature is part of the type, so each operation below has its parameters and result fixed
// at compile time. The parameter names inside it are documentation only; the types and their order
// are what count.
template <typename Signature>
using Op = FacadeOp<Signature>;

inline constexpr Op<FacadeDataSet(int patientId)> GetPatientIdentity{kCoClass, "GetPatientIdentity", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientPhoto{kCoClass, "GetPatientPhoto", Read};
// The operation has no patientId parameter: the patient is named by the PatientID field of the
// photo row itself.
inline constexpr Op<void(FacadeDelta photo)> SavePatientPhoto{kCoClass, "SavePatientPhoto", Write};
// The zip code is passed as text, which keeps leading zeros: "01234" as a number would become
// 1234.
inline constexpr Op<FacadeDataSet(QString zipCode)> GetZipCode{kCoClass, "GetZipCode", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientAddresses{kCoClass, "GetPatientAddresses", Read};
// patientId 0: the fields of a new patient without a row.
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientData{kCoClass, "GetPatientData", Read};
// The stored patient's id (the new id for a new patient).
inline constexpr Op<int(FacadeDelta patient)> SavePatientData{kCoClass, "SavePatientData", Write};
// Takes the same argument as GetPatientAddresses and has the same result type, so the compiler
// will not notice if one is called in place of the other.
inline constexpr Op<FacadeDataSet(int patientId)> GetAddresses{kCoClass, "GetAddresses", Read};
inline constexpr Op<void(FacadeDelta addresses)> SaveAddresses{kCoClass, "SaveAddresses", Write};
inline constexpr Op<FacadeDataSet(int patientId)> GetRelatives{kCoClass, "GetRelatives", Read};
// Unlike SaveAddresses and SaveEmployers, this save answers an int, so the three cannot share one
// caller that expects no result.
inline constexpr Op<int(FacadeDelta relatives)> SaveRelatives{kCoClass, "SaveRelatives", Write};
// Takes no patient, as do the other lookup lists below such as GetTitles and GetLanguages, so the
// answer cannot be narrowed to one by argument.
inline constexpr Op<FacadeDataSet()> GetRelativeTypes{kCoClass, "GetRelativeTypes", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetEmployers{kCoClass, "GetEmployers", Read};
inline constexpr Op<void(FacadeDelta employers)> SaveEmployers{kCoClass, "SaveEmployers", Write};
inline constexpr Op<FacadeDataSet()> GetCodeTerms{kCoClass, "GetCodeTerms", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientCodes{kCoClass, "GetPatientCodes", Read};
// patientId names the patient also when its last code was removed and no row is left.
inline constexpr Op<void(FacadeRows codes, std::optional<int> patientId)> SavePatientCodes{kCoClass, "SavePatientCodes", Write};
inline constexpr Op<FacadeDataSet(int patientId)> GetCodeNumberHistory{kCoClass, "GetCodeNumberHistory", Read};
inline constexpr Op<FacadeDataSet()> GetCodeNumberTypes{kCoClass, "GetCodeNumberTypes", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetDoubleRegMaster{kCoClass, "GetDoubleRegMaster", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetDoubleRegChildren{kCoClass, "GetDoubleRegChildren", Read};
// Both parameters are ints and the master comes first. Swapped arguments still compile and would
// name the wrong patient as master: for master 10 and double 25 the call is (10, 25).
inline constexpr Op<void(int masterPatientId, int patientId)> SetDoubleReg{kCoClass, "SetDoubleReg", Write};
// Needs one id only, where SetDoubleReg needs the pair.
inline constexpr Op<void(int patientId)> RemoveDoubleReg{kCoClass, "RemoveDoubleReg", Write};
inline constexpr Op<FacadeDataSet()> GetNationalities{kCoClass, "GetNationalities", Read};
inline constexpr Op<FacadeDataSet()> GetLanguages{kCoClass, "GetLanguages", Read};
inline constexpr Op<FacadeDataSet()> GetTitles{kCoClass, "GetTitles", Read};
inline constexpr Op<FacadeDataSet()> GetMaritalStatuses{kCoClass, "GetMaritalStatuses", Read};
inline constexpr Op<FacadeDataSet()> GetFamilyDoctorStatuses{kCoClass, "GetFamilyDoctorStatuses", Read};
inline constexpr Op<FacadeDataSet()> GetUnits{kCoClass, "GetUnits", Read};
// The unit is an explicit argument, so a list of users fetched for one unit has to be fetched
// again when another unit is chosen.
inline constexpr Op<FacadeDataSet(int unitId)> GetUnitUsers{kCoClass, "GetUnitUsers", Read};
inline constexpr Op<FacadeDataSet(int userId)> GetUser{kCoClass, "GetUser", Read};
inline constexpr Op<FacadeDataSet()> GetEmptyPatientList{kCoClass, "GetEmptyPatientList", Read};
// Differs from GetZipCode by one letter and has the same signature, so a mix-up of the two
// compiles.
inline constexpr Op<FacadeDataSet(QString zipCode)> GetZipCodes{kCoClass, "GetZipCodes", Read};
// The user (unit) whose person (unit) code in the code term named codeSystem is code; 0 when none.
inline constexpr Op<int(QString codeSystem, QString code)> GetFamilyDoctorUser{kCoClass, "GetFamilyDoctorUser", Read};
// Both arguments are strings, the code system first and the code second; the compiler cannot catch
// a swap. Test the result for 0 before using it as a unit id.
inline constexpr Op<int(QString codeSystem, QString code)> GetFamilyDoctorUnit{kCoClass, "GetFamilyDoctorUnit", Read};

// Lists all the operations declared above, in the same order. The conversion to
// FacadeOperationInfo drops the signature from the type, which lets operations of different
// signatures stand in one array. A new operation has to be added by hand, since one left out still
// compiles.
inline constexpr FacadeOperationInfo kOperations[] = {
    GetPatientIdentity,
    GetPatientPhoto,
    SavePatientPhoto,
    GetZipCode,
    GetPatientAddresses,
    GetPatientData,
    SavePatientData,
    GetAddresses,
    SaveAddresses,
    GetRelatives,
    SaveRelatives,
    GetRelativeTypes,
    GetEmployers,
    SaveEmployers,
    GetCodeTerms,
    GetPatientCodes,
    SavePatientCodes,
    GetCodeNumberHistory,
    GetCodeNumberTypes,
    GetDoubleRegMaster,
    GetDoubleRegChildren,
    SetDoubleReg,
    RemoveDoubleReg,
    GetNationalities,
    GetLanguages,
    GetTitles,
    GetMaritalStatuses,
    GetFamilyDoctorStatuses,
    GetUnits,
    GetUnitUsers,
    GetUser,
    GetEmptyPatientList,
    GetZipCodes,
    GetFamilyDoctorUser,
    GetFamilyDoctorUnit,
};

} // namespace qor::EditPatientFacade
