#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QString>

// The agreements of an economy module on the co-class EcAdmin (docs/protocol.md, EcAdmin
// agreements): their reimbursement limits and level, their counter-party and the economy units
// under them. Every operation: 197 unless the caller is a system administrator.
namespace qor::EcAgreementFacade {

inline constexpr FacadeCoClass kCoClass{"EcAdmin"};
using enum FacadeAccess;

// A start month outside 1-12 or a reimbursement level outside 1-3.
inline constexpr int kAgreementValueCode = 1663;

namespace Fields {
inline const QString kEcContractID = QStringLiteral("EcContractID");
inline const QString kEcModuleID = QStringLiteral("EcModuleID");
inline const QString kName = QStringLiteral("Name");
inline const QString kAgreementID = QStringLiteral("AgreementID");
inline const QString kAgreementCode = QStringLiteral("AgreementCode");
inline const QString kReimbursementLimit1 = QStringLiteral("ReimbursementLimit1");
inline const QString kReimbursementLimit2 = QStringLiteral("ReimbursementLimit2");
inline const QString kInitialReimbursement = QStringLiteral("InitialReimbursement");
inline const QString kStartMonth = QStringLiteral("StartMonth");
inline const QString kResetYear = QStringLiteral("ResetYear");
inline const QString kActive = QStringLiteral("Active");
inline const QString kManualLevelShift = QStringLiteral("ManualLevelShift");
inline const QString kCurrentReimbLevel = QStringLiteral("CurrentReimbLevel");
inline const QString kAckReimbursement = QStringLiteral("AckReimbursement");
inline const QString kAddressID = QStringLiteral("AddressID");
inline const QString kEcUnitID = QStringLiteral("EcUnitID");
inline const QString kSettings = QStringLiteral("Settings");
} // namespace Fields

inline constexpr int kAgreementNameSize = 100;
inline constexpr int kAgreementCodeSize = 20;

// One agreement: EcContractID, EcModuleID, Name, AgreementID (null for none), AgreementCode,
// ReimbursementLimit1, ReimbursementLimit2, InitialReimbursement, StartMonth, ResetYear, Active,
// ManualLevelShift, CurrentReimbLevel, AckReimbursement, AddressID, Settings (text the register
// exchange carries); no row for id 0.
inline constexpr FacadeOp<FacadeDataSet(int ecContractId)> GetEcContract{kCoClass, "GetEcContract", Read};
// The module's agreements by name, active or not, with the fields of GetEcContract.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcContracts{kCoClass, "GetEcContracts", Read};
// The id of the saved agreement; 1382 for a module the caller names wrongly, 1663 as above.
inline constexpr FacadeOp<int(FacadeDelta agreements)> SaveEcContract{kCoClass, "SaveEcContract", Write};
// The economy units under the agreement by name: EcUnitID, Name.
inline constexpr FacadeOp<FacadeDataSet(int ecContractId)> GetEcContractUnits{kCoClass, "GetEcContractUnits", Read};
// The agreement of the economy unit, 0 for none; 1383 for no such unit.
inline constexpr FacadeOp<int(int ecUnitId)> GetEcUnitContract{kCoClass, "GetEcUnitContract", Read};
// The economy unit's agreement becomes the one given (0: none); 1382 for an agreement of another
// module.
inline constexpr FacadeOp<void(int ecUnitId, int ecContractId)> SetEcUnitContract{kCoClass, "SetEcUnitContract", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetEcContract,     SaveEcContract,    GetEcContractUnits,
                                                      GetEcUnitContract, SetEcUnitContract, GetEcContracts};

} // namespace qor::EcAgreementFacade
