/*
 * Builds items, articles, combined articles, article lists and payment items through the
 * administrator's facade, then checks prices, numbering, order, deletion and rights. The records
 * form a chain: items go into articles, articles into combined articles and lists, and lists are
 * used by units. The fixture's helpers create a blank row, fill it, save its delta and hand back
 * the new id, which the next link of the chain needs. Plain SQL sets up states the tests need
 * outside the facade and reads the tables back. A second fixture starts without the article number
 * migration and runs it over stored rows.
 */
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EcClientFacade.h"
#include "EconomyAdmin.h"
#include "EconomyWorld.h"
#include "FacadeError.h"
#include "Migrations.h"
#include "ServerTestData.h"
#include "Session.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

namespace ecadmin = EcAdminFacade;

// The economy world's clinic catalogue as a system administrator at Norrby keeps it.
class EconomyCatalogueTest : public test::EconomyWorld {
protected:
    // The base world comes first, since both the session and the item type are stored in it. A
    // skip in the base SetUp does not end this one, hence the check.
    void SetUp() override
    {
        EconomyWorld::SetUp();
        if (IsSkipped())
            return;
        m_adminTicket = OpenSystemAdminSession();
        m_visits = AddItemType(m_clinic, QStringLiteral("Visits"));
    }

    // Usable only after SetUp has opened the session and stored its ticket.
    FacadeSession Admin() const { return {kEmbeddedServerName, m_adminTicket, m_norrby}; }

    // A new row of the kind saved with the fields filled; its id.
    template <typename GetNew, typename Save>
    int SaveNew(const GetNew& getNew, const Save& save, const std::function<void(DataSet&)>& fill, int ecModuleId = 0)
    {
        // A template because the operations for items, articles, lists and payment items are
        // passed in as they are. The blank row is read with the kind's own operation, and its
        // delta goes to the matching save, so the two arguments must be of the same kind.
        const FacadeDataSet row = FacadeProxy::Call(Admin(), getNew);
        row->Append();
        // Module 0 stands for the clinic. It is set before fill runs, so fill may still replace
        // it.
        row->FieldByName(ecadmin::Fields::kEcModuleID).SetAsInteger(ecModuleId ? ecModuleId : m_clinic);
        fill(*row);
        row->Post();
        return FacadeProxy::Call(Admin(), save, FacadeDelta(*row));
    }
    // Amounts are raw ten-thousandths, so 300'0000 is a fee of 300. The item type is the clinic's,
    // which is why this helper takes no module.
    int SaveItem(const QString& name, qint64 fee, qint64 compensation = 0)
    {
        return SaveNew(ecadmin::GetNewEcItem, ecadmin::SaveEcItem, [&](DataSet& row) {
            row.FieldByName(ecadmin::Fields::kEcItemTypeID).SetAsInteger(m_visits);
            row.FieldByName(ecadmin::Fields::kName).SetAsString(name);
            row.FieldByName(ecadmin::Fields::kFee).SetAsCurrencyRaw(fee);
            row.FieldByName(ecadmin::Fields::kCompensation).SetAsCurrencyRaw(compensation);
        });
    }
    // With the code left out the article is saved with an empty number, and SaveEcArticle then
    // gives it its id as number.
    int SaveArticle(const QString& name, const QString& code = QString())
    {
        return SaveNew(ecadmin::GetNewEcArticle, ecadmin::SaveEcArticle, [&](DataSet& row) {
            row.FieldByName(ecadmin::Fields::kName).SetAsString(name);
            row.FieldByName(ecadmin::Fields::kEcArticleCode).SetAsString(code);
        });
    }
    // For the kinds that need no more than a name, such as combined articles and article lists.
    int SaveNamed(const FacadeOp<FacadeDataSet()>& getNew, const FacadeOp<int(FacadeDelta)>& save, const QString& name)
    {
        return SaveNew(getNew, save, [&](DataSet& row) { row.FieldByName(ecadmin::Fields::kName).SetAsString(name); });
    }
    // Deletes the stored row read by get; the code of the refusal, kNoFacadeError when it went.
    int DeleteCode(const FacadeOp<FacadeDataSet(int)>& get, const FacadeOp<int(FacadeDelta)>& save, int id)
    {
        // A deletion travels as a delta too: the stored row is read, removed from the dataset, and
        // the change is then saved. Nothing is deleted in the database before that save.
        const FacadeDataSet row = FacadeProxy::Call(Admin(), get, id);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a method that returns an int.
        EXPECT_EQ(row->RecordCount(), 1);
        row->First();
        row->Delete();
        return test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), save, FacadeDelta(*row)); });
    }
    // The value is bound to :id, whatever kind of id the statement uses it for.
    QVariant Scalar(const QString& sql, int id) { return SqlQuery(Db(), sql).Bind(QStringLiteral("id"), id).ExecScalar(); }

    QString m_adminTicket;
    // The clinic's item type, given to the items the tests save there.
    int m_visits = 0;
};

