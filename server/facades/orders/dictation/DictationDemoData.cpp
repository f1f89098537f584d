/*
 * Writes demo templates and dictations straight into the tables, without the facade. Templates and
 * terms go through a DemoWriter that looks before it inserts, so they can be completed on a later
 * run, while the dictations are added just when the table holds none. Each dictation gets a
 * generated WAV file of silence as its recording. Templates must come before dictations, because a
 * dictation finds its template by journal type and name.
 */
#include "DictationDemoData.h"

#include "Clock.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoData.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "DictateFacade.h"
#include "Dictations.h"
#include "SqlQuery.h"

#include <QtEndian>

namespace qor {

namespace {

using namespace DictateFacade;

struct DemoTemplate {
    const char* journalType;
    const char* name;
    QList<const char*> terms; // the first at the top, the others under it
};

// With these terms "Visit" becomes the top of its tree, and "Reason for visit", "Findings" and
// "Plan" hang under it in this order.
const DemoTemplate kTemplates[] = {
    {"Primary care", "Visit note", {"Visit", "Reason for visit", "Findings", "Plan"}},
    {"Primary care", "Referral dictation", {"Referral", "Question", "History"}},
};

// The template name must be one from kTemplates for the dictation's journal type, since the
// template's id is looked up by it. The seconds give both the length of the generated recording
// and the length stored with the dictation.
struct DemoDictation {
    int daysAgo;
    const char* templateName;
    const char* priority;
    const char* status;
    const char* comment;
    const char* instruction;
    int seconds;
};

const DemoDictation kDictations[] = {
    {6, "Visit note", "M", "X", "Visit for blood pressure control.", "", 2},
    {1, "Referral dictation", "H", "F", "Referral to cardiology, irregular pulse.", "Send today, please.", 3},
};

// Søren's and Līga's dictations in their own casebooks, in their edition's language.
struct DemoEditionDictation {
    DemoEdition edition;
    DemoDictation dictation;
};

const DemoEditionDictation kEditionDictations[] = {
    {DemoEdition::Danish, {4, "Visit note", "M", "F", "Kontrol af blodtryk og medicin.", "", 2}},
    {DemoEdition::Latvian,
     {2, "Referral dictation", "H", "F", "Nosūtījums pie neirologa hroniskas migrēnas dēļ.", "Lūdzu nosūtīt šodien.", 3}},
};

constexpr int kSampleRate = 8000;

// A WAV file of that many seconds of silence: 8 kHz, mono, 8 bits.
QByteArray SilentWave(int seconds)
{
    // Two seconds make 16000 bytes of sound, as one sample takes one byte.
    const quint32 dataSize = quint32(kSampleRate * seconds);
    QByteArray wave;
    // WAV numbers are little-endian whatever the byte order of the machine, hence the conversion
    // before the bytes are appended.
    const auto add32 = [&wave](quint32 value) {
        char bytes[4];
        qToLittleEndian(value, bytes);
        wave.append(bytes, 4);
    };
    const auto add16 = [&wave](quint16 value) {
        char bytes[2];
        qToLittleEndian(value, bytes);
        wave.append(bytes, 2);
    };
    wave.append("RIFF");
    // This size leaves out the 8 bytes up to and including itself: 36 bytes of remaining header
    // plus the sound. Two seconds give 16036 here and a file of 16044 bytes.
    add32(36 + dataSize);
    wave.append("WAVEfmt ");
    // The format block that follows is 16 bytes long: four numbers of 2 bytes and two of 4.
    add32(16);
    add16(1); // PCM
    add16(1); // mono
    add32(kSampleRate);
    add32(kSampleRate); // bytes per second
    add16(1);           // block align
    add16(8);           // bits per sample
    wave.append("data");
    add32(dataSize);
    // Samples of 8 bits are unsigned, so silence is the middle value 0x80; zeros would be the
    // lowest level of the wave.
    wave.append(QByteArray(int(dataSize), char(0x80)));
    return wave;
}

// Holds the writer and the counts for one run. The database is kept by reference and must outlive
// the object.
class DictationDemo {
public:
    explicit DictationDemo(Database& database) : m_database(database), m_rows(database) {}

    // Adds up two counters: the writer's own and the rows that AddDictation inserts past it.
    int Added() const { return m_rows.Added() + m_added; }

    void AddTemplates()
    {
        AddForServedCasebooks(m_database, kTemplates,
                              [this](const DemoTemplate& demo, const QVariant& typeId) { AddTemplate(demo, typeId); });
    }

    // Ensure gives the id of the row, found or new, so a second run reaches the same template and
    // fills in the terms it lacks.
    void AddTemplate(const DemoTemplate& demo, const QVariant& typeId)
    {
        const QVariant templateId = m_rows.Ensure(
            QStringLiteral("SELECT template_id FROM dictate_templates WHERE journal_type_id = :type AND name = :name"),
            QStringLiteral("INSERT INTO dictate_templates (journal_type_id, name) VALUES (:type, :name)"),
            {{QStringLiteral("type"), typeId}, {QStringLiteral("name"), QString::fromUtf8(demo.name)}});
        // 0 marks the top of the tree. The first term is stored with it, and from then on top
        // holds that term's id, so the tree has two levels.
        QVariant top = 0;
        int position = 0;
        for (const char* term : demo.terms) {
            // A term is recognised by template and term id, so a term repeated in one list would
            // get a single row. EnsureTerm supplies the id that the foreign key to the terms
            // needs.
            const QVariant added = m_rows.Ensure(
                QStringLiteral("SELECT tterm_id FROM dictate_template_terms WHERE template_id = :template "
                               "AND term_id = :term"),
                QStringLiteral("INSERT INTO dictate_template_terms (template_id, parent_tterm_id, term_id, sort_order) "
                               "VALUES (:template, :parent, :term, :position)"),
                {{QStringLiteral("template"), templateId},
                 {QStringLiteral("parent"), top},
                 {QStringLiteral("term"), m_rows.EnsureTerm(QString::fromUtf8(term))},
                 {QStringLiteral("position"), ++position}});
            if (position == 1)
                top = added;
        }
    }

