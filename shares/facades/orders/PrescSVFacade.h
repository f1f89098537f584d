#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <tuple>

// The prescription module's medication list and prescription forms (docs/protocol.md, PrescSV).
// A medication row is one drug of the patient's medication list; a prescription is the form
// printed or sent to a pharmacy: a prescription row with up to 99 drug rows and their article
// rows (packages). Both are versioned journal data rows of the prescription module. The co-class
// also answers the outgoing-message operations (DRMsgOutOperations) for prescriptions.
namespace qor::PrescSVFacade {

inline constexpr FacadeCoClass kCoClass{"PrescSV"};
inline constexpr DRMsgOutOperations kMsgOutOperations{kCoClass};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Field names of the recordsets beyond the common data row fields, spelt alike on both sides.
namespace Fields {
// Drug fields of medication rows and of a prescription's drug rows.
inline const QString kName = QStringLiteral("Name");
inline const QString kStrengthNum = QStringLiteral("StrengthNum");
inline const QString kStrengthUnit = QStringLiteral("StrengthUnit");
inline const QString kStrength = QStringLiteral("Strength");
inline const QString kForm = QStringLiteral("Form");
inline const QString kFormCode = QStringLiteral("FormCode");
inline const QString kDosage = QStringLiteral("Dosage");
inline const QString kShortDosage = QStringLiteral("ShortDosage");
inline const QString kATCCode = QStringLiteral("ATCCode");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kDrugID = QStringLiteral("DrugID");
inline const QString kNplID = QStringLiteral("NplID");
// The medication row's own.
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
inline const QString kWhenNecessary = QStringLiteral("WhenNecessary");
inline const QString kExternalPrescription = QStringLiteral("ExternalPrescription");
inline const QString kOriginDataRowID = QStringLiteral("OriginDataRowID");
inline const QString kDoseChangedDate = QStringLiteral("DoseChangedDate");
inline const QString kDoseChangedBy = QStringLiteral("DoseChangedBy");
inline const QString kDoseChangedDataRowID = QStringLiteral("DoseChangedDataRowID");
inline const QString kCanceledDate = QStringLiteral("CanceledDate");
inline const QString kCanceledBy = QStringLiteral("CanceledBy");
// The prescription row.
inline const QString kDone = QStringLiteral("Done");
inline const QString kDeliveryType = QStringLiteral("DeliveryType");
inline const QString kFee = QStringLiteral("Fee");
inline const QString kPrescribersComment = QStringLiteral("PrescribersComment");
inline const QString kAddressID = QStringLiteral("AddressID");
inline const QString kDeliveryLocation = QStringLiteral("DeliveryLocation");
inline const QString kTag = QStringLiteral("Tag");
// The drug rows of a prescription.
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kPrescDataRowID = QStringLiteral("PrescDataRowID");
inline const QString kIteration = QStringLiteral("Iteration");
inline const QString kIterationInterval = QStringLiteral("IterationInterval");
inline const QString kIterationIntervalPeriod = QStringLiteral("IterationIntervalPeriod");
inline const QString kSubstitute = QStringLiteral("Substitute");
inline const QString kStartPackage = QStringLiteral("StartPackage");
inline const QString kValidPeriod = QStringLiteral("ValidPeriod");
inline const QString kDispenseBefore = QStringLiteral("DispenseBefore");
inline const QString kFormType = QStringLiteral("FormType");
inline const QString kFormRenew = QStringLiteral("FormRenew");
inline const QString kStrengthText = QStringLiteral("StrengthText");
inline const QString kQuantityText = QStringLiteral("QuantityText");
// The article rows (packages) of a drug row, which share its SortOrder.
inline const QString kArticleNo = QStringLiteral("ArticleNo");
inline const QString kNplPackID = QStringLiteral("NplPackID");
inline const QString kPackage = QStringLiteral("Package");
inline const QString kQuantity = QStringLiteral("Quantity");
inline const QString kBenefit = QStringLiteral("Benefit");
// Journal fields the line lists carry with each drug row.
inline const QString kDataDate = QStringLiteral("DataDate");
inline const QString kOwnedBy = QStringLiteral("OwnedBy");
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kSignedBy = QStringLiteral("SignedBy");
inline const QString kFirstSignedVersion = QStringLiteral("FirstSignedVersion");
inline const QString kDraft = QStringLiteral("Draft");
// Warnings and attention signals of the patient.
inline const QString kWarningID = QStringLiteral("WarningID");
inline const QString kAttentionID = QStringLiteral("AttentionID");
inline const QString kText = QStringLiteral("Text");
inline const QString kATCCodeDesc = QStringLiteral("ATCCodeDesc");
inline const QString kCategory = QStringLiteral("Category");
inline const QString kCancelDataRowID = QStringLiteral("CancelDataRowID");
// Dosage codes.
inline const QString kMaskText = QStringLiteral("MaskText");
// Message receivers (pharmacies of the address register).
inline const QString kEID = QStringLiteral("EID");
// The patient's prescription settings.
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kApoDos = QStringLiteral("ApoDos");
inline const QString kInformation = QStringLiteral("Information");
inline const QString kPharmacyID = QStringLiteral("PharmacyID");
inline const QString kLanguage = QStringLiteral("Language");
// The prescriber's settings per user and unit.
inline const QString kUserID = QStringLiteral("UserID");
inline const QString kUnitID = QStringLiteral("UnitID");
inline const QString kPrescriberCode = QStringLiteral("PrescriberCode");
inline const QString kWorkPlaceCode = QStringLiteral("WorkPlaceCode");
inline const QString kBankGiroCode = QStringLiteral("BankGiroCode");
inline const QString kPlusGiroCode = QStringLiteral("PlusGiroCode");
inline const QString kDelegatePharmacyList = QStringLiteral("DelegatePharmacyList");
inline const QString kCentralPharmacyList = QStringLiteral("CentralPharmacyList");
inline const QString kPasswordRequired = QStringLiteral("PasswordRequired");
// The drug-database service addresses.
inline const QString kURLList = QStringLiteral("URLList");
inline const QString kRandomize = QStringLiteral("Randomize");
} // namespace Fields

// The prescription module's id in the client (miPrescription).
inline constexpr int kPrescriptionModuleID = 1;
// The most drug rows one prescription holds.
inline constexpr int kMaxDrugRows = 99;
// The message type of prescriptions sent to a pharmacy.
inline constexpr auto kPrescriptionMessageType = QLatin1StringView("QorPrescriptionSv");

inline constexpr int kNameSize = 150;
inline constexpr int kStrengthSize = 52;
inline constexpr int kStrengthUnitSize = 20;
inline constexpr int kFormSize = 200;
inline constexpr int kFormCodeSize = 10;
inline constexpr int kShortDosageSize = 20;
inline constexpr int kATCCodeSize = 23;
inline constexpr int kDrugIDSize = 40;
inline constexpr int kDeliveryLocationSize = 50;
inline constexpr int kInformationSize = 50;

// Server codes of the prescription operations.
inline constexpr int kTooManyDrugRowsCode = 380;          // a prescription with more than 99 drug rows
inline constexpr int kArticleWithoutDrugRowCode = 381;    // an article row whose SortOrder names no drug row
inline constexpr int kNotAMedicationCode = 382;           // the data row is no medication row
inline constexpr int kNotAPrescriptionCode = 383;         // the data row is no prescription
inline constexpr int kMedicationEndedCode = 384;          // a discontinued or dose-changed medication changed again
inline constexpr int kPrescriptionRowsCode = 385;         // not exactly one prescription or medication row sent
inline constexpr int kDrugRowRefusedCode = 386;           // a drug row without name or with a SortOrder twice
inline constexpr int kMedicationOfOtherPatientCode = 387; // a drug row names another casebook's medication
inline constexpr int kPatientSettingsRowsCode = 388;      // not exactly one patient settings row sent

// The medication rows: the common data row fields, then Name, StrengthNum, StrengthUnit,
// Strength, Form, FormCode, Dosage, ShortDosage, ATCCode, Comment, DrugID, NplID, StartDate,
// EndDate, WhenNecessary, ExternalPrescription, OriginDataRowID (the first row of a chain of dose
// changes, the row itself at first), DoseChangedDate, DoseChangedBy, DoseChangedDataRowID (the
// row that replaced it), CanceledDate and CanceledBy (user data ids), in the table
// presc_medications.
DataRowModule MedicationModule();
// The prescription rows: the common data row fields, then Done, DeliveryType (the output type's
// letter), Fee (whole kronor), PrescribersComment, AddressID (the receiving pharmacy),
// DeliveryLocation and Tag (the prescription set id, a GUID in braces the server gives a new
// row), in the table presc_prescriptions.
DataRowModule PrescriptionModule();
// DataRowID, Version, SortOrder, then the drug fields, PrescDataRowID (the medication row),
// Iteration, IterationInterval, IterationIntervalPeriod ("D", "W", "M"), Substitute, StartPackage,
// ValidPeriod, DispenseBefore, FormType ("P", "S"), FormRenew, StrengthText, QuantityText.
QList<FieldDef> DrugRowFields();
// DataRowID, Version, SortOrder, ArticleNo, NplPackID, Package, Quantity, Benefit.
QList<FieldDef> ArticleRowFields();
// The drug row fields, then DataDate, OwnedBy, JournalTypeID, SignedBy, FirstSignedVersion,
// Draft of the prescription version.
QList<FieldDef> PrescriptionLineFields();
// WarningID, Text, ATCCode, ATCCodeDesc, Comment, Category, CancelDataRowID (0 while in force).
QList<FieldDef> WarningFields();
// AttentionID and the rest as WarningFields; Category "A" allergy, "P" pregnancy, "L" lactation.
QList<FieldDef> AttentionFields();
// ShortDosage, MaskText.
QList<FieldDef> DosageCodeFields();
// AddressID, Name, EID.
QList<FieldDef> ReceiverFields();
// PatientID, ApoDos, DeliveryLocation, Information, PharmacyID (null for none), Language (an ISO
// 639-1 code, empty for none).
QList<FieldDef> PatientSettingsFields();
// UserID, UnitID, PrescriberCode, WorkPlaceCode, BankGiroCode, PlusGiroCode,
// DelegatePharmacyList and CentralPharmacyList (pharmacy address ids, one per line),
// PasswordRequired.
QList<FieldDef> PrescriberSettingsFields();
// DataRowID, DataDate, OwnedBy, Dosage, ShortDosage, DoseChangedDataRowID.
QList<FieldDef> DoseHistoryFields();
// DataRowID, Version, SortOrder, DataDate, OwnedBy, Name, Dosage, Iteration, IterationInterval,
// IterationIntervalPeriod.
QList<FieldDef> MedicationPrescriptionFields();
// URLList (one address per line), Randomize.
QList<FieldDef> ServerListFields();
// Version.
QList<FieldDef> SentVersionFields();

// A prescription version: the prescription row, its drug rows (by SortOrder) and their articles.
using PrescriptionRecordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;
// Drug rows of the patient's prescriptions (PrescriptionLineFields) and their articles.
using PrescriptionLines = std::tuple<FacadeDataSet, FacadeDataSet>;

// One row: the drug-database service addresses the server hands out (empty unless configured).
inline constexpr Op<FacadeDataSet()> GetServerList{kCoClass, "GetServerList", Read};
// An empty recordset in the medication layout.
inline constexpr Op<FacadeDataSet()> NewMedication{kCoClass, "NewMedication", Read};
// The newest version; no row for a row that is no medication or that the caller may not see.
inline constexpr Op<FacadeDataSet(int dataRowId)> GetMedication{kCoClass, "GetMedication", Read};
inline constexpr Op<FacadeDataSet(int dataRowId, int version)> GetMedicationVersion{kCoClass, "GetMedicationVersion", Read};
// The newest version of every medication row of the casebook that is not deleted.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetMedications{kCoClass, "GetMedications", Read};
// The same, only those in force today: neither discontinued nor dose-changed, ending today or later.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetCurrentDrugs{kCoClass, "GetCurrentDrugs", Read};
// The drug rows of the newest version of each prescription of the casebook, newest prescription
// first and by SortOrder, with their articles; maxRows 0 for all, else at most that many lines.
inline constexpr Op<PrescriptionLines(int patientId, int journalTypeId, int maxRows)> GetPrescriptionLines{kCoClass,
                                                                                                           "GetPrescriptionLines",
                                                                                                           Read};
// One row New, Modified or Deleted; answers the DataRowID.
inline constexpr Op<int(FacadeDelta medication)> SaveMedication{kCoClass, "SaveMedication", Write};
// A new version with CanceledDate, CanceledBy (the session's user data id; the care-liable user
// id sent is not stored) and the comment; `version` must be the newest.
inline constexpr Op<void(int dataRowId, int version, int careLiableUserId, QDateTime canceledDate, QString comment)>
    DiscontinueMedication{kCoClass, "DiscontinueMedication", Write};
// The new medication (one New row) replaces the old one, which gets DoseChangedDate,
// DoseChangedBy and DoseChangedDataRowID; the new row keeps the old OriginDataRowID. Answers the
// new DataRowID.
inline constexpr Op<int(FacadeDelta medication, int oldDataRowId)> SaveDoseChange{kCoClass, "SaveDoseChange", Write};
// Signs a medication row or a prescription in that version, which must be the newest.
inline constexpr Op<void(int dataRowId, int version)> SignDataRow{kCoClass, "SignDataRow", Write};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetPatientWarnings{kCoClass, "GetPatientWarnings", Read};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetPatientAttentions{kCoClass, "GetPatientAttentions", Read};
inline constexpr Op<FacadeDataSet()> GetDosageCodes{kCoClass, "GetDosageCodes", Read};
// Empty recordsets in the prescription layout.
inline constexpr Op<PrescriptionRecordsets()> NewPrescription{kCoClass, "NewPrescription", Read};
// The newest version; empty recordsets for a row that is no prescription or that the caller may
// not see.
inline constexpr Op<PrescriptionRecordsets(int dataRowId)> GetPrescription{kCoClass, "GetPrescription", Read};
inline constexpr Op<PrescriptionRecordsets(int dataRowId, int version)> GetPrescriptionVersion{kCoClass, "GetPrescriptionVersion",
                                                                                               Read};
// The prescription row (New, Modified or Deleted: one row), then every drug row and article row
// of the version the save makes. Answers the DataRowID.
inline constexpr Op<int(FacadeDelta prescription, FacadeRows drugs, FacadeRows articles)> SavePrescription{kCoClass,
                                                                                                           "SavePrescription",
                                                                                                           Write};
// True for a medication row, false for a prescription; 250 for neither.
inline constexpr Op<bool(int dataRowId)> IsMedication{kCoClass, "IsMedication", Read};
// The casebook's medication rows in the chain of dose changes that ends in dataRowId, each with
// the row that replaced it.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int dataRowId)> GetDoseHistory{kCoClass, "GetDoseHistory",
                                                                                                   Read};
