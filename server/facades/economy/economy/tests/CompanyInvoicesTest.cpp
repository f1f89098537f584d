/*
 * Checks, through the client's facade proxy, what the economy server answers about a company's
 * pending invoice lines and its receipts, and how it takes removal marks. The helpers write lines
 * and finish receipt heads with SQL, so a test can place a line in a chosen module, company and
 * state, while the marks go through the server's own save. The answers are then compared with the
 * ids the helpers returned. The two company ids are plain constants stored in address_id, and the
 * expected removal time comes from the fixture's manual clock.
 */
#include "EcCompanyFacade.h"
#include "EconomyStore.h"
#include "EconomyWorld.h"
#include "ManualClock.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
namespace companies = EcCompanyFacade;

constexpr int kCompany = 501;
constexpr int kOtherCompany = 502;

class CompanyInvoicesTest : public test::EconomyWorld {
protected:
    // A line stored without a receipt for the company on that day; its TrArticleID.
    int AddCompanyLine(int ecModuleId, int addressId, const QDateTime& date, int cancelRefundStatus = 0)
    {
        // Leaving tr_main_id out of the insert is what keeps the line outside any receipt. Amounts
        // are integers with four implied decimals, so the sub_fee of 250000 means 25.0000 and is
        // read back unchanged by AsCurrencyRaw.
        return SqlQuery(Db(), QStringLiteral("INSERT INTO tr_articles (ec_article_id, cancel_refund_status, sub_fee, "
                                             "sub_comp, sub_tax, ec_module_id, patient_id, address_id, article_date, "
                                             "article_name, ec_article_code, created_by) VALUES (11, :status, 250000, 0, "
                                             "0, :module, :patient, :address, :date, 'Provtagning', 'P1', :user) "
                                             "RETURNING tr_article_id"))
            .Bind(QStringLiteral("status"), cancelRefundStatus)
            .Bind(QStringLiteral("module"), ecModuleId)
            .Bind(QStringLiteral("patient"), m_marta)
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("date"), date)
            .Bind(QStringLiteral("user"), m_annaDataId)
            .ExecScalar()
            .toInt();
    }

    // A receipt of the cash register paid by the company; its TrMainID.
    int AddCompanyReceipt(int ecCashRegId, int unitId, int addressId, const QDateTime& at)
    {
        // The stored receipt refers to a session of the same cash register, so each receipt gets
        // one of its own, made with the receipt's time and a time 3600 seconds later.
        const int session = AddCashSession(ecCashRegId, at, at.addSecs(3600));
        const QList<int> lines = AddStoredReceipt(
            {session, ecCashRegId, m_clinic, unitId, at, m_annaDataId, 2, {{11, 0, 40'0000}}});
        // AddStoredReceipt returns the ids of the lines, so the receipt's own id is looked up
        // through the first of them.
        const int trMainId = Rows(
                                 QStringLiteral("SELECT tr_main_id FROM tr_articles WHERE tr_article_id = %1").arg(lines.first()))
                                 .first()
                                 .toInt();
        // The receipt is stored without a company, so its head is completed here. The fee 400000
        // repeats the line's 40'0000, and the tax 80000 is what the invoice test reads back as
        // 8'0000; these numbers have to change together.
        SqlQuery(Db(),
                 QStringLiteral("UPDATE tr_mains SET address_id = :address, sub_fee = 400000, sub_comp = 0, sub_tax = 80000 "
                                "WHERE tr_main_id = :main"))
            .Bind(QStringLiteral("address"), addressId)
            .Bind(QStringLiteral("main"), trMainId)
            .Exec();
        return trMainId;
    }

    // Removal marks of the lines, as new rows; the marks' own user and time are those given.
    void Delete(const FacadeSession& caller, const QList<int>& trArticleIds, int deletedBy = 0)
    {
        const FacadeDataSet marks = FacadeProxy::Call(caller, EcCompanyFacade::NewDeletedPendingArticle);
        marks->First();
        for (const int trArticleId : trArticleIds) {
            // The first id goes into the row that the new set already holds, and the others into
            // appended rows. The ids must differ: a repeat of the first one would edit the current
            // row again instead of adding a mark.
            if (trArticleId == trArticleIds.first())
                marks->Edit();
            else
                marks->Append();
            marks->FieldByName(QStringLiteral("TrArticleID")).SetAsInteger(trArticleId);
            // The user and the time sent here are not expected to survive. The first test sends
            // another user's id and At(1), and reads back the caller's id and At(20, 15).
            marks->FieldByName(QStringLiteral("DeletedBy")).SetAsInteger(deletedBy);
            marks->FieldByName(QStringLiteral("DeletedDate")).SetAsDateTime(At(1));
            marks->Post();
        }
        // All marks travel in one call, which is why one bad line can refuse the whole list.
        FacadeProxy::Call(caller, EcCompanyFacade::SaveDeletedPendingArticle, *marks);
    }

    // No test refers to this member by name, yet a stored DeletedDate must equal its time. It has
    // to stay alive for the whole test and differ from the At(1) that Delete sends.
    test::ManualClock m_clock{At(20, 15)};
};

// Three lines qualify and four rows differ from them in one respect each: cancel status, company,
// module, or being in a receipt. The removed line must still be listed, with its mark filled in.
TEST_P(CompanyInvoicesTest, PendingArticlesAreTheCompanysLinesInNoReceiptRemovedOnesMarked)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    // The later line is stored first, so an answer in order of insertion would fail the
    // comparison, which expects the order of the dates.
    const int later = AddCompanyLine(m_clinic, kCompany, At(12));
    const int earlier = AddCompanyLine(m_clinic, kCompany, At(3));
    const int removed = AddCompanyLine(m_clinic, kCompany, At(5));
    AddCompanyLine(m_clinic, kCompany, At(4), 4);
    AddCompanyLine(m_clinic, kOtherCompany, At(4));
    AddCompanyLine(dental, kCompany, At(4));
    AddCompanyReceipt(m_desk1, m_norrby, kCompany, At(6));
    Delete(Anna(), {removed}, m_boDataId);

    const FacadeDataSet pending = FacadeProxy::Call(Anna(), companies::GetPendingInvoiceArticles, m_clinic, kCompany);
    EXPECT_EQ(Column(*pending, QStringLiteral("TrArticleID")),
              QStringList({QString::number(earlier), QString::number(removed), QString::number(later)}));
    EXPECT_EQ(Column(*pending, QStringLiteral("DeletedBy")), QStringList({"", QString::number(m_annaDataId), ""}))
        << "the caller removes, whoever the mark names";
    pending->First();
    // The second row is the removed line, At(5) lying between At(3) and At(12). The remaining
    // checks all read this row.
    pending->Next();
    EXPECT_EQ(pending->FieldByName(QStringLiteral("DeletedDate")).AsDateTime(), At(20, 15)) << "the server's time";
    EXPECT_EQ(pending->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw(), 250000);
    EXPECT_EQ(pending->FieldByName(QStringLiteral("Name")).AsString(), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(pending->FieldByName(QStringLiteral("CodeNumber")).AsString(), QStringLiteral("194803122383"));
    EXPECT_EQ(pending->FieldByName(QStringLiteral("EcArticleCode")).AsString(), QStringLiteral("P1"));
    EXPECT_EQ(pending->FieldByName(QStringLiteral("CreatedBy")).AsInteger(), m_annaDataId);
}

// Each refusal is tested by its error code, then the table of marks is checked to be empty before
// any valid removal is made. The order matters, since the later count of two relies on starting
// from none.
TEST_P(CompanyInvoicesTest, RemovalIsRefusedForOtherLinesTwiceAndWithoutTheModuleAndStoresNothingThen)
{
    // Anna gets a cash register of the new module and Bo does not, which is what the refusal for
    // the module rests on.
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    const int dentalLine = AddCompanyLine(dental, kCompany, At(3));
    const int pending = AddCompanyLine(m_clinic, kCompany, At(3));
    const int cancelled = AddCompanyLine(m_clinic, kCompany, At(3), 4);
    // This line has a patient but no company address and no date, so it never shows among a
    // company's pending lines, though it can be removed like one.
    const int patientOwn = SqlQuery(Db(), QStringLiteral("INSERT INTO tr_articles (ec_article_id, cancel_refund_status, "
                                                         "sub_fee, sub_comp, sub_tax, ec_module_id, patient_id) VALUES "
                                                         "(11, 0, 1, 0, 0, :module, :patient) RETURNING tr_article_id"))
                               .Bind(QStringLiteral("module"), m_clinic)
                               .Bind(QStringLiteral("patient"), m_marta)
                               .ExecScalar()
                               .toInt();
    const int receipt = AddCompanyReceipt(m_desk1, m_norrby, kCompany, At(4));
    const int paid =
        Rows(QStringLiteral("SELECT tr_article_id FROM tr_articles WHERE tr_main_id = %1").arg(receipt)).first().toInt();

    struct Case {
        const char* what;
        FacadeSession caller;
        QList<int> lines;
        int code;
    };
    // The first case puts a valid line before the paid one. A save that stored marks row by row
    // would leave one behind for the valid line and fail the check for an empty table.
    const Case cases[] = {
        {"a line in a receipt", Anna(), {pending, paid}, companies::kNotPendingInvoiceArticleCode},
        {"a cancelled line", Anna(), {cancelled}, companies::kNotPendingInvoiceArticleCode},
        {"an unknown line", Anna(), {999999}, companies::kNotPendingInvoiceArticleCode},
        {"a module the caller does not use", Bo(), {dentalLine}, kNotEcModuleUserCode},
    };
    for (const Case& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Delete(c.caller, c.lines); }), c.code) << c.what;
    EXPECT_TRUE(Rows(QStringLiteral("SELECT tr_article_id FROM ec_deleted_pending_articles")).isEmpty())
        << "a refused save stores no mark";

    // This also shows that the refused list above left the line free to be removed.
    Delete(Anna(), {pending});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Delete(Anna(), {pending}); }), companies::kPendingArticleAlreadyDeletedCode);
    // The cash register removes a patient's own pending line the same way.
    Delete(Anna(), {patientOwn});
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM ec_deleted_pending_articles")), QStringList({"2"}));

    // Of the lines stored here just one is listed, as the others are cancelled, in a receipt, of
    // another module or without a company. Its row is read from the server and then edited, so it
    // arrives as a changed row, not a new one, and is refused for that reason.
    const FacadeDataSet stored = FacadeProxy::Call(Anna(), companies::GetPendingInvoiceArticles, m_clinic, kCompany);
    stored->First();
    stored->Edit();
    stored->FieldByName(QStringLiteral("DeletedBy")).SetAsInteger(m_boDataId);
    stored->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), EcCompanyFacade::SaveDeletedPendingArticle, *stored); }),
              kOnlyNewRowsCode);
}

