/*
 * Exercises the web browser facade through FacadeProxy against an embedded server, once per
 * database backend. The fixture stacks the schemas the facade needs and hands out one session per
 * user, so a test can act as Anna or as Bo and compare what each may read or change. Links travel
 * the way a client sends them: read the data set, alter it, post the row and send it back.
 * Refusals are checked by their error code, and reads afterwards show that the stored data stayed
 * as it was.
 */
#include "CasebookWorld.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "IntSrvFacadeOperations.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"
#include "WebBrowserDemoData.h"
#include "WebBrowserFacade.h"
#include "WebLinks.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace web = WebBrowserFacade;
using namespace WebBrowserFacade::Fields;

// Anna works at Norrby, Bo at Söderby.
class WebBrowserFacadeTest : public test::CasebookWorld<test::EmbeddedFacadeTest> {
protected:
    WebBrowserFacadeTest() : CasebookWorld({}) {}

    // The web browser schema comes last because its ext_module_units rows point at ext_modules,
    // which an earlier schema has to create.
    QList<Migration> Migrations() const override { return CoreMigrations() + IntSrvMigrations() + WebBrowserMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterWebBrowserFacade(dispatcher); }

    FacadeSession Anna() const { return {kEmbeddedServerName, m_anna}; }
    FacadeSession Bo() const { return {kEmbeddedServerName, m_bo}; }

    // Reads the session's own links first, so that the appended row goes into a data set with the
    // server's columns. The owner is a separate argument, which lets a test sign in as one user
    // and name another.
    void AddLink(const FacadeSession& session, int userId, const char* name, const char* url)
    {
        FacadeDataSet links = FacadeProxy::Call(session, web::GetWebLinks);
        links->Append();
        links->FieldByName(kUserID).SetAsInteger(userId);
        links->FieldByName(kName).SetAsString(QString::fromLatin1(name));
        links->FieldByName(kURL).SetAsString(QString::fromLatin1(url));
        links->Post();
        FacadeProxy::Call(session, web::SaveWebLinks, *links);
    }
};

TEST_P(WebBrowserFacadeTest, EachUserReadsAndChangesTheirOwnLinks)
{
    AddLink(Anna(), m_annaUserId, "Guide", "https://www.example.org/guide");
    AddLink(Anna(), m_annaUserId, "Atlas", "https://www.example.org/atlas");
    AddLink(Bo(), m_boUserId, "Bo's", "https://www.example.org/bo");

    FacadeDataSet links = FacadeProxy::Call(Anna(), web::GetWebLinks);
    EXPECT_EQ(test::ColumnTexts(*links, kName), QStringList({"Atlas", "Guide"}));
    // The rows come sorted by name, so First is Atlas and Next is Guide. One save then carries
    // both a changed and a deleted row.
    links->First();
    links->Edit();
    links->FieldByName(kURL).SetAsString(QStringLiteral("https://www.example.org/atlas2"));
    links->Post();
    links->Next();
    links->Delete();
    FacadeProxy::Call(Anna(), web::SaveWebLinks, *links);
    links = FacadeProxy::Call(Anna(), web::GetWebLinks);
    EXPECT_EQ(test::ColumnTexts(*links, kURL), QStringList({"https://www.example.org/atlas2"}));
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Bo(), web::GetWebLinks), kName), QStringList({"Bo's"}));
}

TEST_P(WebBrowserFacadeTest, ALinksDescriptionIsStoredUpToTheLimitOfStoredTexts)
{
    AddLink(Anna(), m_annaUserId, "Guide", "https://www.example.org/guide");
    // Writes a description of the given size, either on a newly added link or on the first stored
    // one, so that the insert and the update path meet the same limit.
    const auto describe = [this](bool added, qsizetype size) {
        FacadeDataSet links = FacadeProxy::Call(Anna(), web::GetWebLinks);
        if (added) {
            links->Append();
            links->FieldByName(kUserID).SetAsInteger(m_annaUserId);
            links->FieldByName(kName).SetAsString(QStringLiteral("Long"));
            links->FieldByName(kURL).SetAsString(QStringLiteral("https://www.example.org/long"));
        } else {
            links->First();
            links->Edit();
        }
        links->FieldByName(kDescription).SetAsString(QString(size, QLatin1Char('d')));
        links->Post();
        FacadeProxy::Call(Anna(), web::SaveWebLinks, *links);
    };
    test::ExpectStoredUpToLimit(
        kStoredTextLimit,
        {{"a new link", [&](qsizetype size) { describe(true, size); }},
         {"a changed link", [&](qsizetype size) { describe(false, size); }}},
        [this] {
            // Sums up the table as count and total description length, so any stored change shows.
            // The one Guide link without a description reads 1/0; COALESCE covers a sum over
            // nulls.
            return SqlQuery(Db(),
                            QStringLiteral("SELECT COUNT(*) || '/' || COALESCE(SUM(LENGTH(description)), 0) FROM web_links"))
                .ExecScalar()
                .toString();
        });
}

