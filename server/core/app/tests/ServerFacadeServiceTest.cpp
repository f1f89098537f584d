/*
 * Checks how the service spreads calls over its workers and what reaches the caller in reply. The
 * tests register small handlers under the facade name "Probe", start a service with one worker of
 * each kind, and submit encoded requests whose replies arrive through callbacks. HeldCall fixes
 * the timing without sleeping: a test waits until a handler has arrived, sends other calls while
 * that one is occupied, and then releases it. Handlers refer to objects of the test, so the
 * service is declared after those objects and is destroyed before them.
 */
#include "CallContext.h"
#include "Database.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeWire.h"
#include "QtPrinters.h"
#include "ServerEndpoint.h"
#include "ServerFacadeService.h"
#include "ServerTestData.h"
#include "ServerTestDatabase.h"
#include "SessionStore.h"
#include "SqlQuery.h"

#include <atomic>
#include <future>
#include <tuple>
#include <gtest/gtest.h>

namespace qor {
namespace {

// A call that waits in its handler until released, and says when it got there.
struct HeldCall {
    // Set by Hold() on the worker's thread and awaited by the test. A promise can be set only
    // once, so a HeldCall serves a single call.
    std::promise<void> arrived;
    std::promise<void> release;
    // Must be declared after release, from which it is initialized. The wait goes through this
    // stored future because get_future() may be called just once on a promise.
    std::shared_future<void> released = release.get_future().share();

    QCborArray Hold()
    {
        arrived.set_value();
        released.wait();
        return QCborArray{"held"};
    }

    // The handler keeps a pointer to this object, which must stay in place until the call has been
    // answered.
    FacadeHandler Handler()
    {
        return [this](CallContext&, const QCborArray&) { return Hold(); };
    }
};

class ServerFacadeServiceTest : public test::BackendTest {
protected:
    // The ticket of a session of anna's at Norrby.
    static QString AnnasTicket(Database& database)
    {
        // The unit Norrby is a row in units and is included in the totals that the tests below
        // expect.
        test::CoreRows rows(database);
        Session session;
        session.userId = rows.AddUser({"anna", "pw"});
        session.unitId = rows.AddUnit("Norrby");
        rows.AddMembership(session.userId, session.unitId);
        // The store is gone after this line; the ticket works later because the session is kept in
        // the database. One hour is far longer than a test takes.
        return SessionStore(std::chrono::hours(1)).Open(database, session).ticket;
    }

