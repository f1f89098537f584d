#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QList>
#include <tuple>

// Cases of a patient with their care plans: a case row, its ordered occasions with their ordered
// activities, its care providers and its linked journal rows, stored together as one version
// (docs/protocol.md, CasePlan).
namespace qor::CasePlanFacade {

inline constexpr FacadeCoClass kCoClass{"CasePlan"};
using enum FacadeAccess;

namespace Fields {
inline const QString kCaseId = QStringLiteral("CaseId");
inline const QString kCaseID = QStringLiteral("CaseID");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kName = QStringLiteral("Name");
inline const QString kType = QStringLiteral("Type");
inline const QString kStatus = QStringLiteral("Status");
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kDiagnoseDataRowID = QStringLiteral("DiagnoseDataRowID");
inline const QString kHealthIssueDataRowID = QStringLiteral("HealthIssueDataRowID");
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kUnitID = QStringLiteral("UnitID");
inline const QString kCreatedBy = QStringLiteral("CreatedBy");
inline const QString kCreated = QStringLiteral("Created");
inline const QString kDeleted = QStringLiteral("Deleted");
inline const QString kSortOrder = QStringLiteral("SortOrder");
inline const QString kSortOrderOcc = QStringLiteral("SortOrderOcc");
inline const QString kDeviation = QStringLiteral("Deviation");
inline const QString kDateOfOccasion = QStringLiteral("DateOfOccasion");
inline const QString kDateOfActivity = QStringLiteral("DateOfActivity");
inline const QString kModule = QStringLiteral("Module");
inline const QString kUserDataID = QStringLiteral("UserDataID");
inline const QString kModuleID = QStringLiteral("ModuleID");
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kCode = QStringLiteral("Code");
inline const QString kDataDate = QStringLiteral("DataDate");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kPatientName = QStringLiteral("PatientName");
inline const QString kCareliable = QStringLiteral("Careliable");
inline const QString kUserID = QStringLiteral("UserID");
inline const QString kNrOfCase = QStringLiteral("NrOfCase");
} // namespace Fields

// Status of a case, an occasion or an activity; Deviation is kept by older rows only.
enum CaseStatus { csActive = 0, csPending = 1, csEnded = 2, csDeviation = 4 };

// The term list whose terms are the case types.
inline constexpr int kCaseTypeTermList = 2411;
inline constexpr int kNameSize = 100;

// Server codes of the case operations.
inline constexpr int kCaseNotFoundCode = 940;
inline constexpr int kStaleCaseVersionCode = 941;
inline constexpr int kOneCaseAtATimeCode = 942;
inline constexpr int kCasePatientNotFoundCode = 943;
inline constexpr int kCaseTypeNotListedCode = 944;
inline constexpr int kCaseStatusCode = 945;
inline constexpr int kActivityWithoutOccasionCode = 946;
inline constexpr int kCareProviderNotFoundCode = 947;
inline constexpr int kCaseOfAnotherUnitCode = 948;
inline constexpr int kCaseSortOrderCode = 949;

// CaseId (text form of the case's GUID), Version, Name, Type, Status (SmallInt), StartDate,
// EndDate, Comment, DiagnoseDataRowID, HealthIssueDataRowID, PatientID, JournalTypeID, UnitID,
// CreatedBy (user data id), Created, Deleted.
QList<FieldDef> CaseFields();
// CaseID, Version, SortOrder, Name, Status, Deviation, DateOfOccasion, Comment.
QList<FieldDef> OccasionFields();
// CaseID, Version, SortOrderOcc, SortOrder, Name, Module, Status, Deviation, DateOfActivity, Comment.
QList<FieldDef> ActivityFields();
// UserDataID.
QList<FieldDef> CareProviderFields();
// ModuleID, JournalTypeID, DataRowID (null for a casebook), PatientID.
QList<FieldDef> LinkFields();
// CaseId, Name, Type, StartDate, EndDate, Status, Comment, JournalTypeID, CodeNumber,
// CodeNumberType, BirthDate, PatientName, PatientID, Careliable (the care providers' names,
// each followed by ","; empty without one).
QList<FieldDef> CaseListFields();
// TermID, TermName.
QList<FieldDef> CaseTypeFields();
// Name (of the case type, empty for cases without one), NrOfCase.
QList<FieldDef> CaseCountFields();
// UserID, Name.
QList<FieldDef> CareliableFields();
// DataRowID, Name, Code, DataDate.
QList<FieldDef> DiagnosisFields();

// Case, Occasions, Activities, CareProviders, Links.
using CaseRecordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet>;
// Diagnoses, SubDiagnoses.
using DiagnosisRecordsets = std::tuple<FacadeDataSet, FacadeDataSet>;

// A case is read by a unit with read access to its casebook type; 940 for no such case.
inline constexpr FacadeOp<CaseRecordsets(QString caseGuid)> GetCase{kCoClass, "GetCase", Read};
inline constexpr FacadeOp<CaseRecordsets(QString caseGuid, int version)> GetCaseVersion{kCoClass, "GetCaseVersion", Read};
inline constexpr FacadeOp<CaseRecordsets()> NewCase{kCoClass, "NewCase", Read};
// Stores the five recordsets as the case's next version (a new case when CaseId is empty) and
// answers that version; 941 when the case row's Version is not the newest stored one.
inline constexpr FacadeOp<int(FacadeRows caseRow, FacadeRows occasions, FacadeRows activities, FacadeRows careProviders,
                              FacadeRows links)>
    SaveCase{kCoClass, "SaveCase", Write};
inline constexpr FacadeOp<CaseRecordsets(int patientId, int journalTypeId)> GetPatientCases{kCoClass, "GetPatientCases", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetCaseTypes{kCoClass, "GetCaseTypes", Read};
// chronic: 0 contact diagnoses, -1 chronic diagnoses; at most maxRows diagnoses.
inline constexpr FacadeOp<DiagnosisRecordsets(int patientId, int journalTypeId, int maxRows, int chronic)> GetPatientDiagnoses{
    kCoClass, "GetPatientDiagnoses", Read};
// reserved: 0.
inline constexpr FacadeOp<FacadeDataSet(int unitId, int reserved)> GetUnitCases{kCoClass, "GetUnitCases", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int reserved, int userId)> GetCareliableCases{kCoClass, "GetCareliableCases",
                                                                                                  Read};
inline constexpr FacadeOp<FacadeDataSet(int dataRowId)> GetDiagnosis{kCoClass, "GetDiagnosis", Read};
inline constexpr FacadeOp<FacadeDataSet(int dataRowId)> GetHealthIssue{kCoClass, "GetHealthIssue", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetCareliables{kCoClass, "GetCareliables", Read};
inline constexpr FacadeOp<FacadeDataSet(QString caseGuid)> GetCaseVersions{kCoClass, "GetCaseVersions", Read};
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId)> GetPatientCaseCounts{kCoClass, "GetPatientCaseCounts",
                                                                                                Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUnitCaseCounts{kCoClass, "GetUnitCaseCounts", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    GetCase,        GetCaseVersion,       GetCaseVersions,   NewCase,
    SaveCase,       GetPatientCases,      GetCaseTypes,      GetPatientDiagnoses,
    GetUnitCases,   GetCareliableCases,   GetDiagnosis,      GetHealthIssue,
    GetCareliables, GetPatientCaseCounts, GetUnitCaseCounts,
};

} // namespace qor::CasePlanFacade
