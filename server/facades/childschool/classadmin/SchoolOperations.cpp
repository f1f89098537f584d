#include "CallContext.h"
#include "ClassAdminAccess.h"
#include "ClassAdminFacade.h"
#include "ClassAdminOperationGroups.h"
#include "ClassAdminRows.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;

const auto kSelectSchools = QStringLiteral(
    "SELECT s.address_id AS AddressId, a.name AS Name, s.active AS SchoolActive FROM schools s "
    "JOIN addresses a ON a.address_id = s.address_id");

FacadeDataSet Schools(CallContext& context)
{
    return SelectRows(context, kSelectSchools + QStringLiteral(" ORDER BY a.name, s.address_id"), SchoolFields());
}

FacadeDataSet School(CallContext& context, int addressId)
{
    return SelectRows(context, kSelectSchools + QStringLiteral(" WHERE s.address_id = :school"), SchoolFields(),
                      {{QStringLiteral("school"), addressId}});
}

const auto kUnitSchoolsClause = QStringLiteral(
    " WHERE s.address_id IN (SELECT address_id FROM school_units WHERE unit_id = :unit) "
    "OR s.address_id IN (SELECT address_id FROM school_classes WHERE unit_id = :unit)");

// The schools linked to the unit and those where it keeps classes; for its members and the
// system administrator.
FacadeDataSet UnitSchools(CallContext& context, int unitId)
{
    if (context.CurrentSession().adminLevel < kSystemAdminLevel)
        RequireUnitMember(context, unitId);
    else
        RequireSystemAdmin(context);
    QList<FieldDef> fields = SchoolFields();
    fields << FieldDefBuilders::Text(kAddress1, 200);
    return SelectRows(context,
                      QStringLiteral("SELECT s.address_id AS AddressId, a.name AS Name, s.active AS SchoolActive, "
                                     "a.address1 AS Address1 FROM schools s JOIN addresses a ON a.address_id = s.address_id") +
                          kUnitSchoolsClause + QStringLiteral(" ORDER BY a.name, s.address_id"),
                      fields, {{QStringLiteral("unit"), unitId}});
}

void RequireUnitAndSchool(CallContext& context, int unitId, int addressId)
{
    RequireUnitAdministered(context, unitId);
    RequireSchool(context, addressId);
    if (SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM units WHERE unit_id = :unit"))
            .Bind(QStringLiteral("unit"), unitId)
            .ExecScalar()
            .isNull())
        throw FacadeError(kNoSuchUnitCode);
}

bool IsLinked(CallContext& context, int unitId, int addressId)
{
    return !SqlQuery(context.Db(),
                     QStringLiteral("SELECT unit_id FROM school_units WHERE unit_id = :unit AND address_id = :school"))
                .Bind(QStringLiteral("unit"), unitId)
                .Bind(QStringLiteral("school"), addressId)
                .ExecScalar()
                .isNull();
}

void AddSchoolToUnit(CallContext& context, int unitId, int addressId)
{
    RequireUnitAndSchool(context, unitId, addressId);
    if (!IsLinked(context, unitId, addressId))
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO school_units (address_id, unit_id) VALUES (:school, :unit)"))
            .Bind(QStringLiteral("school"), addressId)
            .Bind(QStringLiteral("unit"), unitId)
            .Exec();
}

// A school where the unit keeps classes stays the unit's: its classes name it.
void RemoveSchoolFromUnit(CallContext& context, int unitId, int addressId)
{
    RequireUnitAndSchool(context, unitId, addressId);
    const bool keepsClasses =
        !SqlQuery(context.Db(),
                  QStringLiteral("SELECT class_id FROM school_classes WHERE unit_id = :unit AND address_id = :school"))
             .Bind(QStringLiteral("unit"), unitId)
             .Bind(QStringLiteral("school"), addressId)
             .ExecScalar()
             .isNull();
    if (keepsClasses)
        throw FacadeError(kUnitKeepsClassesCode);
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM school_units WHERE unit_id = :unit AND address_id = :school"))
        .Bind(QStringLiteral("unit"), unitId)
        .Bind(QStringLiteral("school"), addressId)
        .Exec();
}

FacadeDataSet SchoolPersons(CallContext& context, int addressId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT person_id AS PersonId, name AS Name FROM address_persons "
                                     "WHERE address_id = :school AND active = TRUE ORDER BY name, person_id"),
                      {FieldDefBuilders::Integer(kPersonId), FieldDefBuilders::Text(kName, 200)},
                      {{QStringLiteral("school"), addressId}});
}

// Marking keeps the row, so that the classes of a school no longer active still name it.
void SetActive(CallContext& context, int addressId, bool active)
{
    const bool isAddress = !SqlQuery(context.Db(), QStringLiteral("SELECT address_id FROM addresses WHERE address_id = :id"))
                                .Bind(QStringLiteral("id"), addressId)
                                .ExecScalar()
                                .isNull();
    if (!isAddress)
        throw FacadeError(kNoSuchSchoolCode);
    SqlQuery update(context.Db(), QStringLiteral("UPDATE schools SET active = :active WHERE address_id = :id"));
    update.Bind(QStringLiteral("active"), active).Bind(QStringLiteral("id"), addressId).Exec();
    if (update.RowsAffected() == 0 && active)
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO schools (address_id, active) VALUES (:id, TRUE)"))
            .Bind(QStringLiteral("id"), addressId)
            .Exec();
}

