#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"
#include "TemplateStoreOperations.h"

#include <QDateTime>
#include <tuple>

// The international prescription module's facade (docs/protocol.md, Presc): the patient's
// prescription rows (one versioned journal data row per drug), the drug registers kept on the
// server, preparation forms and dosage codes, the drug template lists, receivers, diagnoses,
// warnings and attention signals. The co-class also answers the outgoing-message operations
// (DRMsgOutOperations) for prescription rows.
namespace qor::PrescFacade {

inline constexpr FacadeCoClass kCoClass{"Presc"};
inline constexpr DRMsgOutOperations kMsgOutOperations{kCoClass};
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Field names of the recordsets beyond the common data row fields, spelt alike on both sides.
namespace Fields {
// The prescription row.
inline const QString kName = QStringLiteral("Name");
inline const QString kStrength = QStringLiteral("Strength");
inline const QString kForm = QStringLiteral("Form");
inline const QString kShortForm = QStringLiteral("ShortForm");
inline const QString kATC = QStringLiteral("ATC");
inline const QString kDosage = QStringLiteral("Dosage");
inline const QString kShortDosage = QStringLiteral("ShortDosage");
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
inline const QString kWhenNecessary = QStringLiteral("WhenNecessary");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kPackage = QStringLiteral("Package");
inline const QString kPackageNum = QStringLiteral("PackageNum");
inline const QString kPackageID = QStringLiteral("PackageID");
inline const QString kDrugID = QStringLiteral("DrugID");
inline const QString kPrescRegID = QStringLiteral("PrescRegID");
inline const QString kDiagnoseCode = QStringLiteral("DiagnoseCode");
inline const QString kDiagnose = QStringLiteral("Diagnose");
inline const QString kIteration = QStringLiteral("Iteration");
inline const QString kSubstitute = QStringLiteral("Substitute");
inline const QString kReimbursment = QStringLiteral("Reimbursment");
inline const QString kExternalPrescription = QStringLiteral("ExternalPrescription");
inline const QString kAddressID = QStringLiteral("AddressID");
inline const QString kCanceledDate = QStringLiteral("CanceledDate");
inline const QString kCanceledBy = QStringLiteral("CanceledBy");
inline const QString kDoseChangedDate = QStringLiteral("DoseChangedDate");
inline const QString kDoseChangedBy = QStringLiteral("DoseChangedBy");
inline const QString kCancelDataRowID = QStringLiteral("CancelDataRowID");
// Drug registers and their items.
inline const QString kRegisterID = QStringLiteral("prescregid");
inline const QString kRegisterName = QStringLiteral("name");
inline const QString kPrescItemID = QStringLiteral("PrescItemID");
inline const QString kPrescFormID = QStringLiteral("PrescFormID");
inline const QString kFormSingular = QStringLiteral("FormSingular");
inline const QString kFormPlural = QStringLiteral("FormPlural");
inline const QString kCost = QStringLiteral("Cost");
inline const QString kDDD = QStringLiteral("DDD");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kInfoURL = QStringLiteral("InfoURL");
inline const QString kManufacturer = QStringLiteral("Manufacturer");
// Template lists and items.
inline const QString kListID = QStringLiteral("ListID");
inline const QString kUserID = QStringLiteral("UserID");
inline const QString kItemID = QStringLiteral("ItemID");
inline const QString kParentItemID = QStringLiteral("ParentItemID");
inline const QString kFolder = QStringLiteral("Folder");
inline const QString kDrugName = QStringLiteral("DrugName");
inline const QString kTreatmentPeriod = QStringLiteral("TreatmentPeriod");
// Receivers, diagnoses, warnings and attention signals.
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kDataDate = QStringLiteral("DataDate");
inline const QString kCode = QStringLiteral("Code");
inline const QString kATCCode = QStringLiteral("ATCCode");
inline const QString kCategory = QStringLiteral("Category");
} // namespace Fields

// The international prescription module's id in the client (miPresc).
inline constexpr int kPrescModuleID = 16;
// The message type of a prescription row sent to a pharmacy.
inline constexpr auto kPrescriptionMessageType = QLatin1StringView("QorPrescriptionInt");
// GetPatientDiagnoses kinds.
inline constexpr int kContactDiagnoses = 0;
inline constexpr int kChronicDiagnoses = -1;
// FindRegisterItems matching of the name.
inline constexpr int kNameEquals = 0;      // the whole name, regardless of letter case
inline constexpr int kNameBeginsWith = -1; // names beginning with the text, regardless of letter case

inline constexpr int kNameSize = 50;
inline constexpr int kStrengthSize = 52;
inline constexpr int kFormSize = 80;
inline constexpr int kShortFormSize = 20;
inline constexpr int kATCSize = 26; // three codes of seven letters and their commas
inline constexpr int kShortDosageSize = 10;
inline constexpr int kPackageSize = 100;
inline constexpr int kIdentifierSize = 40;
inline constexpr int kDiagnoseCodeSize = 10;
inline constexpr int kDiagnoseSize = 500;
inline constexpr int kTemplateNameSize = 150;

// Server codes of the operations.
inline constexpr int kNotAPrescriptionCode = 530;  // the data row is no international prescription row
inline constexpr int kPrescriptionEndedCode = 531; // a discontinued or dose-changed row changed again
inline constexpr int kPrescriptionRowsCode = 532;  // not exactly one prescription row sent
inline constexpr int kOtherCasebookCode = 533;     // a dose change for another casebook's row
inline constexpr int kUnknownRegisterCode = 534;   // PrescRegID names no drug register
inline constexpr int kNegativeRowCountCode = 536;  // a negative row count

// The prescription rows: the common data row fields, then Name, Strength, Form, ShortForm, ATC,
// Dosage, ShortDosage, StartDate, EndDate (null: continuous), WhenNecessary, Comment, Package,
// PackageNum, PackageID, DrugID, PrescRegID, DiagnoseCode, Diagnose, Iteration, Substitute,
// Reimbursment, ExternalPrescription, AddressID, CanceledDate, CanceledBy, DoseChangedDate,
// DoseChangedBy (user data ids) and CancelDataRowID, in the table presc_int_rows.
DataRowModule PrescriptionModule();
// prescregid, name.
QList<FieldDef> RegisterFields();
// PrescItemID, PrescRegID, Name, Strength, Form (the short form), PrescFormID, FormSingular,
// FormPlural, ATC, Package, PackageID, DrugID, DDD, Cost, Description, InfoURL, Manufacturer.
QList<FieldDef> RegisterItemFields();
// PrescFormID, Form, FormSingular, FormPlural.
QList<FieldDef> FormFields();
// ListID, Name, UserID (0 for a common list).
QList<FieldDef> TemplateListFields();
// ItemID, ListID, ParentItemID (null at the top of the list), Name, Folder, DrugName, Strength,
// Form, ShortForm, ATC, Dosage, ShortDosage, WhenNecessary, Substitute, Package, PackageNum,
// Iteration, TreatmentPeriod, Reimbursment, Description, PrescRegID; read with UserID of the list.
QList<FieldDef> TemplateItemFields();
// DataRowID, DataDate, Code, Name.
QList<FieldDef> DiagnosisFields();
// DataRowID, Code, Name: the further codes of a diagnosis row.
QList<FieldDef> DiagnosisCodeFields();

// The diagnosis rows and their further codes.
using Diagnoses = std::tuple<FacadeDataSet, FacadeDataSet>;

// An empty recordset in the prescription layout.
inline constexpr Op<FacadeDataSet()> GetNewPrescription{kCoClass, "GetNewPrescription", Read};
// The newest version; no row for a row the caller may not see.
inline constexpr Op<FacadeDataSet(int dataRowId)> GetPrescription{kCoClass, "GetPrescription", Read};
inline constexpr Op<FacadeDataSet(int dataRowId, int version)> GetPrescriptionVersion{kCoClass, "GetPrescriptionVersion", Read};
// The newest version of every row of the casebook that is not deleted.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetPrescriptions{kCoClass, "GetPrescriptions", Read};
// At most maxRows of them, the newest by DataDate first.
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId, int maxRows)> GetLatestPrescriptions{kCoClass,
                                                                                                         "GetLatestPrescriptions",
                                                                                                         Read};
