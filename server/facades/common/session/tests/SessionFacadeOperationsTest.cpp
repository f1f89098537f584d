/*
 * Calls the session facade as a client would and checks the answers, the error codes, the log
 * lines and the session rows left behind. Each test gets a fresh seeded database and an endpoint,
 * reached either in process or through an HTTP listener on the loopback address. Most calls go
 * through the channel; tests of the login throttle hand encoded requests to the endpoint itself,
 * since only there can they choose the caller's address. Probe operations answer with the session
 * the server found for a ticket, which shows what a login or a unit change really stored. A second
 * fixture serves the same database again with login by process account allowed.
 */
#include "CallContext.h"
#include "CoreSchema.h"
#include "Database.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeWire.h"
#include "HttpFacadeChannel.h"
#include "HttpListener.h"
#include "LoginThrottle.h"
#include "ManualClock.h"
#include "PasswordPolicy.h"
#include "PostgresTests.h"
#include "QtPrinters.h"
#include "ServerEndpoint.h"
#include "ServerSettings.h"
#include "ServerTestData.h"
#include "ServerTestDatabase.h"
#include "ServerVersion.h"
#include "SessionFacade.h"
#include "SessionFacadeOperations.h"
#include "SqlQuery.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::TestBackend;

// How the calls of a test reach the endpoint; the expected answers are the same for both.
enum class Transport { InProcess, Http };

using SessionParam = std::tuple<TestBackend, Transport>;

const QString kCoClass = QStringLiteral("SessionFacade");
// A refusal travels as the base plus the server's own code: with 25 for a wrong password the
// client sees 0x80040219, the value the request log test expects.
const quint32 kWrongUserOrPassword = kFacadeErrorBase + kWrongUserOrPasswordCode;

// The client version that matches the server: its major.minor.
QString MatchingVersion()
{
    // Keeps the first two parts, so a server version of 3.4.5 would give "3.4".
    return ServerVersion().section(QLatin1Char('.'), 0, 1);
}

// Units Closed (inactive), Norrby and Osterby, in that order of ids, and the users
//   anna   member of Norrby and of Osterby, her default; two versions of her data
//   berit  administrator of Norrby, no default unit
//   carl   member of Closed and Norrby
//   root   system administrator, member of no unit
//   dora   inactive
// all with the password "pw-<name>". The server has the session facade and Probe.WhoAmI.
class SessionFacadeTest : public ::testing::TestWithParam<SessionParam> {
protected:
    void SetUp() override
    {
        // The skip happens before anything is created, so TearDown then finds only null pointers,
        // which it can reset without harm.
        if (const auto reason = test::UnavailableReason(std::get<0>(GetParam())))
            QOR_SKIP_WITHOUT_POSTGRES(*reason);
        m_database = std::make_unique<test::TestDatabase>(std::get<0>(GetParam()), CoreMigrations());
        // The rows and the customer info setting are in place before the first endpoint is built
        // on the database.
        Seed();
        Serve(ProcessAccountLogin::Refused);
    }

    // Serves the database through a new endpoint over the test's transport.
    void Serve(ProcessAccountLogin processAccountLogin)
    {
        // A test may serve a second time. The old channel goes before the listener it talks to,
        // and both go before the new endpoint takes their place. Sessions and users stay, as they
        // are in the database.
        m_channel.reset();
        m_listener.reset();
        Dispatcher dispatcher;
        // No login marks are passed, so a right password is not held back by any of them here.
        RegisterSessionFacade(dispatcher, processAccountLogin);
        // Answers user, user data, unit and admin level of the session behind the ticket. All the
        // operations registered below share it, so a difference between their answers to one
        // ticket comes from the access check and not from the handler.
        const auto whoAmI = [](CallContext& context, const QCborArray&) {
            const Session& session = context.CurrentSession();
            return QCborArray{session.userId, session.userDataId, session.unitId, session.adminLevel};
        };
        dispatcher.Register("Probe", "WhoAmI", whoAmI);
        // The integration facade's read and write, for the integration link's sessions.
        dispatcher.Register(QString(kIntegrationLinkCoClass), "WhoAmI", whoAmI, TicketCheck::Required, FacadeAccess::Read);
        // Registered just like SendMessage below, but a link session is refused here and let
        // through there: the server tells the two apart by the operation's name.
        dispatcher.Register(QString(kIntegrationLinkCoClass), "Write", whoAmI);
        // The report plug-ins' calls and the allowed programs a link session reads; another
        // operation of their co-classes.
        dispatcher.Register(QString(kIntegrationLinkCoClass), "SendMessage", whoAmI);
        dispatcher.Register("ReportPlugin", "RunPluginQuery", whoAmI, TicketCheck::Required, FacadeAccess::Read);
        dispatcher.Register("ReportPlugin", "SaveCustomSetting", whoAmI);
        dispatcher.Register("ReportPlugin", "AddTestPatient", whoAmI);
        dispatcher.Register("WebBrowser", "GetAllowedPrograms", whoAmI, TicketCheck::Required, FacadeAccess::Read);
        // Declared as a read like GetAllowedPrograms, yet closed to a link session, so read access
        // alone does not open an operation of this co-class.
        dispatcher.Register("WebBrowser", "GetWebLinks", whoAmI, TicketCheck::Required, FacadeAccess::Read);
        // The dispatcher is moved into the endpoint, so every operation must be registered before
        // this line.
        auto endpoint = std::make_shared<ServerEndpoint>(m_database->Get(), std::move(dispatcher));
        // Kept beside the channel so that CodeFrom can call the endpoint with an address of its
        // choice.
        m_endpoint = endpoint;
        if (std::get<1>(GetParam()) == Transport::InProcess) {
            m_channel = std::make_unique<InProcessFacadeChannel>(endpoint);
        } else {
            HttpListenerOptions options;
            // Port 0 lets the operating system pick a free port, so parallel runs do not collide.
            // The channel then has to learn the real port from the listener's name.
            options.address = "127.0.0.1:0";
            m_listener = std::make_unique<HttpListener>(endpoint, options);
            m_channel = std::make_unique<HttpFacadeChannel>(*ParseHttpServerName(m_listener->Name()));
        }
    }

    void TearDown() override
    {
        // Client first, then the listener, then the database, so that no request can arrive for a
        // database already gone.
        m_channel.reset();
        m_listener.reset();
        m_database.reset();
    }

