/*
 * Serves the reading and editing of document templates to administrators, and brings the table
 * that holds them up to date. A save arrives as a delta set: UpdateDocTypes checks its rows,
 * applies them through the column map kDocTypes, then records the admin events and answers with an
 * id. Reading a whole template uses the same map for both the SELECT list and the fields, so the
 * two cannot drift apart. The migrations have to run first, since the map reads sign_wanted, which
 * the first of them adds, and a template without a casebook type can be stored after the second.
 */
#include "AdminDocGroupOperations.h"

#include "AdminDocTypeFacade.h"
#include "AdminEvents.h"
#include "AdminOperations.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetValue.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Database.h"
#include "SqlDialect.h"
#include "SqlQuery.h"
#include "StoreError.h"

namespace qor {

namespace {

namespace facade = AdminDocTypeFacade;

// Pairs each column with the field the client sees. A third value takes the place of a null on
// saving, so a cleared DocName is stored as an empty string, as its NOT NULL column needs; a
// column without one, such as done_before, can be stored as null. The text lengths equal the
// VARCHAR sizes in RebuildTemplatesOnSqlite and must stay in step with them.
const EditableTable kDocTypes = {QStringLiteral("document_types"),
                                 {
                                     {QStringLiteral("doc_type_id"), IntegerField("DocTypeID")},
                                     {QStringLiteral("journal_type_id"), IntegerField("JournalTypeID")},
                                     {QStringLiteral("name"), TextField("Name", 200), QString()},
                                     {QStringLiteral("description"), MemoField("Description"), QString()},
                                     {QStringLiteral("type"), TextField("Type", 1), QString()},
                                     {QStringLiteral("direction"), TextField("Direction", 1), QString()},
                                     {QStringLiteral("sign_wanted"), BooleanField("SignWanted"), false},
                                     {QStringLiteral("doc_watch"), BooleanField("DocWatch"), false},
                                     {QStringLiteral("tb_validated"), BooleanField("TBValidated"), false},
                                     {QStringLiteral("tb_confirmed"), BooleanField("TBConfirmed"), false},
                                     {QStringLiteral("tb_answered"), BooleanField("TBAnswered"), false},
                                     {QStringLiteral("tb_addressed"), BooleanField("TBAddressed"), false},
                                     {QStringLiteral("show_address_dlg"), BooleanField("ShowAddressDlg"), false},
                                     {QStringLiteral("doc_name"), TextField("DocName", 50), QString()},
                                     {QStringLiteral("heading_id"), IntegerField("HeadingID")},
                                     {QStringLiteral("done_before"), IntegerField("DoneBefore")},
                                     {QStringLiteral("doc_form_id"), IntegerField("DocFormID")},
                                     {QStringLiteral("input_type"), IntegerField("InputType"), 0},
                                 }};

// Finds the column by name and takes the value at its index, converted by its data type. Pass
// original = true for a deleted row, whose name and id are read as they were before the edit.
QVariant DeltaValue(const DataSet& rows, const DeltaRow& row, const QString& field, bool original = false)
{
    const Field& column = rows.FieldByName(field);
    return ToPublic(column.DataType(), (original ? row.originals : row.values)[column.Index()]);
}

// An id that no row has is no error: the answer is then an empty set that still carries all the
// fields. NewDocType relies on this by asking for id 0, so the client gets a set to append its new
// row to.
FacadeDataSet DocTypeRow(CallContext& context, int docTypeId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT %1 FROM document_types WHERE doc_type_id = :id").arg(kDocTypes.SelectList()),
                      kDocTypes.Fields(), {{QStringLiteral("id"), docTypeId}});
}

// The answer kind is " " (none, or empty as the demo writes it), "C", "P" or "F"; the direction
// "I", "O" or "N" (or empty).
void RequireSoundCodes(const DataSet& rows, const DeltaRow& row)
{
    // A null becomes an empty string here, so a field the client never set passes both checks. The
    // comparison is exact: "C" is accepted, while "c" or "Q" is refused.
    const QString type = DeltaValue(rows, row, QStringLiteral("Type")).toString();
    const QString direction = DeltaValue(rows, row, QStringLiteral("Direction")).toString();
    if (!QStringList{QString(), QStringLiteral(" "), QStringLiteral("C"), QStringLiteral("P"), QStringLiteral("F")}.contains(
            type) ||
        !QStringList{QString(), QStringLiteral("I"), QStringLiteral("O"), QStringLiteral("N")}.contains(direction))
        throw FacadeError(facade::kDocTypeInvalidCode);
}

// Works in two passes around the store: the first checks rows and collects events, the second
// picks the id to return. The order matters, because ids of new rows exist only after
// ApplyEditedRows. Returns the id of the last row that was not deleted, or 0 when the delta holds
// deletions alone.
int UpdateDocTypes(CallContext& context, const DataSet& docTypes)
{
    // Collected before the store is touched and recorded after it, so a delta that ApplyEditedRows
    // refuses gets no events from here.
    QList<std::pair<AdminEventAction, QString>> events;
    for (const DeltaRow& row : docTypes.DeltaRows()) {
        if (row.status == RowStatus::Deleted) {
            events.append({AdminEventAction::Delete, DeltaValue(docTypes, row, QStringLiteral("Name"), true).toString()});
            // A deleted template leaves its groups.
            SqlQuery(context.Db(), QStringLiteral("DELETE FROM document_group_types WHERE doc_type_id = :id"))
                .Bind(QStringLiteral("id"), DeltaValue(docTypes, row, QStringLiteral("DocTypeID"), true))
                .Exec();
            // A deleted row needs no check of its codes or casebook type, and its event is already
            // in the list.
            continue;
        }
        RequireSoundCodes(docTypes, row);
        // A null casebook type is allowed and skips the lookup. For a new row that names one,
        // NameOf is called for its refusal of an unknown id; the name it returns is dropped.
        const QVariant journalTypeId = DeltaValue(docTypes, row, QStringLiteral("JournalTypeID"));
        if (row.status == RowStatus::New && !journalTypeId.isNull())
            NameOf(context, kJournalTypeRecord, journalTypeId.toInt());
        // A row that was posted without changing anything in the store leaves no event.
        if (DeltaRowChangesStore(row))
            events.append({row.status == RowStatus::New ? AdminEventAction::Insert : AdminEventAction::Modify,
                           DeltaValue(docTypes, row, QStringLiteral("Name")).toString()});
    }
    QList<qint64> newIds;
    try {
        newIds = ApplyEditedRows(context.Db(), kDocTypes, docTypes);
    } catch (const StoreError& error) {
        // Only a constraint violation gets the facade's own code; any other store error goes on to
        // the caller as it is.
        if (error.Kind() != StoreErrorKind::Constraint)
            throw;
        throw FacadeError(facade::kDocTypeInUseCode);
    }
    for (const auto& [action, name] : events)
        RecordAdminEvent(context, QStringLiteral("DTpl"), action, name, QString());
    // The new ids are matched to the new rows by position, so they must come in delta order. With
    // rows new, modified (id 7), new and the ids {11, 12}, savedId goes 11, 7, 12 and 12 is
    // returned.
    int savedId = 0;
    int inserted = 0;
    for (const DeltaRow& row : docTypes.DeltaRows()) {
        if (row.status == RowStatus::New)
            savedId = int(newIds.value(inserted++));
        else if (row.status != RowStatus::Deleted)
            savedId = DeltaValue(docTypes, row, QStringLiteral("DocTypeID")).toInt();
    }
    return savedId;
}

// The version of the area whose templates need no casebook type; the lead renumbers it here alone.
constexpr int kTemplatesOfNoTypeVersion = 2;

// Dialect marks in the statement, such as {id} for the key column, are expanded for the kind of
// database before it runs.
void Run(Database& database, const QString& statement)
{
    SqlQuery(database, ExpandDialect(database.Kind(), statement)).Exec();
}

// SQLite changes no column in place: the table is built anew, with the group column or
// without it, filled and renamed (no table refers to it).
void RebuildTemplatesOnSqlite(Database& database, bool withGroupColumn)
{
    // The fragment carries its own trailing comma, so the list stays well formed when it is empty.
    const QString groupColumn = withGroupColumn ? QStringLiteral("doc_group_id, ") : QString();
    // The same list serves as target and source of the copy, which keeps each value in its own
    // column whatever order the old table has. It includes sign_wanted, so version 1 must have
    // run. Without the group column, the group of each template is not copied and is lost with the
    // old table.
    const QString columns =
        QStringLiteral("doc_type_id, journal_type_id, %1name, description, doc_name, type, direction, heading_id, "
                       "doc_form_id, tb_validated, tb_confirmed, tb_answered, tb_addressed, doc_watch, done_before, input_type, "
                       "show_address_dlg, sign_wanted")
            .arg(groupColumn);
    const QString groupColumnDefinition = withGroupColumn
                                              ? QStringLiteral("doc_group_id INTEGER REFERENCES document_groups (doc_group_id), ")
                                              : QString();
    // The difference that matters for version 2 is that journal_type_id has no NOT NULL here,
    // while its reference to journal_types stays, so a given casebook type must still exist.
    Run(database, QStringLiteral("CREATE TABLE document_types_new (doc_type_id {id}, "
                                 "journal_type_id INTEGER REFERENCES journal_types (journal_type_id), "
                                 "%1name VARCHAR(200) NOT NULL, "
                                 "description TEXT NOT NULL DEFAULT '', doc_name VARCHAR(50) NOT NULL DEFAULT '', "
                                 "type VARCHAR(1) NOT NULL DEFAULT '', direction VARCHAR(1) NOT NULL DEFAULT '', "
                                 "heading_id INTEGER REFERENCES terms (term_id), doc_form_id INTEGER, "
                                 "tb_validated BOOLEAN NOT NULL DEFAULT FALSE, tb_confirmed BOOLEAN NOT NULL DEFAULT FALSE, "
                                 "tb_answered BOOLEAN NOT NULL DEFAULT FALSE, tb_addressed BOOLEAN NOT NULL DEFAULT FALSE, "
                                 "doc_watch BOOLEAN NOT NULL DEFAULT FALSE, done_before INTEGER, "
                                 "input_type INTEGER NOT NULL DEFAULT 0, show_address_dlg BOOLEAN NOT NULL DEFAULT FALSE, "
                                 "sign_wanted BOOLEAN NOT NULL DEFAULT FALSE)")
                      .arg(groupColumnDefinition));
    // Both places marked %1 are filled by the one argument. The ids are copied as well, so
    // whatever names a template by id still finds it.
    Run(database, QStringLiteral("INSERT INTO document_types_new (%1) SELECT %1 FROM document_types").arg(columns));
    // The old table has to go before the rename, which needs its name free, and after the copy,
    // which reads it.
    Run(database, QStringLiteral("DROP TABLE document_types"));
    Run(database, QStringLiteral("ALTER TABLE document_types_new RENAME TO document_types"));
    // Dropping a table drops its indexes with it, so this one is made again on the renamed table.
    Run(database, QStringLiteral("CREATE INDEX document_types_by_journal_type ON document_types (journal_type_id)"));
}

void AllowTemplatesOfNoType(Database& database)
{
    // PostgreSQL can lift the NOT NULL in place. The rebuild keeps the group column, because it is
    // the next version that removes it.
    if (database.Kind() == DatabaseKind::PostgreSQL)
        Run(database, QStringLiteral("ALTER TABLE document_types ALTER COLUMN journal_type_id DROP NOT NULL"));
    else
        RebuildTemplatesOnSqlite(database, true);
}

// The groups hold their templates as pairs (the document area's document_group_types, filled
// from this column when it was made).
void DropTheTemplatesGroup(Database& database)
{
    // Must run after document_group_types has been filled, since the column is the source of those
    // pairs and neither branch saves its values.
    if (database.Kind() == DatabaseKind::PostgreSQL)
        Run(database, QStringLiteral("ALTER TABLE document_types DROP COLUMN doc_group_id"));
    else
        RebuildTemplatesOnSqlite(database, false);
}

} // namespace

