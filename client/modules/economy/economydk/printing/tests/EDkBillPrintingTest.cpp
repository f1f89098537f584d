/*
 * Tests the previews and printouts of bills and referrals against a real database, once per
 * backend. Most tests save a bill through the fixture, which acts as Anna, and then take one of
 * two paths: they render a preview and compare its table rows, or they print with a runner that
 * stands in for the report output and inspects the report it is handed. The fixture holds the
 * picture list and builds the arguments both paths need. Amounts are whole numbers of
 * ten-thousandths, so 25'5000 is 25.50.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DataError.h"
#include "DateUtils.h"
#include "EDkBillPreview.h"
#include "EDkBillPrint.h"
#include "EDkClientWorld.h"
#include "EDkReferralPreview.h"
#include "EconomyDk_Data.h"
#include "ImageList.h"
#include "ModuleCasebookTest.h"
#include "PdfText.h"
#include "PreViewRich.h"
#include "PreviewRecording.h"
#include "RecordedReport.h"
#include "RecordingPrinting.h"
#include "ReportDemoData.h"
#include "SqlQuery.h"

#include <QLocale>
#include <QPixmap>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;

// Each test gets its own fixture object, so bills, agreements and addresses changed by one test
// are prepared again in SetUp rather than shared through members.
class EDkBillPrintingTest : public test::TModuleCasebookTest<test::EDkClientWorld, TZVEconomyDkData> {
protected:
    // One article line to save. The fee is per unit and the quantity may be fractional; reimbursed
    // gives the line a fixed reimbursement of 50 per unit, whatever its fee.
    struct Line {
        int articleNr;
        QString text;
        qint64 patientFee;
        double quantity;
        bool reimbursed = false;
    };

    void SetUp() override
    {
        TModuleCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be asked for here
        // before the casebook and the database are used.
        if (IsSkipped())
            return;
        OpenCasebook(m_marta, m_primary);
        AddReportDemoData(Db());
        for (int colour = 0; colour < 8; ++colour) {
            QPixmap picture(16, 16);
            // Each index gets its own hue, 40 degrees apart from 0 to 280, so the colour of a
            // single pixel tells which picture was drawn.
            picture.fill(QColor::fromHsv(colour * 40, 255, 255));
            m_images.Add(picture);
        }
    }

    // A bill of Märta under Region by Anna, with the card status and the lines in order, and
    // the referral when given.
    int SaveBill(int cardStatus, const QList<Line>& lines, int referralId = 0)
    {
        auto bill = Anna().NewBill();
        bill->Rows().Append();
        bill->Set(TBillSet::AgreementID, m_region);
        bill->Set(TBillSet::PatientID, m_marta);
        bill->Set(TBillSet::BillDate, QDateTime(QDate(2026, 12, 1), QTime(9, 30)));
        bill->Set(TBillSet::Responsible, m_annaDataId);
        bill->SetPatientCardStatus(cardStatus);
        bill->SetSpecialityText(QStringLiteral("80"));
        if (referralId != 0) {
            bill->Set(TBillSet::ReferralID, referralId);
            bill->Set(TBillSet::ReferralDate, QDate(2026, 11, 20).startOfDay());
            // Differs from the type 2 that the referral tests give the referral itself, so a
            // preview that shows "2, Specialist" did not take the number from the bill.
            bill->Set(TBillSet::ReferralType, u'1');
            bill->Set(TBillSet::ReferralAgreementNr, QStringLiteral("4711"));
        }
        bill->Rows().Post();
        auto articles = Anna().NewPatientArticles();
        int sortOrder = 0;
        for (const Line& line : lines) {
            articles->Rows().Append();
            articles->Set(TPatientArticleSet::ArticleNr, line.articleNr);
            articles->Set(TPatientArticleSet::ArticleText, line.text);
            articles->Set(TPatientArticleSet::PatientFee, line.patientFee);
            articles->Set(TPatientArticleSet::Quantity, line.quantity);
            articles->Set(TPatientArticleSet::TaxPercentage, 0);
            articles->Set(TPatientArticleSet::Responsible, m_annaDataId);
            // The date uses sortOrder before it is raised below: the first line is dated 1
            // December with sort order 1, the second 2 December with sort order 2. The date tests
            // count on this, and more than 31 lines would run past the month.
            articles->Set(TPatientArticleSet::DataDate, QDateTime(QDate(2026, 12, sortOrder + 1), QTime(10, 0)));
            if (line.reimbursed)
                articles->Set(TPatientArticleSet::Reimbursement, 50'0000);
            articles->Set(TPatientArticleSet::SortOrder, ++sortOrder);
            articles->Rows().Post();
        }
        // The lines are handed over together with the bill, as they have no bill id of their own
        // yet. The id returned is what the tests preview and print.
        return Anna().SaveBill(*bill, articles.get());
    }

    TUserOfDataID Users()
    {
        // The function captures the fixture and asks the session at the time of the call, so it
        // must not be used after the test has ended.
        return [this](int dataId) { return m_session.GetUserByDataID(dataId); };
    }

    void Render(TfrmPreViewRich& preview, const QString& billIdText)
    {
        const TEconomyDk economy = Anna();
        // The function from Users() is a temporary that lives until this call returns, which is
        // long enough because the preview is filled within the call.
        ShowBillPreview({economy, Users(), m_images, m_images}, preview, billIdText);
    }

    QList<QPair<QString, QString>> Preview(const QString& billIdText)
    {
        TfrmPreViewRich preview;
        Render(preview, billIdText);
        // The rows are read while the preview still exists; the pairs returned are copies of its
        // label and text.
        return test::PreviewTableRows(preview);
    }

    QList<QPair<QString, QString>> ReferralPreview(const QString& referralIdText, TReferralPreviewKind kind)
    {
        const TEconomyDk economy = Anna();
        TfrmPreViewRich preview;
        RenderReferralPreview(
            economy, [this](int patientId) { return m_session.GetPatientPerson(patientId); }, m_images, preview, referralIdText,
            kind);
        return test::PreviewTableRows(preview);
    }

    // The economy is passed by reference, so callers keep it in a local variable for the whole
    // print call. Without a runner the report is really produced, as the demo layout test needs.
    TEDkPrinting Printing(const TEconomyDk& economy, TReportRunner runner = {})
    {
        return {&m_party, economy, Users(), std::move(runner)};
    }

    ImageList m_images{QStringLiteral("EconomyDk_Images"), 16};
};

TEST_P(EDkBillPrintingTest, TheCardStatusPicturesAreGreenForKnownVisitsRedForUnknownElseYellow)
{
    // The position is the status: 0 gives picture 6, the statuses 1, 6 and 7 give 4, and 2 to 5
    // give 5.
    const int expected[] = {6, 4, 5, 5, 5, 5, 4, 4};
    for (int status = 0; status < 8; ++status)
        EXPECT_EQ(CardStatusImageIndex(status), expected[status]) << status;
}

TEST_P(EDkBillPrintingTest, ThePreviewSumsTheLinesAndMarksQuantitiesOtherThanOne)
{
    // Both sums multiply by the quantity. The fees are 2 x 100 + 1 x 25.50 = 225.50, and the
    // reimbursement is 2 x 50 = 100, as the second line has none.
    const int billId = SaveBill(1, {{101, "Consultation", 100'0000, 2, true}, {102, "Blood test", 25'5000, 1}});
    const auto rows = Preview(QString::number(billId));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].first, "Private");
    EXPECT_EQ(rows[0].second, CurrencyText(225'5000));
    EXPECT_EQ(rows[1].first, "Health Insurance");
    EXPECT_EQ(rows[1].second, CurrencyText(100'0000));
    EXPECT_EQ(rows[2].first, "Articles");
    const QString articles = rows[2].second;
    // The number is formatted with the current locale, like the preview's own, so the test does
    // not depend on the machine's settings. Only a quantity other than 1 carries the star.
    for (const QString& text : {QLocale().toString(2.0) + "*", QStringLiteral("Consultation"), QStringLiteral("Blood test")})
        EXPECT_TRUE(articles.contains(text)) << text.toStdString() << " in " << articles.toStdString();
    EXPECT_FALSE(articles.contains(QLocale().toString(1.0) + "*")) << articles.toStdString();
    EXPECT_EQ(rows[3].first, "PatientCard");
    EXPECT_TRUE(rows[3].second.contains("Registered")) << rows[3].second.toStdString();
}

TEST_P(EDkBillPrintingTest, ThePreviewKeepsQuantitiesAndArticleNumbersOnOneLine)
{
    // A five-digit article number, a two-digit quantity and a fractional one are wider than the
    // values in the other tests, so a column too narrow for them would wrap here first.
    const int billId = SaveBill(1, {{10101, "Consultation", 100'0000, 12, true}, {102, "Blood test", 25'5000, 2.5}});
    TfrmPreViewRich preview;
    Render(preview, QString::number(billId));
    EXPECT_EQ(test::BrokenTexts(preview), QStringList());
}

TEST_P(EDkBillPrintingTest, ThePatientCardRowShowsTheStatusPicture)
{
    // These four statuses map to the pictures 6, 4, 5 and 4, so each of the three pictures is
    // drawn at least once.
    for (const int status : {0, 1, 3, 7}) {
        const int billId = SaveBill(status, {{101, "Consultation", 100'0000, 1}});
        TfrmPreViewRich preview;
        Render(preview, QString::number(billId));
        const QList<QImage> pictures = test::PreviewPictures(preview);
        ASSERT_EQ(pictures.size(), 1) << status;
        ASSERT_FALSE(pictures[0].isNull()) << "the card picture reaches the preview, status " << status;
        // The middle of a 16 by 16 picture of one colour is compared, which keeps clear of
        // blending at the edges. The expected pixel goes through the same picture list, so both
        // sides have had the same conversion.
        EXPECT_EQ(pictures[0].pixel(8, 8), m_images.GetPixmap(CardStatusImageIndex(status)).toImage().pixel(8, 8)) << status;
    }
}

TEST_P(EDkBillPrintingTest, WithoutReimbursementTheInsuranceSumShowsDashesForItsZeros)
{
    const int billId = SaveBill(6, {{101, "Consultation", 100'0000, 1}});
    const auto rows = Preview(QString::number(billId));
    ASSERT_GE(rows.size(), 2);
    // The expected text is derived from the formatted zero, because separators and currency sign
    // depend on the locale. A zero written as 0.00 becomes -.-- while everything else stays.
    QString dashed = CurrencyText(0);
    dashed.replace(u'0', u'-');
    EXPECT_EQ(rows[1].second, dashed);
    EXPECT_FALSE(rows[1].second.contains(u'0'));
}

TEST_P(EDkBillPrintingTest, ABillWithoutLinesSaysSoAndKeepsItsCardRow)
{
    // With no lines both sum rows disappear as well, so the card row moves up from the fourth
    // place to the second.
    const int billId = SaveBill(4, {});
    const auto rows = Preview(QString::number(billId));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].first, "No Articles");
    EXPECT_EQ(rows[0].second, "");
    EXPECT_EQ(rows[1].first, "PatientCard");
    EXPECT_TRUE(rows[1].second.contains("Forgotten")) << rows[1].second.toStdString();
}

TEST_P(EDkBillPrintingTest, ThePreviewLeavesTextsThatAreNoBillIdAlone)
{
    // The single empty pair is the row a new preview starts with, which shows that nothing was
    // written. Unlike the referral preview, which throws for "x", this one stays silent for a text
    // that is no number.
    for (const QString& text : {QStringLiteral(""), QStringLiteral("0"), QStringLiteral("-3"), QStringLiteral("x")})
        EXPECT_EQ(Preview(text), (QList<QPair<QString, QString>>{{QString(), QString()}})) << text.toStdString();
}

TEST_P(EDkBillPrintingTest, TheBillPrintsItsLinesInOrderWithTheBillAndItsAgreementAsRelated)
{
    // Article 102 is saved before 101, so the expected order can only come from the sort order and
    // not from the article number.
    const int billId = SaveBill(7, {{102, "Blood test", 25'5000, 1}, {101, "Consultation", 100'0000, 3}});
    QList<test::TRecordedReport> printed;
    const TEconomyDk economy = Anna();
    ASSERT_TRUE(PrintBill(Printing(economy,
                                   [&](TZVReportManager& report, bool directPrint) {
                                       // The report is recorded while the runner is called,
                                       // because it is only lent for that time. The checks here
                                       // are EXPECT and not ASSERT, since an ASSERT cannot be used
                                       // in a function that returns a value.
                                       printed << test::RecordReport(report, directPrint);
                                       EXPECT_EQ(report.PatientID(), m_marta);
                                       EXPECT_EQ(report.CareliableID, m_annaUserId);
                                       const DataSet& bill = *report.RelatedDataSet().data;
                                       EXPECT_EQ(report.RelatedDataSet().name, "Bill");
                                       EXPECT_EQ(bill.FieldByName("BillID").AsInteger(), billId);
                                       EXPECT_EQ(bill.FieldByName("AgreementShortName").AsString(), "Region");
                                       EXPECT_EQ(bill.FieldByName("PatientCardStatus").AsString(), "Home visit");
                                       EXPECT_EQ(bill.FieldByName("Speciality").AsString(), "80");
                                       // The bill was saved without a referral, yet the field must
                                       // still exist in the record; its value is null rather than
                                       // some default date.
                                       EXPECT_TRUE(bill.FieldByName("ReferralDate").IsNull());
                                       return true;
                                   }),
                          billId, true));
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].name, kBillReport);
    EXPECT_TRUE(printed[0].directPrint);
    ASSERT_EQ(printed[0].rows.size(), 2);
    EXPECT_EQ(printed[0].rows[0].value("ArticleText"), "Blood test");
    EXPECT_EQ(printed[0].rows[1].value("ArticleNr"), "101");
    EXPECT_EQ(printed[0].rows[1].value("UserInitial"), m_session.GetUserByDataID(m_annaDataId).Initial());
}

TEST_P(EDkBillPrintingTest, TheBillPrintsTheTextOfItsInconvenienceCode)
{
    // The last code has no row in the table: its code must still print, with an empty text beside
    // it. B comes before A here but after it in the table, so taking the first stored code for
    // every bill would fail.
    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"B", "Evening and night"}, {"A", "Daytime"}, {"ZZ", ""}};
    for (const auto& [code, text] : {std::pair{"A", "Daytime"}, std::pair{"B", "Evening and night"}})
        SqlQuery(Db(), QStringLiteral("INSERT INTO edk_inconvenience_codes (inconveniencecode, inconveniencetext) "
                                      "VALUES (:code, :text)"))
            .Bind(QStringLiteral("code"), QString::fromLatin1(code))
            .Bind(QStringLiteral("text"), QString::fromLatin1(text))
            .Exec();
    for (const auto& example : cases) {
        const int billId = SaveBill(1, {{101, "Consultation", 100'0000, 1}});
        // The code is written straight into the saved bill, since SaveBill does not set one. This
        // has to happen before printing, which reads the bill again by its id.
        SqlQuery(Db(), QStringLiteral("UPDATE edk_bills SET inconveniencecode = :code WHERE edkbillid = :id"))
            .Bind(QStringLiteral("code"), QString::fromLatin1(example.code))
            .Bind(QStringLiteral("id"), billId)
            .Exec();
        QPair<QString, QString> printed;
        const TEconomyDk economy = Anna();
        ASSERT_TRUE(PrintBill(Printing(economy,
                                       [&](TZVReportManager& report, bool) {
                                           const DataSet& bill = *report.RelatedDataSet().data;
                                           printed = {bill.FieldByName("InconvenienceCode").AsString(),
                                                      bill.FieldByName("InconvenienceText").AsString()};
                                           return true;
                                       }),
                              billId, false));
        EXPECT_EQ(printed, (QPair<QString, QString>{example.code, example.text})) << example.code;
    }
}

TEST_P(EDkBillPrintingTest, TheAgreementNumberPrintsAsLongAsItIsStored)
{
    // The number has twelve characters, so a print field defined shorter than that would cut it
    // and fail the comparison.
    SqlQuery(Db(), QStringLiteral("UPDATE edk_agreements SET agreementnr = 'RH-1084-2026' WHERE agreementid = :id"))
        .Bind(QStringLiteral("id"), m_region)
        .Exec();
    const int billId = SaveBill(7, {{101, "Consultation", 100'0000, 1}});
    QString printedNr;
    const TEconomyDk economy = Anna();
    ASSERT_TRUE(PrintBill(Printing(economy,
                                   [&](TZVReportManager& report, bool) {
                                       printedNr = report.RelatedDataSet().data->FieldByName("AgreementNr").AsString();
                                       return true;
                                   }),
                          billId, false));
    EXPECT_EQ(printedNr, "RH-1084-2026");
}

TEST_P(EDkBillPrintingTest, TheAgreementFieldsCarryTheAddressAndPhoneOfTheAgreementsUnit)
{
    // Any address the unit already has is removed first, so that the inserted row is the only one
    // the session can find.
    SqlQuery(Db(), QStringLiteral("DELETE FROM unit_addresses WHERE unit_id = :unit"))
        .Bind(QStringLiteral("unit"), m_norrby)
        .Exec();
    SqlQuery(Db(), QStringLiteral("INSERT INTO unit_addresses (unit_id, address1, address2, zip_code, city, phone_number) "
                                  "VALUES (:unit, 'Havnegade 4', '2. sal', '8000', 'Aarhus', '86 12 34 56')"))
        .Bind(QStringLiteral("unit"), m_norrby)
        .Exec();
    // The session looks the unit up at login.
    m_casebook.End();
    // The address fields come from the session's unit cache, so the new row shows only after the
    // casebook has been opened again. The bill is saved afterwards, in the new session.
    OpenCasebook(m_marta, m_primary);
    const int billId = SaveBill(1, {{101, "Consultation", 100'0000, 1}});
    QMap<QString, QString> printed;
    const TEconomyDk economy = Anna();
    ASSERT_TRUE(
        PrintBill(Printing(economy,
                           [&](TZVReportManager& report, bool) {
                               const DataSet& bill = *report.RelatedDataSet().data;
                               for (const char* name : {"AgreementAddress1", "AgreementAddress2", "AgreementZipCode",
                                                        "AgreementCity", "AgreementPhoneNumber"})
                                   printed[QString::fromLatin1(name)] = bill.FieldByName(QString::fromLatin1(name)).AsString();
                               return true;
                           }),
                  billId, false));
    // The map compares by field name, so the order in which the fields were read plays no part.
    EXPECT_EQ(printed, (QMap<QString, QString>{{"AgreementAddress1", "Havnegade 4"},
                                               {"AgreementAddress2", "2. sal"},
                                               {"AgreementZipCode", "8000"},
                                               {"AgreementCity", "Aarhus"},
                                               {"AgreementPhoneNumber", "86 12 34 56"}}));
}

TEST_P(EDkBillPrintingTest, ABillListPrintsTheBillsAsMainAndTheLinesOnlyWhenGiven)
{
    const int billId = SaveBill(3, {{101, "Consultation", 100'0000, 1}, {102, "Blood test", 25'5000, 1}});
    const TEconomyDk economy = Anna();
    auto bills = economy.GetBill(billId);
    auto lines = economy.GetPatientArticles(billId);
    const struct {
        TPatientArticleSet* lines;
        QString related;
        int relatedRows;
    } cases[] = {{lines.get(), "PatientArticle", 2}, {nullptr, "", 0}};
    // The bills and lines are read once and used for both cases, so the second pass also shows
    // that a data set already printed can be printed again from its first record.
    for (const auto& c : cases) {
        QList<test::TRecordedReport> printed;
        EXPECT_TRUE(PrintBillList(
            Printing(economy,
                     [&](TZVReportManager& report, bool directPrint) {
                         printed << test::RecordReport(report, directPrint);
                         EXPECT_EQ(report.PatientID(), m_marta);
                         EXPECT_EQ(report.RelatedDataSet().name, c.related);
                         // Without lines the related data set has no name and may have no data at
                         // all, so the pointer is tested before the records are counted.
                         EXPECT_EQ(report.RelatedDataSet().data ? report.RelatedDataSet().data->RecordCount() : 0, c.relatedRows);
                         return true;
                     }),
            "EconomyDk_Bill_List", *bills, m_marta, c.lines));
        ASSERT_EQ(printed.size(), 1);
        EXPECT_EQ(printed[0].name, "EconomyDk_Bill_List");
        EXPECT_FALSE(printed[0].directPrint);
        EXPECT_EQ(printed[0].mainName, "Bill");
        ASSERT_EQ(printed[0].rows.size(), 1);
        // The raw status 3 is printed as its text, just as the bill's agreement id is resolved to
        // a name.
        EXPECT_EQ(printed[0].rows[0].value("PatientCardStatus"), "Unreadable");
        EXPECT_EQ(printed[0].rows[0].value("AgreementName"), "Region agreement");
    }
}

TEST_P(EDkBillPrintingTest, TheBillPrintsOnItsDemoLayout)
{
    const int billId = SaveBill(1, {{101, "Consultation", 100'0000, 1}, {102, "Blood test", 25'5000, 1}});
    // Must exist before PrintBill is called, as it is what catches the finished print job. No
    // runner is passed, so the report goes through its real layout and the result is searched as
    // PDF text.
    test::RecordingPrinting printing;
    const TEconomyDk economy = Anna();
    EXPECT_TRUE(PrintBill(Printing(economy), billId, false));
    ASSERT_EQ(printing.printer.printed.size(), 1u);
    const QString pdf = test::PdfText(printing.printer.printed.front());
    for (const QString& text : {QStringLiteral("Regning"), QStringLiteral("Consultation"), QStringLiteral("Bloodtest"),
                                QStringLiteral("Registered"), QString::number(billId)})
        EXPECT_TRUE(pdf.contains(text)) << text.toStdString() << " in " << pdf.toStdString();
}

TEST_P(EDkBillPrintingTest, TheLatestArticleDateIsTheLinesLatestUnlessTheDateIsLater)
{
    // The lines are dated 1 and 2 December. Asked with 1 November the answer is 2 December, asked
    // with 20 December it is that date itself, and a bill without lines returns the date it was
    // given.
    const int billId = SaveBill(1, {{101, "Consultation", 1, 1}, {102, "Blood test", 1, 1}});
    const TEconomyDk economy = Anna();
    EXPECT_EQ(LatestBillArticleDate(economy, billId, QDate(2026, 11, 1)), QDate(2026, 12, 2));
    EXPECT_EQ(LatestBillArticleDate(economy, billId, QDate(2026, 12, 20)), QDate(2026, 12, 20));
    EXPECT_EQ(LatestBillArticleDate(economy, SaveBill(1, {}), QDate(2026, 11, 1)), QDate(2026, 11, 1));
}

TEST_P(EDkBillPrintingTest, AnotherUnitsMemberCannotPrintTheBill)
{
    const int billId = SaveBill(1, {{101, "Consultation", 1, 1}});
    const TEconomyDk economy = Bo();
    // The runner always reports success, so the exception can only come from Bo's access to a bill
    // that Anna saved, not from the printing.
    EXPECT_ANY_THROW(PrintBill(Printing(economy, [](TZVReportManager&, bool) { return true; }), billId, false));
}

TEST_P(EDkBillPrintingTest, ABillWithAReferralShowsItsDateCareProviderTypeAndBillCount)
{
    const int type = AddReferralType(2, QStringLiteral("Specialist"));
    const QDate referralDate(2026, 11, 20);
    // The care provider follows the date after two spaces and is left out together with them when
    // empty. The referral's own type text takes a line of its own below the type, as
    // ReferralTypeLines builds it.
    const struct {
        QString careliable;
        QString typeText;
        QString expected;
    } cases[] = {
        {"Dr. Holm", "", DateToShortStr(false, referralDate.startOfDay()) + "  Dr. Holm\n2, Specialist"},
        {"", "Knee", DateToShortStr(false, referralDate.startOfDay()) + "\n2, Specialist\nKnee"},
    };
    for (const auto& c : cases) {
        const int referral = AddReferral({m_region, m_marta, referralDate, type, c.typeText, c.careliable});
        // Each case makes a new referral and saves one bill on it, so the bill count stays 1 in
        // both. The bill has no lines, which puts the referral after the "No Articles" and card
        // rows.
        const auto rows = Preview(QString::number(SaveBill(1, {}, referral)));
        ASSERT_EQ(rows.size(), 4);
        EXPECT_EQ(rows[2], (QPair<QString, QString>{"Referral", c.expected}));
        EXPECT_EQ(rows[3], (QPair<QString, QString>{"ReferralBillCount", "1"}));
    }
}

TEST_P(EDkBillPrintingTest, TheReferralPreviewShowsTheTypeAndSummaryCompactAndEveryFieldInFull)
{
    const int type = AddReferralType(2, QStringLiteral("Specialist"));
    const int referral = AddReferral({m_region, m_marta, QDate(2026, 11, 20), type, QString(), "Dr. Holm"});
    // The received date is expected one day after the referral date. Like 4711, 80 and the summary
    // it is not passed in above, so these rows depend on what AddReferral fills in.
    const QString received = DateToShortStr(false, QDate(2026, 11, 21).startOfDay());
    const QString dated = DateToShortStr(false, QDate(2026, 11, 20).startOfDay());
    using Rows = QList<QPair<QString, QString>>;
    EXPECT_EQ(ReferralPreview(QString::number(referral), TReferralPreviewKind::Compact),
              (Rows{{"Type", "2, Specialist"}, {"", ""}, {"Summary", "Referred by Dr. Holm"}}));
    EXPECT_EQ(ReferralPreview(QString::number(referral), TReferralPreviewKind::Full),
              (Rows{{"Received", received},
                    {"Agreement", "Region"},
                    {"Type", "2, Specialist"},
                    {"", ""},
                    {"ReferralDate", dated},
                    {"AgreementNr", "4711"},
                    {"Care provider", "Dr. Holm"},
                    {"Speciality", "80"},
                    {"Summary", "Referred by Dr. Holm"}}));
    // Id 0 returns before anything is written, which leaves the empty first row; "x" is refused
    // with an exception instead.
    EXPECT_EQ(ReferralPreview("0", TReferralPreviewKind::Full), (Rows{{"", ""}}));
    EXPECT_THROW(ReferralPreview("x", TReferralPreviewKind::Full), DataError);
}

TEST_P(EDkBillPrintingTest, AReferralListPrintsOneRecordPerReferralWithItsPatient)
{
    const int type = AddReferralType(2, QStringLiteral("Specialist"));
    AddReferral({m_region, m_marta, QDate(2026, 11, 20), type, "Knee", "Dr. Holm"});
    // Both optional texts are empty here, so this record shows that the patient and the type
    // number are filled without them.
    AddReferral({m_region, m_marta, QDate(2026, 11, 22), type, "", ""});
    const TEconomyDk economy = Anna();
    auto referrals = economy.GetReferralList(m_marta, m_region, {}, QDate(2046, 1, 1).startOfDay());
    QList<test::TRecordedReport> printed;
    EXPECT_TRUE(PrintReferrals(Printing(economy,
                                        [&](TZVReportManager& report, bool directPrint) {
                                            printed << test::RecordReport(report, directPrint);
                                            return true;
                                        }),
                               "EconomyDk_Referral_List", *referrals));
    ASSERT_EQ(printed.size(), 1);
    EXPECT_EQ(printed[0].name, "EconomyDk_Referral_List");
    EXPECT_EQ(printed[0].mainName, "Referrals");
    ASSERT_EQ(printed[0].rows.size(), 2);
    // The rows are expected by date, with the referral of 20 November before that of 22 November.
    EXPECT_EQ(printed[0].rows[0].value("ReferralTypeText"), "Knee");
    EXPECT_EQ(printed[0].rows[0].value("Careliable"), "Dr. Holm");
    EXPECT_EQ(printed[0].rows[1].value("PatientName"), "Jensen, Marta");
    EXPECT_EQ(printed[0].rows[1].value("ReferralType"), "2");
    EXPECT_FALSE(printed[0].rows[1].value("PatientCodeNr").isEmpty());
}

// Runs every test above once for each backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, EDkBillPrintingTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
