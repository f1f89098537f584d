/*
 * Checks which pages the system printer output writes and in what order, by steering QPrinter into
 * a PDF file and reading its text back. The fixture passes its own opener function to the output;
 * that function notes the printer name and redirects the printer. The last tests use the real
 * opener and the registration that installs the output.
 */
#include "PageList.h"
#include "PrintJob.h"
#include "ReportError.h"
#include "SystemPrinterOutput.h"

#include "QtPrinters.h"

#include <QFileInfo>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Numbers the pages from 1, as the page requests do, and writes "Page1" without a space so that
// the extracted text can be compared directly.
PageList NumberedPages(int count)
{
    PageList pages;
    for (int n = 1; n <= count; ++n) {
        Page page{QSizeF(794, 1123), {}};
        page.items.push_back(TextRun{QPointF(60, 60), FontSpec{}, Qt::black, QStringLiteral("Page%1").arg(n)});
        pages.Pages().push_back(std::move(page));
    }
    return pages;
}

// The job's printer is replaced by QPrinter's PDF output into a temporary file.
class SystemPrinterOutputTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // The opener captures the fixture, so the returned output must not outlive it.
    SystemPrinterOutput PdfOutput()
    {
        return SystemPrinterOutput([this](QPrinter& printer, const QString& printerName) {
            openedPrinters << printerName;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(PdfPath());
        });
    }
    QString PdfPath() const { return m_dir.filePath(QStringLiteral("out.pdf")); }

    // Returns one text per page in file order. EXPECT is used for the load because the ASSERT
    // macros need a function that returns void.
    QStringList PrintedPages() const
    {
        QPdfDocument pdf;
        EXPECT_EQ(pdf.load(PdfPath()), QPdfDocument::Error::None);
        QStringList texts;
        for (int page = 0; page < pdf.pageCount(); ++page)
            texts << pdf.getAllText(page).text().trimmed();
        return texts;
    }

    QStringList openedPrinters;

private:
    QTemporaryDir m_dir;
};

TEST_F(SystemPrinterOutputTest, PrintsTheRequestedPagesWithCopiesAndCollation)
{
    struct Case {
        const char* name;
        PageRequest pages;
        int copies;
        bool collate;
        QStringList expected;
    };
    const PageRequest all;
    // The ranges are taken as entered, not sorted: 3-3 followed by 1-1 prints page 3 and then page
    // 1.
    const PageRequest list{PageRequest::Kind::List, 1, {{3, 3}, {1, 1}}};
    const PageRequest current{PageRequest::Kind::Current, 2, {}};
    // Collated copies repeat the whole set, 1 2 3 1 2 3, while uncollated ones repeat each page
    // before the next, 1 1 2 2 3 3.
    const Case cases[] = {
        {"AllOnce", all, 1, false, {"Page1", "Page2", "Page3"}},
        {"TwoCollated", all, 2, true, {"Page1", "Page2", "Page3", "Page1", "Page2", "Page3"}},
        {"TwoUncollated", all, 2, false, {"Page1", "Page1", "Page2", "Page2", "Page3", "Page3"}},
        {"ListInEnteredOrder", list, 1, false, {"Page3", "Page1"}},
        {"CurrentPage", current, 1, false, {"Page2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PrintJob job;
        job.printerName = QStringLiteral("Ward printer");
        job.pages = c.pages;
        job.copies = c.copies;
        job.collate = c.collate;
        PdfOutput().Print(NumberedPages(3), job);
        EXPECT_EQ(PrintedPages(), c.expected);
    }
    // The printer is opened once per job, not once per copy: five cases give five entries,
    // although two of them print two copies.
    EXPECT_EQ(openedPrinters.size(), int(std::size(cases)));
    EXPECT_EQ(openedPrinters.first(), "Ward printer");
}

TEST_F(SystemPrinterOutputTest, ARequestWithoutPagesWritesNothing)
{
    PrintJob job;
    // Page 9 does not exist among three pages, so nothing is left to print and not even an empty
    // file may appear. The temporary directory is new for each test, so no file from another test
    // can be found here.
    job.pages = PageRequest{PageRequest::Kind::List, 1, {{9, 9}}};
    PdfOutput().Print(NumberedPages(3), job);
    EXPECT_FALSE(QFileInfo::exists(PdfPath()));
}

TEST(OpenSystemPrinterTest, AnUnknownPrinterIsRefused)
{
    QPrinter printer;
    // Caught by hand because the message is checked as well as the type; FAIL covers the case
    // where nothing is thrown.
    try {
        OpenSystemPrinter(printer, QStringLiteral("No such printer 7f3c"));
        FAIL() << "no error";
    } catch (const ReportError& error) {
        EXPECT_EQ(error.Message(), "The printer \"No such printer 7f3c\" is not installed.");
    }
    PrintJob job;
    job.printerName = QStringLiteral("No such printer 7f3c");
    // An output built without an opener of its own refuses the unknown printer in the same way.
    EXPECT_THROW(SystemPrinterOutput().Print(NumberedPages(1), job), ReportError);
}

TEST(PrinterOutputRegistrationTest, InstallsTheSystemPrintersWhileItLives)
{
    {
        PrinterOutputRegistration registration;
        // dynamic_cast gives null for a null pointer too, so this also fails if nothing is
        // installed. Leaving the block destroys the registration, which must take the output out
        // again.
        EXPECT_NE(dynamic_cast<SystemPrinterOutput*>(InstalledPrinterOutput()), nullptr);
    }
    EXPECT_EQ(InstalledPrinterOutput(), nullptr);
}

} // namespace
} // namespace qor
