/*
 * Drives the settings load and save operations through the client proxy against a server embedded
 * in the test, and runs the tests once per backend. The fixture fills a fresh set of units and
 * users, opens one session per user, and keeps user ids and tickets by name, so a test says who
 * acts and on whose branch. Blobs are built by one helper whose text tells which write was stored
 * last. Refusals reach the tests as exceptions, which a second helper turns into plain codes to
 * compare.
 */
#include "CoreSchema.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "QtPrinters.h"
#include "ServerTestData.h"
#include "SettingsFacadeOperations.h"
#include "SettingsFacade.h"
#include "Zlib.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <map>

namespace qor {
namespace {

using test::CoreRows;

// Compresses a small settings document that differs only in the given value. Equal values give
// equal bytes, so a test can compare a loaded blob with one built anew; this holds because the
// server hands back the stored bytes and does not compress again.
QByteArray SettingsBlob(const QString& value)
{
    return ZlibCompress(QStringLiteral("<settings><Frameset SlideWidth=\"%1\"/></settings>").arg(value).toUtf8());
}

// Norrby with the users anna and bo and its administrator dora, Söderby with carl, and the
// system administrator eva.
class SettingsFacadeTest : public test::EmbeddedFacadeTest {
protected:
    // The list joins the core schema, which holds the units and users the fixture fills in, with
    // the settings schema under test.
    QList<Migration> Migrations() const override { return CoreMigrations() + SettingsMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterSettingsFacade(dispatcher); }

    // Builds the two units and five users before a test runs. The units come first, because each
    // user is made a member of one and gets a session in it.
    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp only leaves that function, so this one has to stop by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_norrby = rows.AddUnit("Norrby");
        m_soderby = rows.AddUnit("Söderby");
        AddUser("anna", m_norrby);
        AddUser("bo", m_norrby);
        AddUser("carl", m_soderby);
        AddUser("dora", m_norrby, kUnitAdminLevel);
        AddUser("eva", m_norrby, kSystemAdminLevel);
    }

    // Creates the user, the membership and an open session in one step. The two administrator
    // levels are stored in different places: the system level as a mark on the user, the unit
    // level as a mark on the membership. The session is opened with the level itself, so rows and
    // ticket agree. For eva the user is marked and the membership is not; for dora it is the other
    // way round.
    void AddUser(const QString& name, int unitId, int adminLevel = kNoAdminLevel)
    {
        CoreRows rows(Db());
        const int userId = rows.AddUser({name, "pw", adminLevel == kSystemAdminLevel});
        rows.AddMembership(userId, unitId, adminLevel == kUnitAdminLevel);
        m_userIds[name] = userId;
        m_tickets[name] = OpenSession(userId, unitId, adminLevel);
    }

    // An owner id of 0 stands for the session's own user or unit. A branch that is not stored
    // comes back as nullopt, which differs from a stored blob of no bytes.
    std::optional<QByteArray> Load(const QString& user, SettingsScope scope, int ownerId, const QString& branch)
    {
        return FacadeProxy::Call(Session(user), SettingsFacade::LoadSettings, scope, ownerId, branch);
    }

    // Returns nothing on success; a refusal leaves as an exception from the proxy call.
    void Save(const QString& user, SettingsScope scope, int ownerId, const QString& branch, const QByteArray& blob)
    {
        FacadeProxy::Call(Session(user), SettingsFacade::SaveSettings, scope, ownerId, branch, blob);
    }

    // The lookup adds an empty ticket for a name that SetUp did not create, so a misspelt user
    // shows up as a failing call and not as a failing lookup.
    FacadeSession Session(const QString& user) { return {kEmbeddedServerName, m_tickets[user]}; }

    int m_norrby = 0;
    int m_soderby = 0;
    // Indexing with an unknown name yields 0, which the facade reads as the caller's own id. A
    // mistyped owner would therefore test the wrong branch without an error here.
    std::map<QString, int> m_userIds;
    std::map<QString, QString> m_tickets;
};

// Gives 0 when the call goes through, so one comparison covers both allowed and refused cases.
// Only EOleException is caught; another exception escapes and fails the test.
quint32 ErrorCodeOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const EOleException& error) {
        return error.ErrorCode();
    }
    return 0;
}

