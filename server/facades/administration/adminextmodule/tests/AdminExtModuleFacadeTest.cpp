/*
 * Runs the external module operations through FacadeProxy on each backend and checks the register,
 * the lists of the units and the rights. SetUp makes two units and three sessions with different
 * rights, and the tests pick the session a call runs under. The helpers work as a client does:
 * they fetch a data set, edit it and send its delta to SaveExtModules. UnitFlags goes past the
 * facade and reads ext_module_units itself, which shows how a unit's row follows the register.
 */
#include "AdminExtModuleFacade.h"
#include "AdminExtModuleOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Database.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "IntSrvFacadeOperations.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "WebLinks.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;
using test::FacadeErrorCodeOf;
namespace facade = AdminExtModuleFacade;

// Keeps the order of the data set, so a comparison with a list checks the order as well as the
// names. The cursor of the passed set stands at its end afterwards.
QStringList Names(const FacadeDataSet& rows)
{
    QStringList names;
    for (rows->First(); !rows->Eof(); rows->Next())
        names.append(rows->FieldByName("Name").AsString());
    return names;
}

// Norrby and Solby; eva administers the system, dora Norrby, anna is a plain user.
class AdminExtModuleFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // ext_module_units belongs to the web browser area, so its migrations are needed here
        // although no facade of that area is registered.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + IntSrvMigrations() + WebBrowserMigrations() +
               AdminExtModuleMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminExtModuleFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to return by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_norrby = rows.AddUnit("Norrby");
        m_solby = rows.AddUnit("Solby");
        m_anna = OpenSession(rows.AddUser({"anna", "pw"}), m_norrby);
        // The session is opened on Norrby, so the level counts there and not in Solby; the rights
        // test relies on this.
        m_dora = OpenSession(rows.AddUser({"dora", "pw"}), m_norrby, kUnitAdminLevel);
        m_eva = OpenSession(rows.AddUser({"eva", "pw"}), m_norrby, kSystemAdminLevel);
    }

    FacadeSession Session(const QString& ticket) const { return {kEmbeddedServerName, ticket}; }
    FacadeSession Admin() const { return Session(m_eva); }

    // Saves an appended row and then finds its key by name, so the modules of one test need
    // different names. The session decides on the fetch and the save, while the lookup runs as
    // Admin(). Mywork is the one flag set, which the tests later see as {false, true, false,
    // false}.
    int NewModule(const FacadeSession& session, const QString& name)
    {
        FacadeDataSet rows = FacadeProxy::Call(session, facade::GetNewExtModules);
        rows->Append();
        rows->FieldByName("Name").SetAsString(name);
        rows->FieldByName("ClassID").SetAsString(QString());
        rows->FieldByName("Template").SetAsString(QString());
        rows->FieldByName("Mywork").SetAsBoolean(true);
        rows->Post();
        FacadeProxy::Call(session, facade::SaveExtModules, FacadeDelta(*rows));
        const FacadeDataSet all = FacadeProxy::Call(Admin(), facade::GetExtModules);
        all->Locate("Name", name);
        return all->FieldByName("ExtModuleID").AsInteger();
    }

    // A deletion goes through the same SaveExtModules as an insert or an edit; the delta carries
    // the deleted row. An administrator without rights to the register gets past the fetch and is
    // refused at the save.
    void DeleteModule(const FacadeSession& session, int moduleId)
    {
        FacadeDataSet rows = FacadeProxy::Call(session, facade::GetExtModule, moduleId);
        rows->Delete();
        FacadeProxy::Call(session, facade::SaveExtModules, FacadeDelta(*rows));
    }

    // Casebook, Mywork, Minimodule, SendTo of the unit's row.
    QList<bool> UnitFlags(int moduleId, int unitId)
    {
        SqlQuery query(Db(), QStringLiteral("SELECT casebook, mywork, minimodule, send_to FROM ext_module_units "
                                            "WHERE ext_module_id = :module AND unit_id = :unit"));
        query.Bind(QStringLiteral("module"), moduleId).Bind(QStringLiteral("unit"), unitId).Exec();
        // No row gives an empty list, which a comparison tells apart from a row with four false
        // flags.
        if (!query.Next())
            return {};
        return {query.Value(0).toBool(), query.Value(1).toBool(), query.Value(2).toBool(), query.Value(3).toBool()};
    }

    int m_norrby = 0;
    int m_solby = 0;
    QString m_anna;
    QString m_dora;
    QString m_eva;
};

TEST_P(AdminExtModuleFacadeTest, AModuleKeepsItsTextsAndFlagsAndAnEditChangesThem)
{
    const int moduleId = NewModule(Admin(), "Dental chart");
    FacadeDataSet module = FacadeProxy::Call(Admin(), facade::GetExtModule, moduleId);
    ASSERT_EQ(module->RecordCount(), 1);
    EXPECT_EQ(module->FieldByName("ClassID").AsString(), QString());
    // Empty and null are told apart: a module saved without a class id holds an empty text.
    EXPECT_FALSE(module->FieldByName("ClassID").IsNull());
    EXPECT_TRUE(module->FieldByName("Mywork").AsBoolean());
    EXPECT_FALSE(module->FieldByName("Casebook").AsBoolean());

    module->Edit();
    module->FieldByName("ClassID").SetAsString("{11111111-2222-3333-4444-555555555555}");
    module->FieldByName("Template").SetAsString("<patient/>");
    module->FieldByName("SendTo").SetAsBoolean(true);
    module->Post();
    FacadeProxy::Call(Admin(), facade::SaveExtModules, FacadeDelta(*module));
    module = FacadeProxy::Call(Admin(), facade::GetExtModule, moduleId);
    EXPECT_EQ(module->FieldByName("Template").AsString(), "<patient/>");
    EXPECT_TRUE(module->FieldByName("SendTo").AsBoolean());
    // One name in the list shows that the edit changed the row and did not add a second one.
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetExtModules)), QStringList{"Dental chart"});
}

