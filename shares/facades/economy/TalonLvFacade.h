#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <QList>

#include <tuple>

// The Latvian outpatient talons (docs/protocol.md, TalonLv): one talon per episode of outpatient
// care of a patient, with its manipulations, patient groups and further diagnoses. Talon ids are
// GUID texts.
namespace qor::TalonLvFacade {

inline constexpr FacadeCoClass kCoClass{"TalonLv"};
using enum FacadeAccess;

namespace Fields {
inline const QString kTalonID = QStringLiteral("TalonID");
inline const QString kPatientId = QStringLiteral("PatientId");
inline const QString kJournalTypeId = QStringLiteral("JournalTypeId");
inline const QString kUnitId = QStringLiteral("UnitId");
inline const QString kOwnedBy = QStringLiteral("OwnedBy");
inline const QString kCreated = QStringLiteral("Created");
inline const QString kCreatedBy = QStringLiteral("CreatedBy");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kDeleted = QStringLiteral("Deleted");
inline const QString kStatus = QStringLiteral("Status");
inline const QString kSerie = QStringLiteral("Serie");
inline const QString kNumber = QStringLiteral("Number");
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
inline const QString kPayerCode = QStringLiteral("PayerCode");
inline const QString kInsurerCode = QStringLiteral("InsurerCode");
inline const QString kTerritoryCode = QStringLiteral("TerritoryCode");
inline const QString kSpecialityCode = QStringLiteral("SpecialityCode");
inline const QString kUnitType = QStringLiteral("UnitType");
inline const QString kAssistanceType = QStringLiteral("AssistanceType");
inline const QString kEpisodeType = QStringLiteral("EpisodeType");
inline const QString kVisitAll = QStringLiteral("VisitAll");
inline const QString kVisitPrimary = QStringLiteral("VisitPrimary");
inline const QString kVisitPatientAll = QStringLiteral("VisitPatientAll");
inline const QString kVisitPatientPrimary = QStringLiteral("VisitPatientPrimary");
inline const QString kVisitDoctorAll = QStringLiteral("VisitDoctorAll");
inline const QString kVisitDoctorPrimary = QStringLiteral("VisitDoctorPrimary");
inline const QString kForwardType = QStringLiteral("ForwardType");
inline const QString kSubstituteCode = QStringLiteral("SubstituteCode");
inline const QString kSubstituteSpecialityCode = QStringLiteral("SubstituteSpecialityCode");
inline const QString kSubstituteUnitCode = QStringLiteral("SubstituteUnitCode");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kDiagnoseCode = QStringLiteral("DiagnoseCode");
inline const QString kDiagnose = QStringLiteral("Diagnose");
inline const QString kComplication = QStringLiteral("Complication");
// The rows of a talon.
inline const QString kCode = QStringLiteral("Code");
inline const QString kName = QStringLiteral("Name");
inline const QString kCount = QStringLiteral("Count");
// A contact diagnosis.
inline const QString kMainDia = QStringLiteral("MainDia");
// The patient's talon attributes.
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kAtvkCode = QStringLiteral("AtvkCode");
inline const QString kDistrictCode = QStringLiteral("DistrictCode");
inline const QString kPatientGroup = QStringLiteral("PatientGroup");
// The report code systems (term ids).
inline const QString kReportUnitCodeSys = QStringLiteral("ReportUnitCodeSys");
inline const QString kReportUserCodeSys = QStringLiteral("ReportUserCodeSys");
// The talon counts.
inline const QString kOpen = QStringLiteral("Open");
inline const QString kPassed30Days = QStringLiteral("Passed30Days");
inline const QString kClosed = QStringLiteral("Closed");
} // namespace Fields

// The module's id in the client (miTalon).
inline constexpr int kTalonModuleID = 130;

// Server codes of the operations below.
inline constexpr int kNumberNotStatedCode = 184;
// A talon without a main diagnosis code.
inline constexpr int kDiagnoseRequiredCode = 185;
inline constexpr int kDeleteByOwnerOnlyCode = 187;
// A talon save whose talon recordset does not hold exactly one row.
inline constexpr int kTalonRowCountCode = 1240;
// A talon id that names no talon.
inline constexpr int kTalonNotFoundCode = 1241;
// A save that moves a talon to another patient, casebook or unit.
inline constexpr int kTalonKeepsPlaceCode = 1242;
// A patient that does not exist.
inline constexpr int kTalonPatientNotFoundCode = 1243;
// A version the talon never had.
inline constexpr int kTalonVersionNotFoundCode = 1244;
// A save of the patient's talon attributes that does not hold exactly one new or modified row.
inline constexpr int kPatientInfoRowCountCode = 1540;
// A save of the report code systems that does not hold exactly one new or modified row.
inline constexpr int kReportCodeSystemRowCountCode = 1541;
// A talon list that cannot be read.
inline constexpr int kTalonListRefusedCode = 1542;
// Days an open talon counts as open; older ones have passed them.
inline constexpr int kOpenTalonDays = 30;

// The talon row: TalonID, PatientId, JournalTypeId, UnitId, OwnedBy (user data id), Created,
// CreatedBy, Version, Deleted, Status ("R" once reported), Serie, Number, StartDate, EndDate,
// the codes, the six visit counters, ForwardType, the substitute codes, Comment, DiagnoseCode,
// Diagnose and Complication.
QList<FieldDef> TalonFields();
// Code, Count.
QList<FieldDef> ManipulationFields();
// Code.
QList<FieldDef> PatientGroupFields();
// Code, Name, Complication.
QList<FieldDef> DiagnosisFields();
// TalonID, Created, Version, JournalTypeID, Ownedby, StartDate, EndDate, DiagnoseCode, Comment,
// Status.
QList<FieldDef> PatientTalonFields();

// Code, Name, MainDia, Created: a contact diagnosis of the patient.
QList<FieldDef> ContactDiagnosisFields();

// PatientID, AtvkCode (the E form), PayerCode, InsurerCode, DistrictCode (the territory),
// PatientGroup (the group codes, each followed by ", ").
QList<FieldDef> PatientTalonInfoFields();
// The talon row of the report data: TalonFields with PatientID in place of PatientId.
QList<FieldDef> ReportTalonFields();
// TalonID, Code, Count / TalonID, Code / TalonID, Code, Complication: the report data's rows.
QList<FieldDef> ReportManipulationFields();
QList<FieldDef> ReportPatientGroupFields();
QList<FieldDef> ReportDiagnosisFields();
// PatientID, Name ("surname, given names"), Sex, CodeNumber.
QList<FieldDef> ReportPatientFields();
// The worklist's rows: PatientTalonFields, then PatientID, PatientName, CodeNumber, CodeNumberType,
// BirthDate, CreatedBy.
QList<FieldDef> UnitTalonFields();
// ReportUnitCodeSys, ReportUserCodeSys.
QList<FieldDef> ReportCodeSystemFields();
// Open, Passed30Days, Closed: the talon counts of a unit.
QList<FieldDef> TalonCountFields();
// A talon's versions: Version, CreatedBy (user data id of the one who saved it), Created.
QList<FieldDef> TalonVersionFields();
// EID, AddressID, Name: a receiver of the address register.
QList<FieldDef> ReportAddressFields();

// The talon, its manipulations, patient groups and further diagnoses.
using Talon = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet>;

// The four recordsets, empty, ready to take a new talon.
inline constexpr FacadeOp<Talon()> NewTalon{kCoClass, "NewTalon", Read};
// The patient's talons at the unit that the caller may read, not deleted, the newest first.
inline constexpr FacadeOp<FacadeDataSet(int unitId, int patientId)> GetPatientTalons{kCoClass, "GetPatientTalons", Read};
// Stores the talon with its rows, which replace the stored ones; the talon's id. A new talon
// takes the next number of its owner's series, which startNumber (above 0) starts anew.
inline constexpr FacadeOp<QString(FacadeDelta talon, FacadeDelta manipulations, FacadeDelta patientGroups, FacadeDelta diagnoses,
                                  int startNumber)>
    SaveTalon{kCoClass, "SaveTalon", Write};
// The owner's talon is marked deleted.
inline constexpr FacadeOp<void(QString talonId)> DeleteTalon{kCoClass, "DeleteTalon", Write};
// The current version; empty recordsets for a talon id that names none.
inline constexpr FacadeOp<Talon(QString talonId, int unitId)> GetTalon{kCoClass, "GetTalon", Read};
// The talon as it was saved in that version; 1241 for an unknown talon, 1244 for a version it never had.
inline constexpr FacadeOp<Talon(QString talonId, int version, int unitId)> GetTalonVersion{kCoClass, "GetTalonVersion", Read};
// The talon's versions, the newest first; 1241 for an unknown talon.
inline constexpr FacadeOp<FacadeDataSet(QString talonId)> GetTalonVersions{kCoClass, "GetTalonVersions", Read};
// The patient's open talons (no EndDate) at the unit.
inline constexpr FacadeOp<int(int patientId, int unitId)> GetOpenTalonCount{kCoClass, "GetOpenTalonCount", Read};

// The casebook's contact diagnoses of dataDate's day that the caller may read: Code, Name,
// MainDia, Created.
inline constexpr FacadeOp<FacadeDataSet(int patientId, int journalTypeId, QDateTime dataDate)> GetContactDiagnoses{
    kCoClass, "GetContactDiagnoses", Read};
// The diagnoses and their additional codes of the mode (0 contact, -1 chronic), newest first, at
// most maxRows, as the patient's diagnoses dialog takes them.
using PatientDiagnoses = std::tuple<FacadeDataSet, FacadeDataSet>;
inline constexpr FacadeOp<PatientDiagnoses(int patientId, int journalTypeId, int maxRows, int mode)> GetPatientDiagnoses{
    kCoClass, "GetPatientDiagnoses", Read};

// One row counting the unit's talons that are not deleted: Open (no EndDate, started within the
// last 30 days), Passed30Days (no EndDate, started before), Closed (an EndDate, not reported).
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetUserTalonCounts{kCoClass, "GetUserTalonCounts", Read};

// The patient's talon attributes: no row or one.
inline constexpr FacadeOp<FacadeDataSet(int patientId)> GetPatientTalonInfo{kCoClass, "GetPatientTalonInfo", Read};
// Stores the one new or modified row, which replaces the patient's attributes.
inline constexpr FacadeOp<void(FacadeDelta info)> SavePatientTalonInfo{kCoClass, "SavePatientTalonInfo", Write};
// One row: the code systems whose codes name the care provider's unit and user in talon reports
// (null while none is chosen).
inline constexpr FacadeOp<FacadeDataSet()> GetReportCodeSystems{kCoClass, "GetReportCodeSystems", Read};
// Stores the one row; a system administrator's setting.
inline constexpr FacadeOp<void(FacadeDelta codeSystems)> SaveReportCodeSystems{kCoClass, "SaveReportCodeSystems", Write};
// The report data of the talons a talon list names ("Talons" of "Talon" with "ID"): talons,
// manipulations, patient groups, further diagnoses and their patients. 1542 for a text that is no
// talon list, 1241 for an id that names no talon; every talon needs read access.
using TalonReportRows = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet, FacadeDataSet>;
inline constexpr FacadeOp<TalonReportRows(QString talonListXml)> GetTalonReportData{kCoClass, "GetTalonReportData", Read};
// Every talon of the list (each with Date "yyyy-mm-dd" and Status "C") gets that end date. 1542
// for another list, 1241 for an unknown id; every talon needs write access.
inline constexpr FacadeOp<void(QString talonListXml)> CloseTalons{kCoClass, "CloseTalons", Write};
// Every talon of the list (each with Status "R") is marked reported; as CloseTalons for failures.
inline constexpr FacadeOp<void(QString talonListXml)> SetTalonsReported{kCoClass, "SetTalonsReported", Write};
// The unit's talons that are not deleted nor reported, of the journal types the caller's unit may
// read, with their patients.
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetCurrentTalons{kCoClass, "GetCurrentTalons", Read};
// The unit's reported talons whose EndDate lies on a day from dateFrom to dateTo, as GetCurrentTalons.
inline constexpr FacadeOp<FacadeDataSet(int unitId, QDateTime dateFrom, QDateTime dateTo)> GetSentTalons{kCoClass,
                                                                                                         "GetSentTalons", Read};

// The health agency's service did not take a talon report; nothing of the send is kept.
inline constexpr int kReportServiceRefusedCode = 1782;

// The receivers of the address register that take messages of the type, by name.
inline constexpr FacadeOp<FacadeDataSet(QString msgType)> GetReportAddresses{kCoClass, "GetReportAddresses", Read};
// Puts a "QorTalonLvReport" message (a QorMessage with only its Body) from the caller's unit into
// the outbox for the address; its id in the outbox. 244 unless unitId is the caller's unit, 270
// for a unit without EID, 271 for another body; careLiableId is kept for the caller. With the
// health agency's service configured the message is handed to it as well, 1782 when it refuses.
inline constexpr FacadeOp<int(QString messageXml, int addressId, int unitId, int careLiableId)> SendTalonReport{kCoClass,
                                                                                                                "SendTalonReport",
                                                                                                                Write};

inline constexpr FacadeOperationInfo kOperations[] = {NewTalon,
                                                      GetPatientTalons,
                                                      SaveTalon,
                                                      DeleteTalon,
                                                      GetTalon,
                                                      GetOpenTalonCount,
                                                      GetContactDiagnoses,
                                                      GetPatientDiagnoses,
                                                      GetUserTalonCounts,
                                                      GetPatientTalonInfo,
                                                      SavePatientTalonInfo,
                                                      GetReportCodeSystems,
                                                      SaveReportCodeSystems,
                                                      GetTalonReportData,
                                                      CloseTalons,
                                                      SetTalonsReported,
                                                      GetCurrentTalons,
                                                      GetSentTalons,
                                                      GetReportAddresses,
                                                      SendTalonReport,
                                                      GetTalonVersion,
                                                      GetTalonVersions};

} // namespace qor::TalonLvFacade