// Follows one fee along the whole path: saved on an item, copied to an article's item, and read by
// a user of the client. The values run from 0 over the smallest step, 0.0001, up to
// 9,999,999,999.9999.
TEST_P(EconomyCatalogueTest, PricesTravelAsExactTenThousandthsToTheArticleAndTheCashRegister)
{
    // Raw ten-thousandths, kept exactly through the item, the article's items and the client.
    for (const qint64 fee : {qint64(0), qint64(1), qint64(12'3456), qint64(200'0000), qint64(9'999'999'999'9999)}) {
        SCOPED_TRACE(fee);
        // The half is a whole-number division, so 12'3456 gives 6'1728 and a fee of 1 gives a
        // compensation of 0. The checks below use the same expression and so expect the same
        // rounding.
        const int item = SaveItem(QStringLiteral("Visit %1").arg(fee), fee, fee / 2);
        const FacadeDataSet stored = FacadeProxy::Call(Admin(), ecadmin::GetEcItem, item);
        ASSERT_EQ(stored->RecordCount(), 1);
        EXPECT_EQ(stored->FieldByName(ecadmin::Fields::kFee).AsCurrencyRaw(), fee);
        EXPECT_EQ(stored->FieldByName(ecadmin::Fields::kCompensation).AsCurrencyRaw(), fee / 2);
        const int article = SaveArticle(QStringLiteral("Article %1").arg(fee));
        FacadeProxy::Call(Admin(), ecadmin::SaveEcArticleItems, article, QList<int>{item});
        const FacadeDataSet items = FacadeProxy::Call(Admin(), ecadmin::GetEcArticleItems, article);
        ASSERT_EQ(items->RecordCount(), 1);
        EXPECT_EQ(items->FieldByName(ecadmin::Fields::kFee).AsCurrencyRaw(), fee);
        // Read as Anna, since this operation belongs to the client and asks for no administrator.
        const FacadeDataSet prices = FacadeProxy::Call(Anna(), EcClientFacade::GetEcArticleItemPrices, m_clinic);
        // The client gets the prices of the whole module, so the article's row has to be picked
        // out. Without the flag a missing row would pass, as the checks in the loop would never
        // run.
        bool found = false;
        for (prices->First(); !prices->Eof(); prices->Next()) {
            if (prices->FieldByName(ecadmin::Fields::kEcArticleID).AsInteger() == article) {
                found = true;
                EXPECT_EQ(prices->FieldByName(ecadmin::Fields::kFee).AsCurrencyRaw(), fee);
                EXPECT_EQ(prices->FieldByName(ecadmin::Fields::kCompensation).AsCurrencyRaw(), fee / 2);
            }
        }
        EXPECT_TRUE(found);
    }
}