    void Seed()
    {
        Database& db = *m_database->Get();
        test::CoreRows rows(db);
        // The inactive unit comes first and so has the lowest id. Choosing simply the first unit
        // of carl would give this one and fail the tests.
        m_closed = rows.AddUnit("Closed", false);
        m_norrby = rows.AddUnit("Norrby");
        m_osterby = rows.AddUnit("Osterby");
        m_anna = rows.AddUser({"anna", "pw-anna"});
        rows.AddUserData(m_anna, "Anna Berg");
        // The second version of her data is the one a login has to return, so only its id is kept.
        m_annaData = rows.AddUserData(m_anna, "Anna Lind");
        rows.AddMembership(m_anna, m_norrby);
        // Her default is the unit with the higher id. That lets the tests tell "the default unit"
        // from "the first active unit", which would be Norrby.
        rows.AddMembership(m_anna, m_osterby, false, true);
        m_berit = rows.AddUser({"berit", "pw-berit"});
        rows.AddMembership(m_berit, m_norrby, true);
        m_carl = rows.AddUser({"carl", "pw-carl"});
        rows.AddMembership(m_carl, m_closed);
        rows.AddMembership(m_carl, m_norrby);
        m_root = rows.AddUser({"root", "pw-root", true});
        // Inactive but with a known password, so a refusal of this user can only come from the
        // inactive account. Her id is not needed.
        rows.AddUser({"dora", "pw-dora", false, false});
        SetServerSetting(db, QString(kCustomerInfoSetting), "Region Norrland");
    }

    QCborArray Call(const QString& coClass, const QString& operation, const QCborArray& args)
    {
        return m_channel->Call(coClass, operation, args);
    }

    // Sends no unit id, so the server chooses the unit; tests that ask for a certain unit build
    // the arguments themselves.
    QCborArray Login(const QString& user, const QString& password, const QString& clientType = "QorClient",
                     const QString& version = MatchingVersion())
    {
        return Call(kCoClass, "Login", {user, password, clientType, version});
    }

    // Returns the error the call raised. If the call succeeds, the test is marked as failed and an
    // error with code 0 is returned, so the caller can go on and its comparisons do not match
    // either.
    EOleException ErrorOf(const QString& coClass, const QString& operation, const QCborArray& args)
    {
        try {
            Call(coClass, operation, args);
        } catch (const EOleException& error) {
            return error;
        }
        ADD_FAILURE() << "the call " << operation.toStdString() << " succeeded";
        return EOleException(0, {});
    }

    EOleException LoginError(const QString& user, const QString& password, const QString& clientType = "QorClient",
                             const QString& version = MatchingVersion())
    {
        return ErrorOf(kCoClass, "Login", {user, password, clientType, version});
    }

    // The server code of a session facade call from the address, 0 when it succeeds.
    int CodeFrom(const QString& address, const QString& operation, const QCborArray& args)
    {
        // Goes past the channel and the listener, so with either transport the caller is the
        // address given here and not the loopback address.
        try {
            // The endpoint answers a refusal with an encoded response; it becomes an exception
            // only when decoded, so the decoding has to be inside the try.
            DecodeResponse(m_endpoint->HandleRequest(EncodeRequest(kCoClass, operation, args), {address}));
        } catch (const EOleException& error) {
            // Takes the base off again: 0x80040219 becomes 25. The results therefore compare with
            // the plain codes, not with kWrongUserOrPassword.
            return FacadeErrorCode(error.ErrorCode());
        }
        return 0;
    }

    int LoginCodeFrom(const QString& address, const QString& user, const QString& password)
    {
        return CodeFrom(address, "Login", {user, password, "QorClient", MatchingVersion()});
    }

    std::unique_ptr<test::TestDatabase> m_database;
    // Shared with the channel or the listener, which serve requests through the same object.
    std::shared_ptr<ServerEndpoint> m_endpoint;
    std::unique_ptr<HttpListener> m_listener;
    std::unique_ptr<FacadeChannel> m_channel;
    int m_closed = 0;
    int m_norrby = 0;
    int m_osterby = 0;
    int m_anna = 0;
    // Only anna has user data. The sessions of berit and carl therefore show 0 in its place.
    int m_annaData = 0;
    int m_berit = 0;
    int m_carl = 0;
    int m_root = 0;
};

TEST_P(SessionFacadeTest, LoginReturnsTheTicketAndEveryFieldOfTheUser)
{
    const QCborArray login = Login("anna", "pw-anna");
    // Stops the test here if the count is wrong, since the checks below read the fields by
    // position.
    ASSERT_EQ(login.size(), 7);
    // The ticket is 32 lowercase hexadecimal digits, with nothing before or after them.
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{32}$").match(login.at(0).toString()).hasMatch())
        << login.at(0).toString().toStdString();
    EXPECT_EQ(login.at(1), m_anna);
    EXPECT_EQ(login.at(2), m_annaData);
    EXPECT_EQ(login.at(3), m_osterby);
    EXPECT_EQ(login.at(4), "Region Norrland");
    EXPECT_EQ(login.at(5), "anna");
    EXPECT_EQ(login.at(6), kNoAdminLevel);

    // The login's answer and the stored session are separate things; asking with the ticket shows
    // that they agree.
    const QCborArray session = Call("Probe", "WhoAmI", {login.at(0)});
    EXPECT_EQ(session, (QCborArray{m_anna, m_annaData, m_osterby, kNoAdminLevel}));
}

TEST_P(SessionFacadeTest, TheUnitIsTheDefaultOrFirstActiveOneAndTheAdminLevelFollowsIt)
{
    struct UnitCase {
        const char* user;
        int unitId;
        int adminLevel;
    };
    // anna gets her default, although Norrby has a lower id. carl has no default and his first
    // unit is inactive, so he gets the next one. root is a member of nothing and gets unit 0, but
    // keeps the system level, which does not depend on a unit.
    const UnitCase cases[] = {{"anna", m_osterby, kNoAdminLevel},
                              {"berit", m_norrby, kUnitAdminLevel},
                              {"carl", m_norrby, kNoAdminLevel},
                              {"root", 0, kSystemAdminLevel}};
    for (const UnitCase& unitCase : cases) {
        const QCborArray login = Login(unitCase.user, QStringLiteral("pw-") + unitCase.user);
        EXPECT_EQ(login.at(3), unitCase.unitId) << unitCase.user;
        EXPECT_EQ(login.at(6), unitCase.adminLevel) << unitCase.user;
    }
}

