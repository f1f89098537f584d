#include "CallContext.h"
#include "Database.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeWire.h"
#include "ManualClock.h"
#include "QtPrinters.h"
#include "Rights.h"
#include "ServerEndpoint.h"
#include "ServerTestData.h"
#include "ServerTestDatabase.h"
#include "SessionStore.h"
#include "SqlQuery.h"
#include "StoreError.h"
#include "Transaction.h"

#include <QCborMap>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace qor {
namespace {

using test::BackendTest;
using test::CoreRows;

constexpr auto kProbe = "Probe";
const QString kInternalText = QStringLiteral("The server could not complete the call because of an internal error.");

// How the handler of Probe.Write fails after it stored a unit.
enum class Failure {
    None,
    Facade,
    FacadeOwnText,
    Raised,
    Concurrency,
    Argument,
    Store,
    Standard,
    NotAnException,
    SwallowedStoreError
};

[[noreturn]] void Fail(Failure failure, const QCborArray& args)
{
    switch (failure) {
    case Failure::Facade:
        throw FacadeError(kNoReadAccessCode);
    case Failure::FacadeOwnText:
        throw FacadeError(kClientVersionMismatchCode, "versions 1 and 2");
    case Failure::Raised:
        RaiseFacadeError(136);
    case Failure::Concurrency:
        throw ConcurrencyError("units row 7 changed");
    case Failure::Argument:
        ArgInt(args, 5);
        break;
    case Failure::Store:
        throw StoreError(StoreErrorKind::Other, "statement on table units failed: disk I/O");
    case Failure::Standard:
        throw std::runtime_error("vector index 17 out of range");
    case Failure::NotAnException:
        throw 42;
    case Failure::None:
    case Failure::SwallowedStoreError:
        break;
    }
    throw std::logic_error("unreachable failure kind");
}

class ServerEndpointTest : public BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_unitId = rows.AddUnit("Norrby");
        m_userId = rows.AddUser({"anna", "pw"});
        rows.AddMembership(m_userId, m_unitId, true);
        m_dispatcher.Register(kProbe, "Refuse", [](CallContext& context, const QCborArray&) -> QCborArray {
            SqlQuery(context.Db(), "INSERT INTO units (name) VALUES ('rolled back')").Exec();
            context.SetWorkAfterRollback(
                [](Database& database) { SqlQuery(database, "INSERT INTO units (name) VALUES ('kept')").Exec(); });
            throw FacadeError(kWrongUserOrPasswordCode);
        });
        m_dispatcher.Register(kProbe, "WhoAmI", [](CallContext& context, const QCborArray& args) {
            const Session& session = context.CurrentSession();
            return QCborArray{session.userId, session.userDataId, session.unitId, session.adminLevel, QCborValue(args)};
        });
        m_dispatcher.Register(
            kProbe, "Echo", [](CallContext&, const QCborArray& args) { return args; }, TicketCheck::None);
        m_dispatcher.Register(kProbe, "Write", [](CallContext& context, const QCborArray& args) {
            SqlQuery(context.Db(), "INSERT INTO units (name) VALUES (:name)").Bind("name", ArgString(args, 0)).Exec();
            const auto failure = Failure(ArgInt(args, 1));
            if (failure == Failure::SwallowedStoreError) {
                try {
                    SqlQuery(context.Db(), "INSERT INTO no_such_table (x) VALUES (1)").Exec();
                } catch (const StoreError&) {
                }
            } else if (failure != Failure::None) {
                Fail(failure, args);
            }
            return QCborArray{};
        });
    }

    ServerEndpoint& Endpoint()
    {
        if (!m_endpoint)
            m_endpoint = std::make_shared<ServerEndpoint>(SharedDb(), m_dispatcher, ServerOptions{m_idleTimeout});
        return *m_endpoint;
    }

    QCborArray Call(const QString& coClass, const QString& operation, const QCborArray& args)
    {
        return DecodeResponse(Endpoint().Handle(EncodeRequest(coClass, operation, args)));
    }

    // The error reply of the call; fails the test when it succeeds.
    EOleException ErrorOf(const QString& coClass, const QString& operation, const QCborArray& args)
    {
        return ErrorOfReply(Endpoint().Handle(EncodeRequest(coClass, operation, args)));
    }

    static EOleException ErrorOfReply(const QByteArray& reply)
    {
        try {
            DecodeResponse(reply);
        } catch (const EOleException& error) {
            return error;
        }
        ADD_FAILURE() << "the call succeeded";
        return EOleException(0, {});
    }

    QString OpenTicket(int userId)
    {
        Session session;
        session.userId = userId;
        session.userDataId = 55;
        session.unitId = m_unitId;
        session.adminLevel = kUnitAdminLevel;
        return SessionStore(m_idleTimeout).Open(Db(), session).ticket;
    }

    int UnitCount() { return CoreRows(Db()).Count("units"); }

    Dispatcher m_dispatcher;
    std::chrono::seconds m_idleTimeout = std::chrono::hours(1);
    std::shared_ptr<ServerEndpoint> m_endpoint;
    int m_unitId = 0;
    int m_userId = 0;
};

