#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <tuple>

// The diagnoses of a casebook: versioned journal rows of the data-row engine on the co-class
// "Diagnose", each with the complement rows of its version, and the diagnosis registers they are
// picked from (registers, folders, items, linked complementary items) (docs/protocol.md, Diagnose).
namespace qor::DiagnoseFacade {

inline constexpr FacadeCoClass kCoClass{"Diagnose"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{3B0ECA6E-1CB4-4462-BD24-3D9CDAE36286}";
// The diagnosis module's id in the client (miDiagnose).
inline constexpr int kDiagnoseModuleID = 2;
using enum FacadeAccess;
template <typename Signature>
using Op = FacadeOp<Signature>;

// Field names of the diagnosis rows (after the common data row fields), of the complement rows
// and of the register recordsets; matched without regard to case.
namespace Fields {
inline const QString kCode = QStringLiteral("Code");
inline const QString kName = QStringLiteral("Name");
inline const QString kDiaListId = QStringLiteral("DiaListId");
inline const QString kDiaItemId = QStringLiteral("DiaItemId");
inline const QString kChronicDia = QStringLiteral("ChronicDia");
inline const QString kChronicYear = QStringLiteral("ChronicYear");
inline const QString kMainDia = QStringLiteral("MainDia");
inline const QString kSecDia = QStringLiteral("SecDia");
inline const QString kComment = QStringLiteral("Comment");
// Null while the diagnosis is not discontinued; set by CancelDiagnose only.
inline const QString kCancelDataRowID = QStringLiteral("CancelDataRowID");
inline const QString kCanceledDate = QStringLiteral("CanceledDate");
inline const QString kCanceledBy = QStringLiteral("CanceledBy"); // user data id
// A complement row's diagnosis row.
inline const QString kDataRowId = QStringLiteral("DataRowId");
// Registers, folders, items and links.
inline const QString kListName = QStringLiteral("name");
inline const QString kListId = QStringLiteral("dialistid");
inline const QString kActive = QStringLiteral("Active");
inline const QString kDiaFolderId = QStringLiteral("DiaFolderId");
inline const QString kParentFolderId = QStringLiteral("ParentFolderId");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kSex = QStringLiteral("Sex");
inline const QString kForceLink = QStringLiteral("ForceLink");
inline const QString kLinkDiaItemId = QStringLiteral("LinkDiaItemId");
} // namespace Fields

inline constexpr int kCodeSize = 10;
inline constexpr int kNameSize = 500;
inline constexpr int kChronicYearSize = 4;
inline constexpr int kSexSize = 1;
inline constexpr int kForceLinkSize = 1;

// The complement rules of a register item (ForceLink): must be complemented from any page, must
// be complemented from its linked items only, may be complemented.
inline const QString kComplementAny = QStringLiteral("A");
inline const QString kComplementLinked = QStringLiteral("L");
inline const QString kComplementOptional = QStringLiteral("N");

// Server codes of the diagnosis operations.
inline constexpr int kDiagnoseDiscontinuedCode = 700;
inline constexpr int kCareProviderNotInUnitCode = 701;
inline constexpr int kChronicYearInvalidCode = 702;
inline constexpr int kDiagnoseNameEmptyCode = 703;
inline constexpr int kComplementMissingCode = 704;
inline constexpr int kRegisterItemUnknownCode = 705;

// Code, Name, DiaListId, DiaItemId, ChronicDia, ChronicYear, MainDia, SecDia, Comment,
// CancelDataRowID, CanceledDate, CanceledBy in the table diagnose_rows; client module 2.
DataRowModule DiagnoseModule();
// A complement row: Code, Name, DataRowId.
QList<FieldDef> ComplementFields();
// A register: dialistid, name, Active.
QList<FieldDef> ListFields();
// A folder: DiaFolderId, DiaListId, ParentFolderId (null at the top), Code, Name, Description.
QList<FieldDef> FolderFields();
// An item: DiaItemId, DiaListId, DiaFolderId, Code, Name, Sex, Description, ForceLink.
QList<FieldDef> ItemFields();
// A folder linked to an item: Name, Code, DiaFolderId, Description.
QList<FieldDef> LinkFolderFields();
// An item linked to an item: Name, LinkDiaItemId, Code, Description, Sex.
QList<FieldDef> LinkItemFields();

// The seven data-row operations on the co-class (the module's IDRFacade).
inline constexpr DataRowOperations kRows{kCoClass};

// Diagnosis rows and the complement rows of each (DataRowId the diagnosis row).
using DiagnoseRecordsets = std::tuple<FacadeDataSet, FacadeDataSet>;

// Empty recordsets in the layouts of a diagnosis row and of complement rows.
inline constexpr Op<DiagnoseRecordsets()> GetNewDiagnose{kCoClass, "GetNewDiagnose", Read};
// One transaction: the one diagnosis row of the delta (New, Modified or Deleted) is saved as the
// data-row engine saves it; the complements of the version it makes are the complement rows
// given (a Deleted row keeps those of the version before). Refused: an empty Name (703), a
// ChronicYear that is not empty and not four digits from 1800 to the current year (702), an item
// whose rule is "A" or "L" without complements (704), an item of no register (705). A row with
// SignedBy set is signed at once by the session's user (sign access), never by the user it names.
// Answers the version the save made (DataRowID, Version; empty when an unsigned row was removed).
inline constexpr Op<FacadeDataSet(FacadeDelta diagnose, FacadeRows complements)> SaveDiagnose{kCoClass, "SaveDiagnose", Write};
// Every diagnosis of the casebook the caller may read (discontinued ones included, deleted ones
// not), oldest DataDate first, and all their complements.
inline constexpr Op<DiagnoseRecordsets(int patientId, int journalTypeId)> GetPatientDiagnoses{kCoClass, "GetPatientDiagnoses",
                                                                                              Read};
// The newest version, deleted or not, and its complements; empty when there is no such row.
inline constexpr Op<DiagnoseRecordsets(int dataRowId)> GetDiagnose{kCoClass, "GetDiagnose", Read};
// Signs the newest version by the session's user (as SignDataRow).
inline constexpr Op<void(int dataRowId, int version)> SignDiagnose{kCoClass, "SignDiagnose", Write};
// That version and its complements; empty when the row has no such version.
inline constexpr Op<DiagnoseRecordsets(int dataRowId, int version)> GetDiagnoseVersion{kCoClass, "GetDiagnoseVersion", Read};
// The register with that id (ListFields); empty for none.
inline constexpr Op<FacadeDataSet(int diaListId)> GetDiagnoseList{kCoClass, "GetDiagnoseList", Read};
// The registers of the journal type, active or not, by name.
inline constexpr Op<FacadeDataSet(int journalTypeId)> GetDiagnoseLists{kCoClass, "GetDiagnoseLists", Read};
// The register's top-level folders, by code.
inline constexpr Op<FacadeDataSet(int diaListId)> GetListFolders{kCoClass, "GetListFolders", Read};
// The folders inside the folder, by code.
inline constexpr Op<FacadeDataSet(int diaFolderId)> GetSubFolders{kCoClass, "GetSubFolders", Read};
// The folder's items, by code.
inline constexpr Op<FacadeDataSet(int diaFolderId)> GetFolderItems{kCoClass, "GetFolderItems", Read};
// The register's items whose code begins with Code (when Code is not empty) or whose name begins
// with Name, or contains it when FullText; case ignored, the texts matched literally (no
// wildcards); by code.
inline constexpr Op<FacadeDataSet(int diaListId, QString code, QString name, bool fullText)> SearchDiagnoseItems{
    kCoClass, "SearchDiagnoseItems", Read};
// The folders of complementary items linked to the item (LinkFolderFields), by code.
inline constexpr Op<FacadeDataSet(int diaItemId)> GetLinkFolders{kCoClass, "GetLinkFolders", Read};
// The complementary items linked directly to the item (LinkItemFields), by code.
inline constexpr Op<FacadeDataSet(int diaItemId)> GetLinkItems{kCoClass, "GetLinkItems", Read};
// Discontinues the newest version: a discontinuation row of its own (its id in CancelDataRowID),
// CanceledBy the care provider's current user data id, CanceledDate the date, and the comment as
// the diagnosis's Comment. The care provider is a user id and must be a member of the session's
// unit (701); a diagnosis discontinued already is 700.
inline constexpr Op<void(int dataRowId, int version, int userId, QDateTime cancelDate, QString comment)> CancelDiagnose{
    kCoClass, "CancelDiagnose", Write};
// The register item (ItemFields); empty for none.
inline constexpr Op<FacadeDataSet(int diaItemId)> GetDiagnoseItem{kCoClass, "GetDiagnoseItem", Read};
// At most MaxRows (>= 0) of the casebook's newest contact (Chronic false) or chronic diagnoses,
// neither deleted nor discontinued, newest DataDate first, and their complements.
inline constexpr Op<DiagnoseRecordsets(int patientId, int journalTypeId, int maxRows, bool chronic)> GetLatestDiagnoses{
    kCoClass, "GetLatestDiagnoses", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetNewDiagnose,  SaveDiagnose,     GetPatientDiagnoses, GetDiagnose,     SignDiagnose,       GetDiagnoseVersion,
    GetDiagnoseList, GetDiagnoseLists, GetListFolders,      GetSubFolders,   GetFolderItems,     SearchDiagnoseItems,
    GetLinkFolders,  GetLinkItems,     CancelDiagnose,      GetDiagnoseItem, GetLatestDiagnoses,
};

} // namespace qor::DiagnoseFacade
