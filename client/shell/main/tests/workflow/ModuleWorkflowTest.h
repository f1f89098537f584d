#pragma once

// A user's day in the program's modules on the embedded demo: logging in at a unit, opening a
// casebook from the find-patient dialog, choosing entries of the menu bar, and the report
// layer's printer writing PDF files into the test's folder.

#include "DemoWorkflowTest.h"
#include "PrintDialogFactory.h"
#include "ReportManagerDialogsRegistration.h"
#include "ReportOutputs.h"
#include "SystemPrinterOutput.h"
#include "WorkflowUser.h"
#include "ZVFrame.h"
#include "frmYellowNotePopUp.h"

#include <QDir>
#include <QMenuBar>
#include <QPdfDocument>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolButton>

namespace qor::test {

// The entry of the menu, or of one of its sub-menus, that runs the action of that name (the
// navigator's entries are named after their actions).
inline QAction* FindEntry(const QMenu& menu, const QString& actionName)
{
    for (QAction* entry : menu.actions()) {
        if (entry->objectName() == actionName || entry->objectName() == actionName + QLatin1String("_Menu"))
            return entry;
        if (entry->menu()) {
            if (QAction* found = FindEntry(*entry->menu(), actionName))
                return found;
        }
    }
    return nullptr;
}

inline void ClickTool(QWidget& frame, const char* name)
{
    auto* button = Control<QToolButton>(frame, name);
    if (!button->isEnabled())
        throw Exception(QStringLiteral("%1 is disabled").arg(QString::fromLatin1(name)));
    button->click();
}

// The print dialog a report shows before printing, answered by the user's OK on the job as proposed.
class OkPrintDialog final : public PrintDialogFactory {
public:
    bool Execute(PrintJob&, QWidget*) override
    {
        ++shown;
        return true;
    }
    int shown = 0;
};

// The program's modules on one copy of the embedded demo for the suite (opened by the suite's
// SetUpTestSuite); per test scripted messages, manual timers, a machine settings folder of its
// own and a printer that writes the file PdfPath().
class ModuleWorkflowTest : public DemoWorkflowTest {
protected:
    void SetUp() override
    {
        m_previousPrinter = InstallPrinterOutput(&m_pdfPrinter);
        m_previousPrintDialog = InstallPrintDialog(&m_printDialog);
    }

    void TearDown() override
    {
        DemoWorkflowTest::TearDown();
        InstallPrinterOutput(m_previousPrinter);
        InstallPrintDialog(m_previousPrintDialog);
    }

    // beforeShow runs on the window made, before it shows the login.
    void LogIn(const char* user, const char* unit, const std::function<void(TfrmMain&)>& beforeShow = {})
    {
        m_window = std::make_unique<TfrmMain>(
            [user, unit](TfrmLogin& dialog) { return LogInAt(dialog, QString::fromLatin1(user), QString::fromUtf8(unit)); });
        if (beforeShow)
            beforeShow(*m_window);
        m_window->show();
        QCoreApplication::sendPostedEvents();
        ASSERT_TRUE(m_window->IsLoggedIn());
    }

    // Finds the patient by code number from the file menu and opens the casebook chosen; the
    // patient's yellow notes, when asked, pop up as it opens and are closed.
    void OpenCasebook(const char* codeNumber, const char* journalType, bool yellowNotes = false)
    {
        const int patient = PatientByCode(codeNumber);
        const int type = JournalType(journalType);
        WhenShown<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
            PatientFinder user(dialog, m_timers);
            user.SearchByID(QString::fromLatin1(codeNumber));
            user.ClickPatient(patient);
            user.ChooseCasebook(type);
            user.PressOk();
            if (yellowNotes)
                WhenShown<TfrmYellowNotePopUp>(
                    [](TfrmYellowNotePopUp& notes) { Click(*Control<QPushButton>(notes, "Button1")); });
        });
        FileMenuEntry(kOpenFindPatientEntry).trigger();
        QCoreApplication::sendPostedEvents();
        ASSERT_EQ(Window().FindContainer(patient, type), Window().ActiveIndex());
    }

    // Runs the entry of the menu bar's menu (mnuNew, mnuOverviews) for the shown container; with
    // no menu named, the entry of whichever menu of the bar offers it.
    void Choose(const char* menuName, const char* actionName)
    {
        QAction* entry = nullptr;
        for (QAction* top : Window().menuBar()->actions()) {
            if (!top->menu() || (menuName && top->menu()->objectName() != QLatin1String(menuName)))
                continue;
            emit top->menu()->aboutToShow();
            if ((entry = FindEntry(*top->menu(), QString::fromLatin1(actionName))))
                break;
        }
        ASSERT_NE(entry, nullptr) << (menuName ? menuName : "the menu bar") << " offers no " << actionName;
        ASSERT_TRUE(entry->isEnabled()) << actionName;
        entry->trigger();
        QCoreApplication::sendPostedEvents();
    }

    // The frame of that class the shown container shows.
    template <typename Frame>
    Frame& Shown()
    {
        auto* frame = qobject_cast<Frame*>(Window().ActiveContainer()->GetActiveFrame());
        if (!frame)
            throw Exception(
                QStringLiteral("the shown frame is no %1").arg(QString::fromLatin1(Frame::staticMetaObject.className())));
        return *frame;
    }

    static QVariant Scalar(const QString& statement, const QVariant& value = {})
    {
        SqlQuery query(DemoDatabase(), statement);
        if (value.isValid())
            query.Bind(QStringLiteral("value"), value);
        return query.ExecScalar();
    }
    static int JournalType(const char* name)
    {
        return Scalar(QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :value"), QString::fromUtf8(name))
            .toInt();
    }
    static int PatientByCode(const char* codeNumber)
    {
        return Scalar(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :value"),
                      QString::fromLatin1(codeNumber))
            .toInt();
    }

    // The main window as it shows the walk's frame, saved beside the test for a look (under Xvfb
    // as the X server shows it).
    void SaveScreen(const char* fileName)
    {
        Window().resize(1200, 850);
        QCoreApplication::processEvents();
        EXPECT_TRUE(
            Window().grab().save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QString::fromLatin1(fileName)), "PNG"));
    }

    // The PDF pages the printer wrote; 0 without a file.
    int PrintedPages() const
    {
        QPdfDocument pdf;
        return pdf.load(PdfPath()) == QPdfDocument::Error::None ? pdf.pageCount() : 0;
    }
    QString PdfPath() const { return m_output.filePath(QStringLiteral("printed.pdf")); }
    // The first printed page's text without its blanks.
    QString PrintedText() const
    {
        QPdfDocument pdf;
        if (pdf.load(PdfPath()) != QPdfDocument::Error::None || pdf.pageCount() != 1)
            return {};
        return pdf.getAllText(0).text().remove(QRegularExpression(QStringLiteral("\\s")));
    }

    QTemporaryDir m_machine;
    ScopedEnv m_machineEnv{"XDG_CONFIG_DIRS", m_machine.path().toUtf8()};
    QTemporaryDir m_output;
    ManualTimers m_timers;
    ScriptedDialogs m_dialogs;
    SystemPrinterOutput m_pdfPrinter{[this](QPrinter& printer, const QString&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfPath());
    }};
    PrinterOutput* m_previousPrinter = nullptr;
    OkPrintDialog m_printDialog;
    PrintDialogFactory* m_previousPrintDialog = nullptr;
    ReportManagerDialogsRegistration m_reportDialogs;
};

} // namespace qor::test
