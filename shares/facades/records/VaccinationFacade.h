#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

// Vaccinations: journal data rows of the vaccination module, one vaccine dose each, on the data
// row operations of the co-class (DataRowFacade.h), with the vaccine register, the two term lists
// of the editor and the casebook's warnings and attention signals its ATC check reads
// (docs/protocol.md, Vaccination).
namespace qor::VaccinationFacade {

inline constexpr FacadeCoClass kCoClass{"Vaccination"};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

namespace Fields {
// The vaccination row.
inline const QString kName = QStringLiteral("Name");
inline const QString kDisease = QStringLiteral("Disease");
inline const QString kATC = QStringLiteral("ATC");
inline const QString kIteration = QStringLiteral("Iteration");
inline const QString kQuantity = QStringLiteral("Quantity");
inline const QString kAdministration = QStringLiteral("Administration");
inline const QString kLocation = QStringLiteral("Location");
inline const QString kManufacturer = QStringLiteral("Manufacturer");
inline const QString kBatchNr = QStringLiteral("BatchNr");
inline const QString kCounterIndication = QStringLiteral("CounterIndication");
inline const QString kNotTaken = QStringLiteral("NotTaken");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kSideEffectReported = QStringLiteral("SideEffectReported");
inline const QString kSideEffectComment = QStringLiteral("SideEffectComment");
// The vaccine register besides Name, Disease, Quantity, Manufacturer and ATC.
inline const QString kDescription = QStringLiteral("Description");
inline const QString kAdministrationID = QStringLiteral("AdministrationID");
inline const QString kLocationID = QStringLiteral("LocationID");
inline const QString kInfoURL = QStringLiteral("infoURL");
// The term lists.
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
// Warnings and attention signals.
inline const QString kATCCode = QStringLiteral("ATCCode");
inline const QString kCancelDataRowID = QStringLiteral("CancelDataRowID");
inline const QString kCategory = QStringLiteral("Category");
} // namespace Fields

// The vaccination module's id in the client (miVaccination).
inline constexpr int kVaccinationModuleID = 18;
inline constexpr int kNameSize = 100;
inline constexpr int kEntrySize = 50;
inline constexpr int kAtcSize = 23;

// CounterIndication: contraindication stated yes or no; null when not stated.
inline const QString kCounterIndicationYes = QStringLiteral("X");
inline const QString kCounterIndicationNo = QStringLiteral("O");

// Server codes of the vaccination operations.
inline constexpr int kCategoryCode = 620; // the attention category is not one letter

// The vaccination rows: the common data row fields, then Name, Disease (lines), ATC, Iteration
// (dose number, 0 none, null not given), Quantity, Administration, Location, Manufacturer,
// BatchNr, CounterIndication ("X", "O" or null), NotTaken, Comment, SideEffectReported and
// SideEffectComment, in the table vaccination_rows.
DataRowModule VaccinationModule();
// Name, Disease, Description, Quantity, AdministrationID, LocationID, Manufacturer, ATC, infoURL.
QList<FieldDef> RegisterFields();
// TermID, TermName.
QList<FieldDef> TermFields();
// ATCCode, CancelDataRowID, Category.
QList<FieldDef> SignalFields();

// The vaccine register in its order.
inline constexpr Op<FacadeDataSet()> GetVaccineRegister{kCoClass, "GetVaccineRegister", Read};
// The routes of administration and the injection sites the editor offers, in their order.
inline constexpr Op<FacadeDataSet()> GetAdministrationTerms{kCoClass, "GetAdministrationTerms", Read};
inline constexpr Op<FacadeDataSet()> GetLocationTerms{kCoClass, "GetLocationTerms", Read};
// The casebook's attention signals of the one-letter category, and its warnings, each with its
// ATCCode and CancelDataRowID (0 while in force).
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, QString category)> GetVaccinationAttentions{
    kCoClass, "GetVaccinationAttentions", Read};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetVaccinationWarnings{kCoClass, "GetVaccinationWarnings",
                                                                                            Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetVaccineRegister, GetAdministrationTerms, GetLocationTerms, GetVaccinationAttentions, GetVaccinationWarnings,
};

} // namespace qor::VaccinationFacade
