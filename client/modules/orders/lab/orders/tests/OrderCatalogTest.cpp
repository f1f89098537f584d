/*
 * Checks TLabOrderCatalog against a small in-memory catalogue: filtering, the filter choices,
 * order groups and location codes. The fixture fills the datasets with Rows and moves them into a
 * new catalogue before each test, so the tests don't depend on each other's order. Matches and
 * group members are compared as indices into the orderable analyses, where 0 is P-Glukos and 1 is
 * O'Brien test.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "TestRows.h"
#include "FieldDefBuilders.h"
#include "OrderCatalog.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace LabFacade::Fields;
using namespace FieldDefBuilders;

using test::Rows;

// Glucose and the parents' "O'Brien test" are orderable; haemoglobin is for results only.
class OrderCatalogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        LabFacade::CatalogSet set;
        // These names refer to the members of set, so assigning to them fills the set itself.
        auto& [analyses, locations, categories, groups, members, types, required] = set;
        analyses = Rows({Text(kAnalysis, 50), Text(kSpecimen, 50), Flag(kResultOnly)},
                        {{"P-Glukos", "Plasma", false}, {"B-Hb", "Blod", true}, {"O'Brien test", "Blod", false}});
        locations = Rows({Text(kAnalysis, 50), Text(kLocation, 50), Text(kCode, 25)},
                         {{"P-Glukos", "Arm", "ARM"}, {"P-Glukos", "Finger", "FIN"}});
        // The lower-case p-glukos must still find P-Glukos; the case with term 7 depends on it.
        categories = Rows({Text(kAnalysis, 50), Integer(kTermID), Text(kTermName, 50)},
                          {{"p-glukos", 7, "Kemi"}, {"O'Brien test", 3, "Special"}});
        groups = Rows(
            {Integer(kGroupID), Text(kName, 50), Text(kDescription, 200), Flag(kActive), Flag(kOrderGroup)},
            {{1, "Diabetes", " Yearly check ", true, true}, {2, "Blood only", "", true, true}, {3, "Results", "", true, false}});
        members = Rows({Integer(kGroupID), Text(kAnalysis, 50)}, {{1, "P-Glukos"}, {2, "B-Hb"}, {3, "P-Glukos"}});
        m_catalog.Load(std::move(set));
    }

    TLabOrderCatalog m_catalog;
};

TEST_F(OrderCatalogTest, FindSpecimenAndCategoryFilterTogether)
{
    // An empty text or a term id of 0 leaves that filter out, and the remaining ones must all
    // match: "glu" alone gives 0, but "glu" with Blod gives nothing, since P-Glukos is Plasma.
    // "Hb" finds nothing because B-Hb is result-only.
    const struct {
        const char* find;
        const char* specimen;
        int termId;
        QList<int> matching;
    } cases[] = {{"", "", 0, {0, 1}}, {"glu", "", 0, {0}}, {"", "Blod", 0, {1}},  {"o'b", "", 0, {1}}, {"glu", "Blod", 0, {}},
                 {"", "", 7, {0}},    {"", "", 3, {1}},    {"", "Plasma", 3, {}}, {"Hb", "", 0, {}}};
    for (const auto& c : cases)
        EXPECT_EQ(m_catalog.Matching(QString::fromUtf8(c.find), QString::fromUtf8(c.specimen), c.termId), c.matching)
            << c.find << "/" << c.specimen << "/" << c.termId;
    EXPECT_EQ(m_catalog.Specimens(), QStringList({"Blod", "Plasma"}));
    // Expected by ascending term id, although 7 was loaded before 3.
    EXPECT_EQ(m_catalog.Categories(), (QList<std::pair<int, QString>>{{3, "Special"}, {7, "Kemi"}}));
}

TEST_F(OrderCatalogTest, OrderGroupsHoldTheirOrderableMembersOnly)
{
    const QList<TLabOrderCatalog::Group> groups = m_catalog.OrderGroups();
    // Fatal on failure, because the checks below index groups[0] and groups[1].
    ASSERT_EQ(groups.size(), 2) << "the result group is not offered";
    EXPECT_EQ(groups[0].name, QStringLiteral("Diabetes"));
    EXPECT_EQ(groups[0].description, QStringLiteral("Yearly check"));
    EXPECT_EQ(groups[0].members, QList<int>({0}));
    EXPECT_TRUE(groups[1].members.isEmpty()) << "a result-only member gets no node";
}

TEST_F(OrderCatalogTest, LocationCodesBelongToTheirAnalysisAndLocation)
{
    EXPECT_EQ(m_catalog.LocationsOf(QStringLiteral("p-glukos")), QStringList({"Arm", "Finger"}));
    EXPECT_EQ(m_catalog.LocationCode(QStringLiteral("P-Glukos"), QStringLiteral("Finger")), QStringLiteral("FIN"));
    EXPECT_EQ(m_catalog.LocationCode(QStringLiteral("P-Glukos"), QStringLiteral("Kitchen")), QString());
    EXPECT_EQ(m_catalog.LocationCode(QStringLiteral("P-Glukos"), QStringLiteral("  ")), QString());
    // Arm has a code under P-Glukos only, so asking for it under another analysis gives an empty
    // code.
    EXPECT_EQ(m_catalog.LocationCode(QStringLiteral("O'Brien test"), QStringLiteral("Arm")), QString());
}

} // namespace
} // namespace qor
