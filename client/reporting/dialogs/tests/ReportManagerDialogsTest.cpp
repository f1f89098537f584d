/*
 * Runs the report manager with its list and administration dialogs against the embedded server,
 * and checks what reaches the printer, the printout log and the stored definitions. The manager's
 * dialogs are modal, so what a test does in one is queued with OnNextModal before the call that
 * opens it; the handler clicks while that call waits, and the checks follow once it has returned.
 * Print dialog, printer output, designer and form input are process-wide hooks that a fixture or
 * test installs and takes out again. The last two tests need no server and look at the session
 * check and the registration's lifetime.
 */
#include "ChildControls.h"
#include "DataSet.h"
#include "Database.h"
#include "FormInput.h"
#include "FrameDataServerFixture.h"
#include "LayoutXml.h"
#include "PrintDialogFactory.h"
#include "PrintDialogState.h"
#include "PrintJob.h"
#include "ReportDesigner.h"
#include "FacadeProxy.h"
#include "ReportFacade.h"
#include "ReportManagerDialogsRegistration.h"
#include "ModalDialogs.h"
#include "ScriptedDialogs.h"
#include "SqlQuery.h"
#include "SystemPrinterOutput.h"
#include "ZVParty.h"
#include "ZVReportAdminDialog.h"
#include "ZVReportDialog.h"
#include "ZVReportManager.h"

#include "QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPdfDocument>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::OnNextModal;

// Turns the pointer from Control into a reference, so parent has to hold a W of that name.
template <typename W>
W& Child(const QWidget& parent, const char* name)
{
    return *test::Control<W>(parent, name);
}

// Keeps the display order, so comparing the result also checks the sorting. An inactive row ends
// in a bare bar.
QStringList Rows(const TZVReportAdminDialog& dialog)
{
    QStringList rows;
    for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i)
        rows << dialog.List()->topLevelItem(i)->text(0) + u'|' + dialog.List()->topLevelItem(i)->text(1);
    return rows;
}

// A failed ASSERT ends this helper but not its caller, which is then marked as failed and goes on
// with the old selection.
void SelectRow(const TZVReportAdminDialog& dialog, const QString& name)
{
    const QList<QTreeWidgetItem*> found = dialog.List()->findItems(name, Qt::MatchExactly, 0);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    dialog.List()->setCurrentItem(found.first());
}

// Confirms every print on the ward printer.
class ConfirmingPrintDialog final : public PrintDialogFactory {
public:
    int shown = 0;
    bool designAllowed = false;
    bool Execute(PrintJob& job, QWidget*) override
    {
        ++shown;
        // The flag is process-wide state, so it is copied at the moment the print dialog would be
        // up; the test looks at it only after the print.
        designAllowed = ProcessPrintDialogState().designAllowed;
        job.printerName = QStringLiteral("Ward printer");
        job.deviceType = DeviceType::Printer;
        return true;
    }
};

class MarginDesigner final : public ReportDesigner {
public:
    // Has to differ from the margin in the stored layouts, so that reading 55 back proves that the
    // designed version was saved.
    static constexpr int kMargin = 55;
    QStringList captions;
    bool Design(Layout& layout, const QString& caption, const DataContext&, DesignerPalette) override
    {
        captions << caption;
        layout.page.marginLeft = kMargin;
        return true;
    }
};

class ClosingFormInput final : public FormInput {
public:
    QStringList titles;
    void ShowFormInWindow(QWidget& window, TZVReport&) override
    {
        titles << window.windowTitle();
        // Queued, so the window is closed by its event loop after this call has returned, not in
        // the middle of it. The slot is called by name because QWidget has no reject; the window
        // passed in must have one.
        QMetaObject::invokeMethod(&window, "reject", Qt::QueuedConnection);
    }
};

