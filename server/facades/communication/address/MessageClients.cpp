/*
 * Administers the message server's record, its message clients, the units' EIDs and the message
 * types' send flags. Reads turn a select into a table for the console; the console sends back a
 * delta, whose rows are checked and written one after another. A client and a unit are connected
 * only by value: the EID in unit_addresses equals the client's EAN. Secrets go one way, sealed on
 * insert and left out of every select here. The migrations build the tables in version order, and
 * the registration at the end binds each operation to the caller level it needs.
 */
#include "MessageClients.h"

#include "AddressSchema.h"
#include "AddressServiceFacades.h"
#include "CallContext.h"
#include "DataSet.h"
#include "Database.h"
#include "DataSetValue.h"
#include "DemoWriter.h"
#include "Dispatcher.h"
#include "EditableTable.h"
#include "FacadeError.h"
#include "LookupRows.h"
#include "QueryToDataSet.h"
#include "Rights.h"
#include "SecretSeal.h"
#include "SqlQuery.h"

namespace qor {

namespace {

namespace facade = AdminOrvexFacade;

// Matches the VARCHAR(40) columns server_ean and ean in the migration below; the limit and the
// columns must change together.
constexpr int kEanSize = 40;
constexpr int kMsgTypeSize = 60;

// These names are both the aliases in the select statements and the keys by which the update
// operations read the delta, so the two sides must agree.
const QString kServerEAN = QStringLiteral("ServerEAN");
const QString kRootServerList = QStringLiteral("RootServerList");
const QString kServerPubKey = QStringLiteral("ServerPubKey");
const QString kUnitID = QStringLiteral("UnitID");
const QString kEID = QStringLiteral("EID");
const QString kMsgType = QStringLiteral("MsgType");

// Needs no condition, as the table can hold a single record. Until one has been stored the result
// has no rows.
FacadeDataSet GetServerInfo(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT server_ean AS ServerEAN, root_server_list AS RootServerList, "
                                                "server_pub_key AS ServerPubKey FROM message_server"));
    return ExecToDataSet(query, {TextField(kServerEAN, kEanSize), MemoField(kRootServerList), MemoField(kServerPubKey)});
}

// Replaces the record as a whole instead of updating it, so a new and a modified row are treated
// alike and it does not matter whether a record existed. With several rows in the delta the last
// one decides.
void UpdateServerInfo(CallContext& context, const FacadeDataSet& delta)
{
    for (const DeltaRow& row : delta->DeltaRows()) {
        SqlQuery(context.Db(), QStringLiteral("DELETE FROM message_server")).Exec();
        if (row.status == RowStatus::Deleted)
            continue;
        const QString ean = DeltaCell(*delta, row, kServerEAN).toString();
        if (ean.size() > kEanSize)
            throw FacadeError(facade::kMessageTextTooLongCode);
        // The id is fixed at 1, the one value the table's check constraint accepts.
        SqlQuery(context.Db(), QStringLiteral("INSERT INTO message_server (server_id, server_ean, root_server_list, "
                                              "server_pub_key) VALUES (1, :ean, :roots, :key)"))
            .Bind(QStringLiteral("ean"), ean)
            .Bind(QStringLiteral("roots"), DeltaCell(*delta, row, kRootServerList).toString())
            .Bind(QStringLiteral("key"), DeltaCell(*delta, row, kServerPubKey).toString())
            .Exec();
    }
}