    std::future<QCborArray> Submit(ServerFacadeService& service, const char* operation, const QCborArray& args)
    {
        // The callback may run after this function has returned, so it shares ownership of the
        // promise. DecodeResponse throws on an error reply, and here it would do so on the
        // replying thread; calls that are meant to be refused are therefore submitted directly and
        // their bytes decoded in the test.
        auto reply = std::make_shared<std::promise<QCborArray>>();
        std::future<QCborArray> result = reply->get_future();
        service.Submit(EncodeRequest("Probe", operation, args), {},
                       [reply](QByteArray bytes) { reply->set_value(DecodeResponse(bytes)); });
        return result;
    }
};

// One worker of each kind: a write holding its worker holds up neither a read nor a login, a
// read neither a write nor a login, a login that takes long none of the calls.
TEST_P(ServerFacadeServiceTest, LoginsReadsAndWritesRunOnWorkersOfTheirOwn)
{
    const test::ConcurrentDatabase database(SharedDb());
    const QString ticket = AnnasTicket(*database.Get());
    HeldCall heldWrite;
    HeldCall heldRead;
    HeldCall heldLogin;
    Dispatcher dispatcher;
    // Without further arguments a call needs a ticket and counts as a write.
    dispatcher.Register("Probe", "HeldWrite", heldWrite.Handler());
    dispatcher.Register("Probe", "HeldRead", heldRead.Handler(), TicketCheck::Required, FacadeAccess::Read);
    dispatcher.Register("Probe", "HeldLogin", heldLogin.Handler(), TicketCheck::None);
    const auto answer = [](const char* text) { return [text](CallContext&, const QCborArray&) { return QCborArray{text}; }; };
    dispatcher.Register("Probe", "Write", answer("write"));
    dispatcher.Register("Probe", "Read", answer("read"), TicketCheck::Required, FacadeAccess::Read);
    dispatcher.Register("Probe", "Login", answer("login"), TicketCheck::None);
    // One worker of each kind is what gives the test its force: with a second one, a call put on
    // the wrong kind of worker could still be served.
    ServerFacadeService service(std::make_shared<ServerEndpoint>(database.Get(), dispatcher), ServerWorkerOptions{1, 1, 1});

    struct HoldCase {
        const char* held;
        HeldCall& call;
        QCborArray args;
    };
    const HoldCase holds[] = {{"HeldWrite", heldWrite, {ticket}}, {"HeldRead", heldRead, {ticket}}, {"HeldLogin", heldLogin, {}}};
    for (const HoldCase& hold : holds) {
        std::future<QCborArray> held = Submit(service, hold.held, hold.args);
        // Waits until the worker is really occupied; otherwise the calls below could be served
        // before the held one starts.
        hold.call.arrived.get_future().wait();
        for (const auto& [operation, args, expected] :
             {std::tuple{"Write", QCborArray{ticket}, "write"}, std::tuple{"Read", QCborArray{ticket}, "read"},
              std::tuple{"Login", QCborArray{}, "login"}}) {
            // A call of the held kind would wait for the very worker that is held, and get() would
            // not return. HeldWrite ends with Write, so Write is skipped in its round; the three
            // rounds make two calls each, six in all.
            if (QString(hold.held).endsWith(operation))
                continue;
            EXPECT_EQ(Submit(service, operation, args).get(), QCborArray{expected}) << operation << " beside " << hold.held;
        }
        hold.call.release.set_value();
        EXPECT_EQ(held.get(), QCborArray{"held"}) << hold.held;
    }
}

// The reply a call leaves for after its commit (an outside register asked) waits on a worker of
// its own: the only database worker serves the next read meanwhile.
TEST_P(ServerFacadeServiceTest, AReplyWaitingForAnOutsideServiceHoldsNoDatabaseWorker)
{
    const test::ConcurrentDatabase database(SharedDb());
    const QString ticket = AnnasTicket(*database.Get());
    HeldCall outside;
    Dispatcher dispatcher;
    dispatcher.Register(
        "Probe", "AskOutside",
        [&outside](CallContext& context, const QCborArray&) {
            // The result of this function becomes the reply. The empty array that the handler
            // returns is not what the caller gets, as the last check expects "held".
            context.SetReplyAfterCommit([&outside] { return outside.Hold(); });
            return QCborArray{};
        },
        TicketCheck::Required, FacadeAccess::Read);
    dispatcher.Register(
        "Probe", "Read", [](CallContext&, const QCborArray&) { return QCborArray{"read"}; }, TicketCheck::Required,
        FacadeAccess::Read);
    ServerFacadeService service(std::make_shared<ServerEndpoint>(database.Get(), dispatcher), ServerWorkerOptions{1, 1, 1, 1});

    std::future<QCborArray> asked = Submit(service, "AskOutside", {ticket});
    // Arrival is signalled from inside the reply function, so the handler itself has ended by now
    // and only the outside wait is left.
    outside.arrived.get_future().wait();
    EXPECT_EQ(Submit(service, "Read", {ticket}).get(), QCborArray{"read"});
    outside.release.set_value();
    EXPECT_EQ(asked.get(), QCborArray{"held"});
}

// A read's own record waits for the writer on a writing worker: the only reading worker serves
// the next read meanwhile, and the record is stored before the read is answered.
TEST_P(ServerFacadeServiceTest, AReadsRecordWaitsForTheWriterOnAWritingWorker)
{
    const test::ConcurrentDatabase database(SharedDb());
    const QString ticket = AnnasTicket(*database.Get());
    HeldCall heldWrite;
    Dispatcher dispatcher;
    dispatcher.Register("Probe", "HeldWrite", [&heldWrite](CallContext& context, const QCborArray&) {
        // The insert comes before the wait so that the transaction has uncommitted work while it
        // is held; on SQLite that keeps other writers out. Waiting alone would occupy the worker
        // but not the database.
        SqlQuery(context.Db(), "INSERT INTO units (name) VALUES ('Held')").Exec();
        return heldWrite.Hold();
    });
    dispatcher.Register(
        "Probe", "ReadAndRecord",
        [](CallContext& context, const QCborArray&) {
            context.SetWriteAfterRead([](Database& db) { SqlQuery(db, "INSERT INTO units (name) VALUES ('Recorded')").Exec(); });
            return QCborArray{"read and recorded"};
        },
        TicketCheck::Required, FacadeAccess::Read);
    dispatcher.Register(
        "Probe", "Read", [](CallContext&, const QCborArray&) { return QCborArray{"read"}; }, TicketCheck::Required,
        FacadeAccess::Read);
    ServerFacadeService service(std::make_shared<ServerEndpoint>(database.Get(), dispatcher), ServerWorkerOptions{1, 1, 1});

    std::future<QCborArray> held = Submit(service, "HeldWrite", {ticket});
    heldWrite.arrived.get_future().wait();
    // Submitted before the plain read, so the only reading worker gets to it first.
    std::future<QCborArray> recorded = Submit(service, "ReadAndRecord", {ticket});
    std::future<QCborArray> read = Submit(service, "Read", {ticket});
    // A bounded wait instead of get(): if the read were stuck behind the held write, get() would
    // block before the release and the test would hang. The outcome is kept and checked after the
    // release.
    const bool readServed = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    heldWrite.release.set_value();
    EXPECT_TRUE(readServed) << "the record held the only reading worker";
    EXPECT_EQ(read.get(), QCborArray{"read"});
    EXPECT_EQ(held.get(), QCborArray{"held"});
    // This answer implies a stored record, so the count in the next line needs no further waiting.
    EXPECT_EQ(recorded.get(), QCborArray{"read and recorded"});
    EXPECT_EQ(test::CoreRows(*database.Get()).Count("units"), 3); // Norrby, Held, Recorded
}

// Writes queued behind a held one: each is answered with its own result only once its work is
// committed (another connection sees it then), and a failing one undoes its own work alone.
TEST_P(ServerFacadeServiceTest, QueuedWritesAreAnsweredOnceCommittedAndAFailingOneUndoesItsOwnWork)
{
    const test::ConcurrentDatabase database(SharedDb());
    const QString ticket = AnnasTicket(*database.Get());
    HeldCall heldWrite;
    Dispatcher dispatcher;
    dispatcher.Register("Probe", "HeldWrite", heldWrite.Handler());
    dispatcher.Register("Probe", "AddUnit", [](CallContext& context, const QCborArray& args) {
        // The handler's arguments begin after the ticket: the request sends ticket and name, and
        // the name is at index 0 here.
        const QString name = args.at(0).toString();
        SqlQuery(context.Db(), "INSERT INTO units (name) VALUES (:name)").Bind("name", name).Exec();
        // Thrown after the insert, so that there is work to undo.
        if (name == "Refused")
            throw FacadeError(1, "refused");
        return QCborArray{name};
    });
    ServerFacadeService service(std::make_shared<ServerEndpoint>(database.Get(), dispatcher), ServerWorkerOptions{1, 1, 1});
    // The thread of its own makes the count use another connection than the worker that replies,
    // which would see its own row even before the commit.
    const auto unitsNamed = [&database](const QString& name) {
        return std::async(std::launch::async,
                          [&database, name] {
                              return SqlQuery(*database.Get(), "SELECT COUNT(*) FROM units WHERE name = :name")
                                  .Bind("name", name)
                                  .ExecScalar()
                                  .toInt();
                          })
            .get();
    };
    struct Answer {
        QByteArray reply;
        int unitsSeenThen = -1;
    };

    std::future<QCborArray> held = Submit(service, "HeldWrite", {ticket});
    heldWrite.arrived.get_future().wait();
    const QStringList names = {"First", "Refused", "Second", "Third"};
    std::vector<std::future<Answer>> answers;
    for (const QString& name : names) {
        auto answer = std::make_shared<std::promise<Answer>>();
        answers.push_back(answer->get_future());
        service.Submit(EncodeRequest("Probe", "AddUnit", {ticket, name}), {}, [answer, name, &unitsNamed](QByteArray bytes) {
            // Counted within the callback, at the moment of the answer; a count taken later could
            // not reveal an answer sent before its commit.
            answer->set_value({bytes, unitsNamed(name)});
        });
    }
    // The four writes have been submitted by now, so they are waiting together when the writer
    // becomes free.
    heldWrite.release.set_value();
    EXPECT_EQ(held.get(), QCborArray{"held"});
    for (qsizetype i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i].toStdString());
        const Answer answer = answers[size_t(i)].get();
        if (names[i] == "Refused") {
            EXPECT_THROW(DecodeResponse(answer.reply), EOleException);
            EXPECT_EQ(answer.unitsSeenThen, 0);
        } else {
            EXPECT_EQ(DecodeResponse(answer.reply), QCborArray{names[i]});
            EXPECT_EQ(answer.unitsSeenThen, 1);
        }
    }
    EXPECT_EQ(test::CoreRows(*database.Get()).Count("units"), 4); // Norrby and three
}

