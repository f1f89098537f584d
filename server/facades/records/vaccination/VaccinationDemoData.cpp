/*
 * Fills a demo database with a vaccine register and with vaccinations in patients' casebooks. The
 * tables at the top refer to each other by array index, and VaccinationDemo turns them into rows.
 * The register is completed entry by entry, whereas the vaccinations are added only while there
 * are none at all. A vaccination copies the vaccine's texts from the arrays, so it needs no id
 * from the register.
 */
#include "VaccinationDemoData.h"

#include "Clock.h"
#include "DataRowTable.h"
#include "DataSetValue.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "SqlQuery.h"
#include "VaccinationFacade.h"

#include <QDate>

namespace qor {

namespace {

using namespace VaccinationFacade;

// The index is used by DemoVaccine and also sets the order in the term list, so a new route
// belongs at the end.
const char* const kRoutes[] = {"Intramuscular", "Subcutaneous", "Oral", "Intranasal"};
const char* const kSites[] = {"Left upper arm", "Right upper arm", "Left thigh", "Right thigh"};

// One entry of the register, with texts in UTF-8. The vaccinations read the same entry for their
// own copy of the texts.
struct DemoVaccine {
    const char* name;
    const char* disease; // lines
    const char* description;
    const char* quantity;
    int route; // index into kRoutes
    // Check for -1 before using it as an index, as both users of this field do.
    int site;  // index into kSites, -1 none
    const char* manufacturer;
    const char* atc;
    const char* infoUrl;
};

// The tables below name these by position: 0 is Influenza and 4 is Rotavirus. Inserting or moving
// an entry would change the vaccine of existing doses. The position plus one is also the sort
// order in the register.
const DemoVaccine kVaccines[] = {
    {"Influenza", "Influenza", "Seasonal influenza vaccine, inactivated", "0.5 ml", 0, 0, "Nordvakcin", "J07BB02",
     "<a href=\"https://vaccines.example.org/influenza\">About the influenza vaccine</a>"},
    {"DTP-IPV", "Diphtheria\r\nTetanus\r\nPertussis\r\nPoliomyelitis", "Booster for children and adults", "0.5 ml", 0, 1,
     "Nordvakcin", "J07CA02", "https://vaccines.example.org/dtp-ipv"},
    {"MMR", "Measles\r\nMumps\r\nRubella", "Live attenuated vaccine", "0.5 ml", 1, 0, "Vakcina Labs", "J07BD52", ""},
    {"Hepatitis B", "Hepatitis B", "Recombinant, three doses", "1 ml", 0, 2, "Vakcina Labs", "J07BC01", ""},
    {"Rotavirus", "Rotavirus gastroenteritis", "", "1.5 ml", 2, -1, "Nordvakcin", "J07BH01", ""},
};

struct DemoVaccination {
    int vaccine; // index into kVaccines
    // Counted back from the day the demo data is added, so the vaccinations look equally recent on
    // any installation.
    int daysAgo;
    int iteration; // -1 none
    const char* batch;
    // True for a dose that was planned but not given; AddVaccination then leaves quantity, route
    // and site empty and fills in a reason.
    bool notTaken;
    bool signedRow;
};

// Given to each of the first demo patients. The last entry shows the other case: not taken, with
// no batch, and unsigned.
const DemoVaccination kVaccinations[] = {
    {1, 400, 3, "DT-2291", false, true},
    {2, 300, 1, "MM-0415", false, true},
    {0, 60, 0, "FL-7730", false, true},
    {3, 20, 1, "", true, false},
};

// The upper limit of patients who get the list above; with fewer in the database, each of them
// gets it.
constexpr int kDemoPatients = 3;

// Søren's and Līga's vaccinations in their own casebooks.
struct DemoEditionVaccination {
    DemoEdition edition;
    DemoVaccination vaccination;
};

// The vaccine index works as above: the first entry is DTP-IPV, iteration 4, given 900 days ago.
const DemoEditionVaccination kEditionVaccinations[] = {
    {DemoEdition::Danish, {1, 900, 4, "DT-3015", false, true}},
    {DemoEdition::Danish, {0, 80, 0, "FL-8120", false, true}},
    {DemoEdition::Latvian, {3, 500, 3, "HB-0518", false, true}},
    {DemoEdition::Latvian, {0, 70, 0, "FL-8177", false, true}},
};

// The demo child's programme in his child health casebook, by his age in days.
const auto kChildCodeNumber = QStringLiteral("201509014419");
const QDate kChildBirthDate(2015, 9, 1);
// A dose by age instead of days ago. AddChildProgramme converts it and adds the two flags, since
// all of these doses are taken and signed.
struct DemoChildDose {
    int vaccine; // index into kVaccines
    int ageInDays;
    int iteration;
    const char* batch;
};
// The first entry is Rotavirus, iteration 1, at 42 days, which is 13 October 2015 for this birth
// date.
const DemoChildDose kChildProgramme[] = {
    {4, 42, 1, "RV-1108"},  {1, 91, 1, "DT-1931"},  {3, 91, 1, "HB-0311"},  {4, 91, 2, "RV-1142"},  {1, 152, 2, "DT-1987"},
    {3, 152, 2, "HB-0350"}, {1, 365, 3, "DT-2044"}, {3, 365, 3, "HB-0402"}, {2, 548, 1, "MM-0211"},
};

// Keeps the database, the writer and the count for one run.
class VaccinationDemo {
public:
    explicit VaccinationDemo(Database& database) : m_database(database), m_rows(database) {}

