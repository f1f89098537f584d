/*
 * Seeds keyword catalogues, templates and casebook notes from the constant tables below, which
 * refer to terms, journal types, units and users by name. CaseBookMemoDemo turns the names into
 * ids as it goes and skips what it cannot find. Catalogues and templates are written through
 * DemoWriter's Ensure, while notes go through the data-row and note tables, with their paragraphs
 * and key values stored under the same row id and version. Both paths add to the count that is
 * returned at the end.
 */
#include "CaseBookMemoDemoData.h"

#include "CaseBookNotes.h"
#include "Clock.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoData.h"
#include "DemoWriter.h"

#include <QHash>
#include <QVariantHash>

#include <iterator>

namespace qor {

namespace {

// The order here becomes the sort order of the general catalogue.
const char* const kKeywordTerms[] = {"Reason for visit", "Status",  "Blood pressure", "Body weight", "Temperature",
                                     "Smoking",          "Allergy", "Assessment",     "Plan",        "Follow-up"};

// One journal type's catalogue: the order of the terms becomes their sort order, and
// onlyPredefined is stored as the type's keyword rule.
struct DemoJournalTypeKeywords {
    const char* journalType;
    bool onlyPredefined;
    QList<const char*> terms;
};

// Every unit's general casebook offers all the keywords.
const DemoJournalTypeKeywords kJournalTypeKeywords[] = {
    {kSwedishGeneralCasebook, false, {std::begin(kKeywordTerms), std::end(kKeywordTerms)}},
    {kDanishGeneralCasebook, false, {std::begin(kKeywordTerms), std::end(kKeywordTerms)}},
    {kLatvianGeneralCasebook, false, {std::begin(kKeywordTerms), std::end(kKeywordTerms)}},
    {"Child health", false, {"Reason for visit", "Status", "Body weight", "Temperature", "Allergy", "Assessment", "Plan"}},
    {"School health", true, {"Reason for visit", "Body weight", "Assessment", "Plan", "Follow-up"}},
};

// A row of a template or a note: a keyword (or none) at a level from 1, its value, its text.
struct DemoParagraph {
    // A paragraph at level 2 belongs to the nearest level 1 paragraph above it; level 0 stands
    // outside the tree, with no parent and no children.
    int level;
    const char* term; // nullptr: a paragraph without keyword
    // May name several value terms, separated by commas without blanks, as in "Penicillin,Pollen";
    // empty when there is no value.
    const char* value;
    const char* text;
};

struct DemoTemplate {
    const char* journalType;
    const char* name;
    QList<DemoParagraph> rows;
};

// The template every unit's general casebook offers.
const QList<DemoParagraph> kStandardVisit = {{1, "Reason for visit", "", ""},
                                             {1, "Status", "", ""},
                                             {2, "Blood pressure", "", ""},
                                             {2, "Body weight", "", ""},
                                             {2, "Temperature", "", ""},
                                             {1, "Assessment", "", ""},
                                             {1, "Plan", "", ""}};

// Must stay below kStandardVisit: the lists are copied during static initialization, which runs
// from top to bottom within a file.
const DemoTemplate kTemplates[] = {
    {kSwedishGeneralCasebook, "Standard visit", kStandardVisit},
    {kDanishGeneralCasebook, "Standard visit", kStandardVisit},
    {kLatvianGeneralCasebook, "Standard visit", kStandardVisit},
    {"Primary care",
     "Smoking cessation",
     {{1, "Smoking", "", ""}, {1, "Assessment", "", "Motivation to stop: "}, {1, "Plan", "", ""}, {1, "Follow-up", "", ""}}},
    {"Child health",
     "Growth check",
     {{1, "Status", "", ""}, {2, "Body weight", "", ""}, {1, "Assessment", "", "Growth along the curve."}}},
    {"School health",
     "Health talk",
     {{1, "Reason for visit", "Health talk", ""}, {1, "Body weight", "", ""}, {1, "Plan", "", ""}}},
};

// A note is added only if its patient, unit, journal type and owner are all found by these names.
struct DemoNote {
    const char* patientCodeNumber;
    const char* unit;
    const char* journalType;
    const char* ownerLogin;
    // 0 dates the note at the moment of the run.
    int daysAgo;
    bool isSigned;
    bool draft;
    const char* title;
    QList<DemoParagraph> paragraphs;
};

// Several notes may belong to one patient; they are all added in the same run, because AddNotes
// decides by what the patient had before it.
const DemoNote kNotes[] = {
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     42,
     true,
     false,
     "Annual check-up",
     {{1, "Reason for visit", "Annual check-up", ""},
      {1, "Status", "", "General condition good."},
      {2, "Blood pressure", "142/88", "Slightly raised, measured sitting after five minutes' rest."},
      {2, "Body weight", "64", ""},
      {1, "Allergy", "Penicillin,Pollen", "Rash after penicillin in 1992."},
      {1, "Assessment", "", "Mild hypertension, no symptoms."},
      {1, "Plan", "", "Home blood pressure readings for two weeks."}}},
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     7,
     true,
     false,
     "Blood pressure follow-up",
     {{1, "Reason for visit", "Follow-up", ""},
      {1, "Blood pressure", "136/84", "Home readings average 138/85."},
      {1, "Smoking", "Former smoker", "Stopped in 2010."},
      {1, "Assessment", "", "Blood pressure near target."},
      {1, "Follow-up", "", "Telephone contact in three months."}}},
    {"194803122383",
     "Vårdcentralen Norrby",
     "Primary care",
     "anna",
     0,
     false,
     true,
     "Telephone contact",
     {{1, "Reason for visit", "Dizziness", ""}, {0, nullptr, "", "Called in the morning; to be completed."}}},
    {"201509014419",
     "Vårdcentralen Norrby",
     "Child health",
     "anna",
     20,
     true,
     false,
     "Growth check",
     {{1, "Status", "", ""},
      {2, "Body weight", "31", ""},
      {2, "Temperature", "36.8", ""},
      {1, "Assessment", "", "Growth along the curve."}}},
    {"0503721961",
     "Lægehuset Østerby",
     kDanishGeneralCasebook,
     "mads",
     14,
     true,
     false,
     "Ondt i halsen",
     {{1, "Reason for visit", "Ondt i halsen", "Tre dage, ingen feber."},
      {1, "Temperature", "37.4", ""},
      {1, "Assessment", "", "Viral faryngitis."},
      {1, "Plan", "", "Hvile og rigeligt at drikke, henvender sig igen ved forværring."}}},
    {"11089012757",
     "Rīgas ģimenes ārstu prakse",
     kLatvianGeneralCasebook,
     "anna",
     3,
     false,
     false,
     "Pirmā vizīte",
     {{1, "Reason for visit", "Jauns pacients", ""},
      {1, "Smoking", "Never smoked", ""},
      {1, "Body weight", "58", ""},
      {1, "Plan", "", "Jāpārbauda vakcinācijas statuss."}}},
};

