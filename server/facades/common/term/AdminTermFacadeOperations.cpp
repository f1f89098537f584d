/*
 * Answers lookups of terms, of a term's values, and of the members of term lists and groups. Each
 * operation supplies a SELECT with one id to fill in and the field list that describes its
 * columns, and a shared helper runs it and builds the answer. The handlers only read, and they
 * keep no state between calls.
 */
#include "AdminTermFacadeOperations.h"

#include "CallContext.h"
#include "Dispatcher.h"
#include "FacadeWire.h"
#include "LookupRows.h"
#include "SqlQuery.h"

#include "AdminTermFacade.h"

namespace qor {

namespace {

// The names match the column aliases of the SELECTs below, in the same order. A change to one side
// needs the same change on the other.
const QList<FieldDef> kTermFields = {IntegerField("TermID"), TextField("TermName", 200), MemoField("Description"),
                                     MemoField("RegExp"),    TextField("Unit", 40),      TextField("InputType", 40),
                                     BooleanField("Active")};
const QList<FieldDef> kTermNameFields = {IntegerField("TermID"), TextField("TermName", 200)};
const QList<FieldDef> kTermActiveFields = {IntegerField("TermID"), TextField("TermName", 200), BooleanField("Active")};

// The columns are written with the alias t, so a statement that uses them has to name the terms
// table t.
constexpr auto kTermColumns = "t.term_id AS TermID, t.term_name AS TermName, t.description AS Description, "
                              "t.reg_exp AS RegExp, t.unit AS Unit, t.input_type AS InputType, t.active AS Active";

// The statement must contain the placeholder :id, the only value that is bound.
QCborArray TermRows(CallContext& context, const QString& statement, const QList<FieldDef>& fields, int id)
{
    SqlQuery query(context.Db(), statement);
    query.Bind(QStringLiteral("id"), id);
    return RowsResult(query, fields);
}

QCborArray GetTerm(CallContext& context, int termId)
{
    return TermRows(context, QStringLiteral("SELECT %1 FROM terms t WHERE t.term_id = :id").arg(QLatin1StringView(kTermColumns)),
                    kTermFields, termId);
}

// The join goes through value_term_id, so the rows name the values and not the term that was asked
// for.
QCborArray GetTermValues(CallContext& context, int termId)
{
    return TermRows(context,
                    QStringLiteral("SELECT t.term_id AS TermID, t.term_name AS TermName FROM term_values v "
                                   "JOIN terms t ON t.term_id = v.value_term_id WHERE v.term_id = :id ORDER BY v.sort_order"),
                    kTermNameFields, termId);
}

// The columns become part of the SQL text, so they have to be constants of the code; only the list
// id is bound as data. Both list operations share this statement and thus give the same terms in
// the same order.
QString TermListStatement(const char* columns)
{
    return QStringLiteral("SELECT %1 FROM term_list_entries e JOIN terms t ON t.term_id = e.term_id "
                          "WHERE e.list_id = :id ORDER BY e.sort_order")
        .arg(QLatin1StringView(columns));
}

QCborArray GetTermList(CallContext& context, int listId)
{
    return TermRows(context, TermListStatement("t.term_id AS TermID, t.term_name AS TermName"), kTermNameFields, listId);
}

QCborArray GetTermListWithActive(CallContext& context, int listId)
{
    return TermRows(context, TermListStatement("t.term_id AS TermID, t.term_name AS TermName, t.active AS Active"),
                    kTermActiveFields, listId);
}

// Group members carry the full definition, unlike list entries, so no further GetTerm call is
// needed per member.
QCborArray GetTermGroup(CallContext& context, int groupId)
{
    return TermRows(context,
                    QStringLiteral("SELECT %1 FROM term_group_members g JOIN terms t ON t.term_id = g.term_id "
                                   "WHERE g.group_id = :id ORDER BY g.sort_order")
                        .arg(QLatin1StringView(kTermColumns)),
                    kTermFields, groupId);
}

} // namespace

// Each registration ties a declared operation to the handler of the same name.
void RegisterAdminTermFacade(Dispatcher& dispatcher)
{
    namespace facade = AdminTermFacade;
    dispatcher.Register(facade::GetTerm, FacadeCaller::AnyUser, GetTerm);
    dispatcher.Register(facade::GetTermValues, FacadeCaller::AnyUser, GetTermValues);
    dispatcher.Register(facade::GetTermList, FacadeCaller::AnyUser, GetTermList);
    dispatcher.Register(facade::GetTermListWithActive, FacadeCaller::AnyUser, GetTermListWithActive);
    dispatcher.Register(facade::GetTermGroup, FacadeCaller::AnyUser, GetTermGroup);
}

} // namespace qor