// The left joins keep clients whose EAN is no unit's EID; their UnitName and UnitID are null. The
// key columns and the pass phrase are deliberately not among the selected ones, and the server
// list has its own operation.
FacadeDataSet GetClients(CallContext& context)
{
    SqlQuery query(context.Db(),
                   QStringLiteral("SELECT c.ean AS EAN, c.pub_key_status AS PubKeyStatus, u.name AS UnitName, "
                                  "c.next_session AS NextSession, c.last_session AS LastSession, "
                                  "c.last_response AS LastResponse, c.in_process AS InProcess, "
                                  "c.processed_by AS ProcessedBy, u.unit_id AS UnitID FROM message_clients c "
                                  "LEFT JOIN unit_addresses a ON a.eid = c.ean LEFT JOIN units u ON u.unit_id = a.unit_id "
                                  "ORDER BY c.ean"));
    return ExecToDataSet(query, {TextField(QStringLiteral("EAN"), kEanSize), TextField(QStringLiteral("PubKeyStatus"), 1),
                                 TextField(QStringLiteral("UnitName"), 200), DateTimeField(QStringLiteral("NextSession")),
                                 DateTimeField(QStringLiteral("LastSession")), TextField(QStringLiteral("LastResponse"), 1),
                                 BooleanField(QStringLiteral("InProcess")), TextField(QStringLiteral("ProcessedBy"), 100),
                                 IntegerField(kUnitID)});
}

// Runs the statement on the client of that EAN; an EAN of no client is refused.
void ChangeClient(CallContext& context, const QString& statement, const QString& ean)
{
    // The statement must name its parameter :ean and restrict itself to that client; ean is the
    // primary key, so one affected row means found and none means unknown.
    SqlQuery query(context.Db(), statement);
    if (query.Bind(QStringLiteral("ean"), ean).Exec().RowsAffected() != 1)
        throw FacadeError(facade::kUnknownMessageClientCode);
}

QString GetClientServerList(CallContext& context, const QString& ean)
{
    const QVariant list = SqlQuery(context.Db(), QStringLiteral("SELECT server_list FROM message_clients WHERE ean = :ean"))
                              .Bind(QStringLiteral("ean"), ean)
                              .ExecScalar();
    // An invalid value means that no row was found. A client whose list is empty still yields a
    // valid empty text, because server_list is never null.
    if (!list.isValid())
        throw FacadeError(facade::kUnknownMessageClientCode);
    return list.toString();
}

// The fields of a new client, as the console's import gives it, in the order of the insert.
struct TNewClientField {
    const char* field;
    int size; // 0: a memo
    bool required;
};

// The position in this table is the parameter number in the insert of UpdateClients: EAN is p0,
// InstallKeyName is p5. A field that is added or moved needs the insert and the index constants
// below changed as well.
const TNewClientField kNewClientFields[] = {
    {"EAN", kEanSize, true}, {"PubKey", 0, true},        {"PrivKey", 0, true},
    {"SecPass", 100, false}, {"PubKeyStatus", 1, false}, {"InstallKeyName", 200, false},
};
constexpr int kEanIndex = 0;
constexpr int kPrivKeyIndex = 2;
constexpr int kSecPassIndex = 3;
constexpr int kStatusIndex = 4;

// Hands out an empty table with the fields of a new client and stores nothing. The caller adds a
// row to it and sends that to UpdateClients.
FacadeDataSet NewClient(CallContext& context)
{
    auto rows = std::make_unique<DataSet>();
    for (const TNewClientField& field : kNewClientFields) {
        const QString name = QLatin1String(field.field);
        rows->AddFieldDef(field.size > 0 ? TextField(name, field.size) : MemoField(name));
    }
    rows->AcceptChanges();
    return rows;
}

