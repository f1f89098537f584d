/*
 * Serves the administration of wards, rooms and beds with the same code for all three levels. A
 * PlaceLevel describes each level, and RegisterLevel ties the level's four operations to handlers
 * that read through PlaceRows and write through SavePlaces, all for system administrators. The
 * migration takes its table names from the same descriptions, so the tables it extends are those
 * the operations use.
 */
#include "AdminInPatientOperations.h"

#include "AdminInPatientFacade.h"
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "Rights.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// One level of the structure: its table, the column of the level above and what uses a member.
struct PlaceLevel {
    // The key has to be the first column: the sorting, the lookup by id and the check of a
    // deletion take it with columns.first().
    EditableTable table;
    QString parentColumn;
    QString inUse; // a query counting the uses of :id
};

// Name, description and active are the same at each level, so a column added here is read and
// saved for all three and must exist in all three tables.
PlaceLevel Level(const QString& table, const QString& keyColumn, const QString& keyField, const QString& parentColumn,
                 const QString& parentField, const QString& inUse)
{
    return {{table,
             {{keyColumn, IntegerField(keyField)},
              {parentColumn, IntegerField(parentField), {}, true},
              {QStringLiteral("name"), TextField(QStringLiteral("Name"), 100), {}, true},
              {QStringLiteral("description"), TextField(QStringLiteral("Description"), 200), QStringLiteral("")},
              {QStringLiteral("active"), BooleanField(QStringLiteral("Active")), true}}},
            parentColumn,
            inUse};
}

// Built on the first call and kept until the program ends, which the handlers need since they hold
// a reference to it. The query counts the ward itself, so a ward with three rooms gives 1 and an
// unused one 0.
const PlaceLevel& Wards()
{
    static const PlaceLevel level =
        Level("ip_wards", "ward_id", "WardID", "unit_id", "UnitID",
              "SELECT COUNT(*) FROM ip_wards w WHERE w.ward_id = :id AND (EXISTS (SELECT 1 FROM ip_rooms r WHERE r.ward_id = "
              "w.ward_id) OR EXISTS (SELECT 1 FROM ip_stays s WHERE s.ward_id = w.ward_id))");
    return level;
}

const PlaceLevel& Rooms()
{
    static const PlaceLevel level =
        Level("ip_rooms", "room_id", "RoomID", "ward_id", "WardID",
              "SELECT COUNT(*) FROM ip_rooms r WHERE r.room_id = :id AND (EXISTS (SELECT 1 FROM ip_beds b WHERE b.room_id = "
              "r.room_id) OR EXISTS (SELECT 1 FROM ip_stays s WHERE s.room_id = r.room_id))");
    return level;
}

// Nothing lies below a bed, so its stays are counted directly: four stays give 4.
const PlaceLevel& Beds()
{
    static const PlaceLevel level = Level("ip_beds", "bed_id", "BedID", "room_id", "RoomID",
                                          "SELECT COUNT(*) FROM ip_stays WHERE bed_id = :id");
    return level;
}

// The condition becomes part of the SQL text, so it has to come from the code, with values passed
// in the bindings. For the rooms of a ward the query ends in "WHERE ward_id = :parent AND active =
// :active ORDER BY name, room_id"; the key gives equal names a fixed order.
QCborArray PlaceRows(CallContext& context, const PlaceLevel& level, const QString& condition, const QVariantHash& bindings)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY name, %4")
                       .arg(level.table.SelectList(), level.table.table, condition, level.table.columns.first().column));
    for (auto binding = bindings.begin(); binding != bindings.end(); ++binding)
        query.Bind(binding.key(), binding.value());
    return RowsResult(query, level.table.Fields());
}

