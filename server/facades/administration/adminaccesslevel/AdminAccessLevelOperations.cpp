/*
 * Keeps the access levels, the users linked to them and the kind of access each level gives to
 * casebook types. One set of functions answers three facades: a link between level and casebook
 * type can be changed through each of them, and all ways end in GrantAccess or RevokeAccess, with
 * the same checks and events. Changes to links resolve both names first, which refuses unknown
 * ids, then write, and record an event only when something changed. Lists are plain selects whose
 * column aliases have to match the field definitions passed along.
 */
#include "AdminAccessLevelFacade.h"
#include "AdminAccessLevelStore.h"
#include "AdminAccessTypeFacade.h"
#include "AdminEvents.h"
#include "AdminJournalTypeFacade.h"
#include "AdminJournalTypeStore.h"
#include "AdminOperations.h"
#include "AdminUserStore.h"
#include "FacadeError.h"
#include "FieldDefBuilders.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

using namespace AdminAccessLevelFacade;
using namespace Fields;

// The bindings of a statement with a single parameter; the name goes without the colon, so "level"
// fills ":level".
QVariantHash Key(const char* name, const QVariant& value)
{
    return {{QString::fromLatin1(name), value}};
}

// Ends in a space and without a condition, because the callers append their own ORDER BY or WHERE
// with the alias l.
const QString kSelectLevels = QStringLiteral("SELECT l.access_level_id AS AccessLevelID, l.name AS Name FROM access_levels l ");

FacadeDataSet AccessLevels(CallContext& context)
{
    return SelectRows(context, kSelectLevels + QStringLiteral("ORDER BY l.name, l.access_level_id"), AccessLevelFields());
}

// An unknown id gives an empty set and no error, which NewAccessLevel builds on.
FacadeDataSet AccessLevel(CallContext& context, int accessLevelId)
{
    return SelectRows(context, kSelectLevels + QStringLiteral("WHERE l.access_level_id = :level"), AccessLevelFields(),
                      Key("level", accessLevelId));
}

// Id 0 stands for a level not stored yet and matches no row. The client so gets an empty set with
// the right fields, to fill in and send to SaveAccessLevelRecord.
FacadeDataSet NewAccessLevel(CallContext& context)
{
    return AccessLevel(context, 0);
}

// Inserts when the record's key is 0 and updates otherwise; either way the caller gets the id of
// the stored level. With key 0 and the name " Nurses " a level "Nurses" is added and its new id
// returned.
int SaveAccessLevelRecord(CallContext& context, const FacadeDataSet& rows)
{
    const DataSet& record = SavedRecord(*rows);
    // Trimmed before the check, so a name of blanks alone counts as empty and blanks around it do
    // not count towards kNameSize.
    const QString name = TextOf(record, kName).trimmed();
    if (name.isEmpty() || name.size() > kNameSize)
        throw FacadeError(kNameInvalidCode);
    const int accessLevelId = SavedKey(record, kAccessLevelID);
    if (accessLevelId == 0)
        return SqlQuery(context.Db(), QStringLiteral("INSERT INTO access_levels (name) VALUES (:name) RETURNING access_level_id"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    SqlQuery update(context.Db(), QStringLiteral("UPDATE access_levels SET name = :name WHERE access_level_id = :level"));
    // No row touched means that no level has the id, for example because it was deleted while the
    // client had it open.
    if (update.Bind(QStringLiteral("name"), name).Bind(QStringLiteral("level"), accessLevelId).Exec().RowsAffected() == 0)
        throw FacadeError(kAccessLevelUnknownCode);
    return accessLevelId;
}

// 146 while users or casebook types are linked to the level.
void DeleteAccessLevelRecord(CallContext& context, int accessLevelId)
{
    // Called for its check alone: an unknown level is refused instead of a deletion that finds
    // nothing.
    NameOf(context, kAccessLevelRecord, accessLevelId);
    // The only statement is for the level itself. Links are not cleared beforehand, as they are
    // what must stop the deletion.
    DeleteUnlessInUse(context, {QStringLiteral("DELETE FROM access_levels WHERE access_level_id = :level")},
                      Key("level", accessLevelId), kAccessLevelInUseCode);
}

// Ordered by the level's id, unlike the other lists here, which go by name.
FacadeDataSet UserAccessLevels(CallContext& context, int userId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT m.access_level_id AS AccessLevelID, l.name AS Name FROM access_level_users m "
                                     "JOIN access_levels l ON l.access_level_id = m.access_level_id WHERE m.user_id = :user "
                                     "ORDER BY m.access_level_id"),
                      AccessLevelFields(), Key("user", userId));
}

