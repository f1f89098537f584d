/*
 * Tests article lines that are stored without a receipt and wait for payment: how they are saved,
 * listed, removed and later taken over by a receipt or invoice. A line is pending while its
 * tr_main_id is null, and taking it over sets that column. The tests save lines through the facade
 * or insert them directly, read their ids back from the table in ascending order, and then check
 * both the facade's answers and the stored rows. A last fixture starts from a database without the
 * pending lines migration and applies it over stored receipts.
 */
#include "DataSetField.h"
#include "EcCompanyFacade.h"
#include "EconomyStore.h"
#include "ManualClock.h"
#include "EconomyWorld.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

const QDateTime kMorning(QDate(2026, 11, 2), QTime(8, 0));

// Inserts pending lines directly, so that a test can choose their status, and serves as base of
// the two fixtures further down.
class PendingArticlesTest : public test::EconomyWorld {
protected:
    // A line stored without a receipt; its TrArticleID.
    int AddPendingLine(int ecModuleId, int patientId, qint64 fee, int cancelRefundStatus = 0)
    {
        // The insert names no tr_main_id, so it stays null and the line is pending. The address is
        // left out as well, which makes the patient the payer.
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
    // A cash register with anna among its users makes her a user of the module. Bo gets none here,
    // which the refusal at the end relies on.
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    AddPendingLine(m_clinic, m_marta, 100'0000);
    AddPendingLine(m_clinic, m_marta, 50'0000);
    AddPendingLine(m_clinic, m_karl, 20'0000);
    // Neither this line of status 4 nor the next one, of another module, may count for Karl in the
    // clinic: of his three lines one is left.
    AddPendingLine(m_clinic, m_karl, 20'0000, 4);
    AddPendingLine(dental, m_karl, 20'0000);
    const int session = AddCashSession(m_desk1, kMorning);
    const QList<int> paid = AddStoredReceipt(
        {session, m_desk1, m_clinic, m_norrby, kMorning, m_annaDataId, 1, {{11, 0, 10'0000}}});
    // Gives the paid line the same module and patient as Märta's pending ones, so that only its
    // receipt can keep it out of her count.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET ec_module_id = :module, patient_id = :patient WHERE "
                                  "tr_article_id = :line"))
        .Bind(QStringLiteral("module"), m_clinic)
        .Bind(QStringLiteral("patient"), m_marta)
        .Bind(QStringLiteral("line"), paid.first())
        .Exec();

    const FacadeDataSet patients = FacadeProxy::Call(Anna(), GetPatientsWithPendingArticles, m_clinic);
    EXPECT_EQ(Column(*patients, kName), QStringList({"Ek, Karl", "Öberg, Märta"}));
    EXPECT_EQ(Column(*patients, kCodeNumber), QStringList({"X-17", "194803122383"}));
    // In the order of the names: Karl's one open line, then Märta's lines of 100 and 50.
    EXPECT_EQ(Column(*patients, kArticleCount), QStringList({"1", "2"}));
    EXPECT_EQ(Column(*patients, kPendingPatientID), QStringList({QString::number(m_karl), QString::number(m_marta)}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientsWithPendingArticles, dental), kName), QStringList({"Ek, Karl"}));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetPatientsWithPendingArticles, dental); }),
              kNotEcModuleUserCode);
}

// Lines saved without payment through the facade, and receipts that take them over later.
class SavedPendingArticlesTest : public PendingArticlesTest {
protected:
    void SetUp() override
    {
        // Runs the base SetUp first, since the session and the item below need its module and cash
        // register.
        PendingArticlesTest::SetUp();
        if (IsSkipped())
            return;
        m_session = AddCashSession(m_desk1, kMorning);
        m_visit = AddItem(m_clinic, QStringLiteral("Visit"));
    }

    // An addressId of 0 means that the patient pays, one above 0 that the company at that address
    // does. With both ids 0 nobody pays, which saving refuses.
    struct Line {
        int patientId;
        int addressId;
        qint64 fee;
    };

    // Saves the lines in one call, each with one item of its fee.
    void SavePending(const FacadeSession& caller, int ecModuleId, const QList<Line>& lines)
    {
        // The server hands out the empty recordsets, so their columns are the ones it expects
        // back. The main and claims sets stay unused, since pending lines have no receipt.
        auto [main, articles, items] = FacadeProxy::Call(caller, NewTransactionRecordsets);
        auto [itemCodes, itemFuncs, claims] = FacadeProxy::Call(caller, NewArticleDetailRecordsets);
        int localId = 0;
        for (const Line& line : lines) {
            articles->Append();
            articles->FieldByName(kTrArticleID).SetValue(++localId);
            articles->FieldByName(kEcArticleID).SetValue(11);
            articles->FieldByName(kPatientID).SetValue(line.patientId);
            articles->FieldByName(kAddressID).SetValue(line.addressId);
            // The raw setter takes ten-thousandths as they are: 40'0000 is stored as 400000 and
            // reads as 40.
            articles->FieldByName(kSubFee).SetAsCurrencyRaw(line.fee);
            // A creator made up by the client. The server must store the caller instead, which the
            // first test of this fixture checks.
            articles->FieldByName(kCreatedBy).SetValue(999);
            articles->Post();
            items->Append();
            items->FieldByName(kTrArticleID).SetValue(localId);
            items->FieldByName(kEcItemID).SetValue(m_visit);
            items->FieldByName(kSubFee).SetAsCurrencyRaw(line.fee);
            items->Post();
            itemFuncs->Append();
            itemFuncs->FieldByName(kTrArticleID).SetValue(localId);
            itemFuncs->FieldByName(kEcItemID).SetValue(m_visit);
            itemFuncs->FieldByName(kFuncID).SetValue(2);
            itemFuncs->FieldByName(kFuncValue).SetValue(QStringLiteral("free text"));
            itemFuncs->Post();
        }
        FacadeProxy::Call(caller, SavePendingArticles, ecModuleId, *articles, *items, *itemCodes, *itemFuncs);
    }

    // A receipt at the first desk paid by the company (or, for 0, the patient) with one new line
    // of newFee (none for 0) and the pending lines listed; its TrMainID. levels takes the
    // agreement levels the server answers.
    int TakeOver(int patientId, int addressId, const QList<int>& pending, qint64 newFee = 0,
                 const QList<std::pair<int, int>>& claimed = {}, FacadeDataSet* levels = nullptr)
    {
        // A refused call throws out of this method, so no id is returned and levels is left as it
        // was.
        auto [main, articles, items] = FacadeProxy::Call(Anna(), NewTransactionRecordsets);
        auto [itemCodes, itemFuncs, claims] = FacadeProxy::Call(Anna(), NewArticleDetailRecordsets);
        main->Append();
        main->FieldByName(kTrSessionID).SetValue(m_session);
        main->FieldByName(kEcCashRegID).SetValue(m_desk1);
        // Payment type 2 is used for a company's invoice and 1 for a patient's receipt. The
        // patient id is set in both cases, because an invoice may name a patient too.
        main->FieldByName(kEcPaymentType).SetValue(addressId > 0 ? 2 : 1);
        main->FieldByName(kPatientID).SetValue(patientId);
        main->FieldByName(kAddressID).SetValue(addressId);
        main->Post();
        // The new line has the local id 1, by which a claim can name it. No sum is put in main:
        // the server works it out from the lines.
        if (newFee > 0) {
            articles->Append();
            articles->FieldByName(kTrArticleID).SetValue(1);
            articles->FieldByName(kEcArticleID).SetValue(12);
            articles->FieldByName(kSubFee).SetAsCurrencyRaw(newFee);
            articles->Post();
        }
        // Each claim: the line it names and its agreement.
        for (const auto& [line, ecContractId] : claimed) {
            claims->Append();
            // A new line is named by its local id, a pending line by its stored id negated, so the
            // two kinds of number cannot collide: 1 is the new line, -1 the pending line with id
            // 1.
            claims->FieldByName(kTrArticleID).SetValue(line);
            claims->FieldByName(kEcContractID).SetValue(ecContractId);
            // A fixed level, distinct from the level 3 that the claims test gives the agreement,
            // so that test can tell the two apart.
            claims->FieldByName(kReimbursementLevel).SetValue(2);
            claims->Post();
        }
        auto [answered, trMainId] = FacadeProxy::Call(Anna(), SaveTransactionWithPendingArticles, *main, *articles, *items,
                                                      *itemCodes, *itemFuncs, *claims, pending);
        // The answered levels are handed over only when the caller asked for them.
        if (levels)
            *levels = std::move(answered);
        return trMainId;
    }

    // Lists the lines without a receipt, oldest first, so lines.at(0) is the first one saved. A
    // line removed from the pending list still has no receipt and is included here.
    QList<int> PendingLineIds()
    {
        QList<int> ids;
        for (const QString& id : Rows(QStringLiteral("SELECT tr_article_id FROM tr_articles WHERE tr_main_id IS NULL "
                                                     "ORDER BY tr_article_id")))
            ids << id.toInt();
        return ids;
    }

    // Address ids of two companies. Any address above 0 makes TakeOver send an invoice.
    static constexpr int kSchool = 501;
    static constexpr int kGarage = 502;
    // Set two hours after kMorning, when the session of this fixture opens.
    test::ManualClock m_clock{QDateTime(QDate(2026, 11, 2), QTime(10, 0))};
    int m_session = 0;
    int m_visit = 0;
};

TEST_P(SavedPendingArticlesTest, LinesSavedWithoutPaymentWaitForTheirPayerWithItemsAndFunctions)
{
    SavePending(Anna(), m_clinic, {{m_marta, 0, 100'0000}, {m_karl, kSchool, 40'0000}});

    // Each line has one item and one function, so the joins give one row per line. The fee of
    // 100'0000 reads 1000000, and created_by holds anna's user data id in place of the 999 sent.
    EXPECT_EQ(Rows(QStringLiteral("SELECT a.patient_id, COALESCE(a.address_id, 0), a.sub_fee, a.created_by, "
                                  "a.ec_module_id, i.ec_item_id, f.func_value FROM tr_articles a JOIN tr_article_items i "
                                  "ON i.tr_article_id = a.tr_article_id JOIN tr_article_item_funcs f ON f.tr_article_id "
                                  "= a.tr_article_id WHERE a.tr_main_id IS NULL ORDER BY a.tr_article_id")),
              QStringList(
                  {QStringLiteral("%1|0|1000000|%2|%3|%4|free text").arg(m_marta).arg(m_annaDataId).arg(m_clinic).arg(m_visit),
                   QStringLiteral("%1|%5|400000|%2|%3|%4|free text")
                       .arg(m_karl)
                       .arg(m_annaDataId)
                       .arg(m_clinic)
                       .arg(m_visit)
                       .arg(kSchool)}))
        << "the caller made them";
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientsWithPendingArticles, m_clinic), kName),
              QStringList({"Ek, Karl", "Öberg, Märta"}));
    // The company's list holds only the line that names its address, here Karl's of 40.
    const FacadeDataSet school = FacadeProxy::Call(Anna(), EcCompanyFacade::GetPendingInvoiceArticles, m_clinic, kSchool);
    EXPECT_EQ(Column(*school, kSubFee), QStringList({"40"}));
    const int schoolLine = PendingLineIds().last();
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetTrArticleItems, schoolLine), kEcItemID),
              QStringList({QString::number(m_visit)}))
        << "a module user reads a pending line";
    // Bo uses the clinic through Desk S, so a line there would not show the refusal. It takes a
    // module in which only anna has a cash register.
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    SavePending(Anna(), dental, {{m_marta, 0, 1'0000}});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetTrArticle, PendingLineIds().last()); }),
              kNotEcModuleUserCode)
        << "nor does anyone outside its module";
}

TEST_P(SavedPendingArticlesTest, PendingLinesAreSavedWholeOrNotAtAll)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    struct Case {
        const char* name;
        std::function<void()> save;
        int code;
    };
    // In the first case a good line comes before the bad one. If lines were stored one by one, the
    // good one would be left behind.
    const Case cases[] = {
        {"a line nobody pays",
         [&] {
             SavePending(Anna(), m_clinic, {{m_marta, 0, 1'0000}, {0, 0, 1'0000}});
         },
         kPendingArticleWithoutPayerCode},
        {"no lines", [&] { SavePending(Anna(), m_clinic, {}); }, kNoPendingArticlesCode},
        {"a module the caller does not use",
         [&] {
             SavePending(Bo(), dental, {{m_marta, 0, 1'0000}});
         },
         kNotEcModuleUserCode},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(test::FacadeErrorCodeOf(c.save), c.code) << c.name;
        // The cases share one database, so this also fails if an earlier case left a line.
        EXPECT_TRUE(PendingLineIds().isEmpty()) << c.name;
    }
}

TEST_P(SavedPendingArticlesTest, AnInvoiceTakesOverTheCompanysPendingLinesWithTheirSums)
{
    // The ids follow this order: at(0) and at(1) wait for the school, at(2) for the garage.
    SavePending(Anna(), m_clinic, {{m_marta, kSchool, 100'0000}, {m_karl, kSchool, 40'0000}, {m_karl, kGarage, 5'0000}});
    const QList<int> lines = PendingLineIds();

    // With patient 0 the invoice belongs to the company alone and can take lines of different
    // patients, here Märta's and Karl's.
    const int invoice = TakeOver(0, kSchool, {lines.at(0), lines.at(1)});

    const FacadeDataSet row = FacadeProxy::Call(Anna(), GetTrMain, invoice);
    row->First();
    // 100 for Märta and 40 for Karl give 140. TakeOver sends no sum at all.
    EXPECT_EQ(row->FieldByName(kSubFee).AsCurrencyRaw(), 140'0000) << "the stored lines' sums, not the client's";
    EXPECT_EQ(row->FieldByName(kAddressID).AsInteger(), kSchool);
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetTrMainArticles, invoice), kTrArticleID),
              QStringList({QString::number(lines.at(0)), QString::number(lines.at(1))}));
    EXPECT_EQ(PendingLineIds(), QList<int>({lines.at(2)}));
    // The invoice event carries the same 140, as 1400000 ten-thousandths.
    EXPECT_EQ(Rows(QStringLiteral("SELECT amount FROM tr_invoice_events WHERE tr_main_id = %1").arg(invoice)),
              QStringList({"1400000"}));
    // The period is wide enough that the invoice's date does not decide whether it is listed.
    const FacadeDataSet invoices = FacadeProxy::Call(Anna(), EcCompanyFacade::GetCompanyInvoices, m_clinic, kSchool,
                                                     QDateTime(QDate(1980, 1, 1), QTime()),
                                                     QDateTime(QDate(2100, 1, 1), QTime()));
    EXPECT_EQ(Column(*invoices, kTrMainID), QStringList({QString::number(invoice)}));
}

TEST_P(SavedPendingArticlesTest, APatientsReceiptTakesOverHerPendingLinesBesideNewOnes)
{
    SavePending(Anna(), m_clinic, {{m_marta, 0, 100'0000}});
    FacadeDataSet levels;
    // One pending line of 100 and one new line of 25 make a receipt of 125 with two lines.
    const int receipt = TakeOver(m_marta, 0, PendingLineIds(), 25'0000, {}, &levels);
    EXPECT_TRUE(levels->IsEmpty()) << "no claim, no agreement";
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetTrMain, receipt), kSubFee), QStringList({"125"}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetTrMainArticles, receipt)->RecordCount(), 2);
    EXPECT_TRUE(PendingLineIds().isEmpty());
}

TEST_P(SavedPendingArticlesTest, AReceiptTakesOnlyOpenPendingLinesOfItsModuleAndPayer)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    // at(0) is Märta's line for the school, at(1) her own, at(2) Karl's for the school; the dental
    // line saved next is at(3).
    SavePending(Anna(), m_clinic, {{m_marta, kSchool, 10'0000}, {m_marta, 0, 20'0000}, {m_karl, kSchool, 30'0000}});
    SavePending(Anna(), dental, {{m_marta, kSchool, 40'0000}});
    const QList<int> lines = PendingLineIds();
    const int removed = lines.at(2);
    const FacadeDataSet mark = FacadeProxy::Call(Anna(), EcCompanyFacade::NewDeletedPendingArticle);
    // The recordset comes with its one row already in it, so the row is edited and none appended.
    mark->First();
    mark->Edit();
    mark->FieldByName(kTrArticleID).SetValue(removed);
    mark->Post();
    FacadeProxy::Call(Anna(), EcCompanyFacade::SaveDeletedPendingArticle, *mark);
    // Takes at(0) before the cases run, which makes it the line that is taken already.
    const int paid = TakeOver(0, kSchool, {lines.at(0)});
    ASSERT_GT(paid, 0);

    struct Case {
        const char* name;
        int patientId;
        int addressId;
        QList<int> pending;
    };
    // The line listed twice is one Märta could pay if it were listed once, so the repetition alone
    // causes the refusal.
    const Case cases[] = {
        {"a line taken already", 0, kSchool, {lines.at(0)}},
        {"a line of another company", 0, kGarage, {lines.at(1)}},
        {"the patient's own line for a company", 0, kSchool, {lines.at(1)}},
        {"a company's line for the patient", m_marta, 0, {lines.at(2)}},
        {"a line removed from the company's list", 0, kSchool, {removed}},
        {"a line of another module", 0, kSchool, {lines.at(3)}},
        {"a line listed twice", m_marta, 0, {lines.at(1), lines.at(1)}},
        {"no line", m_marta, 0, {999999}},
    };
    // Counted after the paid invoice was stored, so the comparison below covers only the refused
    // calls.
    const int receipts = test::CoreRows(Db()).Count(QStringLiteral("tr_mains"));
    for (const Case& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { TakeOver(c.patientId, c.addressId, c.pending); }), kNotPendingArticleOfPayerCode)
            << c.name;
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_mains")), receipts) << "nothing stored";
    // The removed line at(2) is still here: removal is recorded in a table of its own and leaves
    // the line without a receipt.
    EXPECT_EQ(PendingLineIds(), QList<int>({lines.at(1), lines.at(2), lines.at(3)}));
}

TEST_P(SavedPendingArticlesTest, ACompanysInvoiceAtTheCashRegisterTakesOverThePatientsOwnPendingLines)
{
    // at(0) is Märta's own line, at(1) Karl's own, and at(2) Märta's line that waits for the
    // garage.
    SavePending(Anna(), m_clinic, {{m_marta, 0, 20'0000}, {m_karl, 0, 30'0000}, {m_marta, kGarage, 40'0000}});
    const QList<int> lines = PendingLineIds();
    const struct Case {
        const char* name;
        int patientId;
        QList<int> pending;
    } refused[] = {
        {"another patient's line", m_marta, {lines.at(1)}},
        {"a line another company waits for", m_marta, {lines.at(2)}},
        {"the patient's line on an invoice without patient", 0, {lines.at(0)}},
    };
    // Refusals come first, while at(0) is still open; once the invoice has taken it, its case
    // would be refused for another reason.
    for (const Case& c : refused)
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { TakeOver(c.patientId, kSchool, c.pending); }), kNotPendingArticleOfPayerCode)
            << c.name;
    // The invoice goes to the school but names Märta as patient, and that is what lets it take a
    // line she was to pay herself.
    const int invoice = TakeOver(m_marta, kSchool, {lines.at(0)});
    ASSERT_GT(invoice, 0);
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetTrMainArticles, invoice), kTrArticleID),
              QStringList({QString::number(lines.at(0))}));
    // The address stays empty on the line although the school pays the invoice; only the receipt
    // has the new payer.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COALESCE(address_id, 0) FROM tr_articles WHERE tr_article_id = %1").arg(lines.at(0))),
              QStringList({"0"}))
        << "the line keeps its payer";
    EXPECT_EQ(PendingLineIds(), QList<int>({lines.at(1), lines.at(2)}));
}

TEST_P(SavedPendingArticlesTest, AReceiptClaimsThePendingLinesItTakesNamedByTheirIdNegated)
{
    const int region = AddAgreement(m_clinic, QStringLiteral("Region"));
    SavePending(Anna(), m_clinic, {{m_marta, 0, 100'0000}, {m_marta, 0, 20'0000}});
    const QList<int> lines = PendingLineIds();
    // A claim of a line the receipt does not take names no line of it.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  // The receipt takes at(0) while the claim names at(1). Being pending and Märta's
                  // own is not enough for a line to be claimed.
                  TakeOver(m_marta, 0, {lines.at(0)}, 0, {{-lines.at(1), region}});
              }),
              kDetailOfNoLineCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  // newFee is 0, so the receipt has no new line, and a positive number names
                  // nothing even if it equals the id of a pending line.
                  TakeOver(m_marta, 0, {lines.at(0)}, 0, {{lines.at(0), region}});
              }),
              kDetailOfNoLineCode)
        << "a pending line is named by its id negated";
    EXPECT_EQ(PendingLineIds(), lines) << "nothing stored";

    // The agreement's level as it stands when the receipt is stored, the agreement once.
    SqlQuery(Db(), QStringLiteral("UPDATE ec_contracts SET current_reimb_level = 3 WHERE ec_contract_id = :region"))
        .Bind(QStringLiteral("region"), region)
        .Exec();
    FacadeDataSet levels;
    // Both pending lines are taken, but only at(1) and the new line with local id 1 are claimed,
    // under the same agreement.
    const int receipt = TakeOver(m_marta, 0, lines, 25'0000, {{-lines.at(1), region}, {1, region}}, &levels);
    // Two claims on one agreement answer one row, with the level 3 set just before.
    EXPECT_EQ(test::RowTexts(*levels, {kEcContractID, kCurrentReimbLevel}), QStringList({QStringLiteral("%1|3").arg(region)}));
    // The new line's id is not known here, so the query tells the lines apart by 1 for the pending
    // one and 0 for the other. The claims keep the level 2 they were sent with, not the
    // agreement's 3.
    EXPECT_EQ(Rows(QStringLiteral(
                       "SELECT CASE WHEN a.tr_article_id = %1 THEN 1 ELSE 0 END, c.ec_contract_id, c.reimbursement_level FROM "
                       "tr_article_claims c JOIN tr_articles a ON a.tr_article_id = c.tr_article_id WHERE "
                       "a.tr_main_id = %2 ORDER BY c.tr_article_claim_id")
                       .arg(lines.at(1))
                       .arg(receipt)),
              QStringList({QStringLiteral("1|%1|2").arg(region), QStringLiteral("0|%1|2").arg(region)}))
        << "the pending line's claim, then the new line's";
}

TEST_P(SavedPendingArticlesTest, ThePatientsOwnPendingLinesAreListedAndRemovedAtTheCashRegister)
{
    // at(0) and at(3) are Märta's own lines, at(1) is hers but waits for the school, and at(2) is
    // Karl's own.
    SavePending(Anna(), m_clinic,
                {{m_marta, 0, 100'0000}, {m_marta, kSchool, 40'0000}, {m_karl, 0, 5'0000}, {m_marta, 0, 7'0000}});
    const QList<int> lines = PendingLineIds();
    // SavePending fills none of these columns, so they are set directly to give the list an owner
    // and a unit name to answer.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET owned_by = :owner, article_date = :date, ec_unit_name = "
                                  "'Reception' WHERE tr_article_id = :line"))
        .Bind(QStringLiteral("owner"), m_annaDataId)
        .Bind(QStringLiteral("date"), kMorning)
        .Bind(QStringLiteral("line"), lines.at(0))
        .Exec();
    // Marks the line as removed in the way a client does, in two calls. Either may throw, so the
    // refusal cases below wrap the whole lambda.
    const auto remove = [this](const FacadeSession& caller, int trArticleId) {
        const FacadeDataSet mark = FacadeProxy::Call(caller, EcCompanyFacade::NewDeletedPendingArticle);
        mark->First();
        mark->Edit();
        mark->FieldByName(kTrArticleID).SetValue(trArticleId);
        mark->Post();
        FacadeProxy::Call(caller, EcCompanyFacade::SaveDeletedPendingArticle, *mark);
    };
    remove(Anna(), lines.at(3));

    const FacadeDataSet pending = FacadeProxy::Call(Anna(), GetPendingArticles, m_clinic, m_marta);
    EXPECT_EQ(Column(*pending, kTrArticleID), QStringList({QString::number(lines.at(0))}))
        << "neither the company's line nor the removed one";
    pending->First();
    EXPECT_EQ(pending->FieldByName(kOwnedByName).AsString(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(pending->FieldByName(kEcUnitName).AsString(), QStringLiteral("Reception"));
    EXPECT_EQ(pending->FieldByName(kSubFee).AsCurrencyRaw(), 100'0000);
    // This count includes lines a company pays, unlike the patient's own list above: Märta has
    // at(0) and at(1).
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientsWithPendingArticles, m_clinic), kArticleCount),
              QStringList({"1", "2"}))
        << "Karl's line, Märta's own and the company's; not the removed one";
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    SavePending(Anna(), dental, {{m_marta, 0, 1'0000}});
    const int dentalLine = PendingLineIds().last();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetPendingArticles, dental, m_marta); }),
              kNotEcModuleUserCode);

    // Each case has its own code, so a removed line, an unknown line and a foreign module can be
    // told apart.
    const struct Case {
        const char* name;
        FacadeSession caller;
        int trArticleId;
        int code;
    } cases[] = {
        {"a line removed already", Anna(), lines.at(3), EcCompanyFacade::kPendingArticleAlreadyDeletedCode},
        {"an unknown line", Anna(), 999999, EcCompanyFacade::kNotPendingInvoiceArticleCode},
        {"a line of a module the caller does not use", Bo(), dentalLine, kNotEcModuleUserCode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { remove(c.caller, c.trArticleId); }), c.code) << c.name;
    // Once a receipt has taken the line it is no longer pending, and removing it is refused just
    // like an unknown line.
    TakeOver(m_marta, 0, {lines.at(0)});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { remove(Anna(), lines.at(0)); }), EcCompanyFacade::kNotPendingInvoiceArticleCode)
        << "a line paid meanwhile";
    // Only the first removal left a row; the refused ones stored nothing.
    EXPECT_EQ(Rows(QStringLiteral("SELECT tr_article_id FROM ec_deleted_pending_articles")),
              QStringList({QString::number(lines.at(3))}));
}