// An article holds its own copy of each item's price, taken when the item is added. Saving a new
// list drops items that are gone, adds new ones and leaves the price of those that stay.
TEST_P(EconomyCatalogueTest, AnArticlesItemsAreReplacedInOrderAndKeptItemsKeepTheirPrice)
{
    const int doctor = SaveItem(QStringLiteral("Doctor"), 300'0000);
    const int lab = SaveItem(QStringLiteral("Lab"), 50'0000);
    const int xray = SaveItem(QStringLiteral("X-ray"), 400'0000);
    const int article = SaveArticle(QStringLiteral("Visit"));
    FacadeProxy::Call(Admin(), ecadmin::SaveEcArticleItems, article, QList<int>{doctor, lab});
    // Changes the item behind the article's back to 0.0001, so the item's price and the article's
    // copy can be told apart.
    SqlQuery(Db(), QStringLiteral("UPDATE ec_items SET fee = 1 WHERE ec_item_id = :id"))
        .Bind(QStringLiteral("id"), doctor)
        .Exec();
    // Lab is dropped, X-ray is new and comes first, Doctor stays, and the second X-ray is ignored.
    FacadeProxy::Call(Admin(), ecadmin::SaveEcArticleItems, article, QList<int>{xray, doctor, xray});
    const FacadeDataSet items = FacadeProxy::Call(Admin(), ecadmin::GetEcArticleItems, article);
    EXPECT_EQ(Column(*items, ecadmin::Fields::kName), QStringList({"X-ray", "Doctor"}))
        << "the list's order, the double left out";
    // X-ray takes its current 400, while Doctor shows 300 and not the changed 0.0001.
    EXPECT_EQ(Column(*items, ecadmin::Fields::kFee), QStringList({"400", "300"})) << "a kept item keeps the article's price";

    const int otherModule = AddEcModule(QStringLiteral("Dental"));
    const int foreign = AddItem(otherModule, QStringLiteral("Chair"));
    // One item of another module is enough to refuse the whole list, although Doctor alone would
    // be accepted.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Admin(), ecadmin::SaveEcArticleItems, article, QList<int>{doctor, foreign});
              }),
              ecadmin::kOtherModuleCode);
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Admin(), ecadmin::SaveEcArticleItems, 99999, QList<int>{doctor}); }),
              ecadmin::kEcRecordNotFoundCode);
    // X-ray and Doctor are still there, so the refused list neither cleared the old one nor stored
    // its own first item.
    EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::GetEcArticleItems, article)->RecordCount(), 2) << "a refusal changes nothing";
}

TEST_P(EconomyCatalogueTest, ArticleNumbersAreUniqueAndAnEmptyOneBecomesTheId)
{
    const int numbered = SaveArticle(QStringLiteral("Doctor"), QStringLiteral("100"));
    // No number is given for this article or the next, so each must end up with its own id, which
    // also keeps the two from clashing.
    const int unnumbered = SaveArticle(QStringLiteral("Nurse"));
    const int another = SaveArticle(QStringLiteral("Lab"));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT code FROM ec_articles WHERE ec_article_id = :id"), numbered).toString(), "100");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT code FROM ec_articles WHERE ec_article_id = :id"), unnumbered).toString(),
              QString::number(unnumbered));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT code FROM ec_articles WHERE ec_article_id = :id"), another).toString(),
              QString::number(another));
    // The blanks around the number do not make it a different one: it counts as 100 and is already
    // taken.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { SaveArticle(QStringLiteral("Copy"), QStringLiteral(" 100 ")); }),
              ecadmin::kArticleCodeUsedCode);
    // Another module may use the number.
    EXPECT_GT(SaveNew(
                  ecadmin::GetNewEcArticle, ecadmin::SaveEcArticle,
                  [](DataSet& row) {
                      row.FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Dental doctor"));
                      // The same 100 is accepted because numbers are unique within a module and
                      // this article goes to a new one.
                      row.FieldByName(ecadmin::Fields::kEcArticleCode).SetAsString(QStringLiteral("100"));
                  },
                  AddEcModule(QStringLiteral("Dental"))),
              0);
}

