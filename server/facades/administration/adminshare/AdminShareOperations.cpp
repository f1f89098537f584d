/*
 * Lists, stores and deletes shares, each a name given to one module, and writes an admin event for
 * every insert, change and deletion. The reads go through ShareRows, which differs per operation
 * just in its WHERE clause. A save is checked, applied through kSharesTable and then read back by
 * name for its event; a deletion collects what its event needs before the row goes. The rights are
 * checked both at registration and again inside the operations. The migration must have run before
 * any of this, and the demo data needs the casebook types it links to.
 */
#include "AdminShareOperations.h"

#include "AdminEvents.h"
#include "AdminShareFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "DemoData.h"
#include "DemoWriter.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// Both ends are included. ShareableModules and RequireValidShare use the same range, so each
// module offered is also accepted on save.
constexpr int kFirstModuleId = 1;
constexpr int kLastModuleId = 31;

// The queries, the saves and the CREATE TABLE statement of the migration all come from this one
// definition, so a column changed here changes the migration's statement as well.
const EditableTable kSharesTable = {
    QStringLiteral("shares"),
    {
        {QStringLiteral("share_id"), IntegerField(QString(kShareIdField))},
        {QStringLiteral("share_name"), TextField(QString(kShareNameField), kShareNameLength), {}, true},
        {QStringLiteral("module_id"), IntegerField(QString(kShareModuleIdField)), {}, true},
    },
};

// `condition` becomes part of the SQL text, so values belong in `bindings` under the placeholder
// names it uses. The id as second sort key keeps shares of the same name in a fixed order.
QCborArray ShareRows(CallContext& context, const QString& condition, const QVariantHash& bindings = {})
{
    RequireSystemAdmin(context);
    SqlQuery query(
        context.Db(),
        QStringLiteral("SELECT %1 FROM shares %2 ORDER BY share_name, share_id").arg(kSharesTable.SelectList(), condition));
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return RowsResult(query, kSharesTable.Fields());
}

QCborArray AllShares(CallContext& context)
{
    return ShareRows(context, {});
}

// An unknown id gives an empty result, not an error.
QCborArray OneShare(CallContext& context, int shareId)
{
    return ShareRows(context, QStringLiteral("WHERE share_id = :id"), {{QStringLiteral("id"), shareId}});
}

// The condition is never true, so the answer has the fields of a share but no record; the caller
// inserts its new share into it and sends it to SaveShare.
QCborArray NoShare(CallContext& context)
{
    return ShareRows(context, QStringLiteral("WHERE 1 = 0"));
}

// Every clinical module can be shared, in the order of its id.
FacadeDataSet ShareableModules(CallContext& context)
{
    RequireSystemAdmin(context);
    auto modules = std::make_unique<DataSet>();
    modules->AddFieldDef(IntegerField(QString(kShareModuleIdField)));
    for (int moduleId = kFirstModuleId; moduleId <= kLastModuleId; ++moduleId) {
        modules->Append();
        modules->FieldByIndex(0).SetAsInteger(moduleId);
        modules->Post();
    }
    // Done after the last Post, so the 31 appended rows go out as plain data and not as pending
    // inserts.
    modules->AcceptChanges();
    return modules;
}

// Looks at the new values of the row, before anything is written. A name of three spaces is
// refused as empty, yet the length is taken untrimmed, as the name is stored untrimmed.
void RequireValidShare(const DataSet& delta, const DeltaRow& row)
{
    const QString name = row.values[delta.FieldByName(QString(kShareNameField)).Index()].toString();
    if (name.trimmed().isEmpty() || name.size() > kShareNameLength)
        throw FacadeError(kShareNameInvalidCode);
    const QVariant moduleId = row.values[delta.FieldByName(QString(kShareModuleIdField)).Index()];
    // A module id of 0 or 32 is refused, 1 and 31 pass. Text that is no number converts to 0 and
    // so falls below the range.
    if (moduleId.isNull() || moduleId.toInt() < kFirstModuleId || moduleId.toInt() > kLastModuleId)
        throw FacadeError(kShareModuleInvalidCode);
}

QString ShareName(Database& database, int shareId)
{
    const QVariant name = SqlQuery(database, QStringLiteral("SELECT share_name FROM shares WHERE share_id = :id"))
                              .Bind(QStringLiteral("id"), shareId)
                              .ExecScalar();
    // No value means no share with this id, so SaveShare and DeleteShare both get their not-found
    // error from here.
    if (name.isNull())
        throw FacadeError(kShareNotFoundCode);
    return name.toString();
}

// The one inserted or changed share; the console deletes through DeleteShare.
int SaveShare(CallContext& context, const FacadeDataSet& share)
{
    RequireSystemAdmin(context);
    const QList<DeltaRow> rows = share->DeltaRows();
    // The code below reads just the first row and records a single event, so a delta with no rows
    // or several is refused as a protocol error.
    if (rows.size() != 1 || rows.first().status == RowStatus::Deleted)
        throw FacadeProtocolError(QStringLiteral("a share save takes one inserted or changed record"));
    const DeltaRow& row = rows.first();
    RequireValidShare(*share, row);
    const QList<qint64> newIds = ApplyEditedRows(context.Db(), kSharesTable, *share);
    // An insert yields the id the database gave; a change yields no new ids, so the id comes from
    // the row itself. The same test picks the event's action below.
    const int shareId = newIds.isEmpty() ? row.values[share->FieldByName(QString(kShareIdField)).Index()].toInt()
                                         : int(newIds.first());
    const int moduleId = row.values[share->FieldByName(QString(kShareModuleIdField)).Index()].toInt();
    RecordAdminEvent(context, QStringLiteral("ShMo"), newIds.isEmpty() ? AdminEventAction::Modify : AdminEventAction::Insert,
                     ShareName(context.Db(), shareId), {}, moduleId);
    return shareId;
}

