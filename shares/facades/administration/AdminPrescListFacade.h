#pragma once

#include "FacadeOp.h"

// The drug forms and drug registers the international prescriptions prescribe from, as the
// console keeps them (docs/protocol.md, AdminPrescList).
namespace qor::AdminPrescListFacade {

inline constexpr FacadeCoClass kCoClass{"AdminPrescList"};
using enum FacadeAccess;

inline constexpr int kFormInUseCode = 1801;
inline constexpr int kRegisterHoldsDrugsCode = 1802;
inline constexpr int kUnknownRegisterOrFormCode = 1803;

// Drug forms: PrescFormID, Form, FormSingular, FormPlural.
inline constexpr FacadeOp<FacadeDataSet()> NewPrescForm{kCoClass, "NewPrescForm", Read};
inline constexpr FacadeOp<FacadeDataSet(int prescFormId)> GetPrescForm{kCoClass, "GetPrescForm", Read};
// Every form, by abbreviation.
inline constexpr FacadeOp<FacadeDataSet()> GetPrescForms{kCoClass, "GetPrescForms", Read};
// The id of the last form written; a deleted form still given to a drug is 1801.
inline constexpr FacadeOp<int(FacadeDelta forms)> UpdatePrescForms{kCoClass, "UpdatePrescForms", Write};

// Registers: PrescRegID, Name, Description, Active.
inline constexpr FacadeOp<FacadeDataSet()> NewPrescReg{kCoClass, "NewPrescReg", Read};
inline constexpr FacadeOp<FacadeDataSet(int prescRegId)> GetPrescReg{kCoClass, "GetPrescReg", Read};
// Every register, active or not, by name.
inline constexpr FacadeOp<FacadeDataSet()> GetPrescRegs{kCoClass, "GetPrescRegs", Read};
// The id of the last register written; a deleted register that holds drugs is 1802.
inline constexpr FacadeOp<int(FacadeDelta registers)> UpdatePrescRegs{kCoClass, "UpdatePrescRegs", Write};

// Drugs: PrescItemID, PrescRegID, Name, Strength, PrescFormID, Form (the form's abbreviation,
// read only), ATC, DDD, Manufacturer, Cost, Package, PackageID, DrugID, InfoURL, Description.
inline constexpr FacadeOp<FacadeDataSet()> NewPrescItem{kCoClass, "NewPrescItem", Read};
inline constexpr FacadeOp<FacadeDataSet(int prescItemId)> GetPrescItem{kCoClass, "GetPrescItem", Read};
// The register's drugs, by name.
inline constexpr FacadeOp<FacadeDataSet(int prescRegId)> GetPrescItems{kCoClass, "GetPrescItems", Read};
// A drug written of a register or form that does not exist is 1803.
inline constexpr FacadeOp<void(FacadeDelta drugs)> UpdatePrescItems{kCoClass, "UpdatePrescItems", Write};

inline constexpr FacadeOperationInfo kOperations[] = {NewPrescForm, GetPrescForm, GetPrescForms, UpdatePrescForms,
                                                      NewPrescReg,  GetPrescReg,  GetPrescRegs,  UpdatePrescRegs,
                                                      NewPrescItem, GetPrescItem, GetPrescItems, UpdatePrescItems};

} // namespace qor::AdminPrescListFacade
