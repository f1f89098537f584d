/*
 * Answers the contact operations from two sources: the data row engine for the contacts
 * themselves, and direct queries for the offered types and the forced reminder. The contact
 * operations pass the call context to the engine, while the catalogue queries check nothing about
 * the caller themselves and rely on the caller kind given at registration. The engine's rows are
 * counted here in memory, with one extra query to settle who owns a row.
 */
#include "ContactRows.h"

#include "CallContext.h"
#include "ContactFacade.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Dispatcher.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace ContactFacade;

FacadeDataSet LatestContacts(CallContext& context, int patientId, int journalTypeId, int maxRows)
{
    return ContactEngine().GetMiniDataRows(context, patientId, journalTypeId, maxRows);
}

FacadeDataSet ContactTypes(CallContext& context, int journalTypeId)
{
    using namespace TypeFields;
    auto types = std::make_unique<DataSet>();
    types->AddFieldDef({kTermId, FieldType::Integer});
    types->AddFieldDef({kTermName, FieldType::String, 200});
    types->AddFieldDef({kDescription, FieldType::String});
    types->AddFieldDef({kFavorite, FieldType::Boolean});
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.term_id, t.term_name, t.description, c.favorite FROM contact_types c "
                                                "JOIN terms t ON t.term_id = c.term_id WHERE c.journal_type_id = :type "
                                                "ORDER BY c.sort_order, t.term_name"));
    query.Bind(QStringLiteral("type"), journalTypeId).Exec();
    while (query.Next()) {
        types->Append();
        // Cells are copied by position, so the four field definitions and the four selected
        // columns must stay in the same order.
        for (int column = 0; column < 4; ++column)
            types->FieldByIndex(column).SetValue(query.Value(column));
        types->Post();
    }
    // The appended rows are an answer and not edits, so their change state is settled before the
    // set is returned.
    types->AcceptChanges();
    return types;
}

// The user's own and earlier user data ids own the rows of that user.
bool OwnedByUser(CallContext& context, const QVariant& ownedBy, int userId)
{
    // OwnedBy holds a user_data_id, not a user id, and one user can have several of them;
    // comparing the two ids directly would miss rows. A null owner matches nothing.
    return SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM user_data WHERE user_data_id = :data AND user_id = :user"))
               .Bind(QStringLiteral("data"), ownedBy)
               .Bind(QStringLiteral("user"), userId)
               .ExecScalar()
               .toInt() > 0;
}

// Counts the contacts of one calendar day that belong to the given user. Only the date part of
// dataDate matters, so asking with 09:00 also counts a contact at 23:00 that day. The last
// argument is accepted but ignored.
FacadeDataSet ContactCount(CallContext& context, const QDateTime& dataDate, int careLiableUserId, int patientId,
                           int journalTypeId, bool)
{
    const FacadeDataSet rows = ContactEngine().GetDataRows(context, patientId, journalTypeId);
    int count = 0;
    // The ownership test comes last because it costs a query; it runs just for rows that are not
    // deleted and fall on the day.
    for (rows->First(); !rows->Eof(); rows->Next())
        if (!rows->FieldByName(QStringLiteral("Deleted")).AsBoolean() &&
            rows->FieldByName(QStringLiteral("DataDate")).AsDateTime().date() == dataDate.date() &&
            OwnedByUser(context, rows->FieldByName(QStringLiteral("OwnedBy")).Value(), careLiableUserId))
            ++count;
    // The answer has exactly one row, also when the count is 0.
    auto answer = std::make_unique<DataSet>();
    answer->AddFieldDef({QStringLiteral("ContactCount"), FieldType::Integer});
    answer->Append();
    answer->FieldByIndex(0).SetAsInteger(count);
    answer->Post();
    answer->AcceptChanges();
    return answer;
}

bool ReminderForced(CallContext& context, int journalTypeId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT COUNT(*) FROM contact_reminder_forced WHERE journal_type_id = :type"))
               .Bind(QStringLiteral("type"), journalTypeId)
               .ExecScalar()
               .toInt() > 0;
}

} // namespace

// The engine is built on the first call and then shared, so the returned reference stays valid for
// later callers.
const DataRowEngine& ContactEngine()
{
    static const DataRowEngine engine(ContactModule());
    return engine;
}

// The primary key of contact_types lets a casebook type offer a term once at most, while the same
// term may be offered by several casebook types. In contact_reminder_forced the mere presence of a
// row means forced.
QList<Migration> ContactMigrations()
{
    return {{QStringLiteral("contact"),
             1,
             QStringLiteral("the contact types of the casebook types, the forced reminder"),
             {QStringLiteral("CREATE TABLE contact_types (journal_type_id INTEGER NOT NULL REFERENCES journal_types "
                             "(journal_type_id), term_id INTEGER NOT NULL REFERENCES terms (term_id), favorite BOOLEAN NOT NULL "
                             "DEFAULT FALSE, sort_order INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (journal_type_id, term_id))"),
              QStringLiteral("CREATE TABLE contact_reminder_forced (journal_type_id INTEGER PRIMARY KEY REFERENCES "
                             "journal_types (journal_type_id))")},
             {}}};
}

// Goes round the dispatcher, so the caller kind registered for GetContactTypes is not applied
// here.
FacadeDataSet ContactTypeRows(CallContext& context, int journalTypeId)
{
    return ContactTypes(context, journalTypeId);
}

void RegisterContactFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetLatestContacts, FacadeCaller::UnitData, LatestContacts);
    dispatcher.Register(GetContactTypes, FacadeCaller::AnyUser, ContactTypes);
    dispatcher.Register(GetContactCount, FacadeCaller::UnitData, ContactCount);
    dispatcher.Register(GetContactReminderForced, FacadeCaller::AnyUser, ReminderForced);
}

} // namespace qor
