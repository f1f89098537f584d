/*
 * Prints numbered pages into a PDF in a temporary directory and reads that file back, so that the
 * order, number and size of the sheets are checked in the real output. A table covers page
 * selection and copies; separate tests cover the copy limit, an empty selection, mixed page sizes
 * and a failing output.
 */
#include "PrinterDevice.h"
#include "ReportError.h"
#include "ViewTestPages.h"

#include "QtPrinters.h"

#include <QFile>
#include <QPdfDocument>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

class PrinterDeviceTest : public testing::Test {
protected:
    PrinterDeviceTest() : printer(QPrinter::HighResolution)
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
    }

    // The "Page n" texts of the PDF's pages, in order.
    QStringList PrintedPages()
    {
        QPdfDocument pdf;
        EXPECT_EQ(pdf.load(path), QPdfDocument::Error::None);
        QStringList texts;
        // Blanks are removed from the extracted text, so a sheet reads "Page1" and compares
        // directly with the table.
        for (int p = 0; p < pdf.pageCount(); ++p)
            texts << pdf.getAllText(p).text().remove(u' ').trimmed();
        return texts;
    }

    // The order of the members matters: path is built from dir, and the constructor body uses both
    // path and printer. In reverse order of destruction, the directory goes last, after the
    // printer that writes into it.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("out.pdf"));
    QPrinter printer;
};

// The sheets serve twice: their number is the expected return value and their texts the expected
// content of the PDF.
struct CopiesCase {
    const char* name;
    PrintOptions options;
    QStringList sheets;
};

class PrinterCopies : public PrinterDeviceTest, public testing::WithParamInterface<CopiesCase> {};

using Kind = PageRequest::Kind;

TEST_P(PrinterCopies, SendsTheRequestedPagesInSheetOrder)
{
    const PageList pages = test::NumberedPages(4);
    PrinterDevice device(printer);
    EXPECT_EQ(device.Print(pages, GetParam().options), GetParam().sheets.size());
    EXPECT_EQ(PrintedPages(), GetParam().sheets);
}

// The two cases with two copies expect four sheets from two pages, so they rely on the device
// repeating pages itself. "no copies" asks for 0 and gets 1, the lower limit.
INSTANTIATE_TEST_SUITE_P(
    Table, PrinterCopies,
    testing::Values(CopiesCase{"all", {{Kind::All, 1, {}}, 1, false}, {"Page1", "Page2", "Page3", "Page4"}},
                    CopiesCase{"collated", {{Kind::List, 1, {{2, 3}}}, 2, true}, {"Page2", "Page3", "Page2", "Page3"}},
                    CopiesCase{"uncollated", {{Kind::List, 1, {{2, 3}}}, 2, false}, {"Page2", "Page2", "Page3", "Page3"}},
                    CopiesCase{"current", {{Kind::Current, 3, {}}, 1, false}, {"Page3"}},
                    CopiesCase{"list", {{Kind::List, 1, {{4, 4}, {1, 1}}}, 1, false}, {"Page4", "Page1"}},
                    CopiesCase{"no copies", {{Kind::Current, 1, {}}, 0, false}, {"Page1"}}),
    [](const testing::TestParamInfo<CopiesCase>& info) {
        // GoogleTest does not accept blanks in test names, so "no copies" becomes "no_copies".
        return QString::fromUtf8(info.param.name).replace(u' ', u'_').toStdString();
    });

TEST_F(PrinterDeviceTest, CopiesAreLimitedTo999)
{
    PrinterDevice device(printer);
    // With one page the number of sheets equals the number of copies, so 5000 must come back as
    // 999.
    EXPECT_EQ(device.Print(test::NumberedPages(1), {{Kind::All, 1, {}}, 5000, true}), kMaxCopies);
}

TEST_F(PrinterDeviceTest, NoSelectedPageSendsNothing)
{
    PrinterDevice device(printer);
    EXPECT_EQ(device.Print(test::NumberedPages(2), {{Kind::List, 1, {{5, 9}}}, 2, true}), 0);
    // Print returns before a painter opens the output, so not even an empty file may appear.
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PrinterDeviceTest, EachSheetHasItsPagesSizeAndOrientation)
{
    PageList pages = test::NumberedPages(1);
    // Adds a landscape page after the portrait one, so the layout has to change between two sheets
    // of the same run.
    pages.Pages().push_back(test::NumberedPages(1, test::kA4Portrait.transposed()).Pages().front());
    PrinterDevice device(printer);
    device.Print(pages, {});
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(path), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 2);
    // 794 x 1123 pixels of 1/96 inch are 595.5 x 842 points.
    EXPECT_NEAR(pdf.pagePointSize(0).width(), 595.5, 1);
    EXPECT_NEAR(pdf.pagePointSize(0).height(), 842.25, 1);
    // The landscape sheet has the two measures swapped: 1123 * 72 / 96 is 842.25 points wide. The
    // tolerance of 1 absorbs rounding on the way through millimetres.
    EXPECT_NEAR(pdf.pagePointSize(1).width(), 842.25, 1);
    EXPECT_NEAR(pdf.pagePointSize(1).height(), 595.5, 1);
}

TEST_F(PrinterDeviceTest, UnwritableOutputIsAnOutputFault)
{
    // The directory "missing" does not exist, so the output file cannot be created and the painter
    // fails to begin.
    printer.setOutputFileName(dir.filePath(QStringLiteral("missing/out.pdf")));
    PrinterDevice device(printer);
    try {
        device.Print(test::NumberedPages(1), {});
        // Reached only when Print returns normally, which would otherwise let the test pass
        // without checking the fault.
        FAIL() << "no error";
    } catch (const ReportError& error) {
        EXPECT_EQ(error.Fault(), ReportFault::OutputFailed);
    }
}

} // namespace
} // namespace qor
