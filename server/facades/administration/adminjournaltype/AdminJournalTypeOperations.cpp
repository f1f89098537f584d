/*
 * Reads, saves and deletes casebook types and the places of their modules, each operation being a
 * free function that the dispatcher calls with a CallContext. The reads of type records share the
 * SELECT of JournalTypeRecordSelect and differ only in what they append to it. A save takes the
 * old state from the database before it writes, because the admin events tell a change from a
 * repeat by comparing the two. Id 0 stands for a type not saved yet: it reads as an empty record
 * or as unplaced modules, and a save under it inserts. Changes check the caller's reach before the
 * first write.
 */
#include "AdminEvents.h"
#include "AdminJournalTypeFacade.h"
#include "AdminJournalTypeStore.h"
#include "AdminOperations.h"
#include "AdminShareJournalTypes.h"
#include "AdminUnitStore.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "SqlQuery.h"

#include <QHash>

#include <algorithm>

namespace qor {

namespace {

using namespace AdminJournalTypeFacade;
using namespace Fields;

// Builds the one-entry bind map that SelectRows and DeleteUnlessInUse take; the name is given
// without its colon, so "type" fills :type.
QVariantHash Key(const char* name, const QVariant& value)
{
    return {{QString::fromLatin1(name), value}};
}

FacadeDataSet JournalTypes(CallContext& context)
{
    // The id breaks ties between equal names, so the order stays the same from call to call.
    return SelectRows(context, JournalTypeRecordSelect() + QStringLiteral("ORDER BY t.name, t.journal_type_id"),
                      JournalTypeFields());
}

FacadeDataSet JournalType(CallContext& context, int journalTypeId)
{
    // An unknown id gives an empty set and no error; NewJournalType relies on this.
    return SelectRows(context, JournalTypeRecordSelect() + QStringLiteral("WHERE t.journal_type_id = :type"), JournalTypeFields(),
                      Key("type", journalTypeId));
}

FacadeDataSet NewJournalType(CallContext& context)
{
    // No type has id 0, so the result carries the record's fields and no row, and the client
    // appends its own row to it.
    return JournalType(context, 0);
}

FacadeDataSet UnitJournalTypes(CallContext& context, int unitId)
{
    // The inner join keeps just the types with a journal_type_access row for the unit; a type
    // linked to no unit is left out.
    return SelectRows(context,
                      JournalTypeRecordSelect() + QStringLiteral("JOIN journal_type_access a ON a.journal_type_id = "
                                                                 "t.journal_type_id WHERE a.unit_id = :unit "
                                                                 "ORDER BY t.name, t.journal_type_id"),
                      JournalTypeFields(), Key("unit", unitId));
}

// Reads a flag of a type record: a field that is absent or null counts as false. The module rows
// use SavedFlag, where null means the opposite, so the two must not be swapped.
bool FlagOf(const DataSet& record, const QString& field)
{
    const Field* value = record.FindField(field);
    return value && !value->IsNull() && value->AsBoolean();
}

// 1036 for a name empty, too long or another type's.
QString RequireFreeName(CallContext& context, const DataSet& record, int journalTypeId)
{
    // Trimming comes before the checks and the result is what gets stored: "  " is refused as
    // empty, and " Child psychiatry " is saved and compared as "Child psychiatry".
    const QString name = TextOf(record, kName).trimmed();
    if (name.isEmpty() || name.size() > kNameSize)
        throw FacadeError(kNameInvalidCode);
    // The type's own row is left out, so saving a type under its unchanged name passes. A new type
    // comes with id 0, which excludes nothing, and its name is compared with that of every stored
    // type.
    if (SqlQuery(context.Db(), QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name "
                                              "AND journal_type_id <> :type"))
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("type"), journalTypeId)
            .Exec()
            .Next())
        throw FacadeError(kNameInvalidCode);
    return name;
}