// One row New, Modified or Deleted; answers the DataRowID. A row sent with SignedBy set is signed.
inline constexpr Op<int(FacadeDelta prescription)> SavePrescription{kCoClass, "SavePrescription", Write};
inline constexpr Op<void(int dataRowId, int version)> SignPrescription{kCoClass, "SignPrescription", Write};
// A new version with CanceledDate, CanceledBy (the session's user data id; the care-liable user
// id sent is not stored) and the comment; `version` must be the newest.
inline constexpr Op<void(int dataRowId, int version, int careLiableUserId, QDateTime canceledDate, QString comment)>
    CancelPrescription{kCoClass, "CancelPrescription", Write};
// The new row (one New row) replaces the old one, which gets DoseChangedDate and DoseChangedBy.
// Answers the new DataRowID.
inline constexpr Op<int(FacadeDelta prescription, int oldDataRowId)> SaveDoseChange{kCoClass, "SaveDoseChange", Write};

// The drug registers by name.
inline constexpr Op<FacadeDataSet()> GetRegisters{kCoClass, "GetRegisters", Read};
// None or one row.
inline constexpr Op<FacadeDataSet(int prescItemId)> GetRegisterItem{kCoClass, "GetRegisterItem", Read};
// The items of the register whose name matches the text as `match` says (kNameEquals,
// kNameBeginsWith), by name and strength.
inline constexpr Op<FacadeDataSet(QString text, int prescRegId, int match)> FindRegisterItems{kCoClass, "FindRegisterItems",
                                                                                              Read};
