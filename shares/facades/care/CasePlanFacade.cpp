/*
 * Builds the column definitions of the case plan recordsets, with one function per kind of
 * recordset that returns a fresh list on each call. Each entry pairs a field name from Fields with
 * a type and, for text, a size. The functions share no state and can be called in any order.
 */
#include "CasePlanFacade.h"

#include "FieldDefBuilders.h"

namespace qor::CasePlanFacade {

using namespace FieldDefBuilders;
using namespace Fields;

namespace {

// A GUID in braces takes 32 hex digits, 4 hyphens and 2 braces: 32 + 4 + 2 = 38 characters.
constexpr int kGuidTextSize = 38;
constexpr int kPersonNameSize = 200;

// Gives the status columns their SmallInt type, where Integer is used for the other whole numbers.
FieldDef Small(const QString& name)
{
    return {name, FieldType::SmallInt};
}

} // namespace

// The key here is spelled CaseId, while the occasion and activity rows spell it CaseID, so the two
// constants are different strings.
QList<FieldDef> CaseFields()
{
    return {Text(kCaseId, kGuidTextSize),
            Integer(kVersion),
            Text(kName, kNameSize),
            Integer(kType),
            Small(kStatus),
            Moment(kStartDate),
            Moment(kEndDate),
            Memo(kComment),
            Integer(kDiagnoseDataRowID),
            Integer(kHealthIssueDataRowID),
            Integer(kPatientID),
            Integer(kJournalTypeID),
            Integer(kUnitID),
            Integer(kCreatedBy),
            Moment(kCreated),
            Flag(kDeleted)};
}

QList<FieldDef> OccasionFields()
{
    return {Text(kCaseID, kGuidTextSize), Integer(kVersion), Integer(kSortOrder),
            Text(kName, kNameSize),       Small(kStatus),    Flag(kDeviation),
            Moment(kDateOfOccasion),      Memo(kComment)};
}

// An activity carries two order numbers: SortOrderOcc for its occasion and SortOrder for itself.
QList<FieldDef> ActivityFields()
{
    return {Text(kCaseID, kGuidTextSize), Integer(kVersion), Integer(kSortOrderOcc), Integer(kSortOrder),
            Text(kName, kNameSize),       Memo(kModule),     Small(kStatus),         Flag(kDeviation),
            Moment(kDateOfActivity),      Memo(kComment)};
}

QList<FieldDef> CareProviderFields()
{
    return {Integer(kUserDataID)};
}

QList<FieldDef> LinkFields()
{
    return {Integer(kModuleID), Integer(kJournalTypeID), Integer(kDataRowID), Integer(kPatientID)};
}

// Careliable is a memo because it joins a varying number of names: two providers give "A,B,".
QList<FieldDef> CaseListFields()
{
    return {Text(kCaseId, kGuidTextSize),
            Text(kName, kNameSize),
            Integer(kType),
            Moment(kStartDate),
            Moment(kEndDate),
            Small(kStatus),
            Memo(kComment),
            Integer(kJournalTypeID),
            Text(kCodeNumber, 40),
            Text(kCodeNumberType, 10),
            Moment(kBirthDate),
            Text(kPatientName, kPersonNameSize),
            Integer(kPatientID),
            Memo(kCareliable)};
}

QList<FieldDef> CaseTypeFields()
{
    return {Integer(kTermID), Text(kTermName, kPersonNameSize)};
}

// Name holds a case type's name here, so it has the 200 characters of TermName and not the 100 of
// a case's own name.
QList<FieldDef> CaseCountFields()
{
    return {Text(kName, kPersonNameSize), Integer(kNrOfCase)};
}

QList<FieldDef> CareliableFields()
{
    return {Integer(kUserID), Text(kName, kPersonNameSize)};
}

QList<FieldDef> DiagnosisFields()
{
    return {Integer(kDataRowID), Text(kName, 500), Text(kCode, 10), Moment(kDataDate)};
}

} // namespace qor::CasePlanFacade
