#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QString>

// The main items of an economy module as their overview and import edit them, and the cash
// registers of a care unit and the care unit of a cash register, on the co-class EcAdmin (docs/protocol.md, EcAdmin main items
// and unit cash registers). Reads: 197 unless the caller has administration rights; changes: 197 unless the caller is a system
// administrator.
namespace qor::EcMainItemFacade {

inline constexpr FacadeCoClass kCoClass{"EcAdmin"};
using enum FacadeAccess;

// A cash register belongs to one care unit: it moves to another, it is not taken off its own.
inline constexpr int kCashRegisterKeepsUnitCode = 2240;
// Main items are created through the item dialog or the import, not through their overview.
inline constexpr int kNewMainItemRowCode = 2241;

namespace Fields {
inline const QString kEcCashRegID = QStringLiteral("EcCashRegID");
inline const QString kName = QStringLiteral("Name");
inline const QString kModuleName = QStringLiteral("ModuleName");
} // namespace Fields

// The cash registers at the care unit by name: EcCashRegID, Name, ModuleName (the name of the
// register's economy module).
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitCashRegisters{kCoClass, "GetUnitCashRegisters", Read};
// The care unit of the cash register, none for a register without one: UnitID, Name, Address1,
// Address2, ZipCode, City.
inline constexpr FacadeOp<FacadeDataSet(int ecCashRegId)> GetCashRegisterUnits{kCoClass, "GetCashRegisterUnits", Read};
// The cash register moves to the care unit; 1383 for no such register or unit.
inline constexpr FacadeOp<void(int ecCashRegId, int unitId)> AddCashRegisterToUnit{kCoClass, "AddCashRegisterToUnit", Write};
// 2240 for a register at the unit, which stays at it; 1383 for a register that is not at the unit.
inline constexpr FacadeOp<void(int ecCashRegId, int unitId)> RemoveCashRegisterFromUnit{kCoClass, "RemoveCashRegisterFromUnit",
                                                                                        Write};
// Stores the changed and deleted rows of GetEcItemsByExtFilter: an item's name, fee,
// reimbursement, units, level, accumulation, external code and filter value; 2241 for a new row,
// 1510 for deleting an item of an article, a receipt or a rebate.
inline constexpr FacadeOp<void(FacadeDelta mainItems)> SaveEcItemExtend{kCoClass, "SaveEcItemExtend", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetUnitCashRegisters, GetCashRegisterUnits, AddCashRegisterToUnit,
                                                      RemoveCashRegisterFromUnit, SaveEcItemExtend};

} // namespace qor::EcMainItemFacade