// The new client's values in the order of kNewClientFields (a field the sender lacks is empty),
// checked; the keys as they came.
QVariantList NewClientValues(Database& database, const DataSet& delta, const DeltaRow& row)
{
    QVariantList values;
    for (const TNewClientField& field : kNewClientFields) {
        const QString name = QLatin1String(field.field);
        // An absent field still takes its place in the list, so the indexes stay right. If it is a
        // required one, the check below refuses its empty value.
        values << (delta.FindField(name) ? DeltaCell(delta, row, name).toString() : QString());
    }
    const QString ean = values[kEanIndex].toString().trimmed();
    const QString status = values[kStatusIndex].toString().trimmed();
    // The trimmed values are written back, so that the checks and the insert work on the same
    // text: " N " is stored as N, and an EAN with blanks around it cannot pass as a different
    // client.
    values[kEanIndex] = ean;
    values[kStatusIndex] = status.isEmpty() ? QStringLiteral("N") : status;
    // Tested ahead of the loop, which would report the same excess length as an incomplete client.
    if (ean.size() > kEanSize)
        throw FacadeError(facade::kMessageTextTooLongCode);
    // Lengths are those of the clear text: a pass phrase of 100 characters passes, one of 101 is
    // refused, although its sealed form may be longer. Trimming here only detects a blank value
    // and does not alter the keys.
    for (int i = 0; i < int(std::size(kNewClientFields)); ++i) {
        const TNewClientField& field = kNewClientFields[i];
        const QString text = values[i].toString();
        if ((field.size > 0 && text.size() > field.size) || (field.required && text.trimmed().isEmpty()))
            throw FacadeError(facade::kMessageClientIncompleteCode);
    }
    // This is a substring search, so it relies on the loop above having limited the status to one
    // character; "FI" would otherwise be found too. The empty status has already become N. The
    // comparison respects case, so "n" is refused.
    if (!QStringLiteral("FIN").contains(values[kStatusIndex].toString()))
        throw FacadeError(facade::kMessageClientIncompleteCode);
    // Gives a duplicate its own error code instead of a database error from the primary key. As
    // UpdateClients inserts each row before checking the next, it also catches the same EAN twice
    // in one delta.
    if (SqlQuery(database, QStringLiteral("SELECT 1 FROM message_clients WHERE ean = :ean"))
            .Bind(QStringLiteral("ean"), ean)
            .ExecScalar()
            .isValid())
        throw FacadeError(facade::kMessageClientExistsCode);
    return values;
}

// Adds the new clients; the private key set is stored sealed and read by no operation. New key
// sets have no pass phrase (the seal protects them) and store none; a pass phrase an older
// console sends with its key set is kept sealed as before.
void UpdateClients(CallContext& context, const FacadeDataSet& delta)
{
    for (const DeltaRow& row : delta->DeltaRows()) {
        // Existing clients are neither changed nor removed this way; removal goes through
        // DeleteClient, and the server list and the in-process flag have operations of their own.
        if (row.status != RowStatus::New)
            throw FacadeError(facade::kMessageClientsOnlyAddedCode);
        QVariantList values = NewClientValues(context.Db(), *delta, row);
        // An empty pass phrase becomes null, not a sealed empty text. The private key set cannot
        // be empty at this point, since NewClientValues requires it. Sealing comes after the
        // checks because the length limit applies to the clear text.
        for (const int secret : {kPrivKeyIndex, kSecPassIndex})
            values[secret] = values[secret].toString().isEmpty() ? QVariant() : QVariant(SealSecret(values[secret].toString()));
        SqlQuery insert(context.Db(), QStringLiteral("INSERT INTO message_clients (ean, pub_key, priv_key, sec_pass, "
                                                     "pub_key_status, install_key_name) VALUES (:p0, :p1, :p2, :p3, :p4, :p5)"));
        // Binds p0 to p5 by position, which is why the column list must keep the order of
        // kNewClientFields.
        for (int i = 0; i < int(values.size()); ++i)
            insert.Bind(QStringLiteral("p%1").arg(i), values[i]);
        insert.Exec();
    }
}

// An EID that was cleared is stored as empty text, and a unit may have no address row at all;
// NULLIF and the left join make both read as null. An unknown unit gives no rows.
FacadeDataSet GetUnit(CallContext& context, int unitId)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT u.unit_id AS UnitID, u.name AS Name, "
                                                "NULLIF(a.eid, '') AS EID FROM units u "
                                                "LEFT JOIN unit_addresses a ON a.unit_id = u.unit_id WHERE u.unit_id = :id"));
    query.Bind(QStringLiteral("id"), unitId);
    return ExecToDataSet(query, {IntegerField(kUnitID), TextField(QStringLiteral("Name"), 200), TextField(kEID, kEanSize)});
}