TEST_P(ServerFacadeServiceTest, AMalformedRequestIsAnsweredByTheEndpoint)
{
    ServerFacadeService service(std::make_shared<ServerEndpoint>(SharedDb(), Dispatcher()), ServerWorkerOptions{1, 1, 1});
    std::promise<QByteArray> reply;
    service.Submit(QByteArray("\xff not cbor"), {}, [&](QByteArray bytes) { reply.set_value(bytes); });
    try {
        DecodeResponse(reply.get_future().get());
        FAIL() << "a result for a malformed request";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation);
    }
}

// A write's preparation (a document parsed) runs before a writer takes the call: while it takes
// long, another write is stored and answered; the handler then gets what it made, and a failing
// preparation fails its call before the handler runs.
TEST_P(ServerFacadeServiceTest, AWritesPreparationHoldsNoWriter)
{
    const test::ConcurrentDatabase database(SharedDb());
    const QString ticket = AnnasTicket(*database.Get());
    HeldCall preparing;
    bool refusedHandlerRan = false;
    Dispatcher dispatcher;
    dispatcher.Register("Probe", "Parse", [](CallContext& context, const QCborArray&) {
        // any_cast throws when the stored type is a different one, so the preparation has to put a
        // QString into the std::any.
        return QCborArray{std::any_cast<QString>(context.Prepared())};
    });
    dispatcher.SetPreparation("Probe", "Parse", [&preparing](CallContext&, const QCborArray& args) {
        preparing.Hold();
        return std::any(QStringLiteral("parsed ") + args.at(0).toString());
    });
    dispatcher.Register("Probe", "Refused", [&refusedHandlerRan](CallContext&, const QCborArray&) {
        refusedHandlerRan = true;
        return QCborArray{};
    });
    dispatcher.SetPreparation("Probe", "Refused",
                              [](CallContext&, const QCborArray&) -> std::any { throw FacadeError(273, "too large"); });
    dispatcher.Register("Probe", "Write", [](CallContext& context, const QCborArray&) {
        SqlQuery(context.Db(), "INSERT INTO units (name) VALUES ('Meanwhile')").Exec();
        return QCborArray{"written"};
    });
    ServerFacadeService service(std::make_shared<ServerEndpoint>(database.Get(), dispatcher), ServerWorkerOptions{1, 1, 1});

    std::future<QCborArray> parsed = Submit(service, "Parse", {ticket, "report"});
    preparing.arrived.get_future().wait();
    std::future<QCborArray> written = Submit(service, "Write", {ticket});
    // Bounded so that the release below follows even when the write is stuck behind the
    // preparation; the outcome is checked afterwards.
    const bool writeServed = written.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    preparing.release.set_value();
    EXPECT_TRUE(writeServed) << "the preparation held the writer";
    EXPECT_EQ(written.get(), QCborArray{"written"});
    EXPECT_EQ(parsed.get(), QCborArray{"parsed report"});

    std::promise<QByteArray> refusedReply;
    service.Submit(EncodeRequest("Probe", "Refused", {ticket}), {},
                   [&refusedReply](QByteArray bytes) { refusedReply.set_value(bytes); });
    const QByteArray refused = refusedReply.get_future().get();
    // Stays 0 if the reply decodes as a result, and the comparison below then fails.
    quint32 refusal = 0;
    try {
        DecodeResponse(refused);
    } catch (const EOleException& error) {
        refusal = error.ErrorCode();
    }
    EXPECT_EQ(refusal, kFacadeErrorBase + 273);
    EXPECT_FALSE(refusedHandlerRan);
}

