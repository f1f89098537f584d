/*
 * Builds the column lists that describe the recordsets of the talon operations. Each call makes a
 * new list, so a caller may change its copy without touching another's. The basic lists spell out
 * their columns, while the report and worklist lists are derived from them by renaming, prefixing
 * or appending. A change to a basic list, its column order included, therefore reaches the derived
 * ones too.
 */
#include "TalonLvFacade.h"

#include "FieldDefBuilders.h"

namespace qor::TalonLvFacade {

namespace {
// Room for a GUID in braces: 32 hex digits, 4 hyphens and 2 braces make 38 characters.
constexpr int kGuidSize = 38;
constexpr int kCodeSize = 20;
constexpr int kNameSize = 500;
constexpr int kEidSize = 40;
} // namespace

QList<FieldDef> TalonFields()
{
    using namespace FieldDefBuilders;
    using namespace Fields;
    // TalonID has to stay the first column, because the report row lists take their key column
    // from here by position.
    return {Text(kTalonID, kGuidSize),
            Integer(kPatientId),
            Integer(kJournalTypeId),
            Integer(kUnitId),
            Integer(kOwnedBy),
            Moment(kCreated),
            Integer(kCreatedBy),
            Integer(kVersion),
            Flag(kDeleted),
            Text(kStatus, 1),
            Text(kSerie, 2),
            Integer(kNumber),
            Moment(kStartDate),
            Moment(kEndDate),
            Text(kPayerCode, kCodeSize),
            Text(kInsurerCode, kCodeSize),
            Text(kTerritoryCode, kCodeSize),
            Text(kSpecialityCode, kCodeSize),
            Text(kUnitType, kCodeSize),
            Text(kAssistanceType, kCodeSize),
            Text(kEpisodeType, kCodeSize),
            Integer(kVisitAll),
            Integer(kVisitPrimary),
            Integer(kVisitPatientAll),
            Integer(kVisitPatientPrimary),
            Integer(kVisitDoctorAll),
            Integer(kVisitDoctorPrimary),
            Text(kForwardType, 1),
            Text(kSubstituteCode, 11),
            Text(kSubstituteSpecialityCode, kCodeSize),
            Text(kSubstituteUnitCode, 9),
            Memo(kComment),
            Text(kDiagnoseCode, kCodeSize),
            Text(kDiagnose, kNameSize),
            Flag(kComplication)};
}

QList<FieldDef> ManipulationFields()
{
    using namespace FieldDefBuilders;
    // No talon id here: these rows travel beside their one talon. ReportManipulationFields adds
    // the id where rows of several talons share a recordset.
    return {Text(Fields::kCode, kCodeSize), Integer(Fields::kCount)};
}

QList<FieldDef> PatientGroupFields()
{
    using namespace FieldDefBuilders;
    return {Text(Fields::kCode, kCodeSize)};
}

QList<FieldDef> DiagnosisFields()
{
    using namespace FieldDefBuilders;
    return {Text(Fields::kCode, kCodeSize), Text(Fields::kName, kNameSize), Flag(Fields::kComplication)};
}

QList<FieldDef> PatientTalonFields()
{
    using namespace FieldDefBuilders;
    using namespace Fields;
    return {Text(kTalonID, kGuidSize),
            Moment(kCreated),
            Integer(kVersion),
            Integer(QStringLiteral("JournalTypeID")),
            Integer(QStringLiteral("Ownedby")),
            Moment(kStartDate),
            Moment(kEndDate),
            Text(kDiagnoseCode, kCodeSize),
            Memo(kComment),
            Text(kStatus, 1)};
}

QList<FieldDef> ContactDiagnosisFields()
{
    using namespace FieldDefBuilders;
    using namespace Fields;
    return {Text(kCode, kCodeSize), Text(kName, kNameSize), Flag(kMainDia), Moment(kCreated)};
}

QList<FieldDef> TalonCountFields()
{
    using namespace FieldDefBuilders;
    return {Integer(Fields::kOpen), Integer(Fields::kPassed30Days), Integer(Fields::kClosed)};
}

QList<FieldDef> TalonVersionFields()
{
    using namespace FieldDefBuilders;
    using namespace Fields;
    return {Integer(kVersion), Integer(kCreatedBy), Moment(kCreated)};
}

QList<FieldDef> PatientTalonInfoFields()
{
    using namespace FieldDefBuilders;
    using namespace Fields;
    return {Integer(kPatientID),           Text(kAtvkCode, kCodeSize),     Text(kPayerCode, kCodeSize),
            Text(kInsurerCode, kCodeSize), Text(kDistrictCode, kCodeSize), Text(kPatientGroup, kNameSize)};
}

QList<FieldDef> ReportCodeSystemFields()
{
    using namespace FieldDefBuilders;
    return {Integer(Fields::kReportUnitCodeSys), Integer(Fields::kReportUserCodeSys)};
}

QList<FieldDef> ReportAddressFields()
{
    using namespace FieldDefBuilders;
    return {Text(QStringLiteral("EID"), kEidSize), Integer(QStringLiteral("AddressID")), Text(QStringLiteral("Name"), kNameSize)};
}

QList<FieldDef> ReportTalonFields()
{
    QList<FieldDef> fields = TalonFields();
    // The loop takes references so that the rename lands in the list itself. QString's == heeds
    // case, so only "PatientId" matches and becomes "PatientID"; its position and type stay as
    // they were.
    for (FieldDef& field : fields)
        if (field.name == Fields::kPatientId)
            field.name = Fields::kPatientID;
    return fields;
}

QList<FieldDef> ReportManipulationFields()
{
    // Gives TalonID, Code, Count. The first field is copied into the new list before the temporary
    // TalonFields list is destroyed at the end of the statement.
    return QList<FieldDef>{TalonFields().first()} + ManipulationFields();
}

QList<FieldDef> ReportPatientGroupFields()
{
    return QList<FieldDef>{TalonFields().first()} + PatientGroupFields();
}

QList<FieldDef> ReportDiagnosisFields()
{
    // Gives TalonID, Code, Name, Complication; the id tells which talon a diagnosis row belongs
    // to.
    return QList<FieldDef>{TalonFields().first()} + DiagnosisFields();
}

QList<FieldDef> ReportPatientFields()
{
    using namespace FieldDefBuilders;
    return {Integer(Fields::kPatientID), Text(Fields::kName, kNameSize), Text(QStringLiteral("Sex"), 10),
            Text(QStringLiteral("CodeNumber"), 40)};
}

QList<FieldDef> UnitTalonFields()
{
    using namespace FieldDefBuilders;
    // Ten talon columns come first, then these six. A column added to PatientTalonFields moves the
    // six back, and one named like any of them would appear twice.
    return PatientTalonFields() + QList<FieldDef>{Integer(Fields::kPatientID),
                                                  Text(QStringLiteral("PatientName"), kNameSize),
                                                  Text(QStringLiteral("CodeNumber"), 40),
                                                  Text(QStringLiteral("CodeNumberType"), 10),
                                                  Moment(QStringLiteral("BirthDate")),
                                                  Integer(Fields::kCreatedBy)};
}

} // namespace qor::TalonLvFacade
