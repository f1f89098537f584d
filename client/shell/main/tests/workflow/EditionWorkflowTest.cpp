// The economy editions walked as a new user on the embedded demo, through the program's modules
// in the main window: a Swedish claim basis exported, a Danish bill with its referral validated,
// stored and printed, a Latvian sick-leave certificate and a Latvian talon; and each unit's
// casebook offering its edition's journal modules.

#include "ClientModules.h"
#include "EDkValidationAbi.h"
#include "EcCashRegisterView.h"
#include "EcPaymentType.h"
#include "EcPatientPanel.h"
#include "EcExportFileView.h"
#include "EcPeriodSummationNew.h"
#include "EcPeriodSummationView.h"
#include "CloseSessionConfirm.h"
#include "CurrentAccounting.h"
#include "EcGenericReport.h"
#include "EconomyFunctions.h"
#include "FrameAccounting.h"
#include "CancelAndRefundType.h"
#include "EconomyRefundType.h"
#include "ShowReceipt.h"
#include "EcClaimBasisView.h"
#include "EcClaimBasisPrintOut.h"
#include "EconomySelectionForms.h"
#include "EconomyDk_Bill_Edit.h"
#include "EconomyDk_Bill_Referrals.h"
#include "EconomyDk_Bills.h"
#include "MainWindowLink.h"
#include "ModuleIds.h"
#include "ModuleWorkflowTest.h"
#include "OverviewRows.h"
#include "Registry.h"
#include "PrintDialogFactory.h"
#include "ReportManagerDialogsRegistration.h"
#include "ReportOutputs.h"
#include "SickLeaveLv_Edit.h"
#include "SystemPrinterOutput.h"
#include "Talon_Edit.h"
#include "frmContactNew.h"
#include "WorkflowUser.h"
#include "ZVReportDialog.h"
#include "XmlDocument.h"
#include "ZVTreeListRow.h"
#include "ZVTreeNavigator.h"
#include "frmYellowNotePopUp.h"
#include "XmlSchema.h"
#include "ZVDropDownMonthCalendar.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPainter>
#include <QPdfDocument>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTextBrowser>
#include <QToolButton>
#include <QSet>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace qor::test {
namespace {

constexpr auto kNorrby = "Vårdcentralen Norrby";
constexpr auto kRiga = "Rīgas ģimenes ārstu prakse";
constexpr auto kOesterby = "Lægehuset Østerby";
constexpr auto kMaerta = "194803122383";
constexpr auto kSoeren = "0503721961";
constexpr auto kLiga = "11089012757";

// The first line of the report with text below the line that reads caption.
QString FigureAfter(const QString& report, const QString& caption)
{
    const QStringList lines = report.split(QLatin1Char('\n'));
    const auto found = std::find(lines.begin(), lines.end(), caption);
    const auto figure = std::find_if(found == lines.end() ? found : found + 1, lines.end(),
                                     [](const QString& line) { return !line.trimmed().isEmpty(); });
    return figure == lines.end() ? QString() : figure->trimmed();
}

// Edits the grid's cell as a user does: the cell's editor, the text typed, Enter.
void TypeIntoCell(QTableView& view, int row, int column, const QString& text)
{
    const QModelIndex cell = view.model()->index(row, column);
    view.setCurrentIndex(cell);
    view.edit(cell);
    auto* editor = qobject_cast<QLineEdit*>(view.indexWidget(cell));
    if (!editor)
        throw Exception(QStringLiteral("no editor in the cell %1, %2").arg(row).arg(column));
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
}

// The user's clicks and typing in the program's windows on a copy of the embedded demo, with the
// report layer's printer writing PDF files into the test's folder.
class EditionWorkflowTest : public ModuleWorkflowTest {
protected:
    static void SetUpTestSuite()
    {
        RegisterClientModules();
        OpenDemoCopy("editions.db");
    }

    void TearDown() override
    {
        m_link.reset();
        ModuleWorkflowTest::TearDown();
    }

    void LogIn(const char* user, const char* unit)
    {
        // The program links the window to the integration server before the login.
        ModuleWorkflowTest::LogIn(user, unit, [this](TfrmMain& window) {
            if (m_linkedToIntegration)
                m_link = std::make_unique<TMainWindowLink>(window);
        });
    }

    // The demo workstation's administrator pinned the demo key for bill validation libraries.
    void TrustTheDemoValidationKey()
    {
        QFile keyFile(QStringLiteral(QOR_DEMO_PUBLIC_KEY));
        ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
        Registry(RegistryRoot::LocalMachine)
            .WriteBinary(QString::fromLatin1(economydk::kBillValidationKey),
                         QString::fromLatin1(economydk::kBillValidationPublicKey),
                         QByteArray::fromHex(keyFile.readAll().trimmed()));
    }

    // The title of the submenu of the bar's menu that holds the action's entry; empty when the
    // entry stands in the menu itself or nowhere in it.
    QString CategoryOf(const char* menuName, const char* actionName)
    {
        auto* menu = Control<QMenu>(Window(), menuName);
        emit menu->aboutToShow();
        const QAction* entry = FindEntry(*menu, QString::fromLatin1(actionName));
        for (const QObject* holder : entry ? entry->associatedObjects() : QList<QObject*>{}) {
            const auto* submenu = qobject_cast<const QMenu*>(holder);
            if (submenu && submenu != menu && menu->actions().contains(submenu->menuAction()))
                return submenu->title();
        }
        return {};
    }

