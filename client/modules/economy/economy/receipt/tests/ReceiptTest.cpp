/*
 * Checks a receipt's whole life through the client classes against a real database: saving,
 * numbering, printing, refusal, loading and paying for lines saved earlier. Most tests build lines
 * with the fixture's Visit, wrap them in a TTrMain and call Save, then compare three places: the
 * object, the rows behind the facade and the recorded printouts. Print option -1 keeps a save
 * silent where a test wants to count only a later printout. The parameterized tests run once per
 * backend; the one for item texts needs no server.
 */
#include "DataSetField.h"
#include "DateUtils.h"
#include "ReceiptFixture.h"
#include "EcAdminFacade.h"
#include "EconomySessionTest.h"
#include "FirstPrintoutList.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ManualClock.h"
#include "Receipt.h"
#include "RecordingPrinting.h"
#include "PdfText.h"
#include "ReportFacadeOperations.h"
#include "ReportSchema.h"
#include "ScriptedDialogs.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "ZVParty.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

using ReceiptTest = test::ReceiptFixture;

// Two lines make one receipt: 200.00 + 50.00 gives a SubFee of 250.00, and the 25 percent tax
// within it is 50.00. The number is 1 because the database starts without receipts.
TEST_P(ReceiptTest, AStoredReceiptIsNumberedByTheServerAndThenPrinted)
{
    const QDate day(2026, 11, 5);
    auto articles = Visit({{day, 200'0000}, {day, 50'0000}});
    TTrMain receipt(*m_session, Paid(3), articles.get(), &m_party);
    const int trMainId = receipt.Save(0);
    EXPECT_GT(trMainId, 0);
    EXPECT_EQ(receipt.Number, 1);
    EXPECT_EQ(receipt.SubFee, 250'0000);
    EXPECT_EQ(receipt.SubTax, 50'0000);
    // Saving writes back into the caller's lines, so the array handed in shows the new ids and can
    // be searched through the receipt by them.
    for (int i = 0; i < articles->Count(); ++i) {
        EXPECT_TRUE(articles->Line(i).Saved);
        EXPECT_EQ(articles->Line(i).TrMainID, trMainId);
        EXPECT_NE(receipt.FindArticle(articles->Line(i).TrArticleID), nullptr);
    }
    // An unsaved line has id 0, so 0 must never match a line.
    EXPECT_EQ(receipt.FindArticle(0), nullptr);

    // The fatal check stops the test here when nothing was printed, before the first printout is
    // read.
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    const QString printed = PrintedPdfText(0);
    // The expected texts carry no blanks because the text taken from the PDF has none; the date is
    // stripped in the same way.
    for (const QString& text :
         {QStringLiteral("Receipt1"), QStringLiteral("Card"), QStringLiteral("Öberg,Märta"), QStringLiteral("Consultation1"),
          QStringLiteral("Consultation2"), QStringLiteral("Doctor"), DateToShortStr(day).remove(QLatin1Char(' '))})
        EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " in " << printed.toStdString();

    // The number runs on to 2 across payment types, and the count of printouts stays at the one
    // made by the card receipt.
    auto cash = Visit({{day, 10'0000}});
    TTrMain second(*m_session, Paid(1, -1), cash.get(), &m_party);
    second.Save(0);
    EXPECT_EQ(second.Number, 2);
    EXPECT_EQ(m_printing.printer.printed.size(), 1u) << "print option -1 prints nothing";
}

// A refused save must leave the lines as they were, unsaved and with their fee, so that the same
// array can be saved again under another cash session.
TEST_P(ReceiptTest, AReceiptTheServerRefusesPrintsNothingAndKeepsItsLines)
{
    auto articles = Visit({{QDate(2026, 11, 5), 200'0000}});
    // The session is closed behind the client's back. The client still holds its id, so the
    // refusal has to come from the server.
    SqlQuery(Db(), QStringLiteral("UPDATE ec_cash_sessions SET closed_time = start_time WHERE tr_session_id = :s"))
        .Bind(QStringLiteral("s"), m_trSession)
        .Exec();
    TTrMain refused(*m_session, Paid(3), articles.get(), &m_party);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { refused.Save(0); }), kCashSessionClosedCode);
    EXPECT_TRUE(m_printing.printer.printed.empty());
    EXPECT_EQ(StoredReceipts(), 0);
    // The receipt's totals stay 0 as well: they are filled in by a save that succeeded, not by the
    // attempt.
    EXPECT_EQ(refused.SubFee, 0);
    // This reference is kept on purpose and read again after the retry, to show that it is the
    // same line that gets saved.
    const TTrArticle& line = articles->Line(0);
    EXPECT_FALSE(line.Saved);
    EXPECT_EQ(line.TrArticleID, 0);
    EXPECT_EQ(line.Fee, 200'0000);

    // The id must be replaced before the next receipt is built. A new TTrMain is used with the old
    // lines, so only the lines carry anything over from the failed attempt.
    m_session->TrSessionID = AddCashSession(m_desk1, At(9));
    TTrMain retried(*m_session, Paid(3), articles.get(), &m_party);
    EXPECT_GT(retried.Save(0), 0);
    EXPECT_EQ(retried.SubFee, 200'0000);
    EXPECT_EQ(line.ItemSummary.size(), 1) << "a retried save writes the items once";
    // Counted through the facade too, so that a line stored twice would show even if the client's
    // array looked right.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetTrMainArticles, retried.TrMainID), kSubFee).size(), 1);
    EXPECT_EQ(m_printing.printer.printed.size(), 1u);
}

// The payer is checked before anything is stored: Save answers -1 after a message instead of
// throwing, so callers must tell -1 from a real id.
TEST_P(ReceiptTest, AnInvoiceNeedsALiablePayer)
{
    // Patient id 0 with no relative or company chosen leaves nobody liable for the payment.
    m_session->Patient.PatientID = 0;
    auto articles = Visit({{QDate(2026, 11, 5), 200'0000}});
    for (const int paymentType : {2, 4}) {
        // Each round shows one message, and its answer has to be queued before Save opens it. Two
        // rounds therefore leave two recorded calls.
        m_dialogs.AnswerMessage(mrOk);
        TTrMain invoice(*m_session, Paid(paymentType), articles.get(), &m_party);
        EXPECT_EQ(invoice.Save(0), -1);
    }
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, QStringLiteral("New invoice"));
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("An  invoice or invoice basis must have a liable payer."));
    EXPECT_EQ(StoredReceipts(), 0);
    EXPECT_TRUE(m_printing.printer.printed.empty());

    // The same lines serve here after two failed invoices, which also shows that a rejected save
    // does not mark them as saved.
    TTrMain cash(*m_session, Paid(1, -1), articles.get(), &m_party);
    EXPECT_GT(cash.Save(0), 0) << "cash needs no payer";

    // With the patient back in the session the invoice goes through. It needs lines of its own, as
    // the cash receipt has already taken the others.
    m_session->Patient.PatientID = m_marta;
    auto invoiced = Visit({{QDate(2026, 11, 5), 300'0000}});
    TTrMain invoice(*m_session, Paid(2, -1), invoiced.get(), &m_party);
    TTrMain loaded(m_frameData, &m_party);
    // Save's id goes straight into Load; a failed save would hand over -1 and make this check
    // fail.
    ASSERT_TRUE(loaded.Load(invoice.Save(0), nullptr));
    EXPECT_EQ(loaded.EcPaymentType, 2);
    EXPECT_EQ(loaded.InvoiceStatus1, QStringLiteral("N"));
    EXPECT_EQ(loaded.InvoiceStatus2, QStringLiteral("N"));
}

// Clinic, desk and cash session are the same valid ones as in the other tests, and only the user's
// ticket and unit differ, so the refusal can be put down to the user.
TEST_P(ReceiptTest, OnlyAUserOfTheCashRegisterStoresAReceipt)
{
    test::FakeFrameDataServices bo;
    bo.serverName = kEmbeddedServerName;
    bo.ticket = m_bo;
    bo.unitId = m_soderby;
    TThisEcSession boSession(bo);
    boSession.EcModuleID = qint16(m_clinic);
    boSession.EcCashRegID = m_desk1;
    boSession.TrSessionID = m_trSession;
    auto articles = Visit({{QDate(2026, 11, 5), 200'0000}});
    TTrMain receipt(boSession, Paid(3), articles.get(), &m_party);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { receipt.Save(0); }), 244);
    EXPECT_EQ(StoredReceipts(), 0);
    EXPECT_TRUE(m_printing.printer.printed.empty());
}

// The two lines have different dates, which the loaded receipt must keep per line and the printout
// must report as a difference instead of showing one date.
TEST_P(ReceiptTest, AStoredReceiptLoadsWithItsLinesAndReprintsAsACopy)
{
    auto articles = Visit({{QDate(2026, 11, 4), 200'0000}, {QDate(2026, 11, 5), 100'0000}});
    // Set before the receipt is saved, because the receipt stores the address parts from the
    // session's patient.
    m_session->Patient.ZipCode = QStringLiteral("123 45");
    m_session->Patient.City = QStringLiteral("Norrby");
    m_session->Patient.State = QStringLiteral("Västerbotten");
    // Saved silently, so the single printout expected further down can only come from Print on the
    // loaded receipt.
    TTrMain made(*m_session, Paid(3, -1), articles.get(), &m_party);
    const int trMainId = made.Save(0);

    TTrMain loaded(m_frameData, &m_party);
    TTrMain missing(m_frameData, &m_party);
    // The only receipt has trMainId, so the next id does not exist. Load answers false and leaves
    // IsLoaded unset instead of throwing.
    EXPECT_FALSE(missing.Load(trMainId + 1, nullptr));
    EXPECT_FALSE(missing.IsLoaded);
    ASSERT_TRUE(loaded.Load(trMainId, nullptr));
    EXPECT_TRUE(loaded.IsLoaded);
    EXPECT_EQ(loaded.Number, 1);
    EXPECT_EQ(loaded.EcCashRegName, QStringLiteral("Desk 1"));
    EXPECT_EQ(loaded.PatientID, m_marta);
    EXPECT_EQ(loaded.SubFee, 300'0000);
    // 300.00 with 25 percent contained: 300 * 25 / 125 = 60.00.
    EXPECT_EQ(loaded.SubTax, 60'0000);
    ASSERT_EQ(loaded.Articles()->Count(), 2);
    EXPECT_EQ(loaded.Articles()->Line(1).Fee, 100'0000);
    EXPECT_EQ(loaded.Articles()->Line(1).ArticleDate, QDate(2026, 11, 5));
    EXPECT_EQ(loaded.Payer.Name, QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(loaded.ZipCode, QStringLiteral("123 45"));
    EXPECT_EQ(loaded.City, QStringLiteral("Norrby"));
    EXPECT_EQ(loaded.State, QStringLiteral("Västerbotten"));

    loaded.Print();
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    // The dump is used instead of the PDF text, so these expected strings keep their blanks.
    const QString printed = Printed(0);
    for (const QString& text :
         {QStringLiteral("Visit date differs between articles"), QStringLiteral("Doctor"), QStringLiteral("Consultation 2")})
        EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " in " << printed.toStdString();
}

TEST_P(ReceiptTest, AReceiptKeepsThePatientsDomicileWithItsCodes)
{
    // Pairs each patient member with the field it is stored in, so that one loop can fill the
    // members and another can check the columns.
    const std::pair<QString TPatientRecord::*, QString> domicile[] = {{&TPatientRecord::ZipCode, kZipCode},
                                                                      {&TPatientRecord::City, kCity},
                                                                      {&TPatientRecord::State, kState},
                                                                      {&TPatientRecord::District, kDistrict},
                                                                      {&TPatientRecord::CityCode, kCityCode},
                                                                      {&TPatientRecord::StateCode, kStateCode},
                                                                      {&TPatientRecord::DistrictCode, kDistrictCode}};
    // The value is built from the field's own name, so two swapped columns would fail the check.
    // The Ö shows that text beyond ASCII survives the round trip.
    for (const auto& [member, field] : domicile)
        m_session->Patient.*member = field + QStringLiteral(" Ö");
    auto articles = Visit({{QDate(2026, 11, 5), 200'0000}});
    TTrMain receipt(*m_session, Paid(1, -1), articles.get(), &m_party);
    // Read from the facade and not from the receipt object, which would only prove what the client
    // remembers.
    const FacadeDataSet stored = FacadeProxy::Call(Anna(), GetTrMain, receipt.Save(0));
    stored->First();
    for (const auto& [member, field] : domicile)
        EXPECT_EQ(stored->FieldByName(field).AsString(), field + QStringLiteral(" Ö"));
}

// The relative's address decides both name lines. With an address the patient stays the payer, in
// care of the relative; without one the relative is the payer, in care of the relative's own
// care_of.
TEST_P(ReceiptTest, ARelativeWithoutAnAddressIsPrintedUnderTheRelativesOwnName)
{
    const struct Case {
        const char* address1;
        QString payer;
        QString careOf;
    } cases[] = {
        {"Storgatan 1", QStringLiteral("Öberg, Märta"), QStringLiteral("C/O Öberg, Sven")},
        {"", QStringLiteral("Öberg, Sven"), QStringLiteral("C/O Björkens vårdhem")},
    };
    for (const Case& c : cases) {
        // Each case inserts its own relative, so the two share a name but not an id, and the
        // second does not see the first one's address.
        const int sven = SqlQuery(Db(), QStringLiteral("INSERT INTO patient_relatives (patient_id, name, address1, care_of) "
                                                       "VALUES (:patient, 'Öberg, Sven', :address, 'Björkens vårdhem') "
                                                       "RETURNING relative_id"))
                             .Bind(QStringLiteral("patient"), m_marta)
                             .Bind(QStringLiteral("address"), QString::fromUtf8(c.address1))
                             .ExecScalar()
                             .toInt();
        // The relative is given twice: to the session here and to the receipt through relativeId
        // below.
        m_session->SetRelative(sven);
        auto articles = Visit({{QDate(2026, 11, 5), 200'0000}});
        TTrMain::NewReceipt invoice = Paid(2);
        invoice.relativeId = sven;
        // Emptied for each case, since the size check and index 0 below count only the printout of
        // the current invoice.
        m_printing.printer.printed.clear();
        TTrMain receipt(*m_session, invoice, articles.get(), &m_party);
        receipt.Save(0);
        ASSERT_EQ(m_printing.printer.printed.size(), 1u) << c.address1;
        const QString printed = Printed(0);
        EXPECT_TRUE(printed.contains(c.payer)) << c.address1 << " in " << printed.toStdString();
        EXPECT_TRUE(printed.contains(c.careOf)) << c.address1 << " in " << printed.toStdString();
        // Holds in both cases: the party type follows the chosen relative, even where the
        // patient's name is printed.
        EXPECT_EQ(receipt.Payer.PartyType, QStringLiteral("Relative"));
    }
}

// A line can be printed without its receipt. It is loaded from its stored row by id, so nothing
// from the saved array reaches the printout.
TEST_P(ReceiptTest, AStoredLinePrintsAloneWithItsPayer)
{
    auto articles = Visit({{QDate(2026, 11, 5), 200'0000}});
    TTrMain receipt(*m_session, Paid(3, -1), articles.get(), &m_party);
    receipt.Save(0);
    TTrArticle line;
    line.LoadFromRow(Anna(), *FacadeProxy::Call(Anna(), GetTrArticle, articles->Line(0).TrArticleID));
    line.Print();
    EXPECT_TRUE(m_printing.printer.printed.empty()) << "no party, no printout";
    // Print does nothing while Party is null and reports no error. Code that loads single lines
    // must set it before printing.
    line.Party = &m_party;
    line.Print();
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    const QString printed = PrintedPdfText(0);
    for (const QString& text : {QStringLiteral("Consultation1"), QStringLiteral("200"), QStringLiteral("Öberg,Märta")})
        EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " in " << printed.toStdString();
}

// The value holds a name after N: and a date split over TY:, TM: and TD:. For function 1, "N:Free
// cardTY:2027TM:3TD:07" gives the name and 7 March 2027; a month "x", an empty year or 31 February
// drops the date and keeps the name, and a value without marks gives an empty text. Function 5
// trims the value and adds km, and function 3 ignores even a well-formed one.
TEST(ReceiptFunctionsTest, ItemFunctionDetails)
{
    // Formatted by the same function as the result, so the test does not depend on the date format
    // in use.
    const QString date = DateToShortStr(QDate(2027, 3, 7));
    const struct Case {
        int funcId;
        const char* value;
        QString text;
    } cases[] = {
        {1, "N:Free cardTY:2027TM:3TD:07", QStringLiteral("Free card To: ") + date},
        {1, "N:Free card TY:2027TM:3TD:7", QStringLiteral("Free card  To: ") + date},
        {1, "N:Free cardTY:2027TM:xTD:07", QStringLiteral("Free card")},
        {1, "N:Free cardTY:TM:3TD:07", QStringLiteral("Free card")},
        {1, "N:Free cardTY:2027TM:2TD:31", QStringLiteral("Free card")},
        {1, "no marks", QString()},
        {5, " 12 ", QStringLiteral("12 km")},
        {3, "N:xTY:2027TM:3TD:07", QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetItemFuncText(c.funcId, QString::fromLatin1(c.value)), c.text) << c.value;
}

// Lines may be stored before there is a receipt, with tr_main_id left null, and a later receipt
// takes them over. They must be updated with its id and not inserted again.
TEST_P(ReceiptTest, LinesSavedOnlyArePaidLaterByAReceiptBesideNewLines)
{
    const std::unique_ptr<TArticleArray> saved = Visit({{At(9).date(), 80'0000}});
    saved->SaveLines(m_session->Facade(), m_clinic, 0, 0, true, &m_party);
    EXPECT_TRUE(saved->Line(0).Saved);
    ASSERT_EQ(m_printing.printer.printed.size(), 1u) << "printed alone when asked";
    EXPECT_TRUE(PrintedPdfText(0).contains(QStringLiteral("Consultation1"))) << PrintedPdfText(0).toStdString();
    // Only one line has been stored so far, so the first row without a receipt is the one saved
    // above.
    const int pending = Rows(QStringLiteral("SELECT tr_article_id FROM tr_articles WHERE tr_main_id IS NULL")).value(0).toInt();
    ASSERT_GT(pending, 0);

    std::unique_ptr<TArticleArray> later = Visit({{At(10).date(), 20'0000}});
    const TTrArticle& stored = later->AddStoredLine(m_session->Facade(), pending, IXMLEcModuleCommonSettings(), 0, QString());
    EXPECT_EQ(stored.Fee, 80'0000) << "read back from its items";
    EXPECT_EQ(later->StoredLineIds(0), QList<int>({pending}));
    TTrMain receipt(*m_session, Paid(3, -1), later.get(), &m_party);
    ASSERT_GT(receipt.Save(0), 0);

    // 80.00 from the stored line plus 20.00 from the new one makes 100.
    EXPECT_EQ(Column(*FacadeProxy::Call(m_session->Facade(), GetTrMain, receipt.TrMainID), kSubFee), QStringList({"100"}));
    EXPECT_EQ(later->Line(1).TrArticleID, pending) << "the pending line keeps its id";
    EXPECT_EQ(later->Line(1).TrMainID, receipt.TrMainID);
    // Ids of new and stored lines are mixed in one save, so this guards against giving a line the
    // id that belongs to its neighbour.
    EXPECT_GT(later->Line(0).TrArticleID, pending) << "the new line gets the id stored for it";
    // Two rows and not three: the pending line was linked to the receipt without a second copy.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM tr_articles WHERE tr_main_id = %1").arg(receipt.TrMainID)),
              QStringList({"2"}));
}

// Without this the TEST_P bodies above would not run on any backend.
INSTANTIATE_TEST_SUITE_P(Backends, ReceiptTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
