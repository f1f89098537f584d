#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QString>

// The code systems of an economy module and the code values its objects carry in them, on the
// co-class EcAdmin (docs/protocol.md, EcAdmin code systems). Every operation: 197 unless the caller
// is a system administrator.
namespace qor::EcCodeSystemFacade {

inline constexpr FacadeCoClass kCoClass{"EcAdmin"};
using enum FacadeAccess;

// A usage letter other than "", "N", "O" and "M".
inline constexpr int kUsageLetterCode = 1660;
// A term that is not a code system of the kind asked for (economy code systems for the module's
// code systems and the code values, patient code systems for the module's patient code systems).
inline constexpr int kNotACodeSystemCode = 1661;

namespace Fields {
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kEcModuleID = QStringLiteral("EcModuleID");
// The usage letters of a module's code system, one per kind of economy object.
inline const QString kEcUnitCode = QStringLiteral("EcUnitCode");
inline const QString kEcOwnerCode = QStringLiteral("EcOwnerCode");
inline const QString kEcCashRegCode = QStringLiteral("EcCashRegCode");
inline const QString kEcItemCode = QStringLiteral("EcItemCode");
inline const QString kEcQorUnitCode = QStringLiteral("EcQorUnitCode");
inline const QString kEcPaymentTypeCode = QStringLiteral("EcPaymentTypeCode");
inline const QString kEcArticleCode = QStringLiteral("EcArticleCode");
inline const QString kEcModulePatCodeSysID = QStringLiteral("EcModulePatCodeSysID");
inline const QString kPatientCodeSysID = QStringLiteral("PatientCodeSysID");
inline const QString kAlert = QStringLiteral("Alert");
inline const QString kCodeValueID = QStringLiteral("CodeValueID");
inline const QString kCodeSysID = QStringLiteral("CodeSysID");
inline const QString kCodeValue = QStringLiteral("CodeValue");
inline const QString kMandatory = QStringLiteral("Mandatory");
} // namespace Fields

inline constexpr int kCodeValueSize = 50;

// The economy code systems by name: TermID, TermName, Description.
inline constexpr FacadeOp<FacadeDataSet()> GetCodeSystems{kCoClass, "GetCodeSystems", Read};
// The module's code systems by name: TermID, TermName, Description and the seven usage letters
// EcUnitCode, EcOwnerCode, EcCashRegCode, EcItemCode, EcQorUnitCode, EcPaymentTypeCode,
// EcArticleCode.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcModuleCodeSystems{kCoClass, "GetEcModuleCodeSystems", Read};
// Links the code system with the letters for economy unit, responsible care provider, cash
// register, item, payment item, organisation unit and article; linking it again replaces its
// letters. 1660, 1661; 1383 for no such module.
inline constexpr FacadeOp<void(int ecModuleId, int termId, QString ecUnit, QString owner, QString cashRegister, QString item,
                               QString paymentType, QString qorUnit, QString article)>
    AddEcModuleCodeSystem{kCoClass, "AddEcModuleCodeSystem", Write};
inline constexpr FacadeOp<void(int ecModuleId, int termId)> RemoveEcModuleCodeSystem{kCoClass, "RemoveEcModuleCodeSystem", Write};

// The patient code systems by name: TermID, TermName.
inline constexpr FacadeOp<FacadeDataSet()> GetPatientCodeSystems{kCoClass, "GetPatientCodeSystems", Read};
// The module's patient code systems by name: EcModulePatCodeSysID, EcModuleID, PatientCodeSysID
// (the code system's TermID), Alert, TermName.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcModulePatientCodeSystems{kCoClass, "GetEcModulePatientCodeSystems",
                                                                                       Read};
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, int patientCodeSysId)> GetEcModulePatientCodeSystem{
    kCoClass, "GetEcModulePatientCodeSystem", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetNewEcModulePatientCodeSystem{kCoClass, "GetNewEcModulePatientCodeSystem", Read};
// 1661 for a term that is no patient code system; a code system used twice by a module is refused
// by the store.
inline constexpr FacadeOp<void(FacadeDelta patientCodeSystems)> SaveEcModulePatientCodeSystems{kCoClass,
                                                                                               "SaveEcModulePatientCodeSystems",
                                                                                               Write};

// The module's items whose external filter value is the one given, as given, or for an empty value
// the items of the module's main item type, by external code: EcItemID, ExternalCode, Name, Fee,
// Compensation, CompLevel, Ackumulate, Units, ExtFilterValue, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId, QString extFilterValue)> GetEcItemsByExtFilter{kCoClass,
                                                                                                       "GetEcItemsByExtFilter",
                                                                                                       Read};