TEST_P(SessionFacadeTest, TheTicketWorksUntilLogoutAndIsNotFoundAfterwards)
{
    const QString ticket = Login("berit", "pw-berit").at(0).toString();
    // A second session of the same user shows that a logout ends the ticket given and not the
    // user's other sessions.
    const QString other = Login("berit", "pw-berit").at(0).toString();
    EXPECT_EQ(Call("Probe", "WhoAmI", {ticket}).at(0), m_berit);

    EXPECT_EQ(Call(kCoClass, "Logout", {ticket}), QCborArray{});
    // A second Logout fails just like any other use of the ended ticket, with "not found" rather
    // than "expired".
    for (const char* operation : {"Logout", "WhoAmI"}) {
        const EOleException error = ErrorOf(operation == QLatin1String("Logout") ? kCoClass : "Probe", operation, {ticket});
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + kSessionNotFoundCode) << operation;
        EXPECT_EQ(error.Message(), "Session not found") << operation;
    }
    EXPECT_EQ(Call("Probe", "WhoAmI", {other}).at(0), m_berit);
}

TEST_P(SessionFacadeTest, UnknownUsersWrongAndInactiveAccountsGetTheSameAnswer)
{
    // The cases are another user's password, an empty password, an unknown name, a right name in
    // the wrong case, an inactive user with the right password, and nothing at all. Code and text
    // must be the same for all, so the answer does not tell which names exist.
    const std::pair<const char*, const char*> refused[] = {{"anna", "pw-berit"}, {"anna", ""},        {"nobody", "pw-anna"},
                                                           {"Anna", "pw-anna"},  {"dora", "pw-dora"}, {"", ""}};
    for (const auto& [user, password] : refused) {
        const EOleException error = LoginError(user, password);
        EXPECT_EQ(error.ErrorCode(), kWrongUserOrPassword) << user << " / " << password;
        EXPECT_EQ(error.Message(), "Wrong Username/Password") << user << " / " << password;
    }
    // A refused login must not leave a session row behind.
    EXPECT_EQ(test::CoreRows(*m_database->Get()).Count("sessions"), 0);
}

TEST_P(SessionFacadeTest, TheAdministrationClientNeedsAnAdminLevel)
{
    // The password is right, so the refusal is about the missing level alone. The count after it
    // shows that no session was opened before the level was checked.
    const EOleException refused = LoginError("anna", "pw-anna", "QorAdmin");
    EXPECT_EQ(refused.ErrorCode(), kFacadeErrorBase + kAdminRightsRequiredCode);
    EXPECT_EQ(refused.Message(), "Administrative rights required");
    EXPECT_EQ(test::CoreRows(*m_database->Get()).Count("sessions"), 0);

    // Administering one unit is enough for this client; the system level is not needed.
    EXPECT_EQ(Login("berit", "pw-berit", "QorAdmin").at(6), kUnitAdminLevel);
    EXPECT_EQ(Login("root", "pw-root", "QorAdmin").at(6), kSystemAdminLevel);
}

TEST_P(SessionFacadeTest, AClientOfAnotherMajorOrMinorVersionIsToldTheServersVersions)
{
    const QString server = ServerVersion();
    const int major = server.section('.', 0, 0).toInt();
    const int minor = server.section('.', 1, 1).toInt();
    // One part too high, a missing minor part, an empty text, words, and a minor part with a
    // letter after it: each must be refused and not read as the nearest number. The last one
    // consists of the markers QString::arg replaces, to show that the server puts the client's
    // text into the message unchanged.
    const QString mismatches[] = {QStringLiteral("%1.%2").arg(major + 1).arg(minor),
                                  QStringLiteral("%1.%2").arg(major).arg(minor + 1),
                                  QString::number(major),
                                  "",
                                  "one.two",
                                  QStringLiteral("%1.%2x").arg(major).arg(minor),
                                  "%1.%2"};
    for (const QString& version : mismatches) {
        const EOleException error = LoginError("anna", "pw-anna", "QorClient", version);
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + kClientVersionMismatchCode) << version.toStdString();
        // All four values go into a single arg call, which fills the markers in one pass. With one
        // call after another, a client version of "%1.%2" would have its own markers filled by the
        // values that follow.
        EXPECT_EQ(error.Message(), QStringLiteral("The client version %1 does not match this server. Server version %2, "
                                                  "manager version %3, database version %4.")
                                       .arg(version, server, QString::number(kFacadeWireVersion),
                                            QString::number(CoreMigrations().constLast().version)));
    }
    // Anything after the minor part is ignored, so a client of another patch level can log in.
    for (const QString& version : {MatchingVersion(), MatchingVersion() + ".7", server})
        EXPECT_EQ(Login("anna", "pw-anna", "QorClient", version).at(1), m_anna) << version.toStdString();
}

// The client hands the integration server a session of its own for it, which reads the
// integration facade as the client's user and unit and does nothing else.
TEST_P(SessionFacadeTest, ALinkSessionReadsTheIntegrationFacadeOnly)
{
    const QString ticket = Login("anna", "pw-anna").at(0).toString();
    const QString link = Call(kCoClass, "OpenLinkSession", {ticket}).at(0).toString();
    // The link gets its own ticket, so it can be ended without ending the client's session.
    EXPECT_NE(link, ticket);
    EXPECT_EQ(Call(QString(kIntegrationLinkCoClass), "WhoAmI", {link}),
              (QCborArray{m_anna, m_annaData, m_osterby, kNoAdminLevel}));

    // The refusals below share this code, whether the operation writes, belongs to another
    // co-class or is a session facade call.
    const quint32 refused = kFacadeErrorBase + kNoReadAccessCode;
    EXPECT_EQ(ErrorOf(QString(kIntegrationLinkCoClass), "Write", {link}).ErrorCode(), refused);
    EXPECT_EQ(ErrorOf("Probe", "WhoAmI", {link}).ErrorCode(), refused);
    EXPECT_EQ(ErrorOf(kCoClass, "OpenLinkSession", {link}).ErrorCode(), refused) << "no link from a link";
    // The exceptions a link session is allowed. SendMessage and SaveCustomSetting are not declared
    // as reads and still pass.
    for (const auto& [coClass, operation] :
         {std::pair{QString(kIntegrationLinkCoClass), "SendMessage"}, std::pair{QStringLiteral("ReportPlugin"), "RunPluginQuery"},
          std::pair{QStringLiteral("ReportPlugin"), "SaveCustomSetting"},
          std::pair{QStringLiteral("WebBrowser"), "GetAllowedPrograms"}})
        EXPECT_EQ(Call(coClass, operation, {link}).at(0), m_anna) << operation;
    // The neighbours of the allowed operations stay closed: being in the same co-class as one of
    // them does not help.
    EXPECT_EQ(ErrorOf("ReportPlugin", "AddTestPatient", {link}).ErrorCode(), refused);
    EXPECT_EQ(ErrorOf("WebBrowser", "GetWebLinks", {link}).ErrorCode(), refused);
    // The client type of a link is answered like an unknown type, as a protocol violation. A link
    // can then only come from OpenLinkSession, with the ticket of a session already open.
    EXPECT_EQ(LoginError("anna", "pw-anna", "QorIntSrvLink").ErrorCode(), kFacadeProtocolViolation)
        << "Login does not open link sessions";

    // Logout is open to a link although it is neither a read nor in the integration co-class, so
    // the link can end itself.
    EXPECT_EQ(Call(kCoClass, "Logout", {link}), QCborArray{});
    EXPECT_EQ(ErrorOf(QString(kIntegrationLinkCoClass), "WhoAmI", {link}).ErrorCode(), kFacadeErrorBase + kSessionNotFoundCode);
    EXPECT_EQ(Call("Probe", "WhoAmI", {ticket}).at(0), m_anna) << "the client's own session goes on";
}

