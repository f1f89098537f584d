#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QDateTime>
#include <QList>
#include <tuple>

// In-patient stays (care episodes) with their placement in a unit's wards, rooms and beds, kept
// as whole versions with their linked rows and care providers (docs/protocol.md, InPatient).
namespace qor::InPatientFacade {

inline constexpr FacadeCoClass kCoClass{"InPatient"};
using enum FacadeAccess;

namespace Fields {
inline const QString kIPItemID = QStringLiteral("IPItemID");
inline const QString kVersion = QStringLiteral("Version");
inline const QString kPatientID = QStringLiteral("PatientID");
inline const QString kUnit = QStringLiteral("Unit");
inline const QString kLocatedAtUnit = QStringLiteral("LocatedAtUnit");
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
inline const QString kOutPatient = QStringLiteral("OutPatient");
inline const QString kWardID = QStringLiteral("WardID");
inline const QString kRoomID = QStringLiteral("RoomID");
inline const QString kBedID = QStringLiteral("BedID");
inline const QString kWhyToDo = QStringLiteral("WhyToDo");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kCreatedBy = QStringLiteral("CreatedBy");
inline const QString kCreated = QStringLiteral("Created");
inline const QString kDeleted = QStringLiteral("Deleted");
inline const QString kWardName = QStringLiteral("WardName");
inline const QString kRoomName = QStringLiteral("RoomName");
inline const QString kBedName = QStringLiteral("BedName");
inline const QString kUserStr = QStringLiteral("UserStr");
inline const QString kDataRowCount = QStringLiteral("DataRowCount");
inline const QString kName = QStringLiteral("Name");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kSex = QStringLiteral("Sex");
inline const QString kJournalTypeID = QStringLiteral("JournalTypeID");
inline const QString kModuleID = QStringLiteral("ModuleID");
inline const QString kDataRowID = QStringLiteral("DataRowID");
inline const QString kUserDataID = QStringLiteral("UserDataID");
inline const QString kUnitID = QStringLiteral("UnitID");
inline const QString kUserID = QStringLiteral("UserID");
inline const QString kPatientCount = QStringLiteral("PatientCount");
inline const QString kMyPatientCount = QStringLiteral("MyPatientCount");
} // namespace Fields

// Server codes of the in-patient operations.
inline constexpr int kStaleStayVersionCode = 207;
inline constexpr int kStayNotFoundCode = 1040;
inline constexpr int kOneStayAtATimeCode = 1041;
inline constexpr int kStayPatientNotFoundCode = 1042;
inline constexpr int kBedOccupiedCode = 1043;
inline constexpr int kPlacementCode = 1044;
inline constexpr int kStayOfAnotherUnitCode = 1045;
inline constexpr int kStayCareProviderNotFoundCode = 1046;
inline constexpr int kStayUnitNotFoundCode = 1047;
inline constexpr int kStayWithoutAdmissionCode = 1048;
inline constexpr int kStayPatientChangedCode = 1049;
inline constexpr int kStayEndsBeforeStartCode = 1050;
inline constexpr int kStayLinkOfAnotherPatientCode = 1051;

inline constexpr int kGuidTextSize = 38;
inline constexpr int kPlaceNameSize = 100;

// IPItemID (text form of the stay's GUID), Version, PatientID, Unit, LocatedAtUnit, StartDate,
// EndDate, OutPatient, WardID, RoomID, BedID, WhyToDo, Comment, CreatedBy (user data id),
// Created, Deleted; read only WardName, RoomName, BedName.
QList<FieldDef> StayFields();
// JournalTypeID, ModuleID, DataRowID (null for a casebook).
QList<FieldDef> AttachmentFields();
// UserDataID.
QList<FieldDef> CareProviderFields();
// The stay fields but CreatedBy, Created and Deleted; WardName, RoomName, BedName, UserStr (each
// care provider's name followed by ","), DataRowCount, Name, CodeNumber, CodeNumberType,
// BirthDate, Sex of the patient.
QList<FieldDef> StayListFields();
// <id field>, Name.
QList<FieldDef> LookupFields(const QString& idField);
// WardID, WardName, PatientCount, MyPatientCount.
QList<FieldDef> WardSummaryFields();

// Main, Attachments, CareProviders.
using StayRecordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;

// A stay is read and written by members of its registering or its placing unit; 1040 for no
// such stay, 1045 for a stay of other units.
inline constexpr FacadeOp<StayRecordsets()> NewStay{kCoClass, "NewStay", Read};
inline constexpr FacadeOp<StayRecordsets(QString stayGuid)> GetStay{kCoClass, "GetStay", Read};
inline constexpr FacadeOp<StayRecordsets(QString stayGuid, int version)> GetStayVersion{kCoClass, "GetStayVersion", Read};
inline constexpr FacadeOp<FacadeDataSet(QString stayGuid)> GetStayVersions{kCoClass, "GetStayVersions", Read};
// The stays of the unit (registered or placed there) that are current at the date.
inline constexpr FacadeOp<FacadeDataSet(int unitId, QDateTime date)> GetUnitStays{kCoClass, "GetUnitStays", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int userId, QDateTime date)> GetUnitUserStays{kCoClass, "GetUnitUserStays",
                                                                                                  Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int patientId)> GetPatientStays{kCoClass, "GetPatientStays", Read};
// Stores the stay as its next version (a new stay when IPItemID is empty) and answers that
// version; 207 when Version is not the newest stored one, 1043 when the bed holds another stay
// in the same period, 1049 for another patient than the stored stay's, 1050 for an EndDate
// before the StartDate, 1051 for a linked data row that is not the patient's. Unit, CreatedBy
// and Created are the server's.
inline constexpr FacadeOp<int(FacadeRows main, FacadeRows attachments, FacadeRows careProviders)> SaveStay{kCoClass, "SaveStay",
                                                                                                           Write};
// Stores the newest version once more, marked deleted.
inline constexpr FacadeOp<void(QString stayGuid)> DeleteStay{kCoClass, "DeleteStay", Write};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetCareProviders{kCoClass, "GetCareProviders", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetWards{kCoClass, "GetWards", Read};
inline constexpr FacadeOp<FacadeDataSet(int wardId)> GetRooms{kCoClass, "GetRooms", Read};
inline constexpr FacadeOp<FacadeDataSet(int roomId)> GetBeds{kCoClass, "GetBeds", Read};
inline constexpr FacadeOp<FacadeDataSet()> GetUnits{kCoClass, "GetUnits", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId, int userId, QDateTime date)> GetWardSummary{kCoClass, "GetWardSummary", Read};

inline constexpr FacadeOperationInfo kOperations[] = {
    NewStay,    GetStay,          GetStayVersion, GetStayVersions, GetUnitStays, GetUnitUserStays, GetPatientStays, SaveStay,
    DeleteStay, GetCareProviders, GetWards,       GetRooms,        GetBeds,      GetUnits,         GetWardSummary,
};

} // namespace qor::InPatientFacade