TEST_P(SettingsFacadeTest, EachScopeKeepsItsBranchesAndAMissingBranchIsNull)
{
    // The pairs take a short and a longer branch name in both scopes. The longer name starts with
    // the shorter one and must still be missing after the shorter one is saved, which shows that
    // names are matched whole.
    for (const auto& [scope, branch] : {std::pair{SettingsScope::User, "dbUser"},
                                        {SettingsScope::User, "dbUserCommandList"},
                                        {SettingsScope::Common, "dbCommon"},
                                        {SettingsScope::Common, "dbCommonPatAttrib"}}) {
        SCOPED_TRACE(branch);
        EXPECT_EQ(Load("anna", scope, 0, branch), std::nullopt);
        Save("anna", scope, 0, branch, SettingsBlob("170"));
        EXPECT_EQ(Load("anna", scope, 0, branch), SettingsBlob("170"));
        Save("anna", scope, 0, branch, SettingsBlob("200"));
        // Only the prefix keeps its case: "dbUser" is asked for as "dbUSER" and must find the same
        // branch. The second save must also have replaced the first, so 200 is expected and not
        // 170.
        EXPECT_EQ(Load("anna", scope, 0, QString(branch).toUpper().replace("DB", "db")), SettingsBlob("200"));
    }
    EXPECT_EQ(Load("anna", SettingsScope::User, 0, "dbUserOther"), std::nullopt);
}

TEST_P(SettingsFacadeTest, UserBranchesBelongToTheTicketsUserAndCommonOnesToItsUnit)
{
    Save("anna", SettingsScope::User, 0, "dbUser", SettingsBlob("anna"));
    Save("bo", SettingsScope::User, 0, "dbUser", SettingsBlob("bo"));
    Save("bo", SettingsScope::Common, 0, "dbCommon", SettingsBlob("norrby"));
    Save("carl", SettingsScope::Common, 0, "dbCommon", SettingsBlob("söderby"));

    EXPECT_EQ(Load("anna", SettingsScope::User, 0, "dbUser"), SettingsBlob("anna"));
    // Naming one's own id must reach the same branch as 0 does.
    EXPECT_EQ(Load("anna", SettingsScope::User, m_userIds["anna"], "dbUser"), SettingsBlob("anna"));
    EXPECT_EQ(Load("bo", SettingsScope::User, 0, "dbUser"), SettingsBlob("bo"));
    // Bo saved this one; anna sees it because a common branch belongs to the unit they share.
    EXPECT_EQ(Load("anna", SettingsScope::Common, 0, "dbCommon"), SettingsBlob("norrby"));
    EXPECT_EQ(Load("carl", SettingsScope::Common, m_soderby, "dbCommon"), SettingsBlob("söderby"));
}

TEST_P(SettingsFacadeTest, AnotherOwnersBranchIsOpenToItsAdministratorsOnly)
{
    Save("anna", SettingsScope::User, 0, "dbUser", SettingsBlob("anna"));
    Save("carl", SettingsScope::User, 0, "dbUser", SettingsBlob("carl"));
    Save("carl", SettingsScope::Common, 0, "dbCommon", SettingsBlob("söderby"));
    // One attempt by a caller on another owner's branch, tried as a load and then as a save.
    struct Case {
        const char* caller;
        SettingsScope scope;
        QString owner; // a user's name, or "Söderby"
        bool allowed;
    };
    // The order matters, since an allowed save overwrites the owner's branch. For each owner the
    // refused callers come first, while the blob still holds its first value, and the allowed one
    // comes last.
    const Case cases[] = {
        {"bo", SettingsScope::User, "anna", false},   // a colleague
        {"dora", SettingsScope::User, "anna", true},  // the administrator of anna's unit
        {"dora", SettingsScope::User, "carl", false}, // not of carl's
        {"eva", SettingsScope::User, "carl", true},   // the system administrator
        {"anna", SettingsScope::Common, "Söderby", false}, {"dora", SettingsScope::Common, "Söderby", false},
        {"eva", SettingsScope::Common, "Söderby", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caller) + " on " + c.owner.toStdString());
        const int ownerId = c.scope == SettingsScope::Common ? m_soderby : m_userIds[c.owner];
        const QString branch = c.scope == SettingsScope::Common ? "dbCommon" : "dbUser";
        // An allowed call must give 0, the value ErrorCodeOf returns when nothing is thrown.
        const quint32 expected = c.allowed ? 0 : kFacadeErrorBase + kAdminRightsRequiredCode;
        EXPECT_EQ(ErrorCodeOf([&] { Load(c.caller, c.scope, ownerId, branch); }), expected);
        EXPECT_EQ(ErrorCodeOf([&] { Save(c.caller, c.scope, ownerId, branch, SettingsBlob(c.caller)); }), expected);
        // An allowed caller has just stored their own name, so dora on anna's branch leaves
        // "dora". A refused one must leave the first value: bo on the same branch leaves "anna".
        // The unit's first blob was written in lower case, so it cannot be taken from the owner
        // column.
        const QString stored = c.allowed ? QString(c.caller) : c.scope == SettingsScope::Common ? "söderby" : c.owner;
        // Eva does the checking because a system administrator may read any owner's branch.
        EXPECT_EQ(Load("eva", c.scope, ownerId, branch), SettingsBlob(stored));
    }
}