TEST_P(ServerEndpointTest, AHandlerGetsTheSessionOfItsTicketAndTheArgumentsAfterIt)
{
    const QString ticket = OpenTicket(m_userId);
    const QCborArray results = Call(kProbe, "WhoAmI", {ticket, 7, "x"});
    EXPECT_EQ(results, (QCborArray{m_userId, 55, m_unitId, kUnitAdminLevel, QCborArray{7, "x"}}));
    EXPECT_EQ(Call(kProbe, "Echo", {"no", "ticket"}), (QCborArray{"no", "ticket"}));
}

// Who may call an operation is checked before its handler (admin levels) and after it (that a
// handler of a unit's rows checked the caller's right to them); a refused call writes nothing.
TEST_P(ServerEndpointTest, WhoMayCallAnOperationIsCheckedAroundItsHandler)
{
    const int plainUser = CoreRows(Db()).AddUser({"mads", "pw"});
    CoreRows(Db()).AddMembership(plainUser, m_unitId);
    const auto writing = [](std::function<void(CallContext&)> check) {
        return [check](CallContext& context, const QCborArray&) {
            SqlQuery(context.Db(), "INSERT INTO units (name) VALUES ('written')").Exec();
            check(context);
            return QCborArray{};
        };
    };
    const auto none = [](CallContext&) {};
    m_dispatcher.Register(kProbe, "ForAdministrators", FacadeCaller::Administrator, writing(none));
    m_dispatcher.Register(kProbe, "ForSystemAdministrators", FacadeCaller::SystemAdministrator, writing(none));
    m_dispatcher.Register(kProbe, "UnitRowsUnchecked", FacadeCaller::UnitData, writing(none));
    m_dispatcher.Register(kProbe, "UnitRowsOfTheSessionsUnit", FacadeCaller::UnitData,
                          writing([](CallContext& context) { context.ScopeUnitId(); }));
    m_dispatcher.Register(kProbe, "UnitAdministeredUnchecked", FacadeCaller::UnitAdministrator, writing(none));
    m_dispatcher.Register(kProbe, "UnitAdministered", FacadeCaller::UnitAdministrator,
                          writing([this](CallContext& context) { RequireUnitAdministered(context, m_unitId); }));
    m_dispatcher.Register(kProbe, "OwnSession", FacadeCaller::AnyUser, writing(none));
    EXPECT_THROW(m_dispatcher.Register(kProbe, "TicketlessForUsers", FacadeCaller::AnyUser, writing(none), TicketCheck::None),
                 Exception);
    EXPECT_THROW(m_dispatcher.Register(kProbe, "AnyonesWithTicket", FacadeCaller::Anyone, writing(none)), Exception);

    const quint32 adminRefusal = FacadeError(kAdminRightsRequiredCode).HResult();
    const struct {
        const char* operation;
        int userId;
        quint32 refusal; // 0: answered
    } cases[] = {
        {"ForAdministrators", plainUser, adminRefusal},
        {"ForAdministrators", m_userId, 0},
        {"ForSystemAdministrators", m_userId, adminRefusal},
        {"UnitRowsUnchecked", plainUser, kUnexpectedServerError},
        {"UnitRowsOfTheSessionsUnit", plainUser, 0},
        {"UnitAdministeredUnchecked", m_userId, kUnexpectedServerError},
        {"UnitAdministered", plainUser, adminRefusal},
        {"UnitAdministered", m_userId, 0},
        {"OwnSession", plainUser, 0},
    };
    for (const auto& call : cases) {
        SCOPED_TRACE(call.operation);
        const int before = UnitCount();
        const QCborArray args{OpenTicket(call.userId)};
        if (call.refusal == 0) {
            EXPECT_NO_THROW(Call(kProbe, call.operation, args));
            EXPECT_EQ(UnitCount(), before + 1);
        } else {
            EXPECT_EQ(ErrorOf(kProbe, call.operation, args).ErrorCode(), call.refusal);
            EXPECT_EQ(UnitCount(), before);
        }
    }
}
// A read may start on the session the thread resolved before; whatever changed in the database
// since (by another server on it, by hand) counts at once, whether the read's handler runs a
// statement or none, and whether the session as remembered would have let it in or not.
TEST_P(ServerEndpointTest, AReadOnARememberedSessionSeesEveryChangeOfItsRowsAtOnce)
{
    m_dispatcher.Register(
        kProbe, "ReadWho", FacadeCaller::AnyUser,
        [](CallContext& context, const QCborArray& args) {
            if (ArgBool(args, 0))
                SqlQuery(context.Db(), "SELECT COUNT(*) FROM units").ExecScalar();
            const Session& session = context.CurrentSession();
            return QCborArray{session.userId, session.unitId, session.adminLevel};
        },
        TicketCheck::Required, FacadeAccess::Read);
    m_dispatcher.Register(
        kProbe, "ReadForAdministrators", FacadeCaller::Administrator,
        [](CallContext& context, const QCborArray&) { return QCborArray{context.CurrentSession().adminLevel}; },
        TicketCheck::Required, FacadeAccess::Read);
    const int otherUnit = CoreRows(Db()).AddUnit("Söderby");
    const quint32 notFound = kFacadeErrorBase + kSessionNotFoundCode;
    const quint32 expired = kFacadeErrorBase + kSessionExpiredCode;
    const quint32 adminRefusal = FacadeError(kAdminRightsRequiredCode).HResult();
    struct ChangeCase {
        const char* name;
        const char* operation;
        bool unitAdmin;     // at the first call
        const char* change; // run with :user bound to the session's user; null: none
        quint32 refusal;    // of the second call; 0: answered
        int unitId;         // answered: the unit the second call sees; 0: the first one
        int adminLevel;     // answered: the admin level it sees
    };
    const ChangeCase cases[] = {
        {"nothing changed", "ReadWho", true, nullptr, 0, 0, kUnitAdminLevel},
        {"session ended", "ReadWho", true, "UPDATE sessions SET ended_at = 1 WHERE user_id = :user", notFound, 0, 0},
        {"user deactivated", "ReadWho", true, "UPDATE users SET active = FALSE WHERE user_id = :user", notFound, 0, 0},
        {"unit left", "ReadWho", true, "DELETE FROM user_units WHERE user_id = :user", notFound, 0, 0},
        {"unit administration taken", "ReadWho", true, "UPDATE user_units SET unit_admin = FALSE WHERE user_id = :user", 0, 0,
         kNoAdminLevel},
        {"unit administration given", "ReadForAdministrators", false,
         "UPDATE user_units SET unit_admin = TRUE WHERE user_id = :user", 0, 0, kUnitAdminLevel},
        {"moved to another unit", "ReadWho", true, "UPDATE sessions SET unit_id = :other WHERE user_id = :user", 0, otherUnit,
         kNoAdminLevel},
        {"lifetime passed", "ReadWho", true, "UPDATE sessions SET created_at = created_at - 100000000 WHERE user_id = :user",
         expired, 0, 0},
    };
    int userNumber = 0;
    for (const ChangeCase& changeCase : cases) {
        for (const bool reads : {true, false}) {
            SCOPED_TRACE(std::string(changeCase.name) + (reads ? ", a statement" : ", no statement"));
            CoreRows rows(Db());
            const int userId = rows.AddUser({QStringLiteral("user%1").arg(++userNumber), "pw"});
            rows.AddMembership(userId, m_unitId, changeCase.unitAdmin);
            rows.AddMembership(userId, otherUnit);
            const QString ticket = OpenTicket(userId);
            const QCborArray args{ticket, reads};
            if (changeCase.unitAdmin) {
                EXPECT_EQ(Call(kProbe, changeCase.operation, args).at(1), m_unitId);
            } else {
                EXPECT_EQ(ErrorOf(kProbe, changeCase.operation, args).ErrorCode(), adminRefusal);
            }
            if (changeCase.change) {
                SqlQuery change(Db(), changeCase.change);
                change.Bind("user", userId);
                if (QString::fromLatin1(changeCase.change).contains(":other"))
                    change.Bind("other", otherUnit);
                change.Exec();
            }
            if (changeCase.refusal != 0) {
                EXPECT_EQ(ErrorOf(kProbe, changeCase.operation, args).ErrorCode(), changeCase.refusal);
                continue;
            }
            const QCborArray seen = Call(kProbe, changeCase.operation, args);
            if (QLatin1String(changeCase.operation) == QLatin1String("ReadWho")) {
                EXPECT_EQ(seen, (QCborArray{userId, changeCase.unitId ? changeCase.unitId : m_unitId, changeCase.adminLevel}));
            } else {
                EXPECT_EQ(seen, (QCborArray{changeCase.adminLevel}));
            }
        }
    }
}