// A member used by a lower level or a stay is not deleted (kInPatientPlaceInUseCode); every
// saved member needs a name.
void SavePlaces(CallContext& context, const PlaceLevel& level, const DataSet& delta)
{
    const int keyIndex = delta.FieldByName(level.table.columns.first().field.name).Index();
    const int nameIndex = delta.FieldByName(QStringLiteral("Name")).Index();
    // The whole delta is checked before ApplyEditedRows writes, so one bad row stops the save with
    // no row written.
    for (const DeltaRow& row : delta.DeltaRows()) {
        if (row.status != RowStatus::Deleted) {
            // Trimmed for the check, so a name of two spaces counts as missing.
            if (row.values[nameIndex].toString().trimmed().isEmpty())
                throw FacadeError(kInPatientPlaceNameMissingCode);
            continue;
        }
        // The key of a deleted row is read from its original values.
        const QVariant uses =
            SqlQuery(context.Db(), level.inUse).Bind(QStringLiteral("id"), row.originals[keyIndex]).ExecScalar();
        if (uses.toInt() > 0)
            throw FacadeError(kInPatientPlaceInUseCode);
    }
    ApplyEditedRows(context.Db(), level.table, delta);
}

// The handlers capture the level by reference, so it has to live as long as they do; a temporary
// PlaceLevel passed here would leave them dangling.
template <typename NewOp, typename OneOp, typename ListOp, typename SaveOp>
void RegisterLevel(Dispatcher& dispatcher, const PlaceLevel& level, const NewOp& getNew, const OneOp& getOne,
                   const ListOp& getList, const SaveOp& save)
{
    // The condition is never true, so the answer has the level's fields and no rows, ready for the
    // client to append to.
    dispatcher.Register(getNew, FacadeCaller::SystemAdministrator,
                        [&level](CallContext& context) { return PlaceRows(context, level, QStringLiteral("1 = 0"), {}); });
    // The active flag is not asked for, so an inactive member can still be fetched, edited or
    // deleted.
    dispatcher.Register(getOne, FacadeCaller::SystemAdministrator, [&level](CallContext& context, int id) {
        return PlaceRows(context, level, QStringLiteral("%1 = :id").arg(level.table.columns.first().column),
                         {{QStringLiteral("id"), id}});
    });
    // The flag selects one of two separate lists: false gives the inactive members, not all of
    // them.
    dispatcher.Register(getList, FacadeCaller::SystemAdministrator, [&level](CallContext& context, int parentId, bool active) {
        return PlaceRows(context, level, QStringLiteral("%1 = :parent AND active = :active").arg(level.parentColumn),
                         {{QStringLiteral("parent"), parentId}, {QStringLiteral("active"), active}});
    });
    dispatcher.Register(save, FacadeCaller::SystemAdministrator,
                        [&level](CallContext& context, const FacadeDataSet& delta) { SavePlaces(context, level, *delta); });
}

} // namespace

QList<Migration> AdminInPatientMigrations()
{
    QStringList statements;
    // Two statements for each of three tables, six in all. The defaults fill existing rows with an
    // empty description and make them active. The tables have to exist before this migration runs.
    for (const PlaceLevel* level : {&Wards(), &Rooms(), &Beds()}) {
        statements
            << QStringLiteral("ALTER TABLE %1 ADD COLUMN description VARCHAR(200) NOT NULL DEFAULT ''").arg(level->table.table)
            << QStringLiteral("ALTER TABLE %1 ADD COLUMN active BOOLEAN NOT NULL DEFAULT TRUE").arg(level->table.table);
    }
    return {{QString(kAdminInPatientSchemaArea),
             1,
             QStringLiteral("description and active flag of wards, rooms and beds"),
             statements,
             {}}};
}

void RegisterAdminInPatientFacade(Dispatcher& dispatcher)
{
    using namespace AdminInPatientFacade;
    RegisterLevel(dispatcher, Wards(), GetNewWards, GetWard, GetWards, SaveWards);
    RegisterLevel(dispatcher, Rooms(), GetNewRooms, GetRoom, GetRooms, SaveRooms);
    RegisterLevel(dispatcher, Beds(), GetNewBeds, GetBed, GetBeds, SaveBeds);
}

} // namespace qor
