/*
 * Tests how file exports are saved, changed, listed and deleted through the facade, how report
 * definitions are listed, and which sessions may do so. SetUp stores two plug-in reports and opens
 * a system administrator's and a unit administrator's session, which the tests set against the
 * plain user Anna. Rows travel as datasets: a test fetches one, edits and posts it, and sends its
 * delta to the save call. Refusals are compared by error code, and direct SQL then shows what the
 * database really holds.
 */
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EcClientFacade.h"
#include "EcFileExportFacade.h"
#include "EcReportFacade.h"
#include "EconomyWorld.h"
#include "FacadeError.h"
#include "ServerTestData.h"
#include "Session.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

namespace fileexports = EcFileExportFacade;

// File exports and report definitions of the clinic module, with two plug-in reports stored.
class EconomyFileExportsTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        if (IsSkipped())
            return;
        // The two tickets differ in level: saves go through the system administrator, while the
        // unit administrator at Söderby is there to show what a lower level may read and may not
        // save.
        m_adminTicket = OpenSystemAdminSession();
        m_unitAdminTicket = OpenSession(m_boUserId, m_soderby, kUnitAdminLevel, m_boDataId);
        // Bank file goes in before Accounts, the reverse of the order the plug-in list is expected
        // to return, so a list in insertion order would fail the test.
        for (const auto& [id, name] : {std::pair{"{B1}", "Bank file"}, std::pair{"{A1}", "Accounts"}})
            SqlQuery(Db(), QStringLiteral("INSERT INTO report_plugins (plugin_report_id, name) VALUES (:id, :name)"))
                .Bind(QStringLiteral("id"), QString::fromLatin1(id))
                .Bind(QStringLiteral("name"), QString::fromLatin1(name))
                .Exec();
    }

    FacadeSession Admin() const { return {kEmbeddedServerName, m_adminTicket, m_norrby}; }
    FacadeSession UnitAdmin() const { return {kEmbeddedServerName, m_unitAdminTicket, m_soderby}; }

    // Saves a new export as the system administrator and returns its id. A refused save comes out
    // as a facade error, so the tests that expect one wrap this call in FacadeErrorCodeOf. The
    // active flag is left unset on purpose of the first test, which reads back its default.
    int SaveExport(const QString& description, const QString& pluginReportId, int ecModuleId)
    {
        // Id 0 asks for no stored export; the dataset is fetched for its columns, so that a row
        // can be appended to it.
        const FacadeDataSet row = FacadeProxy::Call(Admin(), fileexports::GetEcFileExport, 0);
        row->Append();
        row->FieldByName(fileexports::Fields::kEcModuleID).SetAsInteger(ecModuleId);
        row->FieldByName(fileexports::Fields::kPluginReportID).SetAsString(pluginReportId);
        row->FieldByName(fileexports::Fields::kDescription).SetAsString(description);
        row->FieldByName(fileexports::Fields::kSettings).SetAsString(QStringLiteral("Bank=5050\nFormat=BG"));
        row->Post();
        return FacadeProxy::Call(Admin(), fileexports::SaveEcFileExport, FacadeDelta(*row));
    }

    // Collects one field of every row as text, in row order, so numbers are compared as strings
    // such as "2". It rewinds first, which lets a test read several columns from the same dataset,
    // and it leaves the cursor past the last row.
    QStringList Column(const FacadeDataSet& rows, const QString& field) const
    {
        QStringList values;
        for (rows->First(); !rows->Eof(); rows->Next())
            values << rows->FieldByName(field).AsString();
        return values;
    }

    QString m_adminTicket;
    QString m_unitAdminTicket;
};