    // The main window with the bar's menu open on the submenu holding the action's entry, saved
    // beside the test for a look.
    void SaveMenuScreen(const char* menuName, const char* actionName, const char* fileName)
    {
        Window().resize(1200, 850);
        QCoreApplication::processEvents();
        auto* menu = Control<QMenu>(Window(), menuName);
        emit menu->aboutToShow();
        menu->popup(Window().menuBar()->mapToGlobal(Window().menuBar()->actionGeometry(menu->menuAction()).bottomLeft()));
        QMenu* submenu = nullptr;
        for (QAction* entry : menu->actions()) {
            if (entry->menu() && FindEntry(*entry->menu(), QString::fromLatin1(actionName))) {
                submenu = entry->menu();
                submenu->popup(menu->mapToGlobal(menu->actionGeometry(entry).topRight()));
            }
        }
        QCoreApplication::processEvents();
        QPixmap screen = Window().grab();
        {
            QPainter painter(&screen);
            for (QMenu* shown : {menu, submenu}) {
                if (shown)
                    painter.drawPixmap(Window().mapFromGlobal(shown->pos()), shown->grab());
            }
        }
        if (submenu)
            submenu->hide();
        menu->hide();
        EXPECT_TRUE(screen.save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QString::fromLatin1(fileName)), "PNG"));
    }

    // No category of the modules' menus stands on the bar as a menu of its own.
    void ExpectNoCategoryMenuOnTheBar()
    {
        for (const QAction* top : Window().menuBar()->actions()) {
            for (const char* category : {"Patientadministration", "Other", "Communication"})
                EXPECT_NE(top->text(), QLatin1String(category));
        }
    }

    // Anna at Norrby opens "Kassa 1" from Overviews, registers a doctor's visit for Märta and pays
    // it by card, printing the demo's card receipt; the receipt's id.
    void PayMaertasVisitByCard(int& receipt)
    {
        const int maerta = PatientByCode(kMaerta);
        LogIn("anna", kNorrby);
        // The economy module loads Anna's cash registers once the settings are loaded.
        QCoreApplication::sendPostedEvents();
        Choose("mnuOverviews", "act0BOpenCashRegDefault");
        auto& view = Shown<TfrmeconomyOverView>();
        EXPECT_TRUE(view.Caption().contains(QStringLiteral("Kassa 1"))) << view.Caption().toStdString();

        WhenShown<TfrmSelectPatient>([&](TfrmSelectPatient& dialog) {
            PatientFinder user(dialog, m_timers);
            user.SearchByID(QString::fromLatin1(kMaerta));
            user.ClickPatient(maerta);
            user.PressOk();
        });
        Click(*Control<QPushButton>(view, "ButtonOpenPatient"));
        ASSERT_EQ(view.Session().Patient.PatientID, maerta);

        const QList<QTreeWidgetItem*> visit = view.ArticleGrid().findItems(QStringLiteral("Läkarbesök"), Qt::MatchExactly, 2);
        ASSERT_EQ(visit.size(), 1);
        view.ArticleGrid().setCurrentItem(visit.first());
        bool receiptAtPayment = false;
        WhenShown<TFormPaymentType>([&](TFormPaymentType& payment) {
            receiptAtPayment = view.NewReceipt() != nullptr;
            SaveScreen("edition-cash-register.png");
            const QList<QTreeWidgetItem*> card = payment.Grid().findItems(QStringLiteral("Kort"), Qt::MatchContains, 0);
            if (card.size() != 1)
                throw Exception(QStringLiteral("no card payment offered"));
            payment.Grid().setCurrentItem(card.first());
            // The receipt's printouts are offered; the demo's card receipt is printed.
            WhenShown<TZVReportDialog>([](TZVReportDialog& printouts) { Click(*Control<QPushButton>(printouts, "btnPrint")); });
            Click(*Control<QPushButton>(payment, "btnRegister"));
        });
        // The receipt's printer is asked for; this machine has none.
        m_dialogs.AnswerMessage(mrOk); // "No printers installed."
        // Return adds the visit to a new receipt and goes on to its payment.
        QTest::keyClick(&view.ArticleGrid(), Qt::Key_Return);
        EXPECT_TRUE(receiptAtPayment);
        EXPECT_FALSE(Control<QToolButton>(view, "ToolButtonOpenCaseBook")->isVisible()) << "kept off the tool bar";
        EXPECT_EQ(view.NewReceipt(), nullptr);
        receipt = Scalar(QStringLiteral("SELECT MAX(tr_main_id) FROM tr_mains WHERE patient_id = :value"), maerta).toInt();
        ASSERT_EQ(PrintedPages(), 1);
    }

    // The walk from the card payment of Märta's visit to its refund.
    void PayByCardAndRefund(int& receipt, int& refund)
    {
        ASSERT_NO_FATAL_FAILURE(PayMaertasVisitByCard(receipt));
        ASSERT_NO_FATAL_FAILURE(RefundByCard(receipt, refund));
    }

    // The cash register's "Accounting" page with the session's cash counting.
    TFrameAccounting& ShowCashCounting(TfrmeconomyOverView& view)
    {
        view.Pages().setCurrentIndex(TfrmeconomyOverView::pgAccounting);
        // The cash counting made for the page shows once the page is laid out.
        QCoreApplication::processEvents();
        if (!view.Accounting() || !view.Accounting()->isVisible())
            throw Exception(QStringLiteral("the cash counting is not shown"));
        return *view.Accounting();
    }

    // "&Close session" confirmed, its report with the events and not printed.
    void CloseTheSession(TFrameAccounting& accounting)
    {
        m_dialogs.AnswerMessage(mrYes); // "Do you want to close current session?"
        WhenShown<TFormCloseSessionConfirm>([](TFormCloseSessionConfirm& options) {
            Control<QCheckBox>(options, "CheckBoxPrint")->setChecked(false);
            Control<QCheckBox>(options, "CheckBoxShowEvents")->click();
            Click(*Control<QPushButton>(options, "ButtonOK"));
        });
        Click(*Control<QPushButton>(accounting, "ButtonCloseSession"));
        EXPECT_TRUE(m_dialogs.AllAnswersUsed());
    }

    // From Märta's previous registrations Anna opens the receipt and refunds it to the card for the
    // demo's reason, printing the demo's card refund; the refund's id.
    void RefundByCard(int receipt, int& refund)
    {
        auto& view = Shown<TfrmeconomyOverView>();
        TEcPatientPanel& patient = view.PatientPanel();
        patient.setCurrentIndex(TEcPatientPanel::pgPreviousRegistrations);
        const QList<TPreviousRegistration>& rows = patient.Registrations();
        const auto paid = std::find_if(rows.begin(), rows.end(),
                                       [receipt](const TPreviousRegistration& row) { return row.TrMainID == receipt; });
        ASSERT_NE(paid, rows.end()) << "the receipt is among the previous registrations";
        QTreeWidget& grid = patient.RegistrationGrid();
        QTreeWidgetItem* row = grid.topLevelItem(int(paid - rows.begin()));
        ASSERT_NE(row, nullptr);
        grid.scrollToItem(row);

        QString state;
        m_dialogs.AnswerMessage(mrOk); // "Payment refunding is complete"
        // The dialogs come one after the other: the receipt, the way back, the reason; the demo's card
        // refund, the one printout of a refund, is printed without a choice.
        WhenShown<TFormShowReceipt>([&state](TFormShowReceipt& shown) {
            WhenShown<TFormRefundType>([](TFormRefundType& way) {
                WhenShown<TFormCancelAndRefundType>([](TFormCancelAndRefundType& reason) {
                    auto* types = Control<QTreeWidget>(reason, "cxGridCancelAndRefundType");
                    const QList<QTreeWidgetItem*> wrong = types->findItems(QStringLiteral("Felaktig debitering"),
                                                                           Qt::MatchExactly, 0);
                    if (wrong.size() != 1)
                        throw Exception(QStringLiteral("the demo's refund reason is not offered"));
                    types->setCurrentItem(wrong.first());
                    Click(*Control<QPushButton>(reason, "ButtonOK"));
                });
                Click(way.CardButton());
            });
            Click(*Control<QPushButton>(shown, "ButtonRefund"));
            state = shown.StateText();
            Click(*Control<QPushButton>(shown, "ButtonClose"));
        });
        const QPoint onRow = grid.visualItemRect(row).center();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, onRow);
        QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, onRow);
        EXPECT_EQ(state, QStringLiteral("Refunded"));
        EXPECT_TRUE(m_dialogs.AllAnswersUsed());
        refund = Scalar(QStringLiteral("SELECT tr_main_id FROM tr_refunds WHERE org_tr_main_id = :value"), receipt).toInt();
        ASSERT_GT(refund, 0);
        ASSERT_EQ(PrintedPages(), 1);
    }

    // The day's card payment and refund, the session closed; from "New" Anna then sums the closed
    // sessions of "Ekonomi Norrby" up to today in a summation of every cash register and answers yes
    // to viewing it. The summation that took the day's session.
    void SumTheDay(int& made)
    {
        int receipt = 0;
        int refund = 0;
        ASSERT_NO_FATAL_FAILURE(PayByCardAndRefund(receipt, refund));
        auto& cashRegister = Shown<TfrmeconomyOverView>();
        const int session = cashRegister.Session().TrSessionID;
        CloseTheSession(ShowCashCounting(cashRegister));

        WhenShown<TFormSelectEcModule>([](TFormSelectEcModule& modules) {
            const QList<QTreeWidgetItem*> standard = modules.Grid().findItems(QStringLiteral("Ekonomi Norrby"), Qt::MatchExactly,
                                                                              1);
            if (standard.size() != 1)
                throw Exception(QStringLiteral("the standard application is not offered"));
            modules.Grid().setCurrentItem(standard.first());
            Click(*Control<QPushButton>(modules, "btnOK"));
        });
        // The demo application has several summation types: Anna takes the one of every register.
        WhenShown<TFormSelectSummationType>([](TFormSelectSummationType& types) {
            QList<QTreeWidgetItem*> every;
            for (int column = 0; every.isEmpty() && column < types.Grid().columnCount(); ++column)
                every = types.Grid().findItems(QStringLiteral("Alla kassor"), Qt::MatchExactly, column);
            if (every.size() != 1)
                throw Exception(QStringLiteral("the summation type of every register is not offered"));
            types.Grid().setCurrentItem(every.first());
            Click(*Control<QPushButton>(types, "btnOK"));
        });
        Choose("mnuNew", "act0BNewPeriodSummation");
        auto& summation = Shown<TfrmEcPeriodSummationNew>();
        EXPECT_EQ(summation.SummationType().Name, QStringLiteral("Alla kassor"));
        EXPECT_EQ(summation.IncludeUpTo().date(), QDate::currentDate());
        EXPECT_GE(summation.List().FindRow(0, QString::number(session)), 0) << "the day's session is to be summed";
        SaveScreen("edition-new-period-summation.png");
        m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes); // proceed; view the summation report
        ClickTool(summation, "btnConfirmSummation");
        EXPECT_TRUE(m_dialogs.AllAnswersUsed());

        made = Scalar(QStringLiteral("SELECT tr_summation_id FROM tr_summation_sessions WHERE tr_session_id = :value"), session)
                   .toInt();
        ASSERT_GT(made, 0);
    }

    bool m_linkedToIntegration = false;
    std::unique_ptr<TMainWindowLink> m_link;
};