// The report manager with the real list and administration dialogs on the embedded server; the
// printer is QPrinter's PDF output.
class ReportManagerDialogsTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        // A fatal failure in SetUp makes googletest skip the test body, while TearDown still runs.
        ASSERT_TRUE(m_dir.isValid());
        InstallPrintDialog(&m_printDialog);
        InstallPrinterOutput(&m_printer);
        StartSessionAs(QStringLiteral("admin"));
        OpenObergsPrimaryCare(m_party);
        m_warnings.AddFieldDef({QStringLiteral("Category"), FieldType::String, 1});
        m_warnings.AddFieldDef({QStringLiteral("Text"), FieldType::String, 100});
        m_warnings.AddFieldDef({QStringLiteral("DateTimeString"), FieldType::String, 20});
        // This single row is the data behind the printouts; its text is what the PDF is searched
        // for.
        m_warnings.Append();
        m_warnings.FieldByName(QStringLiteral("Category")).SetAsString(QStringLiteral("A"));
        m_warnings.FieldByName(QStringLiteral("Text")).SetAsString(QStringLiteral("Penicillin allergy"));
        m_warnings.FieldByName(QStringLiteral("DateTimeString")).SetAsString(QStringLiteral("2026-12-30"));
        m_warnings.Post();
        m_manager.Party = &m_party;
        // The server holds two definitions for this item, so the list dialog has a real choice to
        // offer.
        m_manager.ReportName = QStringLiteral("Warning_List1");
        m_manager.AddMainDataSet(m_warnings, QStringLiteral("Warning"));
        // Comes last, so that calls made while the session and the party were opened do not count
        // in the CallsOf checks.
        Calls().Forget();
    }

    // The hooks were given addresses of fixture members and, in some tests, of a local designer.
    // They are cleared here so that none is carried into the next test.
    void TearDown() override
    {
        InstallReportDesigner(nullptr);
        InstallPrinterOutput(nullptr);
        InstallPrintDialog(nullptr);
    }

    QString PdfPath() const { return m_dir.filePath(QStringLiteral("printer.pdf")); }
    // Opens the server's own database file, to read the log without going through the facade. The
    // section call keeps everything after the first colon, later colons included: "x:C:/d.db"
    // would give "sqlite:C:/d.db".
    static Database ServerDatabase() { return Database(QStringLiteral("sqlite:") + ServerName().section(u':', 1)); }

    // Asks the server by name, so the tests need no fixed ids. Gives -1 if the item has no
    // definition of that name.
    int DefinitionId(const QString& item, const QString& name) const
    {
        auto definitions = FacadeProxy::Call(m_frameData.Facade(), ReportFacade::GetReportDefinitions, item);
        return definitions->Locate(QStringLiteral("Name"), name)
                   ? definitions->FieldByName(QStringLiteral("ReportDefId")).AsInteger()
                   : -1;
    }

    QTemporaryDir m_dir;
    ConfirmingPrintDialog m_printDialog;
    // Makes the QPrinter write a PDF to PdfPath, so a test can read back what would have been on
    // paper.
    SystemPrinterOutput m_printer{[this](QPrinter& printer, const QString&) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PdfPath());
    }};
    // Keeps the real dialogs installed for as long as the fixture lives; its destructor takes them
    // out again.
    ReportManagerDialogsRegistration m_registration;
    test::ScriptedDialogs m_messages;
    TZVParty m_party;
    DataSet m_warnings;
    TZVReportManager m_manager;
};

TEST_F(ReportManagerDialogsTest, TheChosenPrintoutReachesThePrinterAndIsLoggedOnce)
{
    QStringList offered;
    // Starts with the value the test does not expect, so the check also fails if the handler never
    // ran.
    bool designVisible = true;
    OnNextModal<TZVReportDialog>([&](TZVReportDialog& dialog) {
        auto& list = Child<QListWidget>(dialog, "lbReportList");
        for (int i = 0; i < list.count(); ++i)
            offered << list.item(i)->text();
        designVisible = Child<QPushButton>(dialog, "btnDesign").isVisible();
        // Row 1 instead of the first row, so the print has to follow the choice and not a default.
        list.setCurrentRow(1);
        Child<QPushButton>(dialog, "btnPrint").click();
    });
    EXPECT_TRUE(m_manager.SelectAndPrint());

    EXPECT_EQ(offered, (QStringList{"Warning list", "Warning list, compact"}));
    EXPECT_FALSE(designVisible); // no designer installed
    EXPECT_EQ(m_printDialog.shown, 1);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(PdfPath()), QPdfDocument::Error::None);
    ASSERT_EQ(pdf.pageCount(), 1);
    const QString text = pdf.getAllText(0).text();
    EXPECT_TRUE(text.contains(QStringLiteral("Penicillin allergy"))) << text.toStdString();
    // The allergy text comes from the data and cannot tell the two layouts apart, so a word that
    // must be absent from the compact one does.
    EXPECT_FALSE(text.contains(QStringLiteral("Warnings"))) << "the other layout was printed";
    EXPECT_EQ(Calls().CallsOf("LogPrintout"), 1);
    Database database = ServerDatabase();
    // The highest id comes first and ExecScalar takes the first value, so this is the newest
    // entry, whatever the log held before.
    EXPECT_EQ(SqlQuery(database, QStringLiteral("SELECT report_name FROM printout_log ORDER BY printout_id DESC"))
                  .ExecScalar()
                  .toString(),
              "Warning list, compact");
}