// The access type comes from the link and not from the level: one level can give reading on one
// casebook type and writing on another.
FacadeDataSet JournalTypeAccessLevels(CallContext& context, int journalTypeId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT l.access_level_id AS AccessLevelID, l.name AS Name, j.access_type AS AccessType "
                                     "FROM access_levels l JOIN access_level_journal_types j "
                                     "ON j.access_level_id = l.access_level_id WHERE j.journal_type_id = :type "
                                     "ORDER BY l.name, l.access_level_id"),
                      JournalTypeAccessLevelFields(), Key("type", journalTypeId));
}

// JournalTypeRecordSelect supplies the select up to its table, with the alias t, and takes further
// columns as text that starts with a comma. The join and the condition are appended here.
FacadeDataSet AccessLevelJournalTypes(CallContext& context, int accessLevelId)
{
    return SelectRows(context,
                      JournalTypeRecordSelect(QStringLiteral(", j.access_type AS AccessType")) +
                          QStringLiteral("JOIN access_level_journal_types j ON j.journal_type_id = t.journal_type_id "
                                         "WHERE j.access_level_id = :level ORDER BY t.name, t.journal_type_id"),
                      AdminJournalTypeFacade::AccessLevelJournalTypeFields(), Key("level", accessLevelId));
}

// Linking a user to a level is the event "AccU"; the user must be in the caller's reach.
void AddUser(CallContext& context, int accessLevelId, int userId)
{
    const QString levelName = NameOf(context, kAccessLevelRecord, accessLevelId);
    const QString userName = NameOf(context, kUserRecord, userId);
    // Stands after the name lookups, so an unknown user is reported as unknown and not as out of
    // reach.
    RequireUserInReach(context, userId);
    // Looked up first so that linking a user twice changes nothing and records no second event.
    SqlQuery exists(context.Db(), QStringLiteral("SELECT 1 FROM access_level_users WHERE access_level_id = :level "
                                                 "AND user_id = :user"));
    if (exists.Bind(QStringLiteral("level"), accessLevelId).Bind(QStringLiteral("user"), userId).Exec().Next())
        return;
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO access_level_users (access_level_id, user_id) VALUES (:level, :user)"))
        .Bind(QStringLiteral("level"), accessLevelId)
        .Bind(QStringLiteral("user"), userId)
        .Exec();
    // The user comes first and the level second, the same order as when the link is removed.
    RecordAdminEvent(context, QStringLiteral("AccU"), AdminEventAction::Insert, userName, levelName);
}

// Unlinking is the event "AccU" with the action "D"; nothing when the user has no link.
void RemoveUser(CallContext& context, int accessLevelId, int userId)
{
    const QString levelName = NameOf(context, kAccessLevelRecord, accessLevelId);
    const QString userName = NameOf(context, kUserRecord, userId);
    // Unlinking takes rights from the user, so the caller's reach counts here as it does for
    // linking.
    RequireUserInReach(context, userId);
    SqlQuery remove(context.Db(),
                    QStringLiteral("DELETE FROM access_level_users WHERE access_level_id = :level AND user_id = :user"));
    // The number of deleted rows tells whether there was a link, so no select is needed before it.
    if (remove.Bind(QStringLiteral("level"), accessLevelId).Bind(QStringLiteral("user"), userId).Exec().RowsAffected() > 0)
        RecordAdminEvent(context, QStringLiteral("AccU"), AdminEventAction::Delete, userName, levelName);
}