    // Two counts are needed, because the vaccinations are inserted through DataRowTable and m_rows
    // doesn't see them.
    int Added() const { return m_rows.Added() + m_added; }

    void AddRegister()
    {
        // The terms come first: a register row stores their ids, and the returned lists keep the
        // order of kRoutes and kSites so that the indexes fit.
        const QList<QVariant> routes = AddTerms(QStringLiteral("A"), kRoutes);
        const QList<QVariant> sites = AddTerms(QStringLiteral("L"), kSites);
        int position = 0;
        // The name decides whether a vaccine is already there. The position is counted for those
        // as well, so a missing one gets its usual place: Rotavirus is 5 whether or not the first
        // four were inserted. Its site of -1 becomes null.
        for (const DemoVaccine& vaccine : kVaccines)
            m_rows.Ensure(QStringLiteral("SELECT vaccine_id FROM vaccine_register WHERE name = :name"),
                          QStringLiteral("INSERT INTO vaccine_register (sort_order, name, disease, description, quantity, "
                                         "administration_id, location_id, manufacturer, atc, info_url) VALUES (:position, "
                                         ":name, :disease, :description, :quantity, :route, :site, :manufacturer, :atc, :url)"),
                          {{QStringLiteral("position"), ++position},
                           {QStringLiteral("name"), QString::fromUtf8(vaccine.name)},
                           {QStringLiteral("disease"), QString::fromUtf8(vaccine.disease)},
                           {QStringLiteral("description"), QString::fromUtf8(vaccine.description)},
                           {QStringLiteral("quantity"), QString::fromUtf8(vaccine.quantity)},
                           {QStringLiteral("route"), routes.value(vaccine.route)},
                           {QStringLiteral("site"), vaccine.site < 0 ? QVariant() : sites.value(vaccine.site)},
                           {QStringLiteral("manufacturer"), QString::fromUtf8(vaccine.manufacturer)},
                           {QStringLiteral("atc"), QString::fromUtf8(vaccine.atc)},
                           {QStringLiteral("url"), QString::fromUtf8(vaccine.infoUrl)}});
    }

