/*
 * Checks the address demo data through the facade's own operations, as a user would see it, on
 * each backend. One test covers the register's content and a repeated run, the other the rule that
 * an existing service choice is kept.
 */
#include "AddressDemoData.h"
#include "AddressFacadeFixture.h"
#include "AddressServiceFacades.h"
#include "AddressServices.h"
#include "ServerSettings.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AddressFacade;

// Adds nothing to the fixture; the separate name gives these tests a suite of their own to
// instantiate.
class AddressDemoDataTest : public test::AddressFacadeTest {};

TEST_P(AddressDemoDataTest, ANewUserMeetsARegisterWithLabsMessageTypesAndGroupsOnce)
{
    const int added = AddAddressDemoData(Db());
    EXPECT_GT(added, 0);
    // The return value counts the added rows, so zero shows that the second run found everything
    // present.
    EXPECT_EQ(AddAddressDemoData(Db()), 0) << "a second run adds nothing";

    auto addresses = Call(m_user, GetAddresses, 0, false);
    EXPECT_GE(addresses->RecordCount(), 6);
    // Locate also moves to the found row, from which the next lines read; hence an assertion that
    // ends the test on failure.
    ASSERT_TRUE(addresses->Locate(QStringLiteral("Name"), QStringLiteral("Röntgen, Centralsjukhuset")));
    const int radiologyId = addresses->FieldByName(QStringLiteral("AddressID")).AsInteger();
    EXPECT_EQ(addresses->FieldByName(QStringLiteral("PersonCount")).AsInteger(), 1);
    auto types = Call(m_user, GetAddressMessageTypes, radiologyId);
    EXPECT_TRUE(types->Locate(QStringLiteral("MsgType"), QStringLiteral("QorRadiologyOrder")));
    auto usages = Call(m_user, GetAddressUsages, radiologyId);
    ASSERT_EQ(usages->RecordCount(), 1);
    EXPECT_EQ(usages->FieldByName(QStringLiteral("AddressUsageID")).AsInteger(), 5);
    EXPECT_EQ(Call(m_user, GetAddressCodes, radiologyId)->RecordCount(), 1);

    auto systemGroups = Call(m_user, GetSystemGroups);
    ASSERT_EQ(systemGroups->RecordCount(), 1);
    EXPECT_EQ(
        Call(m_user, GetGroupAddresses, systemGroups->FieldByName(QStringLiteral("AddrGrpID")).AsInteger(), true)->RecordCount(),
        2);
    EXPECT_EQ(Call(m_user, GetUnitGroups, m_unitId)->RecordCount(), 2);
}

TEST_P(AddressDemoDataTest, TheAddressServiceIsConfiguredUnlessAnAdministratorChoseOne)
{
    // A sender EID alone counts as a choice: the URL is still empty, and must stay so.
    SetServerSetting(Db(), QString(kAddressServiceEidSetting), QStringLiteral("7350000000999"));
    AddAddressDemoData(Db());
    EXPECT_TRUE(ServerSetting(Db(), QString(kAddressDownloadUrlSetting)).isEmpty()) << "a chosen service is kept";

    // With the EID cleared nothing is chosen any more, and the next run fills in the service.
    SetServerSetting(Db(), QString(kAddressServiceEidSetting), QString());
    AddAddressDemoData(Db());
    auto services = Call(m_user, AdminGantuFacade::GetServices);
    // GetServices omits services without a URL, so finding the row already shows that one was
    // stored.
    ASSERT_TRUE(services->Locate(QStringLiteral("GantuService"), AdminGantuFacade::kAddressDownloadService));
    EXPECT_EQ(services->FieldByName(QStringLiteral("SenderEID")).AsString(), QString::fromLatin1(kDemoAddressServiceEid));
    EXPECT_TRUE(services->FieldByName(QStringLiteral("URL")).AsString().startsWith(u"https://"));
}

INSTANTIATE_TEST_SUITE_P(Backends, AddressDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
