#pragma once

#include "FacadeOp.h"

// What the integration server reads for template variables and module launches
// (docs/protocol.md, IntSrv). An id without a row answers an empty dataset.
namespace qor::IntSrvFacade {

inline constexpr FacadeCoClass kCoClass{"IntSrv"};
using enum FacadeAccess;

// ClassID, Template of an active external module.
inline constexpr FacadeOp<FacadeDataSet(int extModuleId)> GetExtModule{kCoClass, "GetExtModule", Read};
// ExtModuleID, Name: the active modules the client lists.
inline constexpr FacadeOp<FacadeDataSet()> GetExtModules{kCoClass, "GetExtModules", Read};
// Title, NMark, Deceased, MartialStatus, InterpreterNeeded, the phones, Email and the domiciled
// address's fields, Language, Nationality.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatient{kCoClass, "GetPatient", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnit{kCoClass, "GetUnit", Read};
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetUser{kCoClass, "GetUser", Read};
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatientActiveAddress{kCoClass, "GetPatientActiveAddress",
                                                                                Read};
// The code systems (TermName, TermID) and an owner's codes (TermID, Code) of patients, users
// and units.
inline constexpr FacadeOp<FacadeDataSet()> GetPatientCodeTerms{kCoClass, "GetPatientCodeTerms", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetUserCodeTerms{kCoClass, "GetUserCodeTerms", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetUnitCodeTerms{kCoClass, "GetUnitCodeTerms", Read};
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatientCodes{kCoClass, "GetPatientCodes", Read};
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetUserCodes{kCoClass, "GetUserCodes", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitCodes{kCoClass, "GetUnitCodes", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetExtModule,        GetExtModules,    GetPatient,       GetUnit,         GetUser,      GetPatientActiveAddress,
    GetPatientCodeTerms, GetUserCodeTerms, GetUnitCodeTerms, GetPatientCodes, GetUserCodes, GetUnitCodes,
};

} // namespace qor::IntSrvFacade
