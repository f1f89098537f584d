/*
 * Fills a database with demonstration wards, rooms, beds and stays, starting from a unit, a user
 * and patients that must already be there. The places are made from the top down, because a room
 * needs its ward's id and a bed its room's id, and their ids are kept in two hashes that the stays
 * look up by name. Each stay is then written as a head, a first version and one care provider.
 * What is already stored is found first and left as it is, so running it again adds nothing twice.
 */
#include "Clock.h"
#include "DemoWriter.h"
#include "InPatientStore.h"

#include <QDateTime>

namespace qor {

namespace {

// The unit and the login are looked up by exact text and are not created here, whereas the ward is
// created when it is missing.
constexpr auto kDemoUnit = "Vårdcentralen Norrby";
constexpr auto kDemoWard = "Observationsavdelningen";
constexpr auto kDemoUser = "anna";

struct DemoRoom {
    const char* name;
    QList<const char*> beds;
};

const DemoRoom kDemoRooms[] = {{"Rum 1", {"Säng 1", "Säng 2"}}, {"Rum 2", {"Säng 1"}}};

struct DemoStay {
    // Written in upper case with braces, the form in which the store keeps and looks up stay ids.
    // Another spelling would be stored as it stands and not be found by the facade.
    const char* guid;
    const char* codeNumber;
    // Days are counted back from today, so the current stays look recent whenever the data is
    // added.
    int startDaysAgo;
    int endDaysAgo; // below 0: current
    bool outPatient;
    // Room and bed must name entries of kDemoRooms. An unknown name makes the hash lookup return a
    // null value, and the stay is then stored without that place.
    const char* room;
    const char* bed;
    const char* whyToDo;
    const char* comment;
};

// These rows are inserted without the store's check for an occupied bed, so stays that overlap in
// time must use different beds here. The two current ones lie in "Rum 1/Säng 1" and "Rum 2/Säng
// 1".
const DemoStay kDemoStays[] = {
    {"{3F6A2D10-8C4B-4E21-9A57-1B2C3D4E5F60}", "194803122383", 2, -1, false, "Rum 1", "Säng 1",
     "Pneumonia, intravenous antibiotics", "Oxygen saturation checked every four hours."},
    {"{7B1E9C42-5D3A-4F68-8E20-6A7B8C9D0E11}", "11089012757", 1, -1, true, "Rum 2", "Säng 1", "Observation after a fall", ""},
    {"{A2C4E6F8-1B3D-4A5C-9E7F-0D2B4C6E8A13}", "201509014419", 120, 116, false, "Rum 1", "Säng 2",
     "Gastroenteritis, fluid replacement", "Discharged home with his parents."},
};

QVariant Id(DemoWriter& writer, const QString& select, const QVariantHash& bindings)
{
    return writer.Find(select, bindings);
}

// Returns the id of the named place under its parent, inserting it first if needed. The parent is
// part of the key because names repeat: "Säng 1" exists in both rooms. Table and column names
// cannot be bound as SQL parameters, so they are put into the text and must come from constants.
QVariant EnsurePlace(DemoWriter& writer, const QString& table, const QString& idColumn, const QString& parentColumn,
                     const QVariant& parent, const QString& name)
{
    const QVariantHash key{{QStringLiteral("parent"), parent}, {QStringLiteral("name"), name}};
    return writer.Ensure(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :parent AND name = :name").arg(idColumn, table, parentColumn),
        QStringLiteral("INSERT INTO %1 (%2, name) VALUES (:parent, :name)").arg(table, parentColumn), key);
}

} // namespace

void AddInPatientDemoData(Database& database)
{
    DemoWriter writer(database);
    const QVariant unit = Id(writer, QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                             {{QStringLiteral("name"), QString::fromUtf8(kDemoUnit)}});
    // A user can have several user_data rows, and the highest id is taken. MAX over no rows gives
    // NULL, so an unknown login ends in the null check below.
    const QVariant userData = Id(writer,
                                 QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON "
                                                "u.user_id = d.user_id WHERE u.login_name = :login"),
                                 {{QStringLiteral("login"), QString::fromLatin1(kDemoUser)}});
    // Without the unit or the user nothing is written, not even the ward.
    if (unit.isNull() || userData.isNull())
        return;
    const QVariant ward = EnsurePlace(writer, QStringLiteral("ip_wards"), QStringLiteral("ward_id"), QStringLiteral("unit_id"),
                                      unit, QString::fromUtf8(kDemoWard));
    QHash<QString, QVariant> beds; // "room/bed"
    QHash<QString, QVariant> rooms;
    for (const DemoRoom& room : kDemoRooms) {
        const QString roomName = QString::fromUtf8(room.name);
        const QVariant roomId = EnsurePlace(writer, QStringLiteral("ip_rooms"), QStringLiteral("room_id"),
                                            QStringLiteral("ward_id"), ward, roomName);
        rooms.insert(roomName, roomId);
        for (const char* bed : room.beds)
            beds.insert(roomName + QLatin1Char('/') + QString::fromUtf8(bed),
                        EnsurePlace(writer, QStringLiteral("ip_beds"), QStringLiteral("bed_id"), QStringLiteral("room_id"),
                                    roomId, QString::fromUtf8(bed)));
    }
    const QDate today = Today();
    for (const DemoStay& stay : kDemoStays) {
        const QString guid = QString::fromLatin1(stay.guid);
        const QVariant patient = Id(writer, QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                    {{QStringLiteral("code"), QString::fromLatin1(stay.codeNumber)}});
        // A stay is skipped when its patient is missing or when its head exists in whatever
        // version, so a demo stay that has since been edited or deleted is not touched.
        if (patient.isNull() ||
            !writer.Find(QStringLiteral("SELECT stay_id FROM ip_stay_heads WHERE stay_id = :id"), {{QStringLiteral("id"), guid}})
                 .isNull())
            continue;
        const QString roomName = QString::fromUtf8(stay.room);
        // With today as 10 March, a stay with startDaysAgo 2 starts on 8 March at 10:30. The stay
        // with 120 and 116 ends four days after its admission, at 14:00.
        const QDateTime start(today.addDays(-stay.startDaysAgo), QTime(10, 30));
        const QVariant end = stay.endDaysAgo < 0 ? QVariant()
                                                 : QVariant(QDateTime(today.addDays(-stay.endDaysAgo), QTime(14, 0)));
        const QVariantHash row{{QStringLiteral("id"), guid},
                               {QStringLiteral("patient"), patient},
                               {QStringLiteral("unit"), unit},
                               {QStringLiteral("start"), start},
                               {QStringLiteral("end"), end},
                               {QStringLiteral("outPatient"), stay.outPatient},
                               {QStringLiteral("ward"), ward},
                               {QStringLiteral("room"), rooms.value(roomName)},
                               {QStringLiteral("bed"), beds.value(roomName + QLatin1Char('/') + QString::fromUtf8(stay.bed))},
                               {QStringLiteral("why"), QString::fromUtf8(stay.whyToDo)},
                               {QStringLiteral("comment"), QString::fromUtf8(stay.comment)},
                               {QStringLiteral("user"), userData}};
        // The head comes first, then the version, then the care provider, since each row refers to
        // the one before it by foreign key. The head's newest_version of 1 must match the version
        // inserted next.
        writer.Ensure(QStringLiteral("SELECT stay_id FROM ip_stay_heads WHERE stay_id = :id"),
                      QStringLiteral("INSERT INTO ip_stay_heads (stay_id, newest_version) VALUES (:id, 1)"), row);
        writer.Ensure(QStringLiteral("SELECT stay_id FROM ip_stays WHERE stay_id = :id AND version = 1"),
                      QStringLiteral("INSERT INTO ip_stays (stay_id, version, patient_id, unit_id, located_at_unit, "
                                     "start_date, end_date, out_patient, ward_id, room_id, bed_id, why_to_do, comment, "
                                     "created_by, created, deleted) VALUES (:id, 1, :patient, :unit, :unit, :start, :end, "
                                     ":outPatient, :ward, :room, :bed, :why, :comment, :user, :start, FALSE)"),
                      row);
        writer.Ensure(QStringLiteral("SELECT stay_id FROM ip_stay_care_providers WHERE stay_id = :id"),
                      QStringLiteral("INSERT INTO ip_stay_care_providers (stay_id, version, user_data_id) "
                                     "VALUES (:id, 1, :user)"),
                      row);
    }
}

} // namespace qor
