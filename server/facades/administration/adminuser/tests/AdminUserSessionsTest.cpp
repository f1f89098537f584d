/*
 * Checks through facade calls how a system administrator lists open sessions and ends one of them.
 * The sessions come from the base fixture's SetUp, and the tests compare the list before and after
 * a logout. A logout is also checked from the other side, by calling with the session that was
 * ended.
 */
#include "AdminUserFacade.h"
#include "AdminUserServer.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace users = AdminUserFacade;

class AdminUserSessionsTest : public test::AdminUserServer {
protected:
    // "login|program" of each open session.
    QStringList LoggedIn()
    {
        const FacadeDataSet rows = FacadeProxy::Call(Sys(), users::GetLoggedInUsers);
        QStringList sessions;
        for (rows->First(); !rows->Eof(); rows->Next())
            sessions << rows->FieldByName("UserName").AsString() + '|' + rows->FieldByName("Application").AsString();
        return sessions;
    }
};

TEST_P(AdminUserSessionsTest, ALoggedOutUsersSessionOfThatProgramEndsAndLeavesTheList)
{
    const QStringList before = LoggedIn();
    ASSERT_TRUE(before.contains("anna|QorClient"));
    ASSERT_TRUE(before.contains("nina|QorClient"));

    // The program has to match as well as the user: anna is logged in, but not with QorAdmin, so
    // nothing ends and no error is raised.
    FacadeProxy::Call(Sys(), users::LogoutUserSession, m_annaUserId, "QorAdmin");
    EXPECT_EQ(LoggedIn(), before) << "anna has no console session";

    FacadeProxy::Call(Sys(), users::LogoutUserSession, m_annaUserId, "QorClient");
    // Derived from the earlier list, so a logout that also ended another session would fail the
    // comparison.
    QStringList after = before;
    after.removeAll("anna|QorClient");
    EXPECT_EQ(LoggedIn(), after);
    // Anna() still sends her old session string, which the server no longer knows.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), users::GetUnits); }), kSessionNotFoundCode);
    EXPECT_NO_THROW(FacadeProxy::Call(Nina(), users::GetUnits));
}

TEST_P(AdminUserSessionsTest, AnUnknownProgramAndAnyoneButASystemAdministratorAreRefused)
{
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Sys(), users::LogoutUserSession, m_annaUserId, "Word"); }),
              users::kUnknownClientProgramCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Nina(), users::GetLoggedInUsers); }), kAdminRightsRequiredCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Nina(), users::LogoutUserSession, m_annaUserId, "QorClient"); }),
              kAdminRightsRequiredCode);
    // The refused logouts must have left anna's session open.
    EXPECT_TRUE(LoggedIn().contains("anna|QorClient"));
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminUserSessionsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