// What a stranger sends is not parsed: without a valid ticket, or an admin level the operation
// needs, the call is refused before its preparation runs.
TEST_P(ServerFacadeServiceTest, APreparationRunsOnlyForACallerTheOperationAdmits)
{
    const QString ticket = AnnasTicket(Db());
    // Atomic because the preparations count on the service's threads while the test reads the
    // value on its own.
    std::atomic<int> prepared = 0;
    Dispatcher dispatcher;
    for (const auto& [name, caller] : {std::pair{"ForUsers", FacadeCaller::AnyUser},
                                       std::pair{"ForSystemAdministrators", FacadeCaller::SystemAdministrator}}) {
        dispatcher.Register("Probe", name, caller, [](CallContext&, const QCborArray&) { return QCborArray{"done"}; });
        dispatcher.SetPreparation("Probe", name, [&prepared](CallContext&, const QCborArray&) {
            ++prepared;
            return std::any();
        });
    }
    ServerFacadeService service(std::make_shared<ServerEndpoint>(SharedDb(), dispatcher), ServerWorkerOptions{1, 1, 1});
    // Gives the error code of a reply, or 0 for a result. The callback may refer to the local
    // promise because get() waits for it to be set.
    const auto errorOf = [&service](const char* operation, const QCborArray& args) {
        std::promise<QByteArray> reply;
        service.Submit(EncodeRequest("Probe", operation, args), {}, [&reply](QByteArray bytes) { reply.set_value(bytes); });
        const QByteArray bytes = reply.get_future().get();
        try {
            DecodeResponse(bytes);
        } catch (const EOleException& error) {
            return error.ErrorCode();
        }
        return quint32(0);
    };

    EXPECT_EQ(errorOf("ForUsers", {QStringLiteral("not-a-ticket")}), FacadeError(kSessionNotFoundCode).HResult());
    EXPECT_EQ(errorOf("ForSystemAdministrators", {ticket}), FacadeError(kAdminRightsRequiredCode).HResult());
    EXPECT_EQ(prepared, 0);
    // The admitted call brings the counter to 1, which shows that the 0 above is due to the
    // refusals and not to a preparation that never runs.
    EXPECT_EQ(errorOf("ForUsers", {ticket}), 0u);
    EXPECT_EQ(prepared, 1);
}

