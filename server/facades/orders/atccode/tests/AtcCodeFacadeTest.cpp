/*
 * Tests reading the ATC register through the facade, as a member of the unit on each backend of
 * the suite. The demo data serves as the known content, and the helpers reduce a served data set
 * to its list of codes, so that the tests compare both the selection and the order.
 */
#include "ATCCodeFacade.h"
#include "AtcCodeDemoData.h"
#include "AtcCodeServerTest.h"
#include "DataSet.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ATCCodeFacade;

class AtcCodeFacadeTest : public test::AtcCodeServerTest {
protected:
    QStringList CodesOf(int level) { return CodesIn(FacadeProxy::Call({kEmbeddedServerName, m_ticket}, GetAtcCodes, level)); }

    QStringList ChildrenOf(const QString& parent)
    {
        return CodesIn(FacadeProxy::Call({kEmbeddedServerName, m_ticket}, GetChildAtcCodes, parent));
    }

    static QStringList CodesIn(const FacadeDataSet& rows)
    {
        QStringList codes;
        for (rows->First(); !rows->Eof(); rows->Next())
            codes.append(rows->FieldByName(Fields::kAtcCode).AsString());
        return codes;
    }
};

TEST_P(AtcCodeFacadeTest, TheDemoRegisterIsReadWholeOrByLevel)
{
    // The fixture starts with an empty register: the first run must add rows and the second must
    // find them all present.
    ASSERT_GT(AddAtcCodeDemoData(Db()), 0);
    EXPECT_EQ(AddAtcCodeDemoData(Db()), 0);

    // Level 0 asks for the whole register, without a condition on the length.
    const QStringList all = CodesOf(0);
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

    // Level 5 starts with C07AB02, the lowest of the full codes, so the first description is
    // Metoprolol.
    const FacadeDataSet rows = FacadeProxy::Call({kEmbeddedServerName, m_ticket}, GetAtcCodes, 5);
    rows->First();
    EXPECT_EQ(rows->FieldByName(Fields::kDescription).AsString(), QStringLiteral("Metoprolol"));
}

TEST_P(AtcCodeFacadeTest, ChildCodesAreTheNextLevelBelowTheParent)
{
    AddAtcCodeDemoData(Db());
    // A code that looks like a child of N05 but is a level too deep for it, and one that holds
    // the characters a pattern would take as wildcards.
    SqlQuery(Db(), QStringLiteral("INSERT INTO atc_codes (atc_code, description) VALUES ('N05CF02', 'Zolpidem'), "
                                  "('N_5', 'Wild'), ('N%', 'Wild')"))
        .Exec();
    // The length of the trimmed parent decides the length of the children: "" gives 1, "N" gives 3
    // and "N05" gives 4, so N05CF02 with its 7 characters stays out there. "N0" and "N_" have 2
    // characters, which is no level, and N05CF01 is a full code; these find nothing. N% is itself
    // too short to be a child of N.
    const struct {
        const char* parent;
        QStringList children;
    } cases[] = {{"", {"C", "J", "N"}},
                 {"N", {"N02", "N05", "N_5"}},
                 {" N05 ", {"N05C"}},
                 {"N05CF", {"N05CF01", "N05CF02"}},
                 {"N05CF01", {}},
                 {"N0", {}},
                 {"N_", {}},
                 {"X", {}}};
    for (const auto& c : cases)
        EXPECT_EQ(ChildrenOf(QString::fromLatin1(c.parent)), c.children) << c.parent;

    const FacadeDataSet rows = FacadeProxy::Call({kEmbeddedServerName, m_ticket}, GetChildAtcCodes, QStringLiteral("N02BE"));
    rows->First();
    EXPECT_EQ(rows->FieldByName(Fields::kDescription).AsString(), QStringLiteral("Paracetamol"));
}

TEST_P(AtcCodeFacadeTest, AnotherLevelAndAUserOutsideTheUnitAreRefused)
{
    // The levels run from 0 to 5, so 6 and -1 are the nearest values outside.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { CodesOf(6); }), 500);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { CodesOf(-1); }), 500);
    // This test loads no demo data: an empty register is an empty answer and not an error.
    EXPECT_TRUE(CodesOf(0).isEmpty());

    // The session stays open while its user leaves the unit, which shows that membership is
    // checked at the call and not just at login.
    SqlQuery(Db(), QStringLiteral("DELETE FROM user_units WHERE user_id = :user")).Bind(QStringLiteral("user"), m_userId).Exec();
    EXPECT_NE(test::FacadeErrorCodeOf([&] { CodesOf(0); }), test::kNoFacadeError);
    EXPECT_NE(test::FacadeErrorCodeOf([&] { ChildrenOf(QString()); }), test::kNoFacadeError);
}

INSTANTIATE_TEST_SUITE_P(Backends, AtcCodeFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
