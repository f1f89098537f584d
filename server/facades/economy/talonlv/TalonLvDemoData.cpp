/*
 * Fills a demo database with one talon and the settings around it. AddTalonLvDemoData first looks
 * up the demo casebook and patient, and writes nothing without them. It then brings in report
 * codes, a report receiver and the unit's identifier, each only where its table exists. The talon
 * and its dependent rows come last and are skipped if the talon is there, so the function can be
 * run again.
 */
#include "TalonLvDemoData.h"

#include "Clock.h"
#include "DemoData.h"
#include "DemoDataRows.h"
#include "DemoWriter.h"
#include "SqlQuery.h"

namespace qor {

namespace {

// A fixed id, because it also serves as the mark that the talon has been added before.
const QString kDemoTalonId = QStringLiteral("{5B0C7E2A-3D41-4F6A-9C1E-7A2B8D90E311}");
// Anna's talon of the Latvian patient at the Latvian unit.
const QString kDemoUnit = QStringLiteral("Rīgas ģimenes ārstu prakse");
const QString kDemoPatient = QStringLiteral("11089012757");

// A plain insert with no look for an existing row. It is therefore used only after the check on
// the talon id; the settings, which are written on later runs too, go through the writer instead.
void AddRow(Database& database, const QString& statement, const QList<std::pair<QString, QVariant>>& values)
{
    SqlQuery query(database, statement);
    for (const auto& [name, value] : values)
        query.Bind(name, value);
    query.Exec();
}

// The care provider codes a talon report carries: the Latvian unit's code (9 digits) and anna's
// (11), in the code systems the report reads them from and the settings page offers.
void AddReportCodes(DemoWriter& writer, const QVariant& unitId)
{
    // The two terms name the code systems. The rows below refer to them by id, so they have to
    // exist first.
    const QVariant unitTerm = writer.EnsureTerm(QStringLiteral("Care provider unit code"),
                                                QStringLiteral("Code of the unit in talon reports"));
    const QVariant personTerm = writer.EnsureTerm(QStringLiteral("Care provider person code"),
                                                  QStringLiteral("Code of the doctor in talon reports"));
    // The first pair spells out its type, which the second one then takes on; with bare braces for
    // both, the loop would not compile.
    for (const auto& [scope, term] : {std::pair{QStringLiteral("unit"), unitTerm}, {QStringLiteral("person"), personTerm}})
        writer.Ensure(QStringLiteral("SELECT term_id FROM report_code_terms WHERE scope = :scope AND term_id = :term"),
                      QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES (:scope, :term)"),
                      {{QStringLiteral("scope"), scope}, {QStringLiteral("term"), term}});
    // The search has no condition, so a row with other code systems counts as present too, and a
    // choice made earlier is kept.
    writer.Ensure(QStringLiteral("SELECT report_unit_code_sys FROM talon_report_code_systems"),
                  QStringLiteral("INSERT INTO talon_report_code_systems (report_unit_code_sys, report_user_code_sys) "
                                 "VALUES (:unit, :person)"),
                  {{QStringLiteral("unit"), unitTerm}, {QStringLiteral("person"), personTerm}});
    // The user may be missing, in which case the id is null. Both loops below then pass over the
    // personal entries and still write those of the unit.
    const QVariant anna = writer.Find(QStringLiteral("SELECT user_id FROM users WHERE login_name = 'anna'"), {});
    const std::tuple<QString, QVariant, QVariant, QString> codes[] = {
        {QStringLiteral("unit"), unitId, unitTerm, QStringLiteral("010000117")},
        {QStringLiteral("person"), anna, personTerm, QStringLiteral("11089012345")}};
    // The unit and the user offer the code systems the talon settings page chooses from.
    const std::tuple<QString, QString, QVariant, QVariant> offered[] = {
        {QStringLiteral("unit_codes"), QStringLiteral("unit_id"), unitId, unitTerm},
        {QStringLiteral("user_codes"), QStringLiteral("user_id"), anna, personTerm}};
    // Table and column names cannot be bound as values, so they are put into the text from the
    // fixed list above, while the ids are bound. The first entry gives "SELECT term_id FROM
    // unit_codes WHERE unit_id = :owner AND term_id = :term".
    for (const auto& [table, column, owner, term] : offered) {
        if (!owner.isNull())
            writer.Ensure(QStringLiteral("SELECT term_id FROM %1 WHERE %2 = :owner AND term_id = :term").arg(table, column),
                          QStringLiteral("INSERT INTO %1 (%2, term_id) VALUES (:owner, :term)").arg(table, column),
                          {{QStringLiteral("owner"), owner}, {QStringLiteral("term"), term}});
    }
    for (const auto& [scope, owner, term, code] : codes) {
        if (owner.isNull())
            continue;
        // Looks for scope, owner and term but not for the code itself, so an owner who already has
        // another code in this system is not given a second one.
        writer.Ensure(QStringLiteral("SELECT code FROM report_code_values WHERE scope = :scope AND owner_id = :owner "
                                     "AND term_id = :term"),
                      QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) VALUES (:scope, "
                                     ":owner, :term, :code)"),
                      {{QStringLiteral("scope"), scope},
                       {QStringLiteral("owner"), owner},
                       {QStringLiteral("term"), term},
                       {QStringLiteral("code"), code}});
    }
}

// The health agency in the address register, taking talon reports electronically.
void AddReportReceiver(DemoWriter& writer)
{
    // The address is recognised by its name alone. Its id is needed below, where the message type
    // is attached to it.
    const QVariant address = writer.Ensure(
        QStringLiteral("SELECT address_id FROM addresses WHERE name = :name"),
        QStringLiteral("INSERT INTO addresses (name, address1, zip_code, city, country, eid, active) VALUES (:name, "
                       "'Cēsu iela 31', 'LV-1012', 'Rīga', 'Latvija', '90009649337', TRUE)"),
        {{QStringLiteral("name"), QStringLiteral("Nacionālais veselības dienests")}});
    writer.EnsureAddressMessageType(address, QStringLiteral("QorTalonLvReport"));
}

} // namespace

