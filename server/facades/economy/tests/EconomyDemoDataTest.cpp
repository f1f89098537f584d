/*
 * Fills an empty database with the demo data and reads it back through the facade as the demo user
 * anna would. SetUp runs the demo steps in order, looks up the ids they produced and opens a
 * session, which the facade calls then use. One test follows the ids from cash register to
 * session, events, module and item types; the other repeats the economy step and compares row
 * counts.
 */
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EconomyStore.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "TermSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// The demo installation as anna at Norrby meets it at her cash register.
class EconomyDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    // The economy tables come last, after the core, term, patient and frame set tables.
    QList<Migration> Migrations() const override { return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + EconomyMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterEconomyFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        if (IsSkipped())
            return;
        // The users and units looked up below must exist before their ids are read, and the
        // economy data is added on top of the first two steps.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddEconomyDemoData(Db());
        // Ids are looked up by name, so the test does not depend on the numbers the database hands
        // out.
        m_norrby = SqlQuery(Db(), QStringLiteral("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'")).ExecScalar().toInt();
        m_anna = SqlQuery(Db(), QStringLiteral("SELECT user_id FROM users WHERE login_name = 'anna'")).ExecScalar().toInt();
        m_session = {kEmbeddedServerName, OpenSession(m_anna, m_norrby), m_norrby};
    }

    FacadeSession m_session;
    int m_norrby = 0;
    int m_anna = 0;
};

TEST_P(EconomyDemoDataTest, AnnaFindsHerCashRegisterOpenWithItsSettings)
{
    const FacadeDataSet registers = FacadeProxy::Call(m_session, GetUnitCashRegisters, m_norrby);
    // An assertion rather than an expectation: without a row, the field reads below would have
    // nothing to stand on.
    ASSERT_EQ(registers->RecordCount(), 1);
    registers->First();
    EXPECT_EQ(registers->FieldByName(kEcCashRegName).AsString(), QStringLiteral("Kassa 1"));
    const int cashRegister = registers->FieldByName(kEcCashRegID).AsInteger();
    const auto [session, start] = FacadeProxy::Call(m_session, GetOpenCashSession, cashRegister);
    EXPECT_GT(session, 0);
    const FacadeDataSet events = FacadeProxy::Call(m_session, GetSessionEvents, session);
    // The demo session already has two events, although the test itself has done nothing at the
    // register.
    EXPECT_EQ(events->RecordCount(), 2);
    const FacadeDataSet module =
        FacadeProxy::Call(m_session, GetEcModuleCommonSettings, registers->FieldByName(kEcModuleID).AsInteger());
    module->First();
    EXPECT_TRUE(module->FieldByName(kSettings).AsString().contains(QStringLiteral("<ApplicationType>STANDARD")));
    const FacadeDataSet types =
        FacadeProxy::Call(m_session, EcAdminFacade::GetEcItemTypes, module->FieldByName(kEcModuleID).AsInteger());
    EXPECT_EQ(types->RecordCount(), 1);
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("ec_items")), 3);
}

TEST_P(EconomyDemoDataTest, ASecondRunAddsNothing)
{
    // Counts the rows of each economy table the demo data is checked for, in a fixed order, so
    // that two runs can be compared as lists.
    const auto counts = [this] {
        QStringList rows;
        for (const char* table : {"ec_modules", "ec_cash_registers", "ec_cash_register_users", "ec_cash_sessions",
                                  "ec_session_events", "ec_item_types", "ec_items"})
            rows << QString::number(test::CoreRows(Db()).Count(QString::fromLatin1(table)));
        return rows;
    };
    const QStringList first = counts();
    // Only the economy step is repeated; it has to recognise its own rows, or the counts would
    // grow.
    AddEconomyDemoData(Db());
    EXPECT_EQ(counts(), first);
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
