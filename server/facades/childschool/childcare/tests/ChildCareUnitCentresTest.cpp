/*
 * Checks through the facade that a centre can be linked to a unit and unlinked again, and that
 * both calls refuse bad arguments and callers without the right. The fixture adds a system
 * administrator to the child care world, and UnitCentres reads the links back in that session. The
 * test runs once for each database backend.
 */
#include "ChildCareFacade.h"
#include "ChildCareServer.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildCareFacade;
using namespace ChildCareFacade::Fields;

// The console links centres to units as the system administrator; a unit's administrator
// links them to his own unit only.
class ChildCareUnitCentresTest : public test::ChildCareWorld {
protected:
    void SetUp() override
    {
        ChildCareWorld::SetUp();
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int userId = rows.AddUser({"sysadm", "pw"});
        // The session sits at Norrby while the test links centres to Söderby, so success there
        // rests on the level and not on the session's unit.
        m_systemAdmin = OpenSession(userId, m_norrby, kSystemAdminLevel, rows.AddUserData(userId, "System Admin"));
    }

    FacadeSession SystemAdmin() const { return {kEmbeddedServerName, m_systemAdmin, m_norrby}; }

    QStringList UnitCentres(int unitId)
    {
        QStringList names;
        const FacadeDataSet rows = FacadeProxy::Call(SystemAdmin(), GetUnitCentres, unitId);
        for (rows->First(); !rows->Eof(); rows->Next())
            names << rows->FieldByName(kName).AsString();
        return names;
    }

    QString m_systemAdmin;
};

TEST_P(ChildCareUnitCentresTest, TheConsoleLinksACentreToAUnitOnceAndRemovesTheLink)
{
    const int east = AddAddress(QStringLiteral("BVC East"));
    // Unit 0 leaves the centre unlinked, so a link seen later can only come from the facade call.
    AddCentre(east, 0);
    FacadeProxy::Call(SystemAdmin(), AddUnitChildCareCentre, m_soderby, east);
    // Linking again must neither fail nor add a second row: the list still holds one name.
    FacadeProxy::Call(SystemAdmin(), AddUnitChildCareCentre, m_soderby, east);
    EXPECT_EQ(UnitCentres(m_soderby), QStringList{"BVC East"});
    FacadeProxy::Call(SystemAdmin(), RemoveUnitChildCareCentre, m_soderby, east);
    EXPECT_TRUE(UnitCentres(m_soderby).isEmpty());
    EXPECT_EQ(FacadeProxy::Call(Admin(), GetCentres)->RecordCount(), 1) << "the centre stays in the register";

    const int plainAddress = AddAddress(QStringLiteral("Library"));
    // Each case differs from the successful call above in one respect only, the session, unit or
    // address, so the expected code points to that one cause.
    const struct {
        const char* what;
        FacadeSession session;
        int unitId;
        int addressId;
        int code;
    } cases[] = {
        {"an address that is no centre", SystemAdmin(), m_soderby, plainAddress, kAddressMissingCode},
        {"an unknown unit", SystemAdmin(), 99999, east, kUnitMissingCode},
        {"no admin level", Anna(), m_soderby, east, kAdminRightsRequiredCode},
        {"a unit its administrator does not administer", Admin(), m_soderby, east, kOutsideAdminUnitsCode},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(c.session, AddUnitChildCareCentre, c.unitId, c.addressId); }),
                  c.code)
            << c.what;
        // No link exists any more at this point, so removal must report the same refusal even with
        // nothing to remove.
        EXPECT_EQ(test::FacadeErrorCodeOf(
                      [&] { FacadeProxy::Call(c.session, RemoveUnitChildCareCentre, c.unitId, c.addressId); }),
                  c.code)
            << c.what;
    }
    // The refused calls must not have left a link behind.
    EXPECT_TRUE(UnitCentres(m_soderby).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Backends, ChildCareUnitCentresTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
