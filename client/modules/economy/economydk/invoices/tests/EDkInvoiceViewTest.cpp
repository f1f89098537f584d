/*
 * Runs the Danish invoice list, invoice view, preview and printing against a database seeded with
 * one invoice of two bills and one without bills. Patient search and report output are replaced: a
 * finder held by the fixture answers with a preset choice, and a report runner stores what would
 * be printed and returns a preset answer. Tests drive a frame or preview through its methods, then
 * read the stored reports, the posted notifications or the invoice reloaded from the database.
 * Later checks in a test build on stamps and recorded reports left by earlier ones, so the order
 * of steps matters.
 */
#include "BusMessages.h"
#include "DataRowPreViewRich.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EDkBillPreview.h"
#include "ImageList.h"
#include "EDkInvoiceListFixture.h"
#include "EDkDataSetCombo.h"
#include "EDkInvoicePreview.h"
#include "EDkInvoicePrint.h"
#include "EconomyDk.h"
#include "EconomyDk_Invoice_View.h"
#include "EconomyDk_Invoices_MyWork.h"
#include "ModuleFrameTesting.h"
#include "OpenModuleCommand.h"
#include "PatientFinder.h"
#include "PdfText.h"
#include "PreviewRecording.h"
#include "RecordedReport.h"
#include "RecordingPrinting.h"
#include "ReportDemoData.h"
#include "SqlQuery.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVPatient.h"
#include "ZVTreeListRow.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QPushButton>
#include <QPixmap>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;

// Answers the patient search without a dialog. The value is read at each call, so a test can
// change it between two choices; nullopt, the initial value, means the search was cancelled.
class ChosenPatient final : public PatientFinder {
public:
    std::optional<TDynIntegerArray> chosen;
    std::optional<TDynIntegerArray> ChoosePatients(bool) override { return chosen; }
};

QStringList Captions(const QList<QPair<QString, QString>>& rows)
{
    QStringList captions;
    for (const auto& row : rows)
        captions << row.first;
    return captions;
}