// Connects a unit to a message client by giving it the client's EAN as EID, or disconnects it when
// the EID is empty. The unit is looked up first, so an unknown one is refused before anything is
// written.
void StoreUnitEid(Database& database, int unitId, const QString& eid)
{
    if (!SqlQuery(database, QStringLiteral("SELECT 1 FROM units WHERE unit_id = :id"))
             .Bind(QStringLiteral("id"), unitId)
             .ExecScalar()
             .isValid())
        throw FacadeError(facade::kUnknownUnitCode);
    // Refuses an EID only if it belongs to a message client and another unit already has it. If
    // unit 1 holds a client's EAN, unit 2 cannot take it, while unit 1 may save it again because
    // its own row is excluded. An EID of no client is not checked.
    if (!eid.isEmpty() &&
        SqlQuery(database, QStringLiteral("SELECT 1 FROM unit_addresses a JOIN message_clients c ON c.ean = a.eid "
                                          "WHERE a.eid = :eid AND a.unit_id <> :id"))
            .Bind(QStringLiteral("eid"), eid)
            .Bind(QStringLiteral("id"), unitId)
            .ExecScalar()
            .isValid())
        throw FacadeError(facade::kClientConnectedElsewhereCode);
    // Updating first preserves the other columns of an existing address row; the insert runs only
    // if the unit had none.
    SqlQuery update(database, QStringLiteral("UPDATE unit_addresses SET eid = :eid WHERE unit_id = :id"));
    if (update.Bind(QStringLiteral("eid"), eid).Bind(QStringLiteral("id"), unitId).Exec().RowsAffected() == 0)
        SqlQuery(database, QStringLiteral("INSERT INTO unit_addresses (unit_id, eid) VALUES (:id, :eid)"))
            .Bind(QStringLiteral("id"), unitId)
            .Bind(QStringLiteral("eid"), eid)
            .Exec();
}

void UpdateUnit(CallContext& context, const FacadeDataSet& delta)
{
    const int idIndex = delta->FieldByName(kUnitID).Index();
    for (const DeltaRow& row : delta->DeltaRows()) {
        // Units are not added, deleted or renumbered here. Comparing the original id with the
        // current one stops a changed id from directing the EID to a different unit.
        if (row.status != RowStatus::Modified || row.originals.value(idIndex) != row.values.value(idIndex))
            throw FacadeError(facade::kUnknownUnitCode);
        // Blanks alone count as empty and so disconnect the unit.
        const QString eid = DeltaCell(*delta, row, kEID).toString().trimmed();
        if (eid.size() > kEanSize)
            throw FacadeError(facade::kMessageTextTooLongCode);
        StoreUnitEid(context.Db(), row.values.value(idIndex).toInt(), eid);
    }
}

FacadeDataSet GetMessageTypes(CallContext& context)
{
    SqlQuery query(context.Db(), QStringLiteral("SELECT msg_type AS MsgType, active AS Active, instant_send AS InstantSend, "
                                                "owner_send AS OwnerSend FROM msg_types ORDER BY msg_type"));
    return ExecToDataSet(query, {TextField(kMsgType, kMsgTypeSize), BooleanField(QStringLiteral("Active")),
                                 BooleanField(QStringLiteral("InstantSend")), BooleanField(QStringLiteral("OwnerSend"))});
}

// Changes the three flags of catalogued message types. The set of types itself is fixed: a new,
// deleted or renamed one is refused.
void UpdateMessageTypes(CallContext& context, const FacadeDataSet& delta)
{
    const int typeIndex = delta->FieldByName(kMsgType).Index();
    for (const DeltaRow& row : delta->DeltaRows()) {
        if (row.status != RowStatus::Modified || row.originals.value(typeIndex) != row.values.value(typeIndex))
            throw FacadeError(facade::kMessageTypeFixedCode);
        SqlQuery update(context.Db(), QStringLiteral("UPDATE msg_types SET active = :active, instant_send = :instant, "
                                                     "owner_send = :owner WHERE msg_type = :type"));
        update.Bind(QStringLiteral("active"), DeltaCell(*delta, row, QStringLiteral("Active")).toBool())
            .Bind(QStringLiteral("instant"), DeltaCell(*delta, row, QStringLiteral("InstantSend")).toBool())
            .Bind(QStringLiteral("owner"), DeltaCell(*delta, row, QStringLiteral("OwnerSend")).toBool())
            .Bind(QStringLiteral("type"), row.values.value(typeIndex))
            .Exec();
        // No affected row means that the type is not in the catalogue, which the row's status
        // alone cannot tell.
        if (update.RowsAffected() != 1)
            throw FacadeError(facade::kMessageTypeFixedCode);
    }
}

} // namespace

