#pragma once

#include "FacadeOp.h"

// The zip-code register as the console's zip-code editor reads and saves it whole
// (docs/protocol.md, AdminZipCode).
namespace qor::AdminZipCodeFacade {

inline constexpr FacadeCoClass kCoClass{"AdminZipCode"};
inline constexpr auto kClassId = "{91179D67-889F-48FD-B01F-5A3F61E29C42}";
using enum FacadeAccess;

// A row that leaves the zip code empty.
inline constexpr int kZipCodeMissingCode = 1341;
// Two places of one zip code with the same city and district.
inline constexpr int kZipPlaceTakenCode = 1342;

// The whole register, by zip code and city: ZipCodeID, ZipCode, City, District, State, CityCode,
// DistrictCode, StateCode.
inline constexpr FacadeOp<FacadeDataSet()> GetZipCodes{kCoClass, "GetZipCodes", Read};
// The inserted, changed and deleted rows of the register; answers the number of rows written.
inline constexpr FacadeOp<int(FacadeDelta zipCodes)> SaveZipCodes{kCoClass, "SaveZipCodes", Write};

inline constexpr FacadeOperationInfo kOperations[] = {SaveZipCodes, GetZipCodes};

} // namespace qor::AdminZipCodeFacade
