/*
 * Tests the setup of a user in one call, with units, access levels, settings branches and
 * auto-corrections, and the joining and leaving of access levels. The fixture adds two levels and
 * the user karin to the base rows. Tests call the facade, then read the tables back through
 * SetupOf and the admin event log through Events, so both the stored rows and their trace are
 * compared with plain strings. Refusals are checked the same way, by showing that neither has
 * changed.
 */
#include "AdminAccessLevelStore.h"
#include "AdminEvents.h"
#include "AdminUserFacade.h"
#include "AdminUserServer.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FrameSetSchema.h"
#include "SettingsFacadeOperations.h"
#include "SqlQuery.h"
#include "Zlib.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AdminUserFacade;

// Access levels, settings branches and auto-corrections beside the users: karin (new) has a
// branch and an auto-correction of her own.
class AdminUserSetupTest : public test::AdminUserServer {
protected:
    QList<Migration> Migrations() const override
    {
        // The base list comes first and is extended, since the tables for access levels, settings
        // and auto-corrections are used here in addition to the user tables.
        return AdminUserServer::Migrations() + AdminAccessLevelMigrations() + SettingsMigrations() + FrameSetMigrations();
    }

    void SetUp() override
    {
        AdminUserServer::SetUp();
        // The base SetUp may have skipped the test, and its return does not end this function.
        if (IsSkipped())
            return;
        m_doctors = AddAccessLevel(QStringLiteral("Doctors"));
        m_nurses = AddAccessLevel(QStringLiteral("Nurses"));
        // Karin gets no unit membership. Tests rely on that: her SetupOf starts without a unit
        // line, and a unit administrator may still reach her.
        m_karin = test::CoreRows(Db()).AddUser({.loginName = QStringLiteral("karin"), .password = QStringLiteral("x")});
        test::CoreRows(Db()).AddUserData(m_karin, QStringLiteral("Karin Lund"));
        // The branch and the 'pt' correction are there to be replaced or kept: a setup that sends
        // new ones must overwrite them, and one that sends none must leave them. The branch name
        // is in lower case, the form in which the facade stores names.
        AddBranch(m_karin, QStringLiteral("dbuserdesktop"), ZlibCompress("karin's old toolbar"));
        SqlQuery(Db(),
                 QStringLiteral("INSERT INTO auto_corrections (UserID, KeySequence, Substitute) VALUES (:user, 'pt', 'old')"))
            .Bind(QStringLiteral("user"), m_karin)
            .Exec();
    }

    // Inserts straight into the table, so no admin event is written and Events() shows just what
    // the facade calls did.
    int AddAccessLevel(const QString& name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO access_levels (name) VALUES (:name) RETURNING access_level_id"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }

    // The data must already be compressed, because SetupOf decompresses what it reads.
    void AddBranch(int userId, const QString& branch, const QByteArray& data)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO settings_blobs (scope, owner_id, branch, data, saved_at, saved_by) "
                                      "VALUES ('User', :owner, :branch, :data, 0, 0)"))
            .Bind(QStringLiteral("owner"), userId)
            .Bind(QStringLiteral("branch"), branch)
            .Bind(QStringLiteral("data"), data)
            .Exec();
    }

    // "unit:<id>", "level:<id>", "<branch>=<data>" and "<key>-><substitute>" of the user, sorted.
    QStringList SetupOf(int userId)
    {
        QStringList rows;
        // Runs one query for the user and adds a line per row. The SQL must contain :user, and
        // format reads the row the query stands on.
        const auto collect = [&](const QString& sql, const auto& format) {
            SqlQuery query(Db(), sql);
            query.Bind(QStringLiteral("user"), userId).Exec();
            while (query.Next())
                rows << format(query);
        };
        collect(QStringLiteral("SELECT unit_id FROM user_units WHERE user_id = :user"),
                [](SqlQuery& q) { return QStringLiteral("unit:%1").arg(q.Value(0).toInt()); });
        collect(QStringLiteral("SELECT access_level_id FROM access_level_users WHERE user_id = :user"),
                [](SqlQuery& q) { return QStringLiteral("level:%1").arg(q.Value(0).toInt()); });
        collect(QStringLiteral("SELECT branch, data FROM settings_blobs WHERE scope = 'User' AND owner_id = :user"),
                [](SqlQuery& q) {
                    // Decompressed so that the expected values can be written as readable text,
                    // such as "dbuser=anna's tree".
                    return q.Value(0).toString() + QLatin1Char('=') + QString::fromUtf8(ZlibDecompress(q.Value(1).toByteArray()));
                });
        collect(QStringLiteral("SELECT KeySequence, Substitute FROM auto_corrections WHERE UserID = :user"),
                [](SqlQuery& q) { return q.Value(0).toString() + QStringLiteral("->") + q.Value(1).toString(); });
        // The queries give no order, so the lines are sorted; an expected list must be sorted too
        // before it is compared.
        rows.sort();
        return rows;
    }

    QStringList Events()
    {
        QStringList events;
        // The range runs from the epoch to a day ahead, so events written a moment ago fall inside
        // it whatever the exact clock reading. An event reads like "UUni|I|Norrby|Karin Lund".
        for (const AdminEvent& event :
             AdminEventsBetween(Db(), QDateTime::fromMSecsSinceEpoch(0), QDateTime::currentDateTimeUtc().addDays(1)))
            events << QStringList{event.eventCode, event.eventAction, event.name1, event.name2}.join(QLatin1Char('|'));
        return events;
    }

    // Each branch with its data compressed.
    static QCborArray Branches(const QList<std::pair<QString, QByteArray>>& entries)
    {
        QCborArray branches;
        for (const auto& [name, data] : entries)
            branches.append(QCborArray{name, ZlibCompress(data)});
        return branches;
    }

    // Each entry becomes a pair of key and substitute as plain text, such as ["pt", "patient"];
    // unlike branch data it is not compressed.
    static QCborArray Corrections(const QList<std::pair<QString, QString>>& entries)
    {
        QCborArray corrections;
        for (const auto& [key, substitute] : entries)
            corrections.append(QCborArray{key, substitute});
        return corrections;
    }

    // Ids given by the database in SetUp; they stay 0 when the test is skipped.
    int m_doctors = 0;
    int m_nurses = 0;
    int m_karin = 0;
};