// The ticket stays; the unit and the admin level there are the session's from then on.
TEST_P(SessionFacadeTest, ASessionMovesOnlyToAnActiveUnitOfItsUser)
{
    // Makes berit a plain member of a second unit, so that moving there has to cost her the admin
    // level. The other tests do not see this, as each has its own database.
    test::CoreRows(*m_database->Get()).AddMembership(m_berit, m_osterby);
    const QString anna = Login("anna", "pw-anna").at(0).toString();
    const QString berit = Login("berit", "pw-berit").at(0).toString();
    const QString carl = Login("carl", "pw-carl").at(0).toString();
    struct MoveCase {
        const char* name;
        // Refers to the ticket strings above, which outlive the table.
        const QString& ticket;
        int unitId;
        int refusal; // 0: moved
        QCborArray session;
    };
    // The rows run in order and build on each other: a refused move expects the session where the
    // row before left it. After anna moves to Norrby, the unknown unit and unit 0 are refused and
    // she is still in Norrby; only then does she go back. The level is worked out anew for each
    // unit, so berit loses hers in Osterby and has it again in Norrby.
    const MoveCase cases[] = {
        {"anna to Norrby", anna, m_norrby, 0, {m_anna, m_annaData, m_norrby, kNoAdminLevel}},
        {"anna to an unknown unit", anna, 9999, kNotUnitMemberCode, {m_anna, m_annaData, m_norrby, kNoAdminLevel}},
        {"anna to no unit", anna, 0, kNotUnitMemberCode, {m_anna, m_annaData, m_norrby, kNoAdminLevel}},
        {"anna back to Osterby", anna, m_osterby, 0, {m_anna, m_annaData, m_osterby, kNoAdminLevel}},
        {"berit leaves the unit she administers", berit, m_osterby, 0, {m_berit, 0, m_osterby, kNoAdminLevel}},
        {"berit returns", berit, m_norrby, 0, {m_berit, 0, m_norrby, kUnitAdminLevel}},
        {"carl to his inactive unit", carl, m_closed, kNotUnitMemberCode, {m_carl, 0, m_norrby, kNoAdminLevel}},
        {"carl to a unit not his", carl, m_osterby, kNotUnitMemberCode, {m_carl, 0, m_norrby, kNoAdminLevel}},
    };
    for (const MoveCase& move : cases) {
        // A successful move answers with one value, the admin level in the new unit, which is the
        // fourth field of the expected session.
        if (move.refusal == 0)
            EXPECT_EQ(Call(kCoClass, "ChangeSessionUnit", {move.ticket, move.unitId}), QCborArray{move.session.at(3)})
                << move.name;
        else
            EXPECT_EQ(ErrorOf(kCoClass, "ChangeSessionUnit", {move.ticket, move.unitId}).ErrorCode(),
                      kFacadeErrorBase + move.refusal)
                << move.name;
        // Checked after refusals too, since a refused move must leave unit and level as they were.
        EXPECT_EQ(Call("Probe", "WhoAmI", {move.ticket}), move.session) << move.name;
    }
}

TEST_P(SessionFacadeTest, OnlyAClientsOwnSessionChangesItsUnit)
{
    // berit asks for the unit she is already in and administers. Membership cannot be the reason
    // for the refusal, only the kind of session.
    const QString admin = Login("berit", "pw-berit", "QorAdmin").at(0).toString();
    EXPECT_EQ(ErrorOf(kCoClass, "ChangeSessionUnit", {admin, m_norrby}).ErrorCode(),
              kFacadeErrorBase + SessionFacade::kSessionUnitFixedCode);
    const QString anna = Login("anna", "pw-anna").at(0).toString();
    const QString link = Call(kCoClass, "OpenLinkSession", {anna}).at(0).toString();
    // A link is stopped by the access check, with another code than the administration client, and
    // its unit remains the one it was opened with.
    EXPECT_EQ(ErrorOf(kCoClass, "ChangeSessionUnit", {link, m_norrby}).ErrorCode(), kFacadeErrorBase + kNoReadAccessCode);
    EXPECT_EQ(Call(QString(kIntegrationLinkCoClass), "WhoAmI", {link}).at(2), m_osterby);
    // Has the form of a ticket but belongs to no session, so the answer is "not found" and not an
    // argument error.
    EXPECT_EQ(ErrorOf(kCoClass, "ChangeSessionUnit", {QStringLiteral("0123456789abcdef0123456789abcdef"), m_norrby}).ErrorCode(),
              kFacadeErrorBase + kSessionNotFoundCode);
}

TEST_P(SessionFacadeTest, AnUnknownClientTypeIsAnArgumentError)
{
    // An unknown name, a known name in the wrong case and a number. All are protocol violations, a
    // code compared here without the facade base.
    for (const QCborValue& clientType : {QCborValue("QorWeb"), QCborValue("qorclient"), QCborValue(4)}) {
        const EOleException error = ErrorOf(kCoClass, "Login", {"anna", "pw-anna", clientType, MatchingVersion()});
        EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation) << clientType.toDiagnosticNotation().toStdString();
    }
}