// The code values of one object: CodeValueID, the object's key field, EcModuleID where the object
// has values per module, CodeSysID, CodeValue. A save stores the delta's rows; 1661 for a value in
// a term that is no economy code system.
inline constexpr FacadeOp<FacadeDataSet(int ecCashRegId)> GetCashRegisterCodeValues{kCoClass, "GetCashRegisterCodeValues", Read};
inline constexpr FacadeOp<void(FacadeDelta values)> SaveCashRegisterCodeValues{kCoClass, "SaveCashRegisterCodeValues", Write};
inline constexpr FacadeOp<FacadeDataSet(int ecPaymentTypeId)> GetPaymentTypeCodeValues{kCoClass, "GetPaymentTypeCodeValues",
                                                                                       Read};
inline constexpr FacadeOp<void(FacadeDelta values)> SavePaymentTypeCodeValues{kCoClass, "SavePaymentTypeCodeValues", Write};
inline constexpr FacadeOp<FacadeDataSet(int userId, int ecModuleId)> GetEcOwnerCodeValues{kCoClass, "GetEcOwnerCodeValues", Read};
inline constexpr FacadeOp<void(FacadeDelta values)> SaveEcOwnerCodeValues{kCoClass, "SaveEcOwnerCodeValues", Write};
inline constexpr FacadeOp<FacadeDataSet(int ecUnitId, int ecModuleId)> GetEcUnitCodeValues{kCoClass, "GetEcUnitCodeValues", Read};
inline constexpr FacadeOp<void(FacadeDelta values)> SaveEcUnitCodeValues{kCoClass, "SaveEcUnitCodeValues", Write};
inline constexpr FacadeOp<FacadeDataSet(int ecArticleId)> GetEcArticleCodeValues{kCoClass, "GetEcArticleCodeValues", Read};
inline constexpr FacadeOp<void(FacadeDelta values)> SaveEcArticleCodeValues{kCoClass, "SaveEcArticleCodeValues", Write};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int ecModuleId)> GetQorUnitCodeValues{kCoClass, "GetQorUnitCodeValues", Read};
inline constexpr FacadeOp<void(FacadeDelta values)> SaveQorUnitCodeValues{kCoClass, "SaveQorUnitCodeValues", Write};
inline constexpr FacadeOp<FacadeDataSet(int ecItemId)> GetEcItemCodeValues{kCoClass, "GetEcItemCodeValues", Read};
inline constexpr FacadeOp<void(FacadeDelta values)> SaveEcItemCodeValues{kCoClass, "SaveEcItemCodeValues", Write};

// The code systems of an item type by name: TermID, TermName, Mandatory, Description.
inline constexpr FacadeOp<FacadeDataSet(int ecItemTypeId)> GetEcItemTypeCodeSystems{kCoClass, "GetEcItemTypeCodeSystems", Read};
// Linking again replaces the flag; 1661, 1383 for no such item type.
inline constexpr FacadeOp<void(int ecItemTypeId, int termId, bool mandatory)> AddEcItemTypeCodeSystem{kCoClass,
                                                                                                      "AddEcItemTypeCodeSystem",
                                                                                                      Write};
inline constexpr FacadeOp<void(int ecItemTypeId, int termId)> RemoveEcItemTypeCodeSystem{kCoClass, "RemoveEcItemTypeCodeSystem",
                                                                                         Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetCodeSystems,
                                                      GetEcModuleCodeSystems,
                                                      AddEcModuleCodeSystem,
                                                      RemoveEcModuleCodeSystem,
                                                      GetPatientCodeSystems,
                                                      GetEcModulePatientCodeSystems,
                                                      GetEcModulePatientCodeSystem,
                                                      GetNewEcModulePatientCodeSystem,
                                                      SaveEcModulePatientCodeSystems,
                                                      GetEcItemsByExtFilter,
                                                      GetCashRegisterCodeValues,
                                                      SaveCashRegisterCodeValues,
                                                      GetPaymentTypeCodeValues,
                                                      SavePaymentTypeCodeValues,
                                                      GetEcOwnerCodeValues,
                                                      SaveEcOwnerCodeValues,
                                                      GetEcUnitCodeValues,
                                                      SaveEcUnitCodeValues,
                                                      GetEcArticleCodeValues,
                                                      SaveEcArticleCodeValues,
                                                      GetQorUnitCodeValues,
                                                      SaveQorUnitCodeValues,
                                                      GetEcItemCodeValues,
                                                      SaveEcItemCodeValues,
                                                      GetEcItemTypeCodeSystems,
                                                      AddEcItemTypeCodeSystem,
                                                      RemoveEcItemTypeCodeSystem};

} // namespace qor::EcCodeSystemFacade
