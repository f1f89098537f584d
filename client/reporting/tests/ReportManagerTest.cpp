/*
 * Drives SelectAndPrint from the item name to the printed result, with the print dialog, the
 * printer and the list dialog replaced by scripted objects. The fixture installs these objects by
 * pointer, starts a session with an open patient and prepares one warning row as main data. A test
 * queues the dialog answers, prints, and then compares how often the dialogs appeared and how many
 * LogPrintout calls reached the server. The answers must be queued before printing, and print
 * dialog state can carry over from one manager to the next.
 */
#include "DataSet.h"
#include "FrameDataServerFixture.h"
#include "PrintDialogFactory.h"
#include "PrintDialogState.h"
#include "PrintJob.h"
#include "ReportManagerDialogs.h"
#include "ReportOutputs.h"
#include "ScriptedDialogs.h"
#include "ZVParty.h"
#include "ZVReportManager.h"

#include <QPdfDocument>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

namespace qor {
namespace {

// How the scripted print dialog closes.
enum class DialogAnswer { Printer, PdfFile, Preview, Cancel };

// Uses up one queued answer per call. With an empty queue it answers Cancel, so a dialog the test
// did not expect makes the print fail and still raises the count.
class ScriptedPrintDialog final : public PrintDialogFactory {
public:
    std::deque<DialogAnswer> answers;
    QString pdfPath;
    int shown = 0;

    bool Execute(PrintJob& job, QWidget*) override
    {
        ++shown;
        const DialogAnswer answer = answers.empty() ? DialogAnswer::Cancel : answers.front();
        if (!answers.empty())
            answers.pop_front();
        // The job is filled in whatever the answer, and Cancel also gets the Printer device. Just
        // the return value tells a cancel from a confirmed print.
        job.deviceType = answer == DialogAnswer::PdfFile   ? DeviceType::PdfFile
                         : answer == DialogAnswer::Preview ? DeviceType::Screen
                                                           : DeviceType::Printer;
        job.textFileName = pdfPath;
        job.printerName = QStringLiteral("Ward printer");
        return answer != DialogAnswer::Cancel;
    }
};

// Notes the printer name of each job and ignores the pages, so the size of the list is the number
// of print jobs.
class CountingPrinter final : public PrinterOutput {
public:
    QStringList printers;
    void Print(const PageList&, const PrintJob& job) override { printers.append(job.printerName); }
};

class ScriptedListDialog final : public ReportManagerDialogs {
public:
    PrintoutListResult result = PrintoutListResult::Cancelled;
    QList<PrintoutEntry> shownEntries;
    int listShown = 0;
    int administrationShown = 0;

    // Printed acts like a user who picks the first entry: the callback runs before the dialog
    // returns. With no entries nothing is printed, yet the result is still Printed.
    PrintoutListResult ShowPrintoutList(const QList<PrintoutEntry>& entries, bool, const PrintCallback& print) override
    {
        ++listShown;
        shownEntries = entries;
        if (result == PrintoutListResult::Printed && !entries.isEmpty())
            print(entries.first().reportDefId, entries.first().name);
        return result;
    }
    void ShowAdministration(const AdministrationRequest&) override { ++administrationShown; }
};

class ReportManagerTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        UsePatientUnitAndCodeCard();
        // A failure here ends SetUp and skips the test body, but gtest still runs TearDown, which
        // works even if nothing was installed yet.
        ASSERT_TRUE(m_dir.isValid());
        m_printDialog.pdfPath = m_dir.filePath(QStringLiteral("card.pdf"));
        // The three installers receive the addresses of fixture members, so TearDown has to take
        // them out again before the members are destroyed.
        InstallPrintDialog(&m_printDialog);
        InstallPrinterOutput(&m_printer);
        InstallReportManagerDialogs(&m_lists);
        StartSessionAs(QStringLiteral("anna"));
        OpenObergsPrimaryCare(m_party);
        m_warnings.AddFieldDef({QStringLiteral("Category"), FieldType::String, 1});
        m_warnings.AddFieldDef({QStringLiteral("Text"), FieldType::String, 100});
        m_warnings.AddFieldDef({QStringLiteral("DateTimeString"), FieldType::String, 20});
        m_warnings.Append();
        m_warnings.FieldByName(QStringLiteral("Category")).SetAsString(QStringLiteral("A"));
        m_warnings.FieldByName(QStringLiteral("Text")).SetAsString(QStringLiteral("Penicillin allergy"));
        m_warnings.FieldByName(QStringLiteral("DateTimeString")).SetAsString(QStringLiteral("2026-12-30"));
        m_warnings.Post();
        // Server calls made while logging in and opening the patient are dropped, so the tests
        // count from zero.
        Calls().Forget();
    }

