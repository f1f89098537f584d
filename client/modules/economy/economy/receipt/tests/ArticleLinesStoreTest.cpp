/*
 * Runs article lines through the real facade and database: written into recordsets, stored with a
 * receipt or as pending lines, and read back. SetUp creates the session, items and contract,
 * AddLines fills an array with two lines, and Receipt holds the recordsets between writing and
 * saving. The tests then cover the totals read back, a company as payer, pending lines that change
 * payer, refusal without leftovers, and who may read stored lines. AddLines must run before Item
 * is used for a status, since it looks up the status type.
 */
#include "ArticleArray.h"
#include "DataSetField.h"
#include "EconomyWorld.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// Article lines written into a receipt's recordsets, stored with it and read back.
class ArticleLinesStoreTest : public test::EconomyWorld {
protected:
    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip in the base SetUp only leaves that function. Without this check the lines below
        // would go on to use a database that was not set up.
        if (IsSkipped())
            return;
        // The session opens at 8, the lines are created at 9 and the clock stands at 10, so each
        // stored time shows where it came from.
        m_session = AddCashSession(m_desk1, At(8));
        m_visit = AddItem(m_clinic, QStringLiteral("Visit"));
        m_sample = AddItem(m_clinic, QStringLiteral("Sample"));
        m_status = AddItem(m_clinic, QStringLiteral("Free card"));
        m_contract = AddContract(m_clinic);
    }

    static QDateTime At(int hour) { return {QDate(2026, 11, 5), QTime(hour, 0)}; }

    int AddContract(int ecModuleId)
    {
        // Inserts a new contract at each call and returns its id, so a contract can be made for
        // any module.
        return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name) VALUES (:module, 'Region') "
                                             "RETURNING ec_contract_id"))
            .Bind(QStringLiteral("module"), ecModuleId)
            .ExecScalar()
            .toInt();
    }

    TSelectedItem Item(int id, qint64 fee, qint64 compensation, int parent = 0) const
    {
        TSelectedItem item;
        item.ItemID = id;
        item.Name = QStringLiteral("Item %1").arg(id);
        // m_statusType is 0 until AddLines has read it, and an item built earlier would not be
        // recognised as the status.
        item.ItemTypeID = id == m_status ? m_statusType : 0;
        item.Fee = fee;
        item.Compensation = compensation;
        item.ParentItemID = parent;
        // One unit per item, so a line with visit, status and sample totals 3 units.
        item.Units = 1;
        return item;
    }

    // A visit with a sample under it and the patient's status, and a claimed treatment.
    void AddLines(TArticleArray& articles)
    {
        // The type is read from the stored item because AddItem hands back only the item's id.
        m_statusType = SqlQuery(Db(), QStringLiteral("SELECT ec_item_type_id FROM ec_items WHERE ec_item_id = :i"))
                           .Bind(QStringLiteral("i"), m_status)
                           .ExecScalar()
                           .toInt();
        const IXMLEcModuleCommonSettings settings = CreateEcModuleSettingsDoc();
        settings->SetApplicationType(QStringLiteral("SWEPRIVATE"));
        // The first line has no contract and so no claim; the second has one and is a claim line.
        // Tests rely on this order when they expect a claim at index 1 only.
        for (const int contract : {0, m_contract}) {
            TTrArticle& line = articles.AddLine();
            line.Settings = settings;
            line.EcModuleID = m_clinic;
            // ArticleIndex starts at 1, so the lines get articles 71 and 72 with the codes A1 and
            // A2.
            line.EcArticleID = 70 + line.ArticleIndex;
            line.EcArticleCode = QStringLiteral("A%1").arg(line.ArticleIndex);
            line.ArticleName = QStringLiteral("Visit %1").arg(line.ArticleIndex);
            line.TaxPercentage = 25;
            line.StatusItemTypeID = m_statusType;
            line.EcUnitID = 3;
            line.EcUnitName = QStringLiteral("Reception");
            line.OwnedBy = m_annaDataId;
            // The day before Created, so that a mix-up of the two dates would show.
            line.ArticleDate = QDate(2026, 11, 4);
            line.Created = At(9);
            line.Account = QStringLiteral("3010");
            line.EcContractID = contract;
            line.ReimbursementLevel = 2;
            // Each line totals a fee of 200 + 50 = 250 and a compensation of 900. The tax at 25 %
            // is 40 + 10 = 50. The rate and the status type are set above because SetItems uses
            // them.
            line.SetItems({Item(m_visit, 200'0000, 900'0000), Item(m_status, 0, 0)}, {Item(m_sample, 50'0000, 0, m_visit)});
        }
    }

    // A new receipt's recordsets at Desk 1, its transaction row paid by that type and company.
    struct Receipt {
        Receipt(const FacadeSession& caller, int trSessionId, int ecCashRegId, int paymentType, int addressId) : caller(caller)
        {
            // The server hands out the empty recordsets, so their fields match what
            // SaveTransaction takes back.
            std::tie(main, lines, items) = FacadeProxy::Call(caller, NewTransactionRecordsets);
            std::tie(itemCodes, itemFuncs, claims) = FacadeProxy::Call(caller, NewArticleDetailRecordsets);
            main->Append();
            main->FieldByName(kTrSessionID).SetValue(trSessionId);
            main->FieldByName(kEcCashRegID).SetValue(ecCashRegId);
            main->FieldByName(kEcPaymentType).SetValue(paymentType);
            main->FieldByName(kAddressID).SetValue(addressId);
            main->Post();
        }
        // Kept apart from Save so that a test can inspect or change the written rows before they
        // are sent.
        void Write(TArticleArray& articles, int payingPart, int addressId, bool skipClaim)
        {
            // Bundles the receipt's own datasets, so the rows written through it are the ones that
            // Save sends.
            TArticleRecordsets recordsets{*lines, *items, *itemCodes, *itemFuncs, *claims};
            articles.WriteLines(recordsets, payingPart, addressId, skipClaim);
        }
        int Save() const
        {
            return FacadeProxy::Call(caller, SaveTransaction, *main, *lines, *items, *itemCodes, *itemFuncs, *claims);
        }
        FacadeSession caller;
        FacadeDataSet main, lines, items, itemCodes, itemFuncs, claims;
    };

    // Address 0 means that no company pays.
    Receipt CardReceipt(const FacadeSession& caller) const { return {caller, m_session, m_desk1, kCard, 0}; }

    int Save(const FacadeSession& caller, TArticleArray& articles)
    {
        Receipt receipt = CardReceipt(caller);
        receipt.Write(articles, 0, 0, false);
        return receipt.Save();
    }

    static constexpr int kCard = 3;
    // The server's time during the tests, checked below as the time a claim was confirmed.
    test::ManualClock m_clock{At(10)};
    int m_session = 0;
    int m_visit = 0;
    int m_sample = 0;
    int m_status = 0;
    int m_statusType = 0;
    int m_contract = 0;
};

TEST_P(ArticleLinesStoreTest, StoredLinesReadBackWithTheirTotalsStatusAndClaim)
{
    TArticleArray articles;
    articles.PatientID = m_marta;
    AddLines(articles);
    const int trMainId = Save(Anna(), articles);

    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetTrMainArticles, trMainId);
    ASSERT_EQ(rows->RecordCount(), 2);
    TArticleArray loaded;
    int index = 0;
    // Rows are matched with the lines made by position, which relies on the server returning them
    // in the order they were written.
    for (rows->First(); !rows->Eof(); rows->Next(), ++index) {
        SCOPED_TRACE(index);
        TTrArticle& line = loaded.AddLine();
        line.LoadFromRow(Anna(), *rows);
        const TTrArticle& made = articles.Line(index);
        EXPECT_GT(line.TrArticleID, 0);
        EXPECT_EQ(line.TrMainID, trMainId);
        EXPECT_EQ(line.Fee, 250'0000);
        EXPECT_EQ(line.Compensation, 900'0000);
        EXPECT_EQ(line.Tax, 50'0000);
        EXPECT_EQ(line.Tax, made.Tax);
        EXPECT_DOUBLE_EQ(line.Units, 3);
        EXPECT_EQ(line.StatusName, QStringLiteral("Item %1").arg(m_status));
        EXPECT_EQ(line.StatusTypeName, QStringLiteral("Free card type"));
        EXPECT_EQ(line.EcModuleID, m_clinic);
        EXPECT_EQ(line.EcArticleID, made.EcArticleID);
        EXPECT_EQ(line.EcArticleCode, made.EcArticleCode);
        EXPECT_EQ(line.ArticleName, made.ArticleName);
        EXPECT_EQ(line.EcUnitName, QStringLiteral("Reception"));
        // AddLines sets no creator, so this is the user who made the call.
        EXPECT_EQ(line.CreatedBy, m_annaDataId);
        EXPECT_EQ(line.OwnedBy, m_annaDataId);
        EXPECT_EQ(line.PatientID, m_marta);
        EXPECT_EQ(line.AddressID, 0);
        EXPECT_EQ(line.Account, QStringLiteral("3010"));
        EXPECT_EQ(line.ArticleDate, QDate(2026, 11, 4));
        EXPECT_EQ(line.Created, At(9));
        EXPECT_TRUE(line.Saved);
        // Only the second line has a contract, so only it gets a claim id.
        EXPECT_EQ(line.TrArticleClaimID > 0, index == 1);
    }
    // Visit, then the sample under it, then the status: the numbering given when the line was
    // written survives the storing.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetTrArticleItems, loaded.Line(0).TrArticleID), kSortorder),
              QStringList({"1", "2", "3"}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetTrArticleItems, loaded.Line(0).TrArticleID), kEcItemID),
              QStringList({QString::number(m_visit), QString::number(m_sample), QString::number(m_status)}));

    const FacadeDataSet claim = FacadeProxy::Call(Anna(), GetTrArticleClaim, loaded.Line(1).TrArticleID);
    ASSERT_EQ(claim->RecordCount(), 1);
    claim->First();
    EXPECT_EQ(claim->FieldByName(kTrArticleClaimID).AsInteger(), loaded.Line(1).TrArticleClaimID);
    EXPECT_EQ(claim->FieldByName(kEcContractID).AsInteger(), m_contract);
    EXPECT_EQ(claim->FieldByName(kReimbursementLevel).AsInteger(), 2);
    // The test sets neither the confirming user nor the time. They are the caller and the clock's
    // 10 o'clock.
    EXPECT_EQ(claim->FieldByName(kConfirmedBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(claim->FieldByName(kConfirmed).AsDateTime(), At(10));
    // A line without a claim gives an empty dataset, not an error.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetTrArticleClaim, loaded.Line(0).TrArticleID)->IsEmpty());
}

TEST_P(ArticleLinesStoreTest, ACompanyPaysForThePatientAsPrintedOnTheLine)
{
    TArticleArray articles;
    articles.PatientID = m_marta;
    AddLines(articles);
    // Both lines are moved to part 1, the same part that is passed to Write below.
    articles.Line(0).PayingPart = 1;
    articles.Line(1).PayingPart = 1;
    Receipt receipt(Anna(), m_session, m_desk1, 2, 55);
    // The claim is skipped here, so the claims stay empty although the second line has a contract.
    receipt.Write(articles, 1, 55, true);
    EXPECT_TRUE(receipt.claims->IsEmpty());
    const int trMainId = receipt.Save();
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetTrMainArticles, trMainId);
    rows->First();
    TTrArticle line;
    line.LoadFromRow(Anna(), *rows);
    EXPECT_EQ(line.AddressID, 55);
    // With a company as payer, the line itself has to say which patient it was for.
    EXPECT_EQ(line.PatientInfo, QStringLiteral("194803122383 Öberg, Märta"));
}

TEST_P(ArticleLinesStoreTest, PendingLinesSavedOnlyAgainWaitForTheNewPayer)
{
    const auto payers = [this] {
        QStringList companies;
        // Lines without a receipt are the pending ones. A missing company reads as 0, and ordering
        // by id keeps the result comparable with the expected list.
        SqlQuery query(Db(), QStringLiteral("SELECT COALESCE(address_id, 0) FROM tr_articles WHERE tr_main_id IS NULL "
                                            "ORDER BY tr_article_id"));
        query.Exec();
        while (query.Next())
            companies << query.Value(0).toString();
        return companies;
    };
    TArticleArray first;
    first.PatientID = m_marta;
    AddLines(first);
    // Saves the lines without any receipt, which leaves them pending.
    first.SaveLines(Anna(), m_clinic, 0, 0, false, nullptr);
    const QStringList pending = Column(*FacadeProxy::Call(Anna(), GetPendingArticles, m_clinic, m_marta), kTrArticleID);
    ASSERT_EQ(pending.size(), 2);
    // Taken into a new payment and saved only again, for a company and then for the patient.
    const struct Case {
        int addressId;
        // The order matters: the lines first get company 55, and the second case then shows that 0
        // really clears it again.
        QStringList payers;
    } cases[] = {{55, {"55", "55"}}, {0, {"0", "0"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addressId);
        TArticleArray again;
        again.PatientID = m_marta;
        // Fetches each pending line by its id into a new array, so the save below updates the
        // stored lines. The payers query would list more than two entries if it added new ones.
        for (const QString& trArticleId : pending)
            again.AddStoredLine(Anna(), trArticleId.toInt(), nullptr, 0, QString());
        again.SaveLines(Anna(), m_clinic, 0, c.addressId, false, nullptr);
        EXPECT_EQ(payers(), c.payers);
        EXPECT_EQ(again.Line(0).AddressID, c.addressId);
    }

    // A company's line without patient cannot be left without payer.
    TArticleArray company;
    // No PatientID is set on this array, so its lines have only the company as payer.
    AddLines(company);
    company.SaveLines(Anna(), m_clinic, 0, 55, false, nullptr);
    // The highest id is the second line just saved. This holds only while nothing else is inserted
    // in between.
    const int companyLine = SqlQuery(Db(), QStringLiteral("SELECT MAX(tr_article_id) FROM tr_articles")).ExecScalar().toInt();
    TArticleArray patientless;
    patientless.AddStoredLine(Anna(), companyLine, nullptr, 0, QString());
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { patientless.SaveLines(Anna(), m_clinic, 0, 0, false, nullptr); }),
              kOnlyPendingLineDateCode);
    // The refused save must leave the stored company in place.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT address_id FROM tr_articles WHERE tr_article_id = :line"))
                  .Bind(QStringLiteral("line"), companyLine)
                  .ExecScalar()
                  .toInt(),
              55);
}

TEST_P(ArticleLinesStoreTest, AReceiptWithAFailingLineStoresNothing)
{
    const int otherModule = AddEcModule(QStringLiteral("Dental"));
    const struct Case {
        const char* what;
        std::function<void(DataSet& itemFuncs, DataSet& claims)> change;
        int code;
    } cases[] = {
        {"a function of no line",
         [](DataSet& itemFuncs, DataSet&) {
             itemFuncs.Append();
             // The two lines are numbered 1 and 2 in the recordsets, so a function row for 77
             // belongs to neither.
             itemFuncs.FieldByName(kTrArticleID).SetValue(77);
             itemFuncs.FieldByName(kFuncID).SetValue(5);
             itemFuncs.FieldByName(kFuncValue).SetAsString(QStringLiteral("12"));
             itemFuncs.Post();
         },
         kDetailOfNoLineCode},
        {"a claim under another module's agreement",
         [&](DataSet&, DataSet& claims) {
             // Only the second line writes a claim, so the first row is also the only one. Its
             // contract is swapped for one of the other module, while the line stays with
             // m_clinic.
             claims.First();
             claims.Edit();
             claims.FieldByName(kEcContractID).SetValue(AddContract(otherModule));
             claims.Post();
         },
         kClaimOfNoAgreementCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TArticleArray articles;
        articles.PatientID = m_marta;
        AddLines(articles);
        Receipt receipt = CardReceipt(Anna());
        receipt.Write(articles, 0, 0, false);
        // Spoils the rows between writing and saving, so the refusal has to come from the server
        // and not from the array.
        c.change(*receipt.itemFuncs, *receipt.claims);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { receipt.Save(); }), c.code);
        // The first case must leave the tables empty as well, or the counts of the second would
        // fail.
        for (const char* table : {"tr_mains", "tr_articles", "tr_article_items", "tr_article_claims"})
            EXPECT_EQ(test::CoreRows(Db()).Count(QString::fromLatin1(table)), 0) << table;
    }
}

TEST_P(ArticleLinesStoreTest, StoredLinesAreReadByTheCashRegistersUsersOnly)
{
    TArticleArray articles;
    AddLines(articles);
    const int trMainId = Save(Anna(), articles);
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetTrMainArticles, trMainId);
    rows->First();
    const int trArticleId = rows->FieldByName(kTrArticleID).AsInteger();
    // Each operation that reads one line by its id is tried both ways: a user outside the cash
    // register is refused, and a permitted user asking for an unknown id gets the not-found code.
    for (const auto& op : {GetTrArticle, GetTrArticleItems, GetTrArticleItemCodes, GetTrArticleItemFuncs, GetTrArticleClaim}) {
        SCOPED_TRACE(op.name);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), op, trArticleId); }), 244);
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), op, 9999); }), kArticleLineNotFoundCode);
    }
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetTrMainArticles, trMainId); }), 244);
    // The counter-check: the same id can be read by Anna, so the refusals above are due to the
    // user and not to the line.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetTrArticle, trArticleId)->RecordCount(), 1);
}

// Runs every test of the fixture once for each backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ArticleLinesStoreTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
