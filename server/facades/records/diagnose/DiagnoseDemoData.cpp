/*
 * Fills a database that has no diagnosis registers with demo registers and patient diagnoses taken
 * from static tables. AddRegisters runs first, because AddDiagnose later finds its items by code
 * in the stored primary-care register. RegisterWriter makes two passes over a register's folder
 * tree, first folders and items, then links, and carries the new ids between the passes in two
 * maps keyed by code. A patient's diagnosis starts from the values of DemoFirstVersion, gets the
 * diagnosis columns placed behind the common ones, and is then inserted together with its
 * complements.
 */
#include "DiagnoseDemoData.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "DemoData.h"
#include "DemoDataRows.h"
#include "DiagnoseFacade.h"
#include "DiagnoseRows.h"
#include "SqlQuery.h"

#include <QHash>
#include <vector>

namespace qor {

namespace {

using namespace DiagnoseFacade;

// The register table fills this by position, so the order of the fields matters. {"I10",
// "Essential hypertension", "", "N", {}, {"R"}} has no sex restriction, "N" as forceLink, no
// linked items and the linked folder R. Left out, sex and forceLink are empty text rather than
// null, which suits their NOT NULL columns.
struct DemoItem {
    const char* code;
    const char* name;
    const char* sex = "";
    const char* forceLink = "";
    // Codes of the register's items and folders offered as its complements.
    std::vector<const char*> linkedItems = {};
    std::vector<const char*> linkedFolders = {};
};

// Nests to any depth through folders; RegisterWriter follows it by recursion.
struct DemoFolder {
    const char* code;
    const char* name;
    std::vector<DemoItem> items;
    std::vector<DemoFolder> folders = {};
};

// journalType is a name looked up in journal_types; a register whose type isn't found there is not
// written.
struct DemoRegister {
    const char* journalType;
    const char* name;
    bool active;
    std::vector<DemoFolder> folders;
};

// Built on the first call and shared by reference afterwards. Within a register, folder codes must
// differ from each other and so must item codes, since RegisterWriter keeps one id per code and a
// repeated one would replace the earlier id. Links name codes of the same register, and the code
// columns hold at most 10 characters.
const std::vector<DemoRegister>& Registers()
{
    static const std::vector<DemoRegister> registers = {
        {"Primary care",
         "Primary care diagnoses",
         true,
         {{"A",
           "Infections",
           {{"J06", "Upper respiratory infection"}, {"N39", "Urinary tract infection"}, {"A09", "Gastroenteritis"}}},
          {"C",
           "Circulation",
           {{"I10", "Essential hypertension", "", "N", {}, {"R"}}, {"I48", "Atrial fibrillation", "", "A", {"R00"}}},
           {{"C1", "Heart failure", {{"I50", "Heart failure", "", "L", {"R06", "R60"}}}}}},
          {"E", "Metabolism", {{"E11", "Type 2 diabetes", "", "L", {}, {"K"}}, {"E03", "Hypothyroidism"}}},
          {"G", "Genital organs", {{"N95", "Menopausal disorder", "F"}, {"N40", "Benign prostatic hyperplasia", "M"}}},
          {"K",
           "Complications of diabetes",
           {{"E11.2", "Diabetic kidney disease"}, {"E11.3", "Diabetic eye disease"}, {"E11.4", "Diabetic neuropathy"}}},
          {"R",
           "Symptoms and findings",
           {{"R00", "Palpitations"}, {"R06", "Breathlessness"}, {"R51", "Headache"}, {"R60", "Oedema"}}}}},
        {"Primary care", "Former primary care codes", false, {{"X", "Withdrawn codes", {{"X01", "Unspecified complaint"}}}}},
        {"Child health",
         "Child health diagnoses",
         true,
         {{"H", "Ear and eye", {{"H66", "Otitis media", "", "N", {"H65"}}, {"H65", "Fluid in the middle ear"}}},
          {"L", "Skin", {{"L20", "Atopic eczema"}, {"L22", "Nappy rash"}}},
          {"P", "Growth and development", {{"R62", "Delayed development", "", "A", {"F80"}}, {"F80", "Speech delay"}}}}},
        {"School health",
         "School health diagnoses",
         true,
         {{"F", "Mental health", {{"F41", "Anxiety"}, {"F90", "Attention deficit disorder"}}},
          {"M", "Posture and movement", {{"M41", "Scoliosis", "", "N", {"M54"}}, {"M54", "Back pain"}}},
          {"N", "Puberty", {{"N91", "Absent menstruation", "F"}, {"E30", "Delayed puberty"}}}}},
    };
    return registers;
}

// A diagnosis of the first demo patients' casebooks.
struct DemoDiagnose {
    const char* code;
    bool chronic;
    // Kept as text; empty when no year is given, as for the chronic I48.
    const char* chronicYear;
    bool main;
    int daysAgo;
    std::vector<const char*> complements = {};
    // Days ago it was discontinued; 0 while it holds.
    int discontinuedDaysAgo = 0;
};

// Codes refer to items of the primary-care register. A discontinuation needs fewer days than its
// diagnosis to fall after it: I48 is made 400 days ago and discontinued 120 days ago.
const std::vector<DemoDiagnose>& Diagnoses()
{
    static const std::vector<DemoDiagnose> diagnoses = {
        {"I10", true, "2015", false, 900},
        {"E11", true, "2019", false, 600, {"E11.3"}},
        {"I48", true, "", false, 400, {"R00"}, 120},
        {"J06", false, "", true, 30},
        {"R51", false, "", false, 30},
    };
    return diagnoses;
}

constexpr int kDemoPatients = 2;

// Søren's and Līga's diagnoses in their own casebooks.
struct DemoEditionDiagnose {
    DemoEdition edition;
    DemoDiagnose diagnose;
};

// These codes are also looked up in the primary-care register, whatever the edition, so a new
// entry has to use a code found there.
const std::vector<DemoEditionDiagnose>& EditionDiagnoses()
{
    static const std::vector<DemoEditionDiagnose> diagnoses = {
        {DemoEdition::Danish, {"I10", true, "2018", false, 700}}, {DemoEdition::Danish, {"E11", true, "2024", false, 800}},
        {DemoEdition::Danish, {"J06", false, "", true, 7}},       {DemoEdition::Latvian, {"R51", true, "2008", false, 400}},
        {DemoEdition::Latvian, {"J06", false, "", true, 5}},
    };
    return diagnoses;
}

// Writes a register's folders and items and remembers their ids by code.
class RegisterWriter {
public:
    RegisterWriter(Database& database, int listId) : m_database(database), m_listId(listId) {}