    void AddDictations()
    {
        // Dictations have no name to recognise them by, so a single row in the table, whoever made
        // it, keeps all the demo dictations out.
        if (SqlQuery(m_database, QStringLiteral("SELECT COUNT(*) FROM dictate_rows")).ExecScalar().toInt() > 0)
            return;
        // MIN and MAX give one row with null when nothing matches, which the check below relies
        // on.
        const QVariant patientId = m_rows.Find(QStringLiteral("SELECT MIN(patient_id) FROM patients"), {});
        const QVariant typeId = JournalTypeId("Primary care");
        const QVariant unitId = m_rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :v"),
                                            {{QStringLiteral("v"), QString::fromUtf8("Vårdcentralen Norrby")}});
        const QVariant owner = m_rows.Find(QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d "
                                                          "JOIN users u ON u.user_id = d.user_id WHERE u.login_name = :v"),
                                           {{QStringLiteral("v"), QStringLiteral("anna")}});
        // If one of the four is missing, nothing is added, the dictations of the other editions
        // included.
        if (patientId.isNull() || typeId.isNull() || unitId.isNull() || owner.isNull())
            return;
        for (const DemoDictation& demo : kDictations)
            AddDictation({{typeId, unitId, owner}, patientId}, demo);
        // An edition whose casebook isn't complete is passed over and the others are still tried.
        for (const DemoEditionDictation& edition : kEditionDictations)
            if (const DemoEditionCasebook casebook = FindEditionCasebook(m_database, edition.edition); casebook.IsComplete())
                AddDictation(casebook, edition.dictation);
    }

private:
    // The dictation with its silent recording in the patient's casebook.
    void AddDictation(const DemoEditionCasebook& casebook, const DemoDictation& demo)
    {
        const QVariant& patientId = casebook.patientId;
        const QVariant& typeId = casebook.casebook.journalTypeId;
        const QVariant& unitId = casebook.casebook.unitId;
        const QVariant& owner = casebook.casebook.userDataId;
        const DataRowTable table(DictateModule());
        // One moment serves as the date of the dictation, its time of saving and the creation time
        // of the recording, so that a dictation of 6 days ago looks recorded then.
        const qint64 at = WallClockMs(Now().addDays(-demo.daysAgo));
        // The data row comes first because the recording refers to it, and the recording second
        // because the version below carries its id.
        const int dataRowId = table.AddRow(m_database);
        const QByteArray audio = SilentWave(demo.seconds);
        const QVariant recordingId =
            SqlQuery(m_database, QStringLiteral("INSERT INTO dictate_recordings (data_row_id, audio, audio_size, created, "
                                                "created_by) VALUES (:row, :audio, :size, :at, :by) RETURNING recording_id"))
                .Bind(QStringLiteral("row"), dataRowId)
                .Bind(QStringLiteral("audio"), audio)
                .Bind(QStringLiteral("size"), qint64(audio.size()))
                .Bind(QStringLiteral("at"), at)
                .Bind(QStringLiteral("by"), owner)
                .ExecScalar();
        // Looks in the journal type of the casebook, so the same template name under another type
        // isn't taken.
        const QVariant templateId = m_rows.Find(
            QStringLiteral("SELECT template_id FROM dictate_templates WHERE journal_type_id = :type AND name = :name"),
            {{QStringLiteral("type"), typeId}, {QStringLiteral("name"), QString::fromUtf8(demo.templateName)}});
        // The values go by position, starting with the row id and version 1 and ending with the
        // recording's id. A change to the order of the module's fields must be followed here.
        table.InsertVersion(m_database, {dataRowId,
                                         1,
                                         patientId,
                                         typeId,
                                         unitId,
                                         owner,
                                         at,
                                         true,
                                         false,
                                         false,
                                         false,
                                         at,
                                         owner,
                                         QVariant(),
                                         QVariant(),
                                         QVariant(),
                                         QString::fromUtf8(demo.templateName),
                                         templateId,
                                         QString::fromLatin1(demo.priority),
                                         QString::fromLatin1(demo.status),
                                         QString::fromUtf8(demo.comment),
                                         QString::fromUtf8(demo.instruction),
                                         demo.seconds,
                                         recordingId});
        // Counts the recording and the version; the id drawn by AddRow isn't counted.
        m_added += 2;
    }

    QVariant JournalTypeId(const char* name)
    {
        return m_rows.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :v"),
                           {{QStringLiteral("v"), QString::fromUtf8(name)}});
    }

    Database& m_database;
    DemoWriter m_rows;
    int m_added = 0;
};

} // namespace

int AddDictationDemoData(Database& database)
{
    DictationDemo demo(database);
    demo.AddTemplates();
    demo.AddDictations();
    return demo.Added();
}

} // namespace qor