// SaveEcArticleUnnumbered leaves an empty number empty, where SaveEcArticle would fill in the id.
// A number that is given is still stored and must still be unique.
TEST_P(EconomyCatalogueTest, AnArticleSavedUnnumberedHasNoNumberAndSeveralMayHaveNone)
{
    const auto saveUnnumbered = [&](const QString& name, const QString& number) {
        return SaveNew(ecadmin::GetNewEcArticle, ecadmin::SaveEcArticleUnnumbered, [&](DataSet& row) {
            row.FieldByName(ecadmin::Fields::kName).SetAsString(name);
            row.FieldByName(ecadmin::Fields::kEcArticleCode).SetAsString(number);
        });
    };
    const QString number = QStringLiteral("SELECT code FROM ec_articles WHERE ec_article_id = :id");
    const int nurse = saveUnnumbered(QStringLiteral("Nurse"), QString());
    const int lab = saveUnnumbered(QStringLiteral("Lab"), QString());
    const int doctor = saveUnnumbered(QStringLiteral("Doctor"), QStringLiteral("100"));
    // Qt treats a null and an empty string as equal, so this asks for no number without settling
    // how the column holds it.
    EXPECT_EQ(Scalar(number, nurse).toString(), QString());
    EXPECT_EQ(Scalar(number, lab).toString(), QString());
    EXPECT_EQ(Scalar(number, doctor).toString(), QStringLiteral("100"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { saveUnnumbered(QStringLiteral("Copy"), QStringLiteral("100")); }),
              ecadmin::kArticleCodeUsedCode);

    // A numbering save numbers its own new article only.
    const int visit = SaveArticle(QStringLiteral("Visit"));
    EXPECT_EQ(Scalar(number, visit).toString(), QString::number(visit));
    // Nurse was stored without a number earlier, and the numbering save of another article must
    // not give it one.
    EXPECT_EQ(Scalar(number, nurse).toString(), QString());
    // A stored article keeps the number it is given, none included.
    const FacadeDataSet stored = FacadeProxy::Call(Admin(), ecadmin::GetEcArticle, visit);
    stored->Edit();
    // This is the same operation that gave the article its id as number. It numbers new rows only,
    // so a number cleared later stays cleared.
    stored->FieldByName(ecadmin::Fields::kEcArticleCode).SetAsString(QString());
    stored->Post();
    FacadeProxy::Call(Admin(), ecadmin::SaveEcArticle, FacadeDelta(*stored));
    EXPECT_EQ(Scalar(number, visit).toString(), QString());
    // Goes past the facade to test the rule in the table itself. Here :id is the module, and 100
    // is already Doctor's number in it.
    EXPECT_ANY_THROW(SqlQuery(Db(), QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name) VALUES (:id, '100', "
                                                   "'Twin')"))
                         .Bind(QStringLiteral("id"), m_clinic)
                         .Exec())
        << "the database keeps numbers unique too";
}