// Design may be offered only if a designer is installed and the run does not hide it, so "Hidden"
// expects false despite its designer.
TEST_F(ReportManagerDialogsTest, ThePrintDialogOffersDesignOnlyWithADesignerAndUnlessHidden)
{
    struct Case {
        const char* name;
        bool designerInstalled;
        bool hideDesign;
        bool expected;
    };
    const Case cases[] = {{"Designer", true, false, true}, {"NoDesigner", false, false, false}, {"Hidden", true, true, false}};
    MarginDesigner designer;
    const int id = DefinitionId("Warning_List1", "Warning list");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstallReportDesigner(c.designerInstalled ? &designer : nullptr);
        // Preset to the opposite of the expected value, so a print dialog that never opens fails
        // the case instead of passing on what the previous one left.
        m_printDialog.designAllowed = !c.expected;
        TZVReportManager manager;
        manager.Party = &m_party;
        manager.ReportName = QStringLiteral("Warning_List1");
        manager.AddMainDataSet(m_warnings, QStringLiteral("Warning"));
        if (c.hideDesign) {
            // Prints by id without the list dialog, so no modal handler is queued; the other cases
            // go through the list.
            EXPECT_TRUE(manager.PrintReportDefinition(id, manager.ReportName));
        } else {
            OnNextModal<TZVReportDialog>([](TZVReportDialog& list) { Child<QPushButton>(list, "btnPrint").click(); });
            EXPECT_TRUE(manager.SelectAndPrint());
        }
        EXPECT_EQ(m_printDialog.designAllowed, c.expected);
    }
}

// Close has to end the flow before the print dialog comes up, so both counts stay at zero.
TEST_F(ReportManagerDialogsTest, ClosingTheListPrintsNothing)
{
    OnNextModal<TZVReportDialog>([](TZVReportDialog& dialog) { Child<QPushButton>(dialog, "btnClose").click(); });
    EXPECT_FALSE(m_manager.SelectAndPrint());
    EXPECT_EQ(m_printDialog.shown, 0);
    EXPECT_EQ(Calls().CallsOf("LogPrintout"), 0);
}

TEST_F(ReportManagerDialogsTest, DesignInTheListOpensTheAdministrationWhichStoresTheDesignedLayout)
{
    MarginDesigner designer;
    InstallReportDesigner(&designer);
    QStringList administered;
    bool adminDesignVisible = false;
    OnNextModal<TZVReportDialog>([&](TZVReportDialog& list) {
        Child<QPushButton>(list, "btnDesign").click();
        // Queued from inside the list's handler, so that it meets the administration, which opens
        // only after the list has ended. Queued earlier, it would be waiting while the list is
        // still the next modal dialog.
        OnNextModal<TZVReportAdminDialog>([&](TZVReportAdminDialog& admin) {
            administered = Rows(admin);
            adminDesignVisible = Child<QPushButton>(admin, "btnDesign").isVisible();
            admin.List()->setCurrentItem(admin.List()->topLevelItem(1));
            // Answers the save question that the following click raises; without a Yes the new
            // margin would not be stored.
            m_messages.AnswerMessage(mrYes);
            Child<QPushButton>(admin, "btnDesign").click();
            // Ends the modal administration; SelectAndPrint would otherwise go on waiting for it.
            admin.reject();
        });
    });
    // Designing is not printing, so the result is false although a layout was changed.
    EXPECT_FALSE(m_manager.SelectAndPrint());

    EXPECT_EQ(administered, (QStringList{"Warning list|Active", "Warning list, compact|Active"}));
    EXPECT_TRUE(adminDesignVisible);
    EXPECT_EQ(designer.captions, QStringList{"Warning list, compact"});
    // Fetched anew from the server, so the margin is checked as stored and not as the dialog holds
    // it.
    auto stored = FacadeProxy::Call(m_frameData.Facade(), ReportFacade::GetReportDefinition,
                                    DefinitionId("Warning_List1", "Warning list, compact"));
    stored->First();
    EXPECT_EQ(LoadLayout(stored->FieldByName(QStringLiteral("Template")).AsBytes()).page.marginLeft, MarginDesigner::kMargin);
    EXPECT_EQ(m_printDialog.shown, 0);
}

