/*
 * Declares the group treatment operations as compile-time descriptors: the template signature
 * fixes the argument and result types, and the initializer gives the co-class, the operation's
 * name and its access. The New and Get operations answer recordsets whose columns are named in
 * Fields, and the Save operations take rows back, mostly in the same order of sets. The Save
 * operations and DeleteAppointment are marked Write, the others Read. kOperations at the end
 * gathers the descriptors, whose types differ by signature, into one array of a single type.
 */
#pragma once

#include "FacadeOp.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

// Group treatment (docs/protocol.md, Group): groups of a unit with their patient and user
// members, group appointments shared by one or more groups with their participants' planner
// bookings and booked patients, the attendance of an appointment and the contact and measure
// data rows written for it, and the reference lists the group frames read.
namespace qor::GroupFacade {

// Passed to every operation below, so an operation is identified by this name together with its
// own.
inline constexpr FacadeCoClass kCoClass{"Group"};
using enum FacadeAccess;

// Server errors.
inline constexpr int kGroupMissingCode = 1060;
inline constexpr int kAppointmentMissingCode = 1061;
inline constexpr int kNoParticipantCode = 1062;
inline constexpr int kGroupNameMissingCode = 1063;
inline constexpr int kStopBeforeStartCode = 1064;
inline constexpr int kPatientNotBookedCode = 1065;
inline constexpr int kBadOccasionsCode = 1066;
inline constexpr int kOneGroupRowCode = 1067;

// The term list of the group categories.
inline constexpr int kCategoryTermListId = 1330;
// The module ids of the data rows attendance writes (the client's miContact and miMeasure).
inline constexpr int kContactModuleId = 6;
// Tells measure rows (7) from contact rows (6) where a written row is named by ModuleId and
// DataRowId.
inline constexpr int kMeasureModuleId = 7;

namespace Fields {
inline const QString kGrGroupId = QStringLiteral("GrGroupId");
// Spelled UnitId here but UnitID in the case plan and draft fields; take the constant from the
// facade whose recordset is being read.
inline const QString kUnitId = QStringLiteral("UnitId");
inline const QString kName = QStringLiteral("Name");
inline const QString kCategoryId = QStringLiteral("CategoryId");
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
inline const QString kJournalTypeId = QStringLiteral("JournalTypeId");
inline const QString kContactTypeId = QStringLiteral("ContactTypeId");
inline const QString kComment = QStringLiteral("Comment");
inline const QString kDeleted = QStringLiteral("Deleted");
// Members and booked patients.
inline const QString kPatientId = QStringLiteral("PatientId");
inline const QString kUserId = QStringLiteral("UserId");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
// Appointments: group links and the participants' bookings.
inline const QString kGrAppointmentId = QStringLiteral("GrAppointmentId");
// An appointment can be shared by several groups, so this column is kept apart from GrGroupId.
inline const QString kCreatorGrGroupId = QStringLiteral("CreatorGrGroupId");
inline const QString kAppStart = QStringLiteral("AppStart");
inline const QString kAppStop = QStringLiteral("AppStop");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kTodo = QStringLiteral("Todo");
inline const QString kTMResourceId = QStringLiteral("TMResourceId");
inline const QString kActive = QStringLiteral("Active");
// Busy times.
inline const QString kBusyUserId = QStringLiteral("UserID");
// The busy times end both ids in a capital "ID", unlike UserId and TMResourceId above. The
// constants are therefore different strings and cannot stand in for each other.
inline const QString kBusyResourceId = QStringLiteral("TMResourceID");
// Reference lists.
inline const QString kTermId = QStringLiteral("TermId");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kUseTime = QStringLiteral("UseTime");
// Rows written for an appointment.
inline const QString kModuleId = QStringLiteral("ModuleId");
inline const QString kDataRowId = QStringLiteral("DataRowId");
} // namespace Fields

// Group, Patients, Users.
using GroupRecordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;
// GroupLinks, Appointments, Patients.
using AppointmentRecordsets = std::tuple<FacadeDataSet, FacadeDataSet, FacadeDataSet>;
// Attending patients (PatientId), attending users (UserId).
using AttendanceRecordsets = std::tuple<FacadeDataSet, FacadeDataSet>;

// The answer has the sets Group, Patients, Users, which is also the order of SaveGroup's three
// arguments.
inline constexpr FacadeOp<GroupRecordsets()> NewGroup{kCoClass, "NewGroup", Read};
inline constexpr FacadeOp<GroupRecordsets(int groupId)> GetGroup{kCoClass, "GetGroup", Read};
// One set of three recordsets covers all the groups answered, not one per group. GetFinishedGroups
// has the same signature, so the compiler will not notice if one is used for the other.
inline constexpr FacadeOp<GroupRecordsets(int unitId, QDateTime date)> GetActiveGroups{kCoClass, "GetActiveGroups", Read};
// Answers GroupLinks, Appointments, Patients. SaveAppointment takes them in that order, followed
// by a group id.
inline constexpr FacadeOp<AppointmentRecordsets()> NewAppointment{kCoClass, "NewAppointment", Read};
// The group id.
inline constexpr FacadeOp<int(FacadeRows group, FacadeRows patients, FacadeRows users)> SaveGroup{kCoClass, "SaveGroup", Write};
inline constexpr FacadeOp<AppointmentRecordsets(int appointmentId)> GetAppointment{kCoClass, "GetAppointment", Read};
// The appointment id.
inline constexpr FacadeOp<int(FacadeRows groupLinks, FacadeRows appointments, FacadeRows patients, int groupId)> SaveAppointment{
    kCoClass, "SaveAppointment", Write};
// Takes the appointment's id, not a group's, and answers nothing, so the caller gets no count of
// what was removed.
inline constexpr FacadeOp<void(int appointmentId)> DeleteAppointment{kCoClass, "DeleteAppointment", Write};
inline constexpr FacadeOp<FacadeDataSet(int groupId)> GetGroupAppointments{kCoClass, "GetGroupAppointments", Read};
// Needs no list id as argument, since the categories have one fixed term list,
// kCategoryTermListId.
inline constexpr FacadeOp<FacadeDataSet()> GetCategories{kCoClass, "GetCategories", Read};
// Occasions: the text of a "GrAppointments" document.
inline constexpr FacadeOp<FacadeDataSet(QString occasions)> GetBusyTimes{kCoClass, "GetBusyTimes", Read};
inline constexpr FacadeOp<AttendanceRecordsets(int appointmentId)> GetAttendance{kCoClass, "GetAttendance", Read};
// Takes plain id lists, while GetAttendance answers two recordsets. A caller that edits what it
// read must collect the PatientId and UserId columns first, and keep patients before users: both
// lists are QList<int>, so a swap would compile.
inline constexpr FacadeOp<void(int appointmentId, QList<int> patientIds, QList<int> userIds)> SaveAttendance{kCoClass,
                                                                                                             "SaveAttendance",
                                                                                                             Write};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetResources{kCoClass, "GetResources", Read};
inline constexpr FacadeOp<GroupRecordsets(int unitId, QDateTime date)> GetFinishedGroups{kCoClass, "GetFinishedGroups", Read};
// The unit comes first here but last in GetPatientAppointments. Both are ints, so a swap compiles:
// for patient 5 of unit 12 this one takes (12, 5) and the other (5, 12).
inline constexpr FacadeOp<GroupRecordsets(int unitId, int patientId)> GetPatientGroups{kCoClass, "GetPatientGroups", Read};
inline constexpr FacadeOp<FacadeDataSet(int patientId, int unitId)> GetPatientAppointments{kCoClass, "GetPatientAppointments",
                                                                                           Read};
// The user comes before the unit, as the patient does in GetPatientAppointments.
inline constexpr FacadeOp<FacadeDataSet(int userId, int unitId)> GetUserAppointments{kCoClass, "GetUserAppointments", Read};
// Takes the id of a measure list, whereas GetMeasureLists takes a casebook type.
inline constexpr FacadeOp<FacadeDataSet(int measureListId)> GetMeasureItems{kCoClass, "GetMeasureItems", Read};
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetMeasureLists{kCoClass, "GetMeasureLists", Read};
// Code and name are both strings next to each other, so their order is not checked by the
// compiler.
inline constexpr FacadeOp<FacadeDataSet(int measureListId, QString code, QString name, bool freeText)> FindMeasures{
    kCoClass, "FindMeasures", Read};
inline constexpr FacadeOp<FacadeDataSet(int journalTypeId)> GetContactTypes{kCoClass, "GetContactTypes", Read};
// Three ints in a row: the care-liable user's id, the user's id, then the unit's. Only their
// position tells them apart.
inline constexpr FacadeOp<FacadeDataSet(int careLiableId, int userId, int unitId)> GetUserCasebooks{kCoClass, "GetUserCasebooks",
                                                                                                    Read};
// Takes no appointment; the link to one is made on saving, where SaveContactRows gets the
// appointment id beside the rows.
inline constexpr FacadeOp<FacadeDataSet()> NewContactRows{kCoClass, "NewContactRows", Read};
inline constexpr FacadeOp<FacadeDataSet()> NewMeasureRows{kCoClass, "NewMeasureRows", Read};
// Takes a FacadeDelta, a set of row changes, where SaveGroup and SaveAppointment take FacadeRows.
// It answers nothing, so the ids of the written rows are not returned here.
inline constexpr FacadeOp<void(FacadeDelta rows, int appointmentId)> SaveContactRows{kCoClass, "SaveContactRows", Write};
inline constexpr FacadeOp<void(FacadeDelta rows, int appointmentId)> SaveMeasureRows{kCoClass, "SaveMeasureRows", Write};
// Answers for one appointment the data rows written for it, contacts and measures alike, which
// ModuleId tells apart.
inline constexpr FacadeOp<FacadeDataSet(int appointmentId)> GetAppointmentDataRows{kCoClass, "GetAppointmentDataRows", Read};
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetCasebooks{kCoClass, "GetCasebooks", Read};

// Lists all 29 operations declared above and has to follow them, since it is built from their
// descriptors. A new operation must be added by hand: one left out still compiles but is absent
// from this table.
inline constexpr FacadeOperationInfo kOperations[] = {
    NewGroup,
    GetGroup,
    GetActiveGroups,
    NewAppointment,
    SaveGroup,
    GetAppointment,
    SaveAppointment,
    DeleteAppointment,
    GetGroupAppointments,
    GetCategories,
    GetBusyTimes,
    GetAttendance,
    SaveAttendance,
    GetResources,
    GetFinishedGroups,
    GetPatientGroups,
    GetPatientAppointments,
    GetUserAppointments,
    GetMeasureItems,
    GetMeasureLists,
    FindMeasures,
    GetContactTypes,
    GetUserCasebooks,
    NewContactRows,
    NewMeasureRows,
    SaveContactRows,
    SaveMeasureRows,
    GetAppointmentDataRows,
    GetCasebooks,
};

} // namespace qor::GroupFacade
