/*
 * Fills the procedure registers with demo lists and adds a few recorded procedures to demo
 * casebooks. The registers go in first, because a coded procedure looks up the list that holds its
 * code. Each stage has its own guard: a register is added only while its casebook type has none,
 * and procedures only while measure_rows is empty, so the function can run again on a filled
 * database.
 */
#include "MeasureDemoData.h"

#include "Clock.h"
#include "DataRowTable.h"
#include "DemoData.h"
#include "DemoDataRows.h"
#include "MeasureRows.h"
#include "SqlQuery.h"

#include <QList>

namespace qor {

namespace {

// One node of a register's tree. AddItems follows children recursively, so the tree may go deeper
// than the two levels used here.
struct DemoItem {
    const char* code; // empty for a folder
    const char* name;
    QList<DemoItem> children = {};
};

struct DemoRegister {
    const char* journalType;
    const char* name;
    QList<DemoItem> folders;
};

// The first text of each entry is looked up in journal_types by name, and the register is left out
// when no type has it.
const QList<DemoRegister> kDemoRegisters = {
    {"Primary care",
     "Primary care procedures",
     {{"", "Wound care", {{"QB001", "Suture of wound"}, {"QB002", "Dressing change"}, {"QB003", "Removal of sutures"}}},
      {"", "Injections", {{"QI010", "Intramuscular injection"}, {"QI011", "Subcutaneous injection"}}},
      {"", "Tests", {{"QT020", "ECG recording"}, {"QT021", "Spirometry"}}}}},
    {"Child health",
     "Child health procedures",
     {{"", "Screening", {{"QC100", "Hearing test"}, {"QC101", "Vision test"}, {"QC102", "Growth measurement"}}}}},
    {"School health", "School health procedures", {{"", "Screening", {{"QS200", "Vision test"}, {"QS201", "Back examination"}}}}},
};

struct DemoProcedure {
    int daysAgo;
    const char* code; // nullptr for a plain-text procedure
    const char* name;
    const char* comment;
};

// QB001 is one of the Primary care codes above. A code that no register of the author's casebook
// type holds would be stored without a list id.
const QList<DemoProcedure> kDemoProcedures = {
    {21, "QB001", "Suture of wound", "Three stitches, left forearm."},
    {9, nullptr, "Ear irrigation", "Both ears, wax removed."},
};

// Søren's and Līga's procedures in their own casebooks, the comments in their edition's language.
struct DemoEditionProcedure {
    DemoEdition edition;
    DemoProcedure procedure;
};

// QT020 and QI011 come from the Primary care register, so they are found only if that register was
// also linked to the edition's casebook type.
const QList<DemoEditionProcedure> kEditionProcedures = {
    {DemoEdition::Danish, {30, "QT020", "ECG recording", "Sinusrytme 66/min, normalt EKG."}},
    {DemoEdition::Danish, {10, nullptr, "Ear irrigation", "Voks fjernet fra højre øre."}},
    {DemoEdition::Latvian, {12, "QI011", "Subcutaneous injection", "Sumatriptāns 6 mg migrēnas lēkmes laikā."}},
};

// Null when no type has the name, which AddRegister takes as a reason to skip.
QVariant JournalTypeId(Database& database, const char* name)
{
    return SqlQuery(database, QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"))
        .Bind(QStringLiteral("name"), QString::fromUtf8(name))
        .ExecScalar();
}

// The selected column is NOT NULL, so a null scalar can only mean that no list is linked.
bool HasLists(Database& database, const QVariant& journalTypeId)
{
    return !SqlQuery(database, QStringLiteral("SELECT measure_list_id FROM measure_list_journal_types "
                                              "WHERE journal_type_id = :type"))
                .Bind(QStringLiteral("type"), journalTypeId)
                .ExecScalar()
                .isNull();
}

// Inserts an item, then its children with the new id as their parent. Wound care is stored with a
// null parent, and Suture of wound with the id of Wound care. A parent thus gets its id before its
// children, which the order of the item query in MeasureRows.cpp depends on.
void AddItems(Database& database, const QVariant& listId, const QVariant& parentId, const QList<DemoItem>& items)
{
    for (const DemoItem& item : items) {
        // The empty code alone makes a folder, whether or not there are children. The pointer is
        // read here, so it must not be null.
        const bool folder = *item.code == '\0';
        const QVariant itemId = SqlQuery(database,
                                         QStringLiteral("INSERT INTO measure_items (measure_list_id, parent_item_id, name, code, "
                                                        "folder) VALUES (?, ?, ?, ?, ?) RETURNING measure_item_id"))
                                    .Bind(0, listId)
                                    .Bind(1, parentId)
                                    .Bind(2, QString::fromUtf8(item.name))
                                    .Bind(3, QString::fromUtf8(item.code))
                                    .Bind(4, folder)
                                    .ExecScalar();
        AddItems(database, listId, itemId, item.children);
    }
}

void AddRegister(Database& database, const DemoRegister& demo)
{
    const QVariant typeId = JournalTypeId(database, demo.journalType);
    if (typeId.isNull() || HasLists(database, typeId))
        return;
    const QVariant listId =
        SqlQuery(database, QStringLiteral("INSERT INTO measure_lists (name, active) VALUES (?, ?) RETURNING measure_list_id"))
            .Bind(0, QString::fromUtf8(demo.name))
            .Bind(1, true)
            .ExecScalar();
    // One list can serve several casebook types through link rows. The list row must exist before
    // them because of the foreign key.
    for (const QVariant& servedId : CasebookIdsServedBy(database, demo.journalType)) {
        SqlQuery(database, QStringLiteral("INSERT INTO measure_list_journal_types (measure_list_id, journal_type_id) "
                                          "VALUES (?, ?)"))
            .Bind(0, listId)
            .Bind(1, servedId)
            .Exec();
    }
    AddItems(database, listId, QVariant(), demo.folders);
}

// The register of the casebook type that holds the code; null for none.
QVariant ListOfCode(Database& database, const QVariant& journalTypeId, const char* code)
{
    // Expects a code to occur once among the lists of a type, as the query sets no order to choose
    // between two.
    return SqlQuery(database, QStringLiteral("SELECT i.measure_list_id FROM measure_items i JOIN measure_list_journal_types t "
                                             "ON t.measure_list_id = i.measure_list_id WHERE t.journal_type_id = :type "
                                             "AND i.code = :code"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("code"), QString::fromUtf8(code))
        .ExecScalar();
}

void AddProcedure(Database& database, const DataRowTable& table, const DemoCasebook& author, int patientId,
                  const DemoProcedure& procedure)
{
    // Dated back from the current day, so the demo looks recent whenever it is loaded: 21 days
    // before 30 March gives 9 March at 09:40.
    const QDateTime when(Now().date().addDays(-procedure.daysAgo), QTime(9, 40));
    DataRowValues values = DemoFirstVersion(database, table, author, patientId, when);
    // These values are placed by position after the columns shared by data rows, so their order
    // must follow the module's own columns. A plain-text procedure gets null for both the code and
    // the list.
    const QList<QVariant> own = {QString::fromUtf8(procedure.name),
                                 procedure.code ? QVariant(QString::fromUtf8(procedure.code)) : QVariant(),
                                 QString::fromUtf8(procedure.comment),
                                 procedure.code ? ListOfCode(database, author.journalTypeId, procedure.code) : QVariant()};
    for (int i = 0; i < own.size(); ++i)
        values[kDataRowColumnCount + i] = own[i];
    table.InsertVersion(database, values);
}

} // namespace

void AddMeasureDemoData(Database& database)
{
    for (const DemoRegister& demo : kDemoRegisters)
        AddRegister(database, demo);
    const DemoCasebook author = FindDemoCasebook(database);
    // The count is taken once, before either loop, so the edition procedures are added only in a
    // run that also adds the first ones.
    if (!author.IsComplete() || SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM measure_rows")).ExecScalar().toInt() > 0)
        return;
    // MIN over no rows gives null, so null means there is no living patient. The return then skips
    // the edition procedures too.
    const QVariant patient =
        SqlQuery(database, QStringLiteral("SELECT MIN(patient_id) FROM patients WHERE deceased = FALSE")).ExecScalar();
    if (patient.isNull())
        return;
    const DataRowTable table(MeasureEngine().Module());
    for (const DemoProcedure& procedure : kDemoProcedures)
        AddProcedure(database, table, author, patient.toInt(), procedure);
    // Here the patient comes from the edition's casebook and not from the query above. An edition
    // without a complete casebook is passed over, and the others are still filled.
    for (const DemoEditionProcedure& edition : kEditionProcedures)
        if (const DemoEditionCasebook casebook = FindEditionCasebook(database, edition.edition); casebook.IsComplete())
            AddProcedure(database, table, casebook.casebook, casebook.patientId.toInt(), edition.procedure);
}

} // namespace qor
