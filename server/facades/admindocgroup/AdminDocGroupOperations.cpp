/*
 * Lists the document groups of a casebook type, writes back an edited set of them and moves
 * templates in and out of a group. Membership has no table of its own: it is
 * document_types.doc_group_id, so a template stands in at most one group. The changing functions
 * first resolve the names of what they touch, which also refuses an unknown group or casebook
 * type, then write, and record the admin event last. kGroups describes the group table for reading
 * and writing alike.
 */
#include "AdminDocGroupOperations.h"

#include "AdminDocGroupFacade.h"
#include "AdminEvents.h"
#include "AdminOperations.h"
#include "DataSetValue.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminDocGroupFacade;

// Groups selects and types its columns by this description and ApplyEditedRows writes by it, so a
// field added here reaches both directions. sort_order is left out: it orders the groups, but the
// client neither gets nor sets it.
const EditableTable kGroups = {QStringLiteral("document_groups"),
                               {
                                   {QStringLiteral("doc_group_id"), IntegerField("DocGroupID")},
                                   {QStringLiteral("journal_type_id"), IntegerField("JournalTypeID")},
                                   {QStringLiteral("name"), TextField("Name", 200), QString()},
                               }};

const TNamedRecord kGroupRecord{QStringLiteral("SELECT name FROM document_groups WHERE doc_group_id = :id"),
                                facade::kGroupUnknownCode};

// A cell of a changed row, either as it was fetched (original) or as it was edited. UpdateGroups
// takes the fetched side for deleted rows.
QVariant DeltaValue(const DataSet& rows, const DeltaRow& row, const QString& field, bool original)
{
    const Field& column = rows.FieldByName(field);
    return ToPublic(column.DataType(), (original ? row.originals : row.values)[column.Index()]);
}

// A casebook type without groups, or an unknown one, gives an empty set. Groups of equal
// sort_order fall back to the name and then the id, which keeps the order fixed even for equal
// names.
FacadeDataSet Groups(CallContext& context, int journalTypeId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT %1 FROM document_groups WHERE journal_type_id = :type "
                                     "ORDER BY sort_order, name, doc_group_id")
                          .arg(kGroups.SelectList()),
                      kGroups.Fields(), {{QStringLiteral("type"), journalTypeId}});
}

// Works in two passes: the loop collects the events and frees the templates of deleted groups
// while the group rows still exist, then all rows are written at once and the events recorded.
// Looking up a deleted group's name after the write would find nothing.
void UpdateGroups(CallContext& context, const DataSet& groups)
{
    // Holds names instead of ids, as a deleted group can no longer be looked up when its event is
    // recorded.
    struct Event {
        AdminEventAction action;
        QString group;
        QString journalType;
    };
    QList<Event> events;
    for (const DeltaRow& row : groups.DeltaRows()) {
        const bool deleted = row.status == RowStatus::Deleted;
        const QVariant journalTypeId = DeltaValue(groups, row, QStringLiteral("JournalTypeID"), deleted);
        // Runs for every row of the delta, so a group for an unknown casebook type is refused
        // here, before ApplyEditedRows writes any group.
        const QString typeName = NameOf(context, kJournalTypeRecord, journalTypeId.toInt());
        if (deleted) {
            const int groupId = DeltaValue(groups, row, QStringLiteral("DocGroupID"), true).toInt();
            // The name comes from the table and not from the delta, so the event shows the stored
            // name even if the row was edited before it was deleted.
            events.append({AdminEventAction::Delete, NameOf(context, kGroupRecord, groupId), typeName});
            // The templates must let go first, or they would point to a group that is gone. They
            // keep their casebook type and can join another group.
            SqlQuery(context.Db(), QStringLiteral("UPDATE document_types SET doc_group_id = NULL WHERE doc_group_id = :id"))
                .Bind(QStringLiteral("id"), groupId)
                .Exec();
        } else if (DeltaRowChangesStore(row)) {
            // A rename is recorded under the new name only: "Outgoing" changed to "Sent" gives "M"
            // with "Sent".
            events.append({row.status == RowStatus::New ? AdminEventAction::Insert : AdminEventAction::Modify,
                           DeltaValue(groups, row, QStringLiteral("Name"), false).toString(), typeName});
        }
    }
    // Comes after the loop, which needs the old rows, and before the events, so that a failing
    // write leaves none recorded.
    ApplyEditedRows(context.Db(), kGroups, groups);
    for (const Event& event : events)
        RecordAdminEvent(context, QStringLiteral("DGrp"), event.action, event.group, event.journalType);
}

// Templates of all casebook types, grouped or not; DocGroupID is null for one that stands in no
// group.
FacadeDataSet DocTypes(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT doc_type_id AS DocTypeID, journal_type_id AS JournalTypeID, "
                                     "doc_group_id AS DocGroupID, name AS Name FROM document_types ORDER BY name, doc_type_id"),
                      {IntegerField("DocTypeID"), IntegerField("JournalTypeID"), IntegerField("DocGroupID"),
                       TextField("Name", 200)});
}