const EditableTable& SchoolYearsTable()
{
    using namespace FieldDefBuilders;
    static const EditableTable table = {QStringLiteral("school_years"),
                                        {
                                            {QStringLiteral("school_year_id"), Integer(kSchoolYearId)},
                                            {QStringLiteral("name"), Text(kName, kNameSize), {}, true},
                                            {QStringLiteral("start_date"), Moment(kStartDate), {}, true},
                                            {QStringLiteral("end_date"), Moment(kEndDate), {}, true},
                                        }};
    return table;
}

const auto kSelectSchoolYears = QStringLiteral("SELECT %1 FROM school_years");

FacadeDataSet SchoolYears(CallContext& context)
{
    return SelectRows(
        context, kSelectSchoolYears.arg(SchoolYearsTable().SelectList()) + QStringLiteral(" ORDER BY start_date, school_year_id"),
        SchoolYearFields());
}

FacadeDataSet SchoolYear(CallContext& context, int schoolYearId)
{
    return SelectRows(context,
                      kSelectSchoolYears.arg(SchoolYearsTable().SelectList()) + QStringLiteral(" WHERE school_year_id = :id"),
                      SchoolYearFields(), {{QStringLiteral("id"), schoolYearId}});
}

FacadeDataSet NewYear(CallContext&)
{
    return NoRowsOf(SchoolYearFields());
}

void RequireSchoolYearUnused(const CallContext& context, const QVariant& schoolYearId)
{
    const QVariant user =
        SqlQuery(context.Db(), QStringLiteral("SELECT school_year_id FROM school_classes WHERE school_year_id = :id "
                                              "UNION SELECT school_year_id FROM school_activities WHERE school_year_id = :id"))
            .Bind(QStringLiteral("id"), schoolYearId)
            .ExecScalar();
    if (!user.isNull())
        throw FacadeError(kSchoolYearInUseCode);
}

// Every row kept has a name and starts before it ends; every deleted year is unused.
void CheckSchoolYears(const CallContext& context, const DataSet& delta)
{
    const DeltaReader rows(delta);
    for (const DeltaRow& row : rows.Rows()) {
        if (row.status == RowStatus::Deleted) {
            RequireSchoolYearUnused(context, rows.Original(row, kSchoolYearId));
            continue;
        }
        RequiredName(rows.Value(row, kName), kNameSize);
        const QVariant starts = rows.Value(row, kStartDate);
        const QVariant ends = rows.Value(row, kEndDate);
        if (!starts.isValid() || !ends.isValid() || starts.toDateTime().date() >= ends.toDateTime().date())
            throw FacadeError(kPeriodEndsBeforeStartCode, QStringLiteral("The start date must be earlier than the end date."));
    }
}

int SaveYears(CallContext& context, const FacadeDataSet& delta)
{
    CheckSchoolYears(context, *delta);
    ApplyEditedRows(context.Db(), SchoolYearsTable(), *delta);
    return 1;
}

void DeleteYears(CallContext& context, const FacadeDataSet& delta)
{
    const DeltaReader rows(*delta);
    for (const DeltaRow& row : rows.Rows())
        if (row.status != RowStatus::Deleted)
            throw FacadeProtocolError(QStringLiteral("DeleteSchoolYear takes deleted rows only"));
    CheckSchoolYears(context, *delta);
    ApplyEditedRows(context.Db(), SchoolYearsTable(), *delta);
}

// The classes of the caller's units in one school year come again in the other, with their
// school, name and description; a class whose name the school has there already is skipped.
int CopyStructure(CallContext& context, int fromSchoolYearId, int toSchoolYearId, int)
{
    RequireSchoolYear(context, fromSchoolYearId);
    RequireSchoolYear(context, toSchoolYearId);
    SqlQuery copy(context.Db(),
                  QStringLiteral("INSERT INTO school_classes (unit_id, name, description, address_id, school_year_id) "
                                 "SELECT c.unit_id, c.name, c.description, c.address_id, :to FROM school_classes c "
                                 "WHERE c.school_year_id = :from AND ") +
                      CallerUnitsClause(QStringLiteral("c.unit_id")) +
                      QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM school_classes t WHERE t.school_year_id = :to "
                                     "AND t.address_id = c.address_id AND t.name = c.name)"));
    copy.Bind(QStringLiteral("from"), fromSchoolYearId)
        .Bind(QStringLiteral("to"), toSchoolYearId)
        .Bind(QStringLiteral("caller"), CallerBinding(context))
        .Exec();
    return copy.RowsAffected();
}

} // namespace

void RegisterSchoolOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetSchools, FacadeCaller::AnyUser, Schools);
    dispatcher.Register(GetSchool, FacadeCaller::AnyUser, School);
    dispatcher.Register(GetUnitSchools, FacadeCaller::UnitData, UnitSchools);
    dispatcher.Register(AddUnitSchool, FacadeCaller::UnitAdministrator, AddSchoolToUnit);
    dispatcher.Register(RemoveUnitSchool, FacadeCaller::UnitAdministrator, RemoveSchoolFromUnit);
    dispatcher.Register(GetSchoolPersons, FacadeCaller::AnyUser, SchoolPersons);
    dispatcher.Register(SetSchoolActive, FacadeCaller::Administrator, SetActive);
    dispatcher.Register(GetSchoolYears, FacadeCaller::AnyUser, SchoolYears);
    dispatcher.Register(GetSchoolYear, FacadeCaller::AnyUser, SchoolYear);
    dispatcher.Register(NewSchoolYear, FacadeCaller::AnyUser, NewYear);
    dispatcher.Register(SaveSchoolYear, FacadeCaller::Administrator, SaveYears);
    dispatcher.Register(DeleteSchoolYear, FacadeCaller::Administrator, DeleteYears);
    dispatcher.Register(CopyClassStructure, FacadeCaller::Administrator, CopyStructure);
}

} // namespace qor