// The database as it stood before lines could be stored without a receipt.
class PendingLinesMigrationTest : public PendingArticlesTest {
protected:
    // SetUp builds the database from this list, so the tests of this fixture start without the
    // pending lines migration. The base's full list stays available for the test to apply later.
    QList<Migration> Migrations() const override
    {
        return MigrationsWithout(PendingArticlesTest::Migrations(), PendingArticles::Migration());
    }
};

TEST_P(PendingLinesMigrationTest, StoredLinesKeepTheirItemsAndReferencesAfterwards)
{
    // The insert gives no tr_main_id, which the table still demands at this point. It shows that
    // the fixture really starts from the earlier schema.
    EXPECT_ANY_THROW(AddPendingLine(m_clinic, m_marta, 1'0000)) << "a line needs its receipt before";
    const int visit = AddItem(m_clinic, QStringLiteral("Visit"));
    const int session = AddCashSession(m_desk1, kMorning);
    // One line with an item and one of status 1 without any, so that both kinds are carried
    // through the migration.
    const QList<int> lines = AddStoredReceipt({session,
                                               m_desk1,
                                               m_clinic,
                                               m_norrby,
                                               kMorning,
                                               m_annaDataId,
                                               1,
                                               {{11, 0, 300'0000, 0, 0, {{visit, 300'0000}}}, {12, 1, 50'0000}}});
    // The left join keeps the second line, which has no item; an inner join would drop it from the
    // comparison.
    const QStringList before = Rows(QStringLiteral("SELECT a.tr_article_id, a.tr_main_id, a.cancel_refund_status, "
                                                   "a.sub_fee, i.ec_item_id FROM tr_articles a LEFT JOIN tr_article_items "
                                                   "i ON i.tr_article_id = a.tr_article_id ORDER BY a.tr_article_id"));
    // Two empty results would also be equal, so the rows must be there before they are compared.
    ASSERT_EQ(before.size(), 2);

    // Passes the base's whole list, in which only the pending lines migration is new to this
    // database.
    RunMigrations(Db(), PendingArticlesTest::Migrations());

    EXPECT_EQ(Rows(QStringLiteral("SELECT a.tr_article_id, a.tr_main_id, a.cancel_refund_status, a.sub_fee, i.ec_item_id "
                                  "FROM tr_articles a LEFT JOIN tr_article_items i ON i.tr_article_id = a.tr_article_id "
                                  "ORDER BY a.tr_article_id")),
              before);
    const int pending = AddPendingLine(m_clinic, m_marta, 1'0000);
    // The id counter must survive the migration: a new line gets an id above the highest one
    // stored before.
    EXPECT_GT(pending, lines.last()) << "numbers are not used again";
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM tr_articles WHERE tr_main_id IS NULL")), QStringList({"1"}));
    // No line has the id 99999, so the insert must fail on the reference from items to lines.
    EXPECT_ANY_THROW(SqlQuery(Db(), QStringLiteral("INSERT INTO tr_article_items (tr_article_id, ec_item_id, sub_fee, "
                                                   "sub_comp, sub_tax) VALUES (99999, :item, 0, 0, 0)"))
                         .Bind(QStringLiteral("item"), visit)
                         .Exec())
        << "the items still refer to the lines";
    // The first line has the visit item, so the same reference must also stop the line from being
    // deleted.
    EXPECT_ANY_THROW(SqlQuery(Db(), QStringLiteral("DELETE FROM tr_articles WHERE tr_article_id = :line"))
                         .Bind(QStringLiteral("line"), lines.first())
                         .Exec())
        << "a line with items is not deleted";
    // The lines stored before the migration have a receipt and do not turn into pending ones.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientsWithPendingArticles, m_clinic), kName), QStringList({"Öberg, Märta"}));
}

// A derived fixture inherits helpers but not the TEST_P cases of its base, and a suite runs only
// when it is instantiated, so each of the three needs its own line.
INSTANTIATE_TEST_SUITE_P(Backends, PendingArticlesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, SavedPendingArticlesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);
INSTANTIATE_TEST_SUITE_P(Backends, PendingLinesMigrationTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