FacadeDataSet GroupDocTypes(CallContext& context, int groupId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT doc_type_id AS DocTypeID, name AS Name, description AS Description "
                                     "FROM document_types WHERE doc_group_id = :group ORDER BY name, doc_type_id"),
                      {IntegerField("DocTypeID"), TextField("Name", 200), MemoField("Description")},
                      {{QStringLiteral("group"), groupId}});
}

// Refuses in a fixed order, each with its own code: an unknown group, a template that does not fit
// it, a template that already has a group. The last also holds for a template that is already in
// this very group.
void AddGroupDocType(CallContext& context, int groupId, int docTypeId)
{
    const QString groupName = NameOf(context, kGroupRecord, groupId);
    const QVariantHash pair = {{QStringLiteral("group"), groupId}, {QStringLiteral("type"), docTypeId}};
    // The join finds a row when the template has the group's casebook type or none at all. A group
    // of "Primary care" thus takes its "Referral" but not the "Report" of "School health", and an
    // unknown template fails the same way.
    RequireRow(context,
               QStringLiteral("SELECT 1 FROM document_types t JOIN document_groups g "
                              "ON g.journal_type_id = t.journal_type_id OR t.journal_type_id IS NULL "
                              "WHERE g.doc_group_id = :group AND t.doc_type_id = :type"),
               pair, facade::kDocTypeUnknownCode);
    // The row is known to exist by now, so null can only mean that the template has no group.
    const QVariant current = SqlQuery(context.Db(), QStringLiteral("SELECT doc_group_id FROM document_types WHERE doc_type_id = :id"))
                                 .Bind(QStringLiteral("id"), docTypeId)
                                 .ExecScalar();
    if (!current.isNull())
        throw FacadeError(facade::kDocTypeGroupedCode);
    // A template of no casebook type becomes one of the group's type, whose casebooks offer it.
    SqlQuery(context.Db(), QStringLiteral("UPDATE document_types SET doc_group_id = :group, journal_type_id = "
                                          "(SELECT journal_type_id FROM document_groups WHERE doc_group_id = :group) "
                                          "WHERE doc_type_id = :type"))
        .Bind(QStringLiteral("group"), groupId)
        .Bind(QStringLiteral("type"), docTypeId)
        .Exec();
    const QString typeName = SqlQuery(context.Db(), QStringLiteral("SELECT name FROM document_types WHERE doc_type_id = :id"))
                                 .Bind(QStringLiteral("id"), docTypeId)
                                 .ExecScalar()
                                 .toString();
    RecordAdminEvent(context, QStringLiteral("DGrT"), AdminEventAction::Insert, groupName, typeName);
}

// A template outside the group changes nothing.
void RemoveGroupDocType(CallContext& context, int groupId, int docTypeId)
{
    // Needed for the event, and it refuses an unknown group; only a template outside a known group
    // is passed over in silence.
    const QString groupName = NameOf(context, kGroupRecord, groupId);
    // Asking for the group as well makes this both the lookup of the name and the test of
    // membership.
    const QVariant typeName = SqlQuery(context.Db(), QStringLiteral("SELECT name FROM document_types WHERE doc_type_id = :type "
                                                                    "AND doc_group_id = :group"))
                                  .Bind(QStringLiteral("type"), docTypeId)
                                  .Bind(QStringLiteral("group"), groupId)
                                  .ExecScalar();
    if (!typeName.isValid())
        return;
    // Only the group is cleared. A template that got its casebook type by joining keeps it.
    SqlQuery(context.Db(), QStringLiteral("UPDATE document_types SET doc_group_id = NULL WHERE doc_type_id = :type"))
        .Bind(QStringLiteral("type"), docTypeId)
        .Exec();
    RecordAdminEvent(context, QStringLiteral("DGrT"), AdminEventAction::Delete, groupName, typeName.toString());
}

} // namespace

// The groups are shared by all units, so reading is open to administrators and changing is kept
// for system administrators.
void RegisterAdminDocGroupFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetDocGroups, FacadeCaller::Administrator, Groups);
    dispatcher.Register(facade::UpdateDocGroups, FacadeCaller::SystemAdministrator,
                              [](CallContext& context, const FacadeDataSet& groups) { UpdateGroups(context, *groups); });
    dispatcher.Register(facade::GetDocTypes, FacadeCaller::Administrator, DocTypes);
    dispatcher.Register(facade::AddGroupDocType, FacadeCaller::SystemAdministrator, AddGroupDocType);
    dispatcher.Register(facade::RemoveGroupDocType, FacadeCaller::SystemAdministrator, RemoveGroupDocType);
    dispatcher.Register(facade::GetGroupDocTypes, FacadeCaller::Administrator, GroupDocTypes);
}

} // namespace qor
