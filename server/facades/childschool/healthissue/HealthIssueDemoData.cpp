/*
 * Fills an empty database with demo registers, issue types, schools and patient issues. The
 * constant tables refer to each other by position, and AddRegisters turns those positions into
 * database ids, which AddIssue then looks up; registers and types must therefore exist before an
 * issue is written. AddHealthIssueDemoData does nothing unless the child health casebook and the
 * child are there and no issues or registers exist yet. The school's issue and those of the other
 * editions are added only where their casebooks are found.
 */
#include "HealthIssueDemoData.h"

#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoData.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "HealthIssueEngines.h"
#include "SqlQuery.h"

#include <QDate>

namespace qor {

namespace {

const auto kUnit = QString::fromUtf8("Vårdcentralen Norrby");
const auto kJournalType = QStringLiteral("Child health");
const auto kSchoolJournalType = QStringLiteral("School health");
// The child is looked up by this code number; without a match no demo data is added.
const auto kChildCodeNumber = QStringLiteral("201509014419");

// Holds plain UTF-8 text, which becomes a QString through fromUtf8 when the row is written.
struct DemoItem {
    const char* name;
    const char* description;
};

struct DemoRegister {
    const char* name;
    bool active;
    QList<DemoItem> items;
    bool schoolHealthToo = false; // offered to the school health casebook as well
    bool generalCare = false;     // of "Primary care", offered to every unit's general casebook instead
};

// The demo issues point into this list by register and item position, so inserting or reordering
// entries changes which issue a patient gets. The position is also stored as the sort order.
const DemoRegister kRegisters[] = {
    {"Child health issues",
     true,
     {{"Asthma", "Recurrent wheezing or asthma diagnosed by a physician"},
      {"Atopic eczema", ""},
      {"Food allergy", "Confirmed allergy; note the foods in the comment"},
      {"Recurrent otitis media", "Three or more episodes within six months"},
      {"Hearing impairment", ""},
      {"Speech delay", "Referred to speech therapy"},
      {"Overweight", "ISO-BMI above 25"}}},
    {"School health issues",
     true,
     {{"Headache", ""}, {"Scoliosis", "Forward bend test positive"}, {"Vision impairment", ""}, {"Reading difficulties", ""}},
     true},
    {"Adult health issues",
     true,
     {{"Hypertension", ""}, {"Type 2 diabetes", ""}, {"Migraine", "With or without aura"}, {"Overweight", "BMI above 25"}},
     false,
     true},
};

// Position of "Adult health issues" in kRegisters. It has to stay last: it is the one register
// that can be skipped, and a skipped entry in the middle would shift the ids of those after it.
constexpr int kAdultRegister = 2;

// Referred to by position in typeIndex, and stored in this order.
const char* const kIssueTypes[] = {"Chronic", "Recurrent", "Acute", "Under investigation"};

// An issue of Björn's: the register item by register and item index, the type by index.
struct DemoIssue {
    int registerIndex;
    int itemIndex;
    int typeIndex;
    // Its start of day also serves as the time of the row's first version.
    QDate debut;
    QDate ended; // null while current
    bool onTracking;
    // Written a second time as the comment of the discontinuation when the issue has one.
    const char* comment;
    QDate discontinued; // null unless discontinued
};

// The first row reads as register 0, item 1, type 0: "Atopic eczema", "Chronic", ended in 2019.
// The second, "Food allergy", is the one that is also discontinued.
const DemoIssue kIssues[] = {
    {0, 1, 0, {2016, 2, 10}, {2019, 6, 1}, false, "Emollients daily; grew out of it.", {}},
    {0, 2, 0, {2016, 4, 12}, {2018, 5, 20}, false, "Cow's milk protein.", {2018, 5, 20}},
    {0, 3, 1, {2017, 11, 3}, {2019, 3, 1}, false, "Five episodes in two winters; tubes discussed.", {}},
    {0, 0, 0, {2018, 10, 15}, {}, true, "Inhaled steroids in winter; reliever before gym class.", {}},
    {0, 4, 3, {2021, 9, 6}, {}, true, "Slight loss on the left; seat him at the front.", {}},
};

// Found at his school check, in his school health casebook.
const DemoIssue kSchoolIssue = {1, 1, 3, {2026, 9, 7}, {}, true, "Slight curve at the forward bend test; recheck in spring.", {}};

// Søren's and Līga's issues in their own casebooks, the comments in their edition's language.
struct DemoEditionIssue {
    DemoEdition edition;
    DemoIssue issue;
};

// These use the adult register, so they can be added only when a general casebook exists. The last
// one is item 2 with type 1: "Migraine", "Recurrent".
const DemoEditionIssue kEditionIssues[] = {
    {DemoEdition::Danish,
     {kAdultRegister, 0, 0, {2018, 3, 1}, {}, true, "Velreguleret på ACE-hæmmer; kontrol hvert halve år.", {}}},
    {DemoEdition::Danish, {kAdultRegister, 1, 0, {2024, 10, 23}, {}, true, "Metformin; HbA1c hver tredje måned.", {}}},
    {DemoEdition::Latvian, {kAdultRegister, 2, 1, {2006, 9, 1}, {}, true, "Migrēna ar auru; sumatriptāns lēkmju laikā.", {}}},
};

// Database ids in the order of kRegisters and kIssueTypes, so the indexes of a DemoIssue work here
// unchanged.
struct DemoIds {
    QList<QList<QVariant>> items; // by register
    QList<QVariant> registers;
    QList<QVariant> types;
};

void OfferRegister(DemoWriter& rows, const QVariant& listId, const QVariant& journalTypeId)
{
    // Looks for the pair before inserting it, so offering a register twice to one type leaves a
    // single row.
    rows.Ensure(QStringLiteral("SELECT journal_type_id FROM health_issue_register_journal_types "
                               "WHERE health_issues_list_id = :list AND journal_type_id = :type"),
                QStringLiteral("INSERT INTO health_issue_register_journal_types (health_issues_list_id, "
                               "journal_type_id) VALUES (:list, :type)"),
                {{QStringLiteral("list"), listId}, {QStringLiteral("type"), journalTypeId}});
}

DemoIds AddRegisters(Database& database, DemoWriter& rows, const QVariant& childJournalTypeId,
                     const QVariant& schoolJournalTypeId)
{
    DemoIds ids;
    const QList<QVariant> generalCasebooks = CasebookIdsServedBy(database, kSwedishGeneralCasebook);
    for (int order = 0; order < int(std::size(kRegisters)); ++order) {
        const DemoRegister& demo = kRegisters[order];
        // Without a general casebook there is no type to hold this register. Its ids are then
        // missing from the result, which the caller checks through the size of registers.
        if (demo.generalCare && generalCasebooks.isEmpty())
            continue;
        // The register row names one type only, so a general care register takes the first general
        // casebook; the loop below offers it to the others too.
        const QVariant journalTypeId = demo.generalCare ? generalCasebooks.first() : childJournalTypeId;
        // Found by type and name together, so names must be unique among the registers of one
        // type.
        const QVariant listId =
            rows.Ensure(QStringLiteral("SELECT health_issues_list_id FROM health_issue_registers WHERE journal_type_id = :type "
                                       "AND name = :name"),
                        QStringLiteral("INSERT INTO health_issue_registers (journal_type_id, sort_order, name, active) "
                                       "VALUES (:type, :order, :name, :active)"),
                        {{QStringLiteral("type"), journalTypeId},
                         {QStringLiteral("order"), order},
                         {QStringLiteral("name"), QString::fromUtf8(demo.name)},
                         {QStringLiteral("active"), demo.active}});
        for (const QVariant& offeredTo : demo.generalCare ? generalCasebooks : QList<QVariant>{journalTypeId})
            OfferRegister(rows, listId, offeredTo);
        // The school casebook is optional; its type id is null when it was not found, and the
        // offer is then left out.
        if (demo.schoolHealthToo && !schoolJournalTypeId.isNull())
            OfferRegister(rows, listId, schoolJournalTypeId);
        ids.registers << listId;
        QList<QVariant> items;
        // Items are matched within their register, which keeps the two items named "Overweight"
        // apart.
        for (int item = 0; item < demo.items.size(); ++item)
            items << rows.Ensure(
                QStringLiteral("SELECT health_issues_item_id FROM health_issue_items WHERE health_issues_list_id = :list "
                               "AND name = :name"),
                QStringLiteral("INSERT INTO health_issue_items (health_issues_list_id, sort_order, name, description, "
                               "active) VALUES (:list, :order, :name, :description, :active)"),
                {{QStringLiteral("list"), listId},
                 {QStringLiteral("order"), item},
                 {QStringLiteral("name"), QString::fromUtf8(demo.items[item].name)},
                 {QStringLiteral("description"), QString::fromUtf8(demo.items[item].description)},
                 {QStringLiteral("active"), true}});
        ids.items << items;
    }
    for (int order = 0; order < int(std::size(kIssueTypes)); ++order) {
        // An issue type is a term marked as such, so the term must exist before its row in
        // health_issue_types.
        const QVariant termId = rows.EnsureTerm(QString::fromUtf8(kIssueTypes[order]));
        rows.Ensure(QStringLiteral("SELECT term_id FROM health_issue_types WHERE term_id = :term"),
                    QStringLiteral("INSERT INTO health_issue_types (term_id, sort_order, active) "
                                   "VALUES (:term, :order, :active)"),
                    {{QStringLiteral("term"), termId}, {QStringLiteral("order"), order}, {QStringLiteral("active"), true}});
        ids.types << termId;
    }
    return ids;
}

// The school year a class started in, named like "2025/26".
QVariant EnsureSchoolYear(DemoWriter& rows, const QDate& starts)
{
    // The second year is cut to two digits and padded with a zero: a start in 2025 gives
    // "2025/26", one in 2008 gives "2008/09" and one in 2099 gives "2099/00".
    const QString name = QStringLiteral("%1/%2").arg(starts.year()).arg((starts.year() + 1) % 100, 2, 10, QLatin1Char('0'));
    // Looked up by name alone, so classes that started in the same calendar year share one row,
    // whose start date comes from the first of them.
    return rows.Ensure(QStringLiteral("SELECT school_year_id FROM health_school_years WHERE name = :name"),
                       QStringLiteral("INSERT INTO health_school_years (name, start_date) VALUES (:name, :starts)"),
                       {{QStringLiteral("name"), name}, {QStringLiteral("starts"), WallClockMs(starts.startOfDay())}});
}

// The school of the unit, and the school year of each of its classes from the pupils' attendance.
void AddSchool(Database& database, DemoWriter& rows, const QVariant& unitId)
{
    const QVariant schoolId =
        rows.Ensure(QStringLiteral("SELECT school_id FROM health_schools WHERE unit_id = :unit AND name = :name"),
                    QStringLiteral("INSERT INTO health_schools (unit_id, name, active) VALUES (:unit, :name, :active)"),
                    {{QStringLiteral("unit"), unitId},
                     {QStringLiteral("name"), QStringLiteral("Norrbyskolan")},
                     {QStringLiteral("active"), true}});
    // A closed school next to the active one. Its id is not kept, as the classes below all go to
    // the first school.
    rows.Ensure(QStringLiteral("SELECT school_id FROM health_schools WHERE unit_id = :unit AND name = :name"),
                QStringLiteral("INSERT INTO health_schools (unit_id, name, active) VALUES (:unit, :name, :active)"),
                {{QStringLiteral("unit"), unitId},
                 {QStringLiteral("name"), QStringLiteral("Ekbackens skola")},
                 {QStringLiteral("active"), false}});
    // The earliest attendance stands for the start of the class. The inner join leaves out classes
    // without attendance, since they have no date to derive a school year from.
    SqlQuery classes(database, QStringLiteral("SELECT c.class_id, MIN(a.start_date) FROM school_classes c "
                                              "JOIN school_attendance a ON a.class_id = c.class_id "
                                              "WHERE c.unit_id = :unit GROUP BY c.class_id ORDER BY c.class_id"));
    classes.Bind(QStringLiteral("unit"), unitId).Exec();
    // The result is read to its end before the inserts begin, so no query is still open on the
    // database while rows are written.
    QList<std::pair<QVariant, QDate>> started;
    while (classes.Next())
        started.append({classes.Value(0), FromWallClockMs(classes.Value(1).toLongLong()).date()});
    for (const auto& [classId, starts] : started)
        rows.Ensure(QStringLiteral("SELECT class_id FROM health_school_classes WHERE class_id = :schoolclass"),
                    QStringLiteral("INSERT INTO health_school_classes (class_id, school_id, school_year_id) "
                                   "VALUES (:schoolclass, :school, :year)"),
                    {{QStringLiteral("schoolclass"), classId},
                     {QStringLiteral("school"), schoolId},
                     {QStringLiteral("year"), EnsureSchoolYear(rows, starts)}});
}

QString ShortDate(const QDate& date)
{
    // An invalid date becomes a null string, which is how a current issue is stored without an end
    // date.
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

void AddIssue(Database& database, const DemoCasebook& casebook, int patientId, const DemoIds& ids, const DemoIssue& issue)
{
    // Names are taken from the constant tables and ids from the parallel lists, both by the same
    // index, so the text and the reference in a row agree.
    const DemoRegister& demoRegister = kRegisters[issue.registerIndex];
    const DataRowTable table(HealthIssueEngine().Module());
    // The nine own values follow the shared data row columns and are told apart by position alone,
    // so their order must match the fields of the module.
    DataRowValues values = WithOwnFields(
        DemoFirstVersion(database, table, casebook, patientId, issue.debut.startOfDay()),
        {QString::fromUtf8(demoRegister.items[issue.itemIndex].name), ids.items[issue.registerIndex][issue.itemIndex],
         ids.registers[issue.registerIndex], ids.types[issue.typeIndex], QString::fromUtf8(kIssueTypes[issue.typeIndex]),
         ShortDate(issue.debut), ShortDate(issue.ended), issue.onTracking, QString::fromUtf8(issue.comment)});
    if (issue.discontinued.isValid()) {
        const QDateTime when = issue.discontinued.startOfDay();
        // Points just past the shared columns and the nine own values above; a value added to that
        // list moves this position as well.
        const int cancelDataRowId = kDataRowColumnCount + 9;
        // The discontinuation is written first because its id goes into the issue's row. It can
        // already refer to the issue, whose row id is in the values before they are inserted.
        values[cancelDataRowId] = AddDemoDiscontinuation(database, DataRowTable(HealthIssueDiscontinuationEngine().Module()),
                                                         casebook, patientId, values[int(DataRowColumn::DataRowID)], when,
                                                         QString::fromUtf8(issue.comment));
        // The two positions after the id hold who discontinued the issue and when.
        values[cancelDataRowId + 1] = casebook.userDataId;
        values[cancelDataRowId + 2] = WallClockMs(when);
    }
    table.InsertVersion(database, values);
}

} // namespace

void AddHealthIssueDemoData(Database& database)
{
    const DemoCasebook casebook = FindDemoCasebook(database, kJournalType, kUnit);
    // Existing issues or registers stop the whole run, so a database already in use is left as it
    // is and a second start adds nothing.
    if (!casebook.IsComplete() || HasRows(database, DataRowTable(HealthIssueEngine().Module())) ||
        SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM health_issue_registers")).ExecScalar().toInt() > 0)
        return;
    DemoWriter rows(database);
    const QVariant childId = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                       {{QStringLiteral("code"), kChildCodeNumber}});
    // Tested before the first write, so a missing child does not leave registers without issues
    // behind.
    if (childId.isNull())
        return;
    // May be incomplete. The registers are added even so, and only the offer to school health and
    // the school issue depend on it.
    const DemoCasebook school = FindDemoCasebook(database, kSchoolJournalType, kUnit);
    const DemoIds ids = AddRegisters(database, rows, casebook.journalTypeId, school.journalTypeId);
    AddSchool(database, rows, casebook.unitId);
    for (const DemoIssue& issue : kIssues)
        AddIssue(database, casebook, childId.toInt(), ids, issue);
    if (school.IsComplete())
        AddIssue(database, school, childId.toInt(), ids, kSchoolIssue);
    // With the adult register skipped there are two registers, and 2 <= 2 returns here; going on
    // would index past the end of the id lists.
    if (ids.registers.size() <= kAdultRegister)
        return;
    // Each edition is looked up separately, so one whose casebook is missing does not keep the
    // others from getting their issues.
    for (const DemoEditionIssue& edition : kEditionIssues)
        if (const DemoEditionCasebook author = FindEditionCasebook(database, edition.edition); author.IsComplete())
            AddIssue(database, author.casebook, author.patientId.toInt(), ids, edition.issue);
}

} // namespace qor
