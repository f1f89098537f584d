/*
 * Takes one prescription form from print job to finished PDF. The printer function drives the
 * report manager, whose print dialog is replaced by one that redirects the job to a file in a
 * temporary folder. The test then loads that file and checks its page count and the patient's name
 * on the page.
 */
#include "FormPrescPrint.h"
#include "PrescFormReports.h"

#include "DataSet.h"
#include "FieldDefBuilders.h"
#include "FrameDataServerFixture.h"
#include "PrintDialogFactory.h"
#include "PrintJob.h"
#include "ZVParty.h"

#include <QPdfDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

namespace fields = FieldDefBuilders;

// The report's print dialog, answered with a PDF file; it keeps the printer it was offered.
class PdfPrintDialog final : public PrintDialogFactory {
public:
    QString pdfPath;
    QString offeredPrinter;

    bool Execute(PrintJob& job, QWidget*) override
    {
        // Noted before the job is redirected, so it is the name that came with the print job.
        offeredPrinter = job.printerName;
        job.deviceType = DeviceType::PdfFile;
        job.textFileName = pdfPath;
        return true;
    }
};

class ReportFormPrintTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        UsePatientUnitAndCodeCard();
        ASSERT_TRUE(m_dir.isValid());
        m_dialog.pdfPath = m_dir.filePath(QStringLiteral("form.pdf"));
        // The installed pointer refers to a member of the fixture, so TearDown must take it out
        // before the fixture is destroyed.
        InstallPrintDialog(&m_dialog);
        StartSessionAs(QStringLiteral("anna"));
        OpenObergsPrimaryCare(m_party);
    }
    void TearDown() override { InstallPrintDialog(nullptr); }

    QTemporaryDir m_dir;
    PdfPrintDialog m_dialog;
    TZVParty m_party;
};

TEST_F(ReportFormPrintTest, AFormGoesThroughTheReportManagerToAPdfFileOnTheChosenPrinter)
{
    DataSet items;
    items.AddFieldDef(fields::Integer(QStringLiteral("PrescriptionType")));
    items.AddFieldDef(fields::Text(QStringLiteral("PrintStatus"), 1));
    items.Append();
    items.FieldByName(QStringLiteral("PrescriptionType")).SetValue(0);
    items.Post();
    DataSet info;
    info.AddFieldDef(fields::Memo(QStringLiteral("PrescribersComment")));
    info.Append();
    info.Post();

    // A report item the demo store has a layout for stands in for the prescription forms.
    const TPrescFormPrinter print = ReportManagerFormPrinter(&m_party);
    EXPECT_TRUE(print({QStringLiteral("Patient_Card"), QStringLiteral("Ward printer"), items, info}));
    EXPECT_EQ(m_dialog.offeredPrinter, QStringLiteral("Ward printer"));
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(m_dialog.pdfPath), QPdfDocument::Error::None);
    EXPECT_EQ(pdf.pageCount(), 1);
    // Text extracted from a PDF can have spaces inside a word, so they are dropped before the name
    // is looked for.
    EXPECT_TRUE(pdf.getAllText(0).text().remove(QLatin1Char(' ')).contains(QString::fromUtf8("Öberg")));
}

} // namespace
} // namespace qor