// Holds the state of one run. It is made anew for each call, so what it remembers about patients'
// earlier notes is never carried over to a later run.
class CaseBookMemoDemo {
public:
    explicit CaseBookMemoDemo(Database& database) : m_database(database), m_rows(database) {}

    // Adds up two counts, since the note tables are written without m_rows and it cannot know of
    // those rows.
    int Added() const { return m_rows.Added() + m_notesAdded; }

    void AddCatalogues()
    {
        int position = 0;
        for (const char* term : kKeywordTerms) {
            const QVariant termId = TermId(term);
            // The position advances only for terms that were found, so a missing term leaves no
            // gap: without the second term, the third gets 2. It also advances when the row exists
            // already, which keeps later terms in their places.
            if (!termId.isNull())
                m_rows.Ensure(QStringLiteral("SELECT term_id FROM casebook_keywords WHERE term_id = :term"),
                              QStringLiteral("INSERT INTO casebook_keywords (term_id, sort_order) VALUES (:term, :position)"),
                              {{QStringLiteral("term"), termId}, {QStringLiteral("position"), ++position}});
        }
        for (const DemoJournalTypeKeywords& catalogue : kJournalTypeKeywords)
            AddJournalTypeCatalogue(catalogue);
    }

    void AddTemplates()
    {
        for (const DemoTemplate& demo : kTemplates) {
            const QVariant typeId = JournalTypeId(demo.journalType);
            if (typeId.isNull())
                continue;
            const QVariantHash key = {{QStringLiteral("type"), typeId}, {QStringLiteral("name"), QString::fromUtf8(demo.name)}};
            const auto select = QStringLiteral("SELECT template_id FROM casebook_templates "
                                               "WHERE journal_type_id = :type AND template_name = :name");
            // Ensure alone would not tell a new template from an existing one, and AddTemplateRows
            // would then put rows back into a template from which they had been removed. An
            // existing template is therefore passed over with all its rows.
            if (!m_rows.Find(select, key).isNull())
                continue;
            const QVariant templateId = m_rows.Ensure(
                select, QStringLiteral("INSERT INTO casebook_templates (journal_type_id, template_name) VALUES (:type, :name)"),
                key);
            AddTemplateRows(templateId, demo.rows);
        }
    }

