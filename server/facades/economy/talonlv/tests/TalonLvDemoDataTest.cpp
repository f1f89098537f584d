/*
 * Loads the demo data into a database holding the schema and checks it through the facade as user
 * "anna" at the Riga unit, not only through SQL. Both tests follow one path: InitDemo, then
 * AddFoundationDemoData, then AddTalonLvDemoData, which builds on the units, users and patients of
 * the first two. Ids are looked up by name because the database assigns them. Each test also adds
 * the talon data a second time to show that a repeated run adds nothing.
 */
#include "AddressSchema.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TalonLvDemoData.h"
#include "TalonLvFacade.h"
#include "TalonsLv.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace TalonLvFacade;
using namespace TalonLvFacade::Fields;

// The demo installation as "anna" at the Latvian unit meets it.
class TalonLvDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    // The list is wider than the talon tables because the tests also query units, users, patients,
    // report codes, unit and user codes, and addresses.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + TalonLvMigrations() +
               ReportMigrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterTalonLvFacade(dispatcher); }

    // Runs a query for one number and returns it. The text is read as UTF-8 since the unit's name
    // holds Latvian letters.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
};

TEST_P(TalonLvDemoDataTest, TheLatvianPatientHasOneOpenTalonAtTheLatvianUnitWithItsRowsOnce)
{
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    ASSERT_EQ(AddTalonLvDemoData(Db()), 1);
    // The return value counts the talons added: 1 on the first run, 0 once the talon is there.
    EXPECT_EQ(AddTalonLvDemoData(Db()), 0);

    const int riga = IdOf("SELECT unit_id FROM units WHERE name = 'Rīgas ģimenes ārstu prakse'");
    const FacadeSession anna{kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), riga),
                             riga};
    // No WHERE is needed, as the demo data have just been shown to add a single talon.
    const int patient = IdOf("SELECT patient_id FROM talons");
    EXPECT_EQ(patient, IdOf("SELECT patient_id FROM patients WHERE code_number = '11089012757'"));
    EXPECT_EQ(IdOf("SELECT unit_id FROM talons"), riga);
    EXPECT_EQ(FacadeProxy::Call(anna, GetOpenTalonCount, patient, riga), 1);
    const FacadeDataSet listed = FacadeProxy::Call(anna, GetPatientTalons, riga, patient);
    ASSERT_EQ(listed->RecordCount(), 1);
    listed->First();
    // A talon arrives as four data sets: its own row, manipulations, patient groups and further
    // diagnoses. First() is called before a field is read.
    auto [talon, manipulations, groups, diagnoses] = FacadeProxy::Call(anna, GetTalon, listed->FieldByName(kTalonID).AsString(),
                                                                       riga);
    talon->First();
    EXPECT_EQ(talon->FieldByName(kDiagnoseCode).AsString(), QStringLiteral("J06.9"));
    EXPECT_EQ(manipulations->RecordCount(), 1);
    ASSERT_EQ(groups->RecordCount(), 1);
    groups->First();
    EXPECT_EQ(groups->FieldByName(kCode).AsString(), QStringLiteral("16")) << "an adult's group, not a child's (11)";
    FacadeDataSet info = FacadeProxy::Call(anna, GetPatientTalonInfo, patient);
    ASSERT_EQ(info->RecordCount(), 1);
    info->First();
    // The patient's groups are one text in which each code is followed by a comma and a blank, so
    // a single group also ends with the separator.
    EXPECT_EQ(info->FieldByName(kPatientGroup).AsString(), QStringLiteral("16, "));
}

// The worklist sends a talon only with the unit's and the doctor's report codes and to a receiver
// of talon reports.
TEST_P(TalonLvDemoDataTest, AnnaCanReportTalonsFromTheLatvianUnitToTheHealthAgency)
{
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    AddTalonLvDemoData(Db());
    const int riga = IdOf("SELECT unit_id FROM units WHERE name = 'Rīgas ģimenes ārstu prakse'");
    const int annaId = IdOf("SELECT user_id FROM users WHERE login_name = 'anna'");
    const FacadeSession anna{kEmbeddedServerName, OpenSession(annaId, riga), riga};

    const FacadeDataSet systems = FacadeProxy::Call(anna, GetReportCodeSystems);
    systems->First();
    // Looks up one report code. The scope decides whose id the owner is: a unit's for "unit", a
    // user's for "person".
    const auto code = [this](const char* scope, int owner, int term) {
        return SqlQuery(Db(), QStringLiteral("SELECT code FROM report_code_values WHERE scope = :scope AND "
                                             "owner_id = :owner AND term_id = :term"))
            .Bind(QStringLiteral("scope"), QString::fromLatin1(scope))
            .Bind(QStringLiteral("owner"), owner)
            .Bind(QStringLiteral("term"), term)
            .ExecScalar()
            .toString();
    };
    // Only the length is checked, 9 characters for the unit and 11 for the person, so the demo
    // codes themselves may change.
    EXPECT_EQ(code("unit", riga, systems->FieldByName(kReportUnitCodeSys).AsInteger()).size(), 9);
    EXPECT_EQ(code("person", annaId, systems->FieldByName(kReportUserCodeSys).AsInteger()).size(), 11);
    // The settings page offers the same code systems, so that saving it keeps them.
    EXPECT_EQ(IdOf(qPrintable(QStringLiteral("SELECT term_id FROM unit_codes WHERE unit_id = %1").arg(riga))),
              systems->FieldByName(kReportUnitCodeSys).AsInteger());
    EXPECT_EQ(IdOf(qPrintable(QStringLiteral("SELECT term_id FROM user_codes WHERE user_id = %1").arg(annaId))),
              systems->FieldByName(kReportUserCodeSys).AsInteger());

    const FacadeDataSet receivers = FacadeProxy::Call(anna, GetReportAddresses, QStringLiteral("QorTalonLvReport"));
    ASSERT_EQ(receivers->RecordCount(), 1);
    receivers->First();
    EXPECT_FALSE(receivers->FieldByName(QStringLiteral("EID")).AsString().isEmpty());
    // The unit sends from its own location number.
    EXPECT_FALSE(SqlQuery(Db(), QStringLiteral("SELECT eid FROM unit_addresses WHERE unit_id = :unit"))
                     .Bind(QStringLiteral("unit"), riga)
                     .ExecScalar()
                     .toString()
                     .isEmpty());

    // Adds up the rows of five tables, so one comparison shows whether the second run inserted a
    // row into one of them.
    const char* count = "SELECT (SELECT COUNT(*) FROM report_code_values) + (SELECT COUNT(*) FROM addresses) + "
                        "(SELECT COUNT(*) FROM talon_report_code_systems) + (SELECT COUNT(*) FROM unit_codes) + "
                        "(SELECT COUNT(*) FROM user_codes)";
    const int rows = IdOf(count);
    AddTalonLvDemoData(Db());
    EXPECT_EQ(IdOf(count), rows);
}

INSTANTIATE_TEST_SUITE_P(Backends, TalonLvDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