struct MalformedCase {
    const char* name;
    QByteArray request;
};

QByteArray Cbor(const QCborValue& value)
{
    return value.toCbor();
}

TEST_P(ServerEndpointTest, MalformedRequestsGetAProtocolErrorAndTheServerKeepsServing)
{
    const MalformedCase cases[] = {
        {"garbage", QByteArray("\xff\x00\x13garbage", 10)},
        {"empty", QByteArray()},
        {"a map", Cbor(QCborMap{{"coClass", "Probe"}})},
        {"a response", EncodeResult({1})},
        {"wrong version", Cbor(QCborArray{"qor-facade", 2, "Probe", "Echo", QCborArray{}})},
        {"no operation", Cbor(QCborArray{"qor-facade", 1, "Probe", "", QCborArray{}})},
        {"trailing bytes", EncodeRequest("Probe", "Echo", {}) + QByteArray(1, '\0')},
        {"a map argument", Cbor(QCborArray{"qor-facade", 1, "Probe", "Echo", QCborArray{QCborMap{}}})},
    };
    for (const MalformedCase& malformed : cases) {
        const EOleException error = ErrorOfReply(Endpoint().Handle(malformed.request));
        EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation) << malformed.name;
    }
    EXPECT_EQ(Call(kProbe, "Echo", {1}), QCborArray{1});
}

