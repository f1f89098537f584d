#pragma once

#include "FacadeOp.h"

// What the integration server reads for template variables and module launches, and the
// message it sends for a report plug-in (docs/protocol.md, IntSrv). An id without a row answers
// an empty dataset.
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
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatientActiveAddress{kCoClass, "GetPatientActiveAddress", Read};
// The code systems (TermName, TermID) and an owner's codes (TermID, Code) of patients, users
// and units.
inline constexpr FacadeOp<FacadeDataSet()> GetPatientCodeTerms{kCoClass, "GetPatientCodeTerms", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetUserCodeTerms{kCoClass, "GetUserCodeTerms", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetUnitCodeTerms{kCoClass, "GetUnitCodeTerms", Read};
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatientCodes{kCoClass, "GetPatientCodes", Read};
inline constexpr FacadeOp<FacadeDataSet(int userId)> GetUserCodes{kCoClass, "GetUserCodes", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitCodes{kCoClass, "GetUnitCodes", Read};

// Sends the message (a QorMessage with only its Body) from the caller's unit to the address;
// unitId and userId must be the caller's. The message's id in the outbox.
inline constexpr FacadeOp<int(QString body, int addressId, int unitId, int userId)> SendMessage{kCoClass, "SendMessage", Write};

// FacadeError codes of SendMessage.
inline constexpr int kNotCallersUnitOrUserCode = 895;
inline constexpr int kUnknownAddressCode = 896;

inline constexpr FacadeOperationInfo kOperations[] = {
    GetExtModule,        GetExtModules,    GetPatient,       GetUnit,         GetUser,      GetPatientActiveAddress,
    GetPatientCodeTerms, GetUserCodeTerms, GetUnitCodeTerms, GetPatientCodes, GetUserCodes, GetUnitCodes,
    SendMessage,
};

} // namespace qor::IntSrvFacade