// Null when the level has no link to the casebook type; GrantAccess chooses between insert and
// update by this.
QVariant StoredAccessType(CallContext& context, int accessLevelId, int journalTypeId)
{
    return SqlQuery(context.Db(), QStringLiteral("SELECT access_type FROM access_level_journal_types "
                                                 "WHERE access_level_id = :level AND journal_type_id = :type"))
        .Bind(QStringLiteral("level"), accessLevelId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .ExecScalar();
}

// Links the level to the casebook type with the access type or changes the link's type: the
// event "JAcc" with the type. A level's users may be of any unit, so only a system administrator
// changes what it grants.
void GrantAccess(CallContext& context, int accessLevelId, int journalTypeId, int accessType)
{
    // The type arrives as a plain number, and the check relies on Read being the lowest and Write
    // the highest value of AccessType. Access is withdrawn by RevokeAccess, which removes the
    // link.
    if (accessType < int(AccessType::Read) || accessType > int(AccessType::Write))
        throw FacadeError(kAccessTypeInvalidCode);
    const QString levelName = NameOf(context, kAccessLevelRecord, accessLevelId);
    const QString typeName = NameOf(context, kJournalTypeRecord, journalTypeId);
    const QVariant stored = StoredAccessType(context, accessLevelId, journalTypeId);
    // Granting what is already granted neither writes nor records an event.
    if (!stored.isNull() && stored.toInt() == accessType)
        return;
    // Both statements use the same three parameters, so one chain of bindings serves either.
    // Without a link, asking for Read inserts and records "I"; asking for Write after that updates
    // and records "M"; asking for Write again has already returned above.
    const QString statement = stored.isNull()
                                  ? QStringLiteral("INSERT INTO access_level_journal_types (access_level_id, journal_type_id, "
                                                   "access_type) VALUES (:level, :type, :access)")
                                  : QStringLiteral("UPDATE access_level_journal_types SET access_type = :access "
                                                   "WHERE access_level_id = :level AND journal_type_id = :type");
    SqlQuery(context.Db(), statement)
        .Bind(QStringLiteral("level"), accessLevelId)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("access"), accessType)
        .Exec();
    // The value read before the write still decides the action here. Reading it again would find a
    // link in both cases.
    RecordAdminEvent(context, QStringLiteral("JAcc"), stored.isNull() ? AdminEventAction::Insert : AdminEventAction::Modify,
                     typeName, levelName, accessType);
}

// Takes away the whole link, whatever its access type. Without a link nothing is recorded, though
// both ids must still be known.
void RevokeAccess(CallContext& context, int accessLevelId, int journalTypeId)
{
    const QString levelName = NameOf(context, kAccessLevelRecord, accessLevelId);
    const QString typeName = NameOf(context, kJournalTypeRecord, journalTypeId);
    SqlQuery remove(context.Db(), QStringLiteral("DELETE FROM access_level_journal_types WHERE access_level_id = :level "
                                                 "AND journal_type_id = :type"));
    // Passes 0 where GrantAccess passes the access type, as no access is left.
    if (remove.Bind(QStringLiteral("level"), accessLevelId).Bind(QStringLiteral("type"), journalTypeId).Exec().RowsAffected() > 0)
        RecordAdminEvent(context, QStringLiteral("JAcc"), AdminEventAction::Delete, typeName, levelName, 0);
}

// Gives one row with the name, or none for an unknown id, where NameOf would refuse it. The
// record's select must take ":id" and have the name as its first column.
FacadeDataSet NameRow(CallContext& context, const TNamedRecord& record, int id)
{
    auto rows = std::make_unique<DataSet>();
    rows->AddFieldDef(FieldDefBuilders::Text(kName, kNameSize));
    SqlQuery query(context.Db(), record.select);
    if (query.Bind(QStringLiteral("id"), id).Exec().Next()) {
        rows->Append();
        rows->FieldByName(kName).SetAsString(query.Value(0).toString());
        rows->Post();
    }
    // Without this the appended row would go out marked as new, as if it were an edit still to be
    // saved.
    rows->AcceptChanges();
    return rows;
}