TEST_P(AdminUserSetupTest, TheNewUserGetsTheUnitsLevelsBranchesAndAutoCorrectionsWithAnEventPerLink)
{
    // One branch and one correction, dbUserDesktop and pt, meet rows karin already has, and the
    // others are new to her, so both replacing and adding are covered.
    FacadeProxy::Call(Sys(), SetUpUser, m_karin, QList<int>{m_norrby, m_soderby}, QList<int>{m_nurses},
                      Branches({{QStringLiteral("dbUser"), "anna's tree"}, {QStringLiteral("dbUserDesktop"), "anna's toolbar"}}),
                      Corrections({{QStringLiteral("pt"), QStringLiteral("patient")},
                                   {QStringLiteral("bp"), QStringLiteral("blood\r\npressure")}}));

    // Branch names sent as dbUser and dbUserDesktop are stored in lower case. The old toolbar and
    // "pt->old" are gone, and the line break in the substitute for bp survives as sent.
    QStringList expected{QStringLiteral("unit:%1").arg(m_norrby),        QStringLiteral("unit:%1").arg(m_soderby),
                         QStringLiteral("level:%1").arg(m_nurses),       QStringLiteral("dbuser=anna's tree"),
                         QStringLiteral("dbuserdesktop=anna's toolbar"), QStringLiteral("pt->patient"),
                         QStringLiteral("bp->blood\r\npressure")};
    expected.sort();
    EXPECT_EQ(SetupOf(m_karin), expected);
    // Not sorted, so the order counts: units as passed, then levels. A unit event names the unit
    // before the user, a level event the user before the level. Branches and corrections leave no
    // event.
    EXPECT_EQ(Events(), (QStringList{QStringLiteral("UUni|I|Norrby|Karin Lund"), QStringLiteral("UUni|I|Söderby|Karin Lund"),
                                     QStringLiteral("AccU|I|Karin Lund|Nurses")}));
}

TEST_P(AdminUserSetupTest, WithoutBranchesAndAutoCorrectionsOnlyTheLinksAreMade)
{
    // Empty arrays mean leave as is, not clear: karin's old toolbar and her old correction must
    // still be there afterwards.
    FacadeProxy::Call(Sys(), SetUpUser, m_karin, QList<int>{m_norrby}, QList<int>{m_doctors, m_nurses}, QCborArray(),
                      QCborArray());

    QStringList expected{QStringLiteral("unit:%1").arg(m_norrby), QStringLiteral("level:%1").arg(m_doctors),
                         QStringLiteral("level:%1").arg(m_nurses), QStringLiteral("dbuserdesktop=karin's old toolbar"),
                         QStringLiteral("pt->old")};
    expected.sort();
    EXPECT_EQ(SetupOf(m_karin), expected);
}