// Anna at the Swedish unit finds the communication lists under Overviews in My work, in its
// category's submenu and in no menu of its own on the bar.
TEST_F(EditionWorkflowTest, MyWorksCommunicationListsStandInOverviewsSubmenuNotOnTheBar)
{
    LogIn("anna", kNorrby);
    ExpectNoCategoryMenuOnTheBar();
    EXPECT_EQ(CategoryOf("mnuOverviews", "Inbox1"), QStringLiteral("Communication"));
    SaveMenuScreen("mnuOverviews", "Inbox1", "edition-mywork-overviews-menu.png");
}

// Anna at the Swedish unit makes a claim basis of the region's claims of the demo's private care
// payments from "My work", confirming the preliminary ones, and exports it to a file of her choice.
TEST_F(EditionWorkflowTest, AClaimBasisOfTheSwedishPaymentsIsCreatedAndExportedValid)
{
    const int claims = Scalar(QStringLiteral("SELECT COUNT(*) FROM tr_article_claims c JOIN ec_contracts k ON "
                                             "k.ec_contract_id = c.ec_contract_id JOIN ec_modules m ON m.ec_module_id = "
                                             "k.ec_module_id WHERE m.name = 'Privatvård Norrby'"))
                           .toInt();
    ASSERT_GT(claims, 0) << "the demo payments are claimed";
    LogIn("anna", kNorrby);
    QString agreement;
    // Anna uses the fee calculation application's cash register as well: the claims are the
    // private care application's.
    WhenShown<TFormSelectEcModule>([&agreement](TFormSelectEcModule& modules) {
        const QList<QTreeWidgetItem*> privateCare = modules.Grid().findItems(QString::fromUtf8("Privatvård Norrby"),
                                                                             Qt::MatchExactly, 1);
        if (privateCare.size() != 1)
            throw Exception(QStringLiteral("the private care application is not offered"));
        modules.Grid().setCurrentItem(privateCare.first());
        WhenShown<TFormSelectEcContract>([&agreement](TFormSelectEcContract& choice) {
            if (choice.Grid().topLevelItemCount() != 1 || choice.SelectedRow() != 0)
                throw Exception(QStringLiteral("the region's agreement is not the one proposed"));
            agreement = choice.Grid().topLevelItem(0)->text(0);
            Click(*Control<QPushButton>(choice, "btnOK"));
        });
        Click(*Control<QPushButton>(modules, "btnOK"));
    });
    Choose("mnuNew", "act0BNewClaimBasis");
    auto& view = Shown<TfrmEcClaimBasisView>();
    // Each claim names the register's unit as its specialty and Anna as its care provider.
    const QString specialty = QStringLiteral("Privatmottagning Norrby (%1)")
                                  .arg(Scalar(QStringLiteral("SELECT ec_unit_id FROM ec_units WHERE name = :value"),
                                              QStringLiteral("Privatmottagning Norrby"))
                                           .toInt());
    ASSERT_EQ(view.Grid().GetRowCount(), claims + 1) << "the claims and their footer";
    for (int row = 0; row < claims; ++row) {
        EXPECT_EQ(CellText(view.Grid().GetRow(row), TfrmEcClaimBasisView::colSpecialty), specialty);
        EXPECT_EQ(CellText(view.Grid().GetRow(row), TfrmEcClaimBasisView::colCareProvider), "Anna Lindqvist");
    }
    const QString header = view.Header().toPlainText();
    EXPECT_GT(header.indexOf(QStringLiteral("Privatmottagning Norrby"), header.indexOf(QStringLiteral("Occuring specialties:"))),
              0);
    EXPECT_GT(header.indexOf(QStringLiteral("Anna Lindqvist"), header.indexOf(QStringLiteral("Occuring care providers:"))), 0);

    m_dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    bool printChoice = false;
    OnNextModal<TFormSelectClaimBasisPrintOut>([&printChoice](TFormSelectClaimBasisPrintOut& choice) {
        printChoice = true;
        choice.reject();
    });
    SaveScreen("edition-claim-basis.png");
    ClickTool(view, "btnCreateClaimBasis");
    const QString file = m_output.filePath(QStringLiteral("claims.xml"));
    m_dialogs.AnswerFiles({file});
    ClickTool(view, "btnExportXML");

    EXPECT_FALSE(agreement.isEmpty());
    EXPECT_TRUE(printChoice);
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
    const int basis = view.Basis().TrClaimBasisID;
    ASSERT_GT(basis, 0);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM tr_claim_bases")).toInt(), 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM tr_article_claims WHERE tr_claim_basis_id = :value"), basis).toInt(),
              claims);
    QFile schemaFile(QStringLiteral(":/economy/claims/EcClaimBasisExport.xsd"));
    ASSERT_TRUE(schemaFile.open(QIODevice::ReadOnly));
    const XmlSchema schema(schemaFile.readAll());
    const XmlDocument exported = XmlDocument::ParseFile(file);
    EXPECT_EQ(schema.Validate(exported), QStringList{});
    EXPECT_EQ(exported.Root().FirstChildElement(QStringLiteral("EcClaimBasisID")).Text(), QString::number(basis));
    EXPECT_EQ(exported.Root().ChildElements(QStringLiteral("Claims")).size(), claims);
}