    void AddNotes()
    {
        for (const DemoNote& note : kNotes) {
            const QVariant patientId = m_rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                                   {{QStringLiteral("code"), QString::fromUtf8(note.patientCodeNumber)}});
            if (patientId.isNull())
                continue;
            // The answer is kept from before the patient's first note is added. Patient
            // 194803122383 has three notes here: asking again after the first would find that one
            // and drop the other two.
            if (!m_hadNotes.contains(patientId.toInt()))
                m_hadNotes.insert(patientId.toInt(), HasNotes(patientId));
            if (!m_hadNotes.value(patientId.toInt()))
                AddNote(patientId.toInt(), note);
        }
    }

private:
    // Gives null for an unknown name, which callers either skip or store as a missing term.
    QVariant TermId(const char* name)
    {
        return m_rows.Find(QStringLiteral("SELECT term_id FROM terms WHERE term_name = :name"),
                           {{QStringLiteral("name"), QString::fromUtf8(name)}});
    }

    QVariant JournalTypeId(const char* name)
    {
        return m_rows.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"),
                           {{QStringLiteral("name"), QString::fromUtf8(name)}});
    }

    void AddJournalTypeCatalogue(const DemoJournalTypeKeywords& catalogue)
    {
        const QVariant typeId = JournalTypeId(catalogue.journalType);
        // An unknown journal type gets neither keywords nor a rule row.
        if (typeId.isNull())
            return;
        int position = 0;
        for (const char* term : catalogue.terms) {
            const QVariant termId = TermId(term);
            if (termId.isNull())
                continue;
            // The key is the pair of journal type and term, so the same term can stand in several
            // catalogues, each with its own position.
            m_rows.Ensure(
                QStringLiteral("SELECT term_id FROM casebook_journal_type_keywords "
                               "WHERE journal_type_id = :type AND term_id = :term"),
                QStringLiteral("INSERT INTO casebook_journal_type_keywords (journal_type_id, term_id, sort_order) "
                               "VALUES (:type, :term, :position)"),
                {{QStringLiteral("type"), typeId}, {QStringLiteral("term"), termId}, {QStringLiteral("position"), ++position}});
        }
        // The rule is written for unrestricted types too, as false, and an existing rule keeps its
        // value.
        m_rows.Ensure(QStringLiteral("SELECT journal_type_id FROM casebook_keyword_rules WHERE journal_type_id = :type"),
                      QStringLiteral(
                          "INSERT INTO casebook_keyword_rules (journal_type_id, only_predefined) VALUES (:type, :only)"),
                      {{QStringLiteral("type"), typeId}, {QStringLiteral("only"), catalogue.onlyPredefined}});
    }

    // Parents by level: the row of each level the paragraphs passed last.
    class Parents {
    public:
        // Returns the parent of the row and records the row as a possible parent for those after
        // it, so it must be called once per row, in order. For the levels 1, 1, 2, 2, 2, 1 of the
        // standard visit, numbered from 1, rows 3 to 5 get parent 2 and the others get null.
        QVariant Take(int index, int level)
        {
            // Makes room for the level before it is indexed. The list never shrinks and deeper
            // entries stay after a return to level 1, so the tables step down one level at a time.
            m_byLevel.resize(qMax<qsizetype>(m_byLevel.size(), level + 1));
            const QVariant parent = level > 1 ? m_byLevel[level - 1] : QVariant();
            // Level 0 is not recorded, so no later row can become its child.
            if (level > 0)
                m_byLevel[level] = index;
            return parent;
        }

    private:
        QList<QVariant> m_byLevel;
    };

    void AddTemplateRows(const QVariant& templateId, const QList<DemoParagraph>& rows)
    {
        Parents parents;
        for (int i = 0; i < int(rows.size()); ++i) {
            const DemoParagraph& row = rows[i];
            // Template rows are numbered from 1, and the parent has to use the same numbering as
            // tterm_id below.
            const QVariant parent = parents.Take(i + 1, row.level);
            m_rows.Ensure(QStringLiteral("SELECT tterm_id FROM casebook_template_terms WHERE template_id = :template "
                                         "AND tterm_id = :row"),
                          QStringLiteral(
                              "INSERT INTO casebook_template_terms (template_id, tterm_id, parent_tterm_id, "
                              "term_id, term_value, term_text) VALUES (:template, :row, :parent, :term, :value, :text)"),
                          {{QStringLiteral("template"), templateId},
                           {QStringLiteral("row"), i + 1},
                           {QStringLiteral("parent"), parent},
                           {QStringLiteral("term"), row.term ? TermId(row.term) : QVariant()},
                           {QStringLiteral("value"), QString::fromUtf8(row.value)},
                           {QStringLiteral("text"), QString::fromUtf8(row.text)}});
        }
    }

    // Asks for notes in general, whatever their journal type or author, so one existing note keeps
    // all the demo notes of that patient away.
    bool HasNotes(const QVariant& patientId)
    {
        return !m_rows
                    .Find(QStringLiteral("SELECT data_row_id FROM casebook_note_rows WHERE patient_id = :patient"),
                          {{QStringLiteral("patient"), patientId}})
                    .isNull();
    }

    QVariant UserDataId(const char* login)
    {
        // A user can have several user_data rows, of which the highest id is taken. MAX yields a
        // single null when there are none, so the caller's null check covers an unknown login.
        return m_rows.Find(QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON u.user_id = d.user_id "
                                          "WHERE u.login_name = :login"),
                           {{QStringLiteral("login"), QString::fromUtf8(login)}});
    }

    void AddNote(int patientId, const DemoNote& note)
    {
        const QVariant unitId = m_rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :name"),
                                            {{QStringLiteral("name"), QString::fromUtf8(note.unit)}});
        const QVariant typeId = JournalTypeId(note.journalType);
        const QVariant owner = UserDataId(note.ownerLogin);
        // Checked before the first write, so that a missing name leaves no data row without a
        // version behind.
        if (unitId.isNull() || typeId.isNull() || owner.isNull())
            return;
        const DataRowTable table(CaseBookMemoFacade::CaseBookNoteModule());
        // The new id ties together what follows: the version and the paragraphs are stored under
        // it.
        const int dataRowId = table.AddRow(m_database);
        // One moment serves as the date of the note, its creation and its signing; a note with 42
        // days ago has all three exactly 42 days back.
        const qint64 written = WallClockMs(Now().addDays(-note.daysAgo));
        // Sized for the common columns and the module's own fields together; columns not set below
        // keep their initial value.
        DataRowValues values(table.FieldDefs().size());
        const auto set = [&values](DataRowColumn column, const QVariant& value) { values[int(column)] = value; };
        set(DataRowColumn::DataRowID, dataRowId);
        set(DataRowColumn::Version, 1);
        set(DataRowColumn::PatientID, patientId);
        set(DataRowColumn::JournalTypeID, typeId.toInt());
        set(DataRowColumn::UnitID, unitId.toInt());
        set(DataRowColumn::OwnedBy, owner.toInt());
        set(DataRowColumn::DataDate, written);
        set(DataRowColumn::UseTime, true);
        set(DataRowColumn::Private, false);
        set(DataRowColumn::Draft, note.draft);
        set(DataRowColumn::Deleted, false);
        set(DataRowColumn::Created, written);
        set(DataRowColumn::CreatedBy, owner.toInt());
        // An unsigned note leaves these three columns untouched. A signed one is signed by its
        // owner in version 1, the only version written here.
        if (note.isSigned) {
            set(DataRowColumn::SignedBy, owner.toInt());
            set(DataRowColumn::SignedDate, written);
            set(DataRowColumn::FirstSignedVersion, 1);
        }
        // The module's own fields follow the common columns, so this index is the first of them,
        // the title.
        values[kDataRowColumnCount] = QString::fromUtf8(note.title);
        table.InsertVersion(m_database, values);
        AddParagraphs(dataRowId, note.paragraphs);
        ++m_notesAdded;
    }

    // Collects keywords and key values in one pass and then inserts each list as a whole. A
    // paragraph's index links the two: its key values carry the same number as the keyword they
    // belong to.
    void AddParagraphs(int dataRowId, const QList<DemoParagraph>& paragraphs)
    {
        QList<LayoutValues> keywords;
        QList<LayoutValues> keyValues;
        Parents parents;
        for (int i = 0; i < int(paragraphs.size()); ++i) {
            const DemoParagraph& paragraph = paragraphs[i];
            const QString value = QString::fromUtf8(paragraph.value);
            // Paragraphs are numbered from 0, unlike template rows, so 0 is a real parent and
            // having none must be null. In the child's growth check, "Status" is 0, and "Body
            // weight" and "Temperature" both get parent 0. The keyword's name is stored beside its
            // id, and stays even when the term is not found.
            keywords << LayoutValues{i,
                                     i,
                                     paragraph.term ? TermId(paragraph.term) : QVariant(),
                                     paragraph.term ? QString::fromUtf8(paragraph.term) : QString(),
                                     value,
                                     QString::fromUtf8(paragraph.text),
                                     parents.Take(i, paragraph.level)};
            keyValues += KeyValuesOf(i, paragraph.term, value);
        }
        // The version 1 here and below must match the one set in AddNote, as the paragraphs belong
        // to that version of the note.
        NoteKeywordTable().Insert(m_database, dataRowId, 1, keywords);
        NoteKeyValueTable().Insert(m_database, dataRowId, 1, keyValues);
        // A note with two paragraphs and no key values thus counts as three rows, the note itself
        // being added in AddNote.
        m_notesAdded += int(keywords.size() + keyValues.size());
    }

    // The value terms a value of a choice term names, as key values of keyword `key`.
    QList<LayoutValues> KeyValuesOf(int key, const char* term, const QString& value)
    {
        QList<LayoutValues> keyValues;
        // Without a keyword there is no term whose values could be looked up.
        if (!term || value.isEmpty())
            return keyValues;
        // The names are not trimmed, so a blank after a comma would become part of the name and
        // the lookup would miss it. "Penicillin,Pollen" gives two lookups, both under "Allergy".
        for (const QString& name : value.split(QLatin1Char(','))) {
            const QVariant valueTermId = m_rows.Find(
                QStringLiteral("SELECT v.value_term_id FROM term_values v JOIN terms t ON t.term_id = v.term_id "
                               "JOIN terms n ON n.term_id = v.value_term_id WHERE t.term_name = :term AND n.term_name = :name"),
                {{QStringLiteral("term"), QString::fromUtf8(term)}, {QStringLiteral("name"), name}});
            // A name that is not a value term of this keyword is left out here but remains in the
            // paragraph's value. The running number is the list's size before the append, 0 and
            // then 1, so a name left out makes no gap.
            if (!valueTermId.isNull())
                keyValues << LayoutValues{key, int(keyValues.size()), valueTermId.toInt(), name};
        }
        return keyValues;
    }

    Database& m_database;
    DemoWriter m_rows;
    QHash<int, bool> m_hadNotes; // by patient id: whether the patient had notes before this run
    // Counts notes, their keywords and their key values.
    int m_notesAdded = 0;
};

} // namespace

int AddCaseBookMemoDemoData(Database& database)
{
    // Lives for this call alone; the count is read after all three steps have run.
    CaseBookMemoDemo demo(database);
    demo.AddCatalogues();
    demo.AddTemplates();
    demo.AddNotes();
    return demo.Added();
}

} // namespace qor
