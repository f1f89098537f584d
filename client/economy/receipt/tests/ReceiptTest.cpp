/*
 * Follows receipts from unsaved article lines through the server to the recorded printout, on each
 * database backend. SetUp stores the report layouts, opens a cash session and fills m_session; a
 * test then builds lines with Visit and options with Paid and gives both to a TTrMain, whose Save
 * stores and, depending on the print option, prints. Results are checked in the objects, in the
 * stored rows and in the printed documents. Receipts are made from the shared m_session, so a test
 * that changes its patient or cash session affects those it makes afterwards. A plain test near
 * the end covers text parsing and uses no fixture.
 */
#include "DataSetField.h"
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

// The receipt printout: its number, payment type and payer, and a row per line with its visit item.
const char* const kReceiptLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="30 30 30 30"/>
  <report mainPipeline="Payment_Articles">
    <band kind="title" height="84">
      <label name="Title" left="0" top="0" width="120" height="20">Receipt</label>
      <dbText name="Number" left="120" top="0" width="80" height="20" pipeline="Payment_Main" field="Nummber"/>
      <dbText name="Copy" left="200" top="0" width="80" height="20" pipeline="Payment_Main" field="Copy"/>
      <dbText name="PaymentType" left="0" top="22" width="200" height="20" pipeline="Payment_Main" field="EcPaymentType"/>
      <dbText name="Payer" left="0" top="44" width="300" height="20" pipeline="Liable_for_payment" field="Name"/>
      <dbText name="Visit" left="0" top="64" width="300" height="20" pipeline="Payment_Main" field="VisitDateStr"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Article" left="0" top="0" width="150" height="18" pipeline="Payment_Articles" field="ArticleName"/>
      <dbText name="Item" left="150" top="0" width="150" height="18" pipeline="Payment_Articles" field="Visit type"/>
      <dbText name="Fee" left="300" top="0" width="100" height="18" pipeline="Payment_Articles" field="Subfee"/>
    </band>
  </report>
</qor-layout>
)";

// A line printed alone: the article, its fee and the payer.
const char* const kSingleArticleLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="30 30 30 30"/>
  <report mainPipeline="Article">
    <band kind="detail" height="44">
      <dbText name="Article" left="0" top="0" width="150" height="18" pipeline="Article" field="ArticleName"/>
      <dbText name="Fee" left="150" top="0" width="100" height="18" pipeline="Article" field="Subfee"/>
      <dbText name="Payer" left="0" top="22" width="250" height="18" pipeline="Liable_for_payment" field="Name"/>
    </band>
  </report>
</qor-layout>
)";

class ReceiptTest : public test::EconomySessionTest {
protected:
    QList<Migration> Migrations() const override
    {
        // SetUp inserts into the report tables, so the report migrations have to be in this list.
        return EconomySessionTest::Migrations() + FrameSetMigrations() + ReportMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        EconomySessionTest::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterReportFacade(dispatcher);
    }