// The check on server_id allows a single record in message_server. Session times are whole
// numbers, filled in the demo data from WallClockMs. The defaults matter for msg_types, which may
// already have rows: these get both send flags as false.
Migration MessageClientsMigration()
{
    return {QString(kAddressSchemaArea),
            kMessageClientsMigrationVersion,
            QStringLiteral("the message server's record, its message clients and the message types' send flags"),
            {QStringLiteral("CREATE TABLE message_server (server_id INTEGER PRIMARY KEY CHECK (server_id = 1), "
                            "server_ean VARCHAR(40) NOT NULL DEFAULT '', root_server_list TEXT NOT NULL DEFAULT '', "
                            "server_pub_key TEXT NOT NULL DEFAULT '')"),
             // pub_key_status: F failed, I installed, N not installed.
             QStringLiteral("CREATE TABLE message_clients (ean VARCHAR(40) PRIMARY KEY, "
                            "pub_key_status VARCHAR(1) NOT NULL DEFAULT 'N', next_session BIGINT, last_session BIGINT, "
                            "last_response VARCHAR(1), in_process BOOLEAN NOT NULL DEFAULT FALSE, "
                            "processed_by VARCHAR(100), server_list TEXT NOT NULL DEFAULT '')"),
             QStringLiteral("ALTER TABLE msg_types ADD COLUMN instant_send BOOLEAN NOT NULL DEFAULT FALSE"),
             QStringLiteral("ALTER TABLE msg_types ADD COLUMN owner_send BOOLEAN NOT NULL DEFAULT FALSE")},
            {}};
}

// The columns accept null, so clients stored under the previous version remain valid without keys.
// New ones must bring both key sets, which NewClientValues enforces and the table does not.
Migration MessageClientKeysMigration()
{
    return {QString(kAddressSchemaArea),
            kMessageClientKeysMigrationVersion,
            QStringLiteral("the message clients' keys and the name of the install key they were made with"),
            {QStringLiteral("ALTER TABLE message_clients ADD COLUMN pub_key TEXT"),
             QStringLiteral("ALTER TABLE message_clients ADD COLUMN priv_key TEXT"),
             QStringLiteral("ALTER TABLE message_clients ADD COLUMN sec_pass VARCHAR(100)"),
             QStringLiteral("ALTER TABLE message_clients ADD COLUMN install_key_name VARCHAR(200)")},
            {}};
}

// Has no plain statements, because sealing needs code; the work is done in the function. The
// column must be widened before the sealing, or PostgreSQL would refuse a sealed pass phrase of
// more than 100 characters.
Migration MessageClientSecretsMigration()
{
    return {QString(kAddressSchemaArea),
            kMessageClientSecretsMigrationVersion,
            QStringLiteral("the message clients' private key sets and pass phrases sealed"),
            {},
            [](Database& database) {
                // A sealed pass phrase is longer than the clear one was allowed to be.
                if (database.Kind() == DatabaseKind::PostgreSQL)
                    SqlQuery(database, QStringLiteral("ALTER TABLE message_clients ALTER COLUMN sec_pass TYPE TEXT")).Exec();
                SealClearSecrets(database, QStringLiteral("message_clients"), QStringLiteral("ean"),
                                 {QStringLiteral("priv_key"), QStringLiteral("sec_pass")});
            }};
}