// Builds a chain in which each record is held by the next: item, article, combined article,
// article list, unit. A payment item held by a receipt stands beside it. Deleting any of them must
// be refused until its holder is gone.
TEST_P(EconomyCatalogueTest, RecordsInUseAreNotDeletedUnusedOnesGoWithTheirLinks)
{
    const int item = SaveItem(QStringLiteral("Doctor"), 100'0000);
    const int article = SaveArticle(QStringLiteral("Doctor"));
    FacadeProxy::Call(Admin(), ecadmin::SaveEcArticleItems, article, QList<int>{item});
    const int combined = SaveNamed(ecadmin::GetNewEcStructureArticle, ecadmin::SaveEcStructureArticle, QStringLiteral("Package"));
    FacadeProxy::Call(Admin(), ecadmin::SaveStructureArticleArticles, combined, QList<int>{article}, QList<int>{});
    const int list = SaveNamed(ecadmin::GetNewEcCategory, ecadmin::SaveEcCategory, QStringLiteral("Visits"));
    FacadeProxy::Call(Admin(), ecadmin::SaveEcCategoryMembers, list, QList<int>{}, QList<int>{combined});
    const int payment = SaveNew(ecadmin::GetNewPaymentType, ecadmin::SavePaymentType, [](DataSet& row) {
        row.FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Swish"));
        row.FieldByName(ecadmin::Fields::kPaymentKind).SetAsInteger(3);
    });
    // The receipt below belongs to a cash session, so the session has to exist first.
    const int session = AddCashSession(m_desk1, QDateTime::currentDateTime());
    AddStoredReceipt({session, m_desk1, m_clinic, m_norrby, QDateTime::currentDateTime(), m_annaDataId, 3, {}});
    // The update has no condition, so each receipt in the table now refers to the payment item.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_mains SET ec_payment_type_id = :id")).Bind(QStringLiteral("id"), payment).Exec();
    // The unit is what keeps the list in use. It is added by SQL with the list already set.
    SqlQuery(Db(), QStringLiteral("INSERT INTO ec_units (ec_module_id, name, ec_category_id) VALUES (:module, 'Desk', :id)"))
        .Bind(QStringLiteral("module"), m_clinic)
        .Bind(QStringLiteral("id"), list)
        .Exec();

    // Pairs a kind's read and save operations with the stored id and the refusal expected, so that
    // one helper can try each deletion.
    struct Case {
        const char* what;
        FacadeOp<FacadeDataSet(int)> get;
        FacadeOp<int(FacadeDelta)> save;
        int id;
        int code;
    };
    const Case inUse[] = {
        {"an item of an article", ecadmin::GetEcItem, ecadmin::SaveEcItem, item, ecadmin::kEcItemInUseCode},
        {"an article of a combined article", ecadmin::GetEcArticle, ecadmin::SaveEcArticle, article,
         ecadmin::kEcArticleInUseCode},
        {"a combined article of an article list", ecadmin::GetEcStructureArticle, ecadmin::SaveEcStructureArticle, combined,
         ecadmin::kStructureArticleInUseCode},
        {"an article list of a unit", ecadmin::GetEcCategory, ecadmin::SaveEcCategory, list, ecadmin::kEcCategoryInUseCode},
        {"a payment item of a receipt", ecadmin::GetPaymentType, ecadmin::SavePaymentType, payment,
         ecadmin::kPaymentTypeInUseCode},
    };
    // Refused deletions change nothing, so the order of the cases does not matter and the chain is
    // whole afterwards.
    for (const Case& check : inUse)
        EXPECT_EQ(DeleteCode(check.get, check.save, check.id), check.code) << check.what;

    // With the unit gone nothing holds the list, and the chain can be taken apart from that end.
    SqlQuery(Db(), QStringLiteral("DELETE FROM ec_units WHERE name = 'Desk'")).Exec();
    // The order matters: deleting the list frees the combined article, that frees the article, and
    // that in turn frees the item. Starting with the item would be refused again.
    EXPECT_EQ(DeleteCode(ecadmin::GetEcCategory, ecadmin::SaveEcCategory, list), test::kNoFacadeError);
    EXPECT_EQ(DeleteCode(ecadmin::GetEcStructureArticle, ecadmin::SaveEcStructureArticle, combined), test::kNoFacadeError);
    EXPECT_EQ(DeleteCode(ecadmin::GetEcArticle, ecadmin::SaveEcArticle, article), test::kNoFacadeError);
    EXPECT_EQ(DeleteCode(ecadmin::GetEcItem, ecadmin::SaveEcItem, item), test::kNoFacadeError);
    // The link tables must be empty now, as each deleted record takes its own links along and no
    // row is left pointing at it.
    EXPECT_EQ(Rows(QStringLiteral("SELECT ec_category_id FROM ec_category_structure_articles")), QStringList());
    EXPECT_EQ(Rows(QStringLiteral("SELECT ec_article_id FROM ec_structure_article_links")), QStringList());
    EXPECT_EQ(Rows(QStringLiteral("SELECT ec_article_id FROM ec_article_items")), QStringList());
}

TEST_P(EconomyCatalogueTest, MembersOfListsAndCombinedArticlesFollowTheGivenOrder)
{
    const int a = SaveArticle(QStringLiteral("A"), QStringLiteral("1"));
    const int b = SaveArticle(QStringLiteral("B"), QStringLiteral("2"));
    const int c = SaveArticle(QStringLiteral("C"), QStringLiteral("3"));
    const int combined = SaveNamed(ecadmin::GetNewEcStructureArticle, ecadmin::SaveEcStructureArticle, QStringLiteral("Package"));
    // The first list gives the members and their order, the second those with the paying part.
    // With C and A as members and A in the second list, the flags read 0 and 1.
    FacadeProxy::Call(Admin(), ecadmin::SaveStructureArticleArticles, combined, QList<int>{c, a}, QList<int>{a});
    const FacadeDataSet members = FacadeProxy::Call(Admin(), ecadmin::GetStructureArticleArticles, combined);
    EXPECT_EQ(Column(*members, ecadmin::Fields::kName), QStringList({"C", "A"}));
    EXPECT_EQ(Column(*members, ecadmin::Fields::kPayingPart), QStringList({"0", "1"}));

    const int list = SaveNamed(ecadmin::GetNewEcCategory, ecadmin::SaveEcCategory, QStringLiteral("Visits"));
    FacadeProxy::Call(Admin(), ecadmin::SaveEcCategoryMembers, list, QList<int>{b, a, c}, QList<int>{combined});
    // Saves over the list just stored: A goes and the rest change places. Numbers 3 and 2 are then
    // expected, so neither the old order nor the order of creation may show through.
    FacadeProxy::Call(Admin(), ecadmin::SaveEcCategoryMembers, list, QList<int>{c, b}, QList<int>{combined});
    EXPECT_EQ(Column(*FacadeProxy::Call(Admin(), ecadmin::GetEcCategoryArticles, list), ecadmin::Fields::kEcArticleCode),
              QStringList({"3", "2"}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Admin(), ecadmin::GetEcCategoryStructureArticles, list), ecadmin::Fields::kName),
              QStringList({"Package"}));

    // A list in another module, made with the helper's last argument, to be offered an article of
    // the clinic.
    const int foreignList = SaveNew(
        ecadmin::GetNewEcCategory, ecadmin::SaveEcCategory,
        [](DataSet& row) { row.FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Dental")); },
        AddEcModule(QStringLiteral("Dental")));
    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Admin(), ecadmin::SaveEcCategoryMembers, foreignList, QList<int>{a}, QList<int>{}); }),
              ecadmin::kOtherModuleCode);
}

