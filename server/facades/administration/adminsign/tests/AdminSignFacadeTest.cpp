/*
 * Drives the sign-delegation facade through FacadeProxy as an administrator, against every backend
 * the suite is instantiated with. SetUp stores the two doctors, and the tests work with the ids
 * the database gave them. Save fetches a pair's row, edits or inserts it locally and sends the
 * delta. SignedFor turns a user's listing into strings, so that one comparison checks names,
 * types, dates, order and row count.
 */
#include "AdminSignFacade.h"
#include "AdminSignOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "AdminFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;
using test::FacadeErrorCodeOf;

// Midnight in local time: Qt::ISODate then prints no zone offset, and the texts expected below
// hold in whatever zone the test runs.
const QDateTime kFirstOfMay(QDate(2026, 5, 1), QTime(0, 0));
const QDateTime kEndOfJune(QDate(2026, 6, 30), QTime(0, 0));

// The doctors Berg and Alm, whose names are their newest user data.
class AdminSignFacadeTest : public test::AdminFacadeTest {
protected:
    QList<Migration> Migrations() const override { return CoreMigrations() + AdminSignMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminSignFacade(dispatcher); }

    // A skip in the base SetUp only ends that function, so IsSkipped has to be asked here before
    // Db() is used.
    void SetUp() override
    {
        AdminFacadeTest::SetUp();
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        // Two names for one user: a listing that took the older row, or both, would show "Old
        // Berg" and fail.
        m_berg = rows.AddUser({"berg", "pw"});
        rows.AddUserData(m_berg, "Old Berg");
        rows.AddUserData(m_berg, "Berg");
        // Added after berg, so the order Alm, Berg expected of the user list cannot come from the
        // order of creation.
        m_alm = rows.AddUser({"alm", "pw"});
        rows.AddUserData(m_alm, "Alm");
    }

    // Saves the pair as the dialog does: its row edited when the server has one, else inserted.
    void Save(int userId, int signForId, const QVariant& from, const QVariant& to, const QString& type, int readUserId = -1,
              int readSignForId = -1)
    {
        // -1 reads the pair that is being saved. Other ids fetch a different row, or none, and so
        // choose which kind of change the server receives for the saved pair.
        FacadeDataSet setting = FacadeProxy::Call(Admin(), AdminSignFacade::GetSignSetting, readUserId < 0 ? userId : readUserId,
                                                  readSignForId < 0 ? signForId : readSignForId);
        if (setting->IsEmpty())
            setting->Insert();
        else
            setting->Edit();
        // The ids are set on an edited row too. When the row was read for another pair, the delta
        // then holds the old pair as its former values and the new pair as its current ones.
        setting->FieldByName("UserID").SetAsInteger(userId);
        setting->FieldByName("SignForID").SetAsInteger(signForId);
        setting->FieldByName("FromDate").SetValue(from);
        setting->FieldByName("ToDate").SetValue(to);
        setting->FieldByName("DelegateType").SetAsString(type);
        // Only a posted row is part of the delta sent next.
        setting->Post();
        FacadeProxy::Call(Admin(), AdminSignFacade::SaveSignSettings, FacadeDelta(*setting));
    }

    // "name type from to" of each row listed for the user.
    QStringList SignedFor(int userId)
    {
        FacadeDataSet rows = FacadeProxy::Call(Admin(), AdminSignFacade::GetSignForUsers, userId);
        QStringList listed;
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // An open end of the interval shows as "-", so a row without dates reads "Alm C - -".
            const auto date = [&](const char* field) {
                const Field& value = rows->FieldByName(field);
                return value.IsNull() ? QStringLiteral("-") : value.AsDateTime().toString(Qt::ISODate);
            };
            listed << QStringLiteral("%1 %2 %3 %4")
                          .arg(rows->FieldByName("Name").AsString(), rows->FieldByName("DelegateType").AsString(),
                               date("FromDate"), date("ToDate"));
        }
        return listed;
    }

    int m_berg = 0;
    int m_alm = 0;
};

TEST_P(AdminSignFacadeTest, SettingsAreListedPerUserWithTheSignedForUsersNewestName)
{
    Save(m_alm, m_berg, kFirstOfMay, kEndOfJune, "D");
    Save(m_berg, m_alm, QVariant(), QVariant(), "C");

    // One save goes each way between the doctors, so a mix-up of the signing and the signed-for
    // user would show the wrong name here.
    EXPECT_EQ(SignedFor(m_alm), QStringList({"Berg D 2026-05-01T00:00:00 2026-06-30T00:00:00"}));
    EXPECT_EQ(SignedFor(m_berg), QStringList({"Alm C - -"}));

    FacadeDataSet users = FacadeProxy::Call(Admin(), AdminSignFacade::GetSignUsers);
    QStringList names;
    for (users->First(); !users->Eof(); users->Next())
        names << QStringLiteral("%1 %2").arg(users->FieldByName("UserID").AsInteger()).arg(users->FieldByName("Name").AsString());
    EXPECT_EQ(names, QStringList({QStringLiteral("%1 Alm").arg(m_alm), QStringLiteral("%1 Berg").arg(m_berg)}));

    FacadeDataSet user = FacadeProxy::Call(Admin(), AdminSignFacade::GetUser, m_berg);
    ASSERT_EQ(user->RecordCount(), 1);
    EXPECT_EQ(user->FieldByName("Name").AsString(), "Berg");
    // The sum exceeds both ids, so it belongs to neither user; the answer is an empty set, not an
    // error.
    EXPECT_TRUE(FacadeProxy::Call(Admin(), AdminSignFacade::GetUser, m_berg + m_alm + 100)->IsEmpty());
}