    void SetUp() override
    {
        EconomySessionTest::SetUp();
        if (IsSkipped())
            return;
        // The card and invoice reports share a layout, and a line printed alone has its own. Each
        // report gets one active definition.
        for (const auto& [item, layout] : {std::pair{"Economy_card", kReceiptLayout},
                                           std::pair{"Economy_Invoice", kReceiptLayout},
                                           std::pair{"Economy_SingleArticle", kSingleArticleLayout}}) {
            SqlQuery(Db(), QStringLiteral("INSERT INTO report_items (ReportName) VALUES (:item)"))
                .Bind(QStringLiteral("item"), QString::fromLatin1(item))
                .Exec();
            SqlQuery(Db(), QStringLiteral("INSERT INTO report_definitions (ReportName, Name, Active, Modified, Template) "
                                          "VALUES (:item, 'Receipt', TRUE, :modified, :layout)"))
                .Bind(QStringLiteral("modified"), At(7))
                .Bind(QStringLiteral("item"), QString::fromLatin1(item))
                .Bind(QStringLiteral("layout"), QByteArray(layout))
                .Exec();
        }
        m_party.SetFrameData(&m_frameData);
        m_trSession = AddCashSession(m_desk1, At(8));
        // The type's name doubles as a field name: the layout's Item column reads the field "Visit
        // type", so the name here, the one in Visit and the one in the layout must agree.
        m_visitType = AddItemType(m_clinic, QStringLiteral("Visit type"));
        m_visit = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name) VALUES "
                                                "(:module, :type, 'Doctor') RETURNING ec_item_id"))
                      .Bind(QStringLiteral("module"), m_clinic)
                      .Bind(QStringLiteral("type"), m_visitType)
                      .ExecScalar()
                      .toInt();
        // The session holds the module id as a qint16, hence the narrowing cast; an id above 32767
        // would not survive it.
        m_session->EcModuleID = qint16(m_clinic);
        m_session->EcCashRegID = m_desk1;
        m_session->EcCashRegName = QStringLiteral("Desk 1");
        m_session->TrSessionID = m_trSession;
        // This patient is the payer whose name the printouts are expected to show. A test sets
        // PatientID to 0 to get a receipt without a liable payer.
        m_session->Patient.PatientID = m_marta;
        m_session->Patient.Name = QStringLiteral("Öberg, Märta");
    }

    // Takes an hour of 5 November 2026, not a day. The times used build on one another: layouts
    // modified at 7, the cash session opened at 8, a replacement session at 9 and the clock
    // standing at 10.
    static QDateTime At(int hour) { return {QDate(2026, 11, 5), QTime(hour, 0)}; }

    // The lines of a visit: per date one line of the doctor's item at that fee.
    std::unique_ptr<TArticleArray> Visit(const QList<std::pair<QDate, qint64>>& lines) const
    {
        // TArticleArray takes the item types as a dataset, so a one-row set with the fixture's
        // type is built in memory instead of being fetched.
        DataSet itemTypes;
        itemTypes.AddFieldDef({EcAdminFacade::Fields::kEcItemTypeID, FieldType::Integer});
        itemTypes.AddFieldDef({EcAdminFacade::Fields::kName, FieldType::String, 50});
        itemTypes.Append();
        itemTypes.FieldByName(EcAdminFacade::Fields::kEcItemTypeID).SetValue(m_visitType);
        itemTypes.FieldByName(EcAdminFacade::Fields::kName).SetAsString(QStringLiteral("Visit type"));
        itemTypes.Post();
        auto articles = std::make_unique<TArticleArray>(QList<std::array<int, 2>>{{1, m_visitType}}, itemTypes);
        articles->PatientID = m_marta;
        for (const auto& [date, fee] : lines) {
            TTrArticle& line = articles->AddLine();
            line.EcModuleID = m_clinic;
            // ArticleIndex starts at 1, as the expected "Consultation 1" shows, so the lines get
            // the article ids 101, 102 and so on.
            line.EcArticleID = 100 + line.ArticleIndex;
            line.ArticleName = QStringLiteral("Consultation %1").arg(line.ArticleIndex);
            line.ArticleDate = date;
            // The tax is contained in the fee: a receipt of 250 at 25 percent has 250 * 25 / 125 =
            // 50 in tax, which is the SubTax the tests expect.
            line.TaxPercentage = 25;
            TSelectedItem doctor;
            doctor.ItemID = m_visit;
            doctor.Name = QStringLiteral("Doctor");
            doctor.ItemTypeID = m_visitType;
            // The fee is set on the item and not on the line; SetItems brings it to the line,
            // where the tests read it as Fee.
            doctor.Fee = fee;
            line.SetItems({doctor}, {});
        }
        return articles;
    }

    TTrMain::NewReceipt Paid(int paymentType, int printOption = 0) const
    {
        // Print option 0 prints as part of Save and -1 stores without printing. The payment types
        // used by the tests are 1 cash, 2 invoice, 3 card and 4 invoice basis.
        return {.createdBy = m_annaDataId, .ecPaymentType = paymentType, .printOption = printOption};
    }

    // Texts looked for in a dump are written with their spaces, while those looked for in
    // PrintedPdfText are written without, as in "Consultation1". The at() call throws if fewer
    // documents were printed.
    QString Printed(size_t index) const { return m_printing.printer.printed.at(index).Dump(); }
    QString PrintedPdfText(size_t index) const { return test::PdfText(m_printing.printer.printed.at(index)); }
    // Counts all rows of tr_mains, so 0 proves that a refused receipt left nothing behind.
    int StoredReceipts() { return test::CoreRows(Db()).Count(QStringLiteral("tr_mains")); }

    test::ManualClock m_clock{At(10)};
    test::RecordingPrinting m_printing;
    test::FirstPrintoutList m_printouts;
    test::ScriptedDialogs m_dialogs;
    TZVParty m_party;
    int m_trSession = 0;
    int m_visitType = 0;
    int m_visit = 0;
};

