/*
 * Checks which articles, article items and item types the item statistics calls of the economy
 * facade answer, for one cash register session or for a module over a period. SetUp stores the
 * articles and two receipts straight in the database, a week apart at different cash registers, so
 * that both the session and the dates decide what is answered. The tests then call the facade as
 * anna and compare names and order, and also the error codes of refused calls. The suite runs once
 * for each backend.
 */
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EcItemStatisticsFacade.h"
#include "EconomyWorld.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace itemstats = EcItemStatisticsFacade;

// Two item types of the clinic, the second of Type 1; the articles X-ray (item A1) and Blood test
// (items A2 and B1) sold in desk 1's session, Vaccine only in desk 2's a week later.
class ItemStatisticsTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // inserts below would still run.
        if (IsSkipped())
            return;
        m_typeA = AddItemType(m_clinic, QStringLiteral("Visit"));
        m_typeB = AddItemType(m_clinic, QStringLiteral("Fee group"), 1);
        m_a1 = AddTypedItem(m_typeA, QStringLiteral("A1"));
        m_a2 = AddTypedItem(m_typeA, QStringLiteral("A2"));
        m_b1 = AddTypedItem(m_typeB, QStringLiteral("B1"));
        // The codes run against the order of creation: X-ray has the lower id but code 20, Blood
        // test code 10. A list by code and one by id therefore differ.
        m_xray = AddArticle(m_clinic, QStringLiteral("20"), QStringLiteral("X-ray"), {m_a1});
        // B1 is put before A2 although A2 has the lower id, so the article's own item order can be
        // told from id order.
        m_blood = AddArticle(m_clinic, QStringLiteral("10"), QStringLiteral("Blood test"), {m_b1, m_a2});
        m_vaccine = AddArticle(m_clinic, QStringLiteral("30"), QStringLiteral("Vaccine"), {});
        m_session = AddCashSession(m_desk1, At(2));
        m_later = AddCashSession(m_desk2, At(9));
        // X-ray stands on two of the three lines, so the article list has a repeated sale to fold
        // into one row.
        AddStoredReceipt({m_session,
                          m_desk1,
                          m_clinic,
                          m_norrby,
                          At(2, 9),
                          m_annaDataId,
                          1,
                          {{m_xray, 0, 1000}, {m_blood, 0, 2000}, {m_xray, 0, 1000}}});
        AddStoredReceipt({m_later, m_desk2, m_clinic, m_norrby, At(9, 9), m_annaDataId, 1, {{m_vaccine, 0, 500}}});
    }
    static QString Id(int id) { return QString::number(id); }
    // Gives one text per row in row order, such as "7:A1" for article 7 and item A1, so a
    // comparison checks the order as well as the pairs.
    static QStringList Links(DataSet& rows)
    {
        QStringList links;
        for (rows.First(); !rows.Eof(); rows.Next())
            links << rows.FieldByName(QStringLiteral("EcArticleId")).AsString() + QStringLiteral(":") +
                         rows.FieldByName(QStringLiteral("Name")).AsString();
        return links;
    }

    int m_typeA = 0;
    int m_typeB = 0;
    int m_a1 = 0;
    int m_a2 = 0;
    int m_b1 = 0;
    int m_xray = 0;
    int m_blood = 0;
    int m_vaccine = 0;
    int m_session = 0;
    int m_later = 0;
};

TEST_P(ItemStatisticsTest, ASessionsArticlesByCodeWithTheirItemsAndTheModulesItemTypes)
{
    // Three lines answer two rows: Blood test with code 10 comes before X-ray with code 20.
    const FacadeDataSet articles = FacadeProxy::Call(Anna(), itemstats::GetSessionArticles, m_session);
    EXPECT_EQ(Column(*articles, QStringLiteral("Name")), QStringList({QStringLiteral("Blood test"), QStringLiteral("X-ray")}));
    // By article id (X-ray was made first), then the article's item order.
    EXPECT_EQ(Links(*FacadeProxy::Call(Anna(), itemstats::GetSessionArticleItems, m_session)),
              QStringList({Id(m_xray) + QStringLiteral(":A1"), Id(m_blood) + QStringLiteral(":B1"),
                           Id(m_blood) + QStringLiteral(":A2")}));
    const FacadeDataSet types = FacadeProxy::Call(Anna(), itemstats::GetSessionItemTypes, m_session);
    // Visit comes first although Fee group would precede it by name.
    EXPECT_EQ(Column(*types, QStringLiteral("Name")), QStringList({QStringLiteral("Visit"), QStringLiteral("Fee group")}));
    // Visit was made without a type, which reads as an empty text and not as 0.
    EXPECT_EQ(Column(*types, QStringLiteral("Type")), QStringList({QString(), Id(1)}));

    // Desk S belongs to Söderby while anna's session is at Norrby, so the unit is what refuses
    // her.
    const int deskSSession = AddCashSession(m_deskS, At(3));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), itemstats::GetSessionArticles, deskSSession); }),
              kNotUnitMember);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), itemstats::GetSessionItemTypes, deskSSession); }),
              kNotUnitMember);
}

TEST_P(ItemStatisticsTest, APeriodsArticlesAreThoseOfTheModulesReceiptsDatedWithinIt)
{
    const auto articles = [&](const QDateTime& from, const QDateTime& to) {
        return Column(*FacadeProxy::Call(Anna(), itemstats::GetPeriodArticles, m_clinic, from, to), QStringLiteral("Name"));
    };
    EXPECT_EQ(articles(At(1), At(30)),
              QStringList({QStringLiteral("Blood test"), QStringLiteral("X-ray"), QStringLiteral("Vaccine")}));
    // The receipt of 2 November lies before the period, which leaves only the one of 9 November.
    EXPECT_EQ(articles(At(5), At(30)), QStringList{QStringLiteral("Vaccine")});
    // Vaccine was made without items, so it is listed as an article but has no links.
    EXPECT_EQ(Links(*FacadeProxy::Call(Anna(), itemstats::GetPeriodArticleItems, m_clinic, At(5), At(30))), QStringList());
    // The item types are the module's, both of them, even though nothing sold in the period has an
    // item.
    EXPECT_EQ(FacadeProxy::Call(Anna(), itemstats::GetPeriodItemTypes, m_clinic, At(5), At(30))->RecordCount(), 2);

    // No cash register of this module lists anna, so she is not one of its users.
    const int dental = AddEcModule(QStringLiteral("Dental"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), itemstats::GetPeriodArticles, dental, At(1), At(30)); }),
              EcClientFacade::kNotEcModuleUserCode);
    // An invalid start is refused and not taken as an open period.
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Anna(), itemstats::GetPeriodArticles, m_clinic, QDateTime(), At(30)); }),
              EcClientFacade::kNoPeriodSumsDatesCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, ItemStatisticsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
