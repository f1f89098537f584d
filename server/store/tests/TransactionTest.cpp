#include "Database.h"
#include "SqlQuery.h"
#include "StoreTestBackend.h"
#include "Transaction.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace qor {
namespace {

class TransactionTest : public test::BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        Exec("CREATE TABLE notes (id INTEGER PRIMARY KEY, body VARCHAR(40))");
    }

    void AddNote(int id)
    {
        SqlQuery(Db(), "INSERT INTO notes (id, body) VALUES (:id, 'text')").Bind("id", id).Exec();
    }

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