QList<Migration> AdminDocTypeMigrations()
{
    // The first step is plain SQL that suits both databases. The later two have an empty statement
    // list and a function instead, because what they run depends on the database kind. They build
    // on each other: the rebuild of version 2 copies the column that version 1 adds.
    return {{QStringLiteral("admindoctype"),
             1,
             QStringLiteral("the attestation wish of the document templates"),
             {QStringLiteral("ALTER TABLE document_types ADD COLUMN sign_wanted BOOLEAN NOT NULL DEFAULT FALSE")},
             {}},
            {QStringLiteral("admindoctype"),
             kTemplatesOfNoTypeVersion,
             QStringLiteral("document templates of no casebook type"),
             {},
             AllowTemplatesOfNoType},
            {QStringLiteral("admindoctype"),
             kTemplatesOfNoTypeVersion + 1,
             QStringLiteral("document templates in groups only as pairs"),
             {},
             DropTheTemplatesGroup}};
}

void RegisterAdminDocTypeFacade(Dispatcher& dispatcher)
{
    // The aliases give the columns the field names declared below. The id in the ordering keeps
    // templates of the same name in a fixed order.
    dispatcher.Register(facade::GetDocTypes, FacadeCaller::Administrator, [](CallContext& context) {
        return SelectRows(context,
                          QStringLiteral("SELECT doc_type_id AS DocTypeID, name AS Name, description AS Description "
                                         "FROM document_types ORDER BY name, doc_type_id"),
                          {IntegerField("DocTypeID"), TextField("Name", 200), MemoField("Description")});
    });
    dispatcher.Register(facade::GetDocType, FacadeCaller::Administrator, DocTypeRow);
    dispatcher.Register(facade::NewDocType, FacadeCaller::Administrator,
                        [](CallContext& context) { return DocTypeRow(context, 0); });
    // Reading is open to an administrator, but saving asks for a system administrator.
    dispatcher.Register(facade::UpdateDocTypes, FacadeCaller::SystemAdministrator,
                        [](CallContext& context, const FacadeDataSet& docTypes) { return UpdateDocTypes(context, *docTypes); });
    dispatcher.Register(facade::GetDocForms, FacadeCaller::Administrator, [](CallContext& context) {
        return SelectRows(context,
                          QStringLiteral("SELECT DocFormId AS DocFormID, FormName AS FormName FROM doc_forms "
                                         "ORDER BY FormName, DocFormId"),
                          {IntegerField("DocFormID"), TextField("FormName", 100)});
    });
    // The join takes the name from terms, so a heading whose term is missing does not appear.
    // Headings follow their sort order, and the name decides between equal ones.
    dispatcher.Register(facade::GetDocHeadings, FacadeCaller::Administrator, [](CallContext& context) {
        return SelectRows(context,
                          QStringLiteral("SELECT h.term_id AS TermID, t.term_name AS TermName FROM document_headings h "
                                         "JOIN terms t ON t.term_id = h.term_id ORDER BY h.sort_order, t.term_name"),
                          {IntegerField("TermID"), TextField("TermName", 200)});
    });
}

} // namespace qor