// Returns the number of talons added: 1 for a new talon, and 0 when the casebook or patient is
// missing or the talon already exists. A result of 0 does not mean nothing was written, because
// the settings are handled before the talon is looked up.
int AddTalonLvDemoData(Database& database)
{
    const DemoCasebook casebook = FindDemoCasebook(database, QString::fromUtf8(kLatvianGeneralCasebook), kDemoUnit);
    const QVariant patient = DemoPatientByCode(database, kDemoPatient);
    if (!casebook.IsComplete() || patient.isNull())
        return 0;
    DemoWriter writer(database);
    // The tables tested here may be absent from a database, so each group of settings is left out
    // on its own and the talon is still added.
    if (writer.HasTable(QStringLiteral("report_code_values")))
        AddReportCodes(writer, casebook.unitId);
    if (writer.HasTable(QStringLiteral("address_message_types")))
        AddReportReceiver(writer);
    if (writer.HasTable(QStringLiteral("unit_addresses")))
        writer.EnsureUnitEid(casebook.unitId, QStringLiteral("40003000117"));
    // A null scalar means that no such talon was found. This check protects the unguarded inserts
    // below from running a second time.
    if (!SqlQuery(database, QStringLiteral("SELECT talon_id FROM talons WHERE talon_id = :id"))
             .Bind(QStringLiteral("id"), kDemoTalonId)
             .ExecScalar()
             .isNull())
        return 0;
    // The talon is dated two days back from the current time, so the demo data looks recent
    // whenever it is created. The same moment serves as creation time and start date.
    const QDateTime start = Now().addDays(-2);
    // The casebook supplies unit, journal type and owner, and the owner is entered as creator too.
    // The talon takes number 1 in serie 01, which the number row at the end has to match.
    AddRow(database,
           QStringLiteral("INSERT INTO talons (talon_id, patient_id, journal_type_id, unit_id, owned_by, created, "
                          "created_by, version, deleted, serie, number, start_date, payer_code, territory_code, "
                          "speciality_code, unit_type, assistance_type, episode_type, visit_all, visit_primary, "
                          "visit_patient_all, visit_patient_primary, visit_doctor_all, visit_doctor_primary, "
                          "forward_type, comment, diagnose_code, diagnose, complication) VALUES (:id, :patient, "
                          ":type, :unit, :owner, :created, :owner, 1, FALSE, '01', 1, :start, '0', '12', 'P02', '0', "
                          "'2', '1', 2, 1, 0, 0, 0, 0, '0', :comment, 'J06.9', :diagnose, FALSE)"),
           {{QStringLiteral("id"), kDemoTalonId},
            {QStringLiteral("patient"), patient},
            {QStringLiteral("type"), casebook.journalTypeId},
            {QStringLiteral("unit"), casebook.unitId},
            {QStringLiteral("owner"), casebook.userDataId},
            {QStringLiteral("created"), start},
            {QStringLiteral("start"), start},
            {QStringLiteral("comment"), QStringLiteral("Follow-up in a week.")},
            {QStringLiteral("diagnose"), QStringLiteral("Acute upper respiratory infection")}});
    // This row and the patient group carry the talon's id and so follow the talon itself. Their
    // positions start at 1.
    AddRow(database,
           QStringLiteral("INSERT INTO talon_manipulations (talon_id, position, code, count) "
                          "VALUES (:id, 1, '01016', 1)"),
           {{QStringLiteral("id"), kDemoTalonId}});
    AddRow(database, QStringLiteral("INSERT INTO talon_patient_groups (talon_id, position, code) VALUES (:id, 1, '16')"),
           {{QStringLiteral("id"), kDemoTalonId}});
    // Keyed by the patient and not by the talon, with the same payer code 0 and patient group 16
    // that the talon has.
    AddRow(database,
           QStringLiteral("INSERT INTO talon_patient_info (patient_id, atvk_code, payer_code, insurer_code, "
                          "district_code, patient_group) VALUES (:patient, '', '0', '', '12', '16, ')"),
           {{QStringLiteral("patient"), patient}});
    // The demo talon used number 1 of serie 01, so this owner's next one is 2. Starting at 1 would
    // give out the same number again.
    AddRow(database, QStringLiteral("INSERT INTO talon_numbers (owned_by, serie, next_number) VALUES (:owner, '01', 2)"),
           {{QStringLiteral("owner"), casebook.userDataId}});
    return 1;
}

} // namespace qor