// The drug rows of the casebook's prescriptions (newest versions) whose medication row belongs to
// the chain of originDataRowId.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int originDataRowId)> GetPrescriptionsOfMedication{
    kCoClass, "GetPrescriptionsOfMedication", Read};
// The active addresses of the address register that take that message type, by name.
inline constexpr Op<FacadeDataSet(QString messageType)> GetMessageReceivers{kCoClass, "GetMessageReceivers", Read};
// None or one row.
inline constexpr Op<FacadeDataSet(int patientId)> GetPatientSettings{kCoClass, "GetPatientSettings", Read};
// One row New or Modified: the patient's settings.
inline constexpr Op<void(FacadeDelta settings)> SavePatientSettings{kCoClass, "SavePatientSettings", Write};
// None or one row.
inline constexpr Op<FacadeDataSet(int userId, int unitId)> GetPrescriberSettings{kCoClass, "GetPrescriberSettings", Read};
// Whether userName and password are the session's own user's login; any other user name is
// false. Failures count like refused logins.
inline constexpr Op<bool(QString userName, QString password)> CheckUserPassword{kCoClass, "CheckUserPassword", Write};
// The versions of the data row that were sent as messages, oldest first (the IDRMsgOut read).
inline constexpr Op<FacadeDataSet(int dataRowId)> GetSentVersions{kCoClass, "GetSentVersions", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetServerList,
    NewMedication,
    GetMedication,
    GetMedicationVersion,
    GetMedications,
    GetCurrentDrugs,
    GetPrescriptionLines,
    SaveMedication,
    DiscontinueMedication,
    SaveDoseChange,
    SignDataRow,
    GetPatientWarnings,
    GetPatientAttentions,
    GetDosageCodes,
    NewPrescription,
    GetPrescription,
    GetPrescriptionVersion,
    SavePrescription,
    IsMedication,
    GetDoseHistory,
    GetPrescriptionsOfMedication,
    GetMessageReceivers,
    GetPatientSettings,
    SavePatientSettings,
    GetPrescriberSettings,
    CheckUserPassword,
    GetSentVersions,
};

} // namespace qor::PrescSVFacade