TEST_P(SessionFacadeTest, ChangePasswordNeedsTheOldPasswordAndReplacesIt)
{
    // Neither a wrong old password nor an inactive account gets further than the login check, and
    // both get the same code as a refused login.
    const EOleException wrongOld = ErrorOf(kCoClass, "ChangePassword", {"anna", "pw-berit", "new-anna"});
    EXPECT_EQ(wrongOld.ErrorCode(), kWrongUserOrPassword);
    const EOleException inactive = ErrorOf(kCoClass, "ChangePassword", {"dora", "pw-dora", "new-dora"});
    EXPECT_EQ(inactive.ErrorCode(), kWrongUserOrPassword);
    // The refused attempts have not changed the password.
    EXPECT_EQ(Login("anna", "pw-anna").at(1), m_anna);

    EXPECT_EQ(Call(kCoClass, "ChangePassword", {"anna", "pw-anna", "new-anna"}), QCborArray{});
    EXPECT_EQ(LoginError("anna", "pw-anna").ErrorCode(), kWrongUserOrPassword);
    EXPECT_EQ(Login("anna", "new-anna").at(1), m_anna);
    // Another user's password is untouched by the change.
    EXPECT_EQ(Login("berit", "pw-berit").at(1), m_berit);
}

TEST_P(SessionFacadeTest, TheRequestLogNamesCallsButNoPasswordTicketOrUserName)
{
    // Captures from here on, so it has to exist before the first call.
    test::CapturedLog log;
    const QString ticket = Login("anna", "pw-anna").at(0).toString();
    Call("Probe", "WhoAmI", {ticket});
    LoginError("anna", "guessed-pw");
    Call(kCoClass, "Logout", {ticket});
    Call(kCoClass, "ChangePassword", {"anna", "pw-anna", "fresh-secret"});

    const QStringList lines = log.LinesOf("qor.server.request");
    ASSERT_EQ(lines.size(), 5) << log.Lines().join('\n').toStdString();
    // A line names the user by id once the server knows who calls. A refused login has user 0, and
    // so has ChangePassword even when it succeeds. The space at the end of each text closes the
    // result field; what follows it is not compared.
    const QString expected[] = {QStringLiteral("SessionFacade.Login user=%1 result=0x00000000 ").arg(m_anna),
                                QStringLiteral("Probe.WhoAmI user=%1 result=0x00000000 ").arg(m_anna),
                                QStringLiteral("SessionFacade.Login user=0 result=0x80040219 "),
                                QStringLiteral("SessionFacade.Logout user=%1 result=0x00000000 ").arg(m_anna),
                                QStringLiteral("SessionFacade.ChangePassword user=0 result=0x00000000 ")};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lines[i].startsWith(expected[i])) << lines[i].toStdString();
    // Passwords and the ticket may appear in no captured line, whatever its category.
    for (const QString& line : log.Lines()) {
        for (const QString& secret :
             {ticket, QStringLiteral("pw-anna"), QStringLiteral("guessed-pw"), QStringLiteral("fresh-secret")})
            EXPECT_FALSE(line.contains(secret)) << line.toStdString();
    }
    // The user's name is barred from the request lines only, because the line about a refused
    // login in the other category does carry the name tried.
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains("anna")) << line.toStdString();
}

TEST_P(SessionFacadeTest, ARefusedLoginIsLoggedWithTheNameTriedAndTheAddressNeverThePassword)
{
    test::CapturedLog log;
    // The line break in the name must come out as "?", so that a name typed by a caller cannot
    // start a log line of its own.
    EXPECT_EQ(LoginCodeFrom("192.0.2.7", "anna\nroot", "guessed-pw"), kWrongUserOrPasswordCode);
    // Listing the units is refused and logged like a login, under its own operation name. The
    // password here is a real one, of another user, and must not show up either.
    EXPECT_EQ(CodeFrom("192.0.2.7", "GetLoginUnits", {"nobody", "pw-anna"}), kWrongUserOrPasswordCode);
    const QStringList lines = log.LinesOf("qor.server");
    ASSERT_EQ(lines.size(), 2) << log.Lines().join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains(R"(SessionFacade.Login refused for login name "anna?root" from 192.0.2.7)"))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(R"(SessionFacade.GetLoginUnits refused for login name "nobody" from 192.0.2.7)"))
        << lines[1].toStdString();
    for (const QString& line : log.Lines()) {
        EXPECT_FALSE(line.contains("guessed-pw")) << line.toStdString();
        EXPECT_FALSE(line.contains("pw-anna")) << line.toStdString();
    }
}

TEST_P(SessionFacadeTest, ARefusedLoginLogsNoMoreThanTheFirstHundredCharactersOfTheName)
{
    test::CapturedLog log;
    // The name is 100 times "n" followed by 900 times "x", so the place of the cut can be seen in
    // the log line.
    const QString shown(100, QLatin1Char('n'));
    EXPECT_EQ(LoginCodeFrom("192.0.2.9", shown + QString(900, QLatin1Char('x')), "pw"), kWrongUserOrPasswordCode);
    const QStringList lines = log.LinesOf("qor.server");
    ASSERT_EQ(lines.size(), 1) << log.Lines().join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("login name \"%1...\" from 192.0.2.9").arg(shown))) << lines[0].toStdString();
    // "nx" occurs only where the hundredth and the next character meet, so its absence shows that
    // the cut is not a character late.
    EXPECT_FALSE(lines[0].contains(QStringLiteral("nx"))) << "nothing past the hundredth character";
}