TEST_P(ServerEndpointTest, ALargeRequestOfAnOperationWithoutASessionIsRefusedBeforeItIsRead)
{
    const QString large(kMaxSessionlessRequestSize, 'x');
    const EOleException refused = ErrorOf(kProbe, "Echo", {large});
    EXPECT_EQ(refused.ErrorCode(), kFacadeProtocolViolation);
    EXPECT_TRUE(refused.Message().contains("an operation without a session")) << refused.what();
    EXPECT_EQ(Call(kProbe, "Echo", {QString(kMaxSessionlessRequestSize - 64, 'x')}).size(), 1);
    EXPECT_EQ(Call(kProbe, "WhoAmI", {OpenTicket(m_userId), large}).at(0), m_userId);
}

TEST_P(ServerEndpointTest, TheTicketIsCheckedBeforeTheArgumentsAreDecoded)
{
    // A long argument cut short: decoding it fails, so only a check made before decoding can
    // answer with the session's error.
    const auto cutShort = [](const QString& ticket) {
        return EncodeRequest(kProbe, "WhoAmI", {ticket, QByteArray(100000, 'x')}).chopped(10);
    };
    const EOleException junk = ErrorOfReply(Endpoint().Handle(cutShort("no-such-ticket")));
    EXPECT_EQ(FacadeErrorCode(junk.ErrorCode()), kSessionNotFoundCode) << junk.what();
    const EOleException known = ErrorOfReply(Endpoint().Handle(cutShort(OpenTicket(m_userId))));
    EXPECT_EQ(known.ErrorCode(), kFacadeProtocolViolation) << known.what();
    const EOleException notText = ErrorOf(kProbe, "WhoAmI", {7});
    EXPECT_EQ(notText.ErrorCode(), kFacadeProtocolViolation) << notText.what();
}

TEST_P(ServerEndpointTest, ARequestsSizeLimitIsToldFromItsHead)
{
    const QByteArray ticketed = EncodeRequest(kProbe, "WhoAmI", {"ticket", QString(5000, 'x')});
    const QByteArray sessionless = EncodeRequest(kProbe, "Echo", {QString(5000, 'x')});
    const QByteArray unknown = EncodeRequest(kProbe, "Unknown", {QString(5000, 'x')});
    const struct {
        const char* name;
        QByteArray head;
        std::optional<qint64> limit;
    } cases[] = {
        {"a ticketed operation", ticketed.left(40), kMaxFacadeMessageSize},
        {"an operation without a ticket", sessionless.left(40), kMaxSessionlessRequestSize},
        {"an unknown operation", unknown.left(40), kMaxSessionlessRequestSize},
        {"too short to tell", ticketed.left(12), std::nullopt},
        {"no request at all", QByteArray(kMaxRequestHeadSize, 'x'), kMaxSessionlessRequestSize},
    };
    for (const auto& head : cases)
        EXPECT_EQ(Endpoint().RequestSizeLimit(head.head), head.limit) << head.name;
}