// Mads at the Danish unit writes a bill of Søren's visit in his casebook: the referral Søren came
// with, the consultation typed by its number. Saving validates it with the library the server
// keeps, which the demo workstation trusts; the patient's bill list prints it.
TEST_F(EditionWorkflowTest, ADanishBillWithItsReferralIsValidatedStoredAndPrinted)
{
    TrustTheDemoValidationKey();
    const int soeren = PatientByCode(kSoeren);
    const int referral = Scalar(QStringLiteral("SELECT referralid FROM edk_referrals WHERE patientid = :value"), soeren).toInt();
    ASSERT_GT(referral, 0) << "the demo referral of Søren";
    const int billsBefore = Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_bills WHERE patientid = :value"), soeren).toInt();
    LogIn("mads", kOesterby);
    OpenCasebook(kSoeren, "Almen praksis");
    // The module's casebook entries stand in the patient administration category of New and
    // Overviews, in no menu of their own on the bar.
    for (const QAction* top : Window().menuBar()->actions())
        EXPECT_FALSE(top->text().endsWith(QLatin1String("PatAdm"))) << top->text().toStdString();
    EXPECT_EQ(CategoryOf("mnuNew", "act07NewBillDk"), QStringLiteral("Patientadministration"));
    EXPECT_EQ(CategoryOf("mnuOverviews", "act07ViewEconomyDkPatientBills"), QStringLiteral("Patientadministration"));
    SaveMenuScreen("mnuNew", "act07NewBillDk", "edition-danish-new-menu.png");
    Choose("mnuNew", "act07NewBillDk");
    auto& editor = Shown<economydk::TfrmEconomyDkEditBill>();

    WhenShown<economydk::TfrmEconomyDkBillReferrals>([](economydk::TfrmEconomyDkBillReferrals& dialog) {
        if (dialog.TreeList().GetRowCount() != 1)
            throw Exception(QStringLiteral("%1 referrals listed").arg(dialog.TreeList().GetRowCount()));
        Click(*Control<QPushButton>(dialog, "btnOK"));
    });
    ClickTool(editor, "btnReferral");
    TypeIntoCell(editor.Articles(), 0, economydk::TBillArticleGrid::colNo, QStringLiteral("101"));
    SaveScreen("edition-danish-bill.png");
    m_dialogs.AnswerMessage(mrOk);
    ClickTool(editor, "btnSave");

    const int bill = Scalar(QStringLiteral("SELECT MAX(edkbillid) FROM edk_bills WHERE patientid = :value"), soeren).toInt();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM edk_bills WHERE patientid = :value"), soeren).toInt(), billsBefore + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT referralid FROM edk_bills WHERE edkbillid = :value"), bill).toInt(), referral);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT articlenr FROM edk_patient_articles WHERE edkbillid = :value"), bill).toInt(), 101);

    Choose("mnuOverviews", "act07ViewEconomyDkPatientBills");
    auto& bills = Shown<economydk::TfrmEconomyDkPatientBills>();
    const int row = bills.List().FindRow(economydk::TfrmEconomyDkBills::colBillId, QString::number(bill));
    ASSERT_GE(row, 0) << "the new bill is listed";
    bills.List().GetRow(row)->SetChecked(true);
    Control<QAction>(Window(), "act02Print")->trigger();
    EXPECT_EQ(m_printDialog.shown, 1);
    EXPECT_GT(PrintedPages(), 0);
}

