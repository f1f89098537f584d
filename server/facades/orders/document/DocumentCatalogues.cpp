/*
 * Answers the lookups that documents are written from and listed with. Where a casebook type or a
 * document guards the rows, the right is checked first; then one query with bound ids is run and
 * turned into a recordset by ExecToDataSet, with the matching layout from DocumentFacade.
 * Templates are the special case: several casebook types may offer the same one, and read access
 * to one of them is enough.
 */
#include "DocumentCatalogues.h"

#include "CallContext.h"
#include "DataRowAccess.h"
#include "DataSet.h"
#include "DocumentFacade.h"
#include "Documents.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "Session.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace DocumentFacade;

// Read access to the journal type of the catalogue row the select finds by :id; nothing for
// no row.
void RequireReadableRow(CallContext& context, const QString& select, int id)
{
    // The select has to return the journal type id as its first column and name its parameter :id.
    const QVariant journalTypeId = SqlQuery(context.Db(), select).Bind(QStringLiteral("id"), id).ExecScalar();
    if (journalTypeId.isNull())
        context.NoteRightsChecked(); // no row to show
    else
        RequireJournalTypeAccess(context, journalTypeId.toInt(), JournalAccess::Read);
}

// The casebook types offering a template, bound as :id: its own and those of the groups holding it.
const QString kTemplateTypes = QStringLiteral(
    "SELECT journal_type_id FROM document_types WHERE doc_type_id = :id AND journal_type_id IS NOT NULL "
    "UNION SELECT g.journal_type_id FROM document_group_types p "
    "JOIN document_groups g ON g.doc_group_id = p.doc_group_id WHERE p.doc_type_id = :id");

// Read access to one of the casebook types offering the template; nothing for a template none
// offers (or none of that id).
void RequireReadableTemplate(CallContext& context, int docTypeId)
{
    // The union drops duplicates, so a casebook type that owns the template and also holds it in a
    // group is tried once.
    SqlQuery types(context.Db(), kTemplateTypes);
    types.Bind(QStringLiteral("id"), docTypeId).Exec();
    const Session& session = context.CurrentSession();
    // The last casebook type that did not grant read access. 0 means that the loop met no type at
    // all, which relies on real ids not being 0.
    int refused = 0;
    while (types.Next()) {
        const int journalTypeId = types.Value(0).toInt();
        // The access level is compared here and not required, because a refusal by one casebook
        // must not end the call while another may still grant it. For a template owned by type 1
        // and held by a group of type 2, a user who reads only type 2 fails on the one, passes on
        // the other and is let in.
        if (UserJournalTypeAccess(context.Db(), session.userId, session.unitId, journalTypeId) >= int(JournalAccess::Read)) {
            context.NoteRightsChecked();
            return;
        }
        refused = journalTypeId;
    }
    // With every type refusing, the ordinary check is run on the last of them, so that the refusal
    // takes the same form as for a casebook asked for directly.
    if (refused == 0)
        context.NoteRightsChecked(); // no casebook to guard
    else
        RequireJournalTypeAccess(context, refused, JournalAccess::Read);
}

// Fixed text that DocType puts into its select; the template id itself is bound as a parameter.
const QString kDocTypeColumns = QStringLiteral(
    "doc_form_id AS DocFormId, doc_name AS DocName, name AS Name, doc_type_id AS DocTypeId, direction AS Direction, "
    "heading_id AS HeadingId, type AS Type, tb_validated AS TBValidated, tb_confirmed AS TBConfirmed, "
    "tb_answered AS TBAnswered, tb_addressed AS TBAddressed, doc_watch AS DocWatch, done_before AS DoneBefore, "
    "input_type AS InputType, show_address_dlg AS ShowAddressDlg");

} // namespace

namespace DocumentCatalogues {

FacadeDataSet TemplateGroups(CallContext& context, int journalTypeId)
{
    // Checked before the query, so a caller without access gets a refusal and not an empty list.
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    SqlQuery query(context.Db(), QStringLiteral("SELECT name AS Name, doc_group_id AS DocGroupId FROM document_groups "
                                                "WHERE journal_type_id = :type ORDER BY sort_order, name"));
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, TemplateGroupFields());
}

FacadeDataSet GroupTemplates(CallContext& context, int docGroupId)
{
    // The group's casebook type decides, not the type that owns each template: whoever may read
    // the group also sees the templates it shares from another casebook.
    RequireReadableRow(context, QStringLiteral("SELECT journal_type_id FROM document_groups WHERE doc_group_id = :id"),
                       docGroupId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT t.type AS Type, t.name AS Name, t.doc_type_id AS DocTypeId, "
                                                "t.description AS Description FROM document_group_types p "
                                                "JOIN document_types t ON t.doc_type_id = p.doc_type_id "
                                                "WHERE p.doc_group_id = :id ORDER BY t.name, t.doc_type_id"));
    query.Bind(QStringLiteral("id"), docGroupId);
    return ExecToDataSet(query, GroupTemplateFields());
}

FacadeDataSet DocType(CallContext& context, int docTypeId)
{
    RequireReadableTemplate(context, docTypeId);
    SqlQuery query(context.Db(), QStringLiteral("SELECT %1 FROM document_types WHERE doc_type_id = :id").arg(kDocTypeColumns));
    query.Bind(QStringLiteral("id"), docTypeId);
    return ExecToDataSet(query, DocTypeFields());
}

