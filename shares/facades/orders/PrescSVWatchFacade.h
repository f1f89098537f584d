#pragma once

#include "FacadeOp.h"

#include <tuple>

// The unit's prescriptions and aid forms to be telephoned to a pharmacy that wait to be called in
// (docs/protocol.md, PrescSVWatch). A row waits while its newest version is not deleted, has the
// delivery type "T" and was not marked handled.
namespace qor::PrescSVWatchFacade {

inline constexpr FacadeCoClass kCoClass{"PrescSVWatch"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

namespace Fields {
inline const QString kName = QStringLiteral("Name");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kModuleID = QStringLiteral("ModuleID");
inline const QString kPharmacyName = QStringLiteral("PharmacyName");
inline const QString kPharmacyPhone = QStringLiteral("PharmacyPhone");
inline const QString kCount = QStringLiteral("Count");
} // namespace Fields

// The delivery type of rows to be telephoned.
inline constexpr auto kTelephoneDeliveryType = QLatin1StringView("T");

// Name, CodeNumber, CodeNumberType, BirthDate (the patient), PatientID, DataRowID, Version,
// FirstSignedVersion, SignedBy, JournalTypeID, ModuleID (1 prescription, 28 aid form), Comment,
// PharmacyName, PharmacyPhone (empty without a pharmacy).
QList<FieldDef> WatchFields();
// Name (the pharmacy, empty for none), Count.
QList<FieldDef> PharmacyCountFields();
// DataDate, OwnedBy, Version, DataRowID, JournalTypeID.
QList<FieldDef> LineHeaderFields();
// Name, Form, Strength, StrengthNum, StrengthUnit, ShortDosage.
QList<FieldDef> WatchDrugFields();
// Name, Characteristic, Size.
QList<FieldDef> WatchArticleFields();

// The header row (none for a row the caller may not see), the lines and their number.
using WatchLines = std::tuple<FacadeDataSet, FacadeDataSet, int>;
using AidLines = std::tuple<FacadeDataSet, FacadeDataSet>;

// The waiting rows of the unit the caller may see, by pharmacy and patient.
inline constexpr Op<FacadeDataSet(int unitId)> GetWatchList{kCoClass, "GetWatchList", Read};
inline constexpr Op<FacadeDataSet(int unitId)> GetPharmacyCounts{kCoClass, "GetPharmacyCounts", Read};
inline constexpr Op<WatchLines(int dataRowId)> GetPrescriptionLines{kCoClass, "GetPrescriptionLines", Read};
inline constexpr Op<AidLines(int dataRowId)> GetAidLines{kCoClass, "GetAidLines", Read};
// The row leaves the watch list.
inline constexpr Op<void(int dataRowId)> SetPrescriptionHandled{kCoClass, "SetPrescriptionHandled", Write};
inline constexpr Op<void(int dataRowId)> SetAidHandled{kCoClass, "SetAidHandled", Write};
// Signs a prescription or aid form in that version, which must be the newest.
inline constexpr Op<void(int dataRowId, int version)> SignDataRow{kCoClass, "SignDataRow", Write};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetPrescriptionLines, GetPharmacyCounts, SignDataRow, SetPrescriptionHandled, GetWatchList, GetAidLines, SetAidHandled,
};

} // namespace qor::PrescSVWatchFacade
