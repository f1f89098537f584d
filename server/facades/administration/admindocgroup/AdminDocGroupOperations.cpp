#include "AdminDocGroupOperations.h"

#include "AdminDocGroupFacade.h"
#include "AdminEvents.h"
#include "AdminOperations.h"
#include "DataSetValue.h"
#include "EditableTable.h"
#include "LookupRows.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminDocGroupFacade;

const EditableTable kGroups = {QStringLiteral("document_groups"),
                               {
                                   {QStringLiteral("doc_group_id"), IntegerField("DocGroupID")},
                                   {QStringLiteral("journal_type_id"), IntegerField("JournalTypeID")},
                                   {QStringLiteral("name"), TextField("Name", 200), QString()},
                               }};

const TNamedRecord kGroupRecord{QStringLiteral("SELECT name FROM document_groups WHERE doc_group_id = :id"),
                                facade::kGroupUnknownCode};
const TNamedRecord kDocTypeRecord{QStringLiteral("SELECT name FROM document_types WHERE doc_type_id = :id"),
                                  facade::kDocTypeUnknownCode};

QVariant DeltaValue(const DataSet& rows, const DeltaRow& row, const QString& field, bool original)
{
    const Field& column = rows.FieldByName(field);
    return ToPublic(column.DataType(), (original ? row.originals : row.values)[column.Index()]);
}

FacadeDataSet Groups(CallContext& context, int journalTypeId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT %1 FROM document_groups WHERE journal_type_id = :type "
                                     "ORDER BY sort_order, name, doc_group_id")
                          .arg(kGroups.SelectList()),
                      kGroups.Fields(), {{QStringLiteral("type"), journalTypeId}});
}

void UpdateGroups(CallContext& context, const DataSet& groups)
{
    struct Event {
        AdminEventAction action;
        QString group;
        QString journalType;
    };
    QList<Event> events;
    for (const DeltaRow& row : groups.DeltaRows()) {
        const bool deleted = row.status == RowStatus::Deleted;
        const QVariant journalTypeId = DeltaValue(groups, row, QStringLiteral("JournalTypeID"), deleted);
        const QString typeName = NameOf(context, kJournalTypeRecord, journalTypeId.toInt());
        if (deleted) {
            const int groupId = DeltaValue(groups, row, QStringLiteral("DocGroupID"), true).toInt();
            events.append({AdminEventAction::Delete, NameOf(context, kGroupRecord, groupId), typeName});
            SqlQuery(context.Db(), QStringLiteral("DELETE FROM document_group_types WHERE doc_group_id = :id"))
                .Bind(QStringLiteral("id"), groupId)
                .Exec();
        } else if (DeltaRowChangesStore(row)) {
            events.append({row.status == RowStatus::New ? AdminEventAction::Insert : AdminEventAction::Modify,
                           DeltaValue(groups, row, QStringLiteral("Name"), false).toString(), typeName});
        }
    }
    ApplyEditedRows(context.Db(), kGroups, groups);
    for (const Event& event : events)
        RecordAdminEvent(context, QStringLiteral("DGrp"), event.action, event.group, event.journalType);
}

FacadeDataSet DocTypes(CallContext& context)
{
    return SelectRows(context,
                      QStringLiteral("SELECT doc_type_id AS DocTypeID, name AS Name FROM document_types "
                                     "ORDER BY name, doc_type_id"),
                      {IntegerField("DocTypeID"), TextField("Name", 200)});
}

FacadeDataSet GroupDocTypes(CallContext& context, int groupId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT t.doc_type_id AS DocTypeID, t.name AS Name, t.description AS Description "
                                     "FROM document_group_types p JOIN document_types t ON t.doc_type_id = p.doc_type_id "
                                     "WHERE p.doc_group_id = :group ORDER BY t.name, t.doc_type_id"),
                      {IntegerField("DocTypeID"), TextField("Name", 200), MemoField("Description")},
                      {{QStringLiteral("group"), groupId}});
}

bool InGroup(CallContext& context, int groupId, int docTypeId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT 1 FROM document_group_types "
                                                 "WHERE doc_group_id = :group AND doc_type_id = :type"))
        .Bind(QStringLiteral("group"), groupId)
        .Bind(QStringLiteral("type"), docTypeId)
        .ExecScalar()
        .isValid();
}

// Any template joins any group; a template in the group already changes nothing.
void AddGroupDocType(CallContext& context, int groupId, int docTypeId)
{
    const QString groupName = NameOf(context, kGroupRecord, groupId);
    const QString typeName = NameOf(context, kDocTypeRecord, docTypeId);
    if (InGroup(context, groupId, docTypeId))
        return;
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO document_group_types (doc_group_id, doc_type_id) "
                                          "VALUES (:group, :type)"))
        .Bind(QStringLiteral("group"), groupId)
        .Bind(QStringLiteral("type"), docTypeId)
        .Exec();
    RecordAdminEvent(context, QStringLiteral("DGrT"), AdminEventAction::Insert, groupName, typeName);
}

// A template outside the group changes nothing; the template stays in its other groups.
void RemoveGroupDocType(CallContext& context, int groupId, int docTypeId)
{
    const QString groupName = NameOf(context, kGroupRecord, groupId);
    if (!InGroup(context, groupId, docTypeId))
        return;
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM document_group_types WHERE doc_group_id = :group AND doc_type_id = :type"))
        .Bind(QStringLiteral("group"), groupId)
        .Bind(QStringLiteral("type"), docTypeId)
        .Exec();
    RecordAdminEvent(context, QStringLiteral("DGrT"), AdminEventAction::Delete, groupName,
                     NameOf(context, kDocTypeRecord, docTypeId));
}

} // namespace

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