    // Inserts a folder before its items and sub-folders, since both store its id. A null parentId
    // marks the top level: "C" is written with no parent, then its items, then "C1" with the id of
    // "C" as parent.
    void AddFolders(const std::vector<DemoFolder>& folders, const QVariant& parentId)
    {
        for (const DemoFolder& folder : folders) {
            const int folderId = Insert(QStringLiteral("INSERT INTO diagnose_folders (dia_list_id, parent_folder_id, "
                                                       "code, name, description) VALUES (?, ?, ?, ?, ?) "
                                                       "RETURNING dia_folder_id"),
                                        {m_listId, parentId, QString::fromUtf8(folder.code), QString::fromUtf8(folder.name),
                                         QString()});
            m_folders.insert(QString::fromUtf8(folder.code), folderId);
            for (const DemoItem& item : folder.items)
                m_items.insert(QString::fromUtf8(item.code), AddItem(folderId, item));
            AddFolders(folder.folders, folderId);
        }
    }

    // Needs a finished AddFolders over the whole tree, because a link may point forward: I10 in
    // folder "C" links to folder "R", which comes last. QHash::value gives 0 for an unknown code,
    // so linked codes have to exist in this register.
    void AddLinks(const std::vector<DemoFolder>& folders)
    {
        for (const DemoFolder& folder : folders) {
            for (const DemoItem& item : folder.items) {
                const int itemId = m_items.value(QString::fromUtf8(item.code));
                for (const char* linked : item.linkedItems)
                    Link(itemId, m_items.value(QString::fromUtf8(linked)), QVariant());
                for (const char* linked : item.linkedFolders)
                    Link(itemId, QVariant(), m_folders.value(QString::fromUtf8(linked)));
            }
            AddLinks(folder.folders);
        }
    }

private:
    int AddItem(int folderId, const DemoItem& item)
    {
        return Insert(QStringLiteral("INSERT INTO diagnose_items (dia_list_id, dia_folder_id, code, name, sex, "
                                     "description, force_link) VALUES (?, ?, ?, ?, ?, ?, ?) RETURNING dia_item_id"),
                      {m_listId, folderId, QString::fromUtf8(item.code), QString::fromUtf8(item.name),
                       QString::fromUtf8(item.sex), QString(), QString::fromUtf8(item.forceLink)});
    }

