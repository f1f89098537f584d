/*
 * Checks, for every database backend, that the list of drug database addresses is read from the
 * server settings and leads to a working connection.
 */
#include "PrescriptionWorld.h"

#include "PrescriptionSettingsLookups.h"
#include "ServerSettings.h"
#include "SilConnection.h"
#include "SilStandIn.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class SilServerListFromServerTest : public test::PrescriptionWorld {};

TEST_P(SilServerListFromServerTest, ConnectsToTheAddressOfTheServerSettings)
{
    const sil::SilStandInServer standIn;
    TZVSilService unset([this] { return SilServerListFromServer(Anna()); }, {});
    // Has to run before the setting is written below, since it relies on there being no address
    // yet.
    EXPECT_FALSE(unset.LoadSilServerList(false)) << "no address until one is configured";

    // Two addresses, one per line; the first is not expected to answer, so connecting has to move
    // on to the second.
    SetServerSetting(Db(), QString(PrescriptionSettings::kDrugDatabaseURLsSetting),
                     QStringLiteral("http://127.0.0.1:1/unused\n") + standIn.EndpointUrl());
    // A new service is needed because a service loads its list only once, and the one above has
    // already loaded an empty one.
    TZVSilService configured([this] { return SilServerListFromServer(Anna()); }, {});
    const auto proxy = configured.ConnectSilService(false);

    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->Url(), standIn.EndpointUrl());
    // The address that failed stays in the list.
    EXPECT_EQ(configured.SilServerList().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, SilServerListFromServerTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
