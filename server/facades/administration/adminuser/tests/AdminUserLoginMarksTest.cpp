/*
 * Logs anna in through the session facade with different marks stored for her, and checks whether
 * she gets in or which mark stops her. SetMarks writes the marks straight to the table, the
 * policy's maximum age comes from the server setting, and LoginRefusal turns the attempt into a
 * single code. The second test then changes the password, first as the user and then as an
 * administrator, and looks at what each does to the marks.
 */
#include "AdminUserFacade.h"
#include "AdminUserLoginMarks.h"
#include "AdminUserServer.h"
#include "FacadeProxy.h"
#include "PasswordPolicy.h"
#include "ServerSettings.h"
#include "ServerVersion.h"
#include "SessionFacade.h"
#include "SessionFacadeOperations.h"
#include "SqlQuery.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Must be 64 bits wide: 400 days are 34,560,000,000 ms, far beyond an int.
constexpr qint64 kDay = 24LL * 60 * 60 * 1000;
// Lets the case table say that anna gets in.
constexpr int kIn = test::kNoFacadeError;

// The users of AdminUserServer logging in through the session facade with the login marks.
class AdminUserLoginMarksTest : public test::AdminUserServer {
protected:
    // The two functions passed here connect the session facade to the marks; without them, logins
    // would pay no heed to user_properties.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        AdminUserServer::RegisterFacades(dispatcher);
        RegisterSessionFacade(dispatcher, ProcessAccountLogin::Refused, {RequireLoginMarksMet, RecordPasswordChange});
    }

    static FacadeSession NoTicket() { return {kEmbeddedServerName, QString()}; }

    // The code refusing anna's login with the password; kIn when she gets in.
    int LoginRefusal(const QString& password = QStringLiteral("secret"))
    {
        return test::FacadeErrorCodeOf([&] {
            // The client reports just the first two parts of the server's version: "4.2.7" would
            // be sent as "4.2".
            FacadeProxy::Call(NoTicket(), SessionFacade::Login, QStringLiteral("anna"), password, QStringLiteral("QorClient"),
                              ServerVersion().section(QLatin1Char('.'), 0, 1), std::nullopt);
        });
    }

    // anna's marks; changedDaysAgo < 0 leaves the age unknown.
    void SetMarks(bool mustChange, bool neverExpires, bool winUser, int changedDaysAgo)
    {
        // Deleting first makes this work whether or not anna has a row, and leaves nothing from
        // the previous case.
        SqlQuery(Db(), QStringLiteral("DELETE FROM user_properties WHERE user_id = :user")).Bind("user", m_annaUserId).Exec();
        // The age is stored as a moment: 31 days ago is now minus 31 * kDay. An unknown age is
        // bound as a null of the column's integer type.
        SqlQuery(Db(), QStringLiteral("INSERT INTO user_properties (user_id, pw_must_change, pw_never_expires, win_user, "
                                      "password_changed) VALUES (:user, :must, :never, :win, :changed)"))
            .Bind("user", m_annaUserId)
            .Bind("must", mustChange)
            .Bind("never", neverExpires)
            .Bind("win", winUser)
            .Bind("changed", changedDaysAgo < 0 ? QVariant(QMetaType(QMetaType::LongLong))
                                                : QVariant(QDateTime::currentMSecsSinceEpoch() - changedDaysAgo * kDay))
            .Exec();
    }

    QVariant Stored(const char* column)
    {
        // A column name can't be bound as a parameter, so it is put into the text; pass only fixed
        // names.
        return SqlQuery(Db(), QStringLiteral("SELECT %1 FROM user_properties WHERE user_id = :user").arg(QLatin1String(column)))
            .Bind("user", m_annaUserId)
            .ExecScalar();
    }
};

// Each case sets the marks and the maximum age anew and logs in with the right password.
TEST_P(AdminUserLoginMarksTest, ARightPasswordMeetsTheMarksBeforeTheSessionOpens)
{
    struct Case {
        const char* name;
        bool mustChange;
        bool neverExpires;
        bool winUser;
        int changedDaysAgo;
        int maxAge;
        int refusal;
    };
    // With a maximum of 30 days, 31 is expired and 29 is not. A maximum of 0 switches expiry off,
    // as does an unknown age. The windows account gets in despite both a must-change mark and 400
    // days.
    const Case cases[] = {
        {"no marks", false, false, false, 1, 30, kIn},
        {"must change", true, false, false, 1, 30, SessionFacade::kMustChangePasswordCode},
        {"must change outranks expiry", true, false, false, 40, 30, SessionFacade::kMustChangePasswordCode},
        {"expired", false, false, false, 31, 30, SessionFacade::kPasswordExpiredCode},
        {"not yet expired", false, false, false, 29, 30, kIn},
        {"never expires", false, true, false, 400, 30, kIn},
        {"no maximum age", false, false, false, 400, 0, kIn},
        {"age unknown", false, false, false, -1, 30, kIn},
        {"windows account", true, false, true, 400, 30, kIn},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SetServerSetting(Db(), QString(kPasswordPolicySetting), QStringLiteral("MaxPasswordAge=%1").arg(test.maxAge));
        SetMarks(test.mustChange, test.neverExpires, test.winUser, test.changedDaysAgo);
        EXPECT_EQ(LoginRefusal(), test.refusal);
    }
    // A wrong password learns nothing of the marks.
    SetMarks(true, false, false, 1);
    // The must-change mark is set, yet the code differs from kMustChangePasswordCode: the password
    // is judged before the marks.
    EXPECT_EQ(LoginRefusal(QStringLiteral("wrong")), 25);
}

TEST_P(AdminUserLoginMarksTest, ANewPasswordClearsTheMarkAndAnAdministratorsOneOnlyRestartsTheAge)
{
    SetServerSetting(Db(), QString(kPasswordPolicySetting), QStringLiteral("MaxPasswordAge=30"));
    // Both the mark and the 40 days would stop her, so getting in afterwards shows that the change
    // dealt with both.
    SetMarks(true, false, false, 40);
    ASSERT_EQ(LoginRefusal(), SessionFacade::kMustChangePasswordCode);
    FacadeProxy::Call(NoTicket(), SessionFacade::ChangePassword, QStringLiteral("anna"), QStringLiteral("secret"),
                      QStringLiteral("new-secret"));
    EXPECT_FALSE(Stored("pw_must_change").toBool());
    // The stored moment was 40 days old, so less than one day proves that it was rewritten.
    EXPECT_LT(QDateTime::currentMSecsSinceEpoch() - Stored("password_changed").toLongLong(), kDay);
    EXPECT_EQ(LoginRefusal(QStringLiteral("new-secret")), kIn);

    // Puts the mark and the old age back, so the administrator's change starts from the same
    // state.
    SetMarks(true, false, false, 40);
    FacadeProxy::Call(Sys(), AdminUserFacade::SetPassword, m_annaUserId, QStringLiteral("from-admin"));
    EXPECT_TRUE(Stored("pw_must_change").toBool()) << "the administrator's mark stays";
    EXPECT_LT(QDateTime::currentMSecsSinceEpoch() - Stored("password_changed").toLongLong(), kDay);
    // This code, and not the one for a wrong password, also shows that the administrator's
    // password was stored.
    EXPECT_EQ(LoginRefusal(QStringLiteral("from-admin")), SessionFacade::kMustChangePasswordCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminUserLoginMarksTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