// Anna at the Latvian unit writes Līga a form A certificate in her casebook and saves it with
// "Print" ticked: it is stored with the next number of Anna's sequence and printed straight after,
// on the printout she picks from the certificate's printouts (nothing is remembered yet). The
// contact reminder the new row calls for comes up over the printouts meanwhile; she dismisses it.
TEST_F(EditionWorkflowTest, ALatvianSickLeaveCertificateIsStoredWithTheNextNumberAndPrinted)
{
    const int liga = PatientByCode(kLiga);
    const QString rows = QStringLiteral("SELECT COUNT(*) FROM sickleavelv_rows WHERE patient_id = :value");
    const int before = Scalar(rows, liga).toInt();
    LogIn("anna", kRiga);
    OpenCasebook(kLiga, "Ģimenes ārsta prakse");
    Choose("mnuNew", "muNewSickLeaveLv");
    auto& editor = Shown<TfrmSickLeaveLvEdit>();

    Control<QRadioButton>(editor, "RadioReason2")->click();
    Control<QRadioButton>(editor, "RadioGotoWork")->click();
    TypeInto(*Control<QLineEdit>(*Control<QWidget>(editor, "FrameDiagnosis2"), "EditDiagnosisCode"), QStringLiteral("J06"));
    Control<QPlainTextEdit>(editor, "cxMemoComment")->setPlainText(QStringLiteral("Gripa"));
    Control<QCheckBox>(editor, "cbPrint")->setChecked(true);
    SaveScreen("edition-sick-leave.png");
    QStringList printouts;
    bool reminded = false;
    WhenShown<TZVReportDialog>([&printouts, &reminded](TZVReportDialog& dialog) {
        const auto& list = *Control<QListWidget>(dialog, "lbReportList");
        for (int row = 0; row < list.count(); ++row)
            printouts << list.item(row)->text();
        WhenShown<TZVContactNew>([&reminded](TZVContactNew& reminder) {
            reminded = true;
            Click(*Control<QPushButton>(reminder, "btnCancel"));
        });
        Click(*Control<QPushButton>(dialog, "btnPrint"));
    });
    ClickTool(editor, "btnSave");
    EXPECT_TRUE(reminded);

    EXPECT_EQ(Scalar(rows, liga).toInt(), before + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT MAX(m_sequence) FROM sickleavelv_rows WHERE patient_id = :value"), liga).toInt(), 5)
        << "the demo took 1 to 4";
    EXPECT_EQ(printouts.size(), 1) << printouts.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(m_printDialog.shown, 0) << "a direct print";
    ASSERT_EQ(PrintedPages(), 1);
    QPdfDocument pdf;
    ASSERT_EQ(pdf.load(PdfPath()), QPdfDocument::Error::None);
    const QString text = pdf.getAllText(0).text().remove(QLatin1Char(' '));
    const QString patient = Scalar(QStringLiteral("SELECT name FROM patients WHERE patient_id = :value"), liga).toString();
    for (QString printed : {QStringLiteral("Darbnespējas lapa"), patient, QStringLiteral("J06"), QStringLiteral("Gripa")})
        EXPECT_TRUE(text.contains(printed.remove(QLatin1Char(' ')))) << printed.toStdString() << " in " << text.toStdString();
}

// Anna at the Latvian unit writes Līga a talon: the codes chosen, a main diagnosis added to the
// list; it is stored as the next of the care provider's series.
TEST_F(EditionWorkflowTest, ALatvianTalonIsStoredInTheSeries)
{
    const int liga = PatientByCode(kLiga);
    const QString talons = QStringLiteral("SELECT COUNT(*) FROM talons WHERE patient_id = :value");
    const int before = Scalar(talons, liga).toInt();
    LogIn("anna", kRiga);
    OpenCasebook(kLiga, "Ģimenes ārsta prakse");
    Choose("mnuNew", "muNewTalon");
    auto& editor = Shown<TfrmTalonEdit>();

    for (const char* name : {"ComboPayer", "ComboTerritory", "ComboUnitType", "ComboEpisode", "ComboKPV_KODS"})
        Control<QComboBox>(editor, name)->setCurrentIndex(1);
    ClickTool(editor, "ButtonAddDiagnose");
    QTreeWidget& diagnoses = editor.Diagnoses();
    QTreeWidgetItem* diagnosis = diagnoses.currentItem();
    ASSERT_NE(diagnosis, nullptr);
    // The diagnosis list's columns: main, complication, code, name.
    diagnosis->setText(2, QStringLiteral("J06.9"));
    diagnosis->setCheckState(0, Qt::Checked);
    SaveScreen("edition-talon.png");
    ClickTool(editor, "btnSave");

    EXPECT_EQ(Scalar(talons, liga).toInt(), before + 1);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT MAX(number) FROM talons WHERE patient_id = :value"), liga).toInt(), 2);
}

// Anna at the Swedish unit opens the cash register from Overviews, registers a doctor's visit for
// Märta and takes it by card; the receipt prints on the demo's card receipt.
TEST_F(EditionWorkflowTest, ACardPaymentAtTheSwedishCashRegisterPrintsItsReceipt)
{
    int receipt = 0;
    ASSERT_NO_FATAL_FAILURE(PayMaertasVisitByCard(receipt));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT sub_fee FROM tr_mains WHERE tr_main_id = :value"), receipt).toLongLong(), 200'0000);
    const QString text = PrintedText();
    for (const char* printed : {"Kvitto", "Kassa1", "Läkarbesök", "200"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(printed))) << printed << " in " << text.toStdString();
}

// Anna pays the card receipt back from Märta's previous registrations, to the card, for the demo's
// reason; the refund prints on the demo's card refund with the amount paid back.
TEST_F(EditionWorkflowTest, TheCardReceiptIsRefundedToTheCardAndItsRefundPrinted)
{
    int receipt = 0;
    int refund = 0;
    ASSERT_NO_FATAL_FAILURE(PayByCardAndRefund(receipt, refund));

    EXPECT_EQ(Scalar(QStringLiteral("SELECT org_tr_main_id FROM tr_refunds WHERE tr_main_id = :value"), refund).toInt(), receipt);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT sub_fee FROM tr_mains WHERE tr_main_id = :value"), refund).toLongLong(), -200'0000);
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ec_payment_type FROM tr_mains WHERE tr_main_id = :value"), refund).toInt(),
              TFormRefundType::kCardRefund);
    const QString text = PrintedText();
    for (const char* printed : {"Återbetalning", "Kassa1", "Felaktigdebitering", "Läkarbesök", "-200"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(printed))) << printed << " in " << text.toStdString();
    const TPreviousRegistration* shown = Shown<TfrmeconomyOverView>().PatientPanel().CurrentRegistration();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->TrMainID, refund) << "the refund stands first in the previous registrations";
}