TEST_P(EconomyFileExportsTest, ExportKeepsItsPluginSettingsAndActivity)
{
    const int id = SaveExport(QStringLiteral("Daily bank file"), QStringLiteral("{B1}"), m_clinic);
    ASSERT_GT(id, 0);
    // Reading the export back by its id checks the stored values rather than those still held by
    // the dataset that was saved.
    const FacadeDataSet stored = FacadeProxy::Call(Admin(), fileexports::GetEcFileExport, id);
    ASSERT_EQ(stored->RecordCount(), 1);
    EXPECT_EQ(stored->FieldByName(fileexports::Fields::kEcModuleID).AsInteger(), m_clinic);
    EXPECT_EQ(stored->FieldByName(fileexports::Fields::kPluginReportID).AsString(), QStringLiteral("{B1}"));
    EXPECT_EQ(stored->FieldByName(fileexports::Fields::kSettings).AsString(), QStringLiteral("Bank=5050\nFormat=BG"));
    // SaveExport never sets this field, so a new export must become active without being told to.
    EXPECT_TRUE(stored->FieldByName(fileexports::Fields::kActive).AsBoolean());

    stored->Edit();
    stored->FieldByName(fileexports::Fields::kActive).SetAsBoolean(false);
    stored->Post();
    // Getting the same id back means the edited row was updated. A second insert would also break
    // the count of one in the list below.
    EXPECT_EQ(FacadeProxy::Call(Admin(), fileexports::SaveEcFileExport, FacadeDelta(*stored)), id);

    const FacadeDataSet list = FacadeProxy::Call(UnitAdmin(), fileexports::GetEcFileExports, m_clinic);
    ASSERT_EQ(list->RecordCount(), 1);
    EXPECT_EQ(list->FieldByName(fileexports::Fields::kEcFileExportID).AsInteger(), id);
    EXPECT_EQ(list->FieldByName(fileexports::Fields::kDescription).AsString(), QStringLiteral("Daily bank file"));
    // The export row holds only the plug-in's id {B1}; the list must supply the name that belongs
    // to it in report_plugins.
    EXPECT_EQ(list->FieldByName(fileexports::Fields::kPluginReportName).AsString(), QStringLiteral("Bank file"));
    EXPECT_FALSE(list->FieldByName(fileexports::Fields::kActive).AsBoolean());
    // An id with no export gives an empty dataset, not an error.
    EXPECT_EQ(FacadeProxy::Call(Admin(), fileexports::GetEcFileExport, id + 1)->RecordCount(), 0);
    EXPECT_EQ(Column(FacadeProxy::Call(UnitAdmin(), fileexports::GetPluginReports), fileexports::Fields::kName),
              (QStringList{QStringLiteral("Accounts"), QStringLiteral("Bank file")}));
}

TEST_P(EconomyFileExportsTest, PluginReportMustBeKeptAndStaysWithTheExport)
{
    // {ZZ} is neither of the two plug-in reports that SetUp stores, so the export must be refused.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { SaveExport(QStringLiteral("x"), QStringLiteral("{ZZ}"), m_clinic); }),
              fileexports::kUnknownPluginReportCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { SaveExport(QStringLiteral("x"), QStringLiteral("{B1}"), m_clinic + 99); }),
              EcAdminFacade::kOtherModuleCode);
    const int id = SaveExport(QStringLiteral("Daily"), QStringLiteral("{B1}"), m_clinic);
    const FacadeDataSet stored = FacadeProxy::Call(Admin(), fileexports::GetEcFileExport, id);
    stored->Edit();
    // {A1} is a stored plug-in report, yet switching to it is refused with the same code as an
    // unknown one. The code therefore covers two cases: a plug-in that isn't kept, and a change of
    // plug-in on an existing export.
    stored->FieldByName(fileexports::Fields::kPluginReportID).SetAsString(QStringLiteral("{A1}"));
    stored->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), fileexports::SaveEcFileExport, FacadeDelta(*stored)); }),
              fileexports::kUnknownPluginReportCode);
    // One row with {B1} proves two things: the refused inserts above left nothing behind, and the
    // refused change did not reach the database.
    EXPECT_EQ(Rows(QStringLiteral("SELECT plugin_report_id FROM ec_file_exports")), QStringList{QStringLiteral("{B1}")});

    // A stored export is deleted.
    const FacadeDataSet again = FacadeProxy::Call(Admin(), fileexports::GetEcFileExport, id);
    // The export is fetched anew because the earlier dataset still carries the refused plug-in
    // change, which would be part of its delta.
    again->Delete();
    FacadeProxy::Call(Admin(), fileexports::SaveEcFileExport, FacadeDelta(*again));
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM ec_file_exports")), QStringList{QStringLiteral("0")});
}

TEST_P(EconomyFileExportsTest, ReportsAreListedWithTheirType)
{
    // Inserted as Visits, Lines, Odd but expected by name as Lines, Odd, Visits, so the types must
    // come back as 2, 3, 1. Comparing both columns shows that each type stays with its own name.
    for (const auto& [name, type] : {std::pair{"Visits", 1}, std::pair{"Lines", 2}, std::pair{"Odd", 3}})
        SqlQuery(Db(), QStringLiteral("INSERT INTO ec_reports (ec_module_id, name, type) VALUES (:m, :n, :t)"))
            .Bind(QStringLiteral("m"), m_clinic)
            .Bind(QStringLiteral("n"), QString::fromLatin1(name))
            .Bind(QStringLiteral("t"), type)
            .Exec();
    const FacadeDataSet rows = FacadeProxy::Call(UnitAdmin(), fileexports::GetEcReports, m_clinic);
    EXPECT_EQ(Column(rows, fileexports::Fields::kName),
              (QStringList{QStringLiteral("Lines"), QStringLiteral("Odd"), QStringLiteral("Visits")}));
    EXPECT_EQ(Column(rows, fileexports::Fields::kType),
              (QStringList{QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("1")}));
}