// What a reader checks of a large request's session from its first bytes, before the rest.
TEST_P(ServerEndpointTest, ARequestsTicketIsToldAndCheckedFromItsHead)
{
    const auto head = [](const char* operation, const QCborArray& args) {
        return EncodeRequest(kProbe, QLatin1String(operation), args).left(200);
    };
    const QString ticket = OpenTicket(m_userId);
    const struct {
        const char* name;
        QByteArray head;
        std::optional<QString> ticket;
    } told[] = {
        {"a ticketed operation", head("WhoAmI", {ticket, QString(5000, 'x')}), ticket},
        {"too short to tell", head("WhoAmI", {ticket}).left(12), std::nullopt},
        {"the ticket cut short", head("WhoAmI", {ticket}).left(40), std::nullopt},
        {"an operation without a ticket", head("Echo", {ticket}), QString()},
        {"an unknown operation", head("Unknown", {ticket}), QString()},
        {"no request at all", QByteArray(kMaxRequestHeadSize, 'x'), QString()},
    };
    for (const auto& c : told) {
        const std::optional<QString> found = Endpoint().RequestTicket(c.head);
        EXPECT_EQ(found.has_value(), c.ticket.has_value()) << c.name;
        if (found && c.ticket) {
            EXPECT_EQ(found->isNull(), c.ticket->isNull()) << c.name;
        }
        EXPECT_EQ(found.value_or(QString()), c.ticket.value_or(QString())) << c.name;
    }

    const QByteArray whoAmI = head("WhoAmI", {QString()});
    EXPECT_TRUE(Endpoint().SessionRefusal(whoAmI, ticket).isEmpty()) << "an open session reads on";
    test::ManualClock clock(QDateTime(QDate(2024, 3, 30), QTime(22, 0)));
    const QString expiring = OpenTicket(m_userId);
    EXPECT_EQ(FacadeErrorCode(ErrorOfReply(Endpoint().SessionRefusal(whoAmI, QStringLiteral("junk"))).ErrorCode()),
              kSessionNotFoundCode);
    clock.AdvanceMSecs(std::chrono::milliseconds(m_idleTimeout).count() + 1);
    EXPECT_EQ(FacadeErrorCode(ErrorOfReply(Endpoint().SessionRefusal(whoAmI, expiring)).ErrorCode()), kSessionExpiredCode);
}

TEST_P(ServerEndpointTest, WorkLeftForARollbackIsStoredWhenTheCallFails)
{
    EXPECT_EQ(FacadeErrorCode(ErrorOf(kProbe, "Refuse", {OpenTicket(m_userId)}).ErrorCode()), kWrongUserOrPasswordCode);
    SqlQuery names(Db(), "SELECT name FROM units ORDER BY unit_id");
    names.Exec();
    QStringList stored;
    while (names.Next())
        stored << names.Value(0).toString();
    EXPECT_EQ(stored, (QStringList{"Norrby", "kept"}));
}

TEST_P(ServerEndpointTest, AReplyLeftForAfterTheCommitIsMadeOutsideTheCallsTransaction)
{
    m_dispatcher.Register(kProbe, "Later", [this](CallContext& context, const QCborArray& args) {
        SqlQuery(context.Db(), "INSERT INTO units (name) VALUES (:name)").Bind("name", ArgString(args, 0)).Exec();
        const bool fail = ArgInt(args, 1) != 0;
        context.SetReplyAfterCommit([this, fail] {
            // A second transaction on this thread is refused while the call's is open.
            Transaction own(Db());
            if (fail)
                throw FacadeError(kNoReadAccessCode);
            return QCborArray{UnitCount()};
        });
        return QCborArray{-1};
    });
    const QString ticket = OpenTicket(m_userId);
    const int before = UnitCount();

    EXPECT_EQ(Call(kProbe, "Later", {ticket, "Söderby", 0}), QCborArray{before + 1}) << "the handler's write is committed";
    EXPECT_EQ(ErrorOf(kProbe, "Later", {ticket, "Västerby", 1}).ErrorCode(), kFacadeErrorBase + kNoReadAccessCode);
    EXPECT_EQ(UnitCount(), before + 2) << "what was committed before the reply failed stays";
}

