#pragma once

#include "FacadeOp.h"

// The short dosage expressions the prescriptions expand, kept by the administration
// (docs/protocol.md, AdminDrugDosage).
namespace qor::AdminDrugDosageFacade {

inline constexpr FacadeCoClass kCoClass{"AdminDrugDosage"};
using enum FacadeAccess;

inline constexpr int kShortDosageSize = 20;
inline constexpr int kMaskTextSize = 200;

// A short dosage that another expression has, or an empty one.
inline constexpr int kShortDosageTakenCode = 1645;
inline constexpr int kShortDosageMissingCode = 1646;

// Every expression: DosageCodeID, ShortDosage, MaskText, by short dosage.
inline constexpr FacadeOp<FacadeDataSet()> GetDosages{kCoClass, "GetDosages", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewDosage{kCoClass, "NewDosage", Read};
// The expression of that short dosage; no row for none.
inline constexpr FacadeOp<FacadeDataSet(QString shortDosage)> GetDosage{kCoClass, "GetDosage", Read};
// Writes the expressions of the delta; every short dosage stays unique.
inline constexpr FacadeOp<void(FacadeDelta dosages)> UpdateDosages{kCoClass, "UpdateDosages", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetDosages, NewDosage, GetDosage, UpdateDosages};

} // namespace qor::AdminDrugDosageFacade