TEST_P(WebBrowserFacadeTest, ALinkOfAnotherUserOrWithoutNameOrUrlIsRefused)
{
    AddLink(Bo(), m_boUserId, "Bo's", "https://www.example.org/bo");
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { AddLink(Anna(), m_boUserId, "Planted", "https://www.example.org/x"); }),
              web::kLinkOfAnotherUserCode);

    // Anna's planted row was refused, so Bo's link is the one row in the table and the query needs
    // no filter.
    const int bosLink = SqlQuery(Db(), QStringLiteral("SELECT web_address_id FROM web_links")).ExecScalar().toInt();
    FacadeDataSet forged = FacadeProxy::Call(Anna(), web::GetWebLinks);
    forged->Append();
    forged->FieldByName(kWebAddressID).SetAsInteger(bosLink);
    forged->FieldByName(kUserID).SetAsInteger(m_annaUserId);
    forged->FieldByName(kName).SetAsString(QStringLiteral("Taken"));
    forged->FieldByName(kURL).SetAsString(QStringLiteral("https://www.example.org/y"));
    forged->Post();
    // Sends the row as a change to an existing link, not as an addition. It names Anna as owner
    // but carries the id of Bo's link, so the refusal must come from the stored owner.
    forged->MarkModified();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), web::SaveWebLinks, *forged); }),
              web::kLinkOfAnotherUserCode);

    // The second case has a URL of one blank, which has to count as empty.
    for (const auto& [name, url] : {std::pair{"", "https://www.example.org/"}, {"Empty", " "}})
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { AddLink(Anna(), m_annaUserId, name, url); }), web::kLinkNameOrUrlEmptyCode)
            << name;
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Bo(), web::GetWebLinks), kName), QStringList({"Bo's"}));
    EXPECT_TRUE(FacadeProxy::Call(Anna(), web::GetWebLinks)->IsEmpty());
}

TEST_P(WebBrowserFacadeTest, TheExternalModulesOfferedAtTheUnitForItsMembers)
{
    SqlQuery(Db(), QStringLiteral("INSERT INTO ext_modules (name, class_id, template) VALUES ('Summary', 'runner', ''), "
                                  "('Retired', 'runner', '')"))
        .Exec();
    // Both modules are offered at Norrby by the insert below, so the missing Retired row in the
    // result is due to this flag alone.
    SqlQuery(Db(), QStringLiteral("UPDATE ext_modules SET active = FALSE WHERE name = 'Retired'")).Exec();
    SqlQuery(Db(), QStringLiteral("INSERT INTO ext_module_units (ext_module_id, unit_id, casebook, send_to) "
                                  "SELECT ext_module_id, :unit, TRUE, TRUE FROM ext_modules"))
        .Bind(QStringLiteral("unit"), m_norrby)
        .Exec();
    const FacadeDataSet modules = FacadeProxy::Call(Anna(), web::GetUnitExtModules, m_norrby);
    EXPECT_EQ(test::ColumnTexts(*modules, kName), QStringList({"Summary"}));
    EXPECT_EQ(test::ColumnTexts(*modules, kSendTo), QStringList({"True"}));
    EXPECT_EQ(test::ColumnTexts(*modules, kMywork), QStringList({"False"}));
    EXPECT_TRUE(FacadeProxy::Call(Bo(), web::GetUnitExtModules, m_soderby)->IsEmpty());
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), web::GetUnitExtModules, m_norrby); }), 244);
}

TEST_P(WebBrowserFacadeTest, OnlyASystemAdministratorListsTheProgramsEveryUserReads)
{
    // The rights come from the level given to the session: this is Bo's user, opened as a system
    // administrator.
    const FacadeSession admin{kEmbeddedServerName, OpenSession(m_boUserId, m_soderby, kSystemAdminLevel, m_boDataId)};
    EXPECT_EQ(FacadeProxy::Call(Anna(), web::GetAllowedPrograms), QString()) << "none until listed";
    // Four lines go in, one blank, one padded with spaces and one a duplicate; two come back,
    // trimmed and sorted.
    FacadeProxy::Call(admin, web::SaveAllowedPrograms,
                      QStringLiteral("/usr/bin/xterm\n\n  /opt/viewer/bin/viewer \n/usr/bin/xterm"));
    EXPECT_EQ(FacadeProxy::Call(Anna(), web::GetAllowedPrograms), QStringLiteral("/opt/viewer/bin/viewer\n/usr/bin/xterm"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), web::SaveAllowedPrograms, QStringLiteral("/bin/sh")); }),
              197);
    // In turn: a bare name, a path with "..", a tab inside the path, and a home-relative path.
    for (const char* refused : {"xterm", "/usr/bin/../../bin/sh", "/usr/bin/x\tterm", "~/bin/tool"})
        EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                      // A good path precedes the bad one, so the refusal has to cover the whole
                      // list.
                      FacadeProxy::Call(admin, web::SaveAllowedPrograms,
                                        QStringLiteral("/usr/bin/ok\n") + QString::fromLatin1(refused));
                  }),
                  web::kProgramNotAbsoluteCode)
            << refused;
    EXPECT_EQ(FacadeProxy::Call(Anna(), web::GetAllowedPrograms), QStringLiteral("/opt/viewer/bin/viewer\n/usr/bin/xterm"))
        << "a refused list changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Backends, WebBrowserFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