TEST_P(AdminSignFacadeTest, APairKeepsOneRowAndAChangedPairMovesIt)
{
    Save(m_alm, m_berg, kFirstOfMay, QVariant(), "D");
    // Chosen afresh in the dialog of the root: the stored row of the pair is replaced.
    Save(m_alm, m_berg, QVariant(), kEndOfJune, "C", 0, 0);
    // A single entry shows that the insert replaced the stored row. The first date, set before, is
    // gone as well: the null sent for it overwrote the old value.
    EXPECT_EQ(SignedFor(m_alm), QStringList({"Berg C - 2026-06-30T00:00:00"}));

    // The row read for (alm, berg) saved for (berg, alm).
    Save(m_berg, m_alm, QVariant(), QVariant(), "D", m_alm, m_berg);
    // The row left alm's listing, so the changed pair moved it and did not add a second one.
    EXPECT_TRUE(SignedFor(m_alm).isEmpty());
    EXPECT_EQ(SignedFor(m_berg), QStringList({"Alm D - -"}));
}

TEST_P(AdminSignFacadeTest, ADeletedRowIsRemoved)
{
    Save(m_alm, m_berg, QVariant(), QVariant(), "D");
    FacadeDataSet setting = FacadeProxy::Call(Admin(), AdminSignFacade::GetSignSetting, m_alm, m_berg);
    ASSERT_EQ(setting->RecordCount(), 1);
    // This removes the row from the local set only; the stored row goes when the delta is saved.
    setting->Delete();
    FacadeProxy::Call(Admin(), AdminSignFacade::SaveSignSettings, FacadeDelta(*setting));
    EXPECT_TRUE(FacadeProxy::Call(Admin(), AdminSignFacade::GetSignSetting, m_alm, m_berg)->IsEmpty());
    // Alm had this one row, and without it is no longer among the users listed.
    EXPECT_TRUE(FacadeProxy::Call(Admin(), AdminSignFacade::GetSignUsers)->IsEmpty());
}

TEST_P(AdminSignFacadeTest, ASaveRefusesAnUnknownTypeOrUser)
{
    // Each case spoils one value and leaves the others valid, so the code tells which check
    // refused it.
    struct Case {
        int userOffset; // added to alm's id: 0 alm, a large offset no user
        int signForOffset;
        QString type;
        int code;
    };
    const Case cases[] = {
        {0, 0, "", kSignTypeInvalidCode},
        {0, 0, "X", kSignTypeInvalidCode},
        {1000, 0, "C", kSignUserNotFoundCode},
        {0, 1000, "D", kSignUserNotFoundCode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FacadeErrorCodeOf(
                      [&] { Save(m_alm + c.userOffset, m_berg + c.signForOffset, QVariant(), QVariant(), c.type); }),
                  c.code)
            << c.type.toStdString();
    // None of the refused saves left a row behind.
    EXPECT_TRUE(FacadeProxy::Call(Admin(), AdminSignFacade::GetSignUsers)->IsEmpty());
}

TEST_P(AdminSignFacadeTest, EveryOperationNeedsASystemAdministrator)
{
    // The row and the delta that deletes it are made as administrator beforehand, so the calls
    // below carry valid arguments and can fail on the caller's rights alone.
    Save(m_alm, m_berg, QVariant(), QVariant(), "D");
    FacadeDataSet setting = FacadeProxy::Call(Admin(), AdminSignFacade::GetSignSetting, m_alm, m_berg);
    setting->Delete();
    ExpectRefusedToAllButSystemAdmins({
        [&](const FacadeSession& s) { FacadeProxy::Call(s, AdminSignFacade::GetSignSetting, m_alm, m_berg); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, AdminSignFacade::SaveSignSettings, FacadeDelta(*setting)); },
        [](const FacadeSession& s) { FacadeProxy::Call(s, AdminSignFacade::GetSignUsers); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, AdminSignFacade::GetSignForUsers, m_alm); },
        [&](const FacadeSession& s) { FacadeProxy::Call(s, AdminSignFacade::GetUser, m_alm); },
    });
    // The delta asked for this row's deletion, so its presence shows that no refused save took
    // effect.
    EXPECT_EQ(SignedFor(m_alm), QStringList({"Berg D - -"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminSignFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