TEST_P(ServerEndpointTest, AnUnknownCoClassOrOperationIsRefusedByName)
{
    const std::pair<const char*, const char*> unknown[] = {
        {"Nobody", "Echo"}, {"Probe", "Nothing"}, {"probe", "Echo"}, {"Probe", "echo"}};
    for (const auto& [coClass, operation] : unknown) {
        const EOleException error = ErrorOf(coClass, operation, {});
        EXPECT_EQ(error.ErrorCode(), kUnknownOperation) << coClass << "." << operation;
        EXPECT_TRUE(error.Message().contains(QStringLiteral("%1.%2").arg(coClass, operation))) << error.Message().toStdString();
    }
}

struct TicketCase {
    const char* name;
    std::function<QCborArray()> args;
    quint32 hresult;
};

TEST_P(ServerEndpointTest, CallsWithoutAnOpenSessionAreRefused)
{
    const quint32 notFound = kFacadeErrorBase + kSessionNotFoundCode;
    const TicketCase cases[] = {
        {"no ticket", [] { return QCborArray{}; }, kFacadeProtocolViolation},
        {"a number", [] { return QCborArray{42}; }, kFacadeProtocolViolation},
        {"not a ticket", [] { return QCborArray{"let-me-in"}; }, notFound},
        {"unknown", [] { return QCborArray{QString(32, QLatin1Char('a'))}; }, notFound},
        {"upper case", [this] { return QCborArray{OpenTicket(m_userId).toUpper()}; }, notFound},
        {"ended",
         [this] {
             const QString ticket = OpenTicket(m_userId);
             SessionStore(m_idleTimeout).End(Db(), ticket);
             return QCborArray{ticket};
         },
         notFound},
        {"user deactivated",
         [this] {
             const QString ticket = OpenTicket(m_userId);
             SqlQuery(Db(), "UPDATE users SET active = :no").Bind("no", false).Exec();
             return QCborArray{ticket};
         },
         notFound},
    };
    for (const TicketCase& ticketCase : cases) {
        const EOleException error = ErrorOf(kProbe, "WhoAmI", ticketCase.args());
        EXPECT_EQ(error.ErrorCode(), ticketCase.hresult) << ticketCase.name << ": " << error.Message().toStdString();
        if (ticketCase.hresult == notFound) {
            EXPECT_EQ(error.Message(), "Session not found") << ticketCase.name;
        }
    }
}

TEST_P(ServerEndpointTest, ASessionExpiresAfterItsIdleTimeoutSinceItsLastUse)
{
    test::ManualClock clock(QDateTime(QDate(2024, 3, 30), QTime(22, 0)));
    const QString ticket = OpenTicket(m_userId);
    const qint64 idleMs = std::chrono::milliseconds(m_idleTimeout).count();

    clock.AdvanceMSecs(idleMs - 1000);
    EXPECT_EQ(Call(kProbe, "WhoAmI", {ticket}).at(0), m_userId);
    clock.AdvanceMSecs(idleMs - 1000); // counted from the last use
    EXPECT_EQ(Call(kProbe, "WhoAmI", {ticket}).at(0), m_userId);
    clock.AdvanceMSecs(idleMs + 1);
    const EOleException expired = ErrorOf(kProbe, "WhoAmI", {ticket});
    EXPECT_EQ(expired.ErrorCode(), kFacadeErrorBase + kSessionExpiredCode);
    EXPECT_EQ(expired.Message(), "Session ticket has expired");
}

struct FailureCase {
    const char* name;
    Failure failure;
    quint32 hresult;
    QString text; // empty: any text
};

TEST_P(ServerEndpointTest, FailuresBecomeTheirRepliesAndLeaveNothingStored)
{
    const QString ticket = OpenTicket(m_userId);
    const FailureCase cases[] = {
        {"FacadeError", Failure::Facade, kFacadeErrorBase + kNoReadAccessCode, "You dont have read access"},
        {"FacadeError with its own text", Failure::FacadeOwnText, kFacadeErrorBase + kClientVersionMismatchCode,
         "versions 1 and 2"},
        {"RaiseFacadeError", Failure::Raised, kFacadeErrorBase + 136, "Message must be sent by owner"},
        {"ConcurrencyError", Failure::Concurrency, kConcurrencyViolation,
         "The record was changed by another user after you read it. Read it again and repeat your change."},
        {"argument error", Failure::Argument, kFacadeProtocolViolation, ""},
        {"StoreError", Failure::Store, kUnexpectedServerError, kInternalText},
        {"std::exception", Failure::Standard, kUnexpectedServerError, kInternalText},
        {"not an exception", Failure::NotAnException, kUnexpectedServerError, kInternalText},
        {"store failure the handler swallowed", Failure::SwallowedStoreError, kUnexpectedServerError, kInternalText},
    };
    for (const FailureCase& failureCase : cases) {
        const EOleException error = ErrorOf(kProbe, "Write", {ticket, failureCase.name, int(failureCase.failure)});
        EXPECT_EQ(error.ErrorCode(), failureCase.hresult) << failureCase.name;
        if (!failureCase.text.isEmpty()) {
            EXPECT_EQ(error.Message(), failureCase.text) << failureCase.name;
        }
        EXPECT_EQ(UnitCount(), 1) << failureCase.name << " left its unit behind";
    }
    EXPECT_EQ(Call(kProbe, "Write", {ticket, "stored", int(Failure::None)}), QCborArray{});
    EXPECT_EQ(UnitCount(), 2);
}

