/*
 * Covers article lines stored without a receipt, called pending, in two settings. The first suite
 * checks that the facade counts them per patient within one module. The second starts on a schema
 * without the migration that allows such lines, stores ordinary ones, applies the migration and
 * checks that rows, numbering and references came through. Both share AddPendingLine, which writes
 * straight to the table.
 */
#include "EconomyStore.h"
#include "EconomyWorld.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

const QDateTime kMorning(QDate(2026, 11, 2), QTime(8, 0));

class PendingArticlesTest : public test::EconomyWorld {
protected:
    // A line stored without a receipt; its TrArticleID.
    int AddPendingLine(int ecModuleId, int patientId, qint64 fee, int cancelRefundStatus = 0)
    {
        // tr_main_id is left out of the column list and so becomes NULL, which is what makes the
        // line pending. Before the migration this same insert fails.
        return SqlQuery(Db(), QStringLiteral("INSERT INTO tr_articles (ec_article_id, cancel_refund_status, sub_fee, "
                                             "sub_comp, sub_tax, ec_module_id, patient_id) VALUES (11, :status, :fee, 0, "
                                             "0, :module, :patient) RETURNING tr_article_id"))
            .Bind(QStringLiteral("status"), cancelRefundStatus)
            .Bind(QStringLiteral("fee"), fee)
            .Bind(QStringLiteral("module"), ecModuleId)
            .Bind(QStringLiteral("patient"), patientId)
            .ExecScalar()
            .toInt();
    }
};

TEST_P(PendingArticlesTest, ThePatientsWithPendingLinesAreCountedByName)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    AddPendingLine(m_clinic, m_marta, 100'0000);
    AddPendingLine(m_clinic, m_marta, 50'0000);
    AddPendingLine(m_clinic, m_karl, 20'0000);
    // The line with status 4 is left out of the count, so Karl ends at 1 and not 2.
    AddPendingLine(m_clinic, m_karl, 20'0000, 4);
    // Belongs to the other module: it must not raise Karl's count in the clinic, but makes him the
    // only patient listed for dental.
    AddPendingLine(dental, m_karl, 20'0000);
    const int session = AddCashSession(m_desk1, kMorning);
    const QList<int> paid =
        AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, kMorning, m_annaDataId, 1, {{11, 0, 10'0000}}});
    // The stored receipt was given no patient for its line. With module and patient set, the line
    // differs from a pending one only by having a receipt, so it shows that the receipt is what
    // keeps Märta's count at 2.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET ec_module_id = :module, patient_id = :patient WHERE "
                                  "tr_article_id = :line"))
        .Bind(QStringLiteral("module"), m_clinic)
        .Bind(QStringLiteral("patient"), m_marta)
        .Bind(QStringLiteral("line"), paid.first())
        .Exec();

    const FacadeDataSet patients = FacadeProxy::Call(Anna(), GetPatientsWithPendingArticles, m_clinic);
    // Karl's line was stored after Märta's, so this order comes from the names.
    EXPECT_EQ(Column(*patients, kName), QStringList({"Ek, Karl", "Öberg, Märta"}));
    EXPECT_EQ(Column(*patients, kCodeNumber), QStringList({"X-17", "194803122383"}));
    EXPECT_EQ(Column(*patients, kArticleCount), QStringList({"1", "2"}));
    EXPECT_EQ(Column(*patients, kPendingPatientID), QStringList({QString::number(m_karl), QString::number(m_marta)}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientsWithPendingArticles, dental), kName),
              QStringList({"Ek, Karl"}));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetPatientsWithPendingArticles, dental); }),
              kNotEcModuleUserCode);
}

// The database as it stood before lines could be stored without a receipt.
class PendingLinesMigrationTest : public PendingArticlesTest {
protected:
    // Returns the full list without the one step, matched by area and version; the others keep
    // their order. The fixture builds its database from this list.
    QList<Migration> Migrations() const override
    {
        const Migration pending = PendingArticles::Migration();
        QList<Migration> earlier = PendingArticlesTest::Migrations();
        earlier.removeIf([&](const Migration& m) { return m.area == pending.area && m.version == pending.version; });
        return earlier;
    }
};

TEST_P(PendingLinesMigrationTest, StoredLinesKeepTheirItemsAndReferencesAfterwards)
{
    EXPECT_ANY_THROW(AddPendingLine(m_clinic, m_marta, 1'0000)) << "a line needs its receipt before";
    const int visit = AddItem(m_clinic, QStringLiteral("Visit"));
    const int session = AddCashSession(m_desk1, kMorning);
    const QList<int> lines = AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, kMorning, m_annaDataId, 1,
                                               {{11, 0, 300'0000, 0, 0, {{visit, 300'0000}}}, {12, 1, 50'0000}}});
    const QStringList before = Rows(QStringLiteral("SELECT a.tr_article_id, a.tr_main_id, a.cancel_refund_status, "
                                                   "a.sub_fee, i.ec_item_id FROM tr_articles a LEFT JOIN tr_article_items "
                                                   "i ON i.tr_article_id = a.tr_article_id ORDER BY a.tr_article_id"));
    ASSERT_EQ(before.size(), 2);

    // The full list holds the step left out at set-up, which now meets a table that already has
    // rows and references.
    RunMigrations(Db(), PendingArticlesTest::Migrations());

    EXPECT_EQ(Rows(QStringLiteral("SELECT a.tr_article_id, a.tr_main_id, a.cancel_refund_status, a.sub_fee, i.ec_item_id "
                                  "FROM tr_articles a LEFT JOIN tr_article_items i ON i.tr_article_id = a.tr_article_id "
                                  "ORDER BY a.tr_article_id")),
              before);
    const int pending = AddPendingLine(m_clinic, m_marta, 1'0000);
    // A new line must get a number above those already given, also if the migration rebuilt the
    // table.
    EXPECT_GT(pending, lines.last()) << "numbers are not used again";
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM tr_articles WHERE tr_main_id IS NULL")), QStringList({"1"}));
    // No line has the number 99999, so the insert fails as long as the foreign key from items to
    // lines is in force.
    EXPECT_ANY_THROW(SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_items (tr_article_id, ec_item_id, sub_fee, "
                                                   "sub_comp, sub_tax) VALUES (99999, :item, 0, 0, 0)"))
                         .Bind(QStringLiteral("item"), visit)
                         .Exec())
        << "the items still refer to the lines";
    // The first line is the one with an item; the second has none and would not show this.
    EXPECT_ANY_THROW(SqlQuery(Db(), QStringLiteral("DELETE FROM tr_articles WHERE tr_article_id = :line"))
                         .Bind(QStringLiteral("line"), lines.first())
                         .Exec())
        << "a line with items is not deleted";
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientsWithPendingArticles, m_clinic), kName),
              QStringList({"Öberg, Märta"}));
}

// A derived fixture does not inherit the TEST_P cases of its base, so each suite needs its own
// instantiation.
INSTANTIATE_TEST_SUITE_P(Backends, PendingArticlesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, PendingLinesMigrationTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
