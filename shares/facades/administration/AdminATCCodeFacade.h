#pragma once

#include "FacadeOp.h"

// The ATC code register as the console's ATC code editor reads and saves it whole
// (docs/protocol.md, AdminATCCode). The rows are those of ATCCodeFacade::AtcCodeFields.
namespace qor::AdminATCCodeFacade {

inline constexpr FacadeCoClass kCoClass{"AdminATCCode"};
inline constexpr auto kClassId = "{6269124B-3497-486E-9E35-C1E16C5B117E}";
using enum FacadeAccess;

// A row that leaves the ATC code empty.
inline constexpr int kAtcCodeMissingCode = 1343;
// A code the register holds already.
inline constexpr int kAtcCodeTakenCode = 1344;

// The inserted, changed and deleted rows of the register.
inline constexpr FacadeOp<void(FacadeDelta atcCodes)> UpdateATCCodes{kCoClass, "UpdateATCCodes", Write};
// Every code of the register, by code: AtcCode, Description.
inline constexpr FacadeOp<FacadeDataSet()> GetATCCodes{kCoClass, "GetATCCodes", Read};

// The addresses of the drug-information service of the kind (URLList, TypeID), as AdminSIL
// keeps them, for the register's refresh from the service; administrators only (197).
inline constexpr FacadeOp<FacadeDataSet(int kind)> GetSILSettings{kCoClass, "GetSILSettings", Read};

inline constexpr FacadeOperationInfo kOperations[] = {UpdateATCCodes, GetATCCodes, GetSILSettings};

} // namespace qor::AdminATCCodeFacade
