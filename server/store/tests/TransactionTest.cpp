#include "Database.h"
#include "SqlQuery.h"
#include "StoreTestBackend.h"
#include "Transaction.h"

#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qor {
namespace {

class TransactionTest : public test::StoreBackendTest {
protected:
    void SetUp() override
    {
        StoreBackendTest::SetUp();
        if (IsSkipped())
            return;
        Exec("CREATE TABLE notes (id INTEGER PRIMARY KEY, body VARCHAR(40))");
    }

    void AddNote(int id) { SqlQuery(Db(), "INSERT INTO notes (id, body) VALUES (:id, 'text')").Bind("id", id).Exec(); }

    // Counted on a connection of its own.
    qint64 NotesSeenByAnotherThread()
    {
        qint64 count = -1;
        test::OnAnotherThread([&] { count = Count("FROM notes"); });
        return count;
    }
};

TEST_P(TransactionTest, CommittedWorkIsSeenByOtherConnections)
{
    Transaction transaction(Db());
    AddNote(1);
    AddNote(2);
    transaction.Commit();
    EXPECT_EQ(NotesSeenByAnotherThread(), 2);
    EXPECT_FALSE(Db().InTransaction());
}

struct LeavingCase {
    const char* name;
    std::function<void()> leave;
};

TEST_P(TransactionTest, LeavingWithoutCommitRollsBack)
{
    const LeavingCase cases[] = {
        {"the end of the scope", [] {}},
        {"an exception", [] { throw std::runtime_error("facade call failed"); }},
    };
    for (const LeavingCase& leaving : cases) {
        SCOPED_TRACE(leaving.name);
        try {
            Transaction transaction(Db());
            AddNote(1);
            leaving.leave();
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(Count("FROM notes"), 0);
        EXPECT_FALSE(Db().InTransaction());
    }
}

TEST_P(TransactionTest, NestingIsRefusedAndLeavesTheOuterOneWorking)
{
    Transaction outer(Db());
    AddNote(1);
    EXPECT_THROW(Transaction inner(Db()), StoreError);
    AddNote(2);
    outer.Commit();
    EXPECT_EQ(NotesSeenByAnotherThread(), 2);
}

TEST_P(TransactionTest, AFailedStatementSpoilsTheTransaction)
{
    {
        Transaction transaction(Db());
        AddNote(1);
        EXPECT_THROW(AddNote(1), StoreError); // duplicate key, caught by a careless caller
        EXPECT_THROW(AddNote(2), StoreError);
        try {
            transaction.Commit();
            ADD_FAILURE() << "a transaction with a failed statement committed";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.Kind(), StoreErrorKind::Unique);
        }
    }
    EXPECT_EQ(NotesSeenByAnotherThread(), 0);
}

TEST_P(TransactionTest, NoteFailureSpoilsTheTransaction)
{
    {
        Transaction transaction(Db());
        AddNote(1);
        Db().NoteFailure(StoreErrorKind::Other);
        EXPECT_THROW(transaction.Commit(), StoreError);
    }
    EXPECT_EQ(Count("FROM notes"), 0);
}

TEST_P(TransactionTest, AFailingCommitThrowsAndTheNextTransactionStartsClean)
{
    Exec("CREATE TABLE parents (id INTEGER PRIMARY KEY)");
    Exec("CREATE TABLE children (id INTEGER PRIMARY KEY, "
         "parent INTEGER REFERENCES parents (id) DEFERRABLE INITIALLY DEFERRED)");
    {
        Transaction transaction(Db());
        SqlQuery(Db(), "INSERT INTO children (id, parent) VALUES (1, 99)").Exec(); // checked at commit
        try {
            transaction.Commit();
            FAIL() << "the commit ignored a deferred foreign key";
        } catch (const StoreError& error) {
            EXPECT_EQ(error.Kind(), StoreErrorKind::Constraint) << error.what();
        }
    }
    EXPECT_EQ(Count("FROM children"), 0);

    Transaction next(Db());
    AddNote(1);
    next.Commit();
    EXPECT_EQ(Count("FROM notes"), 1);
}

TEST_P(TransactionTest, CommittingTwiceIsAnError)
{
    Transaction transaction(Db());
    AddNote(1);
    transaction.Commit();
    EXPECT_THROW(transaction.Commit(), StoreError);
    EXPECT_EQ(Count("FROM notes"), 1);
}

// Transactions in a write group: each commits into the group, a failed or abandoned one
// undoes its own work alone, and nothing is seen elsewhere before the group commits.
TEST_P(TransactionTest, AWriteGroupCommitsItsTransactionsTogetherAndUndoesAFailedOneAlone)
{
    WriteGroup group(Db());
    for (int id : {1, 2}) {
        Transaction transaction(Db());
        AddNote(id);
        transaction.Commit();
    }
    if (GetParam() != test::Backend::SQLiteMemory) { // its other connections wait for the writer
        EXPECT_EQ(NotesSeenByAnotherThread(), 0);
    }
    {
        Transaction failing(Db());
        AddNote(3);
        EXPECT_THROW(AddNote(1), StoreError); // a key the group's own earlier work holds
        EXPECT_THROW(failing.Commit(), StoreError);
    }
    {
        Transaction abandoned(Db());
        AddNote(4);
    }
    Transaction last(Db());
    AddNote(5);
    last.Commit();
    group.Commit();
    EXPECT_EQ(NotesSeenByAnotherThread(), 3);
    EXPECT_EQ(Count("FROM notes WHERE id IN (1, 2, 5)"), 3);
    EXPECT_FALSE(Db().InTransaction());
}

struct GroupEndCase {
    const char* name;
    std::function<void(Database&)> inLastTransaction;
    bool commitLast;
    bool commitGroup; // and see it fail
};

// A group that is left, whose commit fails, or whose transaction the database gave up keeps
// nothing, and the thread's next transaction starts clean.
TEST_P(TransactionTest, AWriteGroupThatDoesNotCommitKeepsNothing)
{
    Exec("CREATE TABLE parents (id INTEGER PRIMARY KEY)");
    Exec("CREATE TABLE children (id INTEGER PRIMARY KEY, "
         "parent INTEGER REFERENCES parents (id) DEFERRABLE INITIALLY DEFERRED)");
    const GroupEndCase cases[] = {
        {"left without a commit", [](Database&) {}, true, false},
        {"a constraint checked at the commit",
         [](Database& db) { SqlQuery(db, "INSERT INTO children (id, parent) VALUES (1, 99)").Exec(); }, true, true},
        {"the transaction given up", [](Database& db) { SqlQuery(db, "ROLLBACK").Exec(); }, false, true},
    };
    for (const GroupEndCase& end : cases) {
        SCOPED_TRACE(end.name);
        {
            WriteGroup group(Db());
            {
                Transaction first(Db());
                AddNote(1);
                first.Commit();
            }
            {
                Transaction last(Db());
                end.inLastTransaction(Db());
                if (end.commitLast)
                    last.Commit();
            }
            if (end.commitGroup) {
                EXPECT_THROW(group.Commit(), StoreError);
            }
        }
        EXPECT_EQ(Count("FROM notes"), 0);
        EXPECT_EQ(Count("FROM children"), 0);
        Transaction next(Db());
        AddNote(7);
        next.Commit();
        Exec("DELETE FROM notes");
    }
}

TEST_P(TransactionTest, AStatementAfterATransactionWithoutStatementsRunsOnItsOwn)
{
    for (const bool commit : {true, false}) {
        SCOPED_TRACE(commit ? "committed" : "rolled back");
        {
            Transaction empty(Db(), commit ? TransactionMode::Write : TransactionMode::Read);
            if (commit)
                empty.Commit();
        }
        AddNote(commit ? 1 : 2);
        EXPECT_FALSE(Db().InTransaction());
        EXPECT_EQ(NotesSeenByAnotherThread(), commit ? 1 : 2);
    }
}

TEST_P(TransactionTest, AReadingTransactionReadsOneSnapshotFromItsFirstStatement)
{
    if (GetParam() == test::Backend::SQLiteMemory)
        GTEST_SKIP() << "without a write-ahead log a writer waits for the reader";
    AddNote(1);
    Transaction reading(Db(), TransactionMode::Read);
    EXPECT_EQ(Count("FROM notes"), 1);
    test::OnAnotherThread([&] { AddNote(2); });
    EXPECT_EQ(Count("FROM notes"), 1);
    EXPECT_EQ(Scalar("SELECT MAX(id) FROM notes").toInt(), 1);
    reading.Commit();
    EXPECT_EQ(Count("FROM notes"), 2);
}

// A thread that defers its reading transactions' COMMIT: each later statement and transaction
// reads what was committed meanwhile, and the last read ends when the thread says so.
TEST_P(TransactionTest, ADeferredReadCommitEndsBeforeTheNextStatement)
{
    if (GetParam() == test::Backend::SQLiteMemory)
        GTEST_SKIP() << "without a write-ahead log a writer waits for the reader";
    Db().DeferReadCommits();
    const auto readNotes = [this] {
        Transaction reading(Db(), TransactionMode::Read);
        const qint64 notes = Count("FROM notes");
        reading.Commit();
        EXPECT_FALSE(Db().InTransaction());
        return notes;
    };
    EXPECT_EQ(readNotes(), 0);
    test::OnAnotherThread([&] { AddNote(1); });
    EXPECT_EQ(readNotes(), 1);
    test::OnAnotherThread([&] { AddNote(2); });
    EXPECT_EQ(Count("FROM notes"), 2);
    AddNote(3);
    EXPECT_EQ(NotesSeenByAnotherThread(), 3);

    const qint64 backend = IsPostgres() ? Scalar("SELECT pg_backend_pid()").toLongLong() : 0;
    const auto backendState = [&] {
        QString state;
        test::OnAnotherThread([&] {
            state = SqlQuery(Db(), "SELECT state FROM pg_stat_activity WHERE pid = :pid")
                        .Bind("pid", backend)
                        .ExecScalar()
                        .toString();
        });
        return state;
    };
    EXPECT_EQ(readNotes(), 3);
    if (IsPostgres()) {
        EXPECT_EQ(backendState(), "idle in transaction");
        Db().EndDeferredCommit();
        EXPECT_EQ(backendState(), "idle");
    }
}

// A transaction's check reads in the transaction, with its first statement or at its commit when
// it has none; a refused check spoils the transaction, which then keeps nothing, and leaves
// the connection ready for the next one. The statement a check is prepared as serves a query of
// the same text afterwards.
TEST_P(TransactionTest, ATransactionsCheckGoesWithItsFirstStatementAndItsRefusalKeepsNothing)
{
    struct CheckCase {
        const char* name;
        int checkedId;
        bool accept;
        bool writes;
    };
    const CheckCase cases[] = {
        {"accepted, with a statement", 1, true, true}, {"accepted, at the commit", 1, true, false},
        {"refused, with a statement", 1, false, true}, {"refused, at the commit", 1, false, false},
        {"without a row, accepted", 99, true, true},   {"accepted again, with a statement", 1, true, true},
    };
    AddNote(1);
    const QString checkStatement = QStringLiteral("SELECT id, body FROM notes WHERE id = :id");
    int nextId = 2;
    for (const CheckCase& checkCase : cases) {
        SCOPED_TRACE(checkCase.name);
        std::optional<std::optional<QVariantList>> seen;
        const qint64 notesBefore = Count("FROM notes");
        const bool committed = [&] {
            Transaction transaction(Db());
            try {
                // On SQLite the check is made at once.
                Db().CheckInTransaction(
                    {checkStatement, {{QStringLiteral("id"), checkCase.checkedId}}, [&](const std::optional<QVariantList>& row) {
                         seen = row;
                         return checkCase.accept;
                     }});
                if (checkCase.writes)
                    AddNote(nextId++);
                transaction.Commit();
                return true;
            } catch (const StoreError&) {
                EXPECT_THROW(AddNote(nextId++), StoreError);
                return false;
            }
        }();
        EXPECT_EQ(committed, checkCase.accept);
        ASSERT_TRUE(seen.has_value());
        if (checkCase.checkedId == 1) {
            EXPECT_EQ(*seen, (QVariantList{1, QStringLiteral("text")}));
        } else {
            EXPECT_FALSE(seen->has_value());
        }
        EXPECT_FALSE(Db().InTransaction());
        EXPECT_EQ(NotesSeenByAnotherThread(), notesBefore + (committed && checkCase.writes ? 1 : 0));
    }
    SqlQuery same(Db(), checkStatement);
    EXPECT_EQ(same.Bind("id", 1).ExecScalar().toInt(), 1);
    AddNote(nextId);
    EXPECT_EQ(NotesSeenByAnotherThread(), Count("FROM notes"));
    EXPECT_THROW(Db().CheckInTransaction({checkStatement, {}, [](const auto&) { return true; }}), StoreError);
}

TEST_P(TransactionTest, AnExclusiveTransactionCommitsLikeAnother)
{
    Transaction transaction(Db(), TransactionMode::Exclusive);
    AddNote(1);
    transaction.Commit();
    EXPECT_EQ(NotesSeenByAnotherThread(), 1);
}

QOR_ALL_BACKENDS(TransactionTest);

} // namespace
} // namespace qor
