/*
 * Decides whether the caller's unit may touch a child care record. A stored record or a client's
 * row is first reduced to the id of its owner, a centre for a registration and a child for the
 * other kinds, and RequireOwnerOfUnit sends that id to the matching check. Both checks end in
 * RefuseUnless, which throws or notes on the context that rights were checked. Module access is a
 * separate question that callers ask through RequireChildCareAccess.
 */
#include "ChildCareRights.h"

#include "CallContext.h"
#include "ChildCareFacade.h"
#include "ChildCareRecords.h"
#include "ChildDevelopmentFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

using namespace ChildCareFacade::Fields;

namespace {

const QString kUnitParameter = QStringLiteral("unit");

// Compares addresses, not contents: a copy of the registration kind would be taken for a kind
// owned by a child.
bool IsRegistration(const ChildCareRecordKind& kind)
{
    return &kind == &CentreRegistrationKind();
}

int CallerUnit(const CallContext& context)
{
    return context.CurrentSession().unitId;
}

// The note is made only once the check has held, so a refused call leaves none.
void RefuseUnless(const CallContext& context, bool held)
{
    if (!held)
        throw FacadeError(kNotUnitMemberCode);
    context.NoteRightsChecked();
}

// The column that names the record's owner: the centre of a registration, else the child.
QString OwnerColumn(const ChildCareRecordKind& kind)
{
    return IsRegistration(kind) ? QStringLiteral("centre_id") : QStringLiteral("patient_id");
}

void RequireOwnerOfUnit(const CallContext& context, const ChildCareRecordKind& kind, int ownerId)
{
    if (IsRegistration(kind))
        RequireCentreOfUnit(context, ownerId);
    else
        RequireChildOfUnit(context, ownerId);
}

} // namespace

void RequireChildCareAccess(const CallContext& context, JournalAccess need)
{
    RequireModuleAccess(context, {ChildDevelopmentFacade::kChildDevelopModuleID}, need);
}

// Only text: the statement that takes it must name the registrations t and bind the unit itself.
QString CentreOfUnitCondition()
{
    return QStringLiteral("t.centre_id IN (SELECT address_id FROM childcare_centre_units WHERE unit_id = :unit)");
}

void RequireCentreOfUnit(const CallContext& context, int centreId)
{
    RefuseUnless(context, SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM childcare_centre_units "
                                                                "WHERE address_id = :centre AND unit_id = :unit"))
                                  .Bind(QStringLiteral("centre"), centreId)
                                  .Bind(kUnitParameter, CallerUnit(context))
                                  .ExecScalar()
                                  .toInt() > 0);
}

// Example: live registrations at two centres, neither linked to the caller's unit, count 2 and 0
// and are refused; with one of them linked they count 2 and 1 and pass. A child with none counts 0
// and 0 and passes. End dates play no part, so a registration that has run out still ties the
// child to its units.
void RequireChildOfUnit(const CallContext& context, int patientId)
{
    // The child's registrations that are live, and how many of them are at the caller's centres.
    const QString statement =
        QStringLiteral("SELECT COUNT(*), COALESCE(SUM(CASE WHEN %1 THEN 1 ELSE 0 END), 0) FROM childcare_registrations t "
                       "WHERE t.patient_id = :patient AND t.deleted = FALSE AND %2")
            .arg(CentreOfUnitCondition(), NewestVersionCondition(CentreRegistrationKind()));
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("patient"), patientId).Bind(kUnitParameter, CallerUnit(context));
    query.Exec();
    // An aggregate without GROUP BY gives exactly one row, even for a child without registrations;
    // COALESCE turns the NULL sum of that case into 0.
    query.Next();
    RefuseUnless(context, query.Value(0).toInt() == 0 || query.Value(1).toInt() > 0);
}

void RequireRecordOfUnit(const CallContext& context, const ChildCareRecordKind& kind, const QString& itemId)
{
    // Column and table come from the record kind; the client's item id is bound.
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.%1 FROM %2 t WHERE t.item_id = :item AND %3")
                                     .arg(OwnerColumn(kind), kind.table, NewestVersionCondition(kind)));
    query.Bind(QStringLiteral("item"), itemId);
    query.Exec();
    if (query.Next())
        RequireOwnerOfUnit(context, kind, query.Value(0).toInt());
    else
        context.NoteRightsChecked(); // no such record to show or change
}

void RequireRowOfUnit(const CallContext& context, const ChildCareRecordKind& kind, const DataSet& row)
{
    // This is the owner the row would have after the save. Where the stored record belongs now is
    // a question for RequireRecordOfUnit, and a registration moved between centres needs both
    // answers.
    const Field& owner = row.FieldByName(IsRegistration(kind) ? kChildCareCentralID : kPatientID);
    RequireOwnerOfUnit(context, kind, owner.AsInteger());
}

} // namespace qor
