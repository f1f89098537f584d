/*
 * Builds the in-patient test world on top of the casebook world and gives tests helpers that store
 * places, data rows and stays. The server class supplies the migrations and the facade
 * registration; SetUp then writes patients, wards, rooms and beds, whose ids the fixture members
 * keep for the tests. Places and data rows go in by direct SQL, while a stay travels through the
 * facade: AddStay has NewStayRecordsets fill the three recordsets, saves them as the given session
 * and finds the new id by comparing the table before and after.
 */
#include "InPatientWorld.h"

#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "InPatientStore.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"

namespace qor::test {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

QList<Migration> InPatientServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + InPatientMigrations();
}

// Static, so that it can be handed to RegisterInPatientFacade as a plain function without a server
// object; 0 means that the table belongs to no module.
int InPatientServer::ModuleOfTable(const QString& table)
{
    return table == QLatin1String("demo_note_rows") ? kNoteModule : 0;
}

void InPatientServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterInPatientFacade(dispatcher, ModuleOfTable);
}

namespace {

// The query has no ORDER BY, so the order of the ids is undefined. AddStay relies on membership
// only.
QStringList StoredStayIds(Database& database)
{
    QStringList ids;
    SqlQuery all(database, QStringLiteral("SELECT stay_id FROM ip_stay_heads"));
    all.Exec();
    while (all.Next())
        ids << all.Value(0).toString();
    return ids;
}

} // namespace

// Returns the id the database gave the new row. AddPlace("ip_rooms", "ward_id", 5, "1") runs
// INSERT INTO ip_rooms (ward_id, name) ... RETURNING room_id, with 5 and "1" bound.
int InPatientWorld::AddPlace(const QString& table, const QString& parentColumn, int parent, const QString& name)
{
    // Any table other than wards and rooms is taken for beds, so a further kind of place needs its
    // own branch here.
    const QString idColumn = table == QStringLiteral("ip_wards")   ? QStringLiteral("ward_id")
                             : table == QStringLiteral("ip_rooms") ? QStringLiteral("room_id")
                                                                   : QStringLiteral("bed_id");
    // Table and column names cannot be bound as SQL parameters and are therefore put into the
    // text; the values are bound.
    return SqlQuery(Db(), QStringLiteral("INSERT INTO %1 (%2, name) VALUES (:parent, :name) RETURNING %3")
                              .arg(table, parentColumn, idColumn))
        .Bind(QStringLiteral("parent"), parent)
        .Bind(QStringLiteral("name"), name)
        .ExecScalar()
        .toInt();
}

// Writes the row under the primary care journal type, the same type NewStayRecordsets gives its
// attachments, so the returned id can go straight into attachedDataRows.
int InPatientWorld::AddDataRow(int patientId, const QString& moduleTable)
{
    return SqlQuery(Db(), QStringLiteral("INSERT INTO data_rows (module_table, newest_version, patient_id, journal_type_id, "
                                         "unit_id, is_private, deleted) VALUES (:table, 1, :patient, :type, :unit, "
                                         "FALSE, FALSE) RETURNING data_row_id"))
        .Bind(QStringLiteral("table"), moduleTable)
        .Bind(QStringLiteral("patient"), patientId)
        .Bind(QStringLiteral("type"), m_primary)
        .Bind(QStringLiteral("unit"), m_norrby)
        .ExecScalar()
        .toInt();
}