    void AddVaccinations()
    {
        // One row of any origin is enough to stop. This keeps a second run from doubling the
        // vaccinations, but also means that a partly filled table isn't completed.
        if (SqlQuery(m_database, QStringLiteral("SELECT COUNT(*) FROM vaccination_rows")).ExecScalar().toInt() > 0)
            return;
        const QVariant typeId = m_rows.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :v"),
                                            {{QStringLiteral("v"), QStringLiteral("Primary care")}});
        const QVariant unitId = m_rows.Find(QStringLiteral("SELECT unit_id FROM units WHERE name = :v"),
                                            {{QStringLiteral("v"), QString::fromUtf8("Vårdcentralen Norrby")}});
        // A casebook row is owned by a user_data row, not by the user. A user may have several,
        // and the one with the highest id is taken.
        const QVariant owner = m_rows.Find(QStringLiteral("SELECT MAX(d.user_data_id) FROM user_data d "
                                                          "JOIN users u ON u.user_id = d.user_id WHERE u.login_name = :v"),
                                           {{QStringLiteral("v"), QStringLiteral("anna")}});
        // Without the casebook, unit or owner there are no vaccinations at all; the child's
        // programme and the other editions are left out as well.
        if (typeId.isNull() || unitId.isNull() || owner.isNull())
            return;
        SqlQuery patients(m_database, QStringLiteral("SELECT patient_id FROM patients ORDER BY patient_id LIMIT :count"));
        patients.Bind(QStringLiteral("count"), kDemoPatients).Exec();
        QList<QVariant> patientIds;
        // The ids are all read out before the first insert.
        while (patients.Next())
            patientIds << patients.Value(0);
        const DataRowTable table(VaccinationModule());
        // With three patients and four entries this makes 12 vaccinations.
        for (const QVariant& patientId : patientIds)
            for (const DemoVaccination& demo : kVaccinations)
                AddVaccination(table, demo, {patientId, typeId, unitId, owner});
        AddChildProgramme(table, unitId, owner);
        // An edition whose casebook can't be found in full is passed over and the others are still
        // added.
        for (const DemoEditionVaccination& edition : kEditionVaccinations)
            if (const DemoEditionCasebook author = FindEditionCasebook(m_database, edition.edition); author.IsComplete())
                AddVaccination(table, edition.vaccination,
                               {author.patientId, author.casebook.journalTypeId, author.casebook.unitId,
                                author.casebook.userDataId});
    }

private:
    // Where a vaccination is written and who owns and signs it.
    struct Casebook {
        QVariant patientId;
        QVariant journalTypeId;
        QVariant unitId;
        QVariant owner;
    };

    // Uses the unit and owner of the main demo casebook but a journal type of its own. If the
    // child or that type is missing, only this programme is left out.
    void AddChildProgramme(const DataRowTable& table, const QVariant& unitId, const QVariant& owner)
    {
        const QVariant childId = m_rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :v"),
                                             {{QStringLiteral("v"), kChildCodeNumber}});
        const QVariant typeId = m_rows.Find(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :v"),
                                            {{QStringLiteral("v"), QStringLiteral("Child health")}});
        if (childId.isNull() || typeId.isNull())
            return;
        const QDate today = Now().date();
        for (const DemoChildDose& dose : kChildProgramme) {
            // Turns the age into days before today, which AddVaccination subtracts from today
            // again. The dose thus keeps its calendar date whenever the demo data is added, unlike
            // the entries with a fixed daysAgo.
            const int daysAgo = int(kChildBirthDate.addDays(dose.ageInDays).daysTo(today));
            AddVaccination(table, {dose.vaccine, daysAgo, dose.iteration, dose.batch, false, true},
                           {childId, typeId, unitId, owner});
        }
    }

    // Takes the array by reference, so its length is deduced and routes and sites can differ in
    // number.
    template <std::size_t N>
    QList<QVariant> AddTerms(const QString& kind, const char* const (&names)[N])
    {
        QList<QVariant> ids;
        for (const char* name : names) {
            const QVariant termId = m_rows.EnsureTerm(QString::fromUtf8(name));
            // Looks up kind and term together, so one term may stand in both lists. The position
            // follows from the ids gathered so far: 1 for the first name, 2 for the second.
            m_rows.Ensure(QStringLiteral("SELECT term_id FROM vaccination_terms WHERE kind = :kind AND term_id = :term"),
                          QStringLiteral("INSERT INTO vaccination_terms (kind, term_id, sort_order) "
                                         "VALUES (:kind, :term, :position)"),
                          {{QStringLiteral("kind"), kind},
                           {QStringLiteral("term"), termId},
                           {QStringLiteral("position"), int(ids.size()) + 1}});
            // Added for terms that already existed too; otherwise the later ids would move up and
            // no longer match their index.
            ids << termId;
        }
        return ids;
    }

