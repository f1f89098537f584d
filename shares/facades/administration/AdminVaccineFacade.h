#pragma once

#include "FacadeOp.h"

// The vaccine register as the console keeps it (docs/protocol.md, AdminVaccine).
namespace qor::AdminVaccineFacade {

inline constexpr FacadeCoClass kCoClass{"AdminVaccine"};
using enum FacadeAccess;

inline constexpr int kNameTakenCode = 1806;

// Vaccines: VaccineID, Name, Manufacturer, AdministrationID, LocationID (term ids or null),
// Quantity, Disease, ATC, InfoURL, Description, Active, SortOrder.
inline constexpr FacadeOp<FacadeDataSet()> NewVaccine{kCoClass, "NewVaccine", Read};
inline constexpr FacadeOp<FacadeDataSet(int vaccineId)> GetVaccine{kCoClass, "GetVaccine", Read};
// Every vaccine, active or not, in the register's order.
inline constexpr FacadeOp<FacadeDataSet()> GetVaccines{kCoClass, "GetVaccines", Read};
// The id of the last vaccine written; a name another vaccine has is 1806. A new vaccine goes last.
inline constexpr FacadeOp<int(FacadeDelta vaccines)> UpdateVaccines{kCoClass, "UpdateVaccines", Write};
// TermID, TermName of the ways of administration and of the locations offered.
inline constexpr FacadeOp<FacadeDataSet()> GetVaccineAdministrations{kCoClass, "GetVaccineAdministrations", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetVaccineLocations{kCoClass, "GetVaccineLocations", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    NewVaccine, GetVaccine, GetVaccines, UpdateVaccines, GetVaccineAdministrations, GetVaccineLocations};

} // namespace qor::AdminVaccineFacade
