/*
 * Adds a fixed list of yellow notes to a demo database and returns how many were new. The writer,
 * unit, patients and journal types are looked up by login name, name or code number, so the data
 * that creates those rows has to be in place first. A note is inserted unless its patient already
 * has one with the same text.
 */
#include "YellowNoteDemoData.h"

#include "Clock.h"
#include "DemoWriter.h"

namespace qor {

namespace {

struct DemoNote {
    const char* codeNumber;
    const char* journalType; // nullptr: a unit note of Norrby
    // Counted back from the clock at the time of the run, so the notes are equally recent whenever
    // the demo data is added.
    int hoursAgo;
    const char* text;
};

const DemoNote kDemoNotes[] = {
    {"194803122383", nullptr, 50, "Hard of hearing: speak slowly and face the patient."},
    {"194803122383", "Primary care", 26, "Wants to be called on the mobile number, not at home."},
    {"194803122383", "Primary care", 2, "Ask about the home blood pressure readings at the next visit."},
    {"201509014419", "Child health", 30, "Afraid of needles: allow extra time for vaccinations."},
};

// The name holds a non-ASCII letter and is read as UTF-8 below; the code numbers and type names
// are plain ASCII, so Latin-1 does for them.
const char* const kNorrby = "Vårdcentralen Norrby";

} // namespace

int AddNoteDemoData(Database& database)
{
    DemoWriter rows(database);
    // MAX picks one row if the user has several user data rows, and gives NULL if there is none,
    // which the check below catches.
    const QVariant writer = rows.Find(QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d "
                                                     "JOIN users u ON u.user_id = d.user_id WHERE u.login_name = 'anna'"),
                                      {});
    const QVariant unit = rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                    {{QStringLiteral("name"), QString::fromUtf8(kNorrby)}});
    if (writer.isNull() || unit.isNull())
        return 0;
    for (const DemoNote& note : kDemoNotes) {
        const QVariant patient = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                           {{QStringLiteral("code"), QString::fromLatin1(note.codeNumber)}});
        const QVariant type = note.journalType
                                  ? rows.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"),
                                              {{QStringLiteral("name"), QString::fromLatin1(note.journalType)}})
                                  : QVariant();
        // A casebook note whose type is not found must be skipped: inserted with a NULL type and a
        // NULL unit, it would break the table's CHECK.
        if (patient.isNull() || (note.journalType && type.isNull()))
            continue;
        const QString text = QString::fromUtf8(note.text);
        // Patient and text alone identify a note here. A later run has another date but still
        // finds the row, while a note whose text was edited in between is added again.
        rows.Ensure(QStringLiteral("SELECT note_id FROM yellow_notes WHERE patient_id = :patient AND note_text = :text"),
                    QStringLiteral("INSERT INTO yellow_notes (patient_id, journal_type_id, unit_id, created_by, "
                                   "created_date, note_text) VALUES (:patient, :type, :unit, :by, :date, :text)"),
                    {{QStringLiteral("patient"), patient},
                     {QStringLiteral("type"), type},
                     {QStringLiteral("unit"), note.journalType ? QVariant() : unit},
                     {QStringLiteral("by"), writer},
                     {QStringLiteral("date"), Now().addSecs(-3600LL * note.hoursAgo)},
                     {QStringLiteral("text"), text}});
    }
    return rows.Added();
}

} // namespace qor