// Inserts the type for id 0 and renames it otherwise. The id returned is the one the caller must
// use from then on, since for a new type the database has just assigned it.
int StoreJournalTypeRow(CallContext& context, int journalTypeId, const QString& name)
{
    if (journalTypeId == 0)
        return SqlQuery(context.Db(), QStringLiteral("INSERT INTO journal_types (name) VALUES (:name) RETURNING journal_type_id"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    // An UPDATE raises no error when no row matches, so the count of affected rows is what reveals
    // an unknown id.
    SqlQuery update(context.Db(), QStringLiteral("UPDATE journal_types SET name = :name WHERE journal_type_id = :type"));
    if (update.Bind(QStringLiteral("name"), name).Bind(QStringLiteral("type"), journalTypeId).Exec().RowsAffected() == 0)
        throw FacadeError(kJournalTypeUnknownCode);
    return journalTypeId;
}

// A type without a properties row, as a new one is at this point, gives no value and so counts as
// not private.
bool StoredUnitPrivate(CallContext& context, int journalTypeId)
{
    return SqlQuery(context.Db(),
                    QStringLiteral("SELECT unit_private FROM journal_type_properties WHERE journal_type_id = :type"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .ExecScalar()
        .toBool();
}

// Replaces the whole properties row, so one path serves both a type that has none yet and one that
// has. Nothing of the old row survives: a flag missing from the record is stored as false, not
// kept.
void StoreProperties(CallContext& context, int journalTypeId, const DataSet& record)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM journal_type_properties WHERE journal_type_id = :type"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Exec();
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO journal_type_properties (journal_type_id, use_time, unit_private, "
                                          "keyword_must_exist, force_contact, cps_shared) VALUES (:type, :time, :private, "
                                          ":keyword, :contact, :cps)"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("time"), FlagOf(record, kUseTime))
        .Bind(QStringLiteral("private"), FlagOf(record, kUnitPrivate))
        .Bind(QStringLiteral("keyword"), FlagOf(record, kKeywordMustExist))
        .Bind(QStringLiteral("contact"), FlagOf(record, kForceContact))
        .Bind(QStringLiteral("cps"), FlagOf(record, kCPSShared))
        .Exec();
}

// A change of "Unit private" is the event "JUPr".
int SaveJournalTypeRecord(CallContext& context, const FacadeDataSet& rows)
{
    // The order of the steps matters: reach and name are checked before anything is written, and
    // the type's row must exist before its properties can be stored under its id.
    const DataSet& record = SavedRecord(*rows);
    const int savedId = SavedKey(record, kJournalTypeID);
    RequireJournalTypeInReach(context, savedId);
    const QString name = RequireFreeName(context, record, savedId);
    const int journalTypeId = StoreJournalTypeRow(context, savedId, name);
    // Has to be read before StoreProperties, which deletes the row that holds the old value.
    const bool wasPrivate = StoredUnitPrivate(context, journalTypeId);
    StoreProperties(context, journalTypeId, record);
    // The event carries the name just saved. A new "Psychiatry" with the flag set goes from false
    // to true and is recorded; renaming it to "Child psychiatry" while clearing the flag is
    // recorded under the new name; a new type without the flag records nothing.
    if (wasPrivate != FlagOf(record, kUnitPrivate))
        RecordAdminEvent(context, QStringLiteral("JUPr"), AdminEventAction::Modify, name, QString());
    return journalTypeId;
}

// Its own rows go with the type; 206 while units, access levels or any record refer to it.
void DeleteJournalTypeRecord(CallContext& context, int journalTypeId)
{
    // Called for its error alone: the name is dropped, but an unknown type is refused here instead
    // of being deleted as zero rows.
    NameOf(context, kJournalTypeRecord, journalTypeId);
    RequireJournalTypeInReach(context, journalTypeId);
    // The type's own row goes last, since rows of the other tables refer to it;
    // journal_type_module_order does so by a foreign key. Tables that are not the type's own, such
    // as the unit links, are left out on purpose of the rule: their rows are what makes the type
    // count as in use.
    DeleteUnlessInUse(context,
                      {QStringLiteral("DELETE FROM journal_type_module_order WHERE journal_type_id = :type"),
                       QStringLiteral("DELETE FROM journal_type_modules WHERE journal_type_id = :type"),
                       QStringLiteral("DELETE FROM journal_type_properties WHERE journal_type_id = :type"),
                       QStringLiteral("DELETE FROM journal_types WHERE journal_type_id = :type")},
                      Key("type", journalTypeId), kJournalTypeInUseCode);
}

// How one module stands in a casebook type.
struct TModulePlace {
    // The defaults describe a module nobody has placed; StoredPlaces overwrites them with what the
    // tables hold.
    int moduleId = 0;
    QVariant active;      // null for a new type
    QVariant unitPrivate; // null when not set
    // Unplaced modules share this one number, so among themselves they fall back to the order of
    // their ids.
    int sortorder = kUnplacedSortorder;
};

// Returns an entry for each module id from kFirstModuleID to kLastModuleID, whether or not the
// database has rows for it. The defaults go in first, and then journal_type_modules sets which
// modules are offered and journal_type_module_order sets place and privacy.
QHash<int, TModulePlace> StoredPlaces(CallContext& context, int journalTypeId)
{
    QHash<int, TModulePlace> places;
    // For a saved type a missing row means "not offered", hence false; for type 0 nothing has been
    // decided, hence null.
    for (int moduleId = kFirstModuleID; moduleId <= kLastModuleID; ++moduleId)
        places.insert(moduleId, {moduleId, journalTypeId == 0 ? QVariant() : QVariant(false), {}, kUnplacedSortorder});
    if (journalTypeId == 0)
        return places;
    SqlQuery offered(context.Db(), QStringLiteral("SELECT module_id FROM journal_type_modules WHERE journal_type_id = :type"));
    // The check with contains is needed because operator[] on a QHash adds a missing key: a stored
    // id outside the range would otherwise become an extra module in the list.
    for (offered.Bind(QStringLiteral("type"), journalTypeId).Exec(); offered.Next();)
        if (places.contains(offered.Value(0).toInt()))
            places[offered.Value(0).toInt()].active = true;
    SqlQuery order(context.Db(), QStringLiteral("SELECT module_id, unit_private, sort_order FROM journal_type_module_order "
                                                "WHERE journal_type_id = :type"));
    for (order.Bind(QStringLiteral("type"), journalTypeId).Exec(); order.Next();) {
        const int moduleId = order.Value(0).toInt();
        // Ids outside the range are passed over here for the same reason as above.
        if (!places.contains(moduleId))
            continue;
        // Null is kept apart from false because StoreModulePlace records a privacy change only
        // against a value that was set.
        places[moduleId].unitPrivate = order.Value(1).isNull() ? QVariant() : QVariant(order.Value(1).toBool());
        places[moduleId].sortorder = order.Value(2).toInt();
    }
    return places;
}

// Turns the places into a data set with one row per module, which the client edits and sends back
// to SaveModules. A type without any stored rows still gets its full list.
FacadeDataSet JournalTypeModules(CallContext& context, int journalTypeId)
{
    // Type 0 has no record to look up; any other id must exist, or the caller would get a
    // plausible list of modules for a type that is not there.
    if (journalTypeId != 0)
        NameOf(context, kJournalTypeRecord, journalTypeId);
    // A QHash yields its values in no fixed order, so the sort below is what gives the rows their
    // sequence.
    QList<TModulePlace> places = StoredPlaces(context, journalTypeId).values();
    std::sort(places.begin(), places.end(), [](const TModulePlace& a, const TModulePlace& b) {
        // Place first, then id: with module 7 at 0, module 2 at 1 and module 1 at 101 the rows run
        // 7, 2, 1. For a new type all places are equal and the ids alone decide.
        return std::tie(a.sortorder, a.moduleId) < std::tie(b.sortorder, b.moduleId);
    });
    auto modules = std::make_unique<DataSet>();
    for (const FieldDef& def : ModuleFields())
        modules->AddFieldDef(def);
    for (const TModulePlace& place : places) {
        modules->Append();
        modules->FieldByName(kJournalTypeID).SetAsInteger(journalTypeId);
        modules->FieldByName(kModuleID).SetAsInteger(place.moduleId);
        modules->FieldByName(kActive).SetValue(place.active);
        modules->FieldByName(kUnitPrivate).SetValue(place.unitPrivate);
        modules->FieldByName(kSortorder).SetAsInteger(place.sortorder);
        modules->Post();
    }
    modules->AcceptChanges();
    return modules;
}

// A null flag of a saved module row counts as true.
bool SavedFlag(const DataSet& row, const QString& field)
{
    // The rows of a new type come with both flags null, so sending them back untouched offers each
    // module and makes it private.
    const Field& value = row.FieldByName(field);
    return value.IsNull() || value.AsBoolean();
}

// Brings the offer of one module in line with the flag wanted, writing only on a difference. That
// keeps the INSERT from meeting an existing row and keeps a repeated save free of events.
void StoreModuleOffer(CallContext& context, int journalTypeId, const QString& typeName, const TModulePlace& stored, bool active)
{
    if (stored.active.toBool() == active)
        return;
    const QString statement = active ? QStringLiteral("INSERT INTO journal_type_modules (journal_type_id, module_id) "
                                                      "VALUES (:type, :module)")
                                     : QStringLiteral("DELETE FROM journal_type_modules WHERE journal_type_id = :type "
                                                      "AND module_id = :module");
    SqlQuery(context.Db(), statement)
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("module"), stored.moduleId)
        .Exec();
    // The module goes into the event as its number; module 4 of Physiotherapy reads "JMod I
    // Physiotherapy//4".
    RecordAdminEvent(context, QStringLiteral("JMod"), active ? AdminEventAction::Insert : AdminEventAction::Delete, typeName,
                     QString(), stored.moduleId);
}

// Writes place and privacy anew on each save, changed or not; deleting first keeps the pair of
// type and module, the table's primary key, free for the INSERT. A module that is not offered gets
// its row too, so its place is still there when it is switched on again.
void StoreModulePlace(CallContext& context, int journalTypeId, const QString& typeName, const TModulePlace& stored,
                      bool unitPrivate, int sortorder)
{
    SqlQuery(context.Db(), QStringLiteral("DELETE FROM journal_type_module_order WHERE journal_type_id = :type "
                                          "AND module_id = :module"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("module"), stored.moduleId)
        .Exec();
    SqlQuery(context.Db(), QStringLiteral("INSERT INTO journal_type_module_order (journal_type_id, module_id, unit_private, "
                                          "sort_order) VALUES (:type, :module, :private, :order)"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("module"), stored.moduleId)
        .Bind(QStringLiteral("private"), unitPrivate)
        .Bind(QStringLiteral("order"), sortorder)
        .Exec();
    // Privacy set for the first time is no change and gives no event: null to false is silent,
    // false to true is recorded.
    if (!stored.unitPrivate.isNull() && stored.unitPrivate.toBool() != unitPrivate)
        RecordAdminEvent(context, QStringLiteral("MUPr"), AdminEventAction::Modify, typeName, QString(), stored.moduleId);
}

// Offering a module and withdrawing it are the events "JMod", a changed privacy "MUPr".
void SaveModules(CallContext& context, const FacadeDataSet& rows)
{
    // Without rows the loop never reaches RequireJournalTypeInReach, so the call has to note the
    // rights itself.
    if (rows->IsEmpty())
        context.NoteRightsChecked(); // no type's modules change
    // The rows may belong to several types. Reach is checked and the stored places are read once
    // for each type, at its first row.
    QHash<int, QHash<int, TModulePlace>> storedByType;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int journalTypeId = rows->FieldByName(kJournalTypeID).AsInteger();
        // Throws for an unknown type before anything of the row is used; the name also goes into
        // the events.
        const QString typeName = NameOf(context, kJournalTypeRecord, journalTypeId);
        if (!storedByType.contains(journalTypeId)) {
            RequireJournalTypeInReach(context, journalTypeId);
            storedByType.insert(journalTypeId, StoredPlaces(context, journalTypeId));
        }
        const int moduleId = rows->FieldByName(kModuleID).AsInteger();
        // Must come before the lookup below, where operator[] would quietly add an entry for an id
        // outside the range.
        if (moduleId < kFirstModuleID || moduleId > kLastModuleID)
            throw FacadeError(kModuleUnknownCode);
        // Holds the state from before this call's writes, which is what both store functions
        // compare with. The reference is good for this turn of the loop only, since a later insert
        // into the hash may move its entries.
        const TModulePlace& stored = storedByType[journalTypeId][moduleId];
        StoreModuleOffer(context, journalTypeId, typeName, stored, SavedFlag(*rows, kActive));
        StoreModulePlace(context, journalTypeId, typeName, stored, SavedFlag(*rows, kUnitPrivate),
                         rows->FieldByName(kSortorder).AsInteger());
    }
}

} // namespace

QString JournalTypeRecordSelect(const QString& extraColumns)
{
    // The LEFT JOIN and the COALESCE defaults make a type without a properties row read as one
    // with all flags false. extraColumns lands directly behind the last column, so it must be
    // empty or begin with a comma. The text ends in a space, so callers can append JOIN, WHERE or
    // ORDER BY as it is.
    return QStringLiteral("SELECT t.journal_type_id AS JournalTypeID, t.name AS Name, "
                          "COALESCE(p.keyword_must_exist, FALSE) AS KeywordMustExist, "
                          "COALESCE(p.force_contact, FALSE) AS ForceContact, COALESCE(p.cps_shared, FALSE) AS CPSShared, "
                          "COALESCE(p.use_time, FALSE) AS UseTime, COALESCE(p.unit_private, FALSE) AS UnitPrivate") +
           extraColumns +
           QStringLiteral(" FROM journal_types t LEFT JOIN journal_type_properties p "
                          "ON p.journal_type_id = t.journal_type_id ");
}

// Reads are open to each administrator and changes start at the unit administrator. That level is
// only the first gate: which types a unit administrator may change is decided inside the handlers,
// by RequireJournalTypeInReach in those defined here.
void RegisterAdminJournalTypeFacade(Dispatcher& dispatcher)
{
    dispatcher.Register(GetJournalTypes, FacadeCaller::Administrator, JournalTypes);
    dispatcher.Register(DeleteJournalType, FacadeCaller::UnitAdministrator, DeleteJournalTypeRecord);
    dispatcher.Register(RemoveUnitJournalType, FacadeCaller::UnitAdministrator, UnlinkUnitFromJournalType);
    dispatcher.Register(SaveJournalType, FacadeCaller::UnitAdministrator, SaveJournalTypeRecord);
    dispatcher.Register(GetJournalType, FacadeCaller::Administrator, JournalType);
    dispatcher.Register(AddUnitJournalType, FacadeCaller::UnitAdministrator, LinkUnitToJournalType);
    dispatcher.Register(GetUnitJournalTypes, FacadeCaller::Administrator, UnitJournalTypes);
    dispatcher.Register(GetNewJournalType, FacadeCaller::Administrator, NewJournalType);
    dispatcher.Register(GetJournalTypeModules, FacadeCaller::Administrator, JournalTypeModules);
    dispatcher.Register(SaveJournalTypeModules, FacadeCaller::UnitAdministrator, SaveModules);
    // The share links have their own levels and handlers but belong to the same registration, so
    // the server needs to call just this one function.
    RegisterShareJournalTypeOperations(dispatcher);
}

} // namespace qor