TEST_P(EconomyFileExportsTest, ReadsNeedAdministrationRightsAndSavesASystemAdministrator)
{
    const int id = SaveExport(QStringLiteral("Daily"), QStringLiteral("{B1}"), m_clinic);
    // The changed row is prepared by the administrator, who may read it. Both refused saves below
    // send this same change, so they fail on the caller's rights and not on the content of the
    // row.
    const FacadeDataSet row = FacadeProxy::Call(Admin(), fileexports::GetEcFileExport, id);
    row->Edit();
    row->FieldByName(fileexports::Fields::kDescription).SetAsString(QStringLiteral("Taken"));
    row->Post();
    // The lambdas capture the row and id by reference, which holds because they run before this
    // test returns. The last entry is the unit administrator, who may read exports but is refused
    // the save with the same code as a plain user.
    const QList<std::pair<const char*, std::function<void()>>> plainUser = {
        {"exports", [&] { FacadeProxy::Call(Anna(), fileexports::GetEcFileExports, m_clinic); }},
        {"export", [&] { FacadeProxy::Call(Anna(), fileexports::GetEcFileExport, id); }},
        {"reports", [&] { FacadeProxy::Call(Anna(), fileexports::GetEcReports, m_clinic); }},
        {"plug-ins", [&] { FacadeProxy::Call(Anna(), fileexports::GetPluginReports); }},
        {"save", [&] { FacadeProxy::Call(Anna(), fileexports::SaveEcFileExport, FacadeDelta(*row)); }},
        {"unit admin's save", [&] { FacadeProxy::Call(UnitAdmin(), fileexports::SaveEcFileExport, FacadeDelta(*row)); }},
    };
    for (const auto& [what, call] : plainUser) {
        SCOPED_TRACE(what);
        EXPECT_EQ(test::FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
    }
    // The description is still Daily, so neither save wrote "Taken" before it was refused.
    EXPECT_EQ(Rows(QStringLiteral("SELECT description FROM ec_file_exports")), QStringList{QStringLiteral("Daily")});
}

TEST_P(EconomyFileExportsTest, ASystemAdministratorReadsTheReportDefinitionsTheConsoleEdits)
{
    const int visits = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_reports (ec_module_id, name, type) VALUES (:m, "
                                                     "'Visits', 1) RETURNING ec_report_id"))
                           .Bind(QStringLiteral("m"), m_clinic)
                           .ExecScalar()
                           .toInt();
    // No password is needed to open the session, so the hash can be any text. A newly inserted
    // user has no ties to the module, which is what the refusals below depend on.
    const int carl = SqlQuery(Db(), QStringLiteral("INSERT INTO users (login_name, password_hash) VALUES ('carl', 'x') "
                                                   "RETURNING user_id"))
                         .ExecScalar()
                         .toInt();
    // An administrator of a unit who uses none of the module's cash registers.
    const FacadeSession carlAdmin{kEmbeddedServerName, OpenSession(carl, m_norrby, kUnitAdminLevel), m_norrby};
    using Read = std::function<int(const FacadeSession&)>;
    // Each read returns a number so that one loop can check both callers: at least 1 for the
    // system administrator, an error for carl.
    const QList<std::pair<const char*, Read>> reads = {
        {"list",
         [&](const FacadeSession& who) {
             return FacadeProxy::Call(who, EcReportFacade::GetEcReportList, m_clinic)->RecordCount();
         }},
        {"record",
         [&](const FacadeSession& who) {
             return FacadeProxy::Call(who, EcReportFacade::GetEcReportRecord, visits)->RecordCount();
         }},
        {"item types",
         [&](const FacadeSession& who) {
             // This module may have no item types to list, so 1 is added: an empty answer counts
             // as 1 and passes. The check then only shows that the call is allowed.
             return FacadeProxy::Call(who, EcReportFacade::GetReportItemTypes, m_clinic)->RecordCount() + 1;
         }},
    };
    for (const auto& [what, read] : reads) {
        SCOPED_TRACE(what);
        EXPECT_GE(read(Admin()), 1);
        // The code differs from the one for missing administration rights: carl's level is high
        // enough, and it is his lack of access to the module that stops him.
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { read(carlAdmin); }), EcClientFacade::kNotEcModuleUserCode);
    }
}

// Runs every test above once per backend, so the SQL written here has to work on all of them.
INSTANTIATE_TEST_SUITE_P(Backends, EconomyFileExportsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