// The items of the register with an ATC code beginning with the code.
inline constexpr Op<FacadeDataSet(QString atcCode, int prescRegId)> FindRegisterItemsByAtc{kCoClass, "FindRegisterItemsByAtc",
                                                                                           Read};
// The items of the register with exactly that name, strength and short form.
inline constexpr Op<FacadeDataSet(QString drugName, QString strength, QString shortForm, int prescRegId)>
    FindTemplateRegisterItem{kCoClass, "FindTemplateRegisterItem", Read};
inline constexpr Op<FacadeDataSet()> GetForms{kCoClass, "GetForms", Read};
// PrescSVFacade::DosageCodeFields: the dosage codes both editions share.
inline constexpr Op<FacadeDataSet()> GetDosageCodes{kCoClass, "GetDosageCodes", Read};

// The common lists and that user's own (0: the common lists only).
inline constexpr Op<FacadeDataSet(int userId)> GetTemplateLists{kCoClass, "GetTemplateLists", Read};
inline constexpr Op<FacadeDataSet(int listId)> GetTemplateList{kCoClass, "GetTemplateList", Read};
inline constexpr Op<FacadeDataSet()> GetNewTemplateList{kCoClass, "GetNewTemplateList", Read};
// One appended or edited row; the stored list's ListID.
inline constexpr Op<int(FacadeDelta list)> SaveTemplateList{kCoClass, "SaveTemplateList", Write};
// The list with every item in it.
inline constexpr Op<void(int listId)> DeleteTemplateList{kCoClass, "DeleteTemplateList", Write};
// listIds: ",1,2," (a comma, then each ListID followed by a comma).
inline constexpr Op<FacadeDataSet(QString listIds)> GetTemplateItems{kCoClass, "GetTemplateItems", Read};
inline constexpr Op<FacadeDataSet(int itemId)> GetTemplateItem{kCoClass, "GetTemplateItem", Read};
inline constexpr Op<FacadeDataSet()> GetNewTemplateItem{kCoClass, "GetNewTemplateItem", Read};
// One appended, edited or deleted row; the stored item's ItemID.
inline constexpr Op<int(FacadeDelta item)> SaveTemplateItem{kCoClass, "SaveTemplateItem", Write};
// A template, or a group with everything below it.
inline constexpr Op<void(int itemId)> DeleteTemplateItem{kCoClass, "DeleteTemplateItem", Write};

inline constexpr TemplateStoreOperations kTemplateStore{GetTemplateLists,  GetTemplateList,    GetNewTemplateList,
                                                        SaveTemplateList,  DeleteTemplateList, GetTemplateItems,
                                                        GetTemplateItem,   GetNewTemplateItem, SaveTemplateItem,
                                                        DeleteTemplateItem};

// The active addresses of the address register that take that message type, by name
// (PrescSVFacade::ReceiverFields).
inline constexpr Op<FacadeDataSet(QString messageType)> GetReceivers{kCoClass, "GetReceivers", Read};
// The casebook's diagnoses of that kind (kContactDiagnoses, kChronicDiagnoses), newest first, at
// most maxRows, with their further codes.
inline constexpr Op<Diagnoses(int patientId, int journalTypeId, int kind, int maxRows)> GetPatientDiagnoses{kCoClass,
                                                                                                            "GetPatientDiagnoses",
                                                                                                            Read};
// The casebook's warnings and attention signals (PrescSVFacade::WarningFields, AttentionFields).
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetWarnings{kCoClass, "GetWarnings", Read};
inline constexpr Op<FacadeDataSet(int patientId, int journalTypeId)> GetAttentionSignals{kCoClass, "GetAttentionSignals", Read};

// The versions of the row sent as messages, oldest first (PrescSVFacade::SentVersionFields).
inline constexpr Op<FacadeDataSet(int dataRowId)> GetRowMessages{kCoClass, "GetRowMessages", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetNewPrescription,
    GetPrescription,
    GetPrescriptionVersion,
    GetPrescriptions,
    GetLatestPrescriptions,
    SavePrescription,
    SignPrescription,
    CancelPrescription,
    SaveDoseChange,
    GetRegisters,
    GetRegisterItem,
    FindRegisterItems,
    FindRegisterItemsByAtc,
    FindTemplateRegisterItem,
    GetForms,
    GetDosageCodes,
    GetTemplateLists,
    GetTemplateList,
    GetNewTemplateList,
    SaveTemplateList,
    DeleteTemplateList,
    GetTemplateItems,
    GetTemplateItem,
    GetNewTemplateItem,
    SaveTemplateItem,
    DeleteTemplateItem,
    GetReceivers,
    GetPatientDiagnoses,
    GetWarnings,
    GetAttentionSignals,
    GetRowMessages,
};

} // namespace qor::PrescFacade