TEST_P(EconomyCatalogueTest, ItemsAndPaymentItemsWithoutATagAreTaggedByTheirId)
{
    const int item = SaveItem(QStringLiteral("Doctor"), 0);
    const int tagged = SaveNew(ecadmin::GetNewEcItem, ecadmin::SaveEcItem, [&](DataSet& row) {
        row.FieldByName(ecadmin::Fields::kEcItemTypeID).SetAsInteger(m_visits);
        row.FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Nurse"));
        row.FieldByName(ecadmin::Fields::kTag).SetAsString(QStringLiteral("NURSE"));
    });
    const int payment = SaveNew(ecadmin::GetNewPaymentType, ecadmin::SavePaymentType, [](DataSet& row) {
        row.FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Swish"));
        row.FieldByName(ecadmin::Fields::kPaymentKind).SetAsInteger(3);
    });
    EXPECT_EQ(Scalar(QStringLiteral("SELECT tag FROM ec_items WHERE ec_item_id = :id"), item).toString(),
              QStringLiteral("I%1").arg(item));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT tag FROM ec_items WHERE ec_item_id = :id"), tagged).toString(), "NURSE");
    EXPECT_EQ(Scalar(QStringLiteral("SELECT tag FROM ec_payment_types WHERE ec_payment_type_id = :id"), payment).toString(),
              QStringLiteral("P%1").arg(payment));
    // The item type must be the module's.
    const int dentalType = AddItemType(AddEcModule(QStringLiteral("Dental")), QStringLiteral("Chair"));
    // The helper puts the item in the clinic while its type is the dental module's, and that
    // mismatch is refused.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  SaveNew(ecadmin::GetNewEcItem, ecadmin::SaveEcItem, [&](DataSet& row) {
                      row.FieldByName(ecadmin::Fields::kEcItemTypeID).SetAsInteger(dentalType);
                      row.FieldByName(ecadmin::Fields::kName).SetAsString(QStringLiteral("Chair"));
                  });
              }),
              ecadmin::kOtherModuleCode);
}

