#pragma once

#include "DataRowFacade.h"
#include "FacadeOp.h"

#include <QDateTime>

// The health issues of a child's casebook: versioned journal rows of the data-row engine on the
// co-class "HealthIssue", each picked from a health-issue register (AdminHealthIssuesFacade.h),
// and the operations of its own: discontinuing an issue, the unit's tracking rows with the
// pupils' schools and classes, the issue types and the unit's newest issues (docs/protocol.md,
// HealthIssue).
namespace qor::HealthIssueFacade {

inline constexpr FacadeCoClass kCoClass{"HealthIssue"};
// The class id the client binds its data-row facade to.
inline constexpr auto kClassId = "{5A37C0A4-FE1C-4EE1-AA9F-D103BD92A25C}";
// The health issue module's id in the client (miHealthIssue).
inline constexpr int kHealthIssueModuleID = 22;
using enum FacadeAccess;

namespace Fields {
// The issue's name, copied from the register item it was picked from.
inline const QString kName = QStringLiteral("Name");
inline const QString kHealthIssuesItemId = QStringLiteral("HealthIssuesItemId");
inline const QString kHealthIssuesListID = QStringLiteral("HealthIssuesListID");
// The issue type's TermID and its name when chosen; null for none.
inline const QString kIssueType = QStringLiteral("IssueType");
inline const QString kIssueTypeText = QStringLiteral("IssueTypeText");
// Debut and end as the user typed them; an empty EndDate while the issue is current.
inline const QString kStartDate = QStringLiteral("StartDate");
inline const QString kEndDate = QStringLiteral("EndDate");
// The tracking mark: true "Public" (on tracking), false or null "Not on tracking".
inline const QString kHPrivate = QStringLiteral("HPrivate");
inline const QString kComment = QStringLiteral("Comment");
// Null while the issue was never discontinued; set by DiscontinueHealthIssue only.
inline const QString kCancelDataRowID = QStringLiteral("CancelDataRowID");
inline const QString kCanceledBy = QStringLiteral("CanceledBy"); // user data id
inline const QString kCanceledDate = QStringLiteral("CanceledDate");

// Tracking and unit mini rows besides the row's own fields.
inline const QString kPatientName = QStringLiteral("PatientName");
inline const QString kCodeNumber = QStringLiteral("CodeNumber");
inline const QString kCodeNumberType = QStringLiteral("CodeNumberType");
inline const QString kBirthDate = QStringLiteral("BirthDate");
inline const QString kListName = QStringLiteral("ListName");
inline const QString kClassName = QStringLiteral("ClassName");
inline const QString kClassID = QStringLiteral("ClassID");
inline const QString kSchoolYearID = QStringLiteral("SchoolYearID");
inline const QString kAddressID = QStringLiteral("AddressID"); // the school

// Issue types, schools, school years and classes.
inline const QString kTermID = QStringLiteral("TermID");
inline const QString kTermName = QStringLiteral("TermName");
inline const QString kActive = QStringLiteral("Active");
inline const QString kSchoolYearId = QStringLiteral("SchoolYearId");
inline const QString kSchoolClassId = QStringLiteral("ClassId"); // a class of GetClasses
} // namespace Fields

inline constexpr int kNameSize = 50;
inline constexpr int kDateTextSize = 50;

// Server codes of the health issue operations: an issue discontinued already; a care provider
// outside the session's unit; a unit other than the session's.
inline constexpr int kHealthIssueDiscontinuedCode = 144;
inline constexpr int kCareProviderNotInUnitCode = 810;
inline constexpr int kNotSessionUnitCode = 811;

// Name, HealthIssuesItemId, HealthIssuesListID, IssueType, IssueTypeText, StartDate, EndDate,
// HPrivate, Comment, CancelDataRowID, CanceledBy, CanceledDate in the table health_issue_rows;
// client module 22.
DataRowModule HealthIssueModule();

// The fields of the answers below.
QList<FieldDef> TrackingFields();
QList<FieldDef> UnitMiniFields();
QList<FieldDef> IssueTypeFields();
QList<FieldDef> SchoolFields();
QList<FieldDef> SchoolYearFields();
QList<FieldDef> ClassFields();

// The seven data-row operations on the co-class.
inline constexpr DataRowOperations kRows{kCoClass};

// Discontinues the newest version of the issue: a discontinuation row of its own (its id in
// CancelDataRowID), CanceledBy the care provider's current user data id, CanceledDate the date,
// the comment and the end date as the issue's Comment and EndDate. The care provider is a user id
// and must be a member of the session's unit (810); an issue discontinued already is 144.
inline constexpr FacadeOp<void(int dataRowId, int version, int userId, QDateTime dataDate, QString comment, QString endDate)>
    DiscontinueHealthIssue{kCoClass, "DiscontinueHealthIssue", Write};
// The unit's health issues (newest versions, not deleted, readable by the unit) with the patient
// and the pupil's newest class, its school and school year (null without one); the session's
// unit only (811).
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetTrackingRows{kCoClass, "GetTrackingRows", Read};
// The issue types: TermID, TermName, Active, in their order.
inline constexpr FacadeOp<FacadeDataSet()> GetIssueTypes{kCoClass, "GetIssueTypes", Read};
// The classes (ClassId, Name) of the school in the school year, by name.
inline constexpr FacadeOp<FacadeDataSet(int schoolYearId, int schoolId)> GetClasses{kCoClass, "GetClasses", Read};
// The school years (SchoolYearId, Name), the newest first.
inline constexpr FacadeOp<FacadeDataSet()> GetSchoolYears{kCoClass, "GetSchoolYears", Read};
// The schools of the session's unit (Active, AddressID, Name), by name; 811 for another unit.
inline constexpr FacadeOp<FacadeDataSet(int unitId)> GetSchools{kCoClass, "GetSchools", Read};
// At most MaxRows (>= 0) of GetTrackingRows' rows, newest DataDate first: DataDate, CodeNumber,
// PatientName, ListName, Name.
inline constexpr FacadeOp<FacadeDataSet(int unitId, int maxRows)> GetUnitMiniRows{kCoClass, "GetUnitMiniRows", Read};

inline constexpr FacadeOperationInfo kOperations[] = {DiscontinueHealthIssue, GetTrackingRows, GetIssueTypes,  GetClasses,
                                                      GetSchoolYears,         GetSchools,      GetUnitMiniRows};

} // namespace qor::HealthIssueFacade