TEST_P(ServerEndpointTest, AnInternalErrorIsLoggedWithItsDetailsWhichTheClientNeverSees)
{
    const QString ticket = OpenTicket(m_userId);
    test::CapturedLog log;
    const EOleException error = ErrorOf(kProbe, "Write", {ticket, "x", int(Failure::Standard)});
    EXPECT_FALSE(error.Message().contains("vector index")) << error.Message().toStdString();
    const QStringList details = log.LinesOf("qor.server");
    ASSERT_EQ(details.size(), 1) << log.Lines().join('\n').toStdString();
    EXPECT_TRUE(details[0].contains("vector index 17 out of range")) << details[0].toStdString();
    EXPECT_TRUE(details[0].contains("Probe.Write")) << details[0].toStdString();
}

TEST_P(ServerEndpointTest, EveryCallLeavesOneRequestLineWithoutItsArgumentsOrTicket)
{
    const QString ticket = OpenTicket(m_userId);
    test::CapturedLog log;
    Call(kProbe, "WhoAmI", {ticket, "Svensson, Karin"});
    ErrorOf(kProbe, "WhoAmI", {QString(32, QLatin1Char('b'))});
    Endpoint().Handle("not cbor");

    const QStringList lines = log.LinesOf("qor.server.request");
    ASSERT_EQ(lines.size(), 3) << log.Lines().join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Probe.WhoAmI user=%1 result=0x00000000 ms=").arg(m_userId)))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith("Probe.WhoAmI user=0 result=0x8004020D ms=")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("?.? user=0 result=0x800706C0 ms=")) << lines[2].toStdString();
    for (const QString& line : log.Lines()) {
        EXPECT_FALSE(line.contains(ticket)) << line.toStdString();
        EXPECT_FALSE(line.contains(QString(32, QLatin1Char('b')))) << line.toStdString();
        EXPECT_FALSE(line.contains("Svensson")) << line.toStdString();
    }
}

TEST_P(ServerEndpointTest, CallsFromSeveralThreadsAtOnceAreEachCommitted)
{
    constexpr int kThreads = 4;
    constexpr int kCallsEach = 10;
    std::atomic<int> failures{0};
    const QString ticket = OpenTicket(m_userId);
    Endpoint();
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                for (int i = 0; i < kCallsEach; ++i) {
                    try {
                        Call(kProbe, "Write", {ticket, QStringLiteral("unit %1-%2").arg(t).arg(i), int(Failure::None)});
                    } catch (const EOleException&) {
                        ++failures;
                    }
                }
            });
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(UnitCount(), 1 + kThreads * kCallsEach);
}

TEST_P(ServerEndpointTest, AReadsOwnRecordIsWrittenAfterItsReadsBeforeTheReplyAndItsFailureFailsTheCall)
{
    m_dispatcher.Register(
        kProbe, "ReadAndRecord",
        [](CallContext& context, const QCborArray& args) {
            const int seen = SqlQuery(context.Db(), "SELECT COUNT(*) FROM units").ExecScalar().toInt();
            const bool fail = ArgInt(args, 1) != 0;
            context.SetWriteAfterRead([name = ArgString(args, 0), fail](Database& database) {
                // On PostgreSQL the call's read-only transaction would refuse this insert.
                SqlQuery(database, "INSERT INTO units (name) VALUES (:name)").Bind("name", name).Exec();
                if (fail)
                    throw FacadeError(kNoReadAccessCode);
            });
            return QCborArray{seen};
        },
        TicketCheck::Required, FacadeAccess::Read);
    const QString ticket = OpenTicket(m_userId);
    const int before = UnitCount();

    EXPECT_EQ(Call(kProbe, "ReadAndRecord", {ticket, "Söderby", 0}), QCborArray{before});
    EXPECT_EQ(UnitCount(), before + 1) << "the record is committed by the time of the reply";
    EXPECT_EQ(ErrorOf(kProbe, "ReadAndRecord", {ticket, "Västerby", 1}).ErrorCode(), kFacadeErrorBase + kNoReadAccessCode);
    EXPECT_EQ(UnitCount(), before + 1) << "a failed record is rolled back";
    EXPECT_FALSE(Db().InTransaction());
}