// Each operation is tried with two sessions that lack the level, and the rights code is expected
// whatever the arguments are.
TEST_P(EconomyCatalogueTest, OnlyASystemAdministratorKeepsTheCatalogue)
{
    const int item = SaveItem(QStringLiteral("Doctor"), 100'0000);
    const int article = SaveArticle(QStringLiteral("Doctor"));
    const std::function<void(const FacadeSession&)> calls[] = {
        [&](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::GetEcItems, m_clinic); },
        [&](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::GetEcItemsOfType, m_visits); },
        [&](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::GetEcArticles, m_clinic); },
        [&](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::GetEcArticleItems, article); },
        [&](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::GetEcArticleItemRefs, m_clinic); },
        [&](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::SaveEcArticleItems, article, QList<int>{item}); },
        [&](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::GetEcStructureArticles, m_clinic); },
        [&](const FacadeSession& session) {
            // No combined article is made in this test, yet the rights code is expected and not a
            // missing record. The same goes for the list below.
            FacadeProxy::Call(session, ecadmin::SaveStructureArticleArticles, 1, QList<int>{}, QList<int>{});
        },
        [&](const FacadeSession& session) {
            FacadeProxy::Call(session, ecadmin::SaveEcCategoryMembers, 1, QList<int>{}, QList<int>{});
        },
        [&](const FacadeSession& session) { FacadeProxy::Call(session, ecadmin::GetPaymentTypes, m_clinic, 0); },
        [&](const FacadeSession& session) {
            // The row is read as the administrator, so that the session under test is used for the
            // save alone and the refusal comes from there.
            const FacadeDataSet row = FacadeProxy::Call(Admin(), ecadmin::GetEcItem, item);
            row->First();
            row->Edit();
            row->FieldByName(ecadmin::Fields::kFee).SetAsCurrencyRaw(1);
            row->Post();
            FacadeProxy::Call(session, ecadmin::SaveEcItem, FacadeDelta(*row));
        },
    };
    // An administrator of a single unit is the closer case: more rights than Anna, but still not
    // enough for the catalogue.
    const QString unitAdmin = OpenSession(m_boUserId, m_soderby, kUnitAdminLevel, m_boDataId);
    for (const FacadeSession& refused : {Anna(), FacadeSession{kEmbeddedServerName, unitAdmin, m_soderby}})
        for (const auto& call : calls)
            EXPECT_EQ(test::FacadeErrorCodeOf([&] { call(refused); }), kAdminRightsRequiredCode);
    // A refused save that had gone through would show as a fee of 0.0001, and a refused list of
    // items as one row below.
    EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::GetEcItem, item)->FieldByName(ecadmin::Fields::kFee).AsCurrencyRaw(), 100'0000);
    EXPECT_EQ(FacadeProxy::Call(Admin(), ecadmin::GetEcArticleItems, article)->RecordCount(), 0);
}

// The database as it stood while every article of a module needed a number of its own.
class ArticleNumberMigrationTest : public EconomyCatalogueTest {
protected:
    // Takes the one migration out of the base list, so the fixture's tables still have the earlier
    // rule for numbers.
    QList<Migration> Migrations() const override
    {
        return MigrationsWithout(EconomyCatalogueTest::Migrations(), EconomyArticleNumberMigration());
    }
    // The statement must contain :id, and a failure in the database comes out as an exception,
    // which the test relies on.
    void Run(const QString& sql, int id) { SqlQuery(Db(), sql).Bind(QStringLiteral("id"), id).Exec(); }
    // Inserts past the facade, so an empty number is stored as given and the table's own rules
    // decide whether the row is accepted.
    void AddArticle(const QString& name, const QString& number)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name) VALUES (:module, :code, :name)"))
            .Bind(QStringLiteral("module"), m_clinic)
            .Bind(QStringLiteral("code"), number)
            .Bind(QStringLiteral("name"), name)
            .Exec();
    }
};

