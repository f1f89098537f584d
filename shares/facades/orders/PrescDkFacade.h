#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <tuple>

// The Danish prescription module's medication list and prescription forms (docs/protocol.md,
// PrescDk). A prescription row is one drug of the patient's medication list; a prescription form
// is a set of drugs prescribed together, printed or sent to a pharmacy: a head row with its drug
// records and their package lines. Both are versioned journal data rows of module 27. The
// co-class also answers the outgoing-message operations (DRMsgOutOperations) for forms.
namespace qor::PrescDkFacade {

inline constexpr FacadeCoClass kCoClass{"PrescDk"};
inline constexpr DRMsgOutOperations kMsgOutOperations{kCoClass};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Field names of the recordsets beyond the common data row fields, spelt alike on both sides.
namespace Fields {
// The drug fields of prescription rows and of a form's drug records.
inline const QString kName = QStringLiteral("Name");
inline const QString kStrength = QStringLiteral("Strength");
inline const QString kStrengthNum = QStringLiteral("StrengthNum");
inline const QString kStrengthUnit = QStringLiteral("StrengthUnit");
inline const QString kForm = QStringLiteral("Form");
inline const QString kFormCode = QStringLiteral("FormCode");
inline const QString kATCCode = QStringLiteral("ATCCode");
inline const QString kDrugID = QStringLiteral("DrugID");
inline const QString kDosage = QStringLiteral("Dosage");
inline const QString kDosageCode = QStringLiteral("DosageCode");
inline const QString kIndication = QStringLiteral("Indication");
inline const QString kIndicationCode = QStringLiteral("IndicationCode");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kDosdispense = QStringLiteral("Dosdispense");
// The prescription row's own.
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
inline const QString kPrescStatus = QStringLiteral("PrescStatus");
inline const QString kExternalPrescription = QStringLiteral("ExternalPrescription");
inline const QString kOriginDataRowID = QStringLiteral("OriginDataRowID");
inline const QString kDoseChangedDate = QStringLiteral("DoseChangedDate");
inline const QString kDoseChangedBy = QStringLiteral("DoseChangedBy");
inline const QString kDoseChangedDataRowID = QStringLiteral("DoseChangedDataRowID");
inline const QString kCanceledDate = QStringLiteral("CanceledDate");
inline const QString kCanceledBy = QStringLiteral("CanceledBy");
inline const QString kCancelDataRowID = QStringLiteral("CancelDataRowID");
// The form head.
inline const QString kDeliveryType = QStringLiteral("DeliveryType");
inline const QString kPrescribersComment = QStringLiteral("PrescribersComment");
inline const QString kAddressID = QStringLiteral("AddressID");
inline const QString kDeliveryLocation = QStringLiteral("DeliveryLocation");
inline const QString kDeliveryLocationType = QStringLiteral("DeliveryLocationType");
inline const QString kLmsDbVersion = QStringLiteral("LmsDbVersion");
inline const QString kDoseSchemeCopy = QStringLiteral("DoseSchemeCopy");
// The form's drug records.
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kPrescDataRowID = QStringLiteral("PrescDataRowID");
inline const QString kIteration = QStringLiteral("Iteration");
inline const QString kIterationInterval = QStringLiteral("IterationInterval");
inline const QString kIterationIntervalPeriod = QStringLiteral("IterationIntervalPeriod");
inline const QString kSubstitute = QStringLiteral("Substitute");
inline const QString kBenefit = QStringLiteral("Benefit");
inline const QString kFormRenew = QStringLiteral("FormRenew");
inline const QString kNarcotic = QStringLiteral("Narcotic");
inline const QString kDistributor = QStringLiteral("Distributor");
// The package lines of a drug record, which share its SortOrder.
inline const QString kArticleNo = QStringLiteral("ArticleNo");
inline const QString kQuantity = QStringLiteral("Quantity");
inline const QString kPackage = QStringLiteral("Package");
// Journal fields the form lines carry with each drug record.
inline const QString kDataDate = QStringLiteral("DataDate");
inline const QString kOwnedBy = QStringLiteral("OwnedBy");
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kSignedBy = QStringLiteral("SignedBy");
inline const QString kFirstSignedVersion = QStringLiteral("FirstSignedVersion");
inline const QString kDraft = QStringLiteral("Draft");
// The patient information record.
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kInformation = QStringLiteral("Information");
// The prescriber record per user and unit.
inline const QString kUserID = QStringLiteral("UserID");
inline const QString kUnitID = QStringLiteral("UnitID");
inline const QString kAuthorizationID = QStringLiteral("AuthorizationID");
inline const QString kWorkplaceCode = QStringLiteral("WorkplaceCode");
inline const QString kCentralPharmacyList = QStringLiteral("CentralPharmacyList");
inline const QString kDelegatePharmacyList = QStringLiteral("DelegatePharmacyList");
// Warnings and attention signals of the patient.
inline const QString kCategory = QStringLiteral("Category");
// The drug-source addresses.
inline const QString kURLList = QStringLiteral("URLList");
inline const QString kRandomize = QStringLiteral("Randomize");
} // namespace Fields

// The Danish prescription module's id in the client (miPrescriptionDk).
inline constexpr int kPrescriptionDkModuleID = 27;
// The message type of prescription forms sent to a pharmacy.
inline constexpr auto kPrescriptionDkMessageType = QLatin1StringView("QorPrescriptionDk");
// The most drug records one form holds.
inline constexpr int kMaxDrugRecords = 99;

inline constexpr int kNameSize = 150;
inline constexpr int kStrengthSize = 52;
inline constexpr int kStrengthUnitSize = 20;
inline constexpr int kFormSize = 200;
inline constexpr int kFormCodeSize = 10;
inline constexpr int kATCCodeSize = 23;
inline constexpr int kDrugIDSize = 40;
inline constexpr int kIndicationSize = 200;
// A form's comment holds the patient's standing note; the send dialog takes 35 characters.
inline constexpr int kPrescribersCommentSize = 50;
inline constexpr int kSentCommentSize = 35;
inline constexpr int kDeliveryLocationSize = 100;
inline constexpr int kInformationSize = 50;

// Server codes of the form operations. The prescription rows keep the rules of the medication
// rows of PrescSV and answer its codes: 382 no prescription row, 384 discontinued or dose-changed
// already, 385 not exactly one row sent, 387 a dose change of another casebook, 389 an unknown user.
inline constexpr int kTooManyDrugRecordsCode = 510;         // a form with more than 99 drug records
inline constexpr int kPackageWithoutDrugCode = 511;         // a package line whose SortOrder names no drug record
inline constexpr int kDrugRecordRefusedCode = 512;          // a drug record without name or with a SortOrder twice
inline constexpr int kPrescriptionOfOtherPatientCode = 513; // a drug record names another casebook's row
inline constexpr int kPatientInfoRowsCode = 514;            // not exactly one patient information row sent

// The prescription rows: the common data row fields, then Name, Strength, StrengthNum,
// StrengthUnit, Form, FormCode, ATCCode, DrugID, Dosage, DosageCode, Indication, IndicationCode,
// Comment, Dosdispense, StartDate, EndDate, PrescStatus (0 continuous, 1 temporary),
// ExternalPrescription, OriginDataRowID (the first row of a chain of dose changes, the row itself
// at first), DoseChangedDate, DoseChangedBy, DoseChangedDataRowID, CanceledDate, CanceledBy (user
// data ids), CancelDataRowID, in the table prescdk_prescriptions.
DataRowModule PrescriptionDkModule();
// The form heads: the common data row fields, then DeliveryType ("P", "E", "N"),
// PrescribersComment, AddressID (the receiving pharmacy), DeliveryLocation, DeliveryLocationType
// ("P", "O"), LmsDbVersion, DoseSchemeCopy, in the table prescdk_forms.
DataRowModule PrescriptionDkFormModule();
// DataRowID, Version, SortOrder, PrescDataRowID, the drug fields, Iteration, IterationInterval,
// IterationIntervalPeriod ("D", "W", "M"), Substitute (0, 2), Benefit, FormRenew, Narcotic,
// Distributor.
QList<FieldDef> DrugRecordFields();
// DataRowID, Version, SortOrder, ArticleNo, Quantity, Package.
QList<FieldDef> PackageLineFields();
// The drug record fields, then DataDate, OwnedBy, JournalTypeID, SignedBy, FirstSignedVersion,
// Draft and DeliveryType of the form version.
QList<FieldDef> FormLineFields();
// PatientID, Information, AddressID (null for none).
QList<FieldDef> PatientInfoFields();
// UserID, UnitID, AuthorizationID, WorkplaceCode, CentralPharmacyList and DelegatePharmacyList
// (pharmacy address ids, one per line).
QList<FieldDef> PrescriberFields();
// Warnings, attention signals, receivers and drug-source addresses travel in the layouts of
// PrescSV (WarningFields, AttentionFields, ReceiverFields, ServerListFields), the messages sent
// of a row in its SentVersionFields.

// A form version: the head, its drug records (by SortOrder) and their package lines.
using FormRecordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;
// The drug records of the patient's forms (FormLineFields) and their package lines.
using FormLines = std::tuple<FacadeDataSet, FacadeDataSet>;

// An empty recordset in the prescription row layout.
inline constexpr Op<FacadeDataSet()> GetNewPrescription{kCoClass, "GetNewPrescription", Read};
// The newest version; no row for a row that is no prescription row.
inline constexpr Op<FacadeDataSet(int dataRowId)> GetPrescription{kCoClass, "GetPrescription", Read};
inline constexpr Op<FacadeDataSet(int dataRowId, int version)> GetPrescriptionVersion{kCoClass, "GetPrescriptionVersion", Read};
// The newest version of every prescription row of the casebook that is not deleted.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetPrescriptions{kCoClass, "GetPrescriptions", Read};
// The same, only those in force today: neither discontinued nor dose-changed, ending today or later.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetCurrentDrugs{kCoClass, "GetCurrentDrugs", Read};
// One row New, Modified or Deleted; answers the DataRowID.
inline constexpr Op<int(FacadeDelta prescription)> SavePrescription{kCoClass, "SavePrescription", Write};
// A new version with CanceledDate, CanceledBy (the session's user data id; the care-liable user
// id sent is not stored) and the comment; `version` must be the newest.
inline constexpr Op<void(int dataRowId, int version, int careLiableUserId, QDateTime canceledDate, QString comment)>
    CancelPrescription{kCoClass, "CancelPrescription", Write};
// The new row (one New row) replaces the old one, which gets DoseChangedDate, DoseChangedBy and
// DoseChangedDataRowID; the new row keeps the old OriginDataRowID. Answers the new DataRowID.
inline constexpr Op<int(FacadeDelta prescription, int oldDataRowId)> SaveDoseChange{kCoClass, "SaveDoseChange", Write};
// The casebook's prescription rows in the chain of dose changes that ends in dataRowId, each
// with the row that replaced it (the prescription row layout).
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int dataRowId)> GetDoseChanges{kCoClass, "GetDoseChanges",
                                                                                                   Read};
