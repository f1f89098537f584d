/*
 * Runs the administrators' vaccine operations through FacadeProxy on an embedded server, for each
 * database backend. SetUp stores one vaccine and opens two sessions, one with the system admin
 * level and one without. The tests save vaccines as deltas, read the lists back and compare them
 * as short texts that show order, name and active flag together.
 */
#include "AdminVaccineFacade.h"
#include "AdminVaccineOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "VaccinationSchema.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = AdminVaccineFacade;

// The error code expected when a session lacks the system admin level.
constexpr int kAdminRightsRequired = 197;

// Moves the cursor of the given data set and leaves it at the end. A vaccine "Measles" with Active
// false becomes "Measles (inactive)".
QStringList Names(const FacadeDataSet& rows)
{
    QStringList names;
    for (rows->First(); !rows->Eof(); rows->Next())
        names << rows->FieldByName("Name").AsString() + (rows->FieldByName("Active").AsBoolean() ? "" : " (inactive)");
    return names;
}

// "Tetanus" is stored; eva administers the system, anna nothing.
class AdminVaccineFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return CoreMigrations() + TermMigrations() + VaccinationMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminVaccineFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp returns only from there, so without this check the rows below
        // would still be added.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit(QStringLiteral("Norrby"));
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), unit, kSystemAdminLevel)};
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), unit)};
        // Active is left to the column's default of TRUE, so Names lists this row as plain
        // "Tetanus".
        SqlQuery(Db(), QStringLiteral("INSERT INTO vaccine_register (sort_order, name) VALUES (5, 'Tetanus')")).Exec();
    }

    // Saves a vaccine as eva and answers what UpdateVaccines returns, which the tests use as the
    // new vaccine's id. The delta is taken after Post, so that it holds the finished row.
    int Add(const QString& name, bool active)
    {
        FacadeDataSet vaccine = FacadeProxy::Call(m_eva, facade::NewVaccine);
        vaccine->Append();
        vaccine->FieldByName("Name").SetAsString(name);
        vaccine->FieldByName("Active").SetAsBoolean(active);
        vaccine->Post();
        return FacadeProxy::Call(m_eva, facade::UpdateVaccines, FacadeDelta(*vaccine));
    }

    FacadeSession m_eva;
    FacadeSession m_anna;
};

TEST_P(AdminVaccineFacadeTest, ANewVaccineGoesLastAndInactiveOnesAreListedToo)
{
    const int measles = Add("Measles", false);
    Add("Polio", true);
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetVaccines)), (QStringList{"Tetanus", "Measles (inactive)", "Polio"}));
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetVaccine, measles)), QStringList{"Measles (inactive)"});
    // SetUp has stored this name, so the save must end in the facade's own code and not in the
    // database's error for the UNIQUE column.
    EXPECT_EQ(FacadeErrorCodeOf([&] { Add("Tetanus", true); }), facade::kNameTakenCode);

    // Resaving a vaccine under its own name passes.
    FacadeDataSet stored = FacadeProxy::Call(m_eva, facade::GetVaccine, measles);
    stored->First();
    // Editing the fetched row makes the delta a change of the stored vaccine, not a second
    // "Measles".
    stored->Edit();
    stored->FieldByName("Active").SetAsBoolean(true);
    stored->Post();
    FacadeProxy::Call(m_eva, facade::UpdateVaccines, FacadeDelta(*stored));
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetVaccine, measles)), QStringList{"Measles"});
}

TEST_P(AdminVaccineFacadeTest, EveryOperationNeedsAnAdministrator)
{
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_anna, facade::GetVaccines); },
        [&] { FacadeProxy::Call(m_anna, facade::GetVaccineLocations); },
        [&] {
            // eva fetches the data set, so the refusal anna meets comes from UpdateVaccines and
            // not from NewVaccine.
            FacadeDataSet vaccine = FacadeProxy::Call(m_eva, facade::NewVaccine);
            vaccine->Append();
            vaccine->FieldByName("Name").SetAsString("Polio");
            vaccine->Post();
            FacadeProxy::Call(m_anna, facade::UpdateVaccines, FacadeDelta(*vaccine));
        },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequired);
    // The one row is "Tetanus": the refused save of "Polio" stored nothing.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetVaccines)->RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminVaccineFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