// Stores articles, their items and a list under the earlier rule, takes a copy of the rows, runs
// the migration and compares. The rest checks which rules the table has lost and which it has
// kept.
TEST_P(ArticleNumberMigrationTest, StoredArticlesKeepTheirRowsLinksAndNumbering)
{
    const int item = SaveItem(QStringLiteral("Visit"), 100'0000);
    const int doctor = SaveArticle(QStringLiteral("Doctor"), QStringLiteral("100"));
    const int nurse = SaveArticle(QStringLiteral("Nurse"), QStringLiteral("200"));
    const int removed = SaveArticle(QStringLiteral("Removed"), QStringLiteral("300"));
    FacadeProxy::Call(Admin(), ecadmin::SaveEcArticleItems, doctor, QList<int>{item});
    const int list = SaveNamed(ecadmin::GetNewEcCategory, ecadmin::SaveEcCategory, QStringLiteral("Everyday"));
    // Nurse comes before Doctor, against the order of their ids, so a lost sort order would show
    // in the comparison.
    FacadeProxy::Call(Admin(), ecadmin::SaveEcCategoryMembers, list, QList<int>{nurse, doctor}, QList<int>{});
    ASSERT_EQ(DeleteCode(ecadmin::GetEcArticle, ecadmin::SaveEcArticle, removed), test::kNoFacadeError);
    AddArticle(QStringLiteral("Unnumbered"), QString());
    // Under the earlier rule an empty number counts as a number, so the second one in the module
    // is a duplicate.
    EXPECT_ANY_THROW(AddArticle(QStringLiteral("Also unnumbered"), QString())) << "one article without number before";
    const QString articles = QStringLiteral("SELECT ec_article_id, code, name, tax_percentage, active, tag FROM ec_articles "
                                            "ORDER BY ec_article_id");
    // Item links and list links are read as one result. The leading word tells them apart, the 0
    // fills the fee that list links do not have, and the order is given by column position, as the
    // two halves name their columns differently.
    const QString links = QStringLiteral("SELECT 'item', ec_article_id, ec_item_id, fee, sort_order FROM ec_article_items "
                                         "UNION ALL SELECT 'list', ec_article_id, ec_category_id, 0, sort_order FROM "
                                         "ec_category_articles ORDER BY 1, 2, 3");
    const QStringList storedArticles = Rows(articles);
    const QStringList storedLinks = Rows(links);
    // The three articles are Doctor, Nurse and Unnumbered, as Removed is gone. The three links are
    // Doctor's item and the list's two members. The counts keep the comparison below from passing
    // on empty results.
    ASSERT_EQ(storedArticles.size(), 3);
    ASSERT_EQ(storedLinks.size(), 3);

    // Qualified in order to get the full list; this fixture's own override would leave out the
    // migration under test.
    RunMigrations(Db(), EconomyCatalogueTest::Migrations());

    // Ids, numbers and the other columns are compared as a whole, since the links refer to
    // articles by id and would break if the ids changed.
    EXPECT_EQ(Rows(articles), storedArticles);
    EXPECT_EQ(Rows(links), storedLinks);
    // The same insert that was refused before the migration must now pass; an exception here would
    // fail the test.
    AddArticle(QStringLiteral("Also unnumbered"), QString());
    EXPECT_ANY_THROW(AddArticle(QStringLiteral("Twin"), QStringLiteral("100"))) << "numbers stay unique";
    EXPECT_GT(SaveArticle(QStringLiteral("Lab")), removed) << "numbers of removed articles are not used again";
    // The item exists and only the article 99999 does not, so the refusal has to come from the
    // reference to the articles.
    EXPECT_ANY_THROW(Run(QStringLiteral("INSERT INTO ec_article_items (ec_article_id, ec_item_id, fee, sort_order) VALUES "
                                        "(99999, :id, 0, 0)"),
                         item))
        << "the items still refer to the articles";
    // Doctor still has an item, and the plain SQL goes past the facade's own check, so the table
    // has to hold the row back by itself.
    EXPECT_ANY_THROW(Run(QStringLiteral("DELETE FROM ec_articles WHERE ec_article_id = :id"), doctor))
        << "an article with items is not deleted";
}

// The migration test runs in its own fixture only; the catalogue tests are not repeated on the
// earlier tables.
INSTANTIATE_TEST_SUITE_P(Backends, ArticleNumberMigrationTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, EconomyCatalogueTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
