/*
 * Calls the server's ticketed operations as users with too few rights and sorts the replies by how
 * they ended. Each persona logs in, gets a ticket and goes through the dispatcher's list with the
 * sample arguments registered for each operation. Two things fail the test: an administrators'
 * operation that does not answer with the admin refusal, and any call that ends as a server fault.
 * The other outcomes are only counted and printed. Calls really run and may change the data or end
 * the session, so the login is renewed when needed.
 */
#include "Database.h"
#include "Dispatcher.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeWire.h"
#include "ServerAssembly.h"
#include "ServerTestDatabase.h"
#include "ServerVersion.h"
#include "SessionFacade.h"
#include "SqlQuery.h"

#include <QMap>
#include <QStringList>

#include <gtest/gtest.h>

namespace qor {
namespace {

constexpr auto kPassword = "rights-test-pw";
// The integer of every call: the first demo row of each table, most of them the Swedish unit's.
constexpr int kSampleRow = 1;

// How a call ended, by what it tells the caller.
enum class Outcome { Answered, AdminRefused, OutsideUnitRefused, OtherRefusal, ProtocolError, ServerFault };

// Replies are told apart by decoding them: a reply that decodes is an answer, and an error arrives
// as an EOleException whose code is compared with the known ones.
Outcome OutcomeOf(const QByteArray& reply)
{
    try {
        DecodeResponse(reply);
        return Outcome::Answered;
    } catch (const EOleException& error) {
        const quint32 hresult = quint32(error.ErrorCode());
        // Tested first, so that a fault cannot be counted as one of the refusals below.
        if (hresult == kUnexpectedServerError)
            return Outcome::ServerFault;
        if (hresult == FacadeError(kAdminRightsRequiredCode).HResult())
            return Outcome::AdminRefused;
        if (hresult == FacadeError(kOutsideAdminUnitsCode).HResult())
            return Outcome::OutsideUnitRefused;
        // The codes 0 to 0xFFFF of FacadeError form one range of results. A result outside it is
        // no refusal by a facade and counts as a protocol error, such as one about the arguments.
        if (hresult < FacadeError(0).HResult() || hresult > FacadeError(0xFFFF).HResult())
            return Outcome::ProtocolError;
        return Outcome::OtherRefusal;
    }
}

// The caller kinds that a user without any admin level must be refused for.
bool IsAdministrators(FacadeCaller caller)
{
    return caller == FacadeCaller::Administrator || caller == FacadeCaller::UnitAdministrator ||
           caller == FacadeCaller::SystemAdministrator;
}

QString CallerName(FacadeCaller caller)
{
    switch (caller) {
    case FacadeCaller::Anyone:
        return QStringLiteral("anyone");
    case FacadeCaller::AnyUser:
        return QStringLiteral("any user");
    case FacadeCaller::UnitData:
        return QStringLiteral("unit data");
    case FacadeCaller::Administrator:
        return QStringLiteral("administrator");
    case FacadeCaller::UnitAdministrator:
        return QStringLiteral("unit administrator");
    case FacadeCaller::SystemAdministrator:
        return QStringLiteral("system administrator");
    }
    // Reached only by a value outside the enumeration. The switch has no default, so compilers can
    // warn when a new kind is not handled.
    return {};
}

// Who calls: a demo user at one of his units, with the admin level the test gives him there.
struct Persona {
    const char* name;
    const char* login;
    const char* unit;
    bool unitAdmin;
    // Whether an operation of the caller kind must refuse him before its handler runs.
    bool (*refusedBeforeHandler)(FacadeCaller);
};

// The same login appears twice, first without and then with the admin level at his unit. With it,
// only the system administrators' operations must refuse him before the handler; the refusals of
// the other administrators' operations are then up to their handlers and are not asserted.
const Persona kPersonas[] = {
    {"a user of the Swedish unit", "anna", "Vårdcentralen Norrby", false, IsAdministrators},
    {"a user of the Danish unit", "mads", "Lægehuset Østerby", false, IsAdministrators},
    {"the Danish unit's administrator", "mads", "Lægehuset Østerby", true,
     [](FacadeCaller caller) { return caller == FacadeCaller::SystemAdministrator; }},
};

// Every operation of the server, called with sample arguments by users without the rights the
// operation's caller kind names, on the demo data: the administrators' operations refuse them
// before their handlers run, and no handler of a unit's rows answers without checking the
// caller's right to them (the server then fails the call as a fault).
class OperationRightsTest : public test::BackendTest {
protected:
    QList<Migration> Migrations() const override { return ServerMigrations(); }

    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        InitServerDemo(Db(), DemoOptions{.password = QString::fromLatin1(kPassword)});
        m_endpoint = MakeServerEndpoint(SharedDb());
    }