// The groups are searched in a subquery and not joined, so a template that the type owns and two
// of its groups hold is still listed once.
FacadeDataSet DocumentTypes(CallContext& context, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // The type's own templates and those its groups hold.
    SqlQuery query(context.Db(), QStringLiteral("SELECT name AS Name, type AS Type, doc_type_id AS DocTypeId "
                                                "FROM document_types WHERE journal_type_id = :type OR doc_type_id IN "
                                                "(SELECT p.doc_type_id FROM document_group_types p JOIN document_groups g "
                                                "ON g.doc_group_id = p.doc_group_id WHERE g.journal_type_id = :type) "
                                                "ORDER BY name, doc_type_id"));
    // One bind by name serves both places where :type stands in the statement.
    query.Bind(QStringLiteral("type"), journalTypeId);
    return ExecToDataSet(query, DocumentTypeFields());
}

FacadeDataSet Headings(CallContext& context)
{
    // Inactive headings are returned as well, with Active to tell them apart. A heading whose term
    // is gone drops out through the join.
    SqlQuery query(context.Db(), QStringLiteral("SELECT h.term_id AS TermId, t.term_name AS TermName, h.active AS Active "
                                                "FROM document_headings h JOIN terms t ON t.term_id = h.term_id "
                                                "ORDER BY h.sort_order, t.term_name"));
    return ExecToDataSet(query, HeadingFields());
}

FacadeDataSet FormState(CallContext& context, int docFormId)
{
    // Only the name and state are read; the stored layout in the Form column is not fetched.
    SqlQuery query(context.Db(), QStringLiteral("SELECT DocFormId, FormName, Active FROM doc_forms WHERE DocFormId = :id"));
    query.Bind(QStringLiteral("id"), docFormId);
    return ExecToDataSet(query, FormStateFields());
}

// Takes a plain Database, so there is no call context to check rights against; that is left to the
// caller, here and in PersonRows.
FacadeDataSet AddressRows(Database& database, int addressId)
{
    SqlQuery query(database, QStringLiteral("SELECT address_id AS AddressId, name AS Name, address1 AS Address1, "
                                            "address2 AS Address2, zip_code AS ZipCode, city AS City, eid AS EID "
                                            "FROM addresses WHERE address_id = :id"));
    query.Bind(QStringLiteral("id"), addressId);
    return ExecToDataSet(query, AddressFields());
}

FacadeDataSet PersonRows(Database& database, int personId)
{
    SqlQuery query(database, QStringLiteral("SELECT person_id AS PersonId, name AS Name, title AS Title "
                                            "FROM address_persons WHERE person_id = :id"));
    query.Bind(QStringLiteral("id"), personId);
    return ExecToDataSet(query, PersonFields());
}

FacadeDataSet AddressMessageTypes(CallContext& context, int addressId)
{
    // Active belongs to the message type and not to the address: a type switched off there is
    // still listed for each address that has it, marked inactive.
    SqlQuery query(context.Db(), QStringLiteral("SELECT a.msg_type AS MsgType, t.active AS Active "
                                                "FROM address_message_types a JOIN msg_types t ON t.msg_type = a.msg_type "
                                                "WHERE a.address_id = :id ORDER BY a.msg_type"));
    query.Bind(QStringLiteral("id"), addressId);
    return ExecToDataSet(query, MessageTypeFields());
}

FacadeDataSet AttachmentList(CallContext& context, int patientId, int journalTypeId)
{
    RequireJournalTypeAccess(context, journalTypeId, JournalAccess::Read);
    // The join on newest_version keeps just the attachments of the current version: for a document
    // at version 3, rows of versions 1 and 2 do not match. Deleted documents are left out, and
    // private ones appear only when they belong to the unit the call is scoped to.
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT a.attachment_name AS AttachmentName, a.attachment_type AS AttachmentType, "
                                  "a.data_row_id AS DataRowID FROM document_attachments a "
                                  "JOIN data_rows h ON h.data_row_id = a.data_row_id AND h.newest_version = a.version "
                                  "WHERE h.patient_id = :patient AND h.journal_type_id = :type AND h.deleted = :no "
                                  "AND (h.is_private = :no OR h.unit_id = :unit) "
                                  "ORDER BY a.data_row_id, a.sort_order"));
    // :no serves both the deleted and the private test, so its value must stay false.
    query.Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("no"), false)
        .Bind(QStringLiteral("unit"), context.ScopeUnitId());
    return ExecToDataSet(query, AttachmentListFields());
}

FacadeDataSet SentMessages(CallContext& context, int dataRowId)
{
    // Called for its check alone; it has to come before the query, which itself filters on nothing
    // but the document.
    Documents::ReadableDocument(context, dataRowId);
    // Data row id and co-class are matched together, so messages of another co-class are not
    // counted as the document's. Messages sent at the same moment are ordered by message id.
    SqlQuery query(context.Db(), QStringLiteral("SELECT version AS Version, sent AS MsgCreated FROM out_messages "
                                                "WHERE data_row_id = :id AND state = 'S' AND co_class = :coClass "
                                                "ORDER BY sent, message_id"));
    query.Bind(QStringLiteral("id"), dataRowId).Bind(QStringLiteral("coClass"), QString::fromLatin1(kCoClass.name));
    return ExecToDataSet(query, SentMessageFields());
}

FacadeDataSet ToSendEntries(CallContext& context, int dataRowId)
{
    Documents::ReadableDocument(context, dataRowId);
    // The co-class is part of the match here too, taken from the same constant as in SentMessages.
    SqlQuery query(context.Db(), QStringLiteral("SELECT data_row_id AS DataRowID, title AS Title FROM to_send_list "
                                                "WHERE data_row_id = :id AND co_class = :coClass"));
    query.Bind(QStringLiteral("id"), dataRowId).Bind(QStringLiteral("coClass"), QString::fromLatin1(kCoClass.name));
    return ExecToDataSet(query, ToSendEntryFields());
}

} // namespace DocumentCatalogues

} // namespace qor