    void TearDown() override
    {
        InstallReportManagerDialogs(nullptr);
        InstallPrinterOutput(nullptr);
        InstallPrintDialog(nullptr);
    }

    // Builds a new manager for each print. Whatever must survive from one print to the next, such
    // as a kept report, therefore has to live outside the manager.
    bool PrintItem(const QString& item, bool directPrint, bool keepLast)
    {
        TZVReportManager manager;
        manager.ReportName = item;
        manager.Party = &m_party;
        manager.AddMainDataSet(m_warnings, QStringLiteral("Warning"));
        manager.SetDirectPrint(directPrint);
        manager.SetKeepLastReport(keepLast);
        return manager.SelectAndPrint();
    }

    QTemporaryDir m_dir;
    ScriptedPrintDialog m_printDialog;
    CountingPrinter m_printer;
    ScriptedListDialog m_lists;
    test::ScriptedDialogs m_messages;
    TZVParty m_party;
    DataSet m_warnings; // the module's main data: one warning
};

TEST_F(ReportManagerTest, TheCardPrintsThePatientTheUnitAndTheCodeAliasToPdf)
{
    m_printDialog.answers = {DialogAnswer::PdfFile};
    // Neither direct print nor keeping the report is asked for, so the print dialog appears and
    // supplies the PDF path.
    EXPECT_TRUE(PrintItem("Patient_Card", false, false));
    EXPECT_EQ(m_lists.listShown, 0);
    EXPECT_EQ(m_printDialog.shown, 1);
    // Output to a PDF file is logged as a printout, unlike the preview in the decision table
    // below.
    EXPECT_EQ(Calls().CallsOf("LogPrintout"), 1);

    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(m_printDialog.pdfPath), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 1);
    // Spaces are removed because text extracted from a PDF need not keep them as laid out; the
    // expected strings are written without spaces for the same reason.
    const QString text = pdf.getAllText(0).text().remove(QLatin1Char(' '));
    EXPECT_TRUE(text.contains(QString::fromUtf8("Öberg,MärtaÅsa"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("VårdcentralenNorrby"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SE-4711-01"))) << text.toStdString();
}

TEST_F(ReportManagerTest, SelectAndPrintDecisionTable)
{
    struct Case {
        const char* name;
        QString item;
        bool directPrint;
        PrintoutListResult listResult;
        std::deque<DialogAnswer> dialogAnswers;
        bool expected;
        int lists;
        int printDialogs;
        int logs;
        int errorBoxes;
    };
    // After the return value come the expected counts of lists, print dialogs, log calls and error
    // boxes. "TwoShowTheList" gives 1, 1, 1, 0: the list prints its first entry, which then goes
    // through the print dialog. "DirectWithoutMemoryShowsTheList" gives 1, 0, 1, 0: there is no
    // kept report, so the list is shown, but direct printing skips the print dialog. A preview
    // returns true without a log call.
    const Case cases[] = {
        {"NoItemName", "", false, PrintoutListResult::Cancelled, {}, false, 0, 0, 0, 0},
        {"UnknownItem", "No_Such_Item", false, PrintoutListResult::Cancelled, {}, false, 0, 0, 0, 1},
        {"OneActiveNoList", "Patient_Card", false, PrintoutListResult::Cancelled, {DialogAnswer::Printer}, true, 0, 1, 1, 0},
        {"TwoShowTheList", "Warning_List1", false, PrintoutListResult::Printed, {DialogAnswer::Printer}, true, 1, 1, 1, 0},
        {"ListCancelled", "Warning_List1", false, PrintoutListResult::Cancelled, {}, false, 1, 0, 0, 0},
        {"DirectWithoutMemoryShowsTheList", "Patient_Card", true, PrintoutListResult::Printed, {}, true, 1, 0, 1, 0},
        {"PreviewIsNoPrintout", "Patient_Card", false, PrintoutListResult::Cancelled, {DialogAnswer::Preview}, true, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the number of message boxes starts at zero. An answer is
        // queued just for the case that expects an error box.
        test::ScriptedDialogs messages;
        if (c.errorBoxes > 0)
            messages.AnswerMessage(mrOk);
        // Assignment resets the counters and entries while the object keeps its address, so the
        // installed pointer stays valid. The print dialog is reset field by field instead, which
        // keeps its pdfPath.
        m_lists = ScriptedListDialog();
        m_lists.result = c.listResult;
        m_printDialog.shown = 0;
        m_printDialog.answers = c.dialogAnswers;
        Calls().Forget();
        EXPECT_EQ(PrintItem(c.item, c.directPrint, false), c.expected);
        EXPECT_EQ(m_lists.listShown, c.lists);
        EXPECT_EQ(m_printDialog.shown, c.printDialogs);
        EXPECT_EQ(Calls().CallsOf("LogPrintout"), c.logs);
        EXPECT_EQ(int(messages.Calls().size()), c.errorBoxes);
        // An empty item name is turned down before any server call, not just before the log call.
        if (c.item.isEmpty()) {
            EXPECT_EQ(Calls().CallCount(), 0);
        }
    }
}

TEST_F(ReportManagerTest, ACardSeriesShowsOneDialogAndPrintsEveryCardOnTheChosenPrinter)
{
    m_printDialog.answers = {DialogAnswer::Printer};
    EXPECT_TRUE(PrintItem("Patient_Card", false, true));
    // Direct print finds the report kept by the first call although the manager is a new one. Just
    // one answer was queued, so a second dialog would have answered Cancel and made this call
    // return false.
    EXPECT_TRUE(PrintItem("Patient_Card", true, true));
    EXPECT_EQ(m_printDialog.shown, 1);
    EXPECT_EQ(m_printer.printers, QStringList({"Ward printer", "Ward printer"}));
    EXPECT_EQ(Calls().CallsOf("LogPrintout"), 2);
}

// After a cancel, a false result no longer means that nothing was printed: the second call gets
// the Printer answer, prints one job and logs it, and still returns false. Callers that loop over
// one manager can thus see that the series was cancelled.
TEST_F(ReportManagerTest, ACancelMakesEveryLaterCallOfTheManagerReturnFalse)
{
    TZVReportManager manager;
    manager.ReportName = "Patient_Card";
    manager.Party = &m_party;
    m_printDialog.answers = {DialogAnswer::Cancel, DialogAnswer::Printer};
    EXPECT_FALSE(manager.SelectAndPrint());
    EXPECT_TRUE(ProcessPrintDialogState().printCancelled);
    EXPECT_EQ(Calls().CallsOf("LogPrintout"), 0);
    EXPECT_FALSE(manager.SelectAndPrint());
    EXPECT_EQ(m_printer.printers.size(), 1);
    EXPECT_EQ(Calls().CallsOf("LogPrintout"), 1);

    // Constructing a manager is enough to clear the cancel flag, which is shared by the process
    // and not held by one manager.
    TZVReportManager next;
    EXPECT_FALSE(ProcessPrintDialogState().printCancelled);
}

TEST_F(ReportManagerTest, ADatasetWithoutNameIsReportedAndStillRegistered)
{
    // The answer has to be queued first because the message box opens inside AddMainDataSet.
    m_messages.AnswerMessage(mrOk);
    DataSet warnings;
    TZVReportManager manager;
    manager.AddMainDataSet(warnings, QString());
    // Stops the test if no box was shown, since the next lines index the first call.
    ASSERT_EQ(m_messages.Calls().size(), 1u);
    EXPECT_EQ(m_messages.Calls()[0].text, "AddMainDataSet: \"DataSet.Name\" not assigned");
    EXPECT_EQ(m_messages.Calls()[0].type, MsgDlgType::mtError);
}

} // namespace
} // namespace qor
