/*
 * Lays out the stored health issue row and the answers of the issue operations as field lists. The
 * module binds the stored fields to their table, while the other functions describe result sets
 * only. Tracking rows and unit mini rows draw the patient columns from one shared helper, so both
 * show them with the same names, sizes and order.
 */
#include "HealthIssueFacade.h"

#include "FieldDefBuilders.h"

namespace qor::HealthIssueFacade {

using namespace Fields;
using namespace FieldDefBuilders;

namespace {

// Wider than the 50 characters of kNameSize, which bounds issue, list and class names.
constexpr int kPatientNameSize = 200;
constexpr int kCodeNumberSize = 40;
constexpr int kCodeNumberTypeSize = 10;

// A change here alters both the tracking rows and the unit mini rows.
QList<FieldDef> PatientFields()
{
    return {Text(kCodeNumber, kCodeNumberSize), Text(kPatientName, kPatientNameSize)};
}

} // namespace

DataRowModule HealthIssueModule()
{
    // StartDate and EndDate are text because they hold what the user typed, so they can't be
    // compared or sorted as dates.
    return {.coClass = kCoClass,
            .table = QStringLiteral("health_issue_rows"),
            .fields = {Text(kName, kNameSize), Integer(kHealthIssuesItemId), Integer(kHealthIssuesListID), Integer(kIssueType),
                       Text(kIssueTypeText, kNameSize), Text(kStartDate, kDateTextSize), Text(kEndDate, kDateTextSize),
                       Flag(kHPrivate), Memo(kComment), Integer(kCancelDataRowID), Integer(kCanceledBy), Moment(kCanceledDate)},
            .moduleId = kHealthIssueModuleID};
}

QList<FieldDef> TrackingFields()
{
    // The list type is spelled out because a bare braced list can't be an operand of +. The parts
    // join in order: 13 fields, then 2 patient fields, then 15 more, 30 in all, which puts
    // CodeNumber at index 13 and CodeNumberType at 15.
    return QList<FieldDef>{Integer(QStringLiteral("DataRowID")),
                           Integer(QStringLiteral("Version")),
                           Integer(QStringLiteral("FirstSignedVersion")),
                           Integer(QStringLiteral("SignedBy")),
                           Moment(QStringLiteral("SignedDate")),
                           Integer(QStringLiteral("OwnedBy")),
                           Integer(QStringLiteral("PatientID")),
                           Integer(QStringLiteral("JournalTypeID")),
                           Integer(QStringLiteral("UnitID")),
                           Moment(QStringLiteral("DataDate")),
                           Flag(QStringLiteral("UseTime")),
                           Flag(QStringLiteral("Private")),
                           Flag(QStringLiteral("Draft"))} +
           PatientFields() +
           QList<FieldDef>{Text(kCodeNumberType, kCodeNumberTypeSize),
                           Moment(kBirthDate),
                           Text(kListName, kNameSize),
                           Text(kName, kNameSize),
                           Integer(kHealthIssuesListID),
                           Text(kIssueTypeText, kNameSize),
                           Text(kStartDate, kDateTextSize),
                           Text(kEndDate, kDateTextSize),
                           Flag(kHPrivate),
                           Memo(kComment),
                           Integer(kCancelDataRowID),
                           Text(kClassName, kNameSize),
                           Integer(kClassID),
                           Integer(kSchoolYearID),
                           Integer(kAddressID)};
}

QList<FieldDef> UnitMiniFields()
{
    // One date, two patient fields and two names make five columns, in the order written.
    return QList<FieldDef>{Moment(QStringLiteral("DataDate"))} + PatientFields() +
           QList<FieldDef>{Text(kListName, kNameSize), Text(kName, kNameSize)};
}

QList<FieldDef> IssueTypeFields()
{
    return {Integer(kTermID), Text(kTermName, kNameSize), Flag(kActive)};
}

QList<FieldDef> SchoolFields()
{
    return {Flag(kActive), Integer(kAddressID), Text(kName, kNameSize)};
}

QList<FieldDef> SchoolYearFields()
{
    // Spelled "SchoolYearId" here but "SchoolYearID" in the tracking rows, so the two constants
    // are not interchangeable where names are matched by case.
    return {Integer(kSchoolYearId), Text(kName, kNameSize)};
}

QList<FieldDef> ClassFields()
{
    // The same holds for "ClassId" here and "ClassID" in the tracking rows.
    return {Integer(kSchoolClassId), Text(kName, kNameSize)};
}

} // namespace qor::HealthIssueFacade
