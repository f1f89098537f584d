/*
 * Declares the operations of one co-class as compile-time constants, with no code that runs them.
 * Each constant joins the co-class, the operation's name, its access kind and a signature that
 * types the arguments and the result. Write marks the operations that log or save; the lookups are
 * Read. The table at the end gathers them under one common type.
 */
#pragma once

#include "FacadeOp.h"

// The client frame's lookups of units, casebooks, patients and users, and the caller's
// autocorrections (docs/protocol.md, FrameSet). Lookups give an empty dataset when nothing matches.
namespace qor::FrameSetFacade {

// Must stand before the operations, whose constant initializers copy or refer to it.
inline constexpr FacadeCoClass kCoClass{"FrameSet"};
using enum FacadeAccess;
// Leaves the signature as the only type detail to write per operation.
template <typename Signature>
using Op = FacadeOp<Signature>;

// Answers a plain int, so the empty-dataset rule for lookups doesn't apply here.
inline constexpr Op<int(int unitId, int journalTypeId)> GetAccessLevel{kCoClass, "GetAccessLevel", Read};
inline constexpr Op<FacadeDataSet(int unitId)> GetJournalTypeAccess{kCoClass, "GetJournalTypeAccess", Read};
inline constexpr Op<FacadeDataSet(int unitId, int journalTypeId)> GetJournalTypeUsers{kCoClass, "GetJournalTypeUsers", Read};
// reasonCode "C" or "E".
inline constexpr Op<void(int patientId, int journalTypeId, QString reasonCode, QString comment)> LogPrivateOpening{
    kCoClass, "LogPrivateOpening", Write};
// Replaces the units whose entries and private entries the caller sees in the patient's
// casebook; privateReasonCode "C" or "E", "" only without private units.
inline constexpr Op<void(int patientId, int journalTypeId, QList<int> unitFilter, QList<int> privateUnitFilter,
                         QString privateReasonCode, QString privateReasonText)>
    SaveCasebookUnits{kCoClass, "SaveCasebookUnits", Write};
// Keyed by unit, while GetJournalType below is keyed by journal type; both take one int, so a
// mixed-up id still compiles.
inline constexpr Op<FacadeDataSet(int unitId)> GetJournalTypes{kCoClass, "GetJournalTypes", Read};
inline constexpr Op<FacadeDataSet(int journalTypeId)> GetJournalType{kCoClass, "GetJournalType", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetPhoto{kCoClass, "GetPhoto", Read};
inline constexpr Op<FacadeDataSet(QString name)> GetSystemSetting{kCoClass, "GetSystemSetting", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetPatient{kCoClass, "GetPatient", Read};
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientPerson{kCoClass, "GetPatientPerson", Read};
inline constexpr Op<FacadeDataSet(int unitId)> GetUnit{kCoClass, "GetUnit", Read};
// UserDataID and UserID are separate numbers (LoginResult carries both), so this and
// GetUserByUserID aren't interchangeable.
inline constexpr Op<FacadeDataSet(int userDataId)> GetUserByDataID{kCoClass, "GetUserByDataID", Read};
inline constexpr Op<FacadeDataSet(int userId)> GetUserByUserID{kCoClass, "GetUserByUserID", Read};
// UnitAdmin, SystemAdmin of the caller.
inline constexpr Op<std::tuple<bool, bool>(int unitId)> GetAdminRights{kCoClass, "GetAdminRights", Read};
// UserListFacade declares an operation of the same name on its own co-class; the two are distinct.
inline constexpr Op<FacadeDataSet(int unitId)> GetUnitUsers{kCoClass, "GetUnitUsers", Read};
inline constexpr Op<FacadeDataSet(int unitId)> GetUnitCodes{kCoClass, "GetUnitCodes", Read};
inline constexpr Op<FacadeDataSet(int userId)> GetUserCodes{kCoClass, "GetUserCodes", Read};
// Takes no user id, since the rows are those of the caller.
inline constexpr Op<FacadeDataSet()> GetAutoCorrections{kCoClass, "GetAutoCorrections", Read};
// The rows stored.
inline constexpr Op<int(FacadeDelta autoCorrections)> SaveAutoCorrections{kCoClass, "SaveAutoCorrections", Write};
// Patient first, then journal type, as in SaveCasebookUnits.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetUnitsWithEntries{kCoClass, "GetUnitsWithEntries", Read};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetUnitsWithPrivateEntries{kCoClass,
                                                                                                "GetUnitsWithPrivateEntries",
                                                                                                Read};
inline constexpr Op<FacadeDataSet(int journalTypeId)> GetJournalTypeModules{kCoClass, "GetJournalTypeModules", Read};

// An operation left out of this table still compiles, so a new one must be added here as well as
// declared above.
inline constexpr FacadeOperationInfo kOperations[] = {
    GetAccessLevel,        GetJournalTypeAccess,
    GetJournalTypeUsers,   LogPrivateOpening,
    SaveCasebookUnits,     GetJournalTypes,
    GetJournalType,        GetPhoto,
    GetSystemSetting,      GetPatient,
    GetPatientPerson,      GetUnit,
    GetUserByDataID,       GetUserByUserID,
    GetAdminRights,        GetUnitUsers,
    GetUnitCodes,          GetUserCodes,
    GetAutoCorrections,    SaveAutoCorrections,
    GetUnitsWithEntries,   GetUnitsWithPrivateEntries,
    GetJournalTypeModules,
};

} // namespace qor::FrameSetFacade