    // Writes the flag in both directions, so that a persona does not keep the level an earlier one
    // or a called operation left behind.
    void GiveUnitAdmin(const Persona& persona)
    {
        SqlQuery(Db(), QStringLiteral("UPDATE user_units SET unit_admin = :admin WHERE user_id = (SELECT user_id "
                                      "FROM users WHERE login_name = :login) AND unit_id = (SELECT unit_id FROM units "
                                      "WHERE name = :unit)"))
            .Bind(QStringLiteral("admin"), persona.unitAdmin)
            .Bind(QStringLiteral("login"), QString::fromUtf8(persona.login))
            .Bind(QStringLiteral("unit"), QString::fromUtf8(persona.unit))
            .Exec();
    }

    int UnitId(const char* name)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT unit_id FROM units WHERE name = :name"))
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .ExecScalar()
            .toInt();
    }

    // Sets the admin level before the login, so that the new session starts with it. The client
    // version sent is the first two parts of the server's: for 3.4.1 it would be 3.4. A refused
    // login throws from DecodeResponse and so ends the test.
    QString LogIn(const Persona& persona)
    {
        GiveUnitAdmin(persona);
        const QByteArray reply = m_endpoint->Handle(
            EncodeRequest(SessionFacade::Login.CoClass(), SessionFacade::Login.Name(),
                          SessionFacade::Login.EncodeArguments({}, QString::fromUtf8(persona.login),
                                                               QString::fromLatin1(kPassword), QStringLiteral("QorClient"),
                                                               ServerVersion().section('.', 0, 1), UnitId(persona.unit))));
        return FacadeResults<LoginResult>::Decode(DecodeResponse(reply)).Ticket;
    }

    // A call that ends the caller's session (Logout) or moves it leaves the next one a new session.
    bool SessionEnded(const QString& ticket)
    {
        const QByteArray reply = m_endpoint->Handle(
            EncodeRequest(SessionFacade::OpenLinkSession.CoClass(), SessionFacade::OpenLinkSession.Name(), {ticket}));
        return OutcomeOf(reply) != Outcome::Answered;
    }

    std::shared_ptr<ServerEndpoint> m_endpoint;
};

TEST_P(OperationRightsTest, EveryOperationRefusesWhomItsCallerKindExcludes)
{
    const Dispatcher& operations = m_endpoint->Operations();
    QMap<QString, int> byKind;
    for (const auto& [coClass, name] : operations.Operations()) {
        const FacadeOperation* operation = operations.Find(coClass, name);
        ++byKind[CallerName(operation->caller)];
        // Without sample arguments the loop below could not build a call, so only operations open
        // to anyone may lack them.
        EXPECT_TRUE(operation->sampleArguments || operation->caller == FacadeCaller::Anyone)
            << (coClass + u'.' + name).toStdString() << " is registered without its descriptor";
    }
    QStringList counts;
    for (auto kind = byKind.cbegin(); kind != byKind.cend(); ++kind)
        counts << QStringLiteral("%1 %2").arg(kind.value()).arg(kind.key());
    std::cout << operations.Operations().size() << " operations: " << counts.join(u", ").toStdString() << '\n';

    for (const Persona& persona : kPersonas) {
        QString ticket = LogIn(persona);
        int expected = 0, refused = 0, called = 0;
        QMap<Outcome, int> outcomes;
        for (const auto& [coClass, name] : operations.Operations()) {
            const FacadeOperation* operation = operations.Find(coClass, name);
            // Operations without a ticket, the login among them, have no caller whose rights could
            // be checked.
            if (operation->ticket == TicketCheck::None)
                continue;
            const std::string call = (coClass + u'.' + name).toStdString();
            const Outcome outcome = OutcomeOf(
                m_endpoint->Handle(EncodeRequest(coClass, name, operation->sampleArguments(ticket, kSampleRow))));
            ++called;
            ++outcomes[outcome];
            // Asks the persona, not the operation: a unit administrator is expected to be refused
            // fewer kinds than a plain user.
            if (persona.refusedBeforeHandler(operation->caller)) {
                ++expected;
                // Adds 1 for a matching outcome, so that the printed line shows expected and seen
                // refusals side by side.
                refused += outcome == Outcome::AdminRefused;
                EXPECT_EQ(outcome, Outcome::AdminRefused) << call << " as " << persona.name;
            }
            // Holds for every caller kind, since a handler that answers without checking the right
            // to a unit's rows shows up as a fault.
            EXPECT_NE(outcome, Outcome::ServerFault) << call << " as " << persona.name;
            // Checked after every call: with a dead ticket the remaining operations would all be
            // refused for the session, and the test would learn nothing about their rights.
            if (SessionEnded(ticket))
                ticket = LogIn(persona);
        }
        // For the reader of the log: a high count of bad sample arguments means that many calls
        // did not get as far as the checks of their handlers.
        std::cout << persona.name << ": " << called << " operations called, " << expected
                  << " refusals before the handler expected, " << refused << " seen; answered " << outcomes[Outcome::Answered]
                  << ", refused outside his unit " << outcomes[Outcome::OutsideUnitRefused] << ", refused otherwise "
                  << outcomes[Outcome::OtherRefusal] << ", bad sample arguments " << outcomes[Outcome::ProtocolError] << '\n';
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, OperationRightsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