// At the end of the day Anna counts the session's cash: she finds 10 kronor more in the drawer
// than the balance shows and registers the surplus. She closes the session with its events in
// the session report, which shows the day's card payment and its refund.
TEST_F(EditionWorkflowTest, TheSessionIsCountedClosedAndReported)
{
    int receipt = 0;
    int refund = 0;
    ASSERT_NO_FATAL_FAILURE(PayByCardAndRefund(receipt, refund));
    auto& view = Shown<TfrmeconomyOverView>();
    const int session = view.Session().TrSessionID;
    TFrameAccounting& accounting = ShowCashCounting(view);
    // The session's refunds, this one among them, paid back above 0.
    EXPECT_EQ(Scalar(QStringLiteral("SELECT tr_session_id FROM tr_mains WHERE tr_main_id = :value"), refund).toInt(), session);
    const QString refunds = QStringLiteral("FROM tr_mains m JOIN tr_refunds r ON r.tr_main_id = m.tr_main_id WHERE "
                                           "m.tr_session_id = :value");
    const qint64 refunded = Scalar(QStringLiteral("SELECT -SUM(m.sub_fee) ") + refunds, session).toLongLong();
    const TCurrentAccounting before = accounting.Accounting();
    EXPECT_EQ(before.RefundCount, Scalar(QStringLiteral("SELECT COUNT(*) ") + refunds, session).toInt());
    EXPECT_EQ(before.RefundedAmount, refunded);
    EXPECT_GE(refunded, 200'0000);

    TypeInto(*Control<QLineEdit>(accounting, "EditSurplus"), QStringLiteral("10"));
    Click(*Control<QPushButton>(accounting, "ButtonRegister"));
    EXPECT_EQ(accounting.Accounting().CashRegTotal, before.CashRegTotal + 10'0000);

    SaveScreen("edition-cash-counting.png");
    CloseTheSession(accounting);

    EXPECT_FALSE(
        Scalar(QStringLiteral("SELECT closed_time FROM ec_cash_sessions WHERE tr_session_id = :value"), session).isNull());
    EXPECT_TRUE(view.Caption().endsWith(QStringLiteral("Kassa 1 Closed"))) << view.Caption().toStdString();
    const auto* tabs = Control<QTabWidget>(*Window().ActiveContainer(), "tabFrames");
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), view.Caption()) << "the frame's tab follows";
    EXPECT_FALSE(Control<QPushButton>(accounting, "ButtonCloseSession")->isVisible());
    ASSERT_EQ(view.Pages().currentIndex(), TfrmeconomyOverView::pgReports);
    SaveScreen("edition-session-report.png");
    // The day's card payment and its refund balance out in the card total.
    const qint64 cards = Scalar(QStringLiteral("SELECT SUM(sub_fee) FROM tr_mains WHERE ec_payment_type = 3 AND "
                                               "tr_session_id = :value"),
                                session)
                             .toLongLong();
    const QString report = view.GenericReport()->Report().toPlainText();
    EXPECT_EQ(FigureAfter(report, QStringLiteral("Cash total: ")), EcAmountText(before.CashRegTotal + 10'0000));
    EXPECT_EQ(FigureAfter(report, QStringLiteral("Card registrations: ")), EcAmountText(cards));
    EXPECT_EQ(FigureAfter(report, QStringLiteral("Refunded")), EcAmountText(refunded));
    EXPECT_EQ(FigureAfter(report, QStringLiteral("Cash surplus")), EcAmountText(10'0000));
    EXPECT_EQ(FigureAfter(report, QStringLiteral("Close session")), EcAmountText(before.CashTotal)) << report.toStdString();
}

// Anna sums the closed sessions up to today in a period summation of every cash register: the
// day's session goes into it, and its head shows the day's card payment and its refund.
TEST_F(EditionWorkflowTest, APeriodSummationTakesTheClosedSessionWithItsCardPaymentAndRefund)
{
    int made = 0;
    ASSERT_NO_FATAL_FAILURE(SumTheDay(made));
    auto& view = Shown<TfrmEcPeriodSummationView>();
    SaveScreen("edition-period-summation.png");
    // The demo module's export definitions ("Bankfil"), with one that a walk may add first.
    const int definitions = Scalar(QStringLiteral("SELECT COUNT(*) FROM ec_file_exports e JOIN tr_summations s ON "
                                                  "s.ec_module_id = e.ec_module_id WHERE s.tr_summation_id = :value AND "
                                                  "e.active = TRUE"),
                                   made)
                                .toInt();
    EXPECT_EQ(view.CreateFilesButton().isVisible(), definitions > 0) << "shown only with export definitions";
    const QString summed = QStringLiteral("FROM tr_mains m JOIN tr_summation_sessions s ON s.tr_session_id = m.tr_session_id "
                                          "WHERE s.tr_summation_id = :value");
    const qint64 cards = Scalar(QStringLiteral("SELECT SUM(m.sub_fee) ") + summed + QStringLiteral(" AND m.ec_payment_type = 3"),
                                made)
                             .toLongLong();
    const qint64 refunded = Scalar(QStringLiteral("SELECT -SUM(m.sub_fee) ") + summed +
                                       QStringLiteral(" AND m.tr_main_id IN (SELECT tr_main_id FROM tr_refunds)"),
                                   made)
                                .toLongLong();
    EXPECT_GE(refunded, 200'0000);
    const QString head = view.Header().toPlainText();
    EXPECT_TRUE(head.contains(QStringLiteral("# %1").arg(made))) << head.toStdString();
    EXPECT_EQ(FigureAfter(head, QStringLiteral("Card registrations:")), EcAmountText(cards)) << head.toStdString();
    EXPECT_EQ(FigureAfter(head, QStringLiteral("Refunded:")), EcAmountText(refunded));
}

// The bank's export plug-in, run for the summation, hands its file back through the integration
// server's command to the client, as every export plug-in does. Anna is offered the summation, whose
// head now lists the file; she views the file and saves it where she likes.
TEST_F(EditionWorkflowTest, ThePeriodSummationsExportFileIsLoggedViewedAndSaved)
{
    m_linkedToIntegration = true;
    int made = 0;
    ASSERT_NO_FATAL_FAILURE(SumTheDay(made));
    auto& view = Shown<TfrmEcPeriodSummationView>();
    EXPECT_EQ(FigureAfter(view.Header().toPlainText(), QStringLiteral("Created export files:")),
              QStringLiteral("No files created"));
    // The export of the bank file as the administrator defines it for the module.
    const int bank = SqlQuery(DemoDatabase(), QStringLiteral("INSERT INTO ec_file_exports (ec_module_id, plugin_report_id, "
                                                             "description, active) SELECT ec_module_id, "
                                                             "'{6E1B2C3D-4F50-4A6B-8C7D-9E0F1A2B3C4D}', 'Bankfil', TRUE "
                                                             "FROM ec_modules WHERE name = 'Ekonomi Norrby' RETURNING "
                                                             "ec_file_export_id"))
                         .ExecScalar()
                         .toInt();
    ASSERT_GT(bank, 0);
    Window().findChild<QAction*>(QStringLiteral("act03Refresh"))->trigger();
    EXPECT_TRUE(view.CreateFilesButton().isVisible()) << "the module has an export definition";
    EXPECT_TRUE(view.CreateFilesButton().isEnabled()) << "no file yet";

    const QString file = QStringLiteral("Summering;%1\r\nKort;200,00 kr\r\nÅterbetalt;-200,00 kr").arg(made);
    m_dialogs.AnswerMessage(mrYes); // "New summation created. All files are generated. ..."
    const QString command = QStringLiteral("[ECLOGFILE;%1;%2;Bankfil %1;READY;{BDATA}%3{EDATA}]").arg(made).arg(bank).arg(file);
    EXPECT_EQ(m_link->Link().HandleExecute(command), ecDone);
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
    EXPECT_EQ(&Shown<TfrmEcPeriodSummationView>(), &view) << "the summation offered is the one shown";
    const QString description = QStringLiteral("Bankfil %1").arg(made);
    EXPECT_EQ(FigureAfter(view.Header().toPlainText(), QStringLiteral("Created export files:")), description);
    EXPECT_TRUE(view.CreateFilesButton().isVisible());
    EXPECT_FALSE(view.CreateFilesButton().isEnabled()) << "the file exists";
    SaveScreen("edition-period-summation-file.png");

    ClickTool(view, "btnViewFile");
    auto& shown = Shown<TfrmEcExportFileView>();
    EXPECT_EQ(Control<QLabel>(shown, "LabelDescription")->text(), description);
    const QString lines = QStringLiteral("Summering;%1\nKort;200,00 kr\nÅterbetalt;-200,00 kr").arg(made);
    EXPECT_EQ(Control<QPlainTextEdit>(shown, "Memo1")->toPlainText(), lines);
    SaveScreen("edition-export-file.png");
    const QString saved = m_output.filePath(QStringLiteral("bankfil.txt"));
    m_dialogs.AnswerFiles({saved});
    ClickTool(shown, "btnSaveAsFile");
    EXPECT_TRUE(m_dialogs.AllAnswersUsed());
    QFile written(saved);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLocal8Bit(written.readAll()), lines + u'\n');
}

struct EditionCase {
    const char* name;
    const char* user;
    const char* unit;
    const char* patient;
    const char* casebook;
    bool yellowNotes;
    QList<TModuleID> offered;
    QList<TModuleID> notOffered;
};

// The ids of the modules the navigator offers entries of.
QSet<int> NavigatorModules(TZVCustomTreeNavigator& navigator)
{
    QSet<int> modules;
    for (QTreeWidgetItemIterator it(&navigator); *it; ++it) {
        if (const auto* item = dynamic_cast<const TZVNavigatorItem*>(*it); item && !item->IsGroup())
            modules.insert(item->GetModuleID());
    }
    return modules;
}

class EditionCasebookTest : public EditionWorkflowTest, public ::testing::WithParamInterface<EditionCase> {};

// Each unit's user opens a patient's casebook of the unit's own casebook type: its navigator
// offers that edition's journal modules and none of the other editions'.
TEST_P(EditionCasebookTest, TheCasebookOffersTheUnitsEditionsModules)
{
    const EditionCase& edition = GetParam();
    LogIn(edition.user, edition.unit);
    OpenCasebook(edition.patient, edition.casebook, edition.yellowNotes);
    SaveScreen(QStringLiteral("edition-casebook-%1.png").arg(QString::fromLatin1(edition.name)).toLatin1().constData());

    const QSet<int> shown = NavigatorModules(Window().ActiveContainer()->Navigator());
    for (TModuleID module : edition.offered)
        EXPECT_TRUE(shown.contains(ModuleIDToInt(module))) << ModuleIDToStr(module).toStdString() << " is not offered";
    for (TModuleID module : edition.notOffered)
        EXPECT_FALSE(shown.contains(ModuleIDToInt(module))) << ModuleIDToStr(module).toStdString() << " is offered";
}

INSTANTIATE_TEST_SUITE_P(
    Units, EditionCasebookTest,
    ::testing::Values(
        EditionCase{"Swedish",
                    "anna",
                    kNorrby,
                    kMaerta,
                    "Primary care",
                    true,
                    {TModuleID::miPrescription, TModuleID::miSickList, TModuleID::miAidProvisions, TModuleID::miDiagnose},
                    {TModuleID::miPrescriptionDk, TModuleID::miSickLeaveLv}},
        EditionCase{"Danish",
                    "mads",
                    kOesterby,
                    kSoeren,
                    "Almen praksis",
                    false,
                    {TModuleID::miPrescriptionDk, TModuleID::miDiagnose},
                    {TModuleID::miPrescription, TModuleID::miSickList, TModuleID::miAidProvisions, TModuleID::miSickLeaveLv}},
        EditionCase{"Latvian",
                    "anna",
                    kRiga,
                    kLiga,
                    "Ģimenes ārsta prakse",
                    false,
                    {TModuleID::miSickLeaveLv, TModuleID::miDiagnose},
                    {TModuleID::miPrescription, TModuleID::miSickList, TModuleID::miAidProvisions, TModuleID::miPrescriptionDk}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace qor::test