TEST_P(SessionFacadeTest, RefusalsOfANameFromOneAddressSlowItsFurtherTriesThenRefuseThemForAWhile)
{
    test::ManualClock clock(QDateTime(QDate(2024, 5, 2), QTime(8, 0)));
    const QString guesser = QStringLiteral("192.0.2.9");
    // Moves the clock a minute after each wrong try. That is longer than the waits between slowed
    // tries, so each one is checked and refused for its password rather than for coming too early.
    const auto wrongTries = [&](int count) {
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(LoginCodeFrom(guesser, "anna", "guess"), kWrongUserOrPasswordCode) << i;
            clock.AdvanceMSecs(60'000);
        }
    };
    // One refusal short of the limit; the refused ChangePassword below is the one that reaches it,
    // which shows that both operations add to the same count.
    wrongTries(kLoginNameRule.slowAfter - 1);
    EXPECT_EQ(CodeFrom(guesser, "ChangePassword", {"anna", "guess", "new-anna-1"}), kWrongUserOrPasswordCode);
    // The next try from there waits a second after the last refusal, even with the right password.
    EXPECT_EQ(LoginCodeFrom(guesser, "anna", "pw-anna"), kLoginThrottledCode);
    // The same address may still log in as another user: the limit reached belongs to the name,
    // and the address has its own, tested further down.
    EXPECT_EQ(LoginCodeFrom(guesser, "berit", "pw-berit"), 0);
    clock.AdvanceMSecs(1000);
    EXPECT_EQ(LoginCodeFrom(guesser, "anna", "pw-anna"), 0);

    // The right password forgot the count: a new series starts.
    wrongTries(kLoginNameRule.refuseAfter);
    // Written out here because CodeFrom returns only the code, and the message is checked as well.
    const EOleException refused = [&] {
        try {
            DecodeResponse(m_endpoint->HandleRequest(
                EncodeRequest(kCoClass, "Login", {"anna", "pw-anna", "QorClient", MatchingVersion()}), {guesser}));
        } catch (const EOleException& error) {
            return error;
        }
        return EOleException(0, {});
    }();
    EXPECT_EQ(refused.ErrorCode(), kFacadeErrorBase + kLoginThrottledCode);
    EXPECT_TRUE(refused.Message().startsWith("Too many failed logins. Try again in ")) << refused.what();
    // The period runs from the last wrong try, and wrongTries has already moved the clock 60,000
    // ms past it. For a period of 900,000 ms this would add 839,999 and stop at 899,999, one
    // millisecond early.
    clock.AdvanceMSecs(std::chrono::milliseconds(kLoginRefusalPeriod).count() - 60'000 - 1);
    EXPECT_EQ(LoginCodeFrom(guesser, "anna", "pw-anna"), kLoginThrottledCode);
    // The tries refused while waiting have not made the wait longer: one more millisecond ends it.
    clock.AdvanceMSecs(1);
    EXPECT_EQ(LoginCodeFrom(guesser, "anna", "pw-anna"), 0);
}

TEST_P(SessionFacadeTest, WrongPasswordsFromElsewhereDoNotLockTheUserOut)
{
    test::ManualClock clock(QDateTime(QDate(2024, 5, 2), QTime(8, 0)));
    // The clock stands still, so no wait ever ends. Three addresses take turns: if slowAfter were
    // 5, the tries 0 to 14 would give each address five wrong passwords, and all tries from 15 on
    // would be throttled.
    for (int i = 0; i < 3 * kLoginNameRule.refuseAfter; ++i) {
        const QString stranger = QStringLiteral("198.51.100.%1").arg(i % 3);
        const int expected = i < 3 * kLoginNameRule.slowAfter ? kWrongUserOrPasswordCode : kLoginThrottledCode;
        EXPECT_EQ(LoginCodeFrom(stranger, "anna", "guess"), expected) << i;
    }
    // The failures are counted for the name together with the address they came from, so the user
    // gets in from an address that has not failed.
    EXPECT_EQ(LoginCodeFrom("192.0.2.77", "anna", "pw-anna"), 0);
    // From one of the failing addresses even the right password has to wait.
    EXPECT_EQ(LoginCodeFrom("198.51.100.0", "anna", "pw-anna"), kLoginThrottledCode);
}

TEST_P(SessionFacadeTest, TriesRefusedWhileWaitingAreLoggedOnceAMinuteWithTheirCount)
{
    test::ManualClock clock(QDateTime(QDate(2030, 1, 7), QTime(9, 0)));
    // Brings the name to the long refusal. It has to outlast the minute added after the last try
    // and the log interval added below.
    for (int i = 0; i < kLoginNameRule.refuseAfter; ++i) {
        EXPECT_EQ(LoginCodeFrom("203.0.113.5", "anna", "guess"), kWrongUserOrPasswordCode);
        clock.AdvanceMSecs(60'000);
    }
    // Created only now, so the lines about the wrong passwords above are not among those counted.
    test::CapturedLog log;
    // At one and the same moment the first of the 500 tries writes a line and the other 499 are
    // only counted.
    for (int i = 0; i < 500; ++i)
        EXPECT_EQ(LoginCodeFrom("203.0.113.5", "anna", "guess"), kLoginThrottledCode);
    // Once the interval has passed, the next try writes the second line, which reports the 499 and
    // not itself.
    clock.AdvanceMSecs(std::chrono::milliseconds(kThrottledLogInterval).count());
    EXPECT_EQ(LoginCodeFrom("203.0.113.5", "anna", "guess"), kLoginThrottledCode);
    const QStringList lines = log.LinesOf("qor.server");
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].contains("too many refused logins")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("499 more tries refused so while waiting since 2030-01-07T")) << lines[1].toStdString();
}

