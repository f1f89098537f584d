/*
 * Lists, adds and removes the links between shares and casebook types. Both changes follow one
 * path: check for the system administrator, build a TShareLink, which proves that the two records
 * exist and fetches their names, then run the statement with its keys and record the event. An
 * event is written only if a row of share_journal_types was really added or removed, so repeating
 * a call is harmless and silent.
 */
#include "AdminShareJournalTypes.h"

#include "AdminEvents.h"
#include "AdminJournalTypeFacade.h"
#include "AdminJournalTypeStore.h"
#include "AdminOperations.h"
#include "AdminShareFacade.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace AdminJournalTypeFacade;

// Tells NameOf how to find a share's name by :id and which code to throw when there is none.
const TNamedRecord kShareRecord{QStringLiteral("SELECT share_name FROM shares WHERE share_id = :id"), kShareNotFoundCode};

// Its placeholders :share and :type are the ones BindKeys fills; rename them in both places or in
// neither.
const QString kShareKeyCondition = QStringLiteral("share_id = :share AND journal_type_id = :type");

// The names of the pair, Name1 and Name2 of their "JSha" event; 1162 or 1035 for an unknown one.
struct TShareLink {
    // Members are initialized in the order of their declaration, so the type is looked up before
    // the share: if both are unknown, the type's code is the one reported.
    TShareLink(CallContext& context, int shareId, int journalTypeId)
        : shareId(shareId), journalTypeId(journalTypeId), journalTypeName(NameOf(context, kJournalTypeRecord, journalTypeId)),
          shareName(NameOf(context, kShareRecord, shareId))
    {
    }

    // Returns the query it was given, so that the call to execute it can follow in the same
    // expression.
    SqlQuery& BindKeys(SqlQuery& query) const
    {
        return query.Bind(QStringLiteral("share"), shareId).Bind(QStringLiteral("type"), journalTypeId);
    }

    void Record(CallContext& context, AdminEventAction action) const
    {
        RecordAdminEvent(context, QStringLiteral("JSha"), action, journalTypeName, shareName);
    }

    int shareId;
    int journalTypeId;
    QString journalTypeName;
    QString shareName;
};

FacadeDataSet ShareJournalTypes(CallContext& context, int shareId)
{
    // The rows are full type records, as GetJournalType gives them, and not bare link rows. An
    // unknown share gives an empty list, as no name is looked up here.
    return SelectRows(context,
                      JournalTypeRecordSelect() + QStringLiteral("JOIN share_journal_types s ON s.journal_type_id = "
                                                                 "t.journal_type_id WHERE s.share_id = :share "
                                                                 "ORDER BY t.name, t.journal_type_id"),
                      JournalTypeFields(), {{QStringLiteral("share"), shareId}});
}

// A share is every unit's: its links are the system administrator's (197).
// Nothing when the pair is linked already.
void LinkShareToJournalType(CallContext& context, int shareId, int journalTypeId)
{
    RequireSystemAdmin(context);
    // Built before any statement runs, so an unknown id ends the call with its own code and not
    // with a database error.
    const TShareLink link(context, shareId, journalTypeId);
    SqlQuery exists(context.Db(), QStringLiteral("SELECT COUNT(*) FROM share_journal_types WHERE ") + kShareKeyCondition);
    // Returning here skips the event as well as the INSERT.
    if (link.BindKeys(exists).ExecScalar().toInt() > 0)
        return;
    SqlQuery insert(context.Db(),
                    QStringLiteral("INSERT INTO share_journal_types (share_id, journal_type_id) VALUES (:share, :type)"));
    link.BindKeys(insert).Exec();
    link.Record(context, AdminEventAction::Insert);
}

// The event only when there was a link.
void UnlinkShareFromJournalType(CallContext& context, int shareId, int journalTypeId)
{
    RequireSystemAdmin(context);
    // Here too both records must exist: removing a link from an unknown share is an error, while
    // removing a link that is not there does nothing.
    const TShareLink link(context, shareId, journalTypeId);
    SqlQuery remove(context.Db(), QStringLiteral("DELETE FROM share_journal_types WHERE ") + kShareKeyCondition);
    // The count of deleted rows shows whether there was a link, so no query is needed beforehand.
    if (link.BindKeys(remove).Exec().RowsAffected() > 0)
        link.Record(context, AdminEventAction::Delete);
}

} // namespace

// Registers the changes for the system administrator, the same rule the handlers check again
// through RequireSystemAdmin.
void RegisterShareJournalTypeOperations(Dispatcher& dispatcher)
{
    dispatcher.Register(GetShareJournalTypes, FacadeCaller::Administrator, ShareJournalTypes);
    dispatcher.Register(AddShareJournalType, FacadeCaller::SystemAdministrator, LinkShareToJournalType);
    dispatcher.Register(RemoveShareJournalType, FacadeCaller::SystemAdministrator, UnlinkShareFromJournalType);
}

} // namespace qor
