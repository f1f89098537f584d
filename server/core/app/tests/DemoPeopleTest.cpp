/*
 * Fills a database with the demo data and queries it for messages that break a rule about their
 * receiver or sender. Each query selects the offenders, so an empty list passes and a failure
 * prints the names at fault.
 */
#include "DemoData.h"
#include "ServerAssembly.h"
#include "ServerTestDatabase.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The people the demo's messages and letters name are the demo's own users.
class DemoPeopleTest : public test::BackendTest {
protected:
    QList<Migration> Migrations() const override { return ServerMigrations(); }

    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped())
            return;
        InitServerDemo(Db(), DemoOptions{QStringLiteral("pw")});
    }

    // The first column of every row, as text, in the order the database gives them.
    QStringList Texts(const QString& sql)
    {
        SqlQuery query(Db(), sql);
        query.Exec();
        QStringList texts;
        while (query.Next())
            texts << query.Value(0).toString();
        return texts;
    }
};

TEST_P(DemoPeopleTest, TheInboxIsAddressedToUsersOfTheReceivingUnit)
{
    // An empty inbox would have no offenders either, so the table must hold messages first.
    ASSERT_FALSE(Texts(QStringLiteral("SELECT receiver_name FROM in_messages")).isEmpty());
    // Name and unit must match for the same user: a user of that name in another unit does not
    // count.
    EXPECT_EQ(Texts(QStringLiteral("SELECT DISTINCT receiver_name FROM in_messages m WHERE NOT EXISTS "
                                   "(SELECT 1 FROM user_data d JOIN user_units u ON u.user_id = d.user_id "
                                   "WHERE d.name = m.receiver_name AND u.unit_id = m.unit_id)")),
              QStringList());
}

TEST_P(DemoPeopleTest, EveryReceivedMessageComesFromASenderOfTheRegister)
{
    ASSERT_FALSE(Texts(QStringLiteral("SELECT from_eid FROM in_messages")).isEmpty());
    EXPECT_EQ(Texts(QStringLiteral("SELECT DISTINCT from_system_name FROM in_messages WHERE from_address_id IS NULL")),
              QStringList())
        << "a sender registered only after its message came is not known to the processing";
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoPeopleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