    // Writes the head of a data row and its first version. The version is built as one list: the
    // columns common to data rows by DataRowColumn, followed by the module's own.
    void AddVaccination(const DataRowTable& table, const DemoVaccination& demo, const Casebook& casebook)
    {
        const DemoVaccine& vaccine = kVaccines[demo.vaccine];
        // Ten o'clock on the day of the dose. The same moment serves as data date, creation and
        // signing.
        const qint64 at = WallClockMs(QDateTime(Now().date().addDays(-demo.daysAgo), QTime(10, 0)));
        DataRowValues values(table.FieldDefs().size());
        // The head must exist first, because its id goes into the version.
        values[int(DataRowColumn::DataRowID)] = table.AddRow(m_database);
        values[int(DataRowColumn::Version)] = 1;
        values[int(DataRowColumn::PatientID)] = casebook.patientId;
        values[int(DataRowColumn::JournalTypeID)] = casebook.journalTypeId;
        values[int(DataRowColumn::UnitID)] = casebook.unitId;
        values[int(DataRowColumn::OwnedBy)] = casebook.owner;
        values[int(DataRowColumn::DataDate)] = at;
        values[int(DataRowColumn::UseTime)] = false;
        values[int(DataRowColumn::Private)] = false;
        values[int(DataRowColumn::Draft)] = false;
        values[int(DataRowColumn::Deleted)] = false;
        values[int(DataRowColumn::Created)] = at;
        values[int(DataRowColumn::CreatedBy)] = casebook.owner;
        // An unsigned row gets none of the three. A signed one counts version 1 as the first
        // signed, since it is the only version.
        if (demo.signedRow) {
            values[int(DataRowColumn::SignedBy)] = casebook.owner;
            values[int(DataRowColumn::SignedDate)] = at;
            values[int(DataRowColumn::FirstSignedVersion)] = 1;
        }
        // The order must be that of the module's own fields, as the values are placed by position
        // alone. A dose not taken keeps its vaccine, manufacturer and iteration, while quantity,
        // route and site are emptied. The test for a negative site also keeps -1 from being used
        // as an index into kSites.
        const QList<QVariant> own = {
            QString::fromUtf8(vaccine.name),
            QString::fromUtf8(vaccine.disease),
            QString::fromUtf8(vaccine.atc),
            demo.iteration < 0 ? QVariant() : QVariant(demo.iteration),
            demo.notTaken ? QString() : QString::fromUtf8(vaccine.quantity),
            demo.notTaken ? QString() : QString::fromUtf8(kRoutes[vaccine.route]),
            demo.notTaken || vaccine.site < 0 ? QString() : QString::fromUtf8(kSites[vaccine.site]),
            QString::fromUtf8(vaccine.manufacturer),
            QString::fromUtf8(demo.batch),
            demo.notTaken ? kCounterIndicationYes : kCounterIndicationNo,
            demo.notTaken,
            demo.notTaken ? QStringLiteral("Fever on the day of the visit.") : QString(),
            QVariant(),
            QVariant(),
        };
        // The own fields start right after the common columns: the vaccine's name lands at
        // kDataRowColumnCount and the disease one further on. values must be long enough for both
        // parts.
        for (int i = 0; i < own.size(); ++i)
            values[kDataRowColumnCount + i] = own[i];
        table.InsertVersion(m_database, values);
        ++m_added;
    }

    Database& m_database;
    DemoWriter m_rows;
    int m_added = 0;
};

} // namespace

// Returns the number of rows added by both steps.
int AddVaccinationDemoData(Database& database)
{
    VaccinationDemo demo(database);
    demo.AddRegister();
    demo.AddVaccinations();
    return demo.Added();
}

} // namespace qor