TEST_P(SessionFacadeTest, RefusalsFromOneAddressSlowEveryNameTriedFromIt)
{
    test::ManualClock clock(QDateTime(QDate(2024, 5, 2), QTime(8, 0)));
    // Each name is tried only once, so no name comes near its own limit and only the address can
    // be the reason for the wait. The clock moves before the try, so after the loop no time has
    // passed since the last refusal.
    for (int i = 0; i < kLoginAddressRule.slowAfter; ++i) {
        clock.AdvanceMSecs(60'000);
        EXPECT_EQ(LoginCodeFrom("2001:db8::1", QStringLiteral("user%1").arg(i), "guess"), kWrongUserOrPasswordCode);
    }
    // One millisecond short of the second to wait. berit has not failed at all and has the right
    // password, but still waits because of the address.
    clock.AdvanceMSecs(999);
    EXPECT_EQ(LoginCodeFrom("2001:db8::1", "berit", "pw-berit"), kLoginThrottledCode);
    EXPECT_EQ(LoginCodeFrom("2001:db8::2", "berit", "pw-berit"), 0);
    clock.AdvanceMSecs(1);
    // The same login passes 1000 ms after the last refusal.
    EXPECT_EQ(LoginCodeFrom("2001:db8::1", "berit", "pw-berit"), 0);
    // A right password from the address does not forget the address's count.
    EXPECT_EQ(LoginCodeFrom("2001:db8::1", "user0", "guess"), kWrongUserOrPasswordCode);
    // A single new refusal is enough to make the address wait again, without time passing. Had
    // berit's login cleared the address's count, it would stand at one here and this login would
    // succeed.
    EXPECT_EQ(LoginCodeFrom("2001:db8::1", "berit", "pw-berit"), kLoginThrottledCode);
}

TEST_P(SessionFacadeTest, ANewPasswordMustBeNonEmptyAndMeetThePasswordPolicy)
{
    // Returns the server code of the refusal, or 0 when the password was changed. The old password
    // stays "pw-anna", so it fits only until the first change that succeeds.
    const auto change = [&](const QString& newPassword) {
        try {
            Call(kCoClass, "ChangePassword", {"anna", "pw-anna", newPassword});
        } catch (const EOleException& error) {
            return FacadeErrorCode(error.ErrorCode());
        }
        return 0;
    };
    // No policy is set yet, so an empty password is refused by a rule of its own.
    EXPECT_EQ(change(""), kPasswordRefusedCode);
    // The policy is a text of name=value lines. The length is named in lower case on purpose:
    // "Short1" below has capital, small letter and digit, so it can only be refused for its six
    // characters, which needs this line to be read whatever its case.
    SetServerSetting(*m_database->Get(), QString(kPasswordPolicySetting),
                     "MinPasswordAge=1\r\nminpasswordlength=8\r\nComplexPassword=True\r\n");
    EXPECT_EQ(change("Short1"), kPasswordRefusedCode);
    // Twelve characters are long enough, so what is missing is a capital and a digit; in the next
    // one only the digit is missing.
    EXPECT_EQ(change("longbutplain"), kPasswordRefusedCode);
    EXPECT_EQ(change("LongButNoDigit"), kPasswordRefusedCode);
    // After four refusals the old password still works.
    EXPECT_EQ(Login("anna", "pw-anna").at(1), m_anna);
    EXPECT_EQ(change("Long-but-1"), 0);
    EXPECT_EQ(Login("anna", "Long-but-1").at(1), m_anna);
}

TEST_P(SessionFacadeTest, ChangingThePasswordEndsTheUsersSessions)
{
    const QString first = Login("anna", "pw-anna").at(0).toString();
    // Two sessions, to show that the change ends all of the user's sessions and not just the
    // latest.
    const QString second = Login("anna", "pw-anna").at(0).toString();
    const QString berits = Login("berit", "pw-berit").at(0).toString();
    Call(kCoClass, "ChangePassword", {"anna", "pw-anna", "new-anna"});
    for (const QString& ticket : {first, second})
        EXPECT_EQ(ErrorOf("Probe", "WhoAmI", {ticket}).ErrorCode(), kFacadeErrorBase + kSessionNotFoundCode);
    // Sessions of other users go on.
    EXPECT_EQ(Call("Probe", "WhoAmI", {berits}).at(0), m_berit);
}

TEST_P(SessionFacadeTest, ASessionUnusedForTwelveHoursHasExpired)
{
    test::ManualClock clock(QDateTime(QDate(2024, 5, 2), QTime(8, 0)));
    const QString ticket = Login("carl", "pw-carl").at(0).toString();
    // Exactly twelve hours, 43,200,000 ms, is still within the limit.
    clock.AdvanceMSecs(12LL * 3600 * 1000);
    EXPECT_EQ(Call("Probe", "WhoAmI", {ticket}).at(0), m_carl);
    // One millisecond more than twelve hours after the last call is too long. The code differs
    // from that of a ticket that was logged out, so the client can tell the two apart.
    clock.AdvanceMSecs(12LL * 3600 * 1000 + 1);
    const EOleException error = ErrorOf("Probe", "WhoAmI", {ticket});
    EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + kSessionExpiredCode);
    EXPECT_EQ(error.Message(), "Session ticket has expired");
}

TEST_P(SessionFacadeTest, LoginTakesTheUnitAskedForOnlyWhenTheUserIsAnActiveMember)
{
    struct UnitCase {
        const char* user;
        int requested;
        int unitId; // 0: refused with 244
        int adminLevel;
    };
    // Asking for 0 is the same as not asking and gives the default. A unit the user is not in, an
    // inactive one, an unknown id and a negative one are all refused alike. Since 0 marks a
    // refusal in the third column, root, whose unit really is 0, cannot be put in this table.
    const UnitCase cases[] = {{"anna", 0, m_osterby, kNoAdminLevel},
                              {"anna", m_norrby, m_norrby, kNoAdminLevel},
                              {"berit", m_norrby, m_norrby, kUnitAdminLevel},
                              {"berit", m_osterby, 0, 0},
                              {"carl", m_closed, 0, 0},
                              {"anna", 9999, 0, 0},
                              {"anna", -1, 0, 0}};
    for (const UnitCase& unitCase : cases) {
        const QCborArray args{unitCase.user, QStringLiteral("pw-") + unitCase.user, "QorClient", MatchingVersion(),
                              unitCase.requested};
        // With a refusal there is no login to look into, so the remaining checks are left out.
        if (unitCase.unitId == 0) {
            const EOleException error = ErrorOf(kCoClass, "Login", args);
            EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + kNotUnitMemberCode) << unitCase.user << " " << unitCase.requested;
            continue;
        }
        const QCborArray login = Call(kCoClass, "Login", args);
        EXPECT_EQ(login.at(3), unitCase.unitId) << unitCase.user << " " << unitCase.requested;
        EXPECT_EQ(login.at(6), unitCase.adminLevel) << unitCase.user << " " << unitCase.requested;
        // The session must hold the requested unit as well, not only the answer to the login.
        EXPECT_EQ(Call("Probe", "WhoAmI", {login.at(0)}).at(2), unitCase.unitId) << unitCase.user;
    }
}

TEST_P(SessionFacadeTest, GetLoginUnitsListsTheActiveUnitsDefaultFirstOnlyForTheRightPassword)
{
    // The outer array is the list of results and holds one result, the array of units, each with
    // id and name. Osterby comes first as her default, although its id is higher.
    EXPECT_EQ(Call(kCoClass, "GetLoginUnits", {"anna", "pw-anna"}),
              (QCborArray{QCborArray{QCborArray{m_osterby, "Osterby"}, QCborArray{m_norrby, "Norrby"}}}));
    // The inactive unit is left out, although carl is a member.
    EXPECT_EQ(Call(kCoClass, "GetLoginUnits", {"carl", "pw-carl"}), (QCborArray{QCborArray{QCborArray{m_norrby, "Norrby"}}}));
    // Having no unit is not an error: the one result is an empty array.
    EXPECT_EQ(Call(kCoClass, "GetLoginUnits", {"root", "pw-root"}), (QCborArray{QCborArray{}}));
    for (const auto& [user, password] : {std::pair{"anna", "pw-berit"}, std::pair{"nobody", ""}, std::pair{"dora", "pw-dora"}})
        EXPECT_EQ(ErrorOf(kCoClass, "GetLoginUnits", {user, password}).ErrorCode(), kWrongUserOrPassword) << user;
    // Looking up units checks a password but opens no session, even when the password is right.
    EXPECT_EQ(test::CoreRows(*m_database->Get()).Count("sessions"), 0);
}

