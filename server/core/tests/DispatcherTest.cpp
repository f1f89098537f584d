/*
 * Tests how facade operations are registered, found and called. The first tests register plain
 * handlers and look at what Find returns, without calling them. The last one registers typed
 * operations, whose handlers turn the CBOR arguments into C++ parameters and the result back into
 * a CBOR array, and calls them directly.
 */
#include "CallContext.h"
#include "DataSet.h"
#include "Dispatcher.h"
#include "Error.h"
#include "ServerTestDatabase.h"
#include "SessionStore.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Ignores the context and the arguments; it merely gives a registration a handler.
FacadeHandler Returning(int value)
{
    return [value](CallContext&, const QCborArray&) { return QCborArray{value}; };
}

TEST(DispatcherTest, FindsEachOperationByCoClassAndNameExactly)
{
    Dispatcher dispatcher;
    dispatcher.Register("SessionFacade", "Login", Returning(1), TicketCheck::None);
    // Registered without a TicketCheck, which must come out as Required: an operation is open
    // without a ticket only when it says so.
    dispatcher.Register("SessionFacade", "Logout", Returning(2));
    dispatcher.Register("FrameSet", "Login", Returning(3));

    const FacadeOperation* login = dispatcher.Find("SessionFacade", "Login");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->ticket, TicketCheck::None);
    const FacadeOperation* logout = dispatcher.Find("SessionFacade", "Logout");
    ASSERT_NE(logout, nullptr);
    EXPECT_EQ(logout->ticket, TicketCheck::Required);
    const FacadeOperation* other = dispatcher.Find("FrameSet", "Login");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->ticket, TicketCheck::Required);

    // Class and name are compared with their case, and as a pair: "Logout" exists, but not under
    // "FrameSet".
    EXPECT_EQ(dispatcher.Find("SessionFacade", "login"), nullptr);
    EXPECT_EQ(dispatcher.Find("sessionfacade", "Login"), nullptr);
    EXPECT_EQ(dispatcher.Find("SessionFacade", "ChangePassword"), nullptr);
    EXPECT_EQ(dispatcher.Find("FrameSet", "Logout"), nullptr);
}

TEST(DispatcherTest, RefusesASecondRegistrationOfTheSameOperation)
{
    Dispatcher dispatcher;
    dispatcher.Register("SessionFacade", "Login", Returning(1), TicketCheck::None);
    // This one would require a ticket, so the None found afterwards shows that the first
    // registration still stands.
    EXPECT_THROW(dispatcher.Register("SessionFacade", "Login", Returning(2)), Exception);
    EXPECT_EQ(dispatcher.Find("SessionFacade", "Login")->ticket, TicketCheck::None);
}

constexpr FacadeCoClass kProbe{"Probe"};
// The signature describes what goes over the wire: a delta of rows and a number in, a number out.
constexpr FacadeOp<int(FacadeDelta rows, int extra)> CountRows{kProbe, "CountRows", FacadeAccess::Write};

// A store function registered as it is: it is given the call's database and the rows.
const Database* g_seenDatabase = nullptr;
// Takes a Database and a DataSet by reference where the operation names neither; the registration
// has to fit the parameters. It notes the address of the database so that the test can compare it.
int RowsPlus(Database& database, const DataSet& rows, int extra)
{
    g_seenDatabase = &database;
    return rows.RecordCount() + extra;
}

TEST(DispatcherTest, AStoreFunctionIsGivenTheCallsDatabaseAndTheRowsByReference)
{
    Dispatcher dispatcher;
    dispatcher.Register(CountRows, FacadeCaller::AnyUser, RowsPlus);
    dispatcher.Register(FacadeOp<int(FacadeDelta rows)>{kProbe, "Owned", FacadeAccess::Write}, FacadeCaller::AnyUser,
                        [](CallContext&, std::unique_ptr<DataSet> rows) { return rows->RecordCount(); });

    DataSet rows;
    rows.AddFieldDef({QStringLiteral("ID"), FieldType::Integer});
    for (int id : {1, 2, 3}) {
        rows.Append();
        rows.FieldByIndex(0).SetAsInteger(id);
        rows.Post();
    }
    // All three rows must travel for the counts below to come out.
    const QCborValue wire = FacadeValue::FromDataSet(rows, MarshalOptions::AllRecords);
    const test::TestDatabase database(test::TestBackend::SQLite, {});
    const SessionStore sessions(std::chrono::seconds(60));
    // The context has no session. The handlers are called straight from Find here, and these two
    // run without one.
    CallContext context(*database.Get(), sessions);

    // Three rows plus 10 give 13, wrapped in an array of one element.
    EXPECT_EQ(dispatcher.Find("Probe", "CountRows")->handler(context, {wire, 10}), QCborArray{13});
    EXPECT_EQ(g_seenDatabase, database.Get().get());
    EXPECT_EQ(dispatcher.Find("Probe", "Owned")->handler(context, {wire}), QCborArray{3})
        << "a handler may still take the context and own the rows";
    // The second argument is missing, which must be reported as a protocol error and not filled in
    // with a default.
    EXPECT_THROW(dispatcher.Find("Probe", "CountRows")->handler(context, {wire}), FacadeProtocolError);
}

} // namespace
} // namespace qor
