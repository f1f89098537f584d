/*
 * Tests reading the ATC code register through the embedded server, as a doctor who is a member of
 * one unit. One test fills the demo register and reads it whole and level by level; the other
 * checks the refusals and starts from an empty register.
 */
#include "ATCCodeFacade.h"
#include "AtcCodeDemoData.h"
#include "AtcCodeFacadeOperations.h"
#include "AtcCodeSchema.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ATCCodeFacade;

class AtcCodeFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override { return CoreMigrations() + AtcCodeMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAtcCodeFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // The base class may have skipped the test, which does not end this function by itself.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_unitId = rows.AddUnit(QStringLiteral("Laegehuset"));
        m_userId = rows.AddUser({"doctor", "pw"});
        m_ticket = OpenSession(m_userId, m_unitId);
    }

    // Returns the codes in the order the server sent them, so the tests check the sorting too.
    QStringList CodesOf(int level)
    {
        const FacadeDataSet rows = FacadeProxy::Call({kEmbeddedServerName, m_ticket}, GetAtcCodes, level);
        QStringList codes;
        for (rows->First(); !rows->Eof(); rows->Next())
            codes.append(rows->FieldByName(Fields::kAtcCode).AsString());
        return codes;
    }

    int m_unitId = 0;
    int m_userId = 0;
    QString m_ticket;
};

TEST_P(AtcCodeFacadeTest, TheDemoRegisterIsReadWholeOrByLevel)
{
    ASSERT_GT(AddAtcCodeDemoData(Db()), 0);
    // The second call adds nothing, so the demo data can be loaded repeatedly.
    EXPECT_EQ(AddAtcCodeDemoData(Db()), 0);

    const QStringList all = CodesOf(0);
    // The levels listed below hold 3, 4, 4, 4 and 5 codes, together the 20 of the whole register.
    ASSERT_EQ(all.size(), 20);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    const struct {
        int level;
        QStringList codes;
    } levels[] = {{1, {"C", "J", "N"}},
                  {2, {"C07", "J01", "N02", "N05"}},
                  {3, {"C07A", "J01C", "N02B", "N05C"}},
                  {4, {"C07AB", "J01CE", "N02BE", "N05CF"}},
                  {5, {"C07AB02", "C07AB05", "J01CE02", "N02BE01", "N05CF01"}}};
    for (const auto& level : levels)
        EXPECT_EQ(CodesOf(level.level), level.codes) << level.level;

    // The first row of level 5 is C07AB02, the lowest of its five codes.
    const FacadeDataSet rows = FacadeProxy::Call({kEmbeddedServerName, m_ticket}, GetAtcCodes, 5);
    rows->First();
    EXPECT_EQ(rows->FieldByName(Fields::kDescription).AsString(), QStringLiteral("Metoprolol"));
}

TEST_P(AtcCodeFacadeTest, AnotherLevelAndAUserOutsideTheUnitAreRefused)
{
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { CodesOf(6); }), 500);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { CodesOf(-1); }), 500);
    // No demo data was added in this test: an empty register is an empty list and not an error.
    EXPECT_TRUE(CodesOf(0).isEmpty());

    // The session stays open while the membership goes, which shows that membership is checked at
    // each call and not just at login.
    SqlQuery(Db(), QStringLiteral("DELETE FROM user_units WHERE user_id = :user"))
        .Bind(QStringLiteral("user"), m_userId)
        .Exec();
    EXPECT_NE(test::FacadeErrorCodeOf([&] { CodesOf(0); }), test::kNoFacadeError);
}

INSTANTIATE_TEST_SUITE_P(Backends, AtcCodeFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
