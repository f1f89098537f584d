/*
 * Tests access to private planners and the deletion of users through the facade, as a client would
 * call it. The fixture's server supplies the users and logins: Sys reaches everyone, Nina only her
 * own unit, with Anna inside it and Bo outside, and Anna has no admin rights. The tests check both
 * the error codes and what is stored afterwards.
 */
#include "AdminTmFacades.h"
#include "AdminUserFacade.h"
#include "AdminUserServer.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AdminTmAccessFacade;

class AdminTmAccessTest : public test::AdminUserServer {
protected:
    // Keeps the order in which the facade returns the users, so the tests can check the sorting as
    // well as the members.
    QStringList AccessOf(int userId)
    {
        const FacadeDataSet users = FacadeProxy::Call(Sys(), GetAccessUsers, userId);
        QStringList logins;
        for (users->First(); !users->Eof(); users->Next())
            logins << users->FieldByName(QStringLiteral("UserName")).AsString();
        return logins;
    }
};

TEST_P(AdminTmAccessTest, AccessToAPrivatePlannerIsGivenOnceAndWithdrawn)
{
    FacadeProxy::Call(Sys(), AddAccessUser, m_annaUserId, m_ninaUserId);
    // The repeated call must neither fail nor add a second entry.
    FacadeProxy::Call(Sys(), AddAccessUser, m_annaUserId, m_ninaUserId);
    FacadeProxy::Call(Sys(), AddAccessUser, m_annaUserId, m_boUserId);
    // Nina was given access before Bo, so this order shows that the list is sorted and not kept as
    // entered.
    EXPECT_EQ(AccessOf(m_annaUserId), (QStringList{"bo", "nina"})) << "by name, each once";
    EXPECT_TRUE(AccessOf(m_ninaUserId).isEmpty()) << "access is one way";

    const FacadeDataSet users = FacadeProxy::Call(Sys(), GetAccessUsers, m_annaUserId);
    users->First();
    for (const char* field : {"UserID", "Name", "Initial", "UserName", "Title"})
        EXPECT_NE(users->FindField(QLatin1String(field)), nullptr) << field;

    FacadeProxy::Call(Sys(), RemoveAccessUser, m_annaUserId, m_boUserId);
    // Withdrawing an access that is already gone must pass without an error.
    FacadeProxy::Call(Sys(), RemoveAccessUser, m_annaUserId, m_boUserId);
    EXPECT_EQ(AccessOf(m_annaUserId), QStringList{"nina"});
}

TEST_P(AdminTmAccessTest, RefusalsFollowTheAdministratorsReach)
{
    // The cases share one server and run in order. The last one is the only permitted grant: Nina
    // may let Bo see Anna's planner although she is refused on Bo's own, so it is the owner who
    // must be in reach.
    const struct {
        const char* name;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"a plain user", [&] { FacadeProxy::Call(Anna(), GetAccessUsers, m_annaUserId); }, kAdminRightsRequiredCode},
        {"the owner himself", [&] { FacadeProxy::Call(Sys(), AddAccessUser, m_annaUserId, m_annaUserId); },
         kOwnPlannerAccessCode},
        {"an unknown user", [&] { FacadeProxy::Call(Sys(), AddAccessUser, m_annaUserId, 99999); },
         AdminUserFacade::kUserNotFoundCode},
        {"an unknown owner", [&] { FacadeProxy::Call(Sys(), GetAccessUsers, 99999); }, AdminUserFacade::kUserNotFoundCode},
        {"another unit's user", [&] { FacadeProxy::Call(Nina(), AddAccessUser, m_boUserId, m_annaUserId); },
         AdminUserFacade::kUserOutsideAdminUnitsCode},
        {"a system administrator", [&] { FacadeProxy::Call(Nina(), RemoveAccessUser, m_sysUserId, m_annaUserId); },
         AdminUserFacade::kSystemAdminOnlyCode},
        {"his own unit's user", [&] { FacadeProxy::Call(Nina(), AddAccessUser, m_annaUserId, m_boUserId); },
         test::kNoFacadeError},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code) << c.name;
    // Bo alone shows that the permitted grant was stored and that the refused ones left nothing
    // behind.
    EXPECT_EQ(AccessOf(m_annaUserId), QStringList{"bo"});
}

TEST_P(AdminTmAccessTest, DeletingAUserMakesHimInactiveWithinTheReach)
{
    using namespace AdminUserFacade;
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Nina(), DeleteUser, m_boUserId); }), kUserOutsideAdminUnitsCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Sys(), DeleteUser, 99999); }), kUserNotFoundCode);
    FacadeProxy::Call(Nina(), DeleteUser, m_annaUserId);
    // Anna must now be inactive, while Bo, whose deletion by Nina was refused, must still be
    // active.
    for (const int user : {m_annaUserId, m_boUserId}) {
        const FacadeDataSet stored = FacadeProxy::Call(Sys(), GetUser, user);
        // A fatal check, because the lines after it read the first row.
        ASSERT_EQ(stored->RecordCount(), 1) << "the user stays";
        stored->First();
        EXPECT_EQ(stored->FieldByName(Fields::kActive).AsBoolean(), user != m_annaUserId);
    }
}

// Runs every test above once for each database backend that AllBackends returns.
INSTANTIATE_TEST_SUITE_P(Backends, AdminTmAccessTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