TEST_P(CompanyInvoicesTest, InvoicesAreTheCompanysReceiptsWithinTheDaysAtTheCallersRegistersWithTheirUndoLinks)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    const int cancelledType = AddUndoType(kCancellationTypeTermList, QStringLiteral("Registered twice"));
    // The first receipt is earlier than the At(3, 23) asked from, and the cancelling one later
    // than the At(11, 0) asked to. Both are expected, because the limits count as whole days.
    const int first = AddCompanyReceipt(m_desk1, m_norrby, kCompany, At(3, 8));
    const int cancelled = AddCompanyReceipt(m_desk2, m_norrby, kCompany, At(10, 17));
    const int cancelling = AddCompanyReceipt(m_desk2, m_norrby, kCompany, At(11, 7));
    // tr_main_id is the receipt that cancels and org_tr_main_id the one cancelled. The type must
    // then show as CanceledBy on the cancelled receipt and as Canceled on the cancelling one, with
    // 0 wherever there is no link.
    SqlQuery(Db(), QStringLiteral("INSERT INTO tr_cancellations (tr_main_id, org_tr_main_id, cancellation_type_id) "
                                  "VALUES (:main, :org, :type)"))
        .Bind(QStringLiteral("main"), cancelling)
        .Bind(QStringLiteral("org"), cancelled)
        .Bind(QStringLiteral("type"), cancelledType)
        .Exec();
    AddCompanyReceipt(m_desk1, m_norrby, kCompany, At(12));
    AddCompanyReceipt(m_desk1, m_norrby, kOtherCompany, At(5));
    AddCompanyReceipt(m_deskS, m_soderby, kCompany, At(5));

    const FacadeDataSet invoices = FacadeProxy::Call(Anna(), companies::GetCompanyInvoices, m_clinic, kCompany, At(3, 23),
                                                     At(11, 0));
    EXPECT_EQ(Column(*invoices, QStringLiteral("TrMainID")),
              QStringList({QString::number(first), QString::number(cancelled), QString::number(cancelling)}))
        << "whole days, by date, neither another company's nor another unit's register";
    EXPECT_EQ(Column(*invoices, QStringLiteral("CancellationTypeID_CanceledBy")),
              QStringList({"0", QString::number(cancelledType), "0"}));
    EXPECT_EQ(Column(*invoices, QStringLiteral("CancellationTypeID_Canceled")),
              QStringList({"0", "0", QString::number(cancelledType)}));
    invoices->First();
    EXPECT_EQ(invoices->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw(), 40'0000);
    EXPECT_EQ(invoices->FieldByName(QStringLiteral("SubTax")).AsCurrencyRaw(), 8'0000);
    // The number is given while the receipt is stored and not known to the test, so it is just
    // required to be positive.
    EXPECT_GT(invoices->FieldByName(QStringLiteral("Number")).AsInteger(), 0);
    EXPECT_EQ(invoices->FieldByName(QStringLiteral("CreatedBy")).AsInteger(), m_annaDataId);

    EXPECT_EQ(test::FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Bo(), companies::GetCompanyInvoices, dental, kCompany, At(1), At(30)); }),
              kNotEcModuleUserCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), companies::GetPendingInvoiceArticles, dental, kCompany); }),
              kNotEcModuleUserCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, CompanyInvoicesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