FacadeDataSet LevelName(CallContext& context, int accessLevelId)
{
    return NameRow(context, kAccessLevelRecord, accessLevelId);
}

FacadeDataSet JournalTypeName(CallContext& context, int journalTypeId)
{
    return NameRow(context, kJournalTypeRecord, journalTypeId);
}

// An empty set means that the level has no link to the casebook type, so the caller can tell this
// from any granted type.
FacadeDataSet AccessTypeOf(CallContext& context, int accessLevelId, int journalTypeId)
{
    return SelectRows(context,
                      QStringLiteral("SELECT access_type AS AccessType FROM access_level_journal_types "
                                     "WHERE access_level_id = :level AND journal_type_id = :type"),
                      {FieldDefBuilders::Integer(kAccessType)},
                      {{QStringLiteral("level"), accessLevelId}, {QStringLiteral("type"), journalTypeId}});
}

} // namespace

// The functions are bound by position, so each operation that shares GrantAccess or RevokeAccess
// must pass the level before the casebook type.
void RegisterAdminAccessLevelFacades(Dispatcher& dispatcher)
{
    dispatcher.Register(GetAccessLevels, FacadeCaller::Administrator, AccessLevels);
    dispatcher.Register(DeleteAccessLevel, FacadeCaller::SystemAdministrator, DeleteAccessLevelRecord);
    dispatcher.Register(SaveAccessLevel, FacadeCaller::SystemAdministrator, SaveAccessLevelRecord);
    dispatcher.Register(GetNewAccessLevel, FacadeCaller::Administrator, NewAccessLevel);
    dispatcher.Register(GetAccessLevel, FacadeCaller::Administrator, AccessLevel);
    dispatcher.Register(GetUserAccessLevels, FacadeCaller::Administrator, UserAccessLevels);
    dispatcher.Register(GetJournalTypeAccessLevels, FacadeCaller::Administrator, JournalTypeAccessLevels);
    // Open to a unit's administrators, since AddUser and RemoveUser themselves check that the user
    // is within the caller's reach.
    dispatcher.Register(AddAccessLevelUser, FacadeCaller::UnitAdministrator, AddUser);
    dispatcher.Register(RemoveAccessLevelUser, FacadeCaller::UnitAdministrator, RemoveUser);
    // Kept for system administrators, as a grant works for all users of the level, whatever their
    // unit.
    dispatcher.Register(AddJournalTypeAccessLevel, FacadeCaller::SystemAdministrator, GrantAccess);
    dispatcher.Register(RemoveJournalTypeAccessLevel, FacadeCaller::SystemAdministrator, RevokeAccess);

    // The same links seen from the level's side; only the list needs a function of its own.
    dispatcher.Register(AdminJournalTypeFacade::GetAccessLevelJournalTypes, FacadeCaller::Administrator, AccessLevelJournalTypes);
    dispatcher.Register(AdminJournalTypeFacade::AddAccessLevelJournalType, FacadeCaller::SystemAdministrator, GrantAccess);
    dispatcher.Register(AdminJournalTypeFacade::RemoveAccessLevelJournalType, FacadeCaller::SystemAdministrator, RevokeAccess);

    // The facade's name is needed here: GetAccessLevel alone is the operation registered above,
    // which returns the level's record, while this one returns just its name.
    dispatcher.Register(AdminAccessTypeFacade::GetAccessLevel, FacadeCaller::Administrator, LevelName);
    dispatcher.Register(AdminAccessTypeFacade::GetJournalType, FacadeCaller::Administrator, JournalTypeName);
    dispatcher.Register(AdminAccessTypeFacade::GetAccessType, FacadeCaller::Administrator, AccessTypeOf);
    // Saving an access type is the same as granting it, so a missing link is created and an
    // existing one changed.
    dispatcher.Register(AdminAccessTypeFacade::SaveAccessType, FacadeCaller::SystemAdministrator, GrantAccess);
}

} // namespace qor