// Each Ensure pairs a select that finds the row with the insert that creates it. The clients get
// no keys, which the nullable key columns permit.
void AddMessageClientDemoData(DemoWriter& rows)
{
    rows.Ensure(QStringLiteral("SELECT server_id FROM message_server"),
                QStringLiteral("INSERT INTO message_server (server_id, server_ean, root_server_list, server_pub_key) "
                               "VALUES (1, :ean, :roots, 'N/A')"),
                {{QStringLiteral("ean"), QStringLiteral("7350000000000")},
                 {QStringLiteral("roots"), QStringLiteral("msg1.example.org\r\nmsg2.example.org")}});
    // Serves both clients: their next session is one day later at the same time, but only the
    // installed one also has it as its last session. The other has never had a session, so its
    // last session and response are null.
    const QDateTime lastSession(QDate(2026, 12, 1), QTime(7, 30));
    const struct {
        const char* ean;
        const char* status;
        QVariant lastSession;
        QVariant lastResponse;
    } clients[] = {
        {"7350000000017", "I", WallClockMs(lastSession), QStringLiteral("Y")},
        {"7350000000024", "N", {}, {}},
    };
    for (const auto& client : clients)
        rows.Ensure(QStringLiteral("SELECT ean FROM message_clients WHERE ean = :ean"),
                    QStringLiteral("INSERT INTO message_clients (ean, pub_key_status, next_session, last_session, "
                                   "last_response) VALUES (:ean, :status, :next, :last, :response)"),
                    {{QStringLiteral("ean"), QString::fromLatin1(client.ean)},
                     {QStringLiteral("status"), QString::fromLatin1(client.status)},
                     {QStringLiteral("next"), WallClockMs(lastSession.addDays(1))},
                     {QStringLiteral("last"), client.lastSession},
                     {QStringLiteral("response"), client.lastResponse}});
}

// The handlers contain no rights checks, so the level in each line is decisive. DeleteClient,
// ClearClientServerList and ResetClientInProcess share ChangeClient with fixed statements; the
// caller supplies nothing but the EAN.
void RegisterMessageClientFacades(Dispatcher& dispatcher)
{
    dispatcher.Register(facade::GetServerInfo, FacadeCaller::Administrator, GetServerInfo);
    dispatcher.Register(facade::UpdateServerInfo, FacadeCaller::SystemAdministrator, UpdateServerInfo);
    dispatcher.Register(facade::GetClients, FacadeCaller::Administrator, GetClients);
    dispatcher.Register(facade::DeleteClient, FacadeCaller::SystemAdministrator, [](CallContext& context, const QString& ean) {
        ChangeClient(context, QStringLiteral("DELETE FROM message_clients WHERE ean = :ean"), ean);
    });
    dispatcher.Register(facade::GetUnit, FacadeCaller::Administrator, GetUnit);
    dispatcher.Register(facade::UpdateUnit, FacadeCaller::SystemAdministrator, UpdateUnit);
    dispatcher.Register(facade::GetMessageTypes, FacadeCaller::Administrator, GetMessageTypes);
    dispatcher.Register(facade::UpdateMessageTypes, FacadeCaller::SystemAdministrator, UpdateMessageTypes);
    dispatcher.Register(facade::GetClientServerList, FacadeCaller::Administrator, GetClientServerList);
    dispatcher.Register(
        facade::ClearClientServerList, FacadeCaller::SystemAdministrator, [](CallContext& context, const QString& ean) {
            ChangeClient(context, QStringLiteral("UPDATE message_clients SET server_list = '' WHERE ean = :ean"), ean);
        });
    dispatcher.Register(
        facade::ResetClientInProcess, FacadeCaller::SystemAdministrator, [](CallContext& context, const QString& ean) {
            ChangeClient(context, QStringLiteral("UPDATE message_clients SET in_process = FALSE WHERE ean = :ean"), ean);
        });
    // An administrator's level is enough, as this only returns an empty table; storing the filled
    // one requires the higher level.
    dispatcher.Register(facade::NewClient, FacadeCaller::Administrator, NewClient);
    dispatcher.Register(facade::UpdateClients, FacadeCaller::SystemAdministrator, UpdateClients);
}

} // namespace qor