// The drug records (FormLineFields) of the casebook's forms whose prescription row belongs to
// the chain of originDataRowId.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int originDataRowId)> GetFormsOfPrescription{
    kCoClass, "GetFormsOfPrescription", Read};
// True for a prescription row, false for a form; 250 for neither.
inline constexpr Op<bool(int dataRowId)> IsPrescription{kCoClass, "IsPrescription", Read};
// Empty recordsets in the form layout.
inline constexpr Op<FormRecordsets()> GetNewPrescriptionForm{kCoClass, "GetNewPrescriptionForm", Read};
// The newest version; empty recordsets for a row that is no form.
inline constexpr Op<FormRecordsets(int dataRowId)> GetPrescriptionForm{kCoClass, "GetPrescriptionForm", Read};
inline constexpr Op<FormRecordsets(int dataRowId, int version)> GetPrescriptionFormVersion{kCoClass, "GetPrescriptionFormVersion",
                                                                                           Read};
// The head (New, Modified or Deleted: one row), then every drug record and package line of the
// version the save makes. Answers the DataRowID.
inline constexpr Op<int(FacadeDelta head, FacadeRows drugs, FacadeRows packages)> SavePrescriptionForm{kCoClass,
                                                                                                       "SavePrescriptionForm",
                                                                                                       Write};
