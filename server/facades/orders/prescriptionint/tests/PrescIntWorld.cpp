/*
 * Builds the fixture for the prescription facade tests: a server with its tables and facades, then
 * a small world of patients, drug forms and register items. PrescIntServer supplies the migrations
 * and facades, and PrescIntWorld fills the database on top of what CasebookWorld has set up. The
 * ids SetUp stores in the members feed the helpers, so SetUp must have run first. The helpers go
 * through FacadeProxy with Anna's session, while the seed rows are written straight to the
 * database.
 */
#include "PrescIntWorld.h"

#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DiagnoseServer.h"
#include "PatientSchema.h"
#include "PrescFacade.h"
#include "PrescIntFacadeOperations.h"
#include "PrescIntSchema.h"
#include "PrescriptionSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "TestPatients.h"
#include "WarningServer.h"

#include <tuple>

namespace qor::test {

using namespace PrescFacade::Fields;

// The sum keeps the order written here, core migrations first. A facade added in RegisterFacades
// needs its tables in this list too.
QList<Migration> PrescIntServer::Migrations() const
{
    return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + OutboxMigrations() +
           ReportMigrations() + AddressMigrations() + PrescriptionMigrations() + PrescIntMigrations() + WarningTables() +
           DiagnoseTables();
}

void PrescIntServer::RegisterFacades(Dispatcher& dispatcher) const
{
    RegisterPrescIntFacade(dispatcher);
    RegisterWarnings(dispatcher);
    RegisterDiagnoses(dispatcher);
}

void PrescIntWorld::SetUp()
{
    CasebookWorld::SetUp();
    // A skip raised in the base SetUp ends only that function, so it is checked again before the
    // database is used.
    if (IsSkipped())
        return;
    m_marta = AddTestPatient(Db(), {.name = QStringLiteral("Öberg, Märta")});
    m_karl = AddTestPatient(Db(), {.name = QStringLiteral("Ek, Karl")});
    // Each statement ends in RETURNING, so the scalar read back is the new row's id.
    const auto insert = [this](const char* statement) {
        return SqlQuery(Db(), QString::fromLatin1(statement)).ExecScalar().toInt();
    };
    m_register = insert("INSERT INTO presc_int_registers (name) VALUES ('Test register') RETURNING presc_reg_id");
    insert("INSERT INTO presc_int_forms (form, form_singular, form_plural) VALUES ('CAP', 'Capsule', 'Capsules') "
           "RETURNING presc_form_id");
    const int tablet = insert("INSERT INTO presc_int_forms (form, form_singular, form_plural) "
                              "VALUES ('TAB', 'Tablet', 'Tablets') RETURNING presc_form_id");
    // Only the first row spells out std::tuple; the braces after it take their type from it. The
    // repeated names differ in strength or ATC code, so a search can match several items.
    for (const auto& [name, strength, atc] : {std::tuple{"Paramol", "500 mg", "N02BE01"},
                                              {"Paramol", "1 g", "N02BE01"},
                                              {"PARAMOL forte", "1 g", "N02BE51"},
                                              {"Ibufen", "400 mg", "M01AE01"}})
        SqlQuery(Db(), QStringLiteral("INSERT INTO presc_int_register_items (presc_reg_id, name, strength, "
                                      "presc_form_id, atc, package) VALUES (:reg, :name, :strength, :form, :atc, "
                                      "'100 tablets')"))
            .Bind(QStringLiteral("reg"), m_register)
            .Bind(QStringLiteral("name"), QString::fromLatin1(name))
            .Bind(QStringLiteral("strength"), QString::fromLatin1(strength))
            .Bind(QStringLiteral("form"), tablet)
            .Bind(QStringLiteral("atc"), QString::fromLatin1(atc))
            .Exec();
}

// Answers a posted row that has not been saved, so a test can still edit it before it sends it. A
// patient of 0 means Märta.
FacadeDataSet PrescIntWorld::NewRow(const QString& name, int patient)
{
    FacadeDataSet row = FacadeProxy::Call(Anna(), PrescFacade::GetNewPrescription);
    row->Append();
    row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(patient ? patient : m_marta);
    row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
    row->FieldByName(kName).SetAsString(name);
    row->FieldByName(kDosage).SetAsString(QStringLiteral("1 tablet daily"));
    row->FieldByName(kStartDate).SetAsDateTime(QDate(2026, 1, 10).startOfDay());
    row->Post();
    return row;
}

// The list carries Anna's user id, which makes it a private list, not a common one.
int PrescIntWorld::SaveAnnasTemplateList(const QString& name)
{
    FacadeDataSet list = FacadeProxy::Call(Anna(), PrescFacade::GetNewTemplateList);
    list->Append();
    list->FieldByName(kName).SetAsString(name);
    list->FieldByName(PrescFacade::Fields::kUserID).SetAsInteger(m_annaUserId);
    list->Post();
    return FacadeProxy::Call(Anna(), PrescFacade::SaveTemplateList, *list);
}

} // namespace qor::test