void InPatientWorld::SetUp()
{
    // The base must run first, since the database, the units and the journal type used below come
    // from it.
    CasebookWorld::SetUp();
    // A skip in the base's SetUp ends only that function, so without this test the inserts below
    // would still run.
    if (IsSkipped())
        return;
    m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta"),
                                    .codeNumber = QStringLiteral("194803122383"),
                                    .codeNumberType = QStringLiteral("C"),
                                    .birthDate = QDate(1948, 3, 12),
                                    .sex = QStringLiteral("F")});
    m_karl = AddTestPatient(Db(), {.name = QStringLiteral("Ek, Karl"), .sex = QStringLiteral("M")});
    // Parents are stored before their children, because each insert needs the id the previous
    // level returned: unit, ward, room, bed.
    m_wardA = AddPlace(QStringLiteral("ip_wards"), QStringLiteral("unit_id"), m_norrby, QStringLiteral("Ward A"));
    m_room1 = AddPlace(QStringLiteral("ip_rooms"), QStringLiteral("ward_id"), m_wardA, QStringLiteral("1"));
    m_room2 = AddPlace(QStringLiteral("ip_rooms"), QStringLiteral("ward_id"), m_wardA, QStringLiteral("2"));
    m_bed1A = AddPlace(QStringLiteral("ip_beds"), QStringLiteral("room_id"), m_room1, QStringLiteral("1A"));
    m_bed1B = AddPlace(QStringLiteral("ip_beds"), QStringLiteral("room_id"), m_room1, QStringLiteral("1B"));
    m_bed2A = AddPlace(QStringLiteral("ip_beds"), QStringLiteral("room_id"), m_room2, QStringLiteral("2A"));
    m_wardS = AddPlace(QStringLiteral("ip_wards"), QStringLiteral("unit_id"), m_soderby, QStringLiteral("Ward S"));
    m_roomS1 = AddPlace(QStringLiteral("ip_rooms"), QStringLiteral("ward_id"), m_wardS, QStringLiteral("S1"));
    m_bedS1A = AddPlace(QStringLiteral("ip_beds"), QStringLiteral("room_id"), m_roomS1, QStringLiteral("S1A"));
}

// Returns the recordsets filled but not saved, so a test can still alter them before its own
// SaveStay call. The empty recordsets are fetched as anna whichever session saves later. A default
// PlannedStay gives a stay of Märta from 2 March 2026 10:00, without an end or a place.
StayRecordsets InPatientWorld::NewStayRecordsets(const PlannedStay& stay)
{
    StayRecordsets sets = FacadeProxy::Call(Anna(), NewStay);
    // The names refer to the members of sets, so the rows appended through them are in the value
    // returned at the end.
    auto& [main, attachments, careProviders] = sets;
    // A 0 in PlannedStay means "not given": the field is then left untouched instead of being set
    // to 0.
    const auto setPositive = [&main](const QString& field, int value) {
        if (value > 0)
            main->FieldByName(field).SetValue(value);
    };
    main->Append();
    // Patient 0 falls back to Märta, whose id exists only after SetUp.
    main->FieldByName(kPatientID).SetValue(stay.patientId ? stay.patientId : m_marta);
    main->FieldByName(kStartDate).SetValue(stay.start);
    if (stay.end.isValid())
        main->FieldByName(kEndDate).SetValue(stay.end);
    main->FieldByName(kOutPatient).SetValue(stay.outPatient);
    setPositive(kLocatedAtUnit, stay.locatedAtUnit);
    setPositive(kWardID, stay.wardId);
    setPositive(kRoomID, stay.roomId);
    setPositive(kBedID, stay.bedId);
    main->FieldByName(kWhyToDo).SetAsString(QStringLiteral("Pneumonia"));
    main->Post();
    for (const int dataId : stay.careProviderDataIds) {
        careProviders->Append();
        careProviders->FieldByName(kUserDataID).SetValue(dataId);
        careProviders->Post();
    }
    for (const int dataRowId : stay.attachedDataRows) {
        attachments->Append();
        attachments->FieldByName(kJournalTypeID).SetValue(m_primary);
        attachments->FieldByName(kDataRowID).SetValue(dataRowId);
        attachments->Post();
    }
    return sets;
}

// Returns an empty string if the save added no stay. Should a save add several, the first one met
// in the unordered id list is returned.
QString InPatientWorld::AddStay(const FacadeSession& session, const PlannedStay& stay)
{
    auto [main, attachments, careProviders] = NewStayRecordsets(stay);
    // Must be read before the save, or the new id would already be among the old ones and nothing
    // would be found.
    const QStringList before = StoredStayIds(Db());
    FacadeProxy::Call(session, SaveStay, *main, *attachments, *careProviders);
    for (const QString& id : StoredStayIds(Db()))
        if (!before.contains(id))
            return id;
    return {};
}

// Moves the cursor: afterwards the rows stand at their end, so a caller has to go to a row again
// before reading fields.
QStringList InPatientWorld::Column(DataSet& rows, const QString& field)
{
    QStringList values;
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(field).AsString();
    return values;
}

} // namespace qor::test