    // Exactly one of linkedItem and linkedFolder may be set, the other being a null QVariant; the
    // CHECK on diagnose_item_links rejects a row with both or neither.
    void Link(int itemId, const QVariant& linkedItem, const QVariant& linkedFolder)
    {
        SqlQuery(m_database, QStringLiteral("INSERT INTO diagnose_item_links (dia_item_id, link_dia_item_id, "
                                            "link_dia_folder_id) VALUES (?, ?, ?)"))
            .Bind(0, itemId)
            .Bind(1, linkedItem)
            .Bind(2, linkedFolder)
            .Exec();
    }

    // Binds the values by position, so their order must follow the statement's question marks. The
    // statement has to end in RETURNING with the id column, as that scalar is the result.
    int Insert(const QString& statement, const QVariantList& values)
    {
        SqlQuery query(m_database, statement);
        for (int i = 0; i < values.size(); ++i)
            query.Bind(i, values[i]);
        return query.ExecScalar().toInt();
    }

    Database& m_database;
    int m_listId;
    // Codes are stored here without their register, so a writer serves one register only. Folders
    // and items have separate maps, which lets a folder and an item share a code.
    QHash<QString, int> m_folders;
    QHash<QString, int> m_items;
};

QVariant JournalTypeId(Database& database, const char* name)
{
    return SqlQuery(database, QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"))
        .Bind(QStringLiteral("name"), QString::fromUtf8(name))
        .ExecScalar();
}

// Writes the register row first, as its generated id goes into the pairs, folders and items that
// follow.
void AddRegisters(Database& database)
{
    for (const DemoRegister& demo : Registers()) {
        const QVariant typeId = JournalTypeId(database, demo.journalType);
        // diagnose_lists.journal_type_id is NOT NULL, so a register without its journal type is
        // left out and the loop goes on with the next one.
        if (typeId.isNull())
            continue;
        const int listId = SqlQuery(database, QStringLiteral("INSERT INTO diagnose_lists (journal_type_id, name, active) "
                                                             "VALUES (?, ?, ?) RETURNING dia_list_id"))
                               .Bind(0, typeId)
                               .Bind(1, QString::fromUtf8(demo.name))
                               .Bind(2, demo.active)
                               .ExecScalar()
                               .toInt();
        // DiagnoseRegisters::Lists finds registers through these pairs alone. The migration
        // creates pairs just for registers that exist when it runs, so those added here need their
        // own rows.
        for (const QVariant& servedId : CasebookIdsServedBy(database, demo.journalType)) {
            SqlQuery(database, QStringLiteral("INSERT INTO diagnose_list_journal_types (dia_list_id, journal_type_id) "
                                              "VALUES (?, ?)"))
                .Bind(0, listId)
                .Bind(1, servedId)
                .Exec();
        }
        // A fresh writer per register keeps a code from resolving to an id of the register before.
        RegisterWriter writer(database, listId);
        writer.AddFolders(demo.folders, QVariant());
        writer.AddLinks(demo.folders);
    }
}

// The item of the primary-care register with that code: its register, id and name.
struct RegisterItem {
    QVariant listId;
    QVariant itemId;
    QString name;
};

// Finds the register by its name, so the text in the query must stay equal to the name in
// Registers(). With no match the result has null ids, which AddDiagnose tests; for a complement
// just the empty name is used.
RegisterItem PrimaryCareItem(Database& database, const char* code)
{
    SqlQuery query(database, QStringLiteral("SELECT i.dia_list_id, i.dia_item_id, i.name FROM diagnose_items i "
                                            "JOIN diagnose_lists l ON l.dia_list_id = i.dia_list_id "
                                            "WHERE l.name = 'Primary care diagnoses' AND i.code = :code"));
    query.Bind(QStringLiteral("code"), QString::fromUtf8(code)).Exec();
    if (!query.Next())
        return {};
    return {query.Value(0), query.Value(1), query.Value(2).toString()};
}

// Counts back from the current date and sets the time to 9:30, so the demo diagnoses keep their
// age relative to the day the data is written.
QDateTime DaysAgo(int days)
{
    return QDateTime(Now().date().addDays(-days), QTime(9, 30));
}

// Writes one diagnosis with its optional discontinuation and its complements. A code the
// primary-care register lacks is skipped before anything is stored.
void AddDiagnose(Database& database, const DataRowTable& table, const DemoCasebook& casebook, int patientId,
                 const DemoDiagnose& demo)
{
    const RegisterItem item = PrimaryCareItem(database, demo.code);
    if (item.itemId.isNull())
        return;
    DataRowValues values = DemoFirstVersion(database, table, casebook, patientId, DaysAgo(demo.daysAgo));
    // The order here is the order of the diagnosis's own columns, which start at
    // kDataRowColumnCount. These nine values take offsets 0 to 8. Name and ids come from the
    // register item, so the row holds a copy of the name as it was at this moment.
    const QList<QVariant> own = {QString::fromUtf8(demo.code),        item.name, item.listId, item.itemId, demo.chronic,
                                 QString::fromUtf8(demo.chronicYear), demo.main, false,       QString()};
    for (int i = 0; i < own.size(); ++i)
        values[kDataRowColumnCount + i] = own[i];
    // The id is already among the prepared values, so the discontinuation can refer to the
    // diagnosis before the diagnosis row itself is inserted.
    const QVariant dataRowId = values[int(DataRowColumn::DataRowID)];
    if (demo.discontinuedDaysAgo > 0) {
        const QDateTime discontinued = DaysAgo(demo.discontinuedDaysAgo);
        // The three discontinuation columns follow the nine own values, at offsets 9, 10 and 11:
        // the result of AddDemoDiscontinuation, the time and the user. They are left as
        // DemoFirstVersion gave them while the diagnosis holds.
        const int cancel = kDataRowColumnCount + int(own.size());
        const DataRowTable discontinuations(DiagnoseDiscontinuationEngine().Module());
        values[cancel] = AddDemoDiscontinuation(database, discontinuations, casebook, patientId, dataRowId, discontinued,
                                                QStringLiteral("Converted to sinus rhythm."));
        values[cancel + 1] = WallClockMs(discontinued);
        values[cancel + 2] = casebook.userDataId;
    }
    table.InsertVersion(database, values);
    QList<LayoutValues> complements;
    // The size before appending serves as the position, counting from 0. For E11 the single entry
    // is 0, "E11.3", "Diabetic eye disease".
    for (const char* code : demo.complements)
        complements << LayoutValues{int(complements.size()), QString::fromUtf8(code), PrimaryCareItem(database, code).name};
    DiagnoseComplementTable().Insert(database, dataRowId.toInt(), 1, complements);
}

// Gives the first patients the common diagnoses, then adds the edition ones to their own
// casebooks. An incomplete demo casebook ends it before either part.
void AddDiagnoses(Database& database)
{
    const DemoCasebook casebook = FindDemoCasebook(database);
    if (!casebook.IsComplete())
        return;
    SqlQuery patients(database, QStringLiteral("SELECT patient_id FROM patients WHERE deceased = FALSE "
                                               "ORDER BY patient_id LIMIT :count"));
    patients.Bind(QStringLiteral("count"), kDemoPatients).Exec();
    // The ids are collected first, so the patient query has been read to its end before the
    // inserts begin.
    QList<int> patientIds;
    while (patients.Next())
        patientIds << patients.Value(0).toInt();
    const DataRowTable table(DiagnoseEngine().Module());
    // Two patients with five diagnoses give ten rows; fewer living patients simply give fewer.
    for (int patientId : patientIds)
        for (const DemoDiagnose& diagnose : Diagnoses())
            AddDiagnose(database, table, casebook, patientId, diagnose);
    // The casebook is looked up per entry, and an entry whose edition casebook is incomplete is
    // passed over without stopping the others.
    for (const DemoEditionDiagnose& edition : EditionDiagnoses())
        if (const DemoEditionCasebook author = FindEditionCasebook(database, edition.edition); author.IsComplete())
            AddDiagnose(database, table, author.casebook, author.patientId.toInt(), edition.diagnose);
}

} // namespace

void AddDiagnoseDemoData(Database& database)
{
    // Counts registers of any origin, inactive ones included, so a second run adds no duplicates.
    if (SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM diagnose_lists")).ExecScalar().toInt() > 0)
        return;
    AddRegisters(database);
    AddDiagnoses(database);
}

} // namespace qor