// The listener's early session check: a head that names a ticketed call goes to a database
// worker, which answers the session's refusal or nothing; other heads read on at once.
TEST_P(ServerFacadeServiceTest, ASessionIsCheckedFromARequestsHead)
{
    const test::ConcurrentDatabase database(SharedDb());
    const QString ticket = AnnasTicket(*database.Get());
    Dispatcher dispatcher;
    dispatcher.Register("Probe", "Store", [](CallContext&, const QCborArray&) { return QCborArray{}; });
    dispatcher.Register(
        "Probe", "Login", [](CallContext&, const QCborArray&) { return QCborArray{}; }, TicketCheck::None);
    ServerFacadeService service(std::make_shared<ServerEndpoint>(database.Get(), dispatcher), ServerWorkerOptions{1, 1, 1});
    // Builds a request of more than 5000 bytes and keeps the first 300, so the arguments are cut
    // off and the bytes do not decode as a whole request.
    const auto head = [](const char* operation, const QString& first) {
        return EncodeRequest("Probe", QLatin1String(operation), {first, QString(5000, 'x')}).left(300);
    };
    // There are three outcomes: nullopt when CheckSession returns false and gives no verdict, an
    // empty array when reading may go on, and otherwise the encoded refusal.
    const auto check = [&service](const QByteArray& bytes) -> std::optional<QByteArray> {
        auto refusal = std::make_shared<std::promise<QByteArray>>();
        std::future<QByteArray> checked = refusal->get_future();
        if (!service.CheckSession(bytes, [refusal](QByteArray reply) { refusal->set_value(std::move(reply)); }))
            return std::nullopt;
        return checked.get();
    };
    const auto refusalCode = [](const std::optional<QByteArray>& reply) -> quint32 {
        try {
            DecodeResponse(reply.value_or(QByteArray()));
        } catch (const EOleException& error) {
            return error.ErrorCode();
        }
        return 0;
    };
    EXPECT_EQ(refusalCode(check(head("Store", QStringLiteral("junk")))), kFacadeErrorBase + kSessionNotFoundCode);
    EXPECT_EQ(check(head("Store", ticket)), QByteArray()) << "an open session reads on";
    // The junk value is no obstacle here: Login was registered with TicketCheck::None, so its
    // first argument is not taken for a ticket.
    EXPECT_EQ(check(head("Login", QStringLiteral("junk"))), QByteArray()) << "a call without a session";
    EXPECT_EQ(check(head("Store", ticket).left(20)), std::nullopt) << "too short to tell";
}

// Runs each TEST_P above once for each backend that AllBackends() returns, with a name for the
// backend from BackendParamName.
INSTANTIATE_TEST_SUITE_P(Backends, ServerFacadeServiceTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