// Adds the login by the account that runs the process. SetUp makes sure that no user has that
// account's name, so a test decides for itself who gets it.
class ProcessAccountLoginTest : public SessionFacadeTest {
protected:
    void SetUp() override
    {
        SessionFacadeTest::SetUp();
        // The skip in the base leaves m_database null, and the lines below would use it.
        if (IsSkipped())
            return;
        ASSERT_FALSE(ProcessAccountName().isEmpty());
        // A seeded user may share its name with the account running the tests.
        FreeTheProcessAccountName();
    }

    void FreeTheProcessAccountName()
    {
        // Appends the user's id, so a user 4 called "root" becomes "root-4" when the tests run as
        // root. The id keeps the new names apart. Both forms of the account name are cleared, as
        // either one lets a user in.
        for (const QString& name : {ProcessAccountName(), QualifiedProcessAccountName()})
            SqlQuery(*m_database->Get(), "UPDATE users SET login_name = login_name || '-' || user_id WHERE login_name = :name")
                .Bind("name", name)
                .Exec();
    }

    // Gives the user, and no other, a login name of the account running the tests: by default the
    // bare account name.
    void NameAfterTheProcessAccount(int userId, const QString& loginName = ProcessAccountName())
    {
        // Frees the name first, so that it is never held by two users and a user named in an
        // earlier step loses it.
        FreeTheProcessAccountName();
        SqlQuery(*m_database->Get(), "UPDATE users SET login_name = :name WHERE user_id = :user")
            .Bind("name", loginName)
            .Bind("user", userId)
            .Exec();
    }

    QCborArray ProcessLoginArgs(const QString& clientType = "QorClient") const { return {clientType, MatchingVersion()}; }
};

TEST_P(ProcessAccountLoginTest, ATrustingServerLogsInTheUserNamedAfterTheAccount)
{
    // The base fixture has served with this login refused; this replaces that endpoint on the same
    // database.
    Serve(ProcessAccountLogin::Trusted);
    ASSERT_TRUE(QualifiedProcessAccountName().endsWith(QLatin1Char('\\') + ProcessAccountName()));
    // The bare account name, and the computer's name before it as the console's account lookup
    // stores it.
    for (const QString& loginName : {ProcessAccountName(), QualifiedProcessAccountName()}) {
        SCOPED_TRACE(loginName.toStdString());
        // In the second round berit gives up the bare name and has only the one with the
        // computer's name, so each form is shown to work by itself.
        NameAfterTheProcessAccount(m_berit, loginName);
        const QCborArray login = Call(kCoClass, "LoginAsProcessAccount", ProcessLoginArgs());
        ASSERT_EQ(login.size(), 7);
        EXPECT_EQ(login.at(1), m_berit);
        EXPECT_EQ(login.at(3), m_norrby);
        // The answer carries the login name as it is stored, in whichever form that is.
        EXPECT_EQ(login.at(5), loginName);
        EXPECT_EQ(login.at(6), kUnitAdminLevel);
        EXPECT_EQ(Call("Probe", "WhoAmI", {login.at(0)}).at(0), m_berit);
    }

    // The missing password does not excuse the client from the version check.
    const EOleException oldVersion = ErrorOf(kCoClass, "LoginAsProcessAccount", {"QorClient", "0.0"});
    EXPECT_EQ(oldVersion.ErrorCode(), kFacadeErrorBase + kClientVersionMismatchCode);
}

TEST_P(ProcessAccountLoginTest, AServerReachedOverTheNetworkRefusesEvenANamedAccount)
{
    // The account does have a user here, so the refusal comes from the server's setting alone. The
    // code is that of a wrong password.
    NameAfterTheProcessAccount(m_berit);

    const EOleException error = ErrorOf(kCoClass, "LoginAsProcessAccount", ProcessLoginArgs());
    EXPECT_EQ(error.ErrorCode(), kWrongUserOrPassword);
    EXPECT_EQ(test::CoreRows(*m_database->Get()).Count("sessions"), 0);
}

TEST_P(ProcessAccountLoginTest, ATrustingServerRefusesAnAccountNoActiveUserIsNamedAfter)
{
    Serve(ProcessAccountLogin::Trusted);
    // Nobody has the name at this point, since SetUp has freed it.
    EXPECT_EQ(ErrorOf(kCoClass, "LoginAsProcessAccount", ProcessLoginArgs()).ErrorCode(), kWrongUserOrPassword);

    // berit gets the name after being made inactive: a matching name alone is not enough.
    SqlQuery(*m_database->Get(), "UPDATE users SET active = FALSE WHERE user_id = :user").Bind("user", m_berit).Exec();
    NameAfterTheProcessAccount(m_berit);
    EXPECT_EQ(ErrorOf(kCoClass, "LoginAsProcessAccount", ProcessLoginArgs()).ErrorCode(), kWrongUserOrPassword);

    // Moves the name from berit to anna, who is active but has no admin level. The login finds her
    // and is then refused for the client type, as with a password.
    NameAfterTheProcessAccount(m_anna);
    EXPECT_EQ(ErrorOf(kCoClass, "LoginAsProcessAccount", ProcessLoginArgs("QorAdmin")).ErrorCode(),
              kFacadeErrorBase + kAdminRightsRequiredCode);
    EXPECT_EQ(test::CoreRows(*m_database->Get()).Count("sessions"), 0);
}

std::string ParamName(const ::testing::TestParamInfo<SessionParam>& info)
{
    // Builds names from letters only in this part, because GoogleTest does not accept spaces or
    // punctuation in the name of a parameter.
    return test::BackendName(std::get<0>(info.param)) + (std::get<1>(info.param) == Transport::Http ? "OverHttp" : "InProcess");
}

// Runs every test with each backend over each transport.
INSTANTIATE_TEST_SUITE_P(Servers, SessionFacadeTest,
                         ::testing::Combine(::testing::ValuesIn(test::AllBackends()),
                                            ::testing::Values(Transport::InProcess, Transport::Http)),
                         ParamName);
// The derived fixture is a suite of its own, and without this its tests would have no parameters
// to run with.
INSTANTIATE_TEST_SUITE_P(Servers, ProcessAccountLoginTest,
                         ::testing::Combine(::testing::ValuesIn(test::AllBackends()),
                                            ::testing::Values(Transport::InProcess, Transport::Http)),
                         ParamName);

} // namespace
} // namespace qor