TEST_P(ReceiptTest, AStoredReceiptIsNumberedByTheServerAndThenPrinted)
{
    const QDate day(2026, 11, 5);
    auto articles = Visit({{day, 200'0000}, {day, 50'0000}});
    TTrMain receipt(*m_session, Paid(3), articles.get(), &m_party);
    // Save returns the new receipt's id and also fills in the number and sums on the object, which
    // are read from it just below.
    const int trMainId = receipt.Save(0);
    EXPECT_GT(trMainId, 0);
    EXPECT_EQ(receipt.Number, 1);
    EXPECT_EQ(receipt.SubFee, 250'0000);
    EXPECT_EQ(receipt.SubTax, 50'0000);
    for (int i = 0; i < articles->Count(); ++i) {
        EXPECT_TRUE(articles->Line(i).Saved);
        // Saving writes the ids back into the caller's own lines, so the array and the receipt can
        // be matched afterwards.
        EXPECT_EQ(articles->Line(i).TrMainID, trMainId);
        EXPECT_NE(receipt.FindArticle(articles->Line(i).TrArticleID), nullptr);
    }
    // An unsaved line has the id 0, so looking for 0 must not find one.
    EXPECT_EQ(receipt.FindArticle(0), nullptr);

    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    const QString printed = PrintedPdfText(0);
    // The title band puts the number right after its label, hence "Receipt1". Both lines have the
    // same visit date, so that date is printed, formatted by the current locale and stripped of
    // spaces like the other texts.
    for (const QString& text : {QStringLiteral("Receipt1"), QStringLiteral("Card"), QStringLiteral("Öberg,Märta"),
                                QStringLiteral("Consultation1"), QStringLiteral("Consultation2"),
                                QStringLiteral("Doctor"), QLocale().toString(day, QLocale::ShortFormat).remove(QLatin1Char(' '))})
        EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " in " << printed.toStdString();

    auto cash = Visit({{day, 10'0000}});
    TTrMain second(*m_session, Paid(1, -1), cash.get(), &m_party);
    // The second receipt still takes the next number although it is not printed.
    second.Save(0);
    EXPECT_EQ(second.Number, 2);
    EXPECT_EQ(m_printing.printer.printed.size(), 1u) << "print option -1 prints nothing";
}

TEST_P(ReceiptTest, AReceiptTheServerRefusesPrintsNothingAndKeepsItsLines)
{
    auto articles = Visit({{QDate(2026, 11, 5), 200'0000}});
    // The session is closed directly in the database while m_session still holds its id, so the
    // refusal comes from the server during Save.
    SqlQuery(Db(), QStringLiteral("UPDATE ec_cash_sessions SET closed_time = start_time WHERE tr_session_id = :s"))
        .Bind(QStringLiteral("s"), m_trSession)
        .Exec();
    TTrMain refused(*m_session, Paid(3), articles.get(), &m_party);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { refused.Save(0); }), kCashSessionClosedCode);
    EXPECT_TRUE(m_printing.printer.printed.empty());
    EXPECT_EQ(StoredReceipts(), 0);
    // A refused save must leave the sums at 0 and the lines unsaved with their fees intact;
    // otherwise the retry below could not use the same lines.
    EXPECT_EQ(refused.SubFee, 0);
    const TTrArticle& line = articles->Line(0);
    EXPECT_FALSE(line.Saved);
    EXPECT_EQ(line.TrArticleID, 0);
    EXPECT_EQ(line.Fee, 200'0000);

    // With the first session closed, the same desk gets a new one. The id is changed before the
    // next TTrMain is built from m_session.
    m_session->TrSessionID = AddCashSession(m_desk1, At(9));
    TTrMain retried(*m_session, Paid(3), articles.get(), &m_party);
    EXPECT_GT(retried.Save(0), 0);
    EXPECT_EQ(retried.SubFee, 200'0000);
    // The reference still points at the same line, now after one refused and one successful save;
    // a second entry would mean that the refused attempt had left its item behind.
    EXPECT_EQ(line.ItemSummary.size(), 1) << "a retried save writes the items once";
    // Looks at the stored side as well: one row for the line, not one per attempt.
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetTrMainArticles, retried.TrMainID), kSubFee).size(), 1);
    EXPECT_EQ(m_printing.printer.printed.size(), 1u);
}

TEST_P(ReceiptTest, AnInvoiceNeedsALiablePayer)
{
    m_session->Patient.PatientID = 0;
    auto articles = Visit({{QDate(2026, 11, 5), 200'0000}});
    for (const int paymentType : {2, 4}) {
        // The answer is queued before Save because the message box opens inside that call. Each
        // refused type uses up one answer and returns -1 in place of an id.
        m_dialogs.AnswerMessage(mrOk);
        TTrMain invoice(*m_session, Paid(paymentType), articles.get(), &m_party);
        EXPECT_EQ(invoice.Save(0), -1);
    }
    // An ASSERT, since indexing Calls() below needs both entries to exist.
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].caption, QStringLiteral("New invoice"));
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("An  invoice or invoice basis must have a liable payer."));
    EXPECT_EQ(StoredReceipts(), 0);
    EXPECT_TRUE(m_printing.printer.printed.empty());

    // The lines refused twice are still unsaved and can be paid in cash. After this they belong to
    // the cash receipt, so the invoice further down gets lines of its own.
    TTrMain cash(*m_session, Paid(1, -1), articles.get(), &m_party);
    EXPECT_GT(cash.Save(0), 0) << "cash needs no payer";

    m_session->Patient.PatientID = m_marta;
    auto invoiced = Visit({{QDate(2026, 11, 5), 300'0000}});
    TTrMain invoice(*m_session, Paid(2, -1), invoiced.get(), &m_party);
    TTrMain loaded(m_frameData, &m_party);
    // Loading into a separate object shows what was stored and not what the saving object
    // remembers.
    ASSERT_TRUE(loaded.Load(invoice.Save(0), nullptr));
    EXPECT_EQ(loaded.EcPaymentType, 2);
    EXPECT_EQ(loaded.InvoiceStatus1, QStringLiteral("N"));
    EXPECT_EQ(loaded.InvoiceStatus2, QStringLiteral("N"));
}

TEST_P(ReceiptTest, OnlyAUserOfTheCashRegisterStoresAReceipt)
{
    // Another user with a different ticket and unit, but the same module, desk and open cash
    // session as the fixture, so the refusal must come from who is asking.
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

TEST_P(ReceiptTest, AStoredReceiptLoadsWithItsLinesAndReprintsAsACopy)
{
    auto articles = Visit({{QDate(2026, 11, 4), 200'0000}, {QDate(2026, 11, 5), 100'0000}});
    // Stored without printing, so that the only document recorded later is the one from
    // loaded.Print().
    TTrMain made(*m_session, Paid(3, -1), articles.get(), &m_party);
    const int trMainId = made.Save(0);

    TTrMain loaded(m_frameData, &m_party);
    TTrMain missing(m_frameData, &m_party);
    // The table holds a single receipt, so the next id is certain to be missing; Load answers
    // false instead of throwing.
    EXPECT_FALSE(missing.Load(trMainId + 1, nullptr));
    EXPECT_FALSE(missing.IsLoaded);
    ASSERT_TRUE(loaded.Load(trMainId, nullptr));
    EXPECT_TRUE(loaded.IsLoaded);
    EXPECT_EQ(loaded.Number, 1);
    EXPECT_EQ(loaded.EcCashRegName, QStringLiteral("Desk 1"));
    EXPECT_EQ(loaded.PatientID, m_marta);
    EXPECT_EQ(loaded.SubFee, 300'0000);
    // The tax is taken out of the whole fee: 300 * 25 / 125 = 60.
    EXPECT_EQ(loaded.SubTax, 60'0000);
    ASSERT_EQ(loaded.Articles()->Count(), 2);
    EXPECT_EQ(loaded.Articles()->Line(1).Fee, 100'0000);
    EXPECT_EQ(loaded.Articles()->Line(1).ArticleDate, QDate(2026, 11, 5));
    EXPECT_EQ(loaded.Payer.Name, QStringLiteral("Öberg, Märta"));

    loaded.Print();
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    const QString printed = Printed(0);
    // The lines are from 4 and 5 November, so the title band carries this sentence where a shared
    // visit date would otherwise stand.
    for (const QString& text : {QStringLiteral("Visit date differs between articles"), QStringLiteral("Doctor"),
                                QStringLiteral("Consultation 2")})
        EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " in " << printed.toStdString();
}

TEST_P(ReceiptTest, AStoredLinePrintsAloneWithItsPayer)
{
    auto articles = Visit({{QDate(2026, 11, 5), 200'0000}});
    TTrMain receipt(*m_session, Paid(3, -1), articles.get(), &m_party);
    receipt.Save(0);
    TTrArticle line;
    // The line is read back from its stored row into an object of its own, without a receipt or an
    // article array around it.
    line.LoadFromRow(Anna(), *FacadeProxy::Call(Anna(), GetTrArticle, articles->Line(0).TrArticleID));
    line.Print();
    EXPECT_TRUE(m_printing.printer.printed.empty()) << "no party, no printout";
    // Setting the party is the one change between the two Print calls, so it alone accounts for
    // the printout.
    line.Party = &m_party;
    line.Print();
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    const QString printed = PrintedPdfText(0);
    // The payer's name appears although the line was loaded alone, so printing a line also has to
    // supply its payer.
    for (const QString& text : {QStringLiteral("Consultation1"), QStringLiteral("200"), QStringLiteral("Öberg,Märta")})
        EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " in " << printed.toStdString();
}

TEST(ReceiptFunctionsTest, ItemFunctionDetails)
{
    // Formatted with the same locale call that the expected text relies on, so the cases hold
    // whatever locale the test runs in.
    const QString date = QLocale().toString(QDate(2027, 3, 7), QLocale::ShortFormat);
    // For function 1 the name lies between "N:" and "TY:", and the date follows as year, month and
    // day: 2027, 3 and 07 or 7 give 7 March 2027. A space ending the name is kept, hence two
    // spaces before "To:" in the second case. A month "x", an empty year or 31 February leaves the
    // name alone, and text without marks gives nothing. Function 5 trims its value and adds " km";
    // function 3 gives nothing even for well-formed marks.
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

// Runs the TEST_P cases once per backend. ReceiptFunctionsTest is a plain TEST and runs a single
// time.
INSTANTIATE_TEST_SUITE_P(Backends, ReceiptTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