TEST_P(AdminExtModuleFacadeTest, AUnitOffersTheModulesAddedToItAndAModuleInUseStays)
{
    const int chart = NewModule(Admin(), "Dental chart");
    const int scales = NewModule(Admin(), "Scales");
    FacadeProxy::Call(Admin(), facade::AddUnitExtModule, chart, m_solby);
    // The repeated call is accepted and adds nothing: the list below names the chart once.
    FacadeProxy::Call(Admin(), facade::AddUnitExtModule, chart, m_solby);
    FacadeProxy::Call(Admin(), facade::AddUnitExtModule, scales, m_solby);
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetUnitExtModules, m_solby)), (QStringList{"Dental chart", "Scales"}));
    EXPECT_TRUE(FacadeProxy::Call(Admin(), facade::GetUnitExtModules, m_norrby)->IsEmpty());
    // A unit offers the module where the register does, also after a change of the register.
    EXPECT_EQ(UnitFlags(chart, m_solby), (QList<bool>{false, true, false, false}));
    FacadeDataSet module = FacadeProxy::Call(Admin(), facade::GetExtModule, chart);
    module->Edit();
    module->FieldByName("Casebook").SetAsBoolean(true);
    module->FieldByName("Mywork").SetAsBoolean(false);
    module->Post();
    FacadeProxy::Call(Admin(), facade::SaveExtModules, FacadeDelta(*module));
    // The edit of the register moved the chart's row from {false, true, false, false} to {true,
    // false, false, false} without a new call of AddUnitExtModule.
    EXPECT_EQ(UnitFlags(chart, m_solby), (QList<bool>{true, false, false, false}));
    // The other module of the same unit keeps its flags, so the change reaches the rows of the
    // edited module alone.
    EXPECT_EQ(UnitFlags(scales, m_solby), (QList<bool>{false, true, false, false}));

    // Solby still offers the chart, so the deletion is refused; once the pair is removed the same
    // deletion goes through.
    EXPECT_EQ(FacadeErrorCodeOf([&] { DeleteModule(Admin(), chart); }), facade::kExtModuleInUseCode);
    FacadeProxy::Call(Admin(), facade::RemoveUnitExtModule, chart, m_solby);
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetUnitExtModules, m_solby)), QStringList{"Scales"});
    DeleteModule(Admin(), chart);
    EXPECT_EQ(Names(FacadeProxy::Call(Admin(), facade::GetExtModules)), QStringList{"Scales"});

    // An unknown module and an unknown unit give the same code. 9999 is far above the few keys a
    // test creates.
    for (const auto& [module, unit] : {std::pair{9999, m_solby}, std::pair{scales, 9999}})
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), facade::AddUnitExtModule, module, unit); }),
                  facade::kExtModuleOrUnitNotFoundCode);
}

TEST_P(AdminExtModuleFacadeTest, TheRegisterIsTheSystemAdministratorsAndAUnitsModulesItsAdministrators)
{
    const int chart = NewModule(Admin(), "Dental chart");
    // The calls take the session as a parameter, so the same four run once as the plain user and
    // once as the unit's administrator.
    const std::function<void(const FacadeSession&)> reads[] = {
        [&](const FacadeSession& s) { FacadeProxy::Call(s, facade::GetExtModule, chart); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, facade::GetNewExtModules); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, facade::GetExtModules); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, facade::GetUnitExtModules, m_norrby); },
    };
    for (const auto& read : reads) {
        EXPECT_EQ(FacadeErrorCodeOf([&] { read(Session(m_anna)); }), kAdminRightsRequiredCode);
        EXPECT_NO_THROW(read(Session(m_dora)));
    }
    // The first two fail because dora does not administer the system, the third because Solby is
    // not her unit, the fourth because anna administers nothing.
    const std::function<void()> refused[] = {
        [&] { NewModule(Session(m_dora), "Scales"); },
        [&] { DeleteModule(Session(m_dora), chart); },
        [&] { FacadeProxy::Call(Session(m_dora), facade::AddUnitExtModule, chart, m_solby); },
        [&] { FacadeProxy::Call(Session(m_anna), facade::AddUnitExtModule, chart, m_norrby); },
    };
    for (const auto& call : refused)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
    // Counted in the tables: the one module is the chart made above, so the refused calls left
    // nothing behind.
    EXPECT_EQ(CoreRows(Db()).Count("ext_modules"), 1);
    EXPECT_EQ(CoreRows(Db()).Count("ext_module_units"), 0);

    // The call that was refused for Solby succeeds for dora's own unit, so it was the unit that
    // decided.
    FacadeProxy::Call(Session(m_dora), facade::AddUnitExtModule, chart, m_norrby);
    EXPECT_EQ(CoreRows(Db()).Count("ext_module_units"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminExtModuleFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