// Print on a form leads to the fill-in window, which bears the form's name. ClosingFormInput notes
// that title and closes the window, so that EditForms can return.
TEST_F(ReportManagerDialogsTest, EditFormsPrintsAFormInTheFillInWindow)
{
    auto forms = FacadeProxy::Call(m_frameData.Facade(), ReportFacade::NewDocForm);
    forms->Append();
    forms->FieldByName(QStringLiteral("FormName")).SetAsString(QStringLiteral("Referral"));
    forms->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    forms->FieldByName(QStringLiteral("Form")).SetAsBytes(SaveLayout(Layout()));
    forms->Post();
    FacadeProxy::Call(m_frameData.Facade(), ReportFacade::SaveDocForms, *forms);
    ClosingFormInput input;
    InstallFormInput(&input);
    QString title;
    bool designVisible = true;
    OnNextModal<TZVReportAdminDialog>([&](TZVReportAdminDialog& admin) {
        title = admin.windowTitle();
        // This test installs no designer, so the administration has to hide Design.
        designVisible = Child<QPushButton>(admin, "btnDesign").isVisible();
        SelectRow(admin, "Referral");
        Child<QPushButton>(admin, "btnPrint").click();
        admin.reject();
    });
    m_manager.EditForms();
    // The input is local to this test and TearDown does not clear this hook, so it has to be taken
    // out here.
    InstallFormInput(nullptr);
    EXPECT_EQ(title, "Forms design");
    EXPECT_FALSE(designVisible);
    EXPECT_EQ(input.titles, QStringList{"Referral"});
}

// The administration dialog on the server's report facade.

class AdminDialogServerTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("admin"));
    }

    // The dialog is shown without a modal loop, so the tests can click it directly. The editor
    // accepts each time with the answer fields as they are at that moment. No run callback is set,
    // so a test that adds a definition has to bring its own.
    TZVReportAdminDialog& Open(TZVReportAdminDialog::Mode mode, const QString& item)
    {
        m_dialog = std::make_unique<TZVReportAdminDialog>(m_frameData.Facade());
        m_dialog->SetMode(mode);
        m_dialog->SetPropertiesEditor([this](QString& name, bool& active) {
            name = m_answerName;
            active = m_answerActive;
            return true;
        });
        m_dialog->SetReportName(item);
        m_dialog->show();
        return *m_dialog;
    }

    // Reads the definitions from the server again, past the dialog's own list, and sorts them by
    // name to give a fixed order. The texts have the same form as those of Rows.
    QStringList StoredNames(const QString& item) const
    {
        auto definitions = FacadeProxy::Call(m_frameData.Facade(), ReportFacade::GetReportDefinitions, item);
        definitions->SetSort(QStringLiteral("Name ASC"));
        QStringList names;
        for (definitions->First(); !definitions->Eof(); definitions->Next())
            names << definitions->FieldByName(QStringLiteral("Name")).AsString() + u'|' +
                         (definitions->FieldByName(QStringLiteral("Active")).AsBoolean() ? "Active" : "");
        return names;
    }

    test::ScriptedDialogs m_messages;
    std::unique_ptr<TZVReportAdminDialog> m_dialog;
    QString m_answerName;
    bool m_answerActive = false;
};

TEST_F(AdminDialogServerTest, HideInactiveHidesTheRetiredCard)
{
    TZVReportAdminDialog& dialog = Open(TZVReportAdminDialog::Mode::Printouts, QStringLiteral("Patient_Card"));
    EXPECT_EQ(Rows(dialog), (QStringList{"Patient card|Active", "Patient card (retired)|"}));
    Child<QCheckBox>(dialog, "cbxHideInactive").click();
    EXPECT_EQ(Rows(dialog), QStringList{"Patient card|Active"});
}