TEST_P(AdminUserSetupTest, ARefusedOrFailedSetUpStoresNothing)
{
    const QStringList before = SetupOf(m_karin);
    // Each case spoils one part of an otherwise acceptable call. The key goes into the second
    // auto-correction, and the branches are sent after a good one.
    const struct {
        const char* name;
        FacadeSession session;
        QList<int> units;
        QList<int> levels;
        QString key;
        QCborArray branches;
        int code;
    } cases[] = {
        {"no admin level", Anna(), {m_norrby}, {m_nurses}, QStringLiteral("pt"), {}, kAdminRightsRequiredCode},
        {"unknown level after good links",
         Sys(),
         {m_norrby},
         {m_nurses, 9999},
         QStringLiteral("pt"),
         {},
         kSetupAccessLevelNotFoundCode},
        {"unknown unit after a good one", Sys(), {m_norrby, 9999}, {}, QStringLiteral("pt"), {}, kUnitNotFoundCode},
        {"unit administrator, other unit",
         Nina(),
         {m_norrby, m_soderby},
         {},
         QStringLiteral("pt"),
         {},
         kUserOutsideAdminUnitsCode},
        {"empty auto-correction key", Sys(), {m_norrby}, {m_nurses}, QString(), {}, kSetupAutoCorrectionInvalidCode},
        {"auto-correction key too long",
         Sys(),
         {m_norrby},
         {m_nurses},
         QString(101, QLatin1Char('k')),
         {},
         kSetupAutoCorrectionInvalidCode},
        {"branch outside the user's",
         Sys(),
         {m_norrby},
         {m_nurses},
         QStringLiteral("pt"),
         Branches({{QStringLiteral("dbCommon"), "x"}}),
         kSetupSettingsBranchInvalidCode},
        {"branch data not compressed",
         Sys(),
         {m_norrby},
         {m_nurses},
         QStringLiteral("pt"),
         QCborArray{QCborArray{QStringLiteral("dbUserDesktop"), QByteArray("plain")}},
         kSetupSettingsBranchInvalidCode},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                      QCborArray branches = c.branches;
                      // A good branch goes first, so that every call holds something that could be
                      // stored before the bad part is met. Without it an unchanged setup would
                      // prove less.
                      branches.prepend(QCborArray{QStringLiteral("dbUserDesktop"), ZlibCompress("new toolbar")});
                      // The correction for bp is good and precedes the case's own key, for the
                      // same reason. With the key of 101 characters, for example, units, levels,
                      // branch and first correction are all acceptable, and still none may remain.
                      FacadeProxy::Call(c.session, SetUpUser, m_karin, c.units, c.levels, branches,
                                        Corrections({{QStringLiteral("bp"), QStringLiteral("blood pressure")},
                                                     {c.key, QStringLiteral("patient")}}));
                  }),
                  c.code)
            << c.name;
        // All cases run against the same database, so a row left behind by one would also make the
        // later ones fail; the case name tells which came first.
        EXPECT_EQ(SetupOf(m_karin), before) << c.name;
    }
    // Events belong to the same all-or-nothing rule: links made before the failure must not leave
    // their events behind.
    EXPECT_TRUE(Events().isEmpty());
}

TEST_P(AdminUserSetupTest, AUserJoinsAndLeavesAnAccessLevelWithAnEventEachTime)
{
    // Reads the members as the system administrator, so the result does not depend on whose rights
    // a step is testing.
    const auto members = [&](int levelId) {
        QStringList names;
        const FacadeDataSet users = FacadeProxy::Call(Sys(), AdminUserFacade::GetAccessLevelUsers, levelId);
        for (users->First(); !users->Eof(); users->Next())
            names << users->FieldByName(AdminUserFacade::Fields::kName).AsString();
        return names;
    };
    FacadeProxy::Call(Sys(), AdminUserFacade::AddAccessLevelUser, m_nurses, m_annaUserId);
    // Joining twice is accepted without an error, and the event list at the end shows that the
    // repeat is not logged.
    FacadeProxy::Call(Sys(), AdminUserFacade::AddAccessLevelUser, m_nurses, m_annaUserId);
    // Karin belongs to no unit, so Norrby's administrator may add her, whereas bo, who is in
    // another unit, is refused below.
    FacadeProxy::Call(Nina(), AdminUserFacade::AddAccessLevelUser, m_nurses, m_karin);
    EXPECT_EQ(members(m_nurses), (QStringList{"Anna Berg", "Karin Lund"}));
    EXPECT_TRUE(members(m_doctors).isEmpty());

    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Sys(), AdminUserFacade::AddAccessLevelUser, 9999, m_karin); }),
              AdminUserFacade::kSetupAccessLevelNotFoundCode);
    // Norrby's administrator reaches neither Söderby's users nor the system administrator.
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Nina(), AdminUserFacade::AddAccessLevelUser, m_nurses, m_boUserId); }),
              AdminUserFacade::kUserOutsideAdminUnitsCode);
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Nina(), AdminUserFacade::RemoveAccessLevelUser, m_nurses, m_sysUserId); }),
              AdminUserFacade::kSystemAdminOnlyCode);
    // Even reading the members needs an administrator.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), AdminUserFacade::GetAccessLevelUsers, m_nurses); }),
              kAdminRightsRequiredCode);

    FacadeProxy::Call(Sys(), AdminUserFacade::RemoveAccessLevelUser, m_nurses, m_annaUserId);
    // Leaving a level the user is no longer in is accepted too, again without an event.
    FacadeProxy::Call(Sys(), AdminUserFacade::RemoveAccessLevelUser, m_nurses, m_annaUserId);
    EXPECT_EQ(members(m_nurses), QStringList{"Karin Lund"});
    // Three events for five accepted calls: the repeated join, the repeated removal and the
    // refused calls add nothing.
    EXPECT_EQ(Events(), (QStringList{"AccU|I|Anna Berg|Nurses", "AccU|I|Karin Lund|Nurses", "AccU|D|Anna Berg|Nurses"}));
}

// Runs every test of the fixture once for each database backend.
INSTANTIATE_TEST_SUITE_P(Backends, AdminUserSetupTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