// The drug records of the newest version of each form of the casebook, newest form first and by
// SortOrder, with their package lines.
inline constexpr Op<FormLines(int patientId, int journalTypeId)> GetPrescriptionForms{kCoClass, "GetPrescriptionForms", Read};
// Signs a prescription row or a form in that version, which must be the newest.
inline constexpr Op<void(int dataRowId, int version)> SignDataRow{kCoClass, "SignDataRow", Write};
// None or one row.
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientInfo{kCoClass, "GetPatientInfo", Read};
// One row New or Modified: the patient's information.
inline constexpr Op<void(FacadeDelta info)> SavePatientInfo{kCoClass, "SavePatientInfo", Write};
// The prescriber records of the user in the unit (none or one); userId -1 for every user's of
// the unit.
inline constexpr Op<FacadeDataSet(int userId, int unitId)> GetPrescriptionSettings{kCoClass, "GetPrescriptionSettings", Read};
// The active addresses of the address register that take that message type, by name.
inline constexpr Op<FacadeDataSet(QString messageType)> GetReceivers{kCoClass, "GetReceivers", Read};
// One row: the drug-source addresses the server hands out (empty unless configured).
inline constexpr Op<FacadeDataSet()> GetDrugServerSettings{kCoClass, "GetDrugServerSettings", Read};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetWarnings{kCoClass, "GetWarnings", Read};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetAttentionSignals{kCoClass, "GetAttentionSignals", Read};
// The version each message sent of the row was sent for, oldest first (the IDRMsgOut read).
inline constexpr Op<FacadeDataSet(int dataRowId)> GetRowMessages{kCoClass, "GetRowMessages", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetNewPrescription,
    GetPrescription,
    GetPrescriptionVersion,
    GetPrescriptions,
    GetCurrentDrugs,
    SavePrescription,
    CancelPrescription,
    SaveDoseChange,
    GetDoseChanges,
    GetFormsOfPrescription,
    IsPrescription,
    GetNewPrescriptionForm,
    GetPrescriptionForm,
    GetPrescriptionFormVersion,
    SavePrescriptionForm,
    GetPrescriptionForms,
    SignDataRow,
    GetPatientInfo,
    SavePatientInfo,
    GetPrescriptionSettings,
    GetReceivers,
    GetDrugServerSettings,
    GetWarnings,
    GetAttentionSignals,
    GetRowMessages,
};

} // namespace qor::PrescDkFacade