// Three steps build on each other: the retired card is renamed and activated, "Small card" is
// added, and then it is deleted again. After each one the server's rows are checked, not just the
// list.
TEST_F(AdminDialogServerTest, EditNewAndDeleteAreStoredAtTheServer)
{
    TZVReportAdminDialog& dialog = Open(TZVReportAdminDialog::Mode::Printouts, QStringLiteral("Patient_Card"));
    dialog.List()->setCurrentItem(dialog.List()->topLevelItem(1));
    // The outer spaces must not reach the server, which is expected to hold "Old card".
    m_answerName = QStringLiteral(" Old card ");
    m_answerActive = true;
    Child<QPushButton>(dialog, "btnChange").click();
    EXPECT_EQ(StoredNames("Patient_Card"), (QStringList{"Old card|Active", "Patient card|Active"}));

    // New passes a stream for the layout, so this callback writes to it without a check. It would
    // not do for Print, which passes null.
    dialog.SetRunCallback([](int, const QString&, bool, QByteArray* stream) {
        *stream = SaveLayout(Layout());
        return true;
    });
    m_answerName = QStringLiteral("Small card");
    m_answerActive = false;
    m_messages.AnswerMessage(mrYes);
    Child<QPushButton>(dialog, "btnNew").click();
    EXPECT_EQ(StoredNames("Patient_Card"), (QStringList{"Old card|Active", "Patient card|Active", "Small card|"}));
    EXPECT_EQ(dialog.List()->currentItem()->text(0), "Small card");

    // Delete acts on the focused row, so it relies on New having left the focus on "Small card",
    // as checked just above.
    m_messages.AnswerMessage(mrYes);
    Child<QPushButton>(dialog, "btnDelete").click();
    EXPECT_EQ(StoredNames("Patient_Card"), (QStringList{"Old card|Active", "Patient card|Active"}));
    EXPECT_EQ(Rows(dialog), (QStringList{"Old card|Active", "Patient card|Active"}));
}

TEST_F(AdminDialogServerTest, AFormTheServerRefusesToDeleteIsReportedAndKept)
{
    auto forms = FacadeProxy::Call(m_frameData.Facade(), ReportFacade::NewDocForm);
    forms->Append();
    forms->FieldByName(QStringLiteral("FormName")).SetAsString(QStringLiteral("Referral"));
    forms->FieldByName(QStringLiteral("Active")).SetAsBoolean(true);
    forms->Post();
    FacadeProxy::Call(m_frameData.Facade(), ReportFacade::SaveDocForms, *forms);
    // The form has to be saved under admin first. The switch comes before Open, so the dialog
    // already works in the session that gets refused.
    StartSessionAs(QStringLiteral("anna")); // may not change forms

    TZVReportAdminDialog& dialog = Open(TZVReportAdminDialog::Mode::Forms, QString());
    const QStringList before = Rows(dialog);
    ASSERT_TRUE(before.contains("Referral|Active"));
    SelectRow(dialog, "Referral");
    // Yes to the delete question, then OK to the error message; both come up within the one click.
    m_messages.AnswerMessage(mrYes).AnswerMessage(mrOk);
    Child<QPushButton>(dialog, "btnDelete").click();
    ASSERT_EQ(m_messages.Calls().size(), 2u);
    EXPECT_EQ(m_messages.Calls()[1].text, "Cannot delete form");
    // The refused form must not vanish from the list while the server still has it.
    EXPECT_EQ(Rows(dialog), before);
}

// Covers both ways to lack a session: no party at all, and a party that was never opened. An
// exception is needed here, since nobody would close a modal dialog.
TEST(ReportManagerDialogsErrorTest, TheAdministrationNeedsASession)
{
    TZVReportManagerDialogs dialogs;
    TZVParty withoutSession;
    EXPECT_THROW(dialogs.ShowAdministration({AdministrationMode::Printouts, nullptr, QStringLiteral("Item"), {}}), Exception);
    EXPECT_THROW(dialogs.ShowAdministration({AdministrationMode::Forms, &withoutSession, QString(), {}}), Exception);
}

TEST(ReportManagerDialogsRegistrationTest, InstallsTheDialogsWhileItLives)
{
    {
        // Lives only in the inner block, so the check after it sees what its destructor leaves
        // behind: no dialogs installed.
        ReportManagerDialogsRegistration registration;
        EXPECT_NE(dynamic_cast<TZVReportManagerDialogs*>(InstalledReportManagerDialogs()), nullptr);
    }
    EXPECT_EQ(InstalledReportManagerDialogs(), nullptr);
}

} // namespace
} // namespace qor