// Märta's invoice under Region of a bill with a fee of 100 and of one with only a reimbursement,
// and an invoice without bills.
class EDkInvoiceViewTest : public test::EDkInvoiceListFixture {
protected:
    void SetUp() override
    {
        EDkInvoiceListFixture::SetUp();
        // A skip in the base SetUp only leaves that function, so without this return the bills
        // would be saved for a test that is not going to run.
        if (IsSkipped())
            return;
        // Amounts carry four implied decimals: 100'0000 is 100.00 and 50'0000 is 50.00. The fee
        // comes before the reimbursement.
        m_feeBill = SaveRegionBill(QDate(2026, 12, 2), 100'0000, 0, true);
        m_reimbursedBill = SaveRegionBill(QDate(2026, 12, 1), 0, 50'0000, true);
        m_invoice = SaveRegionInvoice({m_feeBill, m_reimbursedBill}, m_invoiceDate);
        m_empty = SaveRegionInvoice({}, m_invoiceDate);
        // The returned finder is kept for TearDown, which must put it back: m_finder is a member
        // and would leave a dangling pointer once the fixture is destroyed.
        m_previousFinder = InstallPatientFinder(&m_finder);
    }

    void TearDown() override
    {
        InstallPatientFinder(m_previousFinder);
        EDkInvoiceListFixture::TearDown();
    }

    // The id stays text because the preview takes it that way, which lets a test pass "0" or "x".
    // The same image list serves both picture arguments.
    void Render(TfrmPreViewRich& preview, const QString& invoiceIdText, TInvoicePreviewKind kind)
    {
        const TEconomyDk economy = Anna();
        ShowInvoicePreview({economy, [this](int patientId) { return m_session.GetPatientPerson(patientId); }, m_images, m_images},
                           preview, invoiceIdText, kind);
    }

    // Renders into a new preview each time, so no rows of an earlier invoice can remain. Each pair
    // holds a row's caption and its content.
    QList<QPair<QString, QString>> Preview(const QString& invoiceIdText, TInvoicePreviewKind kind)
    {
        TfrmPreViewRich preview;
        Render(preview, invoiceIdText, kind);
        return test::PreviewTableRows(preview);
    }

    // Loads the invoice anew rather than asking the frame, so the result is what was saved. An
    // unprinted invoice gives an invalid QDateTime.
    QDateTime PrintDate(int invoiceId)
    {
        auto invoice = Anna().GetInvoice(invoiceId);
        invoice->Rows().First();
        return invoice->Get(TInvoiceSet::PrintDate);
    }

    static void CheckRow(Invoices& frame, int invoiceId)
    {
        frame.List().GetRow(frame.List().FindRow(Invoices::colInvoiceID, QString::number(invoiceId)))->SetChecked(true);
    }

    // Records every report and answers as asked.
    TReportRunner Recording(bool printed = true)
    {
        // The report is stored before the answer is given, so a print answered with false still
        // adds an entry to m_printed. The related rows and relation fields are overwritten instead
        // and describe only the last report. The lambda holds this, so the frame using it must not
        // outlive the fixture.
        return [this, printed](TZVReportManager& report, bool directPrint) {
            m_printed << test::RecordReport(report, directPrint);
            m_relatedRows.clear();
            // A report without related data leaves m_relatedRows empty; otherwise it gets one
            // invoice id per related row, duplicates included.
            if (DataSet* related = report.RelatedDataSet().data)
                for (related->First(); !related->Eof(); related->Next())
                    m_relatedRows << related->FieldByName(QStringLiteral("InvoiceID")).AsInteger();
            m_relationFields = report.RelationFields();
            return printed;
        };
    }

    const QDate m_invoiceDate{2026, 12, 3};
    ImageList m_images{QStringLiteral("EconomyDk_Images"), 16};
    ChosenPatient m_finder;
    PatientFinder* m_previousFinder = nullptr;
    QList<test::TRecordedReport> m_printed;
    QList<int> m_relatedRows;
    QString m_relationFields;
    int m_feeBill = 0;
    int m_reimbursedBill = 0;
    int m_invoice = 0;
    int m_empty = 0;
};

TEST_P(EDkInvoiceViewTest, ALineWithoutAPatientFeeShowsItsAlternativeFeeAndOtherwiseNoFee)
{
    const int alternativeBill = SaveRegionBill(QDate(2026, 12, 3), 0, 0, true);
    const int unpricedBill = SaveRegionBill(QDate(2026, 12, 4), 0, 0, true);
    // Both lines lose their patient fee; the first then gets 4000000, which is 400.00, and the
    // second 0. The name alternative occurs twice in the statement and is bound once.
    SqlQuery(Db(), QStringLiteral("UPDATE edk_patient_articles SET patientfee = NULL, alternativefee = CASE edkbillid WHEN "
                                  ":alternative THEN 4000000 ELSE 0 END WHERE edkbillid IN (:alternative, :unpriced)"))
        .Bind(QStringLiteral("alternative"), alternativeBill)
        .Bind(QStringLiteral("unpriced"), unpricedBill)
        .Exec();
    const int invoice = SaveRegionInvoice({alternativeBill, unpricedBill}, m_invoiceDate);

    const auto full = Preview(QString::number(invoice), TInvoicePreviewKind::Full);
    ASSERT_EQ(Captions(full).last(), "Articles");
    const QString articles = full.last().second;
    EXPECT_EQ(articles.count(CurrencyText(400'0000)), 1) << articles.toStdString();
    EXPECT_EQ(articles.count(CurrencyText(0)), 1) << "only in 400.00: the line without any fee shows none";
}

TEST_P(EDkInvoiceViewTest, ThePreviewIsCompactInListsAndFullInTheView)
{
    const auto compact = Preview(QString::number(m_invoice), TInvoicePreviewKind::Compact);
    EXPECT_EQ(Captions(compact), (QStringList{"Total", "Articles"}));
    EXPECT_TRUE(compact[0].second.contains(CurrencyText(100'0000))) << compact[0].second.toStdString();

    const auto full = Preview(QString::number(m_invoice), TInvoicePreviewKind::Full);
    EXPECT_EQ(Captions(full), (QStringList{"InvoiceNr", "Agreement", "Respite", "Total", "Articles"}));
    EXPECT_EQ(full[0].second, QString::number(m_invoice));
    EXPECT_EQ(full[1].second, "Region");
    EXPECT_EQ(full[2].second, "30 days");
    EXPECT_TRUE(full[4].second.contains(QString::number(m_feeBill)));
    EXPECT_TRUE(full[4].second.contains(QString::number(m_reimbursedBill)));
    EXPECT_TRUE(full[4].second.contains(CurrencyText(100'0000)));
    EXPECT_EQ(full[4].second.count(CurrencyText(0)), 2) << "in 100.00 and as the fee of the line whose patient fee is 0";

    // Printing adds a row without a caption between Respite and Total, so the date is looked up at
    // index 3, and Total and Articles move down by one.
    StampInvoicePrinted(Anna(), m_invoice, QDateTime(QDate(2026, 12, 4), QTime(10, 0)));
    const auto printed = Preview(QString::number(m_invoice), TInvoicePreviewKind::Full);
    EXPECT_EQ(Captions(printed), (QStringList{"InvoiceNr", "Agreement", "Respite", "", "Total", "Articles"}));
    EXPECT_TRUE(printed[3].second.contains(ShortDateText(QDateTime(QDate(2026, 12, 4), QTime(10, 0)))));

    // An invoice without bills replaces all rows, even its number, by a single one. Id 0 gives one
    // blank row, and text that is no number throws.
    EXPECT_EQ(Captions(Preview(QString::number(m_empty), TInvoicePreviewKind::Full)), (QStringList{"No Articles"}));
    EXPECT_EQ(Preview(QStringLiteral("0"), TInvoicePreviewKind::Compact),
              (QList<QPair<QString, QString>>{{QString(), QString()}}));
    EXPECT_THROW(Preview(QStringLiteral("x"), TInvoicePreviewKind::Compact), std::exception);
}

TEST_P(EDkInvoiceViewTest, ThePreviewKeepsDatesNumbersAndAmountsOnOneLine)
{
    for (const TInvoicePreviewKind kind : {TInvoicePreviewKind::Compact, TInvoicePreviewKind::Full}) {
        TfrmPreViewRich preview;
        Render(preview, QString::number(m_invoice), kind);
        EXPECT_EQ(test::BrokenTexts(preview), QStringList()) << int(kind);
    }
}

TEST_P(EDkInvoiceViewTest, TheFullPreviewShowsThePictureOfTheLaterOfPrintingAndSending)
{
    // Hues 0, 30 and so on up to 330 give twelve different colours, so one pixel from the middle
    // is enough to tell picture 10 from picture 11.
    for (int colour = 0; colour < 12; ++colour) {
        QPixmap picture(16, 16);
        picture.fill(QColor::fromHsv(colour * 30, 255, 255));
        m_images.Add(picture);
    }
    const QDateTime printed(QDate(2026, 12, 4), QTime(10, 0));
    StampInvoicePrinted(Anna(), m_invoice, printed);
    // Image 10 stands for printed last and 11 for sent last; equal times count as sent. The unsent
    // case has to come first, since each sent date is saved to the invoice and no case takes it
    // away.
    const struct {
        QDateTime sent;
        int image;
    } cases[] = {{QDateTime(), 10}, {printed.addDays(-1), 10}, {printed, 11}, {printed.addDays(1), 11}}; // in turn
    for (const auto& c : cases) {
        if (c.sent.isValid()) {
            auto invoice = Anna().GetInvoice(m_invoice);
            invoice->Rows().First();
            invoice->Rows().Edit();
            invoice->Set(TInvoiceSet::SentDate, c.sent);
            invoice->Rows().Post();
            Anna().SaveInvoice(*invoice, nullptr);
        }
        TfrmPreViewRich preview;
        Render(preview, QString::number(m_invoice), TInvoicePreviewKind::Full);
        const QList<QImage> pictures = test::PreviewPictures(preview);
        ASSERT_EQ(pictures.size(), 1) << c.sent.toString().toStdString();
        ASSERT_FALSE(pictures[0].isNull()) << "the status picture reaches the preview";
        EXPECT_EQ(pictures[0].pixel(8, 8), m_images.GetPixmap(c.image).toImage().pixel(8, 8)) << c.sent.toString().toStdString();
    }
}

TEST_P(EDkInvoiceViewTest, TheListPrintsItselfUnlessRowsAreCheckedAndStampsTheCheckedOnesOncePrinted)
{
    auto list = OpenList();
    list->SetReportRunner(Recording());
    ASSERT_EQ(Listed(*list), (QList<int>{m_empty, m_invoice}));
    list->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, "EconomyDk_Invoice_List_MyWork");
    EXPECT_EQ(m_printed[0].mainName, "Invoice");
    EXPECT_EQ(m_printed[0].rows.size(), 2);
    EXPECT_EQ(m_printed[0].rows[0].value("AgreementShortName"), "Region");
    EXPECT_FALSE(PrintDate(m_invoice).isValid()) << "the list itself stamps nothing";

    CheckRow(*list, m_invoice);
    Posted(WM_MODULE_NOTIFY);
    // The runner answers false as if the user had cancelled: the report is recorded as the second
    // entry, but neither a print date nor a notification may follow.
    list->SetReportRunner(Recording(false));
    list->Print();
    EXPECT_FALSE(PrintDate(m_invoice).isValid()) << "cancelled";
    EXPECT_TRUE(Posted(WM_MODULE_NOTIFY).isEmpty());
    list->List().GetRow(list->List().FindRow(Invoices::colInvoiceID, QString::number(m_invoice)))->SetChecked(false);
    list->SetReportRunner(Recording());
    list->Print();
    // Entries so far are the list, the cancelled invoice report and the list again, hence index 2
    // here and 3 for the next print.
    ASSERT_EQ(m_printed.size(), 3);
    EXPECT_EQ(m_printed[2].rows.size(), 2) << "the checked rows' filter is gone";

    CheckRow(*list, m_invoice);
    list->Print();
    ASSERT_EQ(m_printed.size(), 4);
    EXPECT_EQ(m_printed[3].name, kInvoiceReport);
    ASSERT_EQ(m_printed[3].rows.size(), 1) << "the checked invoice";
    EXPECT_EQ(m_printed[3].rows[0].value("InvoiceID").toInt(), m_invoice);
    EXPECT_EQ(m_printed[3].rows[0].value("ResponsibleInitial"), m_session.GetUserByDataID(m_annaDataId).Initial());
    EXPECT_EQ(m_relatedRows, (QList<int>{m_invoice})) << "only the line with a fee";
    EXPECT_EQ(m_relationFields, "InvoiceID");
    EXPECT_TRUE(PrintDate(m_invoice).isValid());
    EXPECT_FALSE(PrintDate(m_empty).isValid());
    EXPECT_EQ(Posted(WM_MODULE_NOTIFY), (QList<qintptr>{2}));
    list->RefreshList(false);
    EXPECT_EQ(Listed(*list), (QList<int>{m_empty})) << "the printed invoice left the invoices to be handled";
}

TEST_P(EDkInvoiceViewTest, TheDebitorIsOnePatientFromTheSearchOrOneAddressThatTakesInvoices)
{
    auto list = OpenList();
    m_finder.chosen = std::nullopt;
    // Setting the index in code does not emit QComboBox's activated signal, so the test calls the
    // handler itself after each change.
    list->DebitorCombo().setCurrentIndex(Invoices::dbPatient);
    list->DebitorChosen(Invoices::dbPatient);
    EXPECT_EQ(list->DebitorCombo().currentIndex(), Invoices::dbNone) << "cancelled: the choice before";
    EXPECT_EQ(list->PatientID(), 0);

    m_finder.chosen = TDynIntegerArray{m_marta};
    list->DebitorCombo().setCurrentIndex(Invoices::dbPatient);
    list->DebitorChosen(Invoices::dbPatient);
    EXPECT_EQ(list->PatientID(), m_marta);
    EXPECT_EQ(list->DebitorLabel2().text(), m_session.GetPatientPerson(m_marta).Name());
    EXPECT_FALSE(list->PatientButton().isHidden());
    EXPECT_EQ(Listed(*list), (QList<int>{m_empty, m_invoice}));

    // The address is inserted after the list was opened, so the combo has to read the addresses
    // when the choice is made. The message type added next is what marks it as a receiver of
    // invoices.
    const int address = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, active) VALUES ('Kommune', TRUE) "
                                                      "RETURNING address_id"))
                            .ExecScalar()
                            .toInt();
    SqlQuery(Db(), QStringLiteral("INSERT INTO address_message_types (address_id, msg_type) VALUES (:id, :type)"))
        .Bind(QStringLiteral("id"), address)
        .Bind(QStringLiteral("type"), QString(EDkClientFacade::kInvoiceMessageType))
        .Exec();
    // Only this invoice gets the address, which is why the filtered list below loses m_empty.
    SqlQuery(Db(), QStringLiteral("UPDATE edk_invoices SET addressid = :address WHERE edkinvoiceid = :invoice"))
        .Bind(QStringLiteral("address"), address)
        .Bind(QStringLiteral("invoice"), m_invoice)
        .Exec();
    list->DebitorCombo().setCurrentIndex(Invoices::dbAddress);
    list->DebitorChosen(Invoices::dbAddress);
    EXPECT_EQ(list->PatientID(), 0);
    EXPECT_TRUE(list->PatientButton().isHidden());
    ASSERT_FALSE(list->DebitorAddressCombo().isHidden());
    ASSERT_EQ(list->DebitorAddressCombo().count(), 1);
    EXPECT_EQ(list->DebitorAddressCombo().itemText(0), "Kommune");
    list->DebitorAddressCombo().setCurrentIndex(0);
    list->AddressChosen();
    EXPECT_EQ(list->AddressID(), address);
    EXPECT_EQ(Listed(*list), (QList<int>{m_invoice}));

    // Clearing resets the address and brings back both invoices. The keyboard checks then start
    // from dbNone, so a moved index would show.
    list->ClearSelection(true);
    EXPECT_EQ(list->AddressID(), 0);
    QComboBox& debitor = list->DebitorCombo();
    QTest::keyClick(&debitor, Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(debitor.view()->isVisible()) << "with Alt";
    // A plain QComboBox would move to the next entry on Down; here the key opens the popup and the
    // index stays. The popup is hidden again before the list is checked.
    QTest::keyClick(&debitor, Qt::Key_Down);
    EXPECT_TRUE(debitor.view()->isVisible()) << "any other key opens the list";
    EXPECT_EQ(debitor.currentIndex(), Invoices::dbNone) << "and only opens it";
    debitor.hidePopup();
    EXPECT_TRUE(list->DebitorAddressCombo().isHidden());
    EXPECT_EQ(Listed(*list), (QList<int>{m_empty, m_invoice}));
}

TEST_P(EDkInvoiceViewTest, TheViewShowsTheInvoiceOpensItsBillsAndPrintsIt)
{
    TfrmEconomyDkViewInvoice view(*m_module);
    view.SetReportRunner(Recording());
    Start(view, TViewState::vsView, m_invoice);
    EXPECT_EQ(view.InvoiceID(), m_invoice);
    const auto rows = test::PreviewTableRows(view.Preview());
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows[0], qMakePair(QStringLiteral("InvoiceNr"), QString::number(m_invoice)));

    // Emits the preview's jump signal by hand; the bill's id, not the invoice's, has to reach the
    // command that opens the bill.
    emit view.Preview().OnJump(&view.Preview(), m_feeBill, QString::number(m_feeBill), m_feeBill);
    EXPECT_EQ(m_executed,
              (QStringList{ModuleCommandText(TModuleID::miEconomyDk, TModuleCommand::mcView, TViewState::vsView, m_feeBill,
                                             {{QStringLiteral("Module"), QStringLiteral("MyWorkBill")}})}));

    // The runner answers true, so the absent print date below is not the result of a cancelled
    // print: stamping on print is the list's part.
    view.Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, kInvoiceReport);
    EXPECT_FALSE(m_printed[0].directPrint);
    ASSERT_EQ(m_printed[0].rows.size(), 1);
    EXPECT_EQ(m_printed[0].rows[0].value("PatientName"), m_session.GetPatient(m_marta).Name());
    EXPECT_TRUE(m_printed[0].rows[0].contains("PatientAddress1"));
    EXPECT_FALSE(PrintDate(m_invoice).isValid()) << "the view does not stamp";
}

TEST_P(EDkInvoiceViewTest, TheInvoiceAndTheListPrintOnTheirDemoLayouts)
{
    AddReportDemoData(Db());
    test::RecordingPrinting printing;
    const TEconomyDk economy = Anna();
    const TEDkPrinting printer{&m_party, economy, [this](int dataId) { return m_session.GetUserByDataID(dataId); }, {}};
    EXPECT_TRUE(PrintInvoice(
        printer, [this](int patientId) { return m_session.GetPatient(patientId); }, m_invoice, false));
    auto invoices = economy.GetInvoicesByInvoiceNr(m_region, 1);
    EXPECT_TRUE(PrintInvoiceList(printer, QStringLiteral("EconomyDk_Invoice_List_MyWork"), *invoices, -1));
    // Invoice first, list second: front and back below rely on that order. The assertion stops the
    // test before it reads from an empty container.
    ASSERT_EQ(printing.printer.printed.size(), 2u);
    const QString invoice = test::PdfText(printing.printer.printed.front());
    for (const QString& text : {QStringLiteral("Faktura"), QStringLiteral("Region")})
        EXPECT_TRUE(invoice.contains(text)) << text.toStdString() << " in " << invoice.toStdString();
    const QString list = test::PdfText(printing.printer.printed.back());
    EXPECT_TRUE(list.contains(QStringLiteral("Fakturaer"))) << list.toStdString();
}

// Runs each test above once per backend, with a fresh fixture and newly saved invoices every time.
INSTANTIATE_TEST_SUITE_P(Backends, EDkInvoiceViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
