/*
 * Answers whether a caller may work with a class or pupil and whether a given id is stored, and
 * throws FacadeError when the answer is no. The class checks go from the class to its unit and
 * hand that to RequireUnitMember, while the pupil check and the queries built with
 * CallerUnitsClause compare units inside the SQL. The checks for a school, school year, pupil or
 * person test that the row exists and look at no right, so the right has to come from another
 * check.
 */
#include "ClassAdminAccess.h"

#include "CallContext.h"
#include "ClassAdminFacade.h"
#include "ClassAdminRows.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// A null id counts as not stored, without a query. The select must name its parameter :id and read
// a column that is never null, as a null scalar is taken for no row.
bool Exists(const CallContext& context, const QString& select, const QVariant& id)
{
    return !id.isNull() && !SqlQuery(context.Db(), select).Bind(QStringLiteral("id"), id).ExecScalar().isNull();
}

// A null result stands for no class id, no such class or a class without a unit; the callers treat
// these alike.
QVariant ClassUnit(const CallContext& context, const QVariant& classId)
{
    if (classId.isNull() || !classId.isValid())
        return {};
    return SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM school_classes WHERE class_id = :id"))
        .Bind(QStringLiteral("id"), classId)
        .ExecScalar();
}

} // namespace

QString CallerUnitsClause(const QString& unitColumn)
{
    return unitColumn + QStringLiteral(" IN (SELECT unit_id FROM user_units WHERE user_id = :caller)");
}

QVariant CallerBinding(const CallContext& context)
{
    // The note is made when the value is fetched, before a query runs, so the value belongs only
    // in a query that filters by it.
    context.NoteRightsChecked();
    return context.CurrentSession().userId;
}

const QList<DeltaRow>& RowsToCheck(const CallContext& context, const DeltaReader& rows)
{
    // A loop over no rows runs no check that could note itself, so the note is made here. With one
    // row or more it is left to the check of that row.
    if (rows.Rows().isEmpty())
        context.NoteRightsChecked();
    return rows.Rows();
}

void RequireClassAccess(const CallContext& context, const QVariant& classId)
{
    const QVariant unitId = ClassUnit(context, classId);
    if (unitId.isNull())
        throw FacadeError(ClassAdminFacade::kNoSuchClassCode);
    RequireUnitMember(context, unitId.toInt());
}

void RequireClassReadable(const CallContext& context, const QVariant& classId)
{
    const QVariant unitId = ClassUnit(context, classId);
    if (unitId.isNull())
        context.NoteRightsChecked(); // no such class: nothing to show
    else
        RequireUnitMember(context, unitId.toInt());
}

void RequireSchool(const CallContext& context, const QVariant& addressId)
{
    if (!Exists(context, QStringLiteral("SELECT address_id FROM schools WHERE address_id = :id"), addressId))
        throw FacadeError(ClassAdminFacade::kNoSuchSchoolCode);
}

void RequireSchoolYear(const CallContext& context, const QVariant& schoolYearId)
{
    if (!Exists(context, QStringLiteral("SELECT school_year_id FROM school_years WHERE school_year_id = :id"), schoolYearId))
        throw FacadeError(ClassAdminFacade::kNoSuchSchoolYearCode);
}

void RequirePupil(const CallContext& context, const QVariant& patientId)
{
    if (!Exists(context, QStringLiteral("SELECT patient_id FROM patients WHERE patient_id = :id"), patientId))
        throw FacadeError(ClassAdminFacade::kNoSuchPupilCode);
}

void RequirePerson(const CallContext& context, const QVariant& personId)
{
    if (!Exists(context, QStringLiteral("SELECT person_id FROM address_persons WHERE person_id = :id"), personId))
        throw FacadeError(ClassAdminFacade::kNoSuchPersonCode);
}

void RequirePupilOfCaller(const CallContext& context, const QVariant& patientId)
{
    // The attendance dates are not compared, so a class the pupil has left still counts, and one
    // matching row is enough. A null or unknown patient id matches nothing and ends in the same
    // code as a pupil of another unit.
    const QVariant found = SqlQuery(context.Db(), QStringLiteral("SELECT a.attendance_id FROM school_attendance a "
                                                                 "JOIN school_classes c ON c.class_id = a.class_id "
                                                                 "WHERE a.patient_id = :patient AND ") +
                                                      CallerUnitsClause(QStringLiteral("c.unit_id")))
                               .Bind(QStringLiteral("patient"), patientId)
                               .Bind(QStringLiteral("caller"), CallerBinding(context))
                               .ExecScalar();
    if (found.isNull())
        throw FacadeError(kNotUnitMemberCode);
}

} // namespace qor
