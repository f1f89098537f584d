/*
 * Checks which configured addresses the portal operation hands out and which it answers with empty
 * text. The cases share one database, so each writes both settings anew; otherwise the plain http
 * choice of one case would carry over to the next.
 */
#include "CPSFacade.h"
#include "CasebookWorld.h"
#include "CoreSchema.h"
#include "CpsPortal.h"
#include "FacadeProxy.h"
#include "ServerSettings.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class CpsFacadeTest : public test::CasebookWorld<test::EmbeddedFacadeTest> {
protected:
    CpsFacadeTest() : CasebookWorld({}) {}

    // The core tables are enough, because the address lives in the server settings and these tests
    // never call the operations that need cps_settings.
    QList<Migration> Migrations() const override { return CoreMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterCpsFacade(dispatcher); }

    QString PortalUrl() const { return FacadeProxy::Call({kEmbeddedServerName, m_bo}, CPSFacade::GetPortalUrl); }
};

TEST_P(CpsFacadeTest, ThePortalIsOffUntilAUsableAddressIsConfigured)
{
    EXPECT_EQ(PortalUrl(), QString());
    // An unusable address gives empty text and no error. Plain http passes only with the second
    // setting, a fragment is refused even with https, and "True" does not let the script scheme
    // through.
    const struct {
        const char* url;
        const char* plainHttp;
        const char* given;
    } cases[] = {
        {"https://portal.example.org/overview", "", "https://portal.example.org/overview"},
        {"http://portal.example.org/overview", "", ""},
        {"http://127.0.0.1:8090/overview", "True", "http://127.0.0.1:8090/overview"},
        {"https://portal.example.org/overview#top", "", ""},
        {"javascript:alert(1)", "True", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        SetServerSetting(Db(), QString(kCpsPortalUrlSetting), QString::fromLatin1(c.url));
        SetServerSetting(Db(), QString(kCpsPortalPlainHttpSetting), QString::fromLatin1(c.plainHttp));
        EXPECT_EQ(PortalUrl(), QString::fromLatin1(c.given));
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CpsFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
