/*
 * Sets up the embedded server for the contact tests and gives them helpers to fill it.
 * AddContactType writes straight to the database and returns the term id that a contact then
 * refers to. AddContact takes the client's way through NewRecordset and SaveRecordset, so the
 * server can refuse it as it would a real save.
 */
#include "ContactServer.h"

#include "ContactFacade.h"
#include "ContactRows.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"
#include "TermSchema.h"

namespace qor::test {

using namespace ContactFacade;

QList<Migration> ContactServer::Migrations() const
{
    // The contact types reference journal_types and terms, so their migrations come after the core
    // and term lists.
    return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + ContactEngine().TableMigrations() +
           ContactMigrations();
}

void ContactServer::RegisterFacades(Dispatcher& dispatcher) const
{
    // Both registrations are needed: the engine serves the kRows operations that AddContact calls,
    // the other one the contact facade's own.
    ContactEngine().Register(dispatcher);
    RegisterContactFacade(dispatcher);
}

int ContactWorld::AddContactType(int journalTypeId, const QString& name, bool favorite, const QString& description)
{
    const int termId = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name, description) VALUES (:name, :description) "
                                                     "RETURNING term_id"))
                           .Bind(QStringLiteral("name"), name)
                           .Bind(QStringLiteral("description"), description)
                           .ExecScalar()
                           .toInt();
    // The term id doubles as sort_order, which makes types added later come later in the list.
    SqlQuery(Db(), QStringLiteral("INSERT INTO contact_types (journal_type_id, term_id, favorite, sort_order) "
                                  "VALUES (:type, :term, :favorite, :order)"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("term"), termId)
        .Bind(QStringLiteral("order"), termId)
        .Bind(QStringLiteral("favorite"), favorite)
        .Exec();
    return termId;
}

std::unique_ptr<DataSet> ContactWorld::AddContact(const FacadeSession& session, const Contact& contact)
{
    std::unique_ptr<DataSet> row = FacadeProxy::Call(session, kRows.NewRecordset);
    row->Append();
    row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
    row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    row->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(contact.dataDate);
    row->FieldByName(Fields::kTermID).SetAsInteger(contact.termId);
    row->FieldByName(Fields::kName).SetAsString(contact.name);
    // An empty comment leaves the field unset instead of sending empty text.
    if (!contact.comment.isEmpty())
        row->FieldByName(Fields::kComment).SetAsString(contact.comment);
    row->Post();
    std::unique_ptr<DataSet> saved = FacadeProxy::Call(session, kRows.SaveRecordset, *row);
    // Puts the cursor on the saved row, so a test can delete or read it right away.
    saved->First();
    return saved;
}

} // namespace qor::test