TEST_P(SettingsFacadeTest, ABlobThatIsNotZlibIsRefusedAndNothingStored)
{
    Save("anna", SettingsScope::User, 0, "dbUser", SettingsBlob("kept"));
    // A zlib stream ends in a four-byte checksum. Cutting three bytes leaves the compressed data
    // whole but the checksum incomplete, so a check that merely inflates the data would miss it.
    // The two extra bytes test the opposite end: a complete stream with something after it.
    const QByteArray valid = SettingsBlob("new");
    const std::pair<const char*, QByteArray> blobs[] = {
        {"plain xml", QByteArray("<settings/>")},
        {"empty", QByteArray()},
        {"truncated", valid.left(valid.size() - 3)},
        {"trailing bytes", valid + "xx"},
    };
    for (const auto& [name, blob] : blobs) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ErrorCodeOf([&] { Save("anna", SettingsScope::User, 0, "dbUser", blob); }), kFacadeProtocolViolation);
    }
    // The earlier blob must outlive the four refused saves.
    EXPECT_EQ(Load("anna", SettingsScope::User, 0, "dbUser"), SettingsBlob("kept"));
}

TEST_P(SettingsFacadeTest, AnOwnerKeepsBoundedBranchesAndBlobs)
{
    // Random bytes do not shrink, so compressing exactly the limit's worth of them gives a valid
    // stream slightly over the limit. The fixed seed makes the same noise in each run. The range
    // is filled in 32-bit steps, hence a quarter of the byte count.
    QByteArray noise(kMaxSettingsBlobSize, '\0');
    QRandomGenerator generator(17);
    generator.fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    const QByteArray large = ZlibCompress(noise);
    // Makes sure the refusal below is about size; a blob under the limit would not test it.
    ASSERT_GT(large.size(), kMaxSettingsBlobSize);
    EXPECT_EQ(ErrorCodeOf([&] { Save("anna", SettingsScope::User, 0, "dbUser", large); }), kFacadeProtocolViolation);

    // Saves "dbUser1" to "dbUser99", which is 99 branches. The plain "dbUser" after the loop is
    // the hundredth and must still be accepted, and the next new name must be refused.
    for (int i = 1; i < kMaxSettingsBranches; ++i)
        Save("anna", SettingsScope::User, 0, QStringLiteral("dbUser%1").arg(i), SettingsBlob("x"));
    Save("anna", SettingsScope::User, 0, "dbUser", SettingsBlob("last"));
    EXPECT_EQ(ErrorCodeOf([&] { Save("anna", SettingsScope::User, 0, "dbUserOneMore", SettingsBlob("x")); }),
              kFacadeProtocolViolation);
    // Replacing a stored branch adds none, so it works for an owner who is at the limit.
    Save("anna", SettingsScope::User, 0, "dbUser1", SettingsBlob("replaced"));
    EXPECT_EQ(Load("anna", SettingsScope::User, 0, "dbUser1"), SettingsBlob("replaced"));
    // The limit counts per owner: the name just refused to anna is open to bo.
    Save("bo", SettingsScope::User, 0, "dbUserOneMore", SettingsBlob("x"));
}

TEST_P(SettingsFacadeTest, AnUnknownScopeOrABranchOutsideTheScopeIsRefused)
{
    // The typed call takes a SettingsScope and cannot express an unknown scope, so the requests
    // are sent as raw arrays of ticket, scope, owner id and branch.
    const FacadeProxy raw("SettingsFacade", kEmbeddedServerName);
    // Scope names are matched by exact case, so "user" is refused although branch names ignore
    // case. The other requests pair a scope with the other scope's prefix, drop the prefix, or
    // give a path below a branch where only a top-level name is allowed.
    const QCborArray requests[] = {
        {m_tickets["anna"], "Machine", 0, "dbUser"}, {m_tickets["anna"], "user", 0, "dbUser"},
        {m_tickets["anna"], "User", 0, "dbCommon"},  {m_tickets["anna"], "Common", 0, "dbUserCommandList"},
        {m_tickets["anna"], "User", 0, "IniUser"},   {m_tickets["anna"], "User", 0, "dbUser\\Module\\miPatAttributes"},
        {m_tickets["anna"], "User", 0, ""},
    };
    for (const QCborArray& request : requests) {
        SCOPED_TRACE(QCborValue(request).toDiagnosticNotation().toStdString());
        EXPECT_EQ(ErrorCodeOf([&] { raw.Invoke("LoadSettings", request); }), kFacadeProtocolViolation);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, SettingsFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
