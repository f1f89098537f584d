/*
 * Answers two read calls about the contact persons of school classes. Both use the same SELECT and
 * the same field list, so the empty recordset for a new contact has the same columns as a filled
 * one. Reading a class's contacts first checks that the caller belongs to the unit that keeps the
 * class.
 */
#include "ClassAdminFacadeOperations.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

#include "ClassAdminFacade.h"

namespace qor {

namespace {

// Names the same columns in the same order as the aliases in kSelectContacts, so change the two
// together.
const QList<FieldDef>& ClassContactFields()
{
    static const QList<FieldDef> fields = {IntegerField("ClassId"), IntegerField("PersonId"), TextField("Name", 200),
                                           TextField("Title", 100), TextField("Description", 50), MemoField("Comment")};
    return fields;
}

// The contacts with their user's newest name and title; a WHERE clause may follow.
const auto kSelectContacts = QStringLiteral(
    "SELECT c.class_id AS ClassId, c.user_id AS PersonId, d.name AS Name, d.title AS Title, "
    "c.description AS Description, c.comment AS Comment FROM class_contacts c "
    "JOIN user_data d ON d.user_data_id = (SELECT MAX(user_data_id) FROM user_data WHERE user_id = c.user_id)");

QCborArray NewClassContact(CallContext& context)
{
    // The condition is never true, so the answer carries the columns and no rows.
    SqlQuery query(context.Db(), kSelectContacts + QStringLiteral(" WHERE 1 = 0"));
    return RowsResult(query, ClassContactFields());
}

void RequireClassUnitMember(const CallContext& context, int classId)
{
    const QVariant unitId = SqlQuery(context.Db(), QStringLiteral("SELECT unit_id FROM school_classes WHERE class_id = :id"))
                                .Bind(QStringLiteral("id"), classId)
                                .ExecScalar();
    // The column unit_id is NOT NULL, so a null here means that the class does not exist. No
    // membership is checked then, and the caller's query finds no contacts.
    if (!unitId.isNull())
        RequireUnitMember(context, unitId.toInt());
}

QCborArray GetClassContacts(CallContext& context, int classId)
{
    RequireClassUnitMember(context, classId);
    // The user id settles the order of contacts with equal names. A contact whose user has no
    // user_data row drops out through the inner join.
    SqlQuery query(context.Db(), kSelectContacts + QStringLiteral(" WHERE c.class_id = :id ORDER BY d.name, c.user_id"));
    query.Bind(QStringLiteral("id"), classId);
    return RowsResult(query, ClassContactFields());
}

} // namespace

void RegisterClassAdminFacade(Dispatcher& dispatcher)
{
    namespace facade = ClassAdminFacade;
    dispatcher.Register(facade::NewClassContact, NewClassContact);
    dispatcher.Register(facade::GetClassContacts, GetClassContacts);
}

} // namespace qor