TEST_P(ServerEndpointTest, EachCallRunsInTheTransactionItsOperationAsksFor)
{
    const auto inTransaction = [](CallContext& context, const QCborArray&) { return QCborArray{context.Db().InTransaction()}; };
    const auto readOnly = [](CallContext& context, const QCborArray&) {
        // PostgreSQL says whether the transaction may write; SQLite has no such setting.
        if (context.Db().Kind() != DatabaseKind::PostgreSQL)
            return QCborArray{QCborValue()};
        return QCborArray{SqlQuery(context.Db(), "SHOW transaction_read_only").ExecScalar().toString() == u"on"};
    };
    m_dispatcher.Register(kProbe, "Reading", inTransaction, TicketCheck::Required, FacadeAccess::Read);
    m_dispatcher.Register(kProbe, "Writing", inTransaction, TicketCheck::Required, FacadeAccess::Write);
    m_dispatcher.Register(kProbe, "Ticketless", inTransaction, TicketCheck::None);
    m_dispatcher.Register(kProbe, "ReadingReadOnly", readOnly, TicketCheck::Required, FacadeAccess::Read);
    m_dispatcher.Register(kProbe, "WritingReadOnly", readOnly, TicketCheck::Required, FacadeAccess::Write);
    const QString ticket = OpenTicket(m_userId);

    EXPECT_EQ(Call(kProbe, "Reading", {ticket}), QCborArray{true});
    EXPECT_EQ(Call(kProbe, "Writing", {ticket}), QCborArray{true});
    EXPECT_EQ(Call(kProbe, "Ticketless", {}), QCborArray{false}) << "logins hash passwords outside any transaction";
    if (Db().Kind() == DatabaseKind::PostgreSQL) {
        EXPECT_EQ(Call(kProbe, "ReadingReadOnly", {ticket}), QCborArray{true});
        EXPECT_EQ(Call(kProbe, "WritingReadOnly", {ticket}), QCborArray{false});
    }
}

TEST_P(ServerEndpointTest, ReadsGoOnWhileAWriteTransactionIsOpen)
{
    const test::ConcurrentDatabase database(SharedDb());
    CoreRows rows(*database.Get());
    const int unitId = rows.AddUnit("Norrby");
    const int userId = rows.AddUser({"berit", "pw"});
    rows.AddMembership(userId, unitId);
    std::promise<void> writing;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    m_dispatcher.Register(kProbe, "HoldWrite", [&](CallContext& context, const QCborArray&) {
        SqlQuery(context.Db(), "INSERT INTO units (name) VALUES ('Held')").Exec();
        writing.set_value();
        released.wait();
        return QCborArray{};
    });
    m_dispatcher.Register(
        kProbe, "CountUnits",
        [](CallContext& context, const QCborArray&) {
            return QCborArray{SqlQuery(context.Db(), "SELECT COUNT(*) FROM units").ExecScalar().toInt()};
        },
        TicketCheck::Required, FacadeAccess::Read);
    ServerEndpoint endpoint(database.Get(), m_dispatcher, ServerOptions{m_idleTimeout});
    Session session;
    session.userId = userId;
    session.unitId = unitId;
    const QString ticket = SessionStore(m_idleTimeout).Open(*database.Get(), session).ticket;
    const auto call = [&](const char* operation) {
        try {
            return DecodeResponse(endpoint.Handle(EncodeRequest(kProbe, operation, {ticket})));
        } catch (const EOleException& error) {
            return QCborArray{error.Message()};
        }
    };
    const int before = rows.Count("units");

    std::future<QCborArray> write = std::async(std::launch::async, [&] { return call("HoldWrite"); });
    writing.get_future().wait();
    // Answered while the write is open, from what was committed before it.
    EXPECT_EQ(call("CountUnits"), QCborArray{before});
    EXPECT_EQ(call("CountUnits"), QCborArray{before});
    release.set_value();
    EXPECT_EQ(write.get(), QCborArray{});
    EXPECT_EQ(call("CountUnits"), QCborArray{before + 1});
}

INSTANTIATE_TEST_SUITE_P(Backends, ServerEndpointTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