// A share linked to a casebook type stays (145).
void DeleteShare(CallContext& context, int shareId)
{
    RequireSystemAdmin(context);
    Database& database = context.Db();
    // Comes first, so an unknown id ends as not found before the links are counted. The name must
    // also be read before the DELETE, since the event needs it.
    const QString name = ShareName(database, shareId);
    const QVariant links = SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM share_journal_types WHERE share_id = :id"))
                               .Bind(QStringLiteral("id"), shareId)
                               .ExecScalar();
    // share_journal_types refers to shares, so the DELETE of a linked share would break the
    // foreign key; this check answers with a code the console can show.
    if (links.toInt() > 0)
        throw FacadeError(kShareInUseCode);
    // Read before the DELETE for the same reason as the name: deleting "Free" of module 5 records
    // both.
    const QVariant moduleId = SqlQuery(database, QStringLiteral("SELECT module_id FROM shares WHERE share_id = :id"))
                                  .Bind(QStringLiteral("id"), shareId)
                                  .ExecScalar();
    SqlQuery(database, QStringLiteral("DELETE FROM shares WHERE share_id = :id")).Bind(QStringLiteral("id"), shareId).Exec();
    RecordAdminEvent(context, QStringLiteral("ShMo"), AdminEventAction::Delete, name, {}, moduleId.toInt());
}

} // namespace

QList<Migration> AdminShareMigrations()
{
    // `shares` is created first because the link table refers to it, and journal_types must
    // already exist from an earlier migration. The primary key allows a casebook type once per
    // share.
    return {{QString(kAdminShareSchemaArea),
             1,
             QStringLiteral("shares and the casebook types linked to them"),
             {kSharesTable.CreateTableStatement(),
              QStringLiteral("CREATE TABLE share_journal_types (share_id INTEGER NOT NULL REFERENCES shares (share_id), "
                             "journal_type_id INTEGER NOT NULL REFERENCES journal_types (journal_type_id), "
                             "PRIMARY KEY (share_id, journal_type_id))")},
             {}}};
}

void AddAdminShareDemoData(Database& database)
{
    struct DemoShare {
        const char* name;
        int moduleId;
        QList<const char*> journalTypes;
    };
    const DemoShare shares[] = {
        {"Diagnoses of child and school health", 2, {"Child health", "School health"}},
        {"Vaccinations of primary and child health", 18, {kSwedishGeneralCasebook, "Child health"}},
    };
    DemoWriter rows(database);
    for (const DemoShare& share : shares) {
        // The name identifies a demo share here, and the id found or created is what the links
        // below are attached to.
        const QVariant shareId = rows.Ensure(QStringLiteral("SELECT share_id FROM shares WHERE share_name = :name"),
                                             QStringLiteral("INSERT INTO shares (share_name, module_id) VALUES (:name, :module)"),
                                             {{QStringLiteral("name"), QString::fromUtf8(share.name)},
                                              {QStringLiteral("module"), share.moduleId}});
        // The insert selects the casebook type by name, so a type that doesn't exist adds no link.
        // The cast gives the parameter a type, which a select list doesn't take from the target
        // column.
        for (const char* journalType : share.journalTypes)
            rows.Ensure(QStringLiteral("SELECT s.share_id FROM share_journal_types s JOIN journal_types j ON "
                                       "j.journal_type_id = s.journal_type_id WHERE s.share_id = :share AND j.name = :type"),
                        QStringLiteral("INSERT INTO share_journal_types (share_id, journal_type_id) "
                                       "SELECT CAST(:share AS INTEGER), journal_type_id FROM journal_types WHERE name = :type"),
                        {{QStringLiteral("share"), shareId}, {QStringLiteral("type"), QString::fromUtf8(journalType)}});
    }
}

void RegisterAdminShareFacade(Dispatcher& dispatcher)
{
    // GetNewShare is answered by NoShare and GetShareModules by ShareableModules; the other
    // handlers follow their operation more closely.
    dispatcher.Register(AdminShareFacade::GetShares, FacadeCaller::SystemAdministrator, AllShares);
    dispatcher.Register(AdminShareFacade::DeleteShare, FacadeCaller::SystemAdministrator, DeleteShare);
    dispatcher.Register(AdminShareFacade::GetShare, FacadeCaller::SystemAdministrator, OneShare);
    dispatcher.Register(AdminShareFacade::SaveShare, FacadeCaller::SystemAdministrator, SaveShare);
    dispatcher.Register(AdminShareFacade::GetNewShare, FacadeCaller::SystemAdministrator, NoShare);
    dispatcher.Register(AdminShareFacade::GetShareModules, FacadeCaller::SystemAdministrator, ShareableModules);
}

} // namespace qor
