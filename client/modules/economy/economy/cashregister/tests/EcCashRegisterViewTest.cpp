/*
 * Drives the cash register view through the module's action on a test database and checks what the
 * cashier is shown, what is asked and which rows are stored. The base fixture opens views and
 * sends keys; the derived ones add a client session with recorded printing, adjusted fees,
 * agreements, patient groups, pending lines, refunds and fee calculation, each running its base
 * SetUp first. A modal dialog runs inside the call that opens it, so handlers and scripted answers
 * are armed before the key or click. m_frame holds the open view, and loops over settings delete
 * it before opening the next, since a view reads its settings as it opens. Amounts are integers
 * with four decimals: 3000000 is 300.00.
 */
#include "CashRegisterViewWorld.h"
#include "Clock.h"
#include "ControlHelpers.h"
#include "DateUtils.h"
#include "EcAdminFacade.h"
#include "EcArticlePreview.h"
#include "EcCashRegisterView.h"
#include "EcGroupRegistration.h"
#include "EcCompanyFacade.h"
#include "EcOtherPayingParty.h"
#include "EcPatientPanel.h"
#include "EditCashRegister.h"
#include "Economy_Data.h"
#include "EconomyCashRegisters.h"
#include "EcHotKeys.h"
#include "EcSelectArticleItems.h"
#include "EconomySaveNewEcArt.h"
#include "EcEditPatientRebate.h"
#include "EcPrintPaymentList.h"
#include "FrameAccounting.h"
#include "FrameSessionList.h"
#include "EcGenericReport.h"
#include "EcPendingArticleList.h"
#include "EcVisitDateDialog.h"
#include "EcVisitDateStrip.h"
#include "EconomySelectWhomAndWhere.h"
#include "ManualClock.h"
#include "ZVMonthCalendar.h"
#include "FacadeProxy.h"
#include "EconomySettings.h"
#include "SelectListPrintOut.h"
#include "SessionFacade.h"
#include "ZVFrameData.h"
#include "ZVSlidePanel.h"
#include "ZVTreeList.h"
#include "CancelAndRefundType.h"
#include "EconomyRefundType.h"
#include "ShowReceipt.h"
#include "EcSelectDiagnose.h"
#include "EcDiagnoseShortList.h"
#include "EcFeeCalculate.h"
#include "EconomySelectionForms.h"
#include "DefinedMacroCommands.h"
#include "EcItemFunctionDialogs.h"
#include "EcAmountEdit.h"
#include "EcClientFacade.h"
#include "EcPaymentType.h"
#include "EmbeddedFacadeFixture.h"
#include "Session.h"
#include "EconomyFunctions.h"
#include "PreViewSlide.h"
#include "FirstPrintoutList.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "ReportFacadeOperations.h"
#include "RecordingPrinting.h"
#include "PdfText.h"
#include "ReportSchema.h"
#include "ScopedDefaultLocale.h"
#include "SqlQuery.h"
#include "FakeFrameDataServices.h"
#include "ModalDialogs.h"
#include "MacroCommand.h"
#include "EcFavouriteSlide.h"
#include "EcPaymentPrint.h"
#include "ModuleParamCommand.h"
#include "ParamList.h"
#include "OpenModuleCommand.h"
#include "PatientFinder.h"
#include "RegItem.h"
#include "ScreenshotInk.h"
#include "ScriptedDialogs.h"
#include "SingleArticleLayout.h"
#include "ServerTestData.h"
#include "TestPartyContainer.h"
#include "ZVBusDispatcher.h"
#include "ZVParty.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QSpinBox>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QGroupBox>
#include <QToolBar>
#include <QToolButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextTable>
#include <QTreeWidget>

#include <optional>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Anna at Norrby opens Desk 1 of the module "Clinic" from the economy module's action.
class EcCashRegisterViewTest : public test::CashRegisterViewWorld {
protected:
    // The command of Desk 1 of "Clinic" for the patient, as the open view is asked whether it serves it.
    QString Desk1Command(int patientId) const
    {
        // Name, module and cash register make the command one for this view; the patient is what
        // the view then loads. IsSameCommand gets the text form, so the command is returned as a
        // string.
        TZVModuleParamCommand command;
        for (const auto& [param, value] : {std::pair{QStringLiteral("Name"), QStringLiteral("CashRegister")},
                                           std::pair{QStringLiteral("EcModuleID"), QString::number(m_clinic)},
                                           std::pair{QStringLiteral("EcCashRegID"), QString::number(m_desk1)},
                                           std::pair{QStringLiteral("EcPatientID"), QString::number(patientId)}})
            command.ParamList().AddParam(param, value);
        return command.ToString();
    }

    // The view opened on one cash register of the clinic by its command, not yet initialized.
    TfrmeconomyOverView* CashRegisterView(int ecCashRegId, const QString& name, const QString& moduleName = {})
    {
        // Builds by hand the command that the module's action would otherwise give, for cash
        // registers the action does not open. The caller runs InitializeFrame itself and can queue
        // its dialog answers before that.
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(TModuleID::miEconomy));
        command.SetCommand(TModuleCommand::mcOverView);
        TZVParamList& params = command.ParamCommand().ParamList();
        params.AddParam(QStringLiteral("Name"), QStringLiteral("CashRegister"));
        params.AddParam(QStringLiteral("EcModuleID"), QString::number(m_clinic));
        params.AddParam(QStringLiteral("EcCashRegID"), QString::number(ecCashRegId));
        params.AddParam(QStringLiteral("EcCashRegName"), name);
        // An absent module name is left out instead of being passed as an empty parameter.
        if (!moduleName.isEmpty())
            params.AddParam(QStringLiteral("EcModuleName"), moduleName);
        auto* view = new TfrmeconomyOverView(m_frameData, command, &m_owner);
        // Stored where the other helpers keep the open view, so that delete m_frame.data() works
        // for a view made here as well.
        m_frame = view;
        // The closing is counted and the view stays alive, so a test can still question a view
        // that has asked to be closed.
        view->SetOnClose([this](TZVFrame&) { ++m_closed; });
        return view;
    }

    // Reads the top level rows in the order shown and does not visit child rows. An empty grid
    // gives an empty list, which the comparisons use for "nothing listed".
    static QStringList Column(const QTreeWidget& grid, int column)
    {
        QStringList texts;
        for (int i = 0; i < grid.topLevelItemCount(); ++i)
            texts << grid.topLevelItem(i)->text(column);
        return texts;
    }
    static QStringList Entries(const QComboBox& combo)
    {
        QStringList texts;
        for (int i = 0; i < combo.count(); ++i)
            texts << combo.itemText(i);
        return texts;
    }
    static void Type(QWidget& target, int key, const QString& text = QString())
    {
        // Just the press is sent, straight to the widget, so no window needs the keyboard focus.
        // Letters and digits need their text as well as the key, because the searches collect what
        // was typed; Return, Delete and Backspace go without.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&target, &press);
    }
    // A key of the numeric keypad.
    static void TypeOnKeypad(QWidget& target, int key, const QString& text)
    {
        // The keypad modifier is what sets the grey plus, minus and multiply apart from the same
        // characters on the main keyboard, which the lists treat as ordinary typing.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeypadModifier, text);
        QCoreApplication::sendEvent(&target, &press);
    }
    // The preview's table, row by row; an amount right aligned is marked with a leading ">".
    static QList<QStringList> PreviewTable(const TEcListPreview& preview)
    {
        QList<QStringList> rows;
        const QList<QTextFrame*> frames = preview.View().document()->rootFrame()->childFrames();
        // The table is looked for as the first child frame of the document. A preview without one
        // gives no rows, so a comparison with expected rows fails instead of touching a null
        // table.
        auto* table = frames.isEmpty() ? nullptr : qobject_cast<QTextTable*>(frames.first());
        if (!table)
            return rows;
        for (int row = 0; row < table->rows(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                // The cursor is stretched from the cell's first to its last position to read the
                // text, while the alignment comes from the first block. A right aligned 200.00
                // thus reads ">200.00" and a left aligned name stays bare.
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastPosition(), QTextCursor::KeepAnchor);
                const bool right = cell.firstCursorPosition().blockFormat().alignment() & Qt::AlignRight;
                cells << (right ? QStringLiteral(">") : QString()) + cursor.selectedText();
            }
            rows << cells;
        }
        return rows;
    }
    // Enter on the item of that name in the item list.
    static void ChooseItemNamed(QTreeWidget& items, const QString& name)
    {
        // The item list holds one level at a time, so the name must be on offer at the present
        // level. Any other number of matches ends the helper before a key is sent.
        const QList<QTreeWidgetItem*> found = items.findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        items.setCurrentItem(found.first());
        Type(items, Qt::Key_Return);
    }
    static void SelectArticle(QTreeWidget& grid, const QString& name)
    {
        // Column 2 holds the article's name. The row has to be in the article list chosen at the
        // moment, which is why tests that need "Doctor .." switch to "All" first. Nothing is added
        // here; the row is just made current.
        const QList<QTreeWidgetItem*> found = grid.findItems(name, Qt::MatchExactly, 2);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        grid.setCurrentItem(found.first());
    }
    // The payment an added article goes on to is cancelled: its lines stay.
    static void CancelNextPayment()
    {
        // Has to be armed before the key that adds the article, because the payment dialog opens
        // inside that key press and blocks it until the dialog is answered.
        test::OnNextModal<TFormPaymentType>(
            [](TFormPaymentType& dialog) { dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); });
    }
};

TEST_P(EcCashRegisterViewTest, TheCashRegisterActionOpensTheViewWithItsUnitsAndTheUnitsArticleList)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->Opened());
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(view->Session().EcCashRegID, m_desk1);
    EXPECT_EQ(view->Caption(), QStringLiteral("Cash register - Clinic / Desk 1 Open"));
    EXPECT_TRUE(view->Session().IsOpen);
    EXPECT_EQ(Entries(view->EcUnitCombo()), QStringList({QStringLiteral("Reception")}));
    EXPECT_EQ(view->GetEcUnitID(), m_reception);
    // The entries carry their number and shortcut in the text. The unit's own list is the chosen
    // one, although "All" stands first.
    EXPECT_EQ(Entries(view->CategoryCombo()), QStringList({QStringLiteral("1.All Ctrl+1"), QStringLiteral("2.Visits Ctrl+2")}));
    EXPECT_EQ(view->CategoryCombo().currentText(), QStringLiteral("2.Visits Ctrl+2"));
    // The article list has an order of its own: Nurse child leads in "Visits", whereas "All"
    // further down begins with Doctor adult.
    EXPECT_EQ(Column(view->ArticleGrid(), 2), QStringList({QStringLiteral("Nurse child"), QStringLiteral("Doctor adult")}));
    EXPECT_EQ(Column(view->ArticleGrid(), 3), QStringList({QStringLiteral("80.00"), QStringLiteral("300.00")}));
    const QTabWidget& pages = view->Pages();
    EXPECT_EQ(pages.currentIndex(), TfrmeconomyOverView::pgNewPayment);
    EXPECT_EQ(pages.tabText(TfrmeconomyOverView::pgPaymentList), QStringLiteral("Payment list"));
    EXPECT_FALSE(pages.isTabVisible(TfrmeconomyOverView::pgReports));
    EXPECT_FALSE(view->NewReceipt());

    // "All" lists every article the register may sell.
    view->CategoryCombo().setCurrentIndex(0);
    EXPECT_EQ(Column(view->ArticleGrid(), 2),
              QStringList({QStringLiteral("Doctor adult"), QStringLiteral("Nurse child"), QStringLiteral("Doctor ..")}));
}

TEST_P(EcCashRegisterViewTest, ARegisterWithoutUnitsOfItsOwnOffersTheModulesUnitsWithTheirAgreements)
{
    // Taking the register's own units away is how this and later tests reach the module's two
    // units, "Lab" under an agreement and "Reception" without one.
    Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Entries(view->EcUnitCombo()), QStringList({QStringLiteral("Lab - Region"), QStringLiteral("Reception")}));
    // Lab comes first and is chosen. It has no article list of its own, so the box falls to "All";
    // Reception brings "Visits" back below.
    EXPECT_EQ(view->GetEcUnitID(), m_lab);
    EXPECT_EQ(view->CategoryCombo().currentText(), QStringLiteral("1.All Ctrl+1"));
    view->EcUnitCombo().setCurrentIndex(1);
    EXPECT_EQ(view->CategoryCombo().currentText(), QStringLiteral("2.Visits Ctrl+2"));
}

TEST_P(EcCashRegisterViewTest, MissingConfigurationOrAccessClosesTheViewWithItsMessage)
{
    // Each case switches a table's rows off and on again.
    const struct Case {
        const char* what;
        const char* table;
        const char* caption;
        const char* message;
    } cases[] = {
        {"no unit", "ec_units", "", "Cash register units not found!"},
        {"no payment type", "ec_payment_types", "Cash register", "Configuration not completed. Table ADOEcPaymentType is empty."},
        {"no priced item", "ec_articles", "Cash register", "Configuration not completed. Table ADOEcArticleItem is empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto setActive = [this, &c](bool active) {
            Exec(QStringLiteral("UPDATE %1 SET active = %2").arg(QLatin1StringView(c.table), active ? u"TRUE" : u"FALSE"));
        };
        setActive(false);
        // The guard puts the rows back at the end of each round, so the next case lacks its own
        // table and nothing else.
        const auto restore = qScopeGuard([&setActive] { setActive(true); });
        // The counter runs on over the rounds, so it starts again at 0 before this round's view
        // can ask to be closed.
        m_closed = 0;
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        // The view object still exists but has not opened: one message, one request to close. The
        // test deletes it itself afterwards.
        EXPECT_FALSE(view->Opened());
        EXPECT_EQ(m_closed, 1);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls().front().caption, QLatin1StringView(c.caption));
        EXPECT_EQ(dialogs.Calls().front().text, QLatin1StringView(c.message));
        delete m_frame.data();
    }
}

TEST_P(EcCashRegisterViewTest, ACashRegisterTheUserMayNotUseAtTheUnitIsRefused)
{
    // The command carries the name with blanks around it, and the refusal below shows it trimmed.
    TfrmeconomyOverView* view = CashRegisterView(m_deskS, QStringLiteral(" Desk S "));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    view->InitializeFrame();
    EXPECT_FALSE(view->Opened());
    EXPECT_EQ(m_closed, 1);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral("Open cash register"));
    EXPECT_EQ(dialogs.Calls().front().text,
              QStringLiteral("You do not have access to selected cash register Desk S at current unit."));
}

// A system administrator makes "Desk 3" in the console and gives it to anna with the unit
// Reception; anna opens it at Norrby.
TEST_P(EcCashRegisterViewTest, ACashRegisterMadeInTheConsoleOpensAtTheCashRegisterView)
{
    const int admin = Id(QStringLiteral("INSERT INTO users (login_name, password_hash, system_admin) VALUES ('admin', "
                                        "'x', TRUE) RETURNING user_id"));
    const QString adminTicket = OpenSession(admin, m_norrby, kSystemAdminLevel);
    // The handler is armed first, as EditCashRegister blocks in its dialog. The id 0 passed there
    // makes a new cash register instead of editing one.
    test::OnNextModal<TFormEditCashReg>([](TFormEditCashReg& dialog) {
        dialog.EditName->setText(QStringLiteral("Desk 3"));
        dialog.accept();
    });
    ASSERT_TRUE(EditCashRegister(0, adminTicket, kEmbeddedServerName, true, m_clinic));
    const int desk3 = Id(QStringLiteral("SELECT ec_cash_reg_id FROM ec_cash_registers WHERE name = 'Desk 3'"));
    const FacadeSession console{kEmbeddedServerName, adminTicket, m_norrby};
    // The new register is given its user and its unit before it is opened; the unit is the single
    // entry expected in the view's unit box at the end.
    FacadeProxy::Call(console, EcAdminFacade::AddCashRegisterUser, desk3, m_annaUserId);
    FacadeProxy::Call(console, EcAdminFacade::AddEcUnitToCashRegister, desk3, m_reception);
    // The module read its cash registers before Desk 3 existed, so the list is loaded again ahead
    // of the opening.
    m_module->LoadCashRegisterList();

    TfrmeconomyOverView* view = CashRegisterView(desk3, QStringLiteral("Desk 3"), QStringLiteral("Clinic"));
    test::ScriptedDialogs dialogs;
    // No message is expected. The answer is queued all the same, so that an unexpected refusal
    // shows up in the check below rather than as a dialog left open.
    dialogs.AnswerMessage(mrOk);
    view->InitializeFrame();
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_TRUE(view->Opened());
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(view->Session().EcCashRegID, desk3);
    EXPECT_EQ(view->Caption(), QStringLiteral("Cash register - Clinic / Desk 3 Open"));
    EXPECT_EQ(Entries(view->EcUnitCombo()), QStringList({QStringLiteral("Reception")}));
}

TEST_P(EcCashRegisterViewTest, TypingSearchesTheArticleListAndEscapeResetsIt)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    view->CategoryCombo().setCurrentIndex(0);
    QTreeWidget& grid = view->ArticleGrid();
    // The typed text may stand anywhere in the name and its case does not count: "du" is found in
    // "Doctor adult" and in neither of the other two names.
    Type(grid, Qt::Key_D, QStringLiteral("d"));
    Type(grid, Qt::Key_U, QStringLiteral("u"));
    EXPECT_EQ(Column(grid, 2), QStringList({QStringLiteral("Doctor adult")}));
    EXPECT_EQ(view->SearchLabel().text(), QStringLiteral("Search: du"));
    // Two backspaces empty the name search before the digits begin a code search. Typing "11" then
    // finds Nurse child, although its receipt line starts with 102, so the digits search another
    // code than the one printed there.
    Type(grid, Qt::Key_Backspace);
    Type(grid, Qt::Key_Backspace);
    Type(grid, Qt::Key_1, QStringLiteral("1"));
    Type(grid, Qt::Key_1, QStringLiteral("1"));
    EXPECT_EQ(Column(grid, 2), QStringList({QStringLiteral("Nurse child")}));
    EXPECT_EQ(view->SearchLabel().text(), QStringLiteral("Search: 11"));
    // The view sets handled to tell its frame whether Escape was used up. It is true where the
    // search was reset and false on another page, where the frame may act on the key itself.
    bool handled = false;
    view->HandleEscape(handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(grid.topLevelItemCount(), 3);
    EXPECT_EQ(view->SearchLabel().text(), QString());

    // On another page Escape is left to the frame, which closes.
    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgAccounting);
    handled = false;
    view->HandleEscape(handled);
    EXPECT_FALSE(handled);
}

TEST_P(EcCashRegisterViewTest, EnterAddsTheArticleAsALineOfTheNewPaymentWithItsSums)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
    // Armed before Return, as Enter goes on to the payment dialog within the same key press. The
    // patient question comes before that and takes the scripted Yes.
    CancelNextPayment();
    Type(view->ArticleGrid(), Qt::Key_Return);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("No patient selected. Do you want to continue?"));
    ASSERT_NE(view->NewReceipt(), nullptr);
    ASSERT_EQ(view->NewReceipt()->Count(), 1);
    const TTrArticle& line = view->NewReceipt()->Line(0);
    EXPECT_EQ(line.EcArticleID, m_doctorAdult);
    // The fee is 300.00, the doctor's 200.00 and the adult's 100.00 added up, as both items of the
    // article count towards it.
    EXPECT_EQ(line.Fee, 3000000);
    EXPECT_EQ(line.Compensation, 500000);
    EXPECT_EQ(line.MainItems.size(), 2);
    EXPECT_EQ(line.EcUnitID, m_reception);
    EXPECT_EQ(line.CreatedBy, m_annaDataId);

    // The payment now has a line: no second question. Insert collects several.
    SelectArticle(view->ArticleGrid(), QStringLiteral("Nurse child"));
    Type(view->ArticleGrid(), Qt::Key_Insert);
    // Still the one call from before, so the second article was added without asking for a patient
    // again.
    EXPECT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(Column(view->NewReceiptGrid(), 0),
              QStringList({QStringLiteral("101 Doctor adult"), QStringLiteral("102 Nurse child")}));
    // Nurse child costs 80.00 and not 230.00, because the fee of its patient group replaces the
    // nurse's 150.00 instead of being added. With 300.00 for the first line the total comes to
    // 380.00.
    EXPECT_EQ(Column(view->NewReceiptGrid(), 1), QStringList({QStringLiteral("300.00"), QStringLiteral("80.00")}));
    EXPECT_EQ(view->PaymentSumLabel().text(), QStringLiteral("Total: 380.00"));
    EXPECT_TRUE(view->PaymentSumLabel().isVisibleTo(view));
}

// Enter, a double click and the end of the item chain go on to the payment; Insert collects.
TEST_P(EcCashRegisterViewTest, AnArticleAddedByEnterDoubleClickOrTheChainGoesOnToThePaymentInsertCollects)
{
    StoreFavourites({m_nurseChild});
    // ModalShownBy answers with the class name of the dialog that came up, so the expected dialog
    // is given by its class name and an empty string stands for none.
    const QString payment = QString::fromLatin1(TFormPaymentType::staticMetaObject.className());
    using Add = std::function<void(TfrmeconomyOverView&)>;
    const struct {
        const char* name;
        Add add;
        QString dialog;
    } cases[] = {
        {"Enter in the article list",
         [](TfrmeconomyOverView& view) {
             SelectArticle(view.ArticleGrid(), QStringLiteral("Nurse child"));
             Type(view.ArticleGrid(), Qt::Key_Return);
         },
         payment},
        {"double click in the article list",
         [](TfrmeconomyOverView& view) {
             SelectArticle(view.ArticleGrid(), QStringLiteral("Nurse child"));
             // The signal is emitted directly with the current row, which reaches the view's
             // handler without mouse coordinates.
             emit view.ArticleGrid().itemDoubleClicked(view.ArticleGrid().currentItem(), 0);
         },
         payment},
        {"Enter in the favourites",
         [](TfrmeconomyOverView& view) {
             view.FavouriteGrid().setCurrentItem(view.FavouriteGrid().topLevelItem(0));
             Type(view.FavouriteGrid(), Qt::Key_Return);
         },
         payment},
        {"the end of the item chain",
         [](TfrmeconomyOverView& view) {
             ChooseItemNamed(view.ItemGrid(), QStringLiteral("Nurse"));
             ChooseItemNamed(view.ItemGrid(), QStringLiteral("Child"));
         },
         payment},
        {"Insert in the article list",
         [](TfrmeconomyOverView& view) {
             SelectArticle(view.ArticleGrid(), QStringLiteral("Nurse child"));
             Type(view.ArticleGrid(), Qt::Key_Insert);
         },
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // In the first round no view is open yet, and deleting a null pointer does nothing. Later
        // rounds start from a view without lines, so the patient question comes up afresh.
        delete m_frame.data();
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        view->CategoryCombo().setCurrentIndex(0);
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrYes); // no patient
        // The adding runs inside the call, and the name that comes back tells whether the payment
        // dialog was reached. The line must be there in both outcomes, since a payment that is not
        // made leaves it.
        EXPECT_EQ(test::ModalShownBy([&c, view] { c.add(*view); }), c.dialog);
        EXPECT_TRUE(dialogs.AllAnswersUsed());
        // A payment not made keeps the line.
        ASSERT_NE(view->NewReceipt(), nullptr);
        EXPECT_EQ(view->NewReceipt()->Count(), 1);
        EXPECT_EQ(view->NewReceipt()->Line(0).EcArticleID, m_nurseChild);
    }
}

TEST_P(EcCashRegisterViewTest, AnArticleIsRefusedByTheChecksOrNarrowedWhenItNeedsFurtherItems)
{
    // ShowLiable belongs to the mandatory flag here: a care provider box that is not shown is not
    // mandatory either.
    SetClinicSettings(QStringLiteral("<CareLiableIsMandatory>1</CareLiableIsMandatory><ShowLiable>1</ShowLiable>"));
    // Two care providers, so that none is chosen for the cashier.
    Exec(QStringLiteral("INSERT INTO ec_unit_owners (ec_unit_id, user_id) VALUES (%1, %2)").arg(m_reception).arg(m_boUserId));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    // Every check runs: the missing care provider and then the patient question.
    {
        test::ScriptedDialogs dialogs;
        // The answers are used in the order of the checks: OK for the missing care provider, then
        // Yes for the missing patient. The Yes does not help, as one failed check is enough to
        // refuse.
        dialogs.AnswerMessage(mrOk).AnswerMessage(mrYes);
        SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
        // The return value tells three outcomes apart: -1 refused, 0 narrowed to an article that
        // still needs items, 1 a line added. Other tests and helpers in this fixture rely on the
        // same values.
        EXPECT_EQ(view->AddCurrentArticle(false), -1);
        QStringList asked;
        for (const test::DialogCall& call : dialogs.Calls())
            asked << call.caption + QStringLiteral(": ") + call.text;
        EXPECT_EQ(asked, QStringList({QStringLiteral("New payment: Responsible care provider not selected"),
                                      QStringLiteral("New payment: No patient selected. Do you want to continue?")}));
        EXPECT_EQ(view->NewReceipt(), nullptr);
    }

    // Answering No to the patient question refuses too.
    SetClinicSettings(QString());
    // The settings are read when a view opens, so the changed ones need a new view.
    delete m_frame.data();
    view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    {
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrNo);
        SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
        EXPECT_EQ(view->AddCurrentArticle(false), -1);
        EXPECT_EQ(view->NewReceipt(), nullptr);
    }
    // An article without the deepest item level narrows the list to itself.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    view->CategoryCombo().setCurrentIndex(0);
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor .."));
    // The article names a doctor but no patient group. The checks pass with the Yes, yet no line
    // is made: 0 comes back and the list shows the article that waits for its group.
    EXPECT_EQ(view->AddCurrentArticle(false), 0);
    EXPECT_EQ(view->NewReceipt(), nullptr);
    EXPECT_EQ(Column(view->ArticleGrid(), 2), QStringList({QStringLiteral("Doctor ..")}));
}

TEST_P(EcCashRegisterViewTest, TheItemChainNarrowsTheListsLevelByLevelAndAddsTheOneArticleLeft)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    view->CategoryCombo().setCurrentIndex(0);
    QTreeWidget& items = view->ItemGrid();
    EXPECT_EQ(items.headerItem()->text(0), QStringLiteral("Visit"));
    EXPECT_EQ(Column(items, 0), QStringList({QStringLiteral("Doctor"), QStringLiteral("Nurse")}));

    // Doctor leaves two articles and the two patient groups to choose from.
    items.setCurrentItem(items.topLevelItem(0));
    Type(items, Qt::Key_Return);
    EXPECT_EQ(Column(view->ArticleGrid(), 2), QStringList({QStringLiteral("Doctor adult"), QStringLiteral("Doctor ..")}));
    EXPECT_EQ(items.headerItem()->text(0), QStringLiteral("Patient group"));
    EXPECT_EQ(Column(items, 0), QStringList({QStringLiteral("Adult"), QStringLiteral("Child")}));
    EXPECT_TRUE(view->SelectedItemsView().isVisibleTo(view));
    // The amount is 0 because the view shows the fee from the item list. The 200.00 of the doctor
    // belongs to the article's link to that item, as the article preview shows.
    EXPECT_EQ(view->SelectedItemsView().toPlainText().simplified(), (QStringLiteral("Doctor ") + EcAmountText(0)).simplified())
        << "the chosen item with its fee from the item list";
    // Back with one item chosen resets like Escape.
    Type(items, Qt::Key_Backspace);
    EXPECT_FALSE(view->SelectedItemsView().isVisibleTo(view));
    EXPECT_EQ(items.headerItem()->text(0), QStringLiteral("Visit"));
    EXPECT_EQ(view->ArticleGrid().topLevelItemCount(), 3);

    // Nurse and Child leave one article, which is added and goes on to the payment; the payment
    // cancelled, the chain steps back to the patient group.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    // Index 1 is used twice with different meanings: Nurse at the first level and, once Return has
    // refilled the grid, Child at the second.
    items.setCurrentItem(items.topLevelItem(1));
    Type(items, Qt::Key_Return);
    EXPECT_EQ(Column(view->ArticleGrid(), 2), QStringList({QStringLiteral("Nurse child")}));
    items.setCurrentItem(items.topLevelItem(1));
    // Armed between the two Returns, since the second one completes the chain, adds the article
    // and opens the payment dialog.
    CancelNextPayment();
    Type(items, Qt::Key_Return);
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(Column(view->NewReceiptGrid(), 0), QStringList({QStringLiteral("102 Nurse child")}));
    EXPECT_EQ(view->NewReceipt()->Line(0).Fee, 800000);
    // The line holds both items, while the chain keeps one: after the payment the last choice is
    // taken back, so that another patient group can be chosen for the same nurse.
    ASSERT_EQ(view->ArticleLists().ChosenItems.size(), 1);
    EXPECT_EQ(view->ArticleLists().ChosenItems.first().Name, QStringLiteral("Nurse"));
    EXPECT_EQ(items.headerItem()->text(0), QStringLiteral("Patient group"));
}

TEST_P(EcCashRegisterViewTest, FilteredByTheArticlesTheOneItemOfferedIsChosenAtOnce)
{
    // With the filter the item list offers only items found in the articles left. After Nurse that
    // is Child alone, so the view chooses it itself and a single Return runs the chain to its end.
    SetClinicSettings(QStringLiteral("<FilterItemList>1</FilterItemList>"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    view->CategoryCombo().setCurrentIndex(0);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    QTreeWidget& items = view->ItemGrid();
    items.setCurrentItem(items.topLevelItem(1));
    // One Return below goes through both levels and into the payment dialog, so the handler has to
    // be in place before it.
    CancelNextPayment();
    Type(items, Qt::Key_Return);
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(view->NewReceipt()->Line(0).EcArticleID, m_nurseChild);
}

TEST_P(EcCashRegisterViewTest, AnArticleThatNeedsFurtherItemsIsCompletedFromTheItemList)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    view->CategoryCombo().setCurrentIndex(0);
    test::ScriptedDialogs dialogs;
    // The checks run for the article and again when its items are complete.
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor .."));
    // This Return narrows the list and opens no payment dialog, so none is armed yet. It already
    // uses up the first of the two answers.
    Type(view->ArticleGrid(), Qt::Key_Return);
    EXPECT_EQ(view->NewReceipt(), nullptr);
    EXPECT_EQ(Column(view->ArticleGrid(), 2), QStringList({QStringLiteral("Doctor ..")}));
    QTreeWidget& items = view->ItemGrid();
    EXPECT_EQ(items.headerItem()->text(0), QStringLiteral("Patient group"));
    EXPECT_EQ(Column(items, 0), QStringList({QStringLiteral("Adult"), QStringLiteral("Child")}));
    items.setCurrentItem(items.topLevelItem(1));
    CancelNextPayment();
    Type(items, Qt::Key_Return);
    ASSERT_NE(view->NewReceipt(), nullptr);
    const TTrArticle& line = view->NewReceipt()->Line(0);
    EXPECT_EQ(line.EcArticleID, m_doctor);
    // The doctor came with the article and the child from the item list, in that order; the test
    // reads the chosen group at position 1.
    ASSERT_EQ(line.MainItems.size(), 2);
    EXPECT_EQ(line.MainItems.at(1).Name, QStringLiteral("Child"));
    // 200.00 is the doctor's fee from the article. The group Child was taken from the item list
    // and adds nothing.
    EXPECT_EQ(line.Fee, 2000000);
    // The payment cancelled, the article's patient group is chosen again; Escape shows all.
    EXPECT_EQ(Column(view->ArticleGrid(), 2), QStringList({QStringLiteral("Doctor ..")}));
    EXPECT_EQ(items.headerItem()->text(0), QStringLiteral("Patient group"));
    bool handled = false;
    view->HandleEscape(handled);
    EXPECT_EQ(Column(view->ArticleGrid(), 2).size(), 3);
}

TEST_P(EcCashRegisterViewTest, AFavouriteThatNeedsFurtherItemsIsAddedWhenItsItemsAreChosen)
{
    // "Doctor" needs a patient group and is not in the unit's article list "Visits".
    StoreFavourites({m_doctor});
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->CategoryCombo().currentText(), QStringLiteral("2.Visits Ctrl+2"));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    QTreeWidget& favourites = view->FavouriteGrid();
    favourites.setCurrentItem(favourites.topLevelItem(0));
    // The argument true names the favourites as the source. The result 0 is the same as for an
    // incomplete article of the article list: its items have to be chosen first.
    EXPECT_EQ(view->AddCurrentArticle(true), 0);
    ASSERT_FALSE(view->ArticleLists().ChosenItems.isEmpty());
    // The mark records that the chain began at a favourite. "Doctor .." is not in "Visits", so
    // without it the finished chain would look for the article in a list that does not hold it.
    EXPECT_TRUE(view->ArticleLists().ChosenItems.first().FromFavourite);
    QTreeWidget& items = view->ItemGrid();
    ASSERT_EQ(Column(items, 0), QStringList({QStringLiteral("Adult"), QStringLiteral("Child")}));
    // Adult this time, the first of the two groups. The checks run again when the items are
    // complete, which takes the second Yes.
    items.setCurrentItem(items.topLevelItem(0));
    CancelNextPayment();
    Type(items, Qt::Key_Return);
    ASSERT_NE(view->NewReceipt(), nullptr) << "the favourite is added though the article list does not hold it";
    const TTrArticle& line = view->NewReceipt()->Line(0);
    EXPECT_EQ(line.EcArticleID, m_doctor);
    ASSERT_EQ(line.MainItems.size(), 2);
    EXPECT_EQ(line.MainItems.at(1).Name, QStringLiteral("Adult"));
    EXPECT_FALSE(line.MainItems.at(1).FromFavourite) << "only the first item carries the mark";
}

TEST_P(EcCashRegisterViewTest, FavouritesAreReadFromTheModulesUserSettingsAddedFromAndKeptWhenDeleted)
{
    StoreFavourites({m_nurseChild, m_doctorAdult});
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    QTreeWidget& favourites = view->FavouriteGrid();
    EXPECT_EQ(Column(favourites, 2), QStringList({QStringLiteral("Nurse child"), QStringLiteral("Doctor adult")}));

    test::ScriptedDialogs dialogs;
    // Used in this order: Yes for the missing patient, Cancel for the first deletion, OK for the
    // second, OK for the last one further down. AllAnswersUsed then proves that no question was
    // left out.
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrCancel).AnswerMessage(mrOk).AnswerMessage(mrOk);
    favourites.setCurrentItem(favourites.topLevelItem(1));
    CancelNextPayment();
    Type(favourites, Qt::Key_Return);
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(view->NewReceipt()->Line(0).EcArticleID, m_doctorAdult);

    favourites.setCurrentItem(favourites.topLevelItem(0));
    Type(favourites, Qt::Key_Delete); // cancelled
    EXPECT_EQ(favourites.topLevelItemCount(), 2);
    // The cancelled attempt left the row current, so the same key asks again for the same
    // favourite.
    Type(favourites, Qt::Key_Delete);
    EXPECT_EQ(Column(favourites, 2), QStringList({QStringLiteral("Doctor adult")}));
    EXPECT_EQ(dialogs.Calls().at(1).caption, QStringLiteral("Delete from favorite articles"));

    // Dropped on the favourite, an article of the list takes its place; a favourite moves.
    SelectArticle(view->ArticleGrid(), QStringLiteral("Nurse child"));
    // The source grid tells a copy from a move. Coming from the article list, Nurse child is
    // inserted before row 0 and Doctor adult moves down to row 1.
    view->DropOnFavourite(view->ArticleGrid(), *favourites.topLevelItem(0));
    EXPECT_EQ(Column(favourites, 2), QStringList({QStringLiteral("Nurse child"), QStringLiteral("Doctor adult")}));
    favourites.setCurrentItem(favourites.topLevelItem(0));
    // Both grids are the favourites now, so the current row is moved to the place of row 1 and
    // nothing is doubled.
    view->DropOnFavourite(favourites, *favourites.topLevelItem(1));
    EXPECT_EQ(Column(favourites, 2), QStringList({QStringLiteral("Doctor adult"), QStringLiteral("Nurse child")}));
    favourites.setCurrentItem(favourites.topLevelItem(1));
    Type(favourites, Qt::Key_Delete);
    EXPECT_TRUE(dialogs.AllAnswersUsed());

    // Kept in the user's settings of the module when the view goes.
    view->SaveSettings();
    // Nurse child was put back by the drop and then deleted again, which leaves one id in the
    // stored list.
    EXPECT_EQ(ClinicUserSettings().FavoriteArticleList(), QList<int>({m_doctorAdult}));
}

TEST_P(EcCashRegisterViewTest, GreyMultiplyTogglesTheFocusBetweenTheArticleListsAndTheItemList)
{
    for (const bool itemListInView : {true, false}) {
        SCOPED_TRACE(itemListInView);
        // Empty settings keep the item list in the view; ShowItemList 0 takes it out and shortens
        // the round of the focus by one stop.
        SetClinicSettings(itemListInView ? QString() : QStringLiteral("<ShowItemList>0</ShowItemList>"));
        StoreFavourites({m_doctorAdult});
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        // The closed slide would hide the favourites, and the focus passes over a hidden grid, so
        // it is opened first.
        view->FavouriteSlide().SetOpen(true);
        const auto press = [view](QWidget& target) {
            TypeOnKeypad(target, Qt::Key_Asterisk, QStringLiteral("*"));
            // Asked of the view and not of the application: the view remembers its focused child
            // even though its window is not shown or active here.
            return view->focusWidget() ? view->focusWidget()->objectName() : QString();
        };
        EXPECT_EQ(press(view->FavouriteGrid()), QStringLiteral("cxGridArticle"));
        // The round goes from the favourites to the article list, on to the item list where the
        // view has one, and back to the favourites.
        EXPECT_EQ(press(view->ArticleGrid()), itemListInView ? QStringLiteral("cxGridFilter") : QStringLiteral("cxGridFavorite"));
        EXPECT_EQ(press(view->ItemGrid()), QStringLiteral("cxGridFavorite"));
        EXPECT_TRUE(view->ArticleLists().Search.IsEmpty()) << "the key searches nothing";
        // The "*" of the main keyboard is no toggle.
        view->ArticleGrid().setFocus();
        // Sent without the keypad modifier, the character is typing for the list, so the focus
        // stays where it was put.
        Type(view->ArticleGrid(), Qt::Key_Asterisk, QStringLiteral("*"));
        EXPECT_EQ(view->focusWidget()->objectName(), QStringLiteral("cxGridArticle"));
        delete m_frame.data();
    }
}

TEST_P(EcCashRegisterViewTest, GreyPlusAndMinusOpenAndCloseTheArticlePreviewOfTheCurrentArticlesItems)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    TEcListPreview& preview = view->ArticlePreview();
    EXPECT_FALSE(preview.IsOpen()) << "minimised when the view opens";
    EXPECT_EQ(preview.Button()->toolTip(), QStringLiteral("Show article items"));
    // The preview's text view is also reachable under this object name, and both ways must lead to
    // the same widget.
    EXPECT_EQ(view->findChild<QTextBrowser*>(QStringLiteral("RichViewPreviewArticle")), &preview.View());
    QTreeWidget& grid = view->ArticleGrid();
    SelectArticle(grid, QStringLiteral("Doctor adult"));
    // The article was selected while the preview was closed, so opening has to fill it for the row
    // already in focus and not wait for the next change of row.
    TypeOnKeypad(grid, Qt::Key_Plus, QStringLiteral("+"));
    ASSERT_TRUE(preview.IsOpen());
    EXPECT_EQ(PreviewTable(preview), QList<QStringList>({{"Visit", "Doctor", ">200.00"}, {"Patient group", "Adult", ">100.00"}}))
        << "shown at once";
    SelectArticle(grid, QStringLiteral("Nurse child"));
    // The preview lists 150.00 and 80.00 although the article costs 80.00, as it shows each item's
    // own fee and does not work out which one replaces the other.
    EXPECT_EQ(PreviewTable(preview), QList<QStringList>({{"Visit", "Nurse", ">150.00"}, {"Patient group", "Child", ">80.00"}}))
        << "each item's own fee, a replacing one too";
    EXPECT_TRUE(view->ArticleLists().Search.IsEmpty()) << "the keys search nothing";
    TypeOnKeypad(grid, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_FALSE(preview.IsOpen());
    // A second minus finds the preview closed and must leave it so. TogglePreview below is the one
    // that goes both ways.
    TypeOnKeypad(grid, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_FALSE(preview.IsOpen()) << "minus only closes";
    view->TogglePreview();
    EXPECT_TRUE(preview.IsOpen());
    view->TogglePreview();
    EXPECT_FALSE(preview.IsOpen());
}

TEST_P(EcCashRegisterViewTest, ArticleListsAreNumberedAndAnInactiveListIsOfferedOnlyForItsUnit)
{
    // Without units of its own the register also offers Lab, which gets the inactive list further
    // down.
    Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
    // Adds an article list to the module and links it to Desk 1, since the view offers the lists
    // of its cash register. The id is returned for tying a unit to the list.
    const auto addList = [this](const QString& name, bool active) {
        const int id = Id(QStringLiteral("INSERT INTO ec_categories (ec_module_id, name, active) VALUES (%1, '%2', %3) "
                                         "RETURNING ec_category_id")
                              .arg(m_clinic)
                              .arg(name, active ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
        Exec(QStringLiteral("INSERT INTO ec_cash_register_categories (ec_cash_reg_id, ec_category_id) VALUES (%1, %2)")
                 .arg(m_desk1)
                 .arg(id));
        return id;
    };
    addList(QStringLiteral("Lab tests"), true);
    const int old = addList(QStringLiteral("Old prices "), false);
    Exec(QStringLiteral("UPDATE ec_units SET ec_category_id = %1 WHERE ec_unit_id = %2").arg(old).arg(m_lab));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    const auto menuTexts = [view] {
        QStringList texts;
        for (const QAction* action : view->ArticleListMenu().actions())
            texts << action->text();
        return texts;
    };
    ASSERT_EQ(view->GetEcUnitID(), m_lab);
    // The lists follow "All" by name and are numbered as shown. The inactive list is bracketed
    // with its trailing blank gone, and it takes number 3, which moves Visits to 4.
    EXPECT_EQ(Entries(view->CategoryCombo()),
              QStringList({"1.All Ctrl+1", "2.Lab tests Ctrl+2", "3.[Old prices] Ctrl+3", "4.Visits Ctrl+4"}));
    EXPECT_EQ(view->CategoryCombo().currentText(), QStringLiteral("3.[Old prices] Ctrl+3"));
    // The menu holds the same lists in the same order, but with the bare names, without number,
    // brackets or shortcut.
    EXPECT_EQ(menuTexts(), QStringList({"All", "Lab tests", "Old prices", "Visits"}));

    view->EcUnitCombo().setCurrentIndex(1); // Reception, whose list is Visits
    // Reception does not use the inactive list, so it disappears and the numbering closes up:
    // Visits goes from 4 back to 3.
    EXPECT_EQ(Entries(view->CategoryCombo()), QStringList({"1.All Ctrl+1", "2.Lab tests Ctrl+2", "3.Visits Ctrl+3"}));
    EXPECT_EQ(view->CategoryCombo().currentText(), QStringLiteral("3.Visits Ctrl+3"));
    EXPECT_EQ(menuTexts(), QStringList({"All", "Lab tests", "Visits"}));
}

TEST_P(EcCashRegisterViewTest, CtrlAndANumberChoosesTheArticleListOfThatNumberUpToNine)
{
    for (int n = 1; n <= 9; ++n) {
        const int id = Id(QStringLiteral("INSERT INTO ec_categories (ec_module_id, name) VALUES (%1, 'List %2') "
                                         "RETURNING ec_category_id")
                              .arg(m_clinic)
                              .arg(n));
        Exec(QStringLiteral("INSERT INTO ec_cash_register_categories (ec_cash_reg_id, ec_category_id) VALUES (%1, %2)")
                 .arg(m_desk1)
                 .arg(id));
    }
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    const QStringList entries = Entries(view->CategoryCombo());
    // "All", the nine lists made above and "Visits" make eleven entries. The menu stops at nine,
    // the last number with a key of its own.
    ASSERT_EQ(entries.size(), 11);
    EXPECT_EQ(entries.at(8), QStringLiteral("9.List 8 Ctrl+9"));
    EXPECT_EQ(entries.at(9), QStringLiteral("10.List 9 Ctrl+10"));
    EXPECT_EQ(entries.at(10), QStringLiteral("11.Visits Ctrl+11"));
    const QList<QAction*> items = view->ArticleListMenu().actions();
    ASSERT_EQ(items.size(), 9);
    EXPECT_EQ(items.at(0)->text(), QStringLiteral("All"));
    EXPECT_EQ(items.at(8)->text(), QStringLiteral("List 8"));
    const struct Case {
        int number;
        QString chosen;
    } cases[] = {
        {3, "3.List 2 Ctrl+3"},
        {1, "1.All Ctrl+1"}, // not "10.List 9"
        {9, "9.List 8 Ctrl+9"},
    };
    // The number has to match as a whole. "1" stands at the beginning of "1.All" as well as of
    // "10.List 9" and "11.Visits", and only the first is meant.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        QAction* action = view->findChild<QAction*>(QStringLiteral("ActionArtList%1").arg(c.number));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+%1").arg(c.number)));
        action->trigger();
        EXPECT_EQ(view->CategoryCombo().currentText(), c.chosen);
    }
    // The chosen list is applied: "All" offers every article of the register.
    view->findChild<QAction*>(QStringLiteral("ActionArtList1"))->trigger();
    EXPECT_EQ(Column(view->ArticleGrid(), 2),
              QStringList({QStringLiteral("Doctor adult"), QStringLiteral("Nurse child"), QStringLiteral("Doctor ..")}));
}

TEST_P(EcCashRegisterViewTest, TheModuleMenuAddsTheArticleInFocusOnNewPaymentOnly)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    // The focus stands outside the article lists, so the menu is given out with its adding entry
    // disabled.
    view->EcUnitCombo().setFocus();
    QMenu* menu = view->GetModuleMenu(nullptr);
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_FALSE(items.at(0)->isEnabled());
    EXPECT_EQ(items.at(1)->menu(), &view->ArticleListMenu());

    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
    view->ArticleGrid().setFocus();
    // The same menu object comes back with its entries brought up to date, so the actions fetched
    // before remain valid and can be looked at again.
    ASSERT_EQ(view->GetModuleMenu(nullptr), menu);
    ASSERT_TRUE(items.at(0)->isEnabled());
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes); // no patient
    items.at(0)->trigger();
    ASSERT_NE(view->NewReceipt(), nullptr);
    ASSERT_EQ(view->NewReceipt()->Count(), 1);
    EXPECT_EQ(view->NewReceipt()->Line(0).EcArticleID, m_doctorAdult);

    for (const int page : {TfrmeconomyOverView::pgAccounting, TfrmeconomyOverView::pgPaymentList}) {
        view->Pages().setCurrentIndex(page);
        // A null menu tells the main window that the page has none, which is different from a menu
        // whose entry is disabled.
        EXPECT_EQ(view->GetModuleMenu(nullptr), nullptr) << page;
    }
}

TEST_P(EcCashRegisterViewTest, TheToolBarHoldsItsButtonsInTheFormsOrder)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    QStringList buttons;
    // The entries are walked in tool bar order and hidden buttons are listed too: the claim basis
    // button is in the list although it is not shown outside private care.
    for (QAction* entry : view->ToolBar()->actions())
        if (const QWidget* button = view->ToolBar()->widgetForAction(entry))
            buttons << button->objectName();
    EXPECT_EQ(buttons, QStringList({QStringLiteral("btnAvbryt"), QStringLiteral("ToolButtonStartDialogue"),
                                    QStringLiteral("ToolButtonSessionHistory"), QStringLiteral("ToolButtonReports"),
                                    QStringLiteral("ToolButtonCompanyOverview"), QStringLiteral("ToolButtonViewCompany"),
                                    QStringLiteral("ToolButtonOpenClaimBasis"), QStringLiteral("ToolButtonOpenCaseBook"),
                                    QStringLiteral("ToolButtonHotKeyGuide"), QStringLiteral("ToolButtonAddByItem"),
                                    QStringLiteral("ToolButtonAgreement"), QStringLiteral("btnSettings")}));
}

TEST_P(EcCashRegisterViewTest, TheToolButtonsOpenTheOtherEconomyViewsOfTheSession)
{
    // Units carry their agreements in private care.
    SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"));
    // This makes Lab, the unit with an agreement, the first and chosen unit, which the claim basis
    // command needs.
    Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetEcUnitID(), m_lab);
    ASSERT_GT(view->GetEcUnitContractID(), 0);
    const QString module = QString::number(m_clinic);
    const QString desk = QString::number(m_desk1);
    const QString contract = QString::number(view->GetEcUnitContractID());
    const struct Case {
        const char* button;
        QList<std::pair<QString, QString>> params;
    } cases[] = {
        {"ToolButtonSessionHistory",
         {{"Name", "SessionHistory"},
          {"SessionID", "0"},
          {"EcCashRegID", desk},
          {"EcModuleID", module},
          {"EcModuleName", "Clinic"}}},
        {"ToolButtonReports",
         {{"Name", "CustReports"},
          {"EcModuleID", module},
          {"EcModuleName", "Clinic"},
          {"EcCashRegID", desk},
          {"EcCashRegName", "Desk 1"}}},
        {"ToolButtonCompanyOverview",
         {{"Name", "CompanyOverview"},
          {"EcModuleID", module},
          {"EcModuleName", "Clinic"},
          {"EcCashRegID", desk},
          {"EcCashRegName", "Desk 1"}}},
        {"ToolButtonOpenClaimBasis",
         {{"Name", "ClaimBasisView"}, {"EcModuleID", module}, {"EcContractID", contract}, {"EcModuleName", "Clinic"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Emptied in each round so that the one entry found afterwards is the command of this
        // button.
        m_executed.clear();
        QToolButton* button = view->findChild<QToolButton*>(QString::fromLatin1(c.button));
        ASSERT_NE(button, nullptr);
        // "Company list" is off the tool bar in private care; its command is the same.
        ShowOnToolBar(button, true);
        button->click();
        ASSERT_EQ(m_executed.size(), 1);
        // The command is checked by parsing its text again, which covers the writing and the
        // reading of the parameters together.
        TZVOpenModuleCommand command;
        command.Parse(m_executed.first());
        EXPECT_EQ(command.GetModuleID(), ModuleIDToInt(TModuleID::miEconomy));
        EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
        EXPECT_EQ(command.ParamCommand().ViewState(), TViewState::vsView);
        const TZVParamList& params = command.ParamCommand().ParamList();
        // The count catches a parameter too many, which comparing the expected names one by one
        // would not notice.
        EXPECT_EQ(params.Count(), c.params.size());
        for (const auto& [name, value] : c.params)
            EXPECT_EQ(params.GetParam(name), value) << name.toStdString();
    }
    // A session's report passes its session; a unit without agreement opens no claim basis.
    m_executed.clear();
    // The session id 17 need not exist, as it is just handed on. The reports button further up
    // passes no session, so its command has no such parameter.
    view->OpenCashRegisterReports(m_desk1, QStringLiteral("Desk 1"), 17, QStringLiteral("Clinic"), m_clinic);
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand report;
    report.Parse(m_executed.takeFirst());
    EXPECT_EQ(report.ParamCommand().ParamList().GetParam(QStringLiteral("TrSessionID")), QStringLiteral("17"));
    view->EcUnitCombo().setCurrentIndex(1);
    // Reception gives the contract id 0, and the button then executes nothing instead of sending a
    // command for an agreement that does not exist.
    ASSERT_EQ(view->GetEcUnitContractID(), 0);
    view->findChild<QToolButton*>(QStringLiteral("ToolButtonOpenClaimBasis"))->click();
    EXPECT_TRUE(m_executed.isEmpty());
}

TEST_P(EcCashRegisterViewTest, NewPaymentOnAClosedSessionAsksToOpenANewOneElseTheViewCloses)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    const int firstSession = view->Session().TrSessionID;
    ASSERT_GT(firstSession, 0);
    // The session is closed in the database without the view knowing. ShowSessionClosed then
    // brings the view's state and caption in line.
    Exec(QStringLiteral("UPDATE ec_cash_sessions SET closed_time = start_time WHERE tr_session_id = %1").arg(firstSession));
    view->ShowSessionClosed();
    EXPECT_FALSE(view->Session().IsOpen);
    EXPECT_EQ(view->Caption(), QStringLiteral("Cash register - Clinic / Desk 1 Closed"));
    {
        // No answer is queued: turning to the payment list needs no open session, so nothing may
        // be asked.
        test::ScriptedDialogs none;
        view->Pages().setCurrentIndex(TfrmeconomyOverView::pgPaymentList);
        EXPECT_TRUE(none.Calls().empty());
    }
    const struct Case {
        ModalResult answer;
        bool open;
        int closed;
    } cases[] = {{mrNo, false, 1}, {mrYes, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(c.answer);
        view->Pages().setCurrentIndex(TfrmeconomyOverView::pgNewPayment);
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral("Open cash register"));
        EXPECT_EQ(dialogs.Calls().front().text,
                  QStringLiteral("Selected cash register is closed. Do you want to open new session?"));
        EXPECT_EQ(view->Session().IsOpen, c.open);
        EXPECT_EQ(m_closed, c.closed);
        // Leaves "New payment" again, because the question comes when the cashier turns to that
        // page.
        view->Pages().setCurrentIndex(TfrmeconomyOverView::pgPaymentList);
    }
    EXPECT_EQ(view->Caption(), QStringLiteral("Cash register - Clinic / Desk 1 Open"));
    EXPECT_NE(view->Session().TrSessionID, firstSession);
}

TEST(CashRegisterLayoutTest, StoredSizesAreReadWithTheirMinimumsAndTheArticleListLeavesRoomBelowIt)
{
    TRegItem root;
    TZVCustomSettings settings(&root);
    settings.WriteInteger(QStringLiteral("ArticleListHeight"), 260);
    settings.WriteInteger(QStringLiteral("ItemListNameColWidth"), 12);
    settings.WriteInteger(QStringLiteral("ArticleListFeeColWidth"), 64);
    // The six numbers are the default widths of the columns. The stored 12 for the first is raised
    // to its minimum of 30, the stored 64 for the last is taken as it is, and the four in between
    // keep 101 to 104.
    const TCashRegisterLayout layout = TCashRegisterLayout::Read(settings, {100, 101, 102, 103, 104, 105});
    EXPECT_EQ(layout.ArticleListHeight, 260);
    EXPECT_EQ(layout.LeftPanelWidth, -1) << "not stored";
    EXPECT_EQ(layout.ColumnWidths, QList<int>({30, 101, 102, 103, 104, 64}));
    // Tells a width the user left from a default one; a stored width counts as stored even where
    // its minimum replaced it.
    EXPECT_EQ(layout.ColumnStored, QList<bool>({true, false, false, false, false, true}));

    const struct {
        int page, list, stored;
        std::optional<int> fitted;
    } cases[] = {
        {500, 400, 260, 300},          // too high for the page: 200 left below
        {700, 150, 260, 260},          // grows back to its stored height
        {380, 150, 260, 180},          // ... as far as the page lets it
        {700, 300, 260, std::nullopt}, // higher than stored, with room: kept
        {700, 150, -1, std::nullopt},  // nothing stored
    };
    // A page of 500 leaves 300 for the list once 200 are kept below it. A page of 380 leaves 180,
    // less than the stored 260, so 180 is used. No value means that the list keeps the height it
    // has.
    for (const auto& c : cases)
        EXPECT_EQ(TCashRegisterLayout::FittedArticleListHeight(c.page, c.list, c.stored), c.fitted)
            << c.page << " " << c.list << " " << c.stored;
}

TEST(EcBusStringPatientIDTest, ReadsTheWholeNumberAfterTheBar)
{
    // The word before the bar may be written in either case but must begin the string, and what
    // follows must be a whole number: "4x" is refused and not read as 4. Zero is a valid reading
    // here; what to do with it is left to the view.
    const struct Case {
        const char* text;
        std::optional<int> patient;
    } cases[] = {
        {"PATIENTID|42", 42},
        {"patientid|7", 7},
        {"PatientID|0", 0},
        {"PATIENTID|", std::nullopt},
        {"PATIENTID|4x", std::nullopt},
        {"APPOINTMENT|42", std::nullopt},
        {"x|PATIENTID|5", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BusStringPatientID(QString::fromLatin1(c.text)), c.patient) << c.text;
}

TEST_P(EcCashRegisterViewTest, APatientFromTheBusReplacesTheShownOneOnlyWhenTheCashierAgrees)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    view->ReceiveBusString(QStringLiteral("PatientID|%1").arg(m_marta));
    EXPECT_EQ(view->Session().Patient.PatientID, m_marta);
    view->ReceiveBusString(QStringLiteral("patientid|0"));
    // The 0 is read as a number, yet it does not clear the patient shown.
    EXPECT_EQ(view->Session().Patient.PatientID, m_marta);

    {
        // No answer is queued, since with a patient loaded the question about a missing one must
        // not come.
        test::ScriptedDialogs noQuestion;
        SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
        Type(view->ArticleGrid(), Qt::Key_Insert);
        EXPECT_TRUE(noQuestion.Calls().empty());
    }
    ASSERT_NE(view->NewReceipt(), nullptr);
    // No goes first: it leaves the payment in place, so Yes finds one to cancel in the second
    // round.
    for (const ModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(int(answer));
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(answer);
        view->ReceiveBusString(QStringLiteral("PATIENTID|%1").arg(m_karl));
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral("New payment"));
        EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("Do you want to cancel current?"));
        // Yes is the default button of this question. The question asked on a refresh has No as
        // its default.
        EXPECT_EQ(dialogs.Calls().front().defaultButton, unsigned(mbYes));
        EXPECT_EQ(view->Session().Patient.PatientID, answer == mrYes ? m_karl : m_marta);
        EXPECT_EQ(view->NewReceipt() != nullptr, answer == mrNo);
    }
}

TEST_P(EcCashRegisterViewTest, ACommandOfTheSameCashRegisterOrOfThePlannerWithAPatientIsServedByTheOpenView)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    const QString desk1 = QString::number(m_desk1);
    const QString clinic = QString::number(m_clinic);
    // The cases run one after another on the same view, so the patient left by one is where the
    // next begins. That is why cases that are not served expect the patient of the case before
    // them.
    const struct Case {
        const char* what;
        QList<std::pair<QString, QString>> params;
        bool same;
        int patient; // the view's patient afterwards
    } cases[] = {
        {"the same cash register with a patient",
         {{"Name", "CashRegister"}, {"EcModuleID", clinic}, {"EcCashRegID", desk1}, {"EcPatientID", QString::number(m_marta)}},
         true,
         m_marta},
        {"another cash register",
         {{"Name", "CashRegister"}, {"EcModuleID", clinic}, {"EcCashRegID", QString::number(m_desk2)}},
         false,
         m_marta},
        {"another frame", {{"Name", "SessionHistory"}, {"EcModuleID", clinic}, {"EcCashRegID", desk1}}, false, m_marta},
        {"the planner with a patient", {{"ModuleOrigin", "116"}, {"PatientID", QString::number(m_karl)}}, true, m_karl},
        {"the planner without a patient", {{"ModuleOrigin", "116"}}, false, m_karl},
        {"another module with a patient", {{"ModuleOrigin", "100"}, {"PatientID", QString::number(m_marta)}}, false, m_karl},
        {"the same cash register without a patient",
         {{"Name", "CashRegister"}, {"EcModuleID", clinic}, {"EcCashRegID", desk1}},
         true,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each command starts from the payment list, so a change to "New payment" shows that the
        // view served it and not merely recognised it.
        view->Pages().setCurrentIndex(TfrmeconomyOverView::pgPaymentList);
        TZVModuleParamCommand command;
        for (const auto& [name, value] : c.params)
            command.ParamList().AddParam(name, value);
        // The call does more than compare: on a match the view loads the command's patient and
        // turns its page. A matching command without a patient clears the patient, as the last
        // case shows.
        EXPECT_EQ(view->IsSameCommand(command.ToString()), c.same);
        EXPECT_EQ(view->Pages().currentIndex(), c.same ? TfrmeconomyOverView::pgNewPayment : TfrmeconomyOverView::pgPaymentList);
        EXPECT_EQ(view->Session().Patient.PatientID, c.patient);
    }
}

TEST_P(EcCashRegisterViewTest, SettingsOpensTheModulesPageForTheViewsApplicationAndItsConfigureModeLevel)
{
    SetClinicSettings(QStringLiteral("<AdminLevelForConfigureMode>1</AdminLevelForConfigureMode>"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    QStringList asked;
    // The page arrives as a parameter list in text form, so it is parsed before its values are
    // compared.
    view->SetOnShowSettings([&asked](TZVFrame&, TModuleID moduleId, const QString& page) {
        TZVParamList params;
        params.SetText(page);
        asked << QStringList({QString::number(int(moduleId)), params.GetParam(QStringLiteral("EcModuleID")),
                              params.GetParam(QStringLiteral("EcModuleName")), params.GetParam(QStringLiteral("ReqAdminLevel"))})
                     .join(QLatin1Char('|'));
    });
    view->findChild<QToolButton*>(QStringLiteral("btnSettings"))->click();
    // The last field is the level 1 from the module's settings above, handed on so that the
    // settings page can ask for it.
    EXPECT_EQ(asked, QStringList({QStringLiteral("113|%1|Clinic|1").arg(m_clinic)}));
}

// The open view's own command with another patient: the payment in progress is neither moved to
// that patient nor dropped without the cashier's Yes; a closed register session is offered anew
// first, and on No the view closes with the patient it had.
TEST_P(EcCashRegisterViewTest, AMatchingCommandForAnotherPatientAsksBeforeThePaymentInProgressGoes)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    // The command for the patient served with the answer given: the one question it asked.
    const auto serve = [&](int patientId, ModalResult answer) {
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(answer);
        EXPECT_TRUE(view->IsSameCommand(Desk1Command(patientId)));
        EXPECT_EQ(dialogs.Calls().size(), 1u);
        return dialogs.Calls().empty() ? QString() : dialogs.Calls().front().caption + u'|' + dialogs.Calls().front().text;
    };
    // No payment is in progress yet, so this first command is served without a question and
    // without a scripted answer.
    ASSERT_TRUE(view->IsSameCommand(Desk1Command(m_marta)));
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
    Type(view->ArticleGrid(), Qt::Key_Insert);
    ASSERT_NE(view->NewReceipt(), nullptr);
    ASSERT_EQ(view->NewReceipt()->PatientID, m_marta);
    // No leaves both the patient and the lines, so the following Yes still has a payment to drop.
    for (const ModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(int(answer));
        EXPECT_EQ(serve(m_karl, answer), QStringLiteral("New payment|Do you want to cancel current?"));
        EXPECT_EQ(view->Session().Patient.PatientID, answer == mrYes ? m_karl : m_marta);
        if (answer == mrNo) {
            ASSERT_NE(view->NewReceipt(), nullptr);
            EXPECT_EQ(view->NewReceipt()->PatientID, m_marta) << "the lines stay the shown patient's";
        } else {
            EXPECT_EQ(view->NewReceipt(), nullptr);
        }
    }

    // Now there is no payment in progress, but the register session is closed, which leads to the
    // other question.
    Exec(QStringLiteral("UPDATE ec_cash_sessions SET closed_time = start_time WHERE tr_session_id = %1")
             .arg(view->Session().TrSessionID));
    view->ShowSessionClosed();
    ASSERT_EQ(view->Pages().currentIndex(), TfrmeconomyOverView::pgNewPayment);
    for (const ModalResult answer : {mrNo, mrYes}) {
        SCOPED_TRACE(int(answer));
        EXPECT_EQ(serve(m_marta, answer),
                  QStringLiteral("Open cash register|Selected cash register is closed. Do you want to open new session?"));
        // The count stands at 1 in both rounds, as it is not reset: No closed the view once and
        // Yes adds no closing.
        EXPECT_EQ(m_closed, 1);
        EXPECT_EQ(view->Session().IsOpen, answer == mrYes);
        // On No the view keeps the patient that the earlier Yes had loaded. The new patient is
        // loaded once a session is open.
        EXPECT_EQ(view->Session().Patient.PatientID, answer == mrYes ? m_marta : m_karl);
    }
}

TEST_P(EcCashRegisterViewTest, ACareProviderOrQorUnitChosenFromItsListLeavesTheFocusOnTheArticleLists)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    auto* articlePages = view->findChild<QTabWidget*>(QStringLiteral("PageControlArticleType"));
    ASSERT_NE(articlePages, nullptr);
    for (const char* boxName : {"cxComboBoxLiable", "ComboBoxQorUnit"})
        for (const int page : {0, 1}) {
            // The focus is expected on the grid of the article page shown, so each box is tried on
            // both pages.
            SCOPED_TRACE(boxName);
            SCOPED_TRACE(page);
            auto* box = view->findChild<QComboBox*>(QLatin1StringView(boxName));
            ASSERT_NE(box, nullptr);
            articlePages->setCurrentIndex(page);
            box->setFocus();
            // activated is the signal of a choice made by the user. Setting the index from code
            // does not emit it, so it is sent by hand.
            emit box->activated(0);
            ASSERT_NE(view->focusWidget(), nullptr);
            EXPECT_EQ(view->focusWidget()->objectName(),
                      QLatin1StringView(page == 0 ? "cxGridArticle" : "cxGridStructureArticle"));
        }
}

TEST_P(EcCashRegisterViewTest, ThePatientPanelShowsThePatientTheCommandChoseAndClearsIt)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    // Read anew at each call, as the label's text changes with the patient while the label stays
    // the same.
    const auto name = [view] { return view->PatientPanel().findChild<QLabel*>(QStringLiteral("LabelPatientName"))->text(); };
    ASSERT_TRUE(view->IsSameCommand(Desk1Command(m_marta)));
    EXPECT_EQ(name(), QStringLiteral("Öberg, Märta"));
    view->PatientPanel().findChild<QPushButton*>(QStringLiteral("ButtonClosePatient"))->click();
    // The button clears the session's patient and not just the panel; the 0 is what later
    // additions see as "no patient".
    EXPECT_EQ(view->Session().Patient.PatientID, 0);
    EXPECT_EQ(name(), QStringLiteral("Patient not selected"));
}

TEST_P(EcCashRegisterViewTest, TheFirstFocusGoesToTheUnitBoxWhenAskedElseToTheFavouritesOrTheArticleList)
{
    const struct Case {
        const char* what;
        const char* settings;
        bool registerUnits; // else the module's two units
        QList<int> favourites;
        const char* focused;
    } cases[] = {
        {"a choice of units asked for", "<OpenEcUnitCombo>1</OpenEcUnitCombo>", false, {}, "cxComboBoxEcUnit"},
        {"one unit", "<OpenEcUnitCombo>1</OpenEcUnitCombo>", true, {}, "cxGridArticle"},
        {"favourites behind the closed favourites slide", "", false, {m_doctor}, "cxGridArticle"},
        {"no favourites", "", false, {}, "cxGridArticle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetClinicSettings(QLatin1StringView(c.settings));
        // The first case deletes the rows, so the insert of the second does not meet an existing
        // one. The remaining cases delete again and get the module's two units.
        Exec(c.registerUnits ? QStringLiteral("INSERT INTO ec_cash_register_units (ec_cash_reg_id, ec_unit_id) VALUES (%1, %2)")
                                   .arg(m_desk1)
                                   .arg(m_reception)
                             : QStringLiteral("DELETE FROM ec_cash_register_units"));
        StoreFavourites(c.favourites);
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->focusWidget(), nullptr);
        // The unit box is taken only where there is a choice: with one unit the same setting leads
        // to the article list. Favourites do not attract the focus while their slide is closed.
        EXPECT_EQ(view->focusWidget()->objectName(), QLatin1StringView(c.focused));
        delete m_frame.data();
    }
}

TEST_P(EcCashRegisterViewTest, TheUnitsCareProvidersAndQorUnitsFollowAnEmptyEntryAndArePresetAsTheModuleAsks)
{
    // A preset has two sources: the user stands in the list and the module asks for that, or the
    // box is mandatory and has a single choice. Two choices without the first setting leave the
    // box empty.
    const struct Case {
        const char* what;
        const char* settings;
        bool second; // Bo and Söderby belong to Reception too
        bool annaOwns;
        const char* liable;
        const char* qorUnit;
    } cases[] = {
        {"no preset", "", true, true, "", ""},
        {"the user and the user's unit",
         "<SetUserAsLiableIfInList>1</SetUserAsLiableIfInList>"
         "<ResetAndPopQorUnit>1</ResetAndPopQorUnit>",
         true, true, "Anna Berg", "Norrby"},
        {"mandatory with one choice each",
         "<CareLiableIsMandatory>1</CareLiableIsMandatory>"
         "<QorUnitIsMandatory>1</QorUnitIsMandatory>",
         false, true, "Anna Berg", "Norrby"},
        {"mandatory with two choices each",
         "<CareLiableIsMandatory>1</CareLiableIsMandatory>"
         "<QorUnitIsMandatory>1</QorUnitIsMandatory>",
         true, true, "", ""},
        {"the user not listed, the sole one mandatory",
         "<SetUserAsLiableIfInList>1</SetUserAsLiableIfInList>"
         "<CareLiableIsMandatory>1</CareLiableIsMandatory>",
         false, false, "Bo Ek", ""},
        {"the user not listed", "<SetUserAsLiableIfInList>1</SetUserAsLiableIfInList>", true, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without the boxes shown nothing is mandatory.
        SetClinicSettings(QStringLiteral("<ShowLiable>1</ShowLiable><ShowQorUnit>1</ShowQorUnit>") +
                          QLatin1StringView(c.settings));
        // The rows of the former case are removed and this case's are inserted, since the database
        // stays the same over the loop. The unit's link to Norrby is not touched and remains its
        // first Qor unit.
        Exec(QStringLiteral("DELETE FROM ec_unit_owners"));
        Exec(QStringLiteral("DELETE FROM ec_unit_units WHERE unit_id = %1").arg(m_soderby));
        if (c.annaOwns)
            Exec(QStringLiteral("INSERT INTO ec_unit_owners (ec_unit_id, user_id) VALUES (%1, %2)")
                     .arg(m_reception)
                     .arg(m_annaUserId));
        // The other care provider is added when two are wanted and also when the user is not
        // listed, so that the unit does not end up without one.
        if (c.second || !c.annaOwns)
            Exec(QStringLiteral("INSERT INTO ec_unit_owners (ec_unit_id, user_id) VALUES (%1, %2)")
                     .arg(m_reception)
                     .arg(m_boUserId));
        if (c.second)
            Exec(QStringLiteral("INSERT INTO ec_unit_units (ec_unit_id, unit_id) VALUES (%1, %2)")
                     .arg(m_reception)
                     .arg(m_soderby));
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->LiableCombo().itemText(0), QString());
        EXPECT_EQ(view->QorUnitCombo().itemText(0), QString());
        // One more than the providers, for the empty entry at the top: 3 where both belong to the
        // unit, 2 where one does.
        EXPECT_EQ(view->LiableCombo().count(), c.second && c.annaOwns ? 3 : 2);
        EXPECT_EQ(view->QorUnitCombo().count(), c.second ? 3 : 2);
        EXPECT_EQ(view->LiableCombo().currentText(), QLatin1StringView(c.liable));
        EXPECT_EQ(view->QorUnitCombo().currentText(), QLatin1StringView(c.qorUnit));
        delete m_frame.data();
    }
}

TEST_P(EcCashRegisterViewTest, TheCareProviderAndQorUnitListsAreShownOnlyWhereTheModuleShowsThem)
{
    const struct Case {
        const char* settings;
        bool liable;
        bool qorUnit;
    } cases[] = {
        {"", false, false},
        {"<ShowLiable>1</ShowLiable>", true, false},
        {"<ShowQorUnit>1</ShowQorUnit>", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        SetClinicSettings(QLatin1StringView(c.settings));
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        // Whether the list and its caption are shown.
        const auto shown = [view](QComboBox& list) {
            // The caption is found as the label whose buddy is the list, so the pair tells whether
            // the two are shown or hidden together.
            for (QLabel* label : view->findChildren<QLabel*>())
                if (label->buddy() == &list)
                    return std::pair{list.isVisibleTo(view), label->isVisibleTo(view)};
            ADD_FAILURE() << "no caption for " << list.objectName().toStdString();
            // The second value is the opposite of the first, so the comparison fails as well when
            // a list has no caption.
            return std::pair{list.isVisibleTo(view), !list.isVisibleTo(view)};
        };
        EXPECT_EQ(shown(view->LiableCombo()), std::pair(c.liable, c.liable));
        EXPECT_EQ(shown(view->QorUnitCombo()), std::pair(c.qorUnit, c.qorUnit));
        delete m_frame.data();
    }
}

// Opened in a frameset of another care provider, the view presets that one where the module asks for it.
TEST_P(EcCashRegisterViewTest, TheFramesetsCareProviderIsPresetAtOpeningWhenTheModuleTakesIt)
{
    // With two care providers there is no sole choice, so a preset has to come from the frameset
    // or from the user.
    Exec(QStringLiteral("INSERT INTO ec_unit_owners (ec_unit_id, user_id) VALUES (%1, %2)").arg(m_reception).arg(m_boUserId));
    const struct Case {
        const char* what;
        bool takeOver;
        int partyPerson;
        const char* liable;
    } cases[] = {
        {"Bo's frameset", true, m_boUserId, "Bo Ek"},
        {"a frameset without a care provider", true, -1, "Anna Berg"},
        {"the module does not take it", false, m_boUserId, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetClinicSettings(QStringLiteral("<ShowLiable>1</ShowLiable>") +
                          (c.takeOver ? QStringLiteral("<SetUserAsLiableIfInList>1</SetUserAsLiableIfInList>") : QString()));
        // The frameset's care provider is set before the view opens. The -1 stands for none, and
        // then the user is the one preset where the setting asks for it.
        m_party.CareLiable().SetID(c.partyPerson);
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->LiableCombo().currentText(), QLatin1StringView(c.liable));
        delete m_frame.data();
    }
}

// An appointment sent to the open view presets its care provider where the module asks for it.
TEST_P(EcCashRegisterViewTest, ThePlannersCareProviderIsPresetWhenTheModuleTakesTheClinicalRecordsOne)
{
    Exec(QStringLiteral("INSERT INTO ec_unit_owners (ec_unit_id, user_id) VALUES (%1, %2)").arg(m_reception).arg(m_boUserId));
    for (const bool takeOver : {true, false}) {
        SCOPED_TRACE(takeOver);
        SetClinicSettings(QStringLiteral("<ShowLiable>1</ShowLiable>") +
                          (takeOver ? QStringLiteral("<SetUserAsLiableIfInList>1</SetUserAsLiableIfInList>") : QString()));
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        // Kept for the rounds without the setting, in which neither command may change the box.
        const QString before = view->LiableCombo().currentText();
        EXPECT_EQ(before, takeOver ? QStringLiteral("Anna Berg") : QString());
        const auto send = [view](const QList<std::pair<QString, QString>>& params) {
            TZVModuleParamCommand command;
            for (const auto& [name, value] : params)
                command.ParamList().AddParam(name, value);
            return view->IsSameCommand(command.ToString());
        };
        // The command is not served for want of a patient, and still its care provider is taken
        // over. Presetting does not wait for a match.
        EXPECT_FALSE(send({{"ModuleOrigin", "116"}, {"UserID", QString::number(m_boUserId)}})) << "no patient, no match";
        EXPECT_EQ(view->LiableCombo().currentText(), takeOver ? QStringLiteral("Bo Ek") : before);
        EXPECT_TRUE(
            send({{"ModuleOrigin", "116"}, {"PatientID", QString::number(m_karl)}, {"UserID", QString::number(m_annaUserId)}}));
        EXPECT_EQ(view->LiableCombo().currentText(), takeOver ? QStringLiteral("Anna Berg") : before);
        delete m_frame.data();
    }
}

TEST_P(EcCashRegisterViewTest, SelectingAUnitTakesItsPresetsElseKeepsTheChosenQorUnit)
{
    Exec(QStringLiteral("INSERT INTO ec_unit_owners (ec_unit_id, user_id) VALUES (%1, %2)").arg(m_reception).arg(m_boUserId));
    Exec(QStringLiteral("INSERT INTO ec_unit_units (ec_unit_id, unit_id) VALUES (%1, %2)").arg(m_reception).arg(m_soderby));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Entries(view->LiableCombo()), QStringList({QString(), QStringLiteral("Anna Berg"), QStringLiteral("Bo Ek")}));
    EXPECT_EQ(Entries(view->QorUnitCombo()), QStringList({QString(), QStringLiteral("Norrby"), QStringLiteral("Söderby")}));

    // Both ids belong to the unit, so both boxes take them at once.
    view->SelectEcUnit(m_boUserId, m_soderby);
    EXPECT_EQ(view->GetLiableUserID(), m_boUserId);
    EXPECT_EQ(view->GetQorUnitID(), m_soderby);
    // Without presets the care provider is emptied and the chosen Qor unit stays.
    view->SelectEcUnit(0, 0);
    EXPECT_EQ(view->GetLiableUserID(), 0);
    EXPECT_EQ(view->GetQorUnitID(), m_soderby);
    // Presets the unit does not have choose nothing.
    view->SelectEcUnit(m_boUserId + m_annaUserId + 100, m_soderby + m_norrby + 100);
    // An unknown id is not the same as 0: with 0 the chosen Qor unit stayed, while an id that the
    // unit does not have empties that box too.
    EXPECT_EQ(view->GetLiableUserID(), 0);
    EXPECT_EQ(view->GetQorUnitID(), 0);
}

TEST_P(EcCashRegisterViewTest, AUnitWithoutCareProvidersOrQorUnitsOffersTheEmptyEntriesOnly)
{
    Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
    // Lab gets a Qor unit but no care provider, so one box shows its empty entry alone while the
    // other has a choice.
    Exec(QStringLiteral("INSERT INTO ec_unit_units (ec_unit_id, unit_id) VALUES (%1, %2)").arg(m_lab).arg(m_soderby));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetEcUnitID(), m_lab);
    EXPECT_EQ(Entries(view->LiableCombo()), QStringList({QString()}));
    EXPECT_EQ(Entries(view->QorUnitCombo()), QStringList({QString(), QStringLiteral("Söderby")}));
    // The two lists belong to the unit and are filled again when another one is chosen.
    view->EcUnitCombo().setCurrentIndex(1);
    ASSERT_EQ(view->GetEcUnitID(), m_reception);
    EXPECT_EQ(Entries(view->LiableCombo()), QStringList({QString(), QStringLiteral("Anna Berg")}));
    EXPECT_EQ(Entries(view->QorUnitCombo()), QStringList({QString(), QStringLiteral("Norrby")}));
}

// Märta (born 1948, elderly from 65) has the rebates of the items "Free card" (valid till tomorrow,
// filtering the article list with an alert, listed twice), "Discount" (no end) and "Old pass"
// (ended yesterday), and one of an item of another module.
class PatientStatusTest : public EcCashRegisterViewTest {
protected:
    // With the report area, which keeps the patient card's codes.
    QList<Migration> Migrations() const override { return EcCashRegisterViewTest::Migrations() + ReportMigrations(); }
    void SetUp() override
    {
        EcCashRegisterViewTest::SetUp();
        if (IsSkipped())
            return;
        // Midnight of the day by CurrentClock, so that the rebates end on whole days: tomorrow is
        // still valid, yesterday is over.
        const QDateTime today(CurrentClock().Now().date(), QTime(0, 0));
        m_tomorrow = today.addDays(1);
        const int freeCard = Item(m_groupType, QStringLiteral("Free card"));
        // The parameters mark the item as one that filters the article list and raises an alert.
        // The other rebate items have none of this, so their rows carry neither mark.
        Exec(QStringLiteral("UPDATE ec_items SET prim_func_para = 'filter|y;alertlevel|1' WHERE ec_item_id = %1").arg(freeCard));
        const int discount = Item(m_groupType, QStringLiteral("Discount"));
        const int oldPass = Item(m_groupType, QStringLiteral("Old pass"));
        // An item of another module, although the rebate itself is stored under the clinic. Its
        // row must not appear in the box.
        const int foreign = AddItem(AddEcModule(QStringLiteral("Dental")), QStringLiteral("Dental card"));
        AddRebate(m_marta, m_clinic, freeCard, QStringLiteral("No 7"), m_tomorrow);
        AddRebate(m_marta, m_clinic, foreign, QString());
        AddRebate(m_marta, m_clinic, oldPass, QString(), today.addDays(-1));
        AddRebate(m_marta, m_clinic, discount, QString());
        // The same item once more, now without data or an end. The box shows the item once, with
        // the data and date of the rebate stored first.
        AddRebate(m_marta, m_clinic, freeCard, QString());
    }

    void ShowMarta(TfrmeconomyOverView& view) { ASSERT_TRUE(view.IsSameCommand(Desk1Command(m_marta))); }
    // Writes a row as alert, name, info, parameters and filter mark between bars. "|Discount|||"
    // is a row with a name and nothing else.
    static QStringList StatusRows(const TfrmeconomyOverView& view)
    {
        QStringList rows;
        for (const TPatientStatusRow& row : view.PatientStatusRows())
            rows << QStringList{row.Alert ? QStringLiteral("!") : QString(), row.Name, row.Info, row.PrimFuncPara,
                                row.FilterArtList ? QStringLiteral("filter") : QString()}
                        .join(QLatin1Char('|'));
        return rows;
    }
    static void ClearPatient(TfrmeconomyOverView& view)
    {
        view.PatientPanel().findChild<QPushButton*>(QStringLiteral("ButtonClosePatient"))->click();
    }

    QDateTime m_tomorrow;
};

TEST_P(PatientStatusTest, TheBoxListsTheAgeStatusAndEachValidRebateOnceAndFiltersOnTheFirstFilteringRebate)
{
    // The blanks around the status name are there to be trimmed: the row below reads "Senior".
    SetClinicSettings(QStringLiteral("<ElderlyStatusOverAge>65</ElderlyStatusOverAge>"
                                     "<ElderlyStatusFilterString> Senior </ElderlyStatusFilterString>"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->PatientPanel().StatusBox().isVisibleTo(view));
    ShowMarta(*view);
    const QString to = QStringLiteral("To: ") + DateToShortStr(false, m_tomorrow);
    // The age status stands first, then the valid rebates in name order from the cashier's point
    // of view: Discount last, as it does not filter or alert. The ended pass and the other
    // module's card are absent.
    EXPECT_EQ(StatusRows(*view),
              QStringList({QStringLiteral("!|Senior|||"), QStringLiteral("!|Free card|") + to + QStringLiteral("|No 7|filter"),
                           QStringLiteral("|Discount|||")}));
    const QGroupBox& box = view->PatientPanel().StatusBox();
    EXPECT_TRUE(box.isVisibleTo(view));
    // 18 pixels for each of the three rows on top of a fixed 45, which makes 99.
    EXPECT_EQ(box.height(), 3 * 18 + 45);
    EXPECT_EQ(view->PatientPanel().StatusGrid().topLevelItemCount(), 3);
    // The age status comes first in the box but does not filter without its setting, so the search
    // goes to the first row that carries the filter mark.
    EXPECT_EQ(view->ArticleLists().Search.NameSearchText, QStringLiteral("Free card"));
    EXPECT_TRUE(view->SearchLabel().text().contains(QStringLiteral("Free card")));

    // A double click filters on the row in focus; the cleared patient empties and hides the box.
    QTreeWidget& grid = view->PatientPanel().StatusGrid();
    // Row 2 is Discount, which has no filter mark. Asked with true, the view filters on the row in
    // focus whether it is marked or not.
    grid.setCurrentItem(grid.topLevelItem(2));
    view->ApplyPatientStatusFilter(true);
    EXPECT_EQ(view->ArticleLists().Search.NameSearchText, QStringLiteral("Discount"));
    ClearPatient(*view);
    EXPECT_TRUE(view->PatientStatusRows().isEmpty());
    EXPECT_FALSE(box.isVisibleTo(view));
}

TEST_P(PatientStatusTest, TheAgeStatusFiltersWhenTheModuleAsksAndIsResetWithThePatient)
{
    // Both cases have the same rows and differ in the one setting. The age status filter goes when
    // the patient is cleared, whereas the search set by a rebate stays.
    const struct Case {
        const char* what;
        const char* settings;
        const char* filter;
        const char* afterClear;
    } cases[] = {
        {"the age status filter", "<FilterOnAgeStatus>1</FilterOnAgeStatus>", "Senior", ""},
        {"the first filtering rebate", "", "Free card", "Free card"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetClinicSettings(QStringLiteral("<ElderlyStatusOverAge>65</ElderlyStatusOverAge>"
                                         "<ElderlyStatusFilterString>Senior</ElderlyStatusFilterString>") +
                          QLatin1StringView(c.settings));
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        ShowMarta(*view);
        EXPECT_EQ(view->ArticleLists().Search.NameSearchText, QLatin1StringView(c.filter));
        ClearPatient(*view);
        EXPECT_EQ(view->ArticleLists().Search.NameSearchText, QLatin1StringView(c.afterClear));
        delete m_frame.data();
    }
}

TEST_P(PatientStatusTest, TheFirstKeyTypedReplacesTheSearchTheStatusPreset)
{
    const struct Case {
        const char* what;
        int key;
        const char* text;
        const char* nameSearch;
        const char* codeSearch;
    } cases[] = {
        {"a letter", Qt::Key_D, "d", "d", ""},
        {"a digit", Qt::Key_1, "1", "", "1"},
        {"backspace", Qt::Key_Backspace, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        ShowMarta(*view);
        ASSERT_EQ(view->ArticleLists().Search.NameSearchText, QStringLiteral("Free card"));
        Type(view->ArticleGrid(), c.key, QLatin1StringView(c.text));
        // The preset text is replaced and not added to: "d" gives "d", a digit leaves the name
        // search for the code search, and Backspace clears it all instead of taking one letter.
        EXPECT_EQ(view->ArticleLists().Search.NameSearchText, QLatin1StringView(c.nameSearch));
        EXPECT_EQ(view->ArticleLists().Search.CodeSearchText, QLatin1StringView(c.codeSearch));
        // Typed on, the search grows as typed.
        Type(view->ArticleGrid(), Qt::Key_O, QStringLiteral("o"));
        // From the second key on typing adds up: "do" after the letter, "1o" after the digit and
        // plain "o" after Backspace.
        EXPECT_TRUE(view->SearchLabel().text().endsWith(QLatin1StringView(c.text) + QStringLiteral("o")));
        delete m_frame.data();
    }
}

// A derived fixture is a suite of its own and needs its own instantiation. The one of the base
// class does not run these tests.
INSTANTIATE_TEST_SUITE_P(Backends, PatientStatusTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

TEST_P(EcCashRegisterViewTest, APrivateCareModuleShowsTheUnitsAgreementWithTheAmountLeftToItsLimit)
{
    // Fixes the currency format for this test. The expected amount is written by the same function
    // under the same locale, so the test does not depend on the machine's settings.
    const test::ScopedDefaultLocale swedish("sv_SE");
    SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"));
    Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
    const int company = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, address1, zip_code, city, state, "
                                                      "phone_number) VALUES ('Vård AB', 'Gatan 1', '123 45', 'Solna', "
                                                      "'Stockholm', '08-55') RETURNING address_id"))
                            .ExecScalar()
                            .toInt();
    // One whole currency unit, which keeps the limits below readable: 40000 * kOne is 40000.00.
    constexpr qint64 kOne = 10000;
    // The level picks the limit: level 1 looks at the first and, where that is 0, at the second;
    // level 2 looks at the second; the last level has none. With 100000 as the limit and 60000
    // used, 40000 are left and marked navy, 60000 left are not marked, and an exceeded limit turns
    // red.
    const struct Case {
        const char* what;
        int level;
        qint64 limit1, limit2, used;
        bool withCompany;
        std::optional<qint64> left; // none: no amount shown
        const char* style;
    } cases[] = {
        {"near the first limit", 1, 100000 * kOne, 0, 60000 * kOne, false, 40000 * kOne, "color: navy; font-weight: bold"},
        {"over the first limit", 1, 100 * kOne, 0, 110 * kOne, true, -10 * kOne, "color: red; font-weight: bold"},
        {"far from the second limit", 2, 10 * kOne, 100000 * kOne, 40000 * kOne, false, 60000 * kOne, ""},
        {"level 1 under the second limit only", 1, 0, 500 * kOne, 100 * kOne, false, 400 * kOne,
         "color: navy; font-weight: bold"},
        {"level 2 without a second limit", 2, 100 * kOne, 0, 0, false, std::nullopt, ""},
        {"the last level", 3, 100 * kOne, 200 * kOne, 0, false, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // What has been used is the sum of two columns, so the amount is split between them.
        // Subtracting the half instead of halving twice keeps the sum exact for an odd amount as
        // well.
        SqlQuery(Db(), QStringLiteral("UPDATE ec_contracts SET current_reimb_level = :level, reimbursement_limit1 = :l1, "
                                      "reimbursement_limit2 = :l2, initial_reimbursement = :initial, ack_reimbursement = "
                                      ":ack, address_id = :address"))
            .Bind(QStringLiteral("level"), c.level)
            .Bind(QStringLiteral("l1"), c.limit1)
            .Bind(QStringLiteral("l2"), c.limit2)
            .Bind(QStringLiteral("initial"), c.used / 2)
            .Bind(QStringLiteral("ack"), c.used - c.used / 2)
            .Bind(QStringLiteral("address"), c.withCompany ? QVariant(company) : QVariant(QMetaType(QMetaType::Int)))
            .Exec();
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->GetEcUnitID(), m_lab);
        QString expected = QStringLiteral("Agreement: Region") + (c.withCompany ? QStringLiteral(" (Vård AB)") : QString()) +
                           QStringLiteral("   Reimb level: ") + QString::number(c.level);
        // The amount is appended just where a limit applies. The other two cases expect the text
        // to end at the level.
        if (c.left)
            expected += QStringLiteral("  Amount left to limit: ") + EcCurrencyText(*c.left);
        EXPECT_TRUE(view->AgreementLabel().isVisibleTo(view));
        EXPECT_EQ(view->AgreementLabel().text(), expected);
        EXPECT_EQ(view->AgreementLabel().styleSheet(), QLatin1StringView(c.style));
        const auto* claimBasis = view->findChild<QToolButton*>(QStringLiteral("ToolButtonOpenClaimBasis"));
        EXPECT_TRUE(claimBasis->isEnabled());
        // Reception has no agreement.
        view->EcUnitCombo().setCurrentIndex(1);
        // Another unit replaces text, colour and button state together; a marking left over from
        // Lab would fail the empty style sheet check.
        EXPECT_EQ(view->AgreementLabel().text(), QStringLiteral("Agreement: No agreement"));
        EXPECT_EQ(view->AgreementLabel().styleSheet(), QString());
        EXPECT_FALSE(claimBasis->isEnabled()) << "no claim basis without an agreement";
        delete m_frame.data();
    }
    // Without limits there is none to reach.
    Exec(QStringLiteral("UPDATE ec_contracts SET current_reimb_level = 1, reimbursement_limit1 = 0, reimbursement_limit2 = 0"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->AgreementLabel().text(), QStringLiteral("Agreement: Region   Reimb level: 1  No limit"));
}

// Beside the navigator of a 1024 pixel wide main window every page of the view fits the frame
// without a sideways scroll, every button on it whole.
TEST_P(EcCashRegisterViewTest, EveryPageFitsBesideTheNavigatorOfA1024PixelWideWindow)
{
    // The frame area beside the navigator in a 1024 x 768 main window.
    const QSize frameArea(620, 560);
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    m_owner.resize(frameArea);
    view->resize(frameArea);
    m_owner.show();
    view->show();
    // The scroll area's viewport is the visible part, and a button's right edge is measured
    // against it.
    const QWidget& viewport = *view->WorkSpace()->viewport();
    // Checks the page shown at the moment. The events are processed first, because the size of a
    // page is settled after it has been brought to the front.
    const auto expectFits = [&](const QWidget& page, const QString& name) {
        QCoreApplication::processEvents();
        // A maximum of 0 means that the scroll area has nothing to scroll sideways.
        EXPECT_EQ(view->WorkSpace()->horizontalScrollBar()->maximum(), 0) << name.toStdString();
        for (const QAbstractButton* button : page.findChildren<QAbstractButton*>()) {
            // Hidden buttons are passed over, and so are those inside a tab bar, which are its
            // scroll arrows and do not belong to the page.
            if (!button->isVisibleTo(view) || qobject_cast<const QTabBar*>(button->parentWidget()))
                continue;
            const std::string shown = name.toStdString() + ": " + button->text().toStdString();
            // A button must be as wide as its minimum hint, unless its own maximum is smaller.
            // Without the min a button limited on purpose would fail.
            EXPECT_GE(button->width(), std::min(button->minimumSizeHint().width(), button->maximumWidth())) << shown;
            // width - 1 is the button's last pixel, mapped into the viewport, so a button that
            // ends exactly at the edge still fits.
            EXPECT_LE(button->mapTo(&viewport, QPoint(button->width() - 1, 0)).x(), viewport.rect().right()) << shown;
        }
    };
    QTabWidget& patientPages = view->PatientPanel();
    for (int index = 0; index < patientPages.count(); ++index) {
        patientPages.setCurrentIndex(index);
        expectFits(*patientPages.currentWidget(), patientPages.tabText(index));
    }
    for (const int page : {TfrmeconomyOverView::pgAccounting, TfrmeconomyOverView::pgPaymentList}) {
        view->Pages().setCurrentIndex(page);
        expectFits(*view->Pages().currentWidget(), view->Pages().tabText(page));
    }
}

TEST_P(EcCashRegisterViewTest, TheAgreementStandsBesideTheVisitDateAboveTheColumns)
{
    SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"));
    Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    m_owner.resize(1000, 620);
    view->resize(1000, 620);
    m_owner.show();
    view->show();
    QCoreApplication::processEvents();
    // The three widgets have different parents, so their rectangles are mapped into the view
    // before they are compared.
    const auto area = [view](const QWidget& shown) { return QRect(shown.mapTo(view, QPoint(0, 0)), shown.size()); };
    const QRect agreement = area(view->AgreementLabel());
    const QRect visitDate = area(view->VisitDateStrip().Label());
    const QRect columns = area(view->ColumnSplitter());
    ASSERT_TRUE(view->AgreementLabel().isVisible());
    EXPECT_GT(agreement.left(), visitDate.right()) << "right of the visit date";
    // On one line means that the two overlap vertically; their tops need not be equal.
    EXPECT_TRUE(agreement.top() < visitDate.bottom() && visitDate.top() < agreement.bottom()) << "on its line";
    EXPECT_LT(agreement.bottom(), columns.top()) << "above the columns";
    // The gap between the agreement's line and the columns must be smaller than the line itself,
    // so no second row fits between them.
    EXPECT_LT(columns.top(), agreement.bottom() + agreement.height()) << "the columns take the page below its line";
    EXPECT_GE(agreement.width(), view->AgreementLabel().sizeHint().width()) << "its text whole";
}

TEST_P(EcCashRegisterViewTest, APrivateCareModuleWithoutActiveAgreementsSaysSoAndCloses)
{
    SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"));
    Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
    // The units still name their agreement, but none is active any more, which private care treats
    // as an unfinished configuration.
    Exec(QStringLiteral("UPDATE ec_contracts SET active = FALSE"));
    m_closed = 0;
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Opened());
    EXPECT_EQ(m_closed, 1);
    ASSERT_EQ(dialogs.Calls().size(), 1);
    EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral("Cash register"));
    EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("Configuration not completed. Table ADOEcContract is empty."));
}

TEST_P(EcCashRegisterViewTest, EachUnitTakesTheReimbursementPerUnitOfItsPriceLevel)
{
    // Adds a price level to the module and returns its id. The price is bound as a raw amount:
    // 1255000 is 125.50.
    const auto priceLevel = [this](const QString& name, qint64 price) {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO ec_price_levels (ec_module_id, name, comp_unit_price) VALUES "
                                             "(:module, :name, :price) RETURNING ec_price_level_id"))
            .Bind(QStringLiteral("module"), m_clinic)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("price"), price)
            .ExecScalar()
            .toInt();
    };
    // Not used by a unit. It makes sure that the price comes from the unit's own level and not
    // from the first one of the module.
    priceLevel(QStringLiteral("Low"), 500000);
    const int high = priceLevel(QStringLiteral("High"), 1255000);
    Exec(QStringLiteral("UPDATE ec_units SET ec_price_level_id = %1 WHERE ec_unit_id = %2").arg(high).arg(m_reception));
    Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetEcUnitID(), m_lab);
    // Lab has no price level and therefore gives 0; changing the unit changes the price with it.
    EXPECT_EQ(view->GetEcUnitCompUnitPrice(), 0);
    view->EcUnitCombo().setCurrentIndex(1);
    ASSERT_EQ(view->GetEcUnitID(), m_reception);
    EXPECT_EQ(view->GetEcUnitCompUnitPrice(), 1255000);
}

TEST_P(EcCashRegisterViewTest, TheAgreementLabelIsHiddenOutsidePrivateCare)
{
    Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->AgreementLabel().isVisibleTo(view));
    // Lab is linked to an agreement in the database, yet outside private care the view reports
    // none.
    EXPECT_EQ(view->GetEcUnitContractID(), 0);
}

TEST_P(EcCashRegisterViewTest, TheHotKeyGuideShowsTheKeysOfTheListsInTheirGroups)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    auto* guide = view->findChild<QToolButton*>(QStringLiteral("ToolButtonHotKeyGuide"));
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->text(), QStringLiteral("Hot key guide"));
    QStringList shown;
    // Set inside the handler: if the click opened no dialog, the checks in there would not run,
    // and this flag makes the test fail instead of passing unnoticed.
    bool opened = false;
    test::OnNextModal<TFormHotKeys>([&](TFormHotKeys& dialog) {
        opened = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hot keys"));
        for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
            // Each group's title in brackets goes ahead of its labels, so the comparison also
            // covers which group a key belongs to and the order of the lines.
            shown << QStringLiteral("[") + group->title() + QStringLiteral("]");
            for (const QLabel* label : group->findChildren<QLabel*>())
                shown << label->text();
        }
        dialog.accept();
    });
    guide->click();
    EXPECT_TRUE(opened);
    EXPECT_EQ(shown, QStringList({"[General]",
                                  "Grey multiply:",
                                  "Toggle between article- and filter list",
                                  "Esc:",
                                  "Reset and move focus to article list",
                                  "[Article list]",
                                  "Ins:",
                                  "Add article to reciept",
                                  "Grey plus:",
                                  "Opens description",
                                  "Grey minus:",
                                  "Closes description",
                                  "Return:",
                                  "Add and proceed to check out",
                                  "Search by name:",
                                  "Search by typing any part of the articles name",
                                  "Search by id:",
                                  "Search by typing the articles id",
                                  "[Filter list]",
                                  "Return:",
                                  "Choose and proceed to next level",
                                  "Backspace or\nnum pad comma:",
                                  "Back to previous level"}));
}

// Without the item list in the view, "Select ite&m" chooses the items in the item selection dialog.
TEST_P(EcCashRegisterViewTest, WithoutTheItemListInTheViewTheItemDialogChoosesTheItemsUntilTheChainEnds)
{
    SetClinicSettings(QStringLiteral("<ShowItemList>0</ShowItemList>"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    view->CategoryCombo().setCurrentIndex(0);
    auto* selectItem = view->findChild<QToolButton*>(QStringLiteral("ToolButtonAddByItem"));
    ASSERT_NE(selectItem, nullptr);
    EXPECT_EQ(selectItem->text(), QStringLiteral("Select ite&m"));
    EXPECT_TRUE(selectItem->isVisibleTo(view));
    // The item grid is the same widget as before with another parent, so tests keep using ItemGrid
    // in both layouts.
    EXPECT_EQ(view->ItemGrid().window(), &view->ItemDialog()) << "the dialog hosts the item list";
    EXPECT_EQ(view->ItemDialog().HelpContext(), TFormSelectArticleItems::kHelpContext);

    // Nurse, then Child leave one article: it is added and the dialog closes with OK.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes); // no patient
    QStringList captions;
    // The handler runs while the dialog is open and works on the grid inside it. The caption is
    // noted before and after the first choice, as it names the item type to choose next.
    test::OnNextModal<TFormSelectArticleItems>([&](TFormSelectArticleItems& dialog) {
        captions << dialog.windowTitle();
        QTreeWidget& items = view->ItemGrid();
        ChooseItemNamed(items, QStringLiteral("Nurse"));
        captions << dialog.windowTitle();
        // Armed after Nurse and before Child: the payment dialog is opened by the last choice,
        // still inside the item dialog.
        CancelNextPayment();
        ChooseItemNamed(items, QStringLiteral("Child"));
        // A chain that failed to close the dialog would keep ShowItemDialog from returning, so the
        // failure is noted and the dialog is closed by hand.
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the chain did not close the dialog";
            dialog.reject();
        }
    });
    EXPECT_EQ(view->ShowItemDialog(), mrOk);
    EXPECT_EQ(captions, QStringList({QStringLiteral("Select Visit"), QStringLiteral("Select Patient group")}));
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(view->NewReceipt()->Line(0).EcArticleID, m_nurseChild);

    // Cancel (or Escape) leaves the chain; "Select ite&m" then resets it.
    test::OnNextModal<TFormSelectArticleItems>([&](TFormSelectArticleItems& dialog) {
        QTreeWidget& items = view->ItemGrid();
        ChooseItemNamed(items, QStringLiteral("Doctor"));
        // The chosen item is there before Cancel, which makes the empty chain after the click a
        // result of the reset.
        EXPECT_EQ(view->ArticleLists().ChosenItems.size(), 1);
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    selectItem->click();
    EXPECT_TRUE(view->ArticleLists().ChosenItems.isEmpty());
    EXPECT_EQ(view->ArticleGrid().topLevelItemCount(), 3);
    test::OnNextModal<TFormSelectArticleItems>([&](TFormSelectArticleItems& dialog) { Type(dialog, Qt::Key_Escape); });
    // Escape counts as Cancel, while a completed chain gave mrOk above.
    EXPECT_EQ(view->ShowItemDialog(), mrCancel);
}

TEST_P(EcCashRegisterViewTest, AnArticleThatNeedsFurtherItemsIsCompletedInTheItemDialogWhenTheViewHasNoItemList)
{
    SetClinicSettings(QStringLiteral("<ShowItemList>0</ShowItemList>"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    view->CategoryCombo().setCurrentIndex(0);
    test::ScriptedDialogs dialogs;
    // The checks run for the article and once more when its item has been chosen in the dialog,
    // hence two answers.
    dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
    test::OnNextModal<TFormSelectArticleItems>([&](TFormSelectArticleItems& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Patient group"));
        QTreeWidget& items = view->ItemGrid();
        // Inside the item dialog's handler, as the payment dialog follows the choice made there
        // and must be the next one opened.
        CancelNextPayment();
        ChooseItemNamed(items, QStringLiteral("Adult"));
    });
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor .."));
    Type(view->ArticleGrid(), Qt::Key_Return);
    // Return came back only after both nested dialogs were done, so the line can be checked
    // straight away.
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(view->NewReceipt()->Line(0).EcArticleID, m_doctor);
    EXPECT_FALSE(view->ItemDialog().isVisible());

    // With the item list in the view there is no dialog and no "Select ite&m".
    delete m_frame.data();
    SetClinicSettings(QString());
    view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    // -1 says that there is no dialog to show, in contrast to mrOk and mrCancel from a dialog that
    // was shown.
    EXPECT_EQ(view->ShowItemDialog(), -1);
    EXPECT_FALSE(view->findChild<QToolButton*>(QStringLiteral("ToolButtonAddByItem"))->isVisibleTo(view));
    EXPECT_EQ(view->ItemGrid().window(), view->window());
}

// Nurse and Adult make no article; where the module lets the cashier add articles, one is made of them.
TEST_P(EcCashRegisterViewTest, ItemsOfNoArticleMakeANewArticleNamedInTheDialogOrAsProposed)
{
    struct Case {
        const char* settings;
        bool named;
    };
    // In the first case the cashier names the article in the dialog, in the second it is saved
    // under the proposed name without asking.
    for (const Case& c :
         {Case{"<AddingArtDuringRegistration>1</AddingArtDuringRegistration>", true},
          Case{"<AddingArtDuringRegistration>1</AddingArtDuringRegistration><SaveArtWithOutQ>1</SaveArtWithOutQ>", false}}) {
        SCOPED_TRACE(c.settings);
        SetClinicSettings(QLatin1StringView(c.settings));
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        view->CategoryCombo().setCurrentIndex(0);
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrYes); // no patient
        bool asked = false;
        if (c.named)
            test::OnNextModal<TFormNewEcArticle>([&](TFormNewEcArticle& dialog) {
                asked = true;
                // The proposal is the item names, each followed by a blank. The trailing blank is
                // gone from the stored name in the second case below.
                EXPECT_EQ(dialog.NameEdit().text(), QStringLiteral("Nurse Adult "));
                EXPECT_EQ(Column(dialog.ItemGrid(), 1), QStringList({QStringLiteral("Nurse"), QStringLiteral("Adult")}));
                EXPECT_EQ(Column(dialog.ItemGrid(), 0), QStringList({QStringLiteral("Visit"), QStringLiteral("Patient group")}));
                dialog.NameEdit().setText(QStringLiteral("Nurse adult"));
                dialog.SearchCodeEdit().setText(QStringLiteral("NA"));
                dialog.AccountEdit().setText(QStringLiteral("3010"));
                dialog.AddToCategoryCheck().setChecked(true);
                dialog.OkButton().click();
                // Nested in the article dialog, because the payment dialog comes after it. Without
                // the naming dialog the other branch arms the same handler directly.
                CancelNextPayment();
            });
        else
            CancelNextPayment();
        QTreeWidget& items = view->ItemGrid();
        ChooseItemNamed(items, QStringLiteral("Nurse"));
        ChooseItemNamed(items, QStringLiteral("Adult"));
        EXPECT_EQ(asked, c.named);
        // Articles made later have higher ids than the fixture's m_excluded, and the newest comes
        // first, so the first row is the article made in this round.
        SqlQuery stored(Db(), QStringLiteral("SELECT ec_article_id, code, name, short_name, account FROM ec_articles WHERE "
                                             "ec_article_id > %1 ORDER BY ec_article_id DESC")
                                  .arg(m_excluded));
        stored.Exec();
        ASSERT_TRUE(stored.Next());
        const int made = stored.Value(0).toInt();
        EXPECT_EQ(stored.Value(1).toString(), QString::number(made)) << "no number given: its id";
        EXPECT_EQ(stored.Value(2).toString(), c.named ? QStringLiteral("Nurse adult") : QStringLiteral("Nurse Adult"));
        EXPECT_EQ(stored.Value(3).toString(), c.named ? QStringLiteral("NA") : QString());
        EXPECT_EQ(stored.Value(4).toString(), c.named ? QStringLiteral("3010") : QString());
        EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM ec_category_articles WHERE ec_category_id = %1 AND ec_article_id = %2")
                         .arg(m_visits)
                         .arg(made)),
                  c.named ? 1 : 0)
            << "put into the unit's article list when asked";
        ASSERT_NE(view->NewReceipt(), nullptr);
        EXPECT_EQ(view->NewReceipt()->Line(0).EcArticleID, made);
        // The payment it went on to cancelled, the chain steps back to the patient group.
        ASSERT_EQ(view->ArticleLists().ChosenItems.size(), 1);
        EXPECT_EQ(view->ArticleLists().ChosenItems.first().Name, QStringLiteral("Nurse"));
        EXPECT_TRUE(view->ArticleLists().CurrentArticles().Locate(EcClientFacade::Fields::kEcArticleID, made))
            << "the article data are read again";
        // Rows that refer to the article go before the article itself. The next round then finds
        // Nurse and Adult without an article again.
        Exec(QStringLiteral("DELETE FROM ec_category_articles WHERE ec_article_id = %1").arg(made));
        Exec(QStringLiteral("DELETE FROM ec_article_items WHERE ec_article_id = %1").arg(made));
        Exec(QStringLiteral("DELETE FROM ec_articles WHERE ec_article_id = %1").arg(made));
        delete m_frame.data();
    }
}

TEST_P(EcCashRegisterViewTest, ANewArticleCancelledOrNotAllowedIsNotMadeAndTheChainGoesBack)
{
    // Counted before the first attempt. Each of the three ways below has to leave this number
    // unchanged.
    const int articles = Id(QStringLiteral("SELECT COUNT(*) FROM ec_articles"));
    SetClinicSettings(QStringLiteral("<AddingArtDuringRegistration>1</AddingArtDuringRegistration>"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    view->CategoryCombo().setCurrentIndex(0);
    QTreeWidget& items = view->ItemGrid();
    // Rejected, so no payment dialog can follow and none is armed. The chain is emptied
    // completely.
    test::OnNextModal<TFormNewEcArticle>([](TFormNewEcArticle& dialog) { dialog.reject(); });
    ChooseItemNamed(items, QStringLiteral("Nurse"));
    ChooseItemNamed(items, QStringLiteral("Adult"));
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM ec_articles")), articles);
    EXPECT_EQ(view->NewReceipt(), nullptr);
    EXPECT_TRUE(view->ArticleLists().ChosenItems.isEmpty()) << "cancelled, the chain is reset";

    // A module whose settings changed since the view read them is refused by the server.
    Exec(QStringLiteral("UPDATE ec_modules SET settings = '<EcModuleCommonSettings><AdminLevelForConfigureMode>2"
                        "</AdminLevelForConfigureMode></EcModuleCommonSettings>' WHERE ec_module_id = %1")
             .arg(m_clinic));
    // The naming dialog is accepted this time and the server refuses the saving. Its message
    // arrives as a dialog and needs an answer.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TFormNewEcArticle>([](TFormNewEcArticle& dialog) { dialog.OkButton().click(); });
    ChooseItemNamed(items, QStringLiteral("Nurse"));
    ChooseItemNamed(items, QStringLiteral("Adult"));
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_TRUE(dialogs.Calls().front().text.contains(
        QStringLiteral("The economy application does not let you add articles at the cash register")))
        << dialogs.Calls().front().text.toStdString();
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM ec_articles")), articles);
    EXPECT_EQ(view->NewReceipt(), nullptr);
    EXPECT_TRUE(view->ArticleLists().ChosenItems.isEmpty());

    // Without the module's leave the last item is taken back and nothing is asked.
    delete m_frame.data();
    SetClinicSettings(QString());
    view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    view->CategoryCombo().setCurrentIndex(0);
    QTreeWidget& list = view->ItemGrid();
    ChooseItemNamed(list, QStringLiteral("Nurse"));
    ChooseItemNamed(list, QStringLiteral("Adult"));
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM ec_articles")), articles);
    // Here the chain steps back by one item, whereas a cancelled or refused naming emptied it.
    ASSERT_EQ(view->ArticleLists().ChosenItems.size(), 1);
    EXPECT_EQ(view->ArticleLists().ChosenItems.first().Name, QStringLiteral("Nurse"));
}

TEST_P(EcCashRegisterViewTest, Screenshot)
{
    StoreFavourites({m_doctorAdult});
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    SelectArticle(view->ArticleGrid(), QStringLiteral("Nurse child"));
    // Adds the line without opening the payment dialog, so the picture shows a payment in
    // progress.
    view->AddCurrentArticle(false);
    view->resize(1000, 620);
    view->show();
    const QImage image = view->grab().toImage();
    if (const QByteArray path = qgetenv("QOR_CASHREGISTER_SCREENSHOT"); !path.isEmpty())
        image.save(QString::fromLocal8Bit(path));
    // The grids paint on the Base colour, so that is what counts as blank when the painted pixels
    // are counted.
    const QColor background = view->palette().color(QPalette::Base);
    for (const QWidget* painted : {static_cast<QWidget*>(&view->ArticleGrid()), static_cast<QWidget*>(&view->NewReceiptGrid())}) {
        const QRect area(painted->mapTo(view, QPoint(0, 0)), painted->size());
        EXPECT_GT(test::InkPixels(image, area.intersected(image.rect()), background), 100) << painted->objectName().toStdString();
    }
}

// "Doctor .." is completed with "Child", which carries a function: its fee comes from the function.
TEST_P(EcCashRegisterViewTest, AnItemsFunctionDecidesItsFeeOnTheLine)
{
    // With 200.00 for the doctor, a deduction of 25.00 leaves 175.00, and free of charge takes off
    // the whole 200.00. The item's fee is stored as a negative amount and the line's fee is the
    // sum. A cancelled deduction makes no line.
    const struct Case {
        const char* what;
        int function;
        std::optional<qint64> deduction; // the deduction dialog's answer; nothing cancels it
        qint64 itemFee;
        qint64 lineFee;
    } cases[] = {
        {"deduction", 3, 25'0000, -25'0000, 175'0000},
        {"free of charge", 4, std::nullopt, -200'0000, 0},
        {"deduction cancelled", 3, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The item keeps its function in the database over the rounds, so each case sets its own
        // before the view reads the items.
        Exec(QStringLiteral("UPDATE ec_items SET primary_function = %1 WHERE name = 'Child'").arg(c.function));
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        view->CategoryCombo().setCurrentIndex(0);
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrYes).AnswerMessage(mrYes);
        SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor .."));
        Type(view->ArticleGrid(), Qt::Key_Return);
        // This function asks for an amount in its dialog. The payment handler is armed inside that
        // dialog, and not at all when the deduction is cancelled, as no payment follows then.
        if (c.function == 3)
            test::OnNextModal<TFormDeduction>([&c](TFormDeduction& dialog) {
                EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Child"));
                if (!c.deduction) {
                    dialog.reject();
                    return;
                }
                // The cashier enters the deduction as a positive amount; the sign is turned when
                // it becomes the item's fee.
                dialog.AmountEdit().SetRaw(*c.deduction);
                dialog.accept();
                CancelNextPayment();
            });
        // Free of charge needs no dialog of its own, so the next one to open is the payment.
        if (c.function == 4)
            CancelNextPayment();
        QTreeWidget& items = view->ItemGrid();
        items.setCurrentItem(items.topLevelItem(1));
        Type(items, Qt::Key_Return);
        if (c.function == 3 && !c.deduction) {
            EXPECT_EQ(view->NewReceipt(), nullptr);
            // Cancelling ends the whole chain and puts the item list back to its first level,
            // instead of taking back just the last item.
            EXPECT_TRUE(view->ArticleLists().ChosenItems.isEmpty()) << "the article is not composed further";
            EXPECT_EQ(items.headerItem()->text(0), QStringLiteral("Visit"));
        } else {
            ASSERT_NE(view->NewReceipt(), nullptr);
            const TTrArticle& line = view->NewReceipt()->Line(0);
            ASSERT_EQ(line.MainItems.size(), 2);
            EXPECT_EQ(line.MainItems.at(1).Fee, c.itemFee);
            EXPECT_EQ(line.MainItems.at(1).PrimaryFunction, c.function);
            EXPECT_EQ(line.Fee, c.lineFee);
        }
        delete m_frame.data();
    }
}

// "Adult" asks for its free fee and text and for one of its aids: after "Nurse" no article holds it, so
// the chain steps back, and "Adult" goes with its aid and the text its function gave it.
TEST_P(EcCashRegisterViewTest, SteppingBackDropsTheLastItemWithItsSubItemsAndFunctionResults)
{
    // An item type of its own for the aids, so that Adult can ask for one of them through
    // sub_ec_item_type_id.
    const int aids = AddItemType(m_clinic, QStringLiteral("Aids"), 1);
    Exec(QStringLiteral("INSERT INTO ec_items (ec_module_id, ec_item_type_id, name, fee) VALUES (%1, %2, 'Splint', 100000)")
             .arg(m_clinic)
             .arg(aids));
    Exec(QStringLiteral("UPDATE ec_items SET primary_function = 2, sub_ec_item_type_id = %1 WHERE name = 'Adult'").arg(aids));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    QTreeWidget& items = view->ItemGrid();
    ChooseItemNamed(items, QStringLiteral("Nurse"));
    bool askedForAids = false;
    // Two dialogs follow each other: first the free fee and text, then the aids. The second
    // handler is armed within the first, so it meets the dialog that comes after it.
    test::OnNextModal<TFormFreeFeeAndText>([&askedForAids](TFormFreeFeeAndText& dialog) {
        dialog.AmountEdit().SetRaw(120000);
        dialog.TextEdit().setText(QStringLiteral("Evening"));
        dialog.accept();
        test::OnNextModal<TFormSubSelectItem>([&askedForAids](TFormSubSelectItem& dialog) {
            askedForAids = true;
            dialog.accept();
        });
    });
    ChooseItemNamed(items, QStringLiteral("Adult"));
    EXPECT_TRUE(askedForAids);
    ASSERT_EQ(view->ArticleLists().ChosenItems.size(), 1);
    // Nurse and Adult together are no article here and the module does not let the cashier make
    // one, so Adult is taken back.
    EXPECT_EQ(view->ArticleLists().ChosenItems.first().Name, QStringLiteral("Nurse"));
    EXPECT_EQ(items.headerItem()->text(0), QStringLiteral("Patient group")) << "the level after the item left";
    EXPECT_EQ(view->NewReceipt(), nullptr);

    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    CancelNextPayment();
    ChooseItemNamed(items, QStringLiteral("Child"));
    ASSERT_NE(view->NewReceipt(), nullptr);
    const TTrArticle& line = view->NewReceipt()->Line(0);
    EXPECT_EQ(line.EcArticleID, m_nurseChild);
    QStringList names;
    // The text given to Adult must not have stayed behind: no item of the finished line may carry
    // function data.
    for (const TSelectedItem& item : line.MainItems) {
        names << item.Name;
        EXPECT_TRUE(item.FuncData.isEmpty()) << item.Name.toStdString();
    }
    EXPECT_EQ(names, QStringList({"Nurse", "Child"}));
    EXPECT_TRUE(line.SubItems.isEmpty()) << "the aid went with its item";
    // 80.00 as for Nurse child chosen directly, so neither the free fee of 12.00 nor the aid's
    // 10.00 found its way into the line.
    EXPECT_EQ(line.Fee, 800000);
}

INSTANTIATE_TEST_SUITE_P(Backends, EcCashRegisterViewTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The receipt printout: its number and payment type, a row per line.
const char* const kCardReceiptLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="30 30 30 30"/>
  <report mainPipeline="Payment_Articles">
    <band kind="title" height="44">
      <dbText name="Number" left="0" top="0" width="120" height="20" pipeline="Payment_Main" field="Nummber"/>
      <dbText name="PaymentType" left="0" top="22" width="200" height="20" pipeline="Payment_Main" field="EcPaymentType"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Article" left="0" top="0" width="200" height="18" pipeline="Payment_Articles" field="ArticleName"/>
    </band>
  </report>
</qor-layout>
)";

// A walk-in patient pays two articles at Desk 1; card receipts print through "Economy_card".
class CashRegisterPaymentTest : public EcCashRegisterViewTest {
protected:
    // The receipt layouts are stored in the report tables, which the base world does not make.
    QList<Migration> Migrations() const override { return EcCashRegisterViewTest::Migrations() + ReportMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        EcCashRegisterViewTest::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
        RegisterReportFacade(dispatcher);
    }
    void SetUp() override
    {
        EcCashRegisterViewTest::SetUp();
        if (IsSkipped())
            return;
        // The client's session, whose settings tree and user names the payment list and the user
        // settings read.
        m_sessionData.StartSession(kEmbeddedServerName, AnnasLogin());
        // The payment list, the printers chosen and the switches of the user's settings page live
        // in this tree. Tests wrap it in TZVEconomySettings to set a switch before the view reads
        // it.
        m_sessionData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings")));
        AddPrintout(QStringLiteral("Economy_card"), QStringLiteral("Receipt"), kCardReceiptLayout);
        Exec(QStringLiteral("INSERT INTO ec_payment_types (ec_module_id, name, type, sort_order) VALUES (%1, 'Card', %2, 2)")
                 .arg(m_clinic)
                 .arg(kPaymentCard));
    }

    // The report item with one active printout of that layout.
    void AddPrintout(const QString& reportItem, const QString& name, const char* layout)
    {
        // Two rows make a printout: the report item that the program asks for by name and an
        // active definition that holds the layout under it.
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_items (ReportName) VALUES (:item)"))
            .Bind(QStringLiteral("item"), reportItem)
            .Exec();
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_definitions (ReportName, Name, Active, Modified, Template) "
                                      "VALUES (:item, :name, TRUE, :modified, :layout)"))
            .Bind(QStringLiteral("item"), reportItem)
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("modified"), QDateTime(QDate(2026, 11, 5), QTime(7, 0)))
            .Bind(QStringLiteral("layout"), QByteArray(layout))
            .Exec();
    }

    // The view opened with the user's switch on under those module settings, all articles listed.
    TfrmeconomyOverView* OpenWithUserSwitch(TEconomySwitch userSwitch, const QString& moduleSettings)
    {
        // The user's switch and the module's settings are both stored before the view opens, since
        // it reads them at that moment. A view that failed to open is returned as null for the
        // caller to assert on.
        TZVEconomySettings(*m_sessionData.Settings(), m_clinic).SetSwitch(userSwitch, true);
        SetClinicSettings(moduleSettings);
        TfrmeconomyOverView* view = OpenFromAction();
        if (view)
            view->CategoryCombo().setCurrentIndex(0);
        return view;
    }

    // The view with the two articles as lines of the new payment.
    TfrmeconomyOverView* OpenWithTwoLines()
    {
        TfrmeconomyOverView* view = OpenFromAction();
        if (!view)
            return nullptr;
        view->SetParty(&m_party); // as the container gives its frames
        test::ScriptedDialogs dialogs;
        // One answer is enough for two articles: the patient question comes for the first line and
        // not again. The scripted dialogs end with this helper, so a test can script its own
        // afterwards.
        dialogs.AnswerMessage(mrYes);
        for (const QString& article : {QStringLiteral("Doctor adult"), QStringLiteral("Nurse child")}) {
            SelectArticle(view->ArticleGrid(), article);
            // An EXPECT and not an ASSERT, because a fatal assertion needs a function that returns
            // void.
            EXPECT_EQ(view->AddCurrentArticle(false), 1);
        }
        EXPECT_EQ(view->NewReceipt() ? view->NewReceipt()->Count() : 0, 2);
        return view;
    }

    // The next payment dialog: the payment type of that name chosen and the button clicked.
    static void AnswerPaymentDialog(const QString& paymentType, const QString& button)
    {
        // The values are captured by copy, as the handler runs long after this function has
        // returned.
        test::OnNextModal<TFormPaymentType>([paymentType, button](TFormPaymentType& dialog) {
            // Searched by part of the text and through child rows too, so the name is found
            // wherever the dialog places it in its tree.
            const QList<QTreeWidgetItem*> rows = dialog.Grid().findItems(paymentType, Qt::MatchContains | Qt::MatchRecursive, 0);
            if (!rows.isEmpty())
                dialog.Grid().setCurrentItem(rows.first());
            // Checked without leaving the handler: the button is clicked even if the payment type
            // is missing, or the dialog would stay open and block the test.
            EXPECT_FALSE(rows.isEmpty()) << paymentType.toStdString();
            dialog.findChild<QPushButton*>(button)->click();
        });
    }

    // Counts the receipts of the whole database. Tests that loop over cases therefore clear them
    // with ForgetReceipts to start at 0 again.
    int StoredReceipts() { return test::CoreRows(Db()).Count(QStringLiteral("tr_mains")); }
    void ForgetReceipts()
    {
        // From the inside out: the items refer to the lines and the lines to the receipts.
        for (const char* table : {"tr_article_items", "tr_articles", "tr_mains"})
            Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1StringView(table)));
    }
    int StoredLines() { return test::CoreRows(Db()).Count(QStringLiteral("tr_articles")); }

    // at() throws for a printout that was not made, so a missing one ends the test at this point.
    QString PrintedPdfText(size_t index) const { return test::PdfText(m_printing.printer.printed.at(index)); }

    void TearDown() override
    {
        // The base goes first, while the session data its view was opened with still exist.
        EcCashRegisterViewTest::TearDown();
        m_sessionData.EndSession();
    }

    TZVFrameData m_sessionData;
    // Takes the place of a printer and keeps the printed PDF files and the printer names, which
    // the tests read instead of paper.
    test::RecordingPrinting m_printing;
    test::FirstPrintoutList m_printouts;
};

TEST_P(CashRegisterPaymentTest, ACardPaymentIsStoredWholeNumberedAndPrintedWithItsNumber)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // The payment dialog opens inside the click on the next line, so it is answered in advance.
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegister"));
    view->findChild<QPushButton*>(QStringLiteral("ButtonRegister"))->click();

    ASSERT_EQ(StoredReceipts(), 1);
    EXPECT_EQ(StoredLines(), 2);
    const int number = SqlQuery(Db(), QStringLiteral("SELECT number FROM tr_mains")).ExecScalar().toInt();
    const int paymentType = SqlQuery(Db(), QStringLiteral("SELECT ec_payment_type FROM tr_mains")).ExecScalar().toInt();
    EXPECT_GT(number, 0);
    EXPECT_EQ(paymentType, kPaymentCard);
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("LabelLastReceipt")), nullptr) << "the printed receipt tells it";
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    const QString printed = PrintedPdfText(0);
    EXPECT_TRUE(printed.contains(QString::number(number))) << printed.toStdString();
    // The text read from the PDF has no blanks between words, so the names are looked for written
    // together.
    EXPECT_TRUE(printed.contains(QStringLiteral("Doctoradult"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Nursechild"))) << printed.toStdString();
    EXPECT_EQ(view->NewReceipt(), nullptr) << "the view is ready for the next patient";
    EXPECT_EQ(view->NewReceiptGrid().topLevelItemCount(), 0);
}

TEST_P(CashRegisterPaymentTest, TheItemsCodeValuesAreStoredWithTheLinesThatHoldThem)
{
    // One code for the doctor and one for the child. Each of the two articles holds exactly one of
    // them, which shows whether a code went to the line of its own item.
    Exec(QStringLiteral("INSERT INTO ec_item_codes (ec_item_id, code_sys_id, code_value) SELECT ec_item_id, 7, 'D-' || "
                        "name FROM ec_items WHERE name IN ('Doctor', 'Child')"));
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegister"));
    view->findChild<QPushButton*>(QStringLiteral("ButtonRegister"))->click();

    ASSERT_EQ(StoredReceipts(), 1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT a.article_name, c.code_sys_id, c.code_value FROM tr_article_item_codes c JOIN "
                                  "tr_articles a ON a.tr_article_id = c.tr_article_id ORDER BY a.tr_article_id")),
              QStringList({"Doctor adult|7|D-Doctor", "Nurse child|7|D-Child"}));
}

TEST_P(CashRegisterPaymentTest, APaymentTypeTheLinesItemsNameIsConfirmedInsteadOfChosen)
{
    // The tags are what the items use to name a payment type. The two updates give Card one tag
    // and the remaining types the other, so CARD points to a single type.
    Exec(QStringLiteral("UPDATE ec_payment_types SET tag = 'CARD' WHERE name = 'Card'"));
    Exec(QStringLiteral("UPDATE ec_payment_types SET tag = 'CASH' WHERE name <> 'Card'"));
    // The items of the article name a payment type by its tag, with printing (98) or without (99).
    const auto tagArticle = [this](const char* article, int function, const char* tag) {
        Exec(QStringLiteral("UPDATE ec_items SET secondary_function = %1, sec_func_para = '%2' WHERE ec_item_id IN (SELECT "
                            "i.ec_item_id FROM ec_article_items i JOIN ec_articles a ON a.ec_article_id = i.ec_article_id "
                            "WHERE a.name = '%3')")
                 .arg(function)
                 .arg(QLatin1StringView(tag), QLatin1StringView(article)));
    };
    // With both lines naming Card the cashier is asked to confirm, and Yes pays without the
    // dialog. One line marked as not printing is enough to leave the whole receipt unprinted. Two
    // different names cancel each other out, and the ordinary dialog comes without a question.
    const struct Case {
        const char* what;
        int nurseFunction;
        const char* nurseTag;
        int answer;         // to "Confirm payment"; 0 when it is not asked
        const char* dialog; // the payment dialog's button, none when it is not shown
        int receipts;
        size_t printed;
        bool paymentKept;
    } cases[] = {
        {"both name Card with printing: Yes", 98, "CARD", mrYes, nullptr, 1, 1, false},
        {"one names it without printing: Yes", 99, "CARD", mrYes, nullptr, 1, 0, false},
        {"No shows the dialog", 98, "CARD", mrNo, "btnRegisterWithoutPrinting", 1, 0, false},
        {"Cancel discards the payment", 98, "CARD", mrCancel, nullptr, 0, 0, false},
        {"the lines name two payment types", 98, "CASH", 0, "btnCancel", 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both articles are tagged anew in each round, because the items keep the tags of the
        // previous case.
        tagArticle("Doctor adult", 98, "CARD");
        tagArticle("Nurse child", c.nurseFunction, c.nurseTag);
        TfrmeconomyOverView* view = OpenWithTwoLines();
        ASSERT_NE(view, nullptr);
        m_printing.printer.printed.clear();
        test::ScriptedDialogs dialogs;
        if (c.answer)
            dialogs.AnswerMessage(ModalResult(c.answer));
        if (c.dialog)
            AnswerPaymentDialog(QStringLiteral("Card"), QString::fromLatin1(c.dialog));
        view->RegisterReceipt(false);
        // The question is picked out by its words, since other messages may be among the calls.
        const QStringList asked = dialogs.Texts().filter(QStringLiteral("confirm payment"), Qt::CaseInsensitive);
        if (c.answer) {
            ASSERT_EQ(asked.size(), 1);
            EXPECT_EQ(asked.at(0), QStringLiteral("Do you want to confirm payment with payment type Card ?"));
            EXPECT_EQ(dialogs.Calls().at(0).caption, QStringLiteral("Confirm payment"));
        } else {
            EXPECT_TRUE(asked.isEmpty());
        }
        EXPECT_EQ(StoredReceipts(), c.receipts);
        EXPECT_EQ(m_printing.printer.printed.size(), c.printed);
        // Cancel at the question discards the lines, whereas Cancel in the payment dialog of the
        // last case keeps them.
        EXPECT_EQ(view->NewReceipt() != nullptr, c.paymentKept);
        delete m_frame.data();
        ForgetReceipts();
    }
}

// A receipt prints on the user's printer of its payment type's kind; "Show printer settings" lets
// the user choose the printers first, and the choice is kept.
TEST_P(CashRegisterPaymentTest, AReceiptPrintsOnTheUsersPrinterOfItsKindChosenWhenAskedFor)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    int printerDialogs = 0;
    const auto pay = [&](bool showPrinterSettings) {
        // Each payment arms a new handler, as one serves a single dialog. The flag is captured by
        // copy, the counter by reference, so both payments count in the same place.
        test::OnNextModal<TFormPaymentType>([&, showPrinterSettings](TFormPaymentType& dialog) {
            dialog.Grid().setCurrentItem(
                dialog.Grid().findItems(QStringLiteral("Card"), Qt::MatchContains | Qt::MatchRecursive, 0).value(0));
            dialog.findChild<QCheckBox*>(QStringLiteral("CheckBoxShowPrinterSettings"))->setChecked(showPrinterSettings);
            if (showPrinterSettings)
                test::OnNextModal<TFormEditPrinterSettings>([&printerDialogs](TFormEditPrinterSettings& printers) {
                    // Counted here, so a second payment that opened the printer dialog would show
                    // up in the number.
                    ++printerDialogs;
                    QComboBox& card = printers.PrinterList(kPaymentCard);
                    EXPECT_EQ(card.currentText(), QStringLiteral("Front desk")) << "the default printer until one is chosen";
                    card.setCurrentIndex(card.findText(QStringLiteral("Office")));
                    printers.accept();
                });
            dialog.findChild<QPushButton*>(QStringLiteral("btnRegister"))->click();
        });
        view->findChild<QPushButton*>(QStringLiteral("ButtonRegister"))->click();
    };
    pay(true);
    ASSERT_EQ(m_printing.printer.printerNames.size(), 1u);
    EXPECT_EQ(printerDialogs, 1);
    EXPECT_EQ(m_printing.printer.printerNames.back(), QStringLiteral("Office"));

    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
    ASSERT_EQ(view->AddCurrentArticle(false), 1);
    pay(false);
    // The second payment leaves the box unticked and still prints at "Office", so the choice was
    // stored and not just used once.
    EXPECT_EQ(printerDialogs, 1) << "the stored choice without the dialog";
    ASSERT_EQ(m_printing.printer.printerNames.size(), 2u);
    EXPECT_EQ(m_printing.printer.printerNames.back(), QStringLiteral("Office"));
}

TEST_P(CashRegisterPaymentTest, InConfigureModeTheLinesAreNotRegistered)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // The settings read again keep the payment in progress.
    test::ScriptedDialogs dialogs;
    // Reading the settings again asks whether to drop the payment in progress. That happens twice
    // in this test, once for each change of the switch, and both times No keeps the lines.
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrNo);
    TZVEconomySettings(*m_sessionData.Settings(), m_clinic).SetSwitch(TEconomySwitch::ConfigureMode, true);
    view->DoModuleNotify(0);
    ASSERT_TRUE(view->ConfigureMode());
    int paymentDialogs = 0;
    // Armed once and left waiting: the first registration must not use it, and the one at the end
    // does. The counter therefore reads 0 and later 1 with the same handler.
    test::OnNextModal<TFormPaymentType>([&paymentDialogs](TFormPaymentType& dialog) {
        ++paymentDialogs;
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    view->RegisterReceipt(false);
    EXPECT_EQ(paymentDialogs, 0);
    EXPECT_EQ(StoredReceipts(), 0);
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(view->NewReceipt()->Count(), 2) << "the lines stay";
    const auto& caption = *view->findChild<QLabel*>(QStringLiteral("LabelNewReceipt"));
    // The caption belongs to the lines and not to the mode: switching does not change it, but the
    // next line added does. The same holds on the way back.
    EXPECT_EQ(caption.text(), QStringLiteral("New pa&yment")) << "the lines were added outside configure mode";
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
    EXPECT_EQ(view->AddCurrentArticle(false), 1);
    EXPECT_EQ(caption.text(), QStringLiteral("Added articles"));

    TZVEconomySettings(*m_sessionData.Settings(), m_clinic).SetSwitch(TEconomySwitch::ConfigureMode, false);
    view->DoModuleNotify(0);
    SelectArticle(view->ArticleGrid(), QStringLiteral("Nurse child"));
    EXPECT_EQ(view->AddCurrentArticle(false), 1);
    EXPECT_EQ(caption.text(), QStringLiteral("New pa&yment"));
    view->RegisterReceipt(false);
    EXPECT_EQ(paymentDialogs, 1) << "registered again outside configure mode";
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

TEST_P(CashRegisterPaymentTest, WithoutPrintingTheReceiptIsStoredOnly)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // The same type and way as a printed receipt except for the button, so the missing print is
    // due to the button alone.
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    view->RegisterReceipt(false);
    EXPECT_EQ(StoredReceipts(), 1);
    EXPECT_TRUE(m_printing.printer.printed.empty());
    EXPECT_EQ(view->NewReceipt(), nullptr);
}

// "Register without print out as default" of the user's settings page: the payment dialog's
// default way out, which a double click on the payment type takes, stores without printing.
TEST_P(CashRegisterPaymentTest, TheUsersNoPrintOutDefaultRegistersWithoutPrinting)
{
    for (const bool noPrintOut : {false, true}) {
        SCOPED_TRACE(noPrintOut);
        // Receipts and prints of the former round are dropped at the start, which lets both rounds
        // expect exactly one receipt.
        ForgetReceipts();
        m_printing.printer.printed.clear();
        TZVEconomySettings(*m_sessionData.Settings(), m_clinic).SetSwitch(TEconomySwitch::NoPrintOutAsDefault, noPrintOut);
        TfrmeconomyOverView* view = OpenWithTwoLines();
        ASSERT_NE(view, nullptr);
        test::OnNextModal<TFormPaymentType>([noPrintOut](TFormPaymentType& dialog) {
            // Just one of the two buttons may be the default, so the setting has to move the mark
            // from one to the other.
            EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("btnRegisterWithoutPrinting"))->isDefault(), noPrintOut);
            EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("btnRegister"))->isDefault(), !noPrintOut);
            const QList<QTreeWidgetItem*> card = dialog.Grid().findItems(QStringLiteral("Card"), Qt::MatchContains, 0);
            ASSERT_FALSE(card.isEmpty());
            dialog.Grid().setCurrentItem(card.first());
            // A double click on the payment type takes the default button. The signal is emitted
            // for the row made current before.
            emit dialog.Grid().itemDoubleClicked(card.first(), 0);
        });
        view->RegisterReceipt(false);
        EXPECT_EQ(StoredReceipts(), 1);
        EXPECT_EQ(m_printing.printer.printed.empty(), noPrintOut);
        delete m_frame.data();
    }
}

TEST_P(CashRegisterPaymentTest, CancellingKeepsTheLinesAndCancelAndResetDiscardsThem)
{
    const struct Case {
        const char* button;
        bool linesKept;
    } cases[] = {{"btnCancel", true}, {"btnCancelAndReset", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TfrmeconomyOverView* view = OpenWithTwoLines();
        ASSERT_NE(view, nullptr);
        // Lines saved only wait for their payer.
        view->Session().LoadPatient(m_marta, 0, 0, 0, false);
        view->NewReceipt()->PatientID = m_marta;
        AnswerPaymentDialog(QStringLiteral("Card"), QString::fromLatin1(c.button));
        view->RegisterReceipt(false);
        EXPECT_EQ(StoredReceipts(), 0);
        EXPECT_TRUE(m_printing.printer.printed.empty());
        EXPECT_EQ(view->NewReceipt() != nullptr, c.linesKept);
        // The grid must agree with the payment: both rows or none.
        EXPECT_EQ(view->NewReceiptGrid().topLevelItemCount(), c.linesKept ? 2 : 0);
        delete m_frame.data();
    }
}

TEST_P(CashRegisterPaymentTest, ARefusedSaveStoresNothingAndKeepsTheLines)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // Closed behind the view's back, so the view still offers the payment and the server is the
    // one to refuse it.
    Exec(QStringLiteral("UPDATE ec_cash_sessions SET closed_time = start_time"));
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegister"));
    // The refusal comes out of the call as a facade error with its code. The checks after it show
    // that nothing was stored halfway and that the payment can be tried again.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { view->RegisterReceipt(false); }), EcClientFacade::kCashSessionClosedCode);
    EXPECT_EQ(StoredReceipts(), 0);
    EXPECT_TRUE(m_printing.printer.printed.empty());
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(view->NewReceipt()->Count(), 2);
    EXPECT_EQ(view->NewReceiptGrid().topLevelItemCount(), 2);
}

TEST_P(CashRegisterPaymentTest, ThePaymentDialogAsksTheViewForTheTotalsOfAnArticle)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    const TArticleTotals totals = view->GetArticleTotals(m_doctorAdult);
    // Raw amounts with four decimals: a fee of 300.00 and a compensation of 50.00.
    EXPECT_EQ(totals.Fee, 3000000);
    EXPECT_EQ(totals.Compensation, 500000);
    EXPECT_EQ(totals.Name, QStringLiteral("Doctor adult"));
    EXPECT_EQ(totals.Code, QStringLiteral("101"));
    // An id that no article has gives empty totals and no error, so the dialog can ask without
    // checking first.
    const TArticleTotals unknown = view->GetArticleTotals(-5);
    EXPECT_EQ(unknown.Fee, 0);
    EXPECT_TRUE(unknown.Name.isEmpty());
    EXPECT_EQ(unknown.Tax, 0);
}

TEST_P(CashRegisterPaymentTest, APaymentTypeOfAnUnknownKindIsRefusedAndTheLinesStay)
{
    // The type 5 is none that the registration knows. The dialog still offers the payment type by
    // its name, and the refusal comes when the receipt is made.
    Exec(QStringLiteral("INSERT INTO ec_payment_types (ec_module_id, name, type, sort_order) VALUES (%1, 'Voucher', 5, 3)")
             .arg(m_clinic));
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    AnswerPaymentDialog(QStringLiteral("Voucher"), QStringLiteral("btnRegister"));
    view->RegisterReceipt(false);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("Errouneous paymenttype: Voucher"));
    // The error is told before anything is stored or printed, and the two lines stay for another
    // try.
    EXPECT_EQ(StoredReceipts(), 0);
    EXPECT_TRUE(m_printing.printer.printed.empty());
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(view->NewReceipt()->Count(), 2);
}

TEST_P(CashRegisterPaymentTest, ClearRemovesEveryLineAndHidesTheNewPayment)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    view->findChild<QPushButton*>(QStringLiteral("ButtonClearArticles"))->click();
    EXPECT_EQ(view->NewReceipt(), nullptr);
    EXPECT_EQ(view->NewReceiptGrid().topLevelItemCount(), 0);
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("PanelPaymentSummary"))->isHidden());
    // No payment dialog is armed. With no lines left the call has to return without opening one.
    view->RegisterReceipt(false);
    EXPECT_EQ(StoredReceipts(), 0) << "nothing is left to register";
}

TEST_P(CashRegisterPaymentTest, DeleteRemovesTheFocusedLineAndTheLastOneHidesTheNewPayment)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    QTreeWidget& grid = view->NewReceiptGrid();
    const auto names = [&grid] {
        QStringList texts;
        for (int row = 0; row < grid.topLevelItemCount(); ++row)
            texts << grid.topLevelItem(row)->text(0);
        return texts;
    };
    ASSERT_EQ(names(), (QStringList{"101 Doctor adult", "102 Nurse child"}));

    // The first of the two rows, so that deleting the focused line and deleting the last line
    // would give different results.
    grid.setCurrentItem(grid.topLevelItem(0));
    QKeyEvent deleteKey(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &deleteKey);
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(view->NewReceipt()->Count(), 1);
    EXPECT_EQ(names(), QStringList{"102 Nurse child"}) << "the focused line went, not the last one";
    EXPECT_FALSE(view->findChild<QWidget*>(QStringLiteral("PanelPaymentSummary"))->isHidden());

    grid.setCurrentItem(grid.topLevelItem(0));
    // The button does the same as the key. The last line takes the whole payment with it, so
    // NewReceipt becomes null instead of holding an empty list.
    view->findChild<QPushButton*>(QStringLiteral("ButtonDeleteArticle"))->click();
    EXPECT_EQ(view->NewReceipt(), nullptr);
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("PanelPaymentSummary"))->isHidden());
    EXPECT_FALSE(view->findChild<QPushButton*>(QStringLiteral("ButtonGroupRegistration"))->isEnabled());
    view->RegisterReceipt(false);
    EXPECT_EQ(StoredReceipts(), 0) << "nothing is left to register";
}

TEST_P(CashRegisterPaymentTest, TheOtherPartysLinesAreRegisteredOnlyAfterThePatientsLines)
{
    const struct Case {
        const char* patientAnswer;
        int receipts;
        bool linesKept;
    } cases[] = {{"btnRegister", 2, false}, {"btnCancel", 0, true}, {"btnCancelAndReset", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.patientAnswer);
        ForgetReceipts();
        TfrmeconomyOverView* view = OpenWithTwoLines();
        ASSERT_NE(view, nullptr);
        // The paying part is 0 for the patient and 1 for the other party. One line of each makes
        // two payments necessary.
        view->NewReceipt()->Line(1).PayingPart = 1;
        // The other party's payment asks for a company; none is chosen.
        view->OtherPayingParty().ChooseAddress = [] { return std::nullopt; };
        const QString answer = QString::fromLatin1(c.patientAnswer);
        QList<int> payingParts;
        // Notes which paying part the dialog was opened for and then answers it, so the order of
        // the payments can be checked afterwards.
        const auto pay = [&payingParts](TFormPaymentType& dialog, const QString& button) {
            payingParts << dialog.PayingKind;
            dialog.Grid().setCurrentItem(dialog.Grid().findItems(QStringLiteral("Card"), Qt::MatchContains, 0).value(0));
            dialog.findChild<QPushButton*>(button)->click();
        };
        // The second payment is armed only where the first is registered, because after both kinds
        // of Cancel the other party must not be asked.
        test::OnNextModal<TFormPaymentType>([pay, answer](TFormPaymentType& dialog) {
            if (answer == QLatin1StringView("btnRegister"))
                test::OnNextModal<TFormPaymentType>(
                    [pay](TFormPaymentType& other) { pay(other, QStringLiteral("btnRegisterWithoutPrinting")); });
            pay(dialog, answer);
        });
        view->RegisterReceipt(false);
        const QList<int> expectedParts = c.receipts == 2 ? QList<int>{0, 1} : QList<int>{0};
        EXPECT_EQ(payingParts, expectedParts);
        EXPECT_EQ(StoredReceipts(), c.receipts);
        // Each receipt holds one of the two lines, so lines and receipts are equal in number: 2
        // and 2, or 0 and 0.
        EXPECT_EQ(StoredLines(), c.receipts);
        EXPECT_EQ(view->NewReceipt() != nullptr, c.linesKept);
        delete m_frame.data();
    }
}

TEST_P(CashRegisterPaymentTest, APaymentClosesThePatientOnlyWhenTheModuleAsks)
{
    const struct Case {
        const char* settings;
        bool closed;
    } cases[] = {{"<ClosePatientAfterPayment>1</ClosePatientAfterPayment>", true}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        SetClinicSettings(QLatin1StringView(c.settings));
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        view->SetParty(&m_party);
        // A command from the planner loads the patient, so no patient question comes up and the
        // lines belong to that patient from the start.
        TZVModuleParamCommand command;
        command.ParamList().AddParam(QStringLiteral("ModuleOrigin"), QStringLiteral("116"));
        command.ParamList().AddParam(QStringLiteral("PatientID"), QString::number(m_marta));
        ASSERT_TRUE(view->IsSameCommand(command.ToString()));
        ASSERT_EQ(view->Session().Patient.PatientID, m_marta);
        for (const QString& article : {QStringLiteral("Doctor adult"), QStringLiteral("Nurse child")}) {
            SelectArticle(view->ArticleGrid(), article);
            ASSERT_EQ(view->AddCurrentArticle(false), 1);
        }
        ASSERT_NE(view->NewReceipt(), nullptr);
        AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
        view->RegisterReceipt(false);
        EXPECT_EQ(StoredReceipts(), 1);
        // The patient is gone only with the setting. Without it the same patient stays for a
        // further payment.
        EXPECT_EQ(view->Session().Patient.PatientID, c.closed ? 0 : m_marta);
        ForgetReceipts();
        delete m_frame.data();
    }
}

TEST_P(CashRegisterPaymentTest, APaymentShowsAtOnceInThePreviousRegistrationsShown)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    view->SetParty(&m_party);
    view->ChangePatient(m_marta);
    // The page is brought up while it is still empty and is not left again, so the new row can
    // only come from the payment refreshing it.
    view->PatientPanel().setCurrentIndex(TEcPatientPanel::pgPreviousRegistrations);
    ASSERT_TRUE(view->PatientPanel().Registrations().isEmpty());
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
    ASSERT_EQ(view->AddCurrentArticle(false), 1);
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    view->RegisterReceipt(false);
    ASSERT_EQ(StoredReceipts(), 1);
    EXPECT_EQ(view->PatientPanel().Registrations().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, CashRegisterPaymentTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// Desk 1 lets the cashier adjust the patient's total in the payment dialog: the article
// "Adjusted fee" (code 800, 25% VAT) of the item "Adjustment" with the editable fee function
// takes up the difference.
class EditableFeeTest : public CashRegisterPaymentTest {
protected:
    void SetUp() override
    {
        CashRegisterPaymentTest::SetUp();
        if (IsSkipped())
            return;
        SetClinicSettings(QStringLiteral("<EnableEditableFee>1</EnableEditableFee>"));
        // The adjustment needs an item with the editable fee function, and an article made of that
        // item, which the view finds by it.
        const int feeType = AddItemType(m_clinic, QStringLiteral("Fee"), 1);
        m_adjustment = Item(feeType, QStringLiteral("Adjustment"));
        Exec(QStringLiteral("UPDATE ec_items SET primary_function = 102 WHERE ec_item_id = %1").arg(m_adjustment));
        m_feeArticle = Article(QStringLiteral("800"), QStringLiteral("80"), QStringLiteral("Adjusted fee"),
                               {{m_adjustment, 0, 0, false}});
        // The article carries VAT, so the adjustment's line shows a tax of its own beside the
        // untaxed lines.
        Exec(QStringLiteral("UPDATE ec_articles SET tax_percentage = 25 WHERE ec_article_id = %1").arg(m_feeArticle));
    }

    // The next payment dialog: the adjusted fee typed key by key, then the card registered
    // without printing; what the edit shows after the typing.
    static void TypeAdjustedFee(const QString& keys, QString* shown = nullptr)
    {
        // shown is written while the dialog is open, so the caller's string has to live until the
        // registration returns. It may be null where the text does not matter.
        test::OnNextModal<TFormPaymentType>([keys, shown](TFormPaymentType& dialog) {
            auto* fee = dialog.findChild<QLineEdit*>(QStringLiteral("cxCurrencyEditEditableFee"));
            EXPECT_FALSE(fee->isHidden());
            EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("LabelEditableFee"))->text(), QStringLiteral("Adjusted fee"));
            // Typed key by key and not set as text, because the edit decides about each key
            // whether it accepts it.
            for (const QChar key : keys)
                Type(*fee, key.toUpper().unicode(), QString(key));
            if (shown)
                *shown = fee->text();
            dialog.Grid().setCurrentItem(dialog.Grid().findItems(QStringLiteral("Card"), Qt::MatchContains, 0).value(0));
            dialog.findChild<QPushButton*>(QStringLiteral("btnRegisterWithoutPrinting"))->click();
        });
    }
    QStringList StoredLineFees()
    {
        return Rows(QStringLiteral("SELECT ec_article_id, sub_fee, sub_tax FROM tr_articles ORDER BY tr_article_id"));
    }

    int m_adjustment = 0;
    int m_feeArticle = 0;
};

TEST_P(EditableFeeTest, TheAdjustedFeeIsALineOfTheEditableFeeArticleThatMakesThePaymentTotalIt)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // The article was found by its item's function when the view opened.
    EXPECT_EQ(view->EditableFeeArticleID(), m_feeArticle);
    QString shown;
    // Only what the economy reads exactly can be typed: letters and a fifth decimal are refused.
    TypeAdjustedFee(QStringLiteral("25x0.50009"), &shown);
    view->RegisterReceipt(false);
    // The x is refused, and so is the 9, which would be the fifth decimal. What remains is
    // 250.5000.
    EXPECT_EQ(shown, QStringLiteral("250.5000"));
    ASSERT_EQ(StoredReceipts(), 1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT sub_fee FROM tr_mains")), QStringList({"2505000"}));
    // The lines come to 380.00, so the adjustment is 250.50 - 380.00 = -129.50. The VAT contained
    // in it at 25% is 129.50 * 25 / 125 = 25.90, stored with the same sign.
    EXPECT_EQ(StoredLineFees(),
              QStringList({QStringLiteral("%1|3000000|0").arg(m_doctorAdult), QStringLiteral("%1|800000|0").arg(m_nurseChild),
                           QStringLiteral("%1|-1295000|-259000").arg(m_feeArticle)}))
        << "250.50 less 380.00, the VAT in it at 25%";
    EXPECT_EQ(Rows(QStringLiteral("SELECT article_name FROM tr_articles WHERE ec_article_id = %1").arg(m_feeArticle)),
              QStringList({"Adjusted fee"}));
    EXPECT_EQ(view->NewReceipt(), nullptr);
}

TEST_P(EditableFeeTest, NoAdjustedFeeAddsNoLineAndARefusedSaveTakesTheAdjustmentOutAgain)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // Nothing typed means that there is no adjustment, which is not the same as an adjusted fee of
    // 0: no line is added and the receipt stays at 380.00.
    TypeAdjustedFee(QString());
    view->RegisterReceipt(false);
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM tr_articles WHERE ec_article_id = %1").arg(m_feeArticle)),
              QStringList({"0"}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT sub_fee FROM tr_mains")), QStringList({"3800000"}));
    delete m_frame.data();
    ForgetReceipts();

    view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // The server refuses the receipt after the adjustment line has been added, so the line has to
    // be taken out again with the failure.
    Exec(QStringLiteral("UPDATE ec_cash_sessions SET closed_time = start_time"));
    TypeAdjustedFee(QStringLiteral("100"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { view->RegisterReceipt(false); }), EcClientFacade::kCashSessionClosedCode);
    EXPECT_EQ(StoredReceipts(), 0);
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(Column(view->NewReceiptGrid(), 0), QStringList({"101 Doctor adult", "102 Nurse child"}))
        << "the next payment dialog asks for the adjusted fee again";
}

TEST_P(EditableFeeTest, WithoutTheEditableFeeArticleTheViewClosesAndWithoutTheSettingNoFeeIsAsked)
{
    // Armed before the view opens and used by the registration further down. Adding the two lines
    // opens no payment dialog in between.
    test::OnNextModal<TFormPaymentType>([](TFormPaymentType& dialog) {
        EXPECT_TRUE(dialog.findChild<QWidget*>(QStringLiteral("cxCurrencyEditEditableFee"))->isHidden());
        dialog.reject();
    });
    SetClinicSettings(QString());
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // The article still exists in the module. Without the setting the view does not look for it.
    EXPECT_EQ(view->EditableFeeArticleID(), 0);
    EXPECT_TRUE(view->EditableFeeArticleName().isEmpty());
    view->RegisterReceipt(false);
    delete m_frame.data();

    SetClinicSettings(QStringLiteral("<EnableEditableFee>1</EnableEditableFee>"));
    // The setting is on but its article is inactive, so the view cannot offer the adjustment and
    // closes with the message.
    Exec(QStringLiteral("UPDATE ec_articles SET active = FALSE WHERE ec_article_id = %1").arg(m_feeArticle));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    OpenFromAction();
    EXPECT_EQ(m_closed, 1);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls().at(0).caption, QStringLiteral("Cash register"));
    EXPECT_EQ(dialogs.Calls().at(0).text, QStringLiteral("Article for editable fee not found."));
}

INSTANTIATE_TEST_SUITE_P(Backends, EditableFeeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// A private care clinic whose visit items carry reimbursement level 1: the units of the module
// are "Lab" under the agreement "Region" and "Reception" under none; "County" is another active
// agreement.
class NewLineAgreementTest : public CashRegisterPaymentTest {
protected:
    void SetUp() override
    {
        CashRegisterPaymentTest::SetUp();
        if (IsSkipped())
            return;
        SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"));
        Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
        // The reimbursement level of an article comes from its item of the module's own item type,
        // here the visit items.
        Exec(QStringLiteral("UPDATE ec_modules SET ec_item_type_id = %1 WHERE ec_module_id = %2").arg(m_visitType).arg(m_clinic));
        // Matches the agreement's level, so the articles are offered at a unit under the
        // agreement. Tests that raise one of the two change what is offered.
        Exec(QStringLiteral("UPDATE ec_items SET comp_level = 1"));
        // Besides being no unit's agreement it keeps one agreement active when a test ends
        // "Region". A private care view without an active agreement would close.
        Exec(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name) VALUES (%1, 'County')").arg(m_clinic));
    }

    // The view on the unit, Doctor adult added as a line for no patient (the caller's dialogs
    // answer the patient question).
    TfrmeconomyOverView* OpenWithLineAt(const QString& unit)
    {
        TfrmeconomyOverView* view = OpenFromAction();
        if (!view)
            return nullptr;
        view->SetParty(&m_party);
        // Found by the beginning of the text, as a unit under an agreement is listed with the
        // agreement's name behind its own: "Lab - Region".
        view->EcUnitCombo().setCurrentIndex(view->EcUnitCombo().findText(unit, Qt::MatchStartsWith));
        SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
        EXPECT_EQ(view->AddCurrentArticle(false), 1);
        return view;
    }
    int Region() { return Id(QStringLiteral("SELECT ec_contract_id FROM ec_contracts WHERE name = 'Region'")); }
};

TEST_P(NewLineAgreementTest, ANewLineTakesTheUnitsAgreementAndItsReceiptClaimsIt)
{
    // Agreement and items go to level 2 together. If one stayed behind, the unit would offer no
    // articles to add.
    Exec(QStringLiteral("UPDATE ec_contracts SET current_reimb_level = 2 WHERE name = 'Region'"));
    Exec(QStringLiteral("UPDATE ec_items SET comp_level = 2"));
    for (const bool preliminary : {false, true}) {
        SCOPED_TRACE(preliminary ? "preliminary" : "confirmed");
        // The user's choice is the default of the box, and the line takes its state from the box
        // when it is added.
        TZVEconomySettings(*m_sessionData.Settings(), m_clinic).SetSwitch(TEconomySwitch::PreliminaryClaimAsDefault, preliminary);
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrYes);
        TfrmeconomyOverView* view = OpenWithLineAt(QStringLiteral("Lab"));
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->PreliminaryClaimBox().isVisibleTo(view));
        EXPECT_EQ(view->PreliminaryClaimBox().isChecked(), preliminary) << "as the user's setting asks";
        const TTrArticle& line = view->NewReceipt()->Line(0);
        EXPECT_EQ(line.EcContractID, Region());
        EXPECT_EQ(line.ReimbursementLevel, 2);
        EXPECT_EQ(line.Preliminary, preliminary);
        AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
        view->RegisterReceipt(false);
        ASSERT_EQ(StoredReceipts(), 1);
        // Agreement, level, preliminary, confirmed. A preliminary claim ends in 1|0 and has nobody
        // who confirmed it; the other ends in 0|1.
        EXPECT_EQ(Rows(QStringLiteral("SELECT ec_contract_id, reimbursement_level, CASE WHEN preliminary THEN 1 ELSE 0 END, "
                                      "CASE WHEN confirmed_by IS NULL THEN 0 ELSE 1 END FROM tr_article_claims")),
                  QStringList({QStringLiteral("%1|2|%2|%3").arg(Region()).arg(preliminary ? 1 : 0).arg(preliminary ? 0 : 1)}));
        EXPECT_TRUE(dialogs.Texts().filter(QStringLiteral("agreement")).isEmpty());
        delete m_frame.data();
        // The claims refer to the lines, so they go before ForgetReceipts removes those.
        Exec(QStringLiteral("DELETE FROM tr_article_claims"));
        ForgetReceipts();
    }
}

TEST_P(NewLineAgreementTest, ALineKeepsNoAgreementWithoutOneActiveOrWithoutAReimbursementLevel)
{
    const struct Case {
        const char* unit;
        QStringList changes;
        const char* message; // the error told, none when empty
        bool unitAgreement;
    } cases[] = {
        {"Reception", {}, "", false},
        // Without the module's own item type the articles have no level, which a unit without a
        // level offers.
        {"Lab", {"UPDATE ec_contracts SET current_reimb_level = 0", "UPDATE ec_modules SET ec_item_type_id = NULL"}, "", true},
        // A unit whose agreement is not active has none.
        {"Lab", {"UPDATE ec_contracts SET active = FALSE WHERE name = 'Region'"}, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + " " + c.changes.join(QStringLiteral("; ")).toStdString());
        // Applied before the view opens, since units, levels and agreements are read at that
        // point.
        for (const QString& change : c.changes)
            Exec(change);
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrYes);
        if (*c.message)
            dialogs.AnswerMessage(mrOk);
        TfrmeconomyOverView* view = OpenWithLineAt(QString::fromLatin1(c.unit));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->NewReceipt()->Line(0).EcContractID, 0);
        // The second case has an agreement on the unit and still none on the line, because the
        // article has no level to claim under. The other two have none at either place.
        EXPECT_EQ(view->GetEcUnitContractID() > 0, c.unitAgreement);
        const QStringList errors = [&dialogs] {
            QStringList texts;
            for (const auto& call : dialogs.Calls())
                if (call.type == MsgDlgType::mtError)
                    texts << call.caption + QStringLiteral(": ") + call.text;
            return texts;
        }();
        EXPECT_EQ(errors,
                  *c.message ? QStringList({QStringLiteral("New claim basis: ") + QLatin1StringView(c.message)}) : QStringList());
        AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
        view->RegisterReceipt(false);
        EXPECT_EQ(StoredReceipts(), 1);
        // A line without an agreement is paid like any other but leaves no claim behind.
        EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_article_claims")), 0);
        delete m_frame.data();
        ForgetReceipts();
        // The changes stay in the database, so the original state is restored for the next case.
        Exec(QStringLiteral("UPDATE ec_modules SET ec_item_type_id = %1 WHERE ec_module_id = %2").arg(m_visitType).arg(m_clinic));
        Exec(QStringLiteral("UPDATE ec_contracts SET active = TRUE, current_reimb_level = 1"));
    }
}

TEST_P(NewLineAgreementTest, AnAgreementEndedWhileTheViewIsOpenIsToldAndTheLineKeepsNone)
{
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    TfrmeconomyOverView* view = OpenWithLineAt(QStringLiteral("Lab"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->NewReceipt()->Line(0).EcContractID, Region());
    // After a payment the view reads the active agreements again; the unit still names its own.
    Exec(QStringLiteral("UPDATE ec_contracts SET active = FALSE WHERE name = 'Region'"));
    DataSet noLevels;
    // Called by hand in place of a payment, with no new levels to take over. It has the view read
    // the active agreements again.
    view->RefreshAgreementLevels(noLevels);
    // Queued now, as the message about the ended agreement comes with the next line and not with
    // the refresh.
    dialogs.AnswerMessage(mrOk);
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
    ASSERT_EQ(view->AddCurrentArticle(false), 1);
    // The new line stays without an agreement; the line added earlier is not looked at again.
    EXPECT_EQ(view->NewReceipt()->Line(1).EcContractID, 0);
    EXPECT_EQ(dialogs.Texts().filter(QStringLiteral("Referenced agreement is not active")).size(), 1);
}

TEST_P(NewLineAgreementTest, InFeeCalculationModeThePaymentKeepsTheAgreementOfItsFirstLine)
{
    SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType><EcFeeCalculate>1</EcFeeCalculate>"));
    // Fee calculation mode needs a formula and its article, or the view would complain when it
    // opens.
    AddFeeCalculation();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    TfrmeconomyOverView* view = OpenWithLineAt(QStringLiteral("Lab"));
    ASSERT_NE(view, nullptr);
    // The payment takes its agreement from the first line and measures later lines against it.
    EXPECT_EQ(view->NewReceipt()->DefaultEcContractID, Region());
    view->EcUnitCombo().setCurrentIndex(view->EcUnitCombo().findText(QStringLiteral("Reception")));
    dialogs.AnswerMessage(mrOk);
    SelectArticle(view->ArticleGrid(), QStringLiteral("Nurse child"));
    // Reception has no agreement, which counts as a different one. The article is refused with -1,
    // the result the checks also give.
    EXPECT_EQ(view->AddCurrentArticle(false), -1);
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral("New payment"));
    EXPECT_EQ(dialogs.Calls().back().text,
              QStringLiteral("You can not add articles to different agreement within the same payment."));
    EXPECT_EQ(view->NewReceipt()->Count(), 1);
    view->EcUnitCombo().setCurrentIndex(view->EcUnitCombo().findText(QStringLiteral("Lab"), Qt::MatchStartsWith));
    SelectArticle(view->ArticleGrid(), QStringLiteral("Nurse child"));
    EXPECT_EQ(view->AddCurrentArticle(false), 1) << "the payment's own agreement again";
}

TEST_P(NewLineAgreementTest, InFeeCalculationModeThePatientsFeeIsClaimedUnderTheUnitsAgreement)
{
    SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType><EcFeeCalculate>1</EcFeeCalculate>"));
    const int feeArticle = AddFeeCalculation();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    TfrmeconomyOverView* view = OpenWithLineAt(QStringLiteral("Lab"));
    ASSERT_NE(view, nullptr);
    // The fee dialog comes before the payment dialog, so the payment's answer is armed inside it.
    test::OnNextModal<TFormFeeCalculate>([](TFormFeeCalculate& fees) {
        AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
        fees.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    view->RegisterReceipt(false);
    ASSERT_EQ(StoredReceipts(), 1);
    // The row of the fee's own article: the unit's agreement at level 1, not marked for net
    // compensation.
    EXPECT_EQ(Rows(QStringLiteral("SELECT a.ec_article_id, c.ec_contract_id, c.reimbursement_level, "
                                  "CASE WHEN c.net_compensation THEN 1 ELSE 0 END FROM tr_article_claims c "
                                  "JOIN tr_articles a ON a.tr_article_id = c.tr_article_id WHERE a.ec_article_id = %1")
                       .arg(feeArticle)),
              QStringList({QStringLiteral("%1|%2|1|0").arg(feeArticle).arg(Region())}))
        << "the fee the patient pays lowers what the agreement is asked for";
}

INSTANTIATE_TEST_SUITE_P(Backends, NewLineAgreementTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The patients the find-patient dialog gives, one per showing.
class GroupPatients final : public PatientFinder {
public:
    // Puts itself in place of the patient dialog for as long as it lives and remembers the finder
    // that was there. It must therefore be created before the dialog is asked for.
    explicit GroupPatients(QList<int> ids) : m_ids(std::move(ids)), m_previous(InstallPatientFinder(this)) {}
    // Restores the former finder, so nested or successive finders in one test do not disturb each
    // other.
    ~GroupPatients() override { InstallPatientFinder(m_previous); }
    // Each call uses up one id. An empty list answers like a cancelled dialog, which tests use by
    // constructing it with {}.
    std::optional<TDynIntegerArray> ChoosePatients(bool) override
    {
        if (m_ids.isEmpty())
            return std::nullopt;
        return TDynIntegerArray{m_ids.takeFirst()};
    }

private:
    QList<int> m_ids;
    PatientFinder* m_previous;
};

// Adds the reading back of group receipts and the button that starts a group. It has no state of
// its own and is also the base of the fee calculation fixture.
class GroupRegistrationTest : public CashRegisterPaymentTest {
protected:
    // The stored receipts by number: the patient, then each line's visit date and fee.
    QStringList StoredGroup()
    {
        QStringList receipts;
        SqlQuery mains(Db(), QStringLiteral("SELECT tr_main_id, patient_id FROM tr_mains ORDER BY tr_main_id"));
        mains.Exec();
        while (mains.Next()) {
            QString receipt = QString::number(mains.Value(1).toInt());
            // The lines are read through the facade and not by SQL, so the dates and fees are the
            // ones the client gets. One patient's receipt reads as the patient's id followed by
            // "date:fee" for each line.
            const FacadeDataSet lines = FacadeProxy::Call(Anna(), EcClientFacade::GetTrMainArticles, mains.Value(0).toInt());
            for (lines->First(); !lines->Eof(); lines->Next())
                receipt += QStringLiteral(" %1:%2")
                               .arg(lines->FieldByName(QStringLiteral("ArticleDate")).AsDateTime().date().toString(Qt::ISODate))
                               .arg(EcAmountText(lines->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw()));
            receipts << receipt;
        }
        return receipts;
    }
    static QPushButton& GroupButton(TfrmeconomyOverView& view)
    {
        return *view.findChild<QPushButton*>(QStringLiteral("ButtonGroupRegistration"));
    }
};

TEST_P(GroupRegistrationTest, EachPatientOfTheGroupGetsAReceiptOfTheSameLinesOnItsVisitDate)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(GroupButton(*view).isEnabled());
    // Both places carry the marker %1, and one arg call replaces them together, so the text can be
    // completed below with one date for each patient.
    const QString fees = QStringLiteral("%1:") + EcAmountText(view->NewReceipt()->Line(0).Fee) + QStringLiteral(" %1:") +
                         EcAmountText(view->NewReceipt()->Line(1).Fee);
    GroupPatients finder({m_marta, m_karl});
    // A date in the past for the second patient only, which shows whether the date belongs to the
    // patient or to the whole group.
    const QDate earlier = CurrentClock().Now().date().addDays(-3);
    test::OnNextModal<TFormGroupRegistration>([&](TFormGroupRegistration& dialog) {
        EXPECT_TRUE(view->Session().GroupRegistration);
        dialog.AddPatientButton().click();
        // Each click asks the finder once, so the two clicks add the two patients in their order.
        dialog.AddPatientButton().click();
        ASSERT_EQ(dialog.Grid().topLevelItemCount(), 2);
        dialog.Grid().topLevelItem(1)->setData(TFormGroupRegistration::colVisitDate, Qt::EditRole, earlier);
        // Armed inside the group dialog, as its OK button opens the payment dialog. One payment
        // dialog serves the whole group.
        test::OnNextModal<TFormPaymentType>([](TFormPaymentType& payment) {
            // A relative belongs to one patient and cannot pay for a group.
            EXPECT_TRUE(payment.RelativeButton().isHidden());
            payment.Grid().setCurrentItem(payment.Grid().findItems(QStringLiteral("Card"), Qt::MatchContains, 0).value(0));
            payment.findChild<QPushButton*>(QStringLiteral("btnRegisterWithoutPrinting"))->click();
        });
        dialog.OkButton().click();
    });
    GroupButton(*view).click();
    const QString today = CurrentClock().Now().date().toString(Qt::ISODate);
    const QString before = earlier.toString(Qt::ISODate);
    EXPECT_EQ(StoredGroup(),
              QStringList({QString::number(m_marta) + u' ' + fees.arg(today), QString::number(m_karl) + u' ' + fees.arg(before)}))
        << "the lines' fees as they were made, each patient's lines on its visit date";
    EXPECT_EQ(view->NewReceipt(), nullptr);
    EXPECT_FALSE(GroupButton(*view).isEnabled());
    EXPECT_EQ(view->Session().Patient.PatientID, 0) << "the last patient of the group is cleared";
    // The mark on the session is taken back when the group is done, so the next payment is an
    // ordinary one.
    EXPECT_FALSE(view->Session().GroupRegistration);
}

TEST_P(GroupRegistrationTest, TheAddedPatientsVisitDateIsEditedFromTheKeyboardAndTheNameStaysAsItIs)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    GroupPatients finder({m_marta});
    test::OnNextModal<TFormGroupRegistration>([](TFormGroupRegistration& dialog) {
        dialog.AddPatientButton().click();
        QTreeWidget& grid = dialog.Grid();
        ASSERT_EQ(grid.topLevelItemCount(), 1);
        // The new row is made current on its date, so the cashier can change it without the mouse.
        EXPECT_EQ(grid.currentColumn(), int(TFormGroupRegistration::colVisitDate));
        const auto pressF2 = [&grid] {
            QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
            QApplication::sendEvent(&grid, &f2);
        };
        QTreeWidgetItem& row = *grid.topLevelItem(0);
        pressF2();
        // itemWidget gives the editor that is open in a cell, and null where none was opened.
        EXPECT_NE(grid.itemWidget(&row, TFormGroupRegistration::colVisitDate), nullptr) << "the visit date opens its editor";
        grid.setCurrentItem(&row, TFormGroupRegistration::colName);
        pressF2();
        EXPECT_EQ(grid.itemWidget(&row, TFormGroupRegistration::colName), nullptr) << "the name is read only";
        // Nothing is registered; the dialog is left after the look at its editors.
        dialog.reject();
    });
    view->ButtonGroupRegistrationClick();
    EXPECT_EQ(StoredReceipts(), 0);
}

// Locales whose own short format writes two-digit years still see the visit date as every
// other date of the program; the patient's name stands whole beside it.
TEST_P(GroupRegistrationTest, TheVisitDateIsShownAndEditedInTheProgramsDateFormat)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // A long name, so that a column of default width would cut it.
    Exec(QStringLiteral("UPDATE patients SET name = 'Öberg-Lindqvist, Märta Åsa Kristina' WHERE patient_id = %1").arg(m_marta));
    GroupPatients finder({m_marta});
    test::OnNextModal<TFormGroupRegistration>([](TFormGroupRegistration& dialog) {
        // An assertion that fails would leave this handler early, and the dialog would stay open.
        // The guard closes it on each way out.
        const auto closing = qScopeGuard([&dialog] { dialog.reject(); });
        dialog.AddPatientButton().click();
        QTreeWidget& grid = dialog.Grid();
        ASSERT_EQ(grid.topLevelItemCount(), 1);
        QTreeWidgetItem& row = *grid.topLevelItem(0);
        const QDate today = CurrentClock().Now().date();
        const int column = TFormGroupRegistration::colVisitDate;
        // A column may have a delegate of its own; if not, the grid's common one writes the text.
        QAbstractItemDelegate* own = grid.itemDelegateForColumn(column);
        const auto* delegate = qobject_cast<const QStyledItemDelegate*>(own ? own : grid.itemDelegate());
        ASSERT_NE(delegate, nullptr);
        for (const char* locale : {"en_US", "lv_LV", "sv_SE"}) {
            // The default locale changes for one round, and the displayed date must be the same in
            // all three.
            const test::ScopedDefaultLocale scoped(locale);
            EXPECT_EQ(delegate->displayText(row.data(column, Qt::DisplayRole), QLocale()), DateToShortStr(today)) << locale;
        }
        EXPECT_GE(grid.columnWidth(TFormGroupRegistration::colName),
                  grid.fontMetrics().horizontalAdvance(row.text(TFormGroupRegistration::colName)))
            << "the name whole";
        // The editor is made under a locale with a short year, so its text shows whether the
        // format was set explicitly.
        const test::ScopedDefaultLocale scoped("en_US");
        grid.setCurrentItem(&row, column);
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QApplication::sendEvent(&grid, &f2);
        const auto* editor = qobject_cast<QDateEdit*>(grid.itemWidget(&row, column));
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), DateToShortStr(today)) << "the year in four digits";
    });
    view->ButtonGroupRegistrationClick();
}

TEST_P(GroupRegistrationTest, AVisitDateAfterNowIsRefusedAndCancelKeepsTheLines)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // A patient is loaded first to show that the group dialog clears it: a group has patients of
    // its own.
    view->Session().LoadPatient(m_karl, 0, 0, 0, false);
    GroupPatients finder({m_marta});
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    test::OnNextModal<TFormGroupRegistration>([view](TFormGroupRegistration& dialog) {
        EXPECT_EQ(view->Session().Patient.PatientID, 0) << "the shown patient is cleared first";
        dialog.AddPatientButton().click();
        // Tomorrow by the same clock that the check uses, the nearest date that is after now.
        dialog.Grid().topLevelItem(0)->setData(TFormGroupRegistration::colVisitDate, Qt::EditRole,
                                               CurrentClock().Now().date().addDays(1));
        dialog.OkButton().click();
        // The refused OK leaves the dialog open for a correction, so the handler has to reject it
        // to come back.
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays";
        dialog.reject();
    });
    view->ButtonGroupRegistrationClick();
    EXPECT_EQ(dialogs.Texts(), QStringList({"Wrong visit date"}));
    EXPECT_EQ(StoredReceipts(), 0);
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(view->NewReceipt()->Count(), 2);
    // The cleared patient is not brought back when the group is cancelled.
    EXPECT_EQ(view->Session().Patient.PatientID, 0);
    EXPECT_FALSE(view->Session().GroupRegistration);
}

TEST_P(GroupRegistrationTest, LinesOfBothPayingPartsAreRefusedBeforeAnyDialog)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // One line for the patient and one for the other party. A group makes one receipt for each
    // patient and cannot split it.
    view->NewReceipt()->Line(1).PayingPart = 1;
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    view->ButtonGroupRegistrationClick();
    EXPECT_EQ(dialogs.Texts(),
              QStringList({"Combined articles with another paying party can not be part of group registration."}));
    EXPECT_EQ(dialogs.Calls().at(0).caption, QStringLiteral("New payment"));
    EXPECT_NE(view->NewReceipt(), nullptr);
    // Refused before the session is marked as a group registration, so there is nothing to take
    // back.
    EXPECT_FALSE(view->Session().GroupRegistration);
}

TEST_P(GroupRegistrationTest, AnEmptyGroupStoresNothingAndThePaymentDiscardsTheLines)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    test::OnNextModal<TFormGroupRegistration>([](TFormGroupRegistration& dialog) {
        // The payment is asked even though no patient was added. Registering it then has no
        // patient to store a receipt for.
        test::OnNextModal<TFormPaymentType>([](TFormPaymentType& payment) {
            payment.Grid().setCurrentItem(payment.Grid().findItems(QStringLiteral("Card"), Qt::MatchContains, 0).value(0));
            payment.findChild<QPushButton*>(QStringLiteral("btnRegister"))->click();
        });
        dialog.OkButton().click();
    });
    view->ButtonGroupRegistrationClick();
    EXPECT_EQ(StoredReceipts(), 0);
    // The lines are gone all the same, as after any registered payment.
    EXPECT_EQ(view->NewReceipt(), nullptr);
}

TEST_P(GroupRegistrationTest, InFeeCalculationModeCompanyLinesEndTheGroupAsCancelAndReset)
{
    SetClinicSettings(QStringLiteral("<EcFeeCalculate>1</EcFeeCalculate>"));
    AddFeeCalculation();
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // Both lines go to the other party, so the group is refused by fee calculation and not for
    // mixing two payers.
    for (int line = 0; line < 2; ++line)
        view->NewReceipt()->Line(line).PayingPart = 1;
    GroupPatients finder({m_marta});
    // Neither a fee dialog nor a payment dialog is armed: the group must end before it reaches
    // them.
    test::OnNextModal<TFormGroupRegistration>([](TFormGroupRegistration& dialog) {
        dialog.AddPatientButton().click();
        dialog.OkButton().click();
    });
    view->ButtonGroupRegistrationClick();
    EXPECT_EQ(StoredReceipts(), 0);
    EXPECT_EQ(view->NewReceipt(), nullptr);
}

TEST_P(GroupRegistrationTest, SavedOnlyCompanyLinesWaitForTheCompanysInvoiceForEachPatient)
{
    // Saved lines are printed only where the module asks for it, each with the layout for a single
    // article stored below.
    SetClinicSettings(QStringLiteral("<PrintSaveOnlyArticle>1</PrintSaveOnlyArticle>"));
    Exec(QStringLiteral("INSERT INTO report_items (ReportName) VALUES ('Economy_SingleArticle')"));
    SqlQuery(Db(), QStringLiteral("INSERT INTO report_definitions (ReportName, Name, Active, Modified, Template) VALUES "
                                  "('Economy_SingleArticle', 'Article', TRUE, :modified, :layout)"))
        .Bind(QStringLiteral("modified"), QDateTime(QDate(2026, 11, 5), QTime(7, 0)))
        .Bind(QStringLiteral("layout"), QByteArray(test::kSingleArticleLayout))
        .Exec();
    const int school = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name) VALUES ('Norrby skola') RETURNING "
                                                     "address_id"))
                           .ExecScalar()
                           .toInt();
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    for (int line = 0; line < 2; ++line)
        view->NewReceipt()->Line(line).PayingPart = 1;
    // The company is chosen in advance through the hook, so that the payment dialog has it when
    // its button is read.
    view->OtherPayingParty().ChooseAddress = [school] { return std::optional<int>(school); };
    const QString fees = EcAmountText(view->NewReceipt()->Line(0).Fee) + u' ' + EcAmountText(view->NewReceipt()->Line(1).Fee);
    GroupPatients finder({m_marta, m_karl});
    test::OnNextModal<TFormGroupRegistration>([](TFormGroupRegistration& dialog) {
        dialog.AddPatientButton().click();
        dialog.AddPatientButton().click();
        test::OnNextModal<TFormPaymentType>([](TFormPaymentType& payment) {
            // With lines for the other party the dialog starts on the company, and saving only is
            // possible because the company is known.
            EXPECT_TRUE(payment.CompanyButton().isChecked());
            QPushButton* saveOnly = payment.findChild<QPushButton*>(QStringLiteral("btnSaveOnly"));
            ASSERT_TRUE(saveOnly->isEnabled());
            saveOnly->click();
        });
        dialog.OkButton().click();
    });
    test::ScriptedDialogs dialogs;
    // Queued as a safeguard. The check after the registration expects that no message was shown.
    dialogs.AnswerMessage(mrOk);
    view->ButtonGroupRegistrationClick();
    EXPECT_EQ(dialogs.Texts(), QStringList());

    EXPECT_EQ(StoredReceipts(), 0);
    const FacadeDataSet pending = FacadeProxy::Call(Anna(), EcCompanyFacade::GetPendingInvoiceArticles, m_clinic, school);
    QStringList byPatient;
    for (pending->First(); !pending->Eof(); pending->Next())
        byPatient << QString::number(pending->FieldByName(QStringLiteral("PatientID")).AsInteger()) + u':' +
                         EcAmountText(pending->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw());
    const QStringList lineFees = fees.split(u' ');
    // Two patients with two lines each make four rows, in the order of the patients and with the
    // fees the lines had in the payment.
    EXPECT_EQ(byPatient, QStringList({QStringLiteral("%1:%2").arg(m_marta).arg(lineFees.at(0)),
                                      QStringLiteral("%1:%2").arg(m_marta).arg(lineFees.at(1)),
                                      QStringLiteral("%1:%2").arg(m_karl).arg(lineFees.at(0)),
                                      QStringLiteral("%1:%2").arg(m_karl).arg(lineFees.at(1))}))
        << "the school's, for each patient of the group";
    EXPECT_EQ(m_printing.printer.printed.size(), 4u) << "each line printed alone";
    EXPECT_EQ(view->NewReceipt(), nullptr);
    EXPECT_TRUE(view->PatientDialoguePending) << "the next registration asks for its patient";
}

TEST_P(GroupRegistrationTest, SavingOnlyThePatientsLinesKeepsThemPendingForHer)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // Saved lines have to belong to somebody, so the patient is set on the session and on the
    // receipt before saving.
    view->Session().LoadPatient(m_marta, 0, 0, 0, false);
    view->NewReceipt()->PatientID = m_marta;
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnSaveOnly"));
    view->RegisterReceipt(false);
    EXPECT_EQ(StoredReceipts(), 0);
    // No receipt and no company: the lines wait for the patient and not for another payer.
    EXPECT_EQ(Rows(QStringLiteral("SELECT patient_id, COALESCE(address_id, 0) FROM tr_articles WHERE tr_main_id IS NULL")),
              QStringList({QStringLiteral("%1|0").arg(m_marta), QStringLiteral("%1|0").arg(m_marta)}));
    EXPECT_TRUE(m_printing.printer.printed.empty()) << "printing saved lines is the module's choice";
    EXPECT_EQ(view->NewReceipt(), nullptr);
}

TEST_P(GroupRegistrationTest, AfterARegistrationTheResetAsksForTheNextPatientWhereTheModuleAsks)
{
    SetClinicSettings(QStringLiteral("<OpenPatientDialogueOnReset>1</OpenPatientDialogueOnReset>"));
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->PatientDialoguePending) << "set when the view opens";
    // Set by hand so that the registration has something to clear. In the end the start dialogue
    // may ask for it again.
    view->WhoAndWhereAsked = true;
    // Holds one patient for the one question expected. It is installed after the lines were added,
    // as the question comes with the reset.
    GroupPatients finder({m_karl});
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    view->RegisterReceipt(false);
    ASSERT_EQ(StoredReceipts(), 1);
    EXPECT_EQ(view->Session().Patient.PatientID, m_karl) << "the picker's patient is the next one";
    EXPECT_FALSE(view->PatientDialoguePending);
    EXPECT_FALSE(view->WhoAndWhereAsked) << "cleared by the registration";
}

TEST_P(GroupRegistrationTest, StartAsksForThePatientOnlyWhileOneIsDue)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    GroupPatients finder({m_marta, m_karl});
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    view->RegisterReceipt(false);
    // The finder still has both its patients, because the registration asked for none. The patient
    // is due but waits for "Start".
    EXPECT_EQ(view->Session().Patient.PatientID, 0) << "the module does not ask on reset";
    EXPECT_TRUE(view->PatientDialoguePending);
    QToolButton* start = view->findChild<QToolButton*>(QStringLiteral("ToolButtonStartDialogue"));
    ASSERT_NE(start, nullptr);
    start->click();
    EXPECT_EQ(view->Session().Patient.PatientID, m_marta);
    EXPECT_FALSE(view->PatientDialoguePending);
    // The second patient is still in the finder, so an unwanted question would be visible as a
    // change of patient.
    start->click();
    EXPECT_EQ(view->Session().Patient.PatientID, m_marta) << "no patient was due, so none was asked for";
}

INSTANTIATE_TEST_SUITE_P(Backends, GroupRegistrationTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// Desk 1's payment type "Card" carries the article "Invoice fee" (code 910, 25.00), which every
// card payment adds as a line of the paying part before its receipt is stored.
class PaymentTypeArticleTest : public CashRegisterPaymentTest {
protected:
    void SetUp() override
    {
        CashRegisterPaymentTest::SetUp();
        if (IsSkipped())
            return;
        const int feeType = AddItemType(m_clinic, QStringLiteral("Fee"), 1);
        // The article of one item with a fee of 250000, which is 25.00. It is tied to the payment
        // type and not to a list, so it comes with the payment alone.
        m_invoiceFee = Article(QStringLiteral("910"), QStringLiteral("91"), QStringLiteral("Invoice fee"),
                               {{Item(feeType, QStringLiteral("Invoicing")), 250000, 0, false}});
        Exec(QStringLiteral("UPDATE ec_payment_types SET ec_article_id = %1 WHERE name = 'Card'").arg(m_invoiceFee));
    }
    QStringList StoredLineRows()
    {
        // Writes a line as article, fee and 1 or 0 for being in a receipt, the form LineRow builds
        // for the expected rows.
        return Rows(QStringLiteral("SELECT ec_article_id, sub_fee, CASE WHEN tr_main_id IS NULL THEN 0 ELSE 1 END FROM "
                                   "tr_articles ORDER BY tr_article_id"));
    }
    QString LineRow(int ecArticleId, const char* fee, bool inReceipt) const
    {
        return QStringLiteral("%1|%2|%3").arg(ecArticleId).arg(QLatin1StringView(fee)).arg(inReceipt ? 1 : 0);
    }

    int m_invoiceFee = 0;
};

// A group's receipts hold the lines alone, so its payment dialog totals them without the article
// a payment type adds to a single payment.
TEST_P(PaymentTypeArticleTest, AGroupsPaymentDialogTotalsOnlyTheLinesItsReceiptsHold)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // The sum is taken before the group starts, as the payment is gone afterwards.
    const qint64 lines = view->NewReceipt()->Line(0).Fee + view->NewReceipt()->Line(1).Fee;
    GroupPatients finder({m_marta});
    QString total;
    test::OnNextModal<TFormGroupRegistration>([&total](TFormGroupRegistration& dialog) {
        dialog.AddPatientButton().click();
        test::OnNextModal<TFormPaymentType>([&total](TFormPaymentType& payment) {
            payment.Grid().setCurrentItem(payment.Grid().findItems(QStringLiteral("Card"), Qt::MatchContains, 0).value(0));
            // The total is found by its caption and not by a fixed row, since the summary's other
            // rows depend on the payment.
            const QTableWidget& summary = payment.Summary();
            for (int row = 0; row < summary.rowCount(); ++row)
                if (summary.item(row, 0) && summary.item(row, 0)->text() == QStringLiteral("Total:"))
                    total = summary.item(row, 1)->text();
            payment.findChild<QPushButton*>(QStringLiteral("btnRegisterWithoutPrinting"))->click();
        });
        dialog.OkButton().click();
    });
    view->findChild<QPushButton*>(QStringLiteral("ButtonGroupRegistration"))->click();
    // 380.00 and not 405.00: choosing Card would add its article to a single payment, but a
    // group's receipts do not get it.
    EXPECT_EQ(total, EcAmountText(lines));
    EXPECT_EQ(Rows(QStringLiteral("SELECT sub_fee FROM tr_mains")), QStringList({QString::number(lines)}));
}

TEST_P(PaymentTypeArticleTest, ACardPaymentAddsItsArticleToTheReceiptButSavingOnlyDoesNot)
{
    const struct Case {
        const char* button;
        bool withArticle;
        bool inReceipt;
    } cases[] = {
        {"btnRegister", true, true},
        {"btnRegisterWithoutPrinting", true, true},
        {"btnSaveOnly", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TfrmeconomyOverView* view = OpenWithTwoLines();
        ASSERT_NE(view, nullptr);
        // Lines saved only wait for their payer.
        view->Session().LoadPatient(m_marta, 0, 0, 0, false);
        view->NewReceipt()->PatientID = m_marta;
        AnswerPaymentDialog(QStringLiteral("Card"), QString::fromLatin1(c.button));
        view->RegisterReceipt(false);
        QStringList expected = {LineRow(m_doctorAdult, "3000000", c.inReceipt), LineRow(m_nurseChild, "800000", c.inReceipt)};
        if (c.withArticle)
            expected << LineRow(m_invoiceFee, "250000", true);
        EXPECT_EQ(StoredLineRows(), expected);
        if (c.inReceipt) {
            // 300.00, 80.00 and 25.00 make 405.00, so the receipt's own sum includes the added
            // article.
            EXPECT_EQ(Rows(QStringLiteral("SELECT sub_fee FROM tr_mains")), QStringList({"4050000"}));
        }
        EXPECT_EQ(view->NewReceipt(), nullptr);
        EXPECT_FALSE(view->ExtraArticleAdded) << "consumed by the reset after the payment";
        delete m_frame.data();
        ForgetReceipts();
    }
}

TEST_P(PaymentTypeArticleTest, AReceiptNotStoredTakesThePaymentTypesArticleOutAgain)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // Closed in the database only, so the article has already been added when the server refuses
    // the receipt.
    Exec(QStringLiteral("UPDATE ec_cash_sessions SET closed_time = start_time"));
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { view->RegisterReceipt(false); }), EcClientFacade::kCashSessionClosedCode);
    EXPECT_EQ(StoredReceipts(), 0);
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(Column(view->NewReceiptGrid(), 0), QStringList({"101 Doctor adult", "102 Nurse child"}))
        << "the next payment adds it once";
    // The mark outlives the failed payment although the line is gone. It is used up by the next
    // reset, here the one that Escape makes.
    EXPECT_TRUE(view->ExtraArticleAdded);
    bool handled = false;
    view->HandleEscape(handled);
    EXPECT_FALSE(view->ExtraArticleAdded) << "the next reset resets the lists";
}

TEST_P(PaymentTypeArticleTest, APaymentTypesArticleTheChecksRefuseStoresNothingAndKeepsTheLines)
{
    SetClinicSettings(QStringLiteral("<ShowQorUnit>1</ShowQorUnit><QorUnitIsMandatory>1</QorUnitIsMandatory>"));
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // The unit has one Qor unit, and as the box is mandatory it is preset, which lets the two
    // lines pass the check.
    ASSERT_GT(view->GetQorUnitID(), 0);
    // Emptied after the lines were added, so that the check meets the payment type's article
    // alone.
    view->QorUnitCombo().setCurrentIndex(view->QorUnitCombo().findData(0));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    view->RegisterReceipt(false);
    EXPECT_EQ(dialogs.Texts(), QStringList({"Qor unit not selected"}));
    EXPECT_EQ(StoredReceipts(), 0);
    // The refused article stops the payment, and the lines are those the cashier had added.
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(Column(view->NewReceiptGrid(), 0), QStringList({"101 Doctor adult", "102 Nurse child"}));
}

TEST_P(PaymentTypeArticleTest, AnArticleIsAddedByIdForThePayingPartUnlessTheModuleLacksIt)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    // The second argument is the paying part, so the article goes to the other party although the
    // lines before it belong to the patient.
    EXPECT_EQ(view->AddArticleByID(m_invoiceFee, 1), 1);
    // An id that the module does not have adds nothing and returns 0, and the count of 3 below
    // confirms it.
    EXPECT_EQ(view->AddArticleByID(m_invoiceFee + 1000, 0), 0);
    ASSERT_EQ(view->NewReceipt()->Count(), 3);
    const TTrArticle& line = view->NewReceipt()->Line(2);
    EXPECT_EQ(line.EcArticleCode, QStringLiteral("910"));
    EXPECT_EQ(line.PayingPart, 1);
    EXPECT_EQ(line.Fee, 250000);
    // Column 5 shows the paying part in words, 0 as "Patient" and 1 as "Other".
    EXPECT_EQ(Column(view->NewReceiptGrid(), 5), QStringList({"Patient", "Patient", "Other"}));

    // An article the module no longer sells is not added; the payment goes on without it.
    delete m_frame.data();
    Exec(QStringLiteral("UPDATE ec_articles SET active = FALSE WHERE ec_article_id = %1").arg(m_invoiceFee));
    view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    view->RegisterReceipt(false);
    // The payment type still names the inactive article, yet the receipt is stored with the
    // cashier's two lines.
    EXPECT_EQ(StoredLineRows(), QStringList({LineRow(m_doctorAdult, "3000000", true), LineRow(m_nurseChild, "800000", true)}));
}

INSTANTIATE_TEST_SUITE_P(Backends, PaymentTypeArticleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

TEST_P(NewLineAgreementTest, AfterAPaymentTheUnitsTakeTheLevelTheServerAnswersForTheirAgreement)
{
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    TfrmeconomyOverView* view = OpenWithLineAt(QStringLiteral("Lab"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->NewReceipt()->Line(0).ReimbursementLevel, 1);
    EXPECT_GT(view->ArticleGrid().topLevelItemCount(), 0) << "the articles of level 1";
    EXPECT_TRUE(view->AgreementLabel().text().contains(QStringLiteral("Reimb level: 1")));
    // Meanwhile the agreement has reached the next level.
    Exec(QStringLiteral("UPDATE ec_contracts SET current_reimb_level = 2 WHERE name = 'Region'"));
    // The view learns the new level from the answer to the registration; nothing in between makes
    // it read the agreements.
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    view->RegisterReceipt(false);
    ASSERT_EQ(StoredReceipts(), 1);
    EXPECT_TRUE(view->AgreementLabel().text().contains(QStringLiteral("Reimb level: 2")))
        << view->AgreementLabel().text().toStdString();
    // The items stay at level 1 while the unit now asks for level 2, so its article list becomes
    // empty.
    EXPECT_EQ(view->ArticleGrid().topLevelItemCount(), 0) << "no article is priced for level 2";
}

// The article list "Visits" holds the combined article "Visit at work": Doctor adult paid by the
// patient and Nurse child paid by another party; "Home visit" (Doctor adult) is in no list.
class StructureArticleTest : public CashRegisterPaymentTest {
protected:
    void SetUp() override
    {
        CashRegisterPaymentTest::SetUp();
        if (IsSkipped())
            return;
        // The part of the other party is stored first on purpose. The order in which the parts are
        // added can then be told from the order in which they are stored.
        const int atWork = AddCombined(QStringLiteral("Visit at work"), {{m_nurseChild, 1}, {m_doctorAdult, 0}});
        m_homeVisit = AddCombined(QStringLiteral("Home visit"), {{m_doctorAdult, 0}});
        Exec(QStringLiteral("INSERT INTO ec_category_structure_articles (ec_category_id, ec_structure_article_id, "
                            "sort_order) VALUES (%1, %2, 1)")
                 .arg(m_visits)
                 .arg(atWork));
        m_acme = Id(QStringLiteral("INSERT INTO addresses (name) VALUES ('Acme AB') RETURNING address_id"));
    }
    // The pairs are article and paying part. Their position in the list becomes the sort order,
    // counted from 1.
    int AddCombined(const QString& name, const QList<std::pair<int, int>>& parts)
    {
        const int combined = Id(QStringLiteral("INSERT INTO ec_structure_articles (ec_module_id, name) VALUES (%1, '%2') "
                                               "RETURNING ec_structure_article_id")
                                    .arg(m_clinic)
                                    .arg(name));
        for (int order = 0; order < parts.size(); ++order)
            Exec(QStringLiteral("INSERT INTO ec_structure_article_links (ec_structure_article_id, ec_article_id, paying_part, "
                                "sort_order) VALUES (%1, %2, %3, %4)")
                     .arg(combined)
                     .arg(parts.at(order).first)
                     .arg(parts.at(order).second)
                     .arg(order + 1));
        return combined;
    }
    // The view for Märta, the address list answering with the address (none: Cancel).
    TfrmeconomyOverView* OpenForMarta(std::optional<int> address)
    {
        TfrmeconomyOverView* view = OpenFromAction();
        if (!view)
            return nullptr;
        view->SetParty(&m_party);
        // Answers for the dialog of the address list. Without a value it behaves like Cancel, so
        // the tests decide whether a company can be found.
        view->OtherPayingParty().ChooseAddress = [address] { return address; };
        view->ChangePatient(m_marta);
        // The first combined article is made current at once, so a test can send its key without
        // selecting.
        view->StructureArticleGrid().setCurrentItem(view->StructureArticleGrid().topLevelItem(0));
        return view;
    }
    // The same with the article list "All": every combined article, by name.
    TfrmeconomyOverView* OpenForMartaWithAll()
    {
        TfrmeconomyOverView* view = OpenForMarta(std::nullopt);
        if (view) {
            // 0 is the data of the entry "All", by which it is found whatever number its text has.
            view->CategoryCombo().setCurrentIndex(view->CategoryCombo().findData(0));
            view->ApplyCategory();
        }
        return view;
    }
    // Lines stored without a receipt: their article and company.
    QStringList PendingLines()
    {
        return Rows(QStringLiteral("SELECT ec_article_id, COALESCE(address_id, 0) FROM tr_articles WHERE tr_main_id IS NULL "
                                   "ORDER BY tr_article_id"));
    }

    int m_acme = 0;
    int m_homeVisit = 0;
};

TEST_P(StructureArticleTest, TypingSearchesTheCombinedArticlesByIdFromADigitOnElseByNameUntilEscape)
{
    TfrmeconomyOverView* view = OpenForMartaWithAll();
    ASSERT_NE(view, nullptr);
    QTreeWidget& grid = view->StructureArticleGrid();
    const auto type = [&grid](const QString& keys) {
        for (const QChar key : keys)
            Type(grid, key.toUpper().unicode(), QString(key));
    };
    // "OME" stands inside "Home visit", so case does not matter and the text need not begin the
    // name.
    type(QStringLiteral("OME"));
    EXPECT_EQ(Column(grid, 1), QStringList({"Home visit"}));
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("LabelStructSearch"))->text(), QStringLiteral("Search: OME"));
    // One backspace for each of the three letters; with the search empty the label is hidden
    // again.
    for (int i = 0; i < 3; ++i)
        Type(grid, Qt::Key_Backspace);
    EXPECT_EQ(Column(grid, 1), QStringList({"Home visit", "Visit at work"}));
    EXPECT_TRUE(view->findChild<QLabel*>(QStringLiteral("LabelStructSearch"))->isHidden());
    // Once a digit has started the id search the x is added to it as well. No id contains it, and
    // taking it away finds the article again.
    type(QString::number(m_homeVisit) + QStringLiteral("x"));
    EXPECT_EQ(Column(grid, 1), QStringList()) << "a digit starts the id search, which every key edits";
    Type(grid, Qt::Key_Backspace);
    EXPECT_EQ(Column(grid, 1), QStringList({"Home visit"}));
    bool handled = false;
    view->HandleEscape(handled);
    // Escape empties the id search and brings back the full list, as it does for the article list.
    EXPECT_EQ(Column(grid, 1), QStringList({"Home visit", "Visit at work"}));
}

TEST_P(StructureArticleTest, TheCombinedPreviewShowsEachPartWithItsItemsOnGreyPlus)
{
    TfrmeconomyOverView* view = OpenForMartaWithAll();
    ASSERT_NE(view, nullptr);
    QTreeWidget& grid = view->StructureArticleGrid();
    TEcListPreview& preview = view->StructureArticlePreview();
    EXPECT_FALSE(preview.IsOpen());
    grid.setCurrentItem(grid.findItems(QStringLiteral("Visit at work"), Qt::MatchExactly, 1).value(0));
    TypeOnKeypad(grid, Qt::Key_Plus, QStringLiteral("+"));
    ASSERT_TRUE(preview.IsOpen());
    EXPECT_FALSE(view->ArticlePreview().IsOpen()) << "each list its own preview";
    const QStringList nurseChild = {QString::number(m_nurseChild), QStringLiteral("Nurse child")};
    const QStringList doctorAdult = {QString::number(m_doctorAdult), QStringLiteral("Doctor adult")};
    // The parts stand in their stored order, the nurse first, each with its id and name followed
    // by its items. The payment sorts the patient's part to the front, the preview does not.
    EXPECT_EQ(
        PreviewTable(preview),
        QList<QStringList>(
            {nurseChild, {"Nurse", ">150.00"}, {"Child", ">80.00"}, doctorAdult, {"Doctor", ">200.00"}, {"Adult", ">100.00"}}));
    grid.setCurrentItem(grid.findItems(QStringLiteral("Home visit"), Qt::MatchExactly, 1).value(0));
    // The preview follows the row in focus while it is open.
    EXPECT_EQ(PreviewTable(preview), QList<QStringList>({doctorAdult, {"Doctor", ">200.00"}, {"Adult", ">100.00"}}));
    EXPECT_EQ(Column(grid, 1), QStringList({"Home visit", "Visit at work"})) << "the keys search nothing";
    TypeOnKeypad(grid, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_FALSE(preview.IsOpen());
    EXPECT_EQ(view->NewReceipt(), nullptr);
}

TEST_P(StructureArticleTest, CombinedArticlesScreenshot)
{
    TfrmeconomyOverView* view = OpenForMarta(std::nullopt);
    ASSERT_NE(view, nullptr);
    view->resize(1000, 620);
    view->show();
    view->ArticlePages().setCurrentIndex(1);
    QTreeWidget& grid = view->StructureArticleGrid();
    grid.setCurrentItem(grid.topLevelItem(0));
    TypeOnKeypad(grid, Qt::Key_Plus, QStringLiteral("+"));
    QCoreApplication::processEvents();
    const QImage image = view->grab().toImage();
    if (const QByteArray path = qgetenv("QOR_COMBINED_ARTICLES_SCREENSHOT"); !path.isEmpty())
        image.save(QString::fromLocal8Bit(path));
    const QTextBrowser& preview = view->StructureArticlePreview().View();
    ASSERT_TRUE(preview.isVisibleTo(view));
    const QRect area(preview.mapTo(view, QPoint(0, 0)), preview.size());
    // The blank colour is taken from the preview's own palette, as the text view need not share
    // the colours of the view around it.
    EXPECT_GT(test::InkPixels(image, area.intersected(image.rect()), preview.palette().color(QPalette::Base)), 100);
}

TEST_P(StructureArticleTest, TheListsCombinedArticlesAddTheirPartsThePatientsFirst)
{
    TfrmeconomyOverView* view = OpenForMarta(std::nullopt);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Column(view->StructureArticleGrid(), 1), QStringList({"Visit at work"})) << "the unit's article list";
    view->CategoryCombo().setCurrentIndex(view->CategoryCombo().findData(0));
    view->ApplyCategory();
    EXPECT_EQ(Column(view->StructureArticleGrid(), 1), QStringList({"Home visit", "Visit at work"})) << "all, by name";
    view->StructureArticleGrid().setCurrentItem(view->StructureArticleGrid().topLevelItem(1));
    // Insert adds the parts and stops there, so no payment dialog has to be armed.
    Type(view->StructureArticleGrid(), Qt::Key_Insert);
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(Column(view->NewReceiptGrid(), 0), QStringList({"101 Doctor adult", "102 Nurse child"}));
    EXPECT_EQ(Column(view->NewReceiptGrid(), 5), QStringList({"Patient", "Other"}));
    // The payment notes that it holds a line for the other party, which is what makes a second
    // payment necessary later.
    EXPECT_TRUE(view->NewReceipt()->OtherPartFlag);
    EXPECT_EQ(StoredReceipts(), 0) << "Insert only adds";
}

// The first entry of the module menu as the main window offers it: false when it is disabled.
bool TriggerModuleMenuAdd(TfrmeconomyOverView& view)
{
    QMenu* menu = view.GetModuleMenu(nullptr);
    // No menu and a disabled entry both mean that nothing can be added, so callers get one false
    // for the two.
    if (!menu || !menu->actions().at(0)->isEnabled())
        return false;
    menu->actions().at(0)->trigger();
    return true;
}

TEST_P(StructureArticleTest, TheModuleMenuAddsTheCombinedArticleInFocus)
{
    TfrmeconomyOverView* view = OpenForMarta(std::nullopt);
    ASSERT_NE(view, nullptr);
    view->StructureArticleGrid().setCurrentItem(view->StructureArticleGrid().topLevelItem(0));
    // The entry acts on the list that has the focus, so the grid needs it in addition to a current
    // row.
    view->StructureArticleGrid().setFocus();
    ASSERT_TRUE(TriggerModuleMenuAdd(*view));
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(Column(view->NewReceiptGrid(), 0), QStringList({"101 Doctor adult", "102 Nurse child"}));
    EXPECT_EQ(StoredReceipts(), 0) << "the entry only adds";
}

TEST_P(StructureArticleTest, EnterRegistersThePatientsPartThenTheOtherPartysUnlessTheModuleSavesItForTheCompany)
{
    // With automatic saving the other party's part is stored for the company and one receipt is
    // enough. Where no company can be found, the second payment dialog comes as it does without
    // the setting.
    const struct Case {
        const char* what;
        bool autoSave;
        bool sessionCompany; // chosen with "Company" before
        bool companyListed;  // the address list answers with the company when asked
        int receipts;
        bool pendingForAcme;
    } cases[] = {
        {"no automatic save: two payments", false, false, false, 2, false},
        {"the session's company", true, true, false, 1, true},
        {"the company asked for", true, false, true, 1, true},
        {"no company given: the payment dialog", true, false, false, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetClinicSettings(c.autoSave ? QStringLiteral("<AutoSaveOthersPartOfStrArticle>1</AutoSaveOthersPartOfStrArticle>")
                                     : QString());
        TfrmeconomyOverView* view = OpenForMarta(c.companyListed ? std::optional(m_acme) : std::nullopt);
        ASSERT_NE(view, nullptr);
        if (c.sessionCompany) {
            view->OtherPayingParty().ChooseAddress = [this] { return std::optional(m_acme); };
            view->ChooseCompany();
            // From here on the address list answers with Cancel, so a company in the result must
            // be the one the session already had.
            view->OtherPayingParty().ChooseAddress = [] { return std::optional<int>(); };
        }
        test::OnNextModal<TFormPaymentType>([&c](TFormPaymentType& first) {
            // A second payment dialog is expected in these cases. It is armed before the first is
            // answered, because it opens as soon as that one closes.
            if (c.receipts == 2)
                AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
            first.Grid().setCurrentItem(first.Grid().findItems(QStringLiteral("Card"), Qt::MatchContains, 0).value(0));
            first.findChild<QPushButton*>(QStringLiteral("btnRegisterWithoutPrinting"))->click();
        });
        Type(view->StructureArticleGrid(), Qt::Key_Return);
        EXPECT_EQ(StoredReceipts(), c.receipts);
        // The nurse's line waits for the company without a receipt; the doctor's line is in the
        // patient's receipt and not listed here.
        EXPECT_EQ(PendingLines(),
                  c.pendingForAcme ? QStringList({QStringLiteral("%1|%2").arg(m_nurseChild).arg(m_acme)}) : QStringList());
        EXPECT_EQ(view->NewReceipt(), nullptr);
        delete m_frame.data();
        ForgetReceipts();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, StructureArticleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The patient panel's start dialogues: Desk 1 asks for the care provider, so "By whom and
// where" is offered.
class StartDialogueTest : public CashRegisterPaymentTest {
protected:
    TfrmeconomyOverView* OpenAsking(const QString& resetDialogues)
    {
        // The care provider box has to be shown, since "By whom and where" has something to ask
        // only then.
        SetClinicSettings(QStringLiteral("<ShowLiable>1</ShowLiable>") + resetDialogues);
        TfrmeconomyOverView* view = OpenFromAction();
        if (view)
            view->SetParty(&m_party);
        return view;
    }
    // The next "By whom and where" confirmed on the unit of its first row; counted.
    void ConfirmWhoAndWhere()
    {
        // Arms one showing. The counter tells whether it was used, so a dialog that failed to come
        // is noticed.
        test::OnNextModal<TFormWhoAndWhere>([this](TFormWhoAndWhere& dialog) {
            ++m_whoAndWhereShown;
            dialog.OkButton().click();
        });
    }
    int m_whoAndWhereShown = 0;
};

TEST_P(StartDialogueTest, ThePatientButtonAndPictureAskByWhomAndWhereOnceAPatientIsPicked)
{
    TfrmeconomyOverView* view = OpenAsking(QStringLiteral("<OpenWhoAndWhereDialogueOnReset>1</OpenWhoAndWhereDialogueOnReset>"));
    ASSERT_NE(view, nullptr);
    {
        GroupPatients cancelled({});
        // The finder has no patient and answers like Cancel, which has to end the start dialogue
        // before its second step.
        view->findChild<QPushButton*>(QStringLiteral("ButtonOpenPatient"))->click();
    }
    EXPECT_EQ(m_whoAndWhereShown, 0) << "no patient, no start dialogue";
    {
        GroupPatients finder({m_marta});
        ConfirmWhoAndWhere();
        view->findChild<QPushButton*>(QStringLiteral("ButtonOpenPatient"))->click();
    }
    EXPECT_EQ(view->Session().Patient.PatientID, m_marta);
    EXPECT_EQ(m_whoAndWhereShown, 1);
    // Remembered on the view, so the next patient in the same registration is loaded without the
    // question.
    EXPECT_TRUE(view->WhoAndWhereAsked);
    {
        // Answered already until the next registration.
        GroupPatients finder({m_karl});
        auto* picture = view->findChild<QLabel*>(QStringLiteral("ImagePatient"));
        ASSERT_NE(picture, nullptr);
        // The picture reacts to a double click as the button does to a click. The place within the
        // picture does not matter.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                                Qt::NoModifier);
        QCoreApplication::sendEvent(picture, &doubleClick);
    }
    EXPECT_EQ(view->Session().Patient.PatientID, m_karl);
    EXPECT_EQ(m_whoAndWhereShown, 1);
}

TEST_P(StartDialogueTest, TheResetAsksForThePatientAndByWhomAndWhereAsTheModuleAsks)
{
    // The second question waits for the patient. If one is due and is not asked for, "By whom and
    // where" is left out, as in the fifth case; with no patient due it comes on its own. "Start"
    // asks for both whatever the settings say.
    const struct Case {
        const char* settings;
        bool pending; // a patient is due
        bool asked;   // "By whom and where" answered
        bool forced;  // "&Start"
        bool patientAsked;
        bool whoAndWhereShown;
    } cases[] = {
        {"", true, false, false, false, false},
        {"", true, true, true, true, true},
        {"<OpenPatientDialogueOnReset>1</OpenPatientDialogueOnReset>", true, false, false, true, false},
        {"<OpenPatientDialogueOnReset>1</OpenPatientDialogueOnReset>", false, false, false, false, false},
        {"<OpenWhoAndWhereDialogueOnReset>1</OpenWhoAndWhereDialogueOnReset>", true, false, false, false, false},
        {"<OpenWhoAndWhereDialogueOnReset>1</OpenWhoAndWhereDialogueOnReset>", false, false, false, false, true},
        {"<OpenWhoAndWhereDialogueOnReset>1</OpenWhoAndWhereDialogueOnReset>", false, true, false, false, false},
        {"<OpenPatientDialogueOnReset>1</OpenPatientDialogueOnReset>"
         "<OpenWhoAndWhereDialogueOnReset>1</OpenWhoAndWhereDialogueOnReset>",
         true, false, false, true, true},
        {"<OpenPatientDialogueOnReset>1</OpenPatientDialogueOnReset>"
         "<OpenWhoAndWhereDialogueOnReset>1</OpenWhoAndWhereDialogueOnReset>",
         true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + (c.pending ? " pending" : "") + (c.asked ? " asked" : "") +
                     (c.forced ? " forced" : ""));
        TfrmeconomyOverView* view = OpenAsking(QString::fromLatin1(c.settings));
        ASSERT_NE(view, nullptr);
        // Both marks are set by hand, replacing what opening the view left in them.
        view->PatientDialoguePending = c.pending;
        view->WhoAndWhereAsked = c.asked;
        m_whoAndWhereShown = 0;
        GroupPatients finder({m_marta});
        // Armed only where the dialog is expected, so no handler is left over for a dialog of the
        // next round.
        if (c.whoAndWhereShown)
            ConfirmWhoAndWhere();
        view->StartDialogue(c.forced);
        EXPECT_EQ(view->Session().Patient.PatientID, c.patientAsked ? m_marta : 0);
        EXPECT_EQ(m_whoAndWhereShown, c.whoAndWhereShown ? 1 : 0);
        // The answer is kept: true if it had been given before or was given now.
        EXPECT_EQ(view->WhoAndWhereAsked, c.asked || c.whoAndWhereShown);
        delete m_frame.data();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, StartDialogueTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// Märta at Desk 1 with the companies of the address register and her relatives.
class OtherPayingPartyTest : public EcCashRegisterViewTest {
protected:
    int AddCompany(const QString& name)
    {
        // Each company gets the same address lines, so a test recognises one by its name and the
        // second line by "Box 12".
        return SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, address1, address2, zip_code, city) VALUES "
                                             "(:name, 'Industrivägen 4', 'Box 12', '123 45', 'Solna') RETURNING address_id"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }
    // The view with Märta, the address list answering with the address (none: Cancel).
    TfrmeconomyOverView* OpenForMarta(std::optional<int>& chosenAddress)
    {
        TfrmeconomyOverView* view = OpenFromAction();
        if (!view)
            return nullptr;
        view->SetParty(&m_party);
        // Captured by reference, so a test can change the answer after the view has been opened.
        // The variable has to exist as long as the view may ask.
        view->OtherPayingParty().ChooseAddress = [&chosenAddress] { return chosenAddress; };
        view->ChangePatient(m_marta);
        return view;
    }
    QStringList StoredPayers()
    {
        // Patient, relative and company with 0 for none. No row at all means that nothing was ever
        // stored for the patient.
        return Rows(QStringLiteral("SELECT patient_id, COALESCE(relative_id, 0), COALESCE(address_id, 0) FROM "
                                   "ec_patient_default_payers ORDER BY patient_id"));
    }
    static void Click(QWidget& view, const QString& name)
    {
        QPushButton* button = view.findChild<QPushButton*>(name);
        // A missing button ends this helper; a disabled one is reported, as clicking it would do
        // nothing.
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_TRUE(button->isEnabled()) << name.toStdString();
        button->click();
    }
};

TEST_P(OtherPayingPartyTest, APresetCompanyIsStoredForThePatientOnceAndShownInItsLabels)
{
    const int acme = AddCompany(QStringLiteral("Acme AB"));
    std::optional<int> chosen = acme;
    TfrmeconomyOverView* view = OpenForMarta(chosen);
    ASSERT_NE(view, nullptr);
    Click(*view, QStringLiteral("ButtonSelectPresetCompany"));
    EXPECT_EQ(StoredPayers(), QStringList({QStringLiteral("%1|0|%2").arg(m_marta).arg(acme)}));
    // The mark sets a company stored for the patient apart from one chosen for a single payment.
    EXPECT_TRUE(view->Session().Company.IsPreset);
    EXPECT_EQ(view->OtherPayingParty().PresetCompanyLabel().text(), QStringLiteral("Acme AB"));
    EXPECT_EQ(view->OtherPayingParty().PresetCompanyAddress2().text(), QStringLiteral("Box 12"));
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("LabelCompanyName"))->text(), QStringLiteral("Acme AB"));
    // The row is removed by hand. If choosing the same company stored it a second time, it would
    // be there again.
    Exec(QStringLiteral("DELETE FROM ec_patient_default_payers"));
    Click(*view, QStringLiteral("ButtonSelectPresetCompany"));
    EXPECT_TRUE(StoredPayers().isEmpty()) << "the same company again stores nothing";
}

TEST_P(OtherPayingPartyTest, ACompanyChosenForThePaymentIsNeitherStoredNorPreset)
{
    const int acme = AddCompany(QStringLiteral("Acme AB"));
    std::optional<int> chosen = acme;
    TfrmeconomyOverView* view = OpenForMarta(chosen);
    ASSERT_NE(view, nullptr);
    QToolButton* viewCompany = view->findChild<QToolButton*>(QStringLiteral("ToolButtonViewCompany"));
    EXPECT_FALSE(viewCompany->isEnabled());
    Click(*view, QStringLiteral("ButtonOpenCompany"));
    EXPECT_EQ(view->Session().Company.AddressID, acme);
    EXPECT_FALSE(view->Session().Company.IsPreset);
    // Chosen for this payment: the session has the company, but the patient's stored payer and the
    // preset labels stay as they were.
    EXPECT_TRUE(StoredPayers().isEmpty());
    EXPECT_TRUE(view->OtherPayingParty().PresetCompanyLabel().text().isEmpty());
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("LabelCompanyName"))->text(), QStringLiteral("Acme AB"));
    ASSERT_TRUE(viewCompany->isEnabled());
    m_executed.clear();
    viewCompany->click();
    ASSERT_EQ(m_executed.size(), 1);
    TZVOpenModuleCommand command;
    command.Parse(m_executed.first());
    const TZVParamList& params = command.ParamCommand().ParamList();
    EXPECT_EQ(params.GetParam(QStringLiteral("Name")), QStringLiteral("CompanyInvoice"));
    EXPECT_EQ(params.GetParam(QStringLiteral("AddressID")), QString::number(acme));
    EXPECT_EQ(params.GetParam(QStringLiteral("AddressName")), QStringLiteral("Acme AB"));
    EXPECT_EQ(params.GetParam(QStringLiteral("EcCashRegName")), QStringLiteral("Desk 1"));
    // The company is opened as such and not through a receipt, so the command must not carry the
    // parameter at all, which is different from carrying an empty one.
    EXPECT_EQ(params.IndexOfParam(QStringLiteral("TrMainID")), -1);

    Click(*view, QStringLiteral("ButtonCloseCompany"));
    EXPECT_EQ(view->Session().Company.AddressID, 0);
    EXPECT_TRUE(view->findChild<QLabel*>(QStringLiteral("LabelCompanyName"))->text().isEmpty());
    EXPECT_FALSE(viewCompany->isEnabled());

    // A double click on the company picture chooses as "Company" does.
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QCoreApplication::sendEvent(view->findChild<QLabel*>(QStringLiteral("ImageCompany")), &doubleClick);
    EXPECT_EQ(view->Session().Company.AddressID, acme);
    EXPECT_FALSE(view->Session().Company.IsPreset);
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("LabelCompanyName"))->text(), QStringLiteral("Acme AB"));
}

TEST_P(OtherPayingPartyTest, TheRelativeIsTheOnlyOneOrTheOneChosenAndIsStoredWithTheCompany)
{
    const int acme = AddCompany(QStringLiteral("Acme AB"));
    // The patient starts with a stored company and no relative. The rows below then show that
    // choosing a relative leaves the company in place.
    SetDefaultPayer(m_marta, 0, acme);
    std::optional<int> chosen;
    TfrmeconomyOverView* view = OpenForMarta(chosen);
    ASSERT_NE(view, nullptr);
    {
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        // Without a relative there is nothing to choose from, and the message takes the place of
        // the dialog.
        Click(*view, QStringLiteral("ButtonSelectPresetRelative"));
        EXPECT_EQ(dialogs.Texts(), QStringList({"No relative found for current patient."}));
    }
    const int sven = AddRelative(m_marta, QStringLiteral("Öberg, Sven"), QStringLiteral("Uppsala"));
    Click(*view, QStringLiteral("ButtonSelectPresetRelative"));
    EXPECT_EQ(view->Session().Relative.RelativeID, sven) << "the only relative, without a dialog";
    EXPECT_EQ(StoredPayers(), QStringList({QStringLiteral("%1|%2|%3").arg(m_marta).arg(sven).arg(acme)}));
    EXPECT_EQ(view->OtherPayingParty().RelativeLabels().at(0)->text(), QStringLiteral("Öberg, Sven"));
    EXPECT_EQ(view->OtherPayingParty().RelativeLabels().at(3)->text(), QStringLiteral("Uppsala"));

    const int eva = AddRelative(m_marta, QStringLiteral("Andersson, Eva"), QStringLiteral("Lund"));
    // With two relatives the choice has to be made. The list is in name order, so the one added
    // last stands first.
    test::OnNextModal<TFormSelectRelative>([](TFormSelectRelative& dialog) {
        EXPECT_EQ(dialog.RelativeList().item(0)->text(), QStringLiteral("Andersson, Eva"));
        dialog.RelativeList().setCurrentRow(0);
        dialog.accept();
    });
    Click(*view, QStringLiteral("ButtonSelectPresetRelative"));
    EXPECT_EQ(StoredPayers(), QStringList({QStringLiteral("%1|%2|%3").arg(m_marta).arg(eva).arg(acme)}));
}

TEST_P(OtherPayingPartyTest, ClearingTakesThePayerFromThePatientAndTheSession)
{
    const int acme = AddCompany(QStringLiteral("Acme AB"));
    std::optional<int> chosen;
    TfrmeconomyOverView* view = OpenForMarta(chosen);
    ASSERT_NE(view, nullptr);
    // Clearing what was not stored writes no empty row.
    Click(*view, QStringLiteral("ButtonClearPresetCompany"));
    EXPECT_TRUE(StoredPayers().isEmpty()) << "nothing stored, nothing saved";

    const int sven = AddRelative(m_marta, QStringLiteral("Öberg, Sven"), QStringLiteral("Uppsala"));
    SetDefaultPayer(m_marta, sven, acme);
    // The payer was stored behind the view's back. Going to another patient and back makes the
    // view read it.
    view->ChangePatient(m_karl);
    view->ChangePatient(m_marta);
    ASSERT_EQ(view->Session().Company.AddressID, acme);
    ASSERT_TRUE(view->Session().Company.IsPreset);
    EXPECT_EQ(view->OtherPayingParty().PresetCompanyLabel().text(), QStringLiteral("Acme AB"));
    Click(*view, QStringLiteral("ButtonClearPresetCompany"));
    // Just the company goes; the relative in the same row is kept until its own button clears it.
    EXPECT_EQ(StoredPayers(), QStringList({QStringLiteral("%1|%2|0").arg(m_marta).arg(sven)}));
    EXPECT_EQ(view->Session().Company.AddressID, 0);
    EXPECT_TRUE(view->OtherPayingParty().PresetCompanyLabel().text().isEmpty());
    Click(*view, QStringLiteral("ButtonClearPresetRelative"));
    // The row remains with two zeros and is not deleted.
    EXPECT_EQ(StoredPayers(), QStringList({QStringLiteral("%1|0|0").arg(m_marta)}));
    EXPECT_EQ(view->Session().Relative.RelativeID, 0);
    EXPECT_TRUE(view->OtherPayingParty().RelativeLabels().at(0)->text().isEmpty());

    view->ChangePatient(0);
    EXPECT_FALSE(view->findChild<QPushButton*>(QStringLiteral("ButtonSelectPresetCompany"))->isEnabled())
        << "no patient, no preset";
}

TEST_P(OtherPayingPartyTest, AChosenCompanyNarrowsTheUnitsToItsAgreementWhereTheModuleAsks)
{
    const int acme = AddCompany(QStringLiteral("Acme AB"));
    Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
    // Run while "Region" is the module's one agreement. "Other" is added afterwards and therefore
    // belongs to no company.
    Exec(QStringLiteral("UPDATE ec_contracts SET address_id = %1").arg(acme));
    const int other = Id(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name) VALUES (%1, 'Other') RETURNING "
                                        "ec_contract_id")
                             .arg(m_clinic));
    Exec(QStringLiteral("INSERT INTO ec_units (ec_module_id, name, ec_contract_id) VALUES (%1, 'Xray', %2)")
             .arg(m_clinic)
             .arg(other));
    // Cuts the agreement off the text, so "Lab - Region" is compared as "Lab".
    const auto units = [](TfrmeconomyOverView& view) {
        QStringList names;
        for (int index = 0; index < view.EcUnitCombo().count(); ++index)
            names << view.EcUnitCombo().itemText(index).section(QStringLiteral(" - "), 0, 0);
        return names;
    };
    for (const bool byCompany : {false, true}) {
        SCOPED_TRACE(byCompany);
        SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>") +
                          (byCompany ? QStringLiteral("<SetEcContractByAddressID>1</SetEcContractByAddressID>") : QString()));
        std::optional<int> chosen = acme;
        TfrmeconomyOverView* view = OpenForMarta(chosen);
        ASSERT_NE(view, nullptr);
        const QStringList every = {"Lab", "Reception", "Xray"};
        EXPECT_EQ(units(*view), byCompany ? QStringList({"Reception"}) : every)
            << "a patient without company: the units without an agreement";
        // Reception is in both lists, so it can stay the chosen unit when the company narrows
        // them.
        view->EcUnitCombo().setCurrentIndex(view->EcUnitCombo().findText(QStringLiteral("Reception")));
        Click(*view, QStringLiteral("ButtonOpenCompany"));
        EXPECT_EQ(units(*view), byCompany ? QStringList({"Lab", "Reception"}) : every)
            << "the company's agreement's units, then those without an agreement";
        EXPECT_EQ(view->GetEcUnitText(), QStringLiteral("Reception")) << "the chosen unit stays";
        // Without the company the units go back to those that need no agreement, and without the
        // setting they have not changed at any point.
        view->ClearSessionCompany();
        EXPECT_EQ(units(*view), byCompany ? QStringList({"Reception"}) : every);
        delete m_frame.data();
    }
}

TEST_P(OtherPayingPartyTest, OpenCasebookOpensTheLoadedPatientsCasebookWithoutPopUps)
{
    std::optional<int> chosen;
    TfrmeconomyOverView* view = OpenForMarta(chosen);
    ASSERT_NE(view, nullptr);
    QToolButton* open = view->findChild<QToolButton*>(QStringLiteral("ToolButtonOpenCaseBook"));
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(open->isEnabled());
    // Commands from loading the patient are dropped, so that the one found is from the click.
    m_executed.clear();
    open->click();
    ASSERT_EQ(m_executed.size(), 1);
    TZVMacroCommand command;
    command.Parse(m_executed.first());
    EXPECT_EQ(command.Journal().PatientID(), m_marta);
    EXPECT_EQ(command.Journal().JournalTypeID(), -1);
    // Asked for by the cashier in the middle of a payment, the casebook is to open without its
    // pop-ups.
    EXPECT_FALSE(command.Journal().ShowPopUps());
    view->ChangePatient(0);
    EXPECT_FALSE(open->isEnabled()) << "nor without a patient";
}

INSTANTIATE_TEST_SUITE_P(Backends, OtherPayingPartyTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The patient card's codes in the code systems linked to the module, with the alert image of
// the link that asks for it.
TEST_P(PatientStatusTest, ThePatientsCodesInTheModuleFollowTheRebates)
{
    // Three rows belong together: the code system as a term, the patient's code in it, and the
    // link to the module that says whether it raises an alert.
    const auto codeSystem = [this](const QString& name, const QString& code, bool alert) {
        const int term = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
                             .Bind(QStringLiteral("name"), name)
                             .ExecScalar()
                             .toInt();
        Exec(QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) VALUES ('patient', %1, %2, "
                            "'%3')")
                 .arg(m_marta)
                 .arg(term)
                 .arg(code));
        Exec(QStringLiteral("INSERT INTO ec_module_pat_code_systems (ec_module_id, patient_code_sys_id, alert) VALUES "
                            "(%1, %2, %3)")
                 .arg(m_clinic)
                 .arg(term)
                 .arg(alert ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
    };
    codeSystem(QStringLiteral("Region"), QStringLiteral("AB"), false);
    codeSystem(QStringLiteral("Blood group"), QStringLiteral("0 RhD-"), true);
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    ShowMarta(*view);
    const QStringList rows = StatusRows(*view);
    ASSERT_GE(rows.size(), 2);
    // The codes come after the rebates and among themselves by name, although "Region" was stored
    // first. The code stands in the info field, and the alert mark depends on the link and not on
    // the code.
    EXPECT_EQ(rows.mid(rows.size() - 2), QStringList({"!|Blood group|0 RhD-||", "|Region|AB||"}));
    const QTreeWidget& grid = view->PatientPanel().StatusGrid();
    // The box shows one row for each entry of the list, so the two can be compared from the end.
    ASSERT_EQ(grid.topLevelItemCount(), rows.size());
    const QTreeWidgetItem* blood = grid.topLevelItem(grid.topLevelItemCount() - 2);
    EXPECT_EQ(blood->text(1), QStringLiteral("Blood group"));
    EXPECT_EQ(blood->text(2), QStringLiteral("0 RhD-"));
    // The alert is shown as an icon in column 0, and its neighbour without an alert has none.
    EXPECT_FALSE(blood->icon(0).isNull()) << "the alert image";
    EXPECT_TRUE(grid.topLevelItem(grid.topLevelItemCount() - 1)->icon(0).isNull());
}

TEST_P(PatientStatusTest, EditStoresThePatientsFeeCategoriesAndShowsThePatientAgain)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    ShowMarta(*view);
    QPushButton& edit = view->PatientPanel().EditRebatesButton();
    ASSERT_TRUE(edit.isEnabled());
    int shown = 0;
    test::OnNextModal<TFormEditPatientRebate>([&shown](TFormEditPatientRebate& dialog) {
        QTreeWidget& grid = dialog.Grid();
        shown = grid.topLevelItemCount();
        const QList<QTreeWidgetItem*> found = grid.findItems(QStringLiteral("Discount"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        grid.setCurrentItem(found.first());
        // The value is written into the cell directly, and the OK button is what stores it.
        found.first()->setText(TFormEditPatientRebate::colData, QStringLiteral("D-2"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
    });
    edit.click();
    EXPECT_EQ(shown, SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM ec_patient_rebates WHERE patient_id = %1 AND "
                                                   "ec_module_id = %2")
                                        .arg(m_marta)
                                        .arg(m_clinic))
                         .ExecScalar()
                         .toInt())
        << "the module's rebates, the expired one too";
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT r.data FROM ec_patient_rebates r JOIN ec_items i ON i.ec_item_id = "
                                            "r.ec_item_id WHERE i.name = 'Discount'"))
                  .ExecScalar()
                  .toString(),
              QStringLiteral("D-2"));
    // The box was filled again after the dialog, so the new text is already in its row.
    EXPECT_TRUE(StatusRows(*view).contains(QStringLiteral("|Discount||D-2|")));

    // Cancel stores nothing; without a rebate listed there is nothing to edit.
    test::OnNextModal<TFormEditPatientRebate>([](TFormEditPatientRebate& dialog) {
        // Changed in the dialog and then cancelled, so a search for the text must find no row in
        // the database.
        dialog.Grid().topLevelItem(0)->setText(TFormEditPatientRebate::colData, QStringLiteral("X"));
        dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    });
    edit.click();
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM ec_patient_rebates WHERE data = 'X'")).ExecScalar().toInt(), 0);
    // The button depends on the rebates listed. The patient is cleared and shown again, because
    // the box is filled when a patient is shown.
    Exec(QStringLiteral("DELETE FROM ec_patient_rebates"));
    ClearPatient(*view);
    ShowMarta(*view);
    EXPECT_FALSE(edit.isEnabled());
}

// A private care module that narrows its units to an agreement's: "Lab" under "Region" (of the
// company Vård AB), "Ward" under "County", "Reception" under none.
class AgreementUnitsTest : public EcCashRegisterViewTest {
protected:
    void SetUp() override
    {
        EcCashRegisterViewTest::SetUp();
        if (IsSkipped())
            return;
        // Both settings are needed: private care gives the units their agreements, and the second
        // one lets a company decide which units are offered.
        SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"
                                         "<SetEcContractByAddressID>1</SetEcContractByAddressID>"));
        Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
        const int county = Id(QStringLiteral("INSERT INTO ec_contracts (ec_module_id, name) VALUES (%1, 'County') "
                                             "RETURNING ec_contract_id")
                                  .arg(m_clinic));
        m_ward = Id(QStringLiteral("INSERT INTO ec_units (ec_module_id, name, ec_contract_id) VALUES (%1, 'Ward', %2) "
                                   "RETURNING ec_unit_id")
                        .arg(m_clinic)
                        .arg(county));
        m_company = Id(QStringLiteral("INSERT INTO addresses (name, address1, zip_code, city, state, phone_number) VALUES "
                                      "('Vård AB', 'Gatan 1', '123 45', 'Solna', 'Stockholm', '08-55') RETURNING "
                                      "address_id"));
        // One of the two agreements belongs to the company, so choosing the company leads to
        // "Region" and leaves "County" without one.
        Exec(QStringLiteral("UPDATE ec_contracts SET address_id = %1 WHERE name = 'Region'").arg(m_company));
    }

    // The agreement of the row the picker offers.
    static void OnNextAgreement(const QString& name)
    {
        // The name is looked for in all columns, so the helper does not depend on where the picker
        // shows it.
        test::OnNextModal<TFormSelectEcContract>([name](TFormSelectEcContract& form) {
            QTreeWidget& grid = form.Grid();
            for (int row = 0; row < grid.topLevelItemCount(); ++row)
                for (int column = 0; column < grid.columnCount(); ++column)
                    if (grid.topLevelItem(row)->text(column) == name)
                        grid.setCurrentItem(grid.topLevelItem(row));
            form.accept();
        });
    }

    int m_ward = 0;
    int m_company = 0;
};

TEST_P(AgreementUnitsTest, AnAgreementChosenOrOfTheCompanyNarrowsTheUnitsToItsOwnAndThoseWithoutAgreement)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    const QStringList all = {QStringLiteral("Lab - Region"), QStringLiteral("Reception"), QStringLiteral("Ward - County")};
    EXPECT_EQ(Entries(view->EcUnitCombo()), all);

    OnNextAgreement(QStringLiteral("County"));
    view->findChild<QToolButton*>(QStringLiteral("ToolButtonAgreement"))->click();
    // The units of the chosen agreement come first, then the ones without an agreement, which fit
    // any choice.
    EXPECT_EQ(Entries(view->EcUnitCombo()), QStringList({QStringLiteral("Ward - County"), QStringLiteral("Reception")}));
    EXPECT_EQ(view->GetEcUnitID(), m_ward);

    // The agreement already in force changes nothing, the chosen unit stays.
    view->EcUnitCombo().setCurrentIndex(0);
    OnNextAgreement(QStringLiteral("County"));
    view->ChooseAgreement();
    EXPECT_EQ(Entries(view->EcUnitCombo()), QStringList({QStringLiteral("Ward - County"), QStringLiteral("Reception")}));

    // The company's one agreement; a company without one (0) leaves the units without agreement.
    view->EcUnitCombo().setCurrentIndex(1);
    // The company leads to its agreement, which replaces the one chosen by hand. Reception is in
    // both lists and stays chosen.
    view->ApplyCompanyAgreement(m_company);
    EXPECT_EQ(Entries(view->EcUnitCombo()), QStringList({QStringLiteral("Lab - Region"), QStringLiteral("Reception")}));
    EXPECT_EQ(view->EcUnitCombo().currentText(), QStringLiteral("Reception")) << "the chosen unit is kept";
    view->ApplyCompanyAgreement(0);
    EXPECT_EQ(Entries(view->EcUnitCombo()), QStringList({QStringLiteral("Reception")}));

    // Every unit under an agreement: restoring leaves them all.
    Exec(QStringLiteral("UPDATE ec_units SET ec_contract_id = (SELECT ec_contract_id FROM ec_contracts WHERE name = "
                        "'Region') WHERE name = 'Reception'"));
    delete m_frame.data();
    view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    // Narrowing to "no agreement" would leave an empty box now, so the full list is kept instead.
    view->ApplyCompanyAgreement(0);
    EXPECT_EQ(Entries(view->EcUnitCombo()), QStringList({QStringLiteral("Lab - Region"), QStringLiteral("Reception - Region"),
                                                         QStringLiteral("Ward - County")}));
}

TEST_P(AgreementUnitsTest, WithoutAgreementsByCompanyTheUnitListStaysWholeAndTheButtonOnlyForPrivateCare)
{
    SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    // The company has an agreement, but the module does not let it decide, so the call changes
    // nothing.
    view->ApplyCompanyAgreement(m_company);
    EXPECT_EQ(Entries(view->EcUnitCombo()).size(), 3);
    auto* button = view->findChild<QToolButton*>(QStringLiteral("ToolButtonAgreement"));
    EXPECT_TRUE(button->isVisibleTo(view));
    delete m_frame.data();
    SetClinicSettings(QString());
    view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->findChild<QToolButton*>(QStringLiteral("ToolButtonAgreement"))->isVisibleTo(view));
}

INSTANTIATE_TEST_SUITE_P(Backends, AgreementUnitsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

TEST_P(EcCashRegisterViewTest, PatientIsPickedItsNameOpensItsInformationAndARefusedPatientOpensItToo)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    auto* pick = view->PatientPanel().findChild<QPushButton*>(QStringLiteral("ButtonOpenPatient"));
    ASSERT_NE(pick, nullptr);
    {
        GroupPatients finder({m_marta});
        pick->click();
    }
    EXPECT_EQ(view->Session().Patient.PatientID, m_marta);
    {
        GroupPatients cancelled({});
        // PickPatient tells by false that the dialog was cancelled, and the patient shown remains.
        EXPECT_FALSE(view->PickPatient());
    }
    EXPECT_EQ(view->Session().Patient.PatientID, m_marta) << "a cancelled pick keeps the patient";

    // The expected command is built with the same class that the view uses, so the comparison does
    // not depend on the text form.
    TZVViewPatientInfoMacroCommand info;
    info.SetPatientID(m_marta);
    m_executed.clear();
    auto* name = view->PatientPanel().findChild<QLabel*>(QStringLiteral("LabelPatientName"));
    // The name opens the information when the button is released over it, so the release alone is
    // sent.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(name, &release);
    EXPECT_EQ(m_executed, QStringList({info.GetCommandText()}));

    // The module requires the patient's codes, which Karl lacks.
    delete m_frame.data();
    SetClinicSettings(QStringLiteral("<PatientCodesRequired>1</PatientCodesRequired>"));
    m_executed.clear();
    view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    view->ReceiveBusString(QStringLiteral("PatientID|%1").arg(m_karl));
    EXPECT_EQ(view->Session().Patient.PatientID, 0);
    // The refused patient's own information is opened, where the missing codes can be entered,
    // although the session took no patient.
    info.SetPatientID(m_karl);
    EXPECT_EQ(m_executed, QStringList({info.GetCommandText()}));
}

TEST_P(EcCashRegisterViewTest, ALinesDiagnosisIsAskedOnceForThePaymentOrForEachLineAsTheModuleAsks)
{
    const struct Case {
        const char* what;
        int mode;
        int asked;
    } cases[] = {{"once for the payment", 2, 1}, {"for each line", 1, 2}, {"not at all", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetClinicSettings(QStringLiteral("<AddDiagnosisToArticle>%1</AddDiagnosisToArticle>").arg(c.mode));
        // The short list is in the user's settings, which outlive the view, so it is emptied for
        // each case.
        ClinicUserSettings().SetDiagnoseList(QString());
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        // Every diagnosis dialog shown is answered with the code J06 and its text.
        int asked = 0;
        // The number of dialogs differs from case to case, and a handler for the next dialog would
        // serve one. A timer without delay looks for the dialog from within its own event loop and
        // answers each that appears.
        QTimer answer;
        answer.setInterval(0);
        QObject::connect(&answer, &QTimer::timeout, [&asked] {
            if (auto* dialog = qobject_cast<TFormEcSelectDiagnose*>(QApplication::activeModalWidget())) {
                ++asked;
                dialog->CodeEdit().setText(QStringLiteral("J06"));
                dialog->TextEdit().setText(QStringLiteral("Cold"));
                dialog->OkButton().click();
            }
        });
        answer.start();
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrYes);
        for (const char* article : {"Doctor adult", "Nurse child"}) {
            SelectArticle(view->ArticleGrid(), QString::fromUtf8(article));
            Type(view->ArticleGrid(), Qt::Key_Insert);
        }
        // Two lines with one question mean that the second line took over the diagnosis of the
        // first.
        EXPECT_EQ(asked, c.asked);
        ASSERT_NE(view->NewReceipt(), nullptr);
        ASSERT_EQ(view->NewReceipt()->Count(), 2);
        for (int line = 0; line < 2; ++line) {
            // Each line has the code, whether it was asked for or copied, and none has it where
            // the module does not ask.
            EXPECT_EQ(view->NewReceipt()->Line(line).DiagnoseCode, c.mode > 0 ? QStringLiteral("J06") : QString());
            EXPECT_EQ(view->NewReceipt()->Line(line).DiagnoseName, c.mode > 0 ? QStringLiteral("Cold") : QString());
        }
        // The diagnosis went to the user's short list of the module at once.
        EXPECT_EQ(ShortListEntries(ClinicUserSettings().DiagnoseList()),
                  c.mode > 0 ? QStringList({QStringLiteral("J06. Cold")}) : QStringList());
        delete m_frame.data();
    }
}

// Märta's card payment at Desk 1, shown among her previous registrations, refunded or cancelled
// from there.
class PreviousPaymentUndoTest : public CashRegisterPaymentTest {
protected:
    void SetUp() override
    {
        CashRegisterPaymentTest::SetUp();
        if (IsSkipped())
            return;
        // A refund and a cancellation each need a type to choose from, and the dialog reads them
        // from two different lists.
        AddUndoType(EcClientFacade::kRefundTypeTermList, QStringLiteral("Complaint"));
        AddUndoType(EcClientFacade::kCancellationTypeTermList, QStringLiteral("Twice"));
    }

    // The view with the payment in the previous registrations.
    TfrmeconomyOverView* OpenWithPayment()
    {
        TfrmeconomyOverView* view = OpenFromAction();
        if (!view)
            return nullptr;
        view->SetParty(&m_party);
        // Loaded over the bus before the article is added, so the payment belongs to the patient
        // and no question comes.
        view->ReceiveBusString(QStringLiteral("PatientID|%1").arg(m_marta));
        SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
        EXPECT_EQ(view->AddCurrentArticle(false), 1);
        AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
        view->findChild<QPushButton*>(QStringLiteral("ButtonRegister"))->click();
        EXPECT_EQ(StoredReceipts(), 1);
        // Sent again after the payment, so that the patient is shown anew before the page of the
        // previous registrations is opened.
        view->ReceiveBusString(QStringLiteral("PatientID|%1").arg(m_marta));
        view->PatientPanel().setCurrentIndex(TEcPatientPanel::pgPreviousRegistrations);
        EXPECT_EQ(view->PatientPanel().Registrations().size(), 1);
        return view;
    }

    // The payment opened from its registration and undone by the button; the undo type (asked
    // unless the undoing is refused first) is chosen without a printout, a card payment's refund
    // paid back in cash.
    static void UndoFromRegistration(TfrmeconomyOverView& view, const QString& button, bool asksType = true)
    {
        // Arms the choice of the undo type at the moment it is needed. It is called at the
        // innermost point, since the handler goes to whichever dialog opens next.
        const auto chooseType = [asksType] {
            if (!asksType)
                return;
            test::OnNextModal<TFormCancelAndRefundType>([](TFormCancelAndRefundType& form) {
                auto* types = form.findChild<QTreeWidget*>(QStringLiteral("cxGridCancelAndRefundType"));
                types->setCurrentItem(types->topLevelItem(0));
                form.findChild<QPushButton*>(QStringLiteral("ButtonNoPrintOut"))->click();
            });
        };
        // A refund takes one step more: first how the money is paid back, then the type. A
        // cancellation goes to the type directly.
        test::OnNextModal<TFormShowReceipt>([button, chooseType](TFormShowReceipt& receipt) {
            if (button == QLatin1StringView("ButtonRefund"))
                test::OnNextModal<TFormRefundType>([chooseType](TFormRefundType& refund) {
                    chooseType();
                    refund.CashButton().click();
                });
            else
                chooseType();
            receipt.findChild<QPushButton*>(button)->click();
            // Reached when the undoing is over, because the click runs the dialogs inside it. The
            // receipt itself is then still open.
            receipt.accept();
        });
        QTreeWidget& grid = view.PatientPanel().RegistrationGrid();
        // A double click on the first registration opens its receipt, which is the payment made
        // last by OpenWithPayment.
        emit grid.itemDoubleClicked(grid.topLevelItem(0), 0);
    }

    static QStringList Statuses(const TfrmeconomyOverView& view)
    {
        QStringList statuses;
        for (const TPreviousRegistration& registration : view.PatientPanel().Registrations())
            statuses << registration.Status;
        return statuses;
    }
};

TEST_P(PreviousPaymentUndoTest, APaymentIsRefundedOrCancelledAndItsRegistrationsFilledAgain)
{
    const struct Case {
        const char* what;
        const char* button;
        const char* table; // where the undoing transaction is marked
        QString status;    // the payment's previous registration afterwards
    } cases[] = {
        {"refund paid back in cash", "ButtonRefund", "tr_refunds", QStringLiteral("R")},
        {"cancellation", "ButtonCancellation", "tr_cancellations", QStringLiteral("C")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TfrmeconomyOverView* view = OpenWithPayment();
        ASSERT_NE(view, nullptr);
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        const QString button = QString::fromLatin1(c.button);
        UndoFromRegistration(*view, button);

        // Undoing adds a receipt and does not remove one: the payment and its counterpart.
        EXPECT_EQ(StoredReceipts(), 2);
        EXPECT_EQ(test::CoreRows(Db()).Count(QString::fromLatin1(c.table)), 1);
        // The newest receipt is the refund. It is paid in cash although the payment was made by
        // card.
        if (button == QLatin1StringView("ButtonRefund")) {
            EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT ec_payment_type FROM tr_mains ORDER BY tr_main_id DESC"))
                          .ExecScalar()
                          .toInt(),
                      kPaymentCash);
        }
        EXPECT_TRUE(Statuses(*view).contains(c.status)) << Statuses(*view).join(QLatin1Char(',')).toStdString();
        // The mark refers to the receipts, so it is deleted before them.
        Exec(QStringLiteral("DELETE FROM %1").arg(QLatin1StringView(c.table)));
        ForgetReceipts();
        delete m_frame.data();
    }
}

TEST_P(PreviousPaymentUndoTest, APaymentOfAnEarlierSessionIsCancelledOnlyWhenTheModuleAllowsIt)
{
    for (const bool allowed : {false, true}) {
        SCOPED_TRACE(allowed ? "allowed" : "refused");
        SetClinicSettings(
            QStringLiteral("<AllowCancelationInClosedSession>%1</AllowCancelationInClosedSession>").arg(allowed ? 1 : 0));
        TfrmeconomyOverView* view = OpenWithPayment();
        ASSERT_NE(view, nullptr);
        // A session with a closing time in the past. The payment is moved into it by SQL, as if it
        // had been made then.
        const int earlier = AddCashSession(m_desk1, QDateTime(QDate(2026, 1, 5), QTime(8, 0)),
                                           QDateTime(QDate(2026, 1, 5), QTime(17, 0)));
        Exec(QStringLiteral("UPDATE tr_mains SET tr_session_id = %1").arg(earlier));
        test::ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        // Where the module refuses, it does so before the type is asked, so the helper must not
        // leave a handler armed for a dialog that does not come.
        UndoFromRegistration(*view, QStringLiteral("ButtonCancellation"), allowed);
        EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_cancellations")), allowed ? 1 : 0);
        ASSERT_FALSE(dialogs.Calls().empty());
        // One comparison for both rounds: the refusal has to be the first message when it is not
        // allowed and must not be when it is.
        EXPECT_EQ(dialogs.Calls().front().text == QStringLiteral("Can not cancel payment in closed session"), !allowed);
        Exec(QStringLiteral("DELETE FROM tr_cancellations"));
        ForgetReceipts();
        delete m_frame.data();
    }
}

TEST_P(PreviousPaymentUndoTest, APaymentOfAnotherCashRegisterIsCancelledInItsOpenSessionAfterTheCashierIsTold)
{
    TfrmeconomyOverView* view = OpenWithPayment();
    ASSERT_NE(view, nullptr);
    // No closing time, so the session of the other register is still open and can take the
    // cancellation.
    const int desk2Session = AddCashSession(m_desk2, QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
    Exec(QStringLiteral("UPDATE tr_mains SET ec_cash_reg_id = %1, tr_session_id = %2").arg(m_desk2).arg(desk2Session));
    test::ScriptedDialogs dialogs;
    // The first answer is for the notice about the other register, the second for the message at
    // the end.
    dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    UndoFromRegistration(*view, QStringLiteral("ButtonCancellation"));
    ASSERT_FALSE(dialogs.Calls().empty());
    EXPECT_EQ(dialogs.Calls().front().text,
              QStringLiteral("This cancellation will be saved in cash register Desk 2 where the orginal payment was made."));
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_cancellations")), 1);
    SqlQuery cancellation(Db(), QStringLiteral("SELECT ec_cash_reg_id, tr_session_id FROM tr_mains ORDER BY tr_main_id DESC"));
    cancellation.Exec();
    ASSERT_TRUE(cancellation.Next());
    EXPECT_EQ(cancellation.Value(0).toInt(), m_desk2);
    EXPECT_EQ(cancellation.Value(1).toInt(), desk2Session);
    EXPECT_EQ(view->Session().EcCashRegID, m_desk1) << "the view stays at its own cash register";
}

TEST_P(PreviousPaymentUndoTest, ARefundTheServerRefusesIsToldAndStoresNothing)
{
    TfrmeconomyOverView* view = OpenWithPayment();
    ASSERT_NE(view, nullptr);
    // The view's session is closed by its cash counting, so no refund can be stored in it.
    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgAccounting);
    ASSERT_NE(view->Accounting(), nullptr);
    // Closed through the view's own page, so the view knows about it, unlike the tests that close
    // the session in the database.
    view->Accounting()->CloseSession();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    UndoFromRegistration(*view, QStringLiteral("ButtonRefund"));
    EXPECT_EQ(StoredReceipts(), 1);
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_refunds")), 0);
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    // The server's text is not fixed here. It just must not be the message of a successful refund.
    EXPECT_NE(dialogs.Calls().front().text, QStringLiteral("Payment refunding is complete"));
}

// The printout of the patient's payments: a row per payment with its article and status.
const char* const kPaymentListLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="30 30 30 30"/>
  <report mainPipeline="PaymentList">
    <band kind="detail" height="20">
      <dbText name="Article" left="0" top="0" width="200" height="18" pipeline="PaymentList" field="ArticleName"/>
      <dbText name="Status" left="210" top="0" width="100" height="18" pipeline="PaymentList" field="Status"/>
    </band>
  </report>
</qor-layout>
)";

TEST_P(PreviousPaymentUndoTest, PrintListPrintsThePaymentsTickedWithTheirStatus)
{
    AddPrintout(QStringLiteral("Economy_PatientPaymentList"), QStringLiteral("Payments"), kPaymentListLayout);
    TfrmeconomyOverView* view = OpenWithPayment();
    ASSERT_NE(view, nullptr);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // The payment is refunded first, so that its status in the printed list is something other
    // than a plain payment.
    UndoFromRegistration(*view, QStringLiteral("ButtonRefund"));
    QPushButton& print = view->PatientPanel().PrintListButton();
    ASSERT_TRUE(print.isEnabled());
    int offered = 0;
    test::OnNextModal<TFormEcPrintPayments>([&offered](TFormEcPrintPayments& form) {
        // The number is taken from the form before it is accepted. The rows are accepted as they
        // come, ticked.
        offered = form.Grid().topLevelItemCount();
        form.accept();
    });
    print.click();
    EXPECT_EQ(offered, 1) << "the refund itself is not offered";
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    const QString printed = PrintedPdfText(0);
    EXPECT_TRUE(printed.contains(QStringLiteral("Doctoradult"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("Refunded"))) << printed.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, PreviousPaymentUndoTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

TEST_P(EcCashRegisterViewTest, TheCashCountingClosesTheViewsSessionAndCountsTheNewOneAfterwards)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    // Null until the page is opened, so the tests that use the cash counting turn to its page
    // first.
    EXPECT_EQ(view->Accounting(), nullptr) << "made when its page is first shown";
    const int first = view->Session().TrSessionID;
    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgAccounting);
    ASSERT_NE(view->Accounting(), nullptr);
    EXPECT_TRUE(view->Accounting()->SessionOpen());
    EXPECT_EQ(view->Accounting()->Accounting().TrSessionID, first);

    // Closing in the cash counting reaches the view at once: its session and caption change
    // without a message from outside.
    view->Accounting()->CloseSession();
    EXPECT_FALSE(view->Session().IsOpen);
    EXPECT_EQ(view->Caption(), QStringLiteral("Cash register - Clinic / Desk 1 Closed"));

    // "New payment" opens a new session once the cashier agrees; the cash counting shows it.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes);
    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgNewPayment);
    ASSERT_TRUE(view->Session().IsOpen);
    EXPECT_NE(view->Session().TrSessionID, first);
    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgAccounting);
    // The page existed already with the old session, and it has to take over the new one when it
    // is shown again.
    EXPECT_EQ(view->Accounting()->Accounting().TrSessionID, view->Session().TrSessionID);
    EXPECT_TRUE(view->Accounting()->SessionOpen());
}

TEST_P(CashRegisterPaymentTest, ThePaymentListShowsTheSessionsPaymentsWithItsOptionsInTheSlidePanelAndPrintsThem)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    view->findChild<QPushButton*>(QStringLiteral("ButtonRegister"))->click();
    ASSERT_EQ(StoredReceipts(), 1);
    // The list is made late as well, so it must not be used before its page has been shown once.
    EXPECT_EQ(view->SessionList(), nullptr) << "made with the cash counting";
    EXPECT_FALSE(view->CanPrint());

    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgPaymentList);
    ASSERT_NE(view->SessionList(), nullptr);
    const TZVTreeList& payments = view->SessionList()->TransactionGrid();
    // The tree has the receipt and below it a row that holds the lines as a list of their own, so
    // two rows stand for one payment.
    ASSERT_EQ(payments.GetRowCount(), 2) << "the receipt and the row of its lines";
    ASSERT_NE(payments.GetDetail(*payments.GetRow(0)), nullptr);
    EXPECT_EQ(payments.GetDetail(*payments.GetRow(0))->GetRowCount(), 2) << "its two lines";
    QWidget* options = view->SessionList()->PanelListSetting();
    // The options are built by the list but shown in the view's slide panel, so the same widget
    // must be found inside both.
    EXPECT_TRUE(view->ListSettingPanel().isAncestorOf(options));
    EXPECT_TRUE(view->SlidePanel()->isAncestorOf(options));
    EXPECT_FALSE(options->isHidden());
    EXPECT_FALSE(view->ListSettingPanel().isHidden());
    ASSERT_TRUE(view->CanPrint());
    int asked = 0;
    // The print-out choice is rejected. That it was asked at all shows that the payment list took
    // over the printing.
    test::OnNextModal<TFormSelectPrintOutOption>([&asked](TFormSelectPrintOutOption& dialog) {
        ++asked;
        dialog.reject();
    });
    view->Print();
    EXPECT_EQ(asked, 1) << "the payment list prints after its print-out choice";

    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgAccounting);
    // Another page takes the list's options out of the panel and has nothing to print.
    EXPECT_TRUE(view->ListSettingPanel().isHidden());
    EXPECT_FALSE(view->CanPrint());
}

TEST_P(EcCashRegisterViewTest, TheCashCountingsReportShowsTheHiddenReportsPage)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->Pages().isTabVisible(TfrmeconomyOverView::pgReports));
    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgAccounting);
    ASSERT_NE(view->Accounting(), nullptr);
    // Replaces the options dialog with a fixed answer, so the report is made without a modal
    // dialog.
    view->Accounting()->SetOptionsChooser([](const QString&) {
        TSessionReportOptions options;
        options.byArticle = true;
        return std::optional<TSessionReportOptions>(options);
    });
    // The button is found by its caption among those of the page.
    for (QPushButton* button : view->Accounting()->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Standard report"))
            button->click();
    // The tab is hidden until there is a report. Making one shows the tab and turns to it.
    EXPECT_TRUE(view->Pages().isTabVisible(TfrmeconomyOverView::pgReports));
    EXPECT_EQ(view->Pages().currentIndex(), TfrmeconomyOverView::pgReports);
    ASSERT_NE(view->GenericReport(), nullptr);
    const QString text = view->GenericReport()->Report().toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Desk 1"))) << text.toStdString();
    EXPECT_TRUE(view->CanPrint());
}

TEST_P(PreviousPaymentUndoTest, APaymentCancelledFromThePaymentListIsListedAgainOnRefresh)
{
    TfrmeconomyOverView* view = OpenWithPayment();
    ASSERT_NE(view, nullptr);
    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgPaymentList);
    ASSERT_NE(view->SessionList(), nullptr);
    // Taken before the cancellation, as the list is expected to grow only with the refresh.
    const int listed = view->SessionList()->TransactionGrid().GetRowCount();
    ASSERT_TRUE(view->SessionList()->OnCancel);
    ASSERT_TRUE(view->SessionList()->OnRefund);
    // The list hands a loaded receipt to its callback, so one is loaded here by the id of the
    // previous registration.
    TTrMain receipt(m_frameData, &m_party);
    ASSERT_TRUE(receipt.Load(view->PatientPanel().Registrations().first().TrMainID, view->ModuleSettings()));
    test::OnNextModal<TFormCancelAndRefundType>([](TFormCancelAndRefundType& form) {
        auto* types = form.findChild<QTreeWidget*>(QStringLiteral("cxGridCancelAndRefundType"));
        types->setCurrentItem(types->topLevelItem(0));
        form.findChild<QPushButton*>(QStringLiteral("ButtonNoPrintOut"))->click();
    });
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // Called directly in place of the list's own button. The true that comes back means that the
    // cancellation was made.
    EXPECT_TRUE(view->SessionList()->OnCancel(receipt));
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_cancellations")), 1);
    EXPECT_TRUE(view->CanRefresh()) << "the payment list is shown";

    view->RefreshData();
    // The refresh has used up the change, so there is nothing to refresh until the next one.
    EXPECT_FALSE(view->CanRefresh());
    EXPECT_GT(view->SessionList()->TransactionGrid().GetRowCount(), listed) << "the cancellation is listed";
}

TEST(EcConfigureModeTest, IsTheStoredOneWhereTheRequiredAdministratorLevelAllowsIt)
{
    // The user's level has to reach the required one. With claim mode on, level 2 is turned down
    // while level 1 passes, unless no level is required, where each row is true.
    const struct Case {
        int required;
        int adminLevel;
        bool claimMode;
        bool configureMode;
    } cases[] = {
        {0, 0, false, true}, {0, 2, true, true},  {1, 1, false, true},  {1, 1, true, true},  {1, 0, false, false},
        {1, 2, false, true}, {1, 2, true, false}, {2, 1, false, false}, {2, 2, false, true}, {2, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.required << "/" << c.adminLevel << "/" << c.claimMode);
        EXPECT_EQ(EffectiveConfigureMode(true, c.required, c.adminLevel, c.claimMode), c.configureMode);
        EXPECT_FALSE(EffectiveConfigureMode(false, c.required, c.adminLevel, c.claimMode)) << "never when not stored";
    }
    // The second argument is the user's choice: 0 leaves it to the module, 1 means yes and 2 means
    // no. The last argument, configure mode, overrules both.
    EXPECT_TRUE(ResetOpensPatientDialogue(true, 0, false));
    EXPECT_FALSE(ResetOpensPatientDialogue(false, 0, false));
    EXPECT_TRUE(ResetOpensPatientDialogue(false, 1, false));
    EXPECT_FALSE(ResetOpensPatientDialogue(true, 2, false));
    EXPECT_FALSE(ResetOpensPatientDialogue(true, 1, true)) << "never in configure mode";
}

TEST_P(EcCashRegisterViewTest, TheToolButtonsFollowTheApplicationType)
{
    for (const bool swePrivate : {false, true}) {
        SCOPED_TRACE(swePrivate ? "SWEPRIVATE" : "STANDARD");
        // Private care here also keeps no lines without payment.
        SetClinicSettings(swePrivate ? QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"
                                                      "<DisableSaveOnlyArticle>1</DisableSaveOnlyArticle>")
                                     : QString());
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        // Asked relative to the view, so the result does not depend on the view being shown
        // itself.
        const auto shown = [view](const char* name) {
            return view->findChild<QToolButton*>(QString::fromLatin1(name))->isVisibleTo(view);
        };
        EXPECT_EQ(shown("ToolButtonOpenClaimBasis"), swePrivate);
        EXPECT_EQ(shown("ToolButtonAgreement"), swePrivate);
        EXPECT_EQ(shown("ToolButtonViewCompany"), !swePrivate);
        EXPECT_EQ(shown("ToolButtonCompanyOverview"), !swePrivate);
        TEcPatientPanel& pages = view->PatientPanel();
        // The page follows from the setting against saving lines without payment, which the
        // private care case turns on. The name of the tab is not needed, as the page is found by
        // its widget.
        EXPECT_EQ(pages.isTabVisible(pages.indexOf(&view->PendingArticleList())), !swePrivate) << "P&ending article";
        delete m_frame.data();
    }
}

TEST_P(CashRegisterPaymentTest, TheSettingsPagesNotificationTakesTheUsersResetChoiceAndConfigureMode)
{
    SetClinicSettings(QStringLiteral("<OpenPatientDialogueOnReset>1</OpenPatientDialogueOnReset>"
                                     "<OpenWhoAndWhereDialogueOnReset>1</OpenWhoAndWhereDialogueOnReset>"));
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->ModuleSettings()->OpenPatientDialogueOnReset());
    // Works on the tree of the session, the same one the view reads when it is notified.
    TZVEconomySettings user(*m_sessionData.Settings(), m_clinic);

    user.SetOpenPatientDialogueOnReset(2);
    view->DoModuleNotify(0);
    EXPECT_FALSE(view->ModuleSettings()->OpenPatientDialogueOnReset()) << "the user's No";
    user.SetOpenPatientDialogueOnReset(0);
    // The user's choice has changed by now, but another notification number must not make the view
    // look at it.
    view->DoModuleNotify(1);
    EXPECT_FALSE(view->ModuleSettings()->OpenPatientDialogueOnReset()) << "only notification 0 reads the settings";
    view->DoModuleNotify(0);
    EXPECT_TRUE(view->ModuleSettings()->OpenPatientDialogueOnReset()) << "the module's setting again";
    EXPECT_TRUE(view->ModuleSettings()->OpenWhoAndWhereDialogueOnReset());

    // Any user may configure where the module requires no administrator level.
    user.SetSwitch(TEconomySwitch::ConfigureMode, true);
    view->DoModuleNotify(0);
    EXPECT_TRUE(view->ConfigureMode());
    // In configure mode both start dialogues are off, although the module asks for them and the
    // user has no objection.
    EXPECT_FALSE(view->ModuleSettings()->OpenPatientDialogueOnReset());
    EXPECT_FALSE(view->ModuleSettings()->OpenWhoAndWhereDialogueOnReset());
    EXPECT_FALSE(view->findChild<QPushButton*>(QStringLiteral("ButtonRegister"))->isVisibleTo(view));
}

// Configure mode hides the payment's "&Register", not the cash box changes' "Register" of the
// accounting page.
TEST_P(CashRegisterPaymentTest, ConfigureModeHidesOnlyThePaymentsRegisterButton)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgAccounting);
    ASSERT_NE(view->Accounting(), nullptr);
    // Two buttons share this object name, so each is searched within its own page. A search from
    // the view could return either.
    QPushButton* cashBox = view->Accounting()->findChild<QPushButton*>(QStringLiteral("ButtonRegister"));
    QPushButton* payment = view->PaymentSummary().findChild<QPushButton*>(QStringLiteral("ButtonRegister"));
    ASSERT_NE(cashBox, nullptr);
    ASSERT_NE(payment, nullptr);
    // Back on the new payment, whose page is then the last one the tab widget raised.
    view->Pages().setCurrentIndex(TfrmeconomyOverView::pgNewPayment);
    TZVEconomySettings(*m_sessionData.Settings(), m_clinic).SetSwitch(TEconomySwitch::ConfigureMode, true);
    view->DoModuleNotify(0);
    ASSERT_TRUE(view->ConfigureMode());
    // Each button is asked within its own page, as one of the two pages is behind the other.
    EXPECT_FALSE(payment->isVisibleTo(&view->PaymentSummary()));
    EXPECT_TRUE(cashBox->isVisibleTo(view->Accounting()));
}

// The sizes of the panels and columns a user left are applied when the view reads its settings,
// and written back when it goes.
TEST_P(CashRegisterPaymentTest, TheStoredPanelSizesAndColumnWidthsAreAppliedAndWrittenBack)
{
    TZVEconomySettings user(*m_sessionData.Settings(), m_clinic);
    // The stored values are chosen around the limits: 700 and 250 are applied, 80 and 100 are just
    // at the threshold and ignored, 10 and 5 are below a column's minimum.
    user.WriteInteger(QStringLiteral("LeftPanelWidth"), 700);
    user.WriteInteger(QStringLiteral("MiddlePanelWidth"), 80); // at the threshold: not applied
    user.WriteInteger(QStringLiteral("ArticleListHeight"), 250);
    user.WriteInteger(QStringLiteral("ItemListHeight"), 100); // at the threshold: not applied
    user.WriteInteger(QStringLiteral("ArticleListNameColWidth"), 10);
    user.WriteInteger(QStringLiteral("ArticleListFeeColWidth"), 77);
    user.WriteInteger(QStringLiteral("ItemListNameColWidth"), 5);
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    m_owner.resize(1800, 900);
    view->resize(1800, 900);
    m_owner.show();
    view->show();
    QCoreApplication::processEvents();
    // The sizes are applied while the view has its full size. Before it was shown there was no
    // room to give the columns 700 pixels.
    view->RefreshData();
    const QList<int> columns = view->ColumnSplitter().sizes();
    EXPECT_EQ(columns.at(0), 700);
    EXPECT_NE(columns.at(1), 80);
    // The article list keeps its height over the payment summary once that shows.
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes); // no patient
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
    ASSERT_EQ(view->AddCurrentArticle(false), 1);
    QCoreApplication::processEvents();
    // The middle column has just one pane until the summary appears, so the height can be checked
    // only after a line was added.
    EXPECT_EQ(view->MiddleSplitter().sizes().at(0), 250);
    EXPECT_NE(view->RightSplitter().sizes().at(0), 100);
    // The minimum differs by column: the article's name is raised from 10 to 20, the item's name
    // further down from 5 to 30.
    EXPECT_EQ(view->ArticleGrid().columnWidth(2), 20) << "raised to its minimum";
    EXPECT_EQ(view->ArticleGrid().columnWidth(3), 77);
    EXPECT_EQ(view->FavouriteGrid().columnWidth(3), 77) << "the favourites follow the article list";
    EXPECT_EQ(view->ItemGrid().columnWidth(0), 30) << "raised to its minimum";
    EXPECT_TRUE(view->ArticleGrid().isColumnHidden(1)) << "\"Article no\" only with ShowArticleCodeInArticleList";
    EXPECT_FALSE(view->ArticleGrid().isColumnHidden(0));

    // 720 and 600 make 1320, and the third column gets the rest of the present sum, so the
    // splitter takes the sizes as given without scaling them.
    view->ColumnSplitter().setSizes({720, 600, columns.at(0) + columns.at(1) + columns.at(2) - 1320});
    view->ArticleGrid().setColumnWidth(3, 90);
    view->ItemGrid().setColumnWidth(1, 44);
    TRegItem local;
    view->SaveLocalSettings(local);
    EXPECT_EQ(user.ReadInteger(QStringLiteral("LeftPanelWidth"), -1), 720);
    EXPECT_EQ(user.ReadInteger(QStringLiteral("MiddlePanelWidth"), -1), 600);
    EXPECT_EQ(user.ReadInteger(QStringLiteral("ArticleListFeeColWidth"), -1), 90);
    EXPECT_EQ(user.ReadInteger(QStringLiteral("ItemListFeeColWidth"), -1), 44);
    EXPECT_EQ(user.ReadInteger(QStringLiteral("ArticleListHeight"), -1), view->MiddleSplitter().sizes().at(0));
    // The default of -1 comes back, so a hidden column does not overwrite the width the user may
    // have left in it.
    EXPECT_EQ(user.ReadInteger(QStringLiteral("ArticleListArticleCodeColWidth"), -1), -1) << "not written while hidden";
}

TEST_P(CashRegisterPaymentTest, WithThePaymentSummaryOnTheLowerRightTheArticleListsFillTheMiddleColumn)
{
    TZVEconomySettings user(*m_sessionData.Settings(), m_clinic);
    user.SetSwitch(TEconomySwitch::PaymentSummaryOnLowerRight, true);
    user.WriteInteger(QStringLiteral("ArticleListHeight"), 250);
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    // The summary has moved out, which leaves the article lists as the only pane and no handle to
    // drag.
    EXPECT_EQ(view->MiddleSplitter().count(), 1);
    EXPECT_TRUE(view->RightSplitter().isAncestorOf(&view->PaymentSummary()));
    m_owner.resize(1800, 900);
    view->resize(1800, 900);
    m_owner.show();
    view->show();
    QCoreApplication::processEvents();
    TRegItem local;
    view->SaveLocalSettings(local);
    // The list is as high as the whole column now. Storing that would lose the 250 the user chose
    // for the other layout.
    EXPECT_EQ(user.ReadInteger(QStringLiteral("ArticleListHeight"), -1), 250) << "kept while the list fills the column";
    EXPECT_EQ(user.ReadInteger(QStringLiteral("ItemListHeight"), -1), view->RightSplitter().sizes().at(0))
        << "the item list's height over the summary";

    user.SetSwitch(TEconomySwitch::PaymentSummaryOnLowerRight, false);
    // The open view moves the summary back when it is notified, without being opened again.
    view->DoModuleNotify(0);
    EXPECT_TRUE(view->MiddleSplitter().isAncestorOf(&view->PaymentSummary()));
    EXPECT_FALSE(view->RightSplitter().isAncestorOf(&view->PaymentSummary()));
}

// With incremental search the grid finds the row by the column in focus; "Article" keeps the typing search.
TEST_P(CashRegisterPaymentTest, IncrementalSearchMovesToTheRowOfTheTypedTextOutsideTheArticleColumn)
{
    TfrmeconomyOverView* view = OpenWithUserSwitch(
        TEconomySwitch::EnableIncSearch, QStringLiteral("<ShowArticleCodeInArticleList>1</ShowArticleCodeInArticleList>"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->EnableIncSearch());
    QTreeWidget& grid = view->ArticleGrid();
    EXPECT_EQ(grid.currentColumn(), 2) << "\"Article\" is focused";
    // Single cells are selected, because the column in focus decides where the typed text is
    // searched.
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectItems);
    // Column 1 holds the article number, so the 2 looks for a number that begins with it and moves
    // to 201.
    grid.setCurrentItem(grid.topLevelItem(0), 1);
    Type(grid, Qt::Key_2, QStringLiteral("2"));
    ASSERT_NE(grid.currentItem(), nullptr);
    EXPECT_EQ(grid.currentItem()->text(1), QStringLiteral("201"));
    EXPECT_TRUE(view->ArticleLists().Search.IsEmpty()) << "the typing search is left alone";
    // The incremental search moves the focus and leaves the list whole, while the typing search
    // would have narrowed it.
    EXPECT_EQ(grid.topLevelItemCount(), 3);
    grid.setCurrentItem(grid.topLevelItem(0), 2);
    Type(grid, Qt::Key_N, QStringLiteral("n"));
    EXPECT_EQ(view->ArticleLists().Search.NameSearchText, QStringLiteral("n"));

    // Off, a digit starts the code search in any column.
    TZVEconomySettings(*m_sessionData.Settings(), m_clinic).SetSwitch(TEconomySwitch::EnableIncSearch, false);
    // Reads the switch again in the open view, so the same key in the same column now does
    // something else.
    view->RefreshData();
    EXPECT_FALSE(view->EnableIncSearch());
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    grid.setCurrentItem(grid.topLevelItem(0), 1);
    Type(grid, Qt::Key_2, QStringLiteral("2"));
    EXPECT_EQ(view->ArticleLists().Search.CodeSearchText, QStringLiteral("2"));
}

// Configure mode defines articles from the item list: every new one is named, none is sold.
TEST_P(CashRegisterPaymentTest, InConfigureModeTheItemListDefinesArticlesAndAddsNoneItLeaves)
{
    // The module would save new articles without asking. Configure mode has to overrule that,
    // which the dialog further down shows.
    TfrmeconomyOverView* view = OpenWithUserSwitch(TEconomySwitch::ConfigureMode,
                                                   QStringLiteral("<SaveArtWithOutQ>1</SaveArtWithOutQ>"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->ConfigureMode());
    QTreeWidget& items = view->ItemGrid();
    ChooseItemNamed(items, QStringLiteral("Nurse"));
    ChooseItemNamed(items, QStringLiteral("Child"));
    EXPECT_EQ(view->NewReceipt(), nullptr) << "the one article left is not added";

    // The chain still stands at the items chosen before, so it is emptied to start with Nurse once
    // more.
    view->ResetSearch();
    const int articles = Id(QStringLiteral("SELECT COUNT(*) FROM ec_articles"));
    bool named = false;
    test::OnNextModal<TFormNewEcArticle>([&named](TFormNewEcArticle& dialog) {
        named = true;
        dialog.OkButton().click();
    });
    test::ScriptedDialogs dialogs;
    // The new article goes through the checks for adding, the patient question among them.
    dialogs.AnswerMessage(mrYes); // no patient
    ChooseItemNamed(items, QStringLiteral("Nurse"));
    ChooseItemNamed(items, QStringLiteral("Adult"));
    EXPECT_TRUE(named) << "configure mode names the article though the module saves without asking";
    EXPECT_EQ(Id(QStringLiteral("SELECT COUNT(*) FROM ec_articles")), articles + 1);
    // The chain starts again for the next article instead of stepping back by one item, as it does
    // after a sale.
    EXPECT_TRUE(view->ArticleLists().ChosenItems.isEmpty());
}

// Configure mode defines articles of items no article has yet: the module's item filter is off
// while it lasts, and the chain starts again when the filter comes back.
TEST_P(CashRegisterPaymentTest, ConfigureModeOffersEveryItemThoughTheModuleFiltersTheItemList)
{
    TfrmeconomyOverView* view = OpenWithUserSwitch(TEconomySwitch::ConfigureMode,
                                                   QStringLiteral("<FilterItemList>1</FilterItemList>"));
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->ConfigureMode());
    QTreeWidget& items = view->ItemGrid();
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes); // no patient
    ChooseItemNamed(items, QStringLiteral("Nurse"));
    // No article joins Nurse with Adult. With the module's filter in force Child would be the only
    // offer and would be chosen at once.
    EXPECT_EQ(Column(items, 0), QStringList({QStringLiteral("Adult"), QStringLiteral("Child")}))
        << "the group no nurse article has is offered too";
    ASSERT_EQ(view->ArticleLists().ChosenItems.size(), 1);

    TZVEconomySettings(*m_sessionData.Settings(), m_clinic).SetSwitch(TEconomySwitch::ConfigureMode, false);
    // Leaving configure mode brings the filter back. The items chosen without it may not fit the
    // filtered list, so the chain is dropped.
    view->DoModuleNotify(0);
    ASSERT_FALSE(view->ConfigureMode());
    EXPECT_TRUE(view->ArticleLists().ChosenItems.isEmpty()) << "the filtered list starts from its first level";
    EXPECT_EQ(items.findItems(QStringLiteral("Nurse"), Qt::MatchExactly).size(), 1) << "the first level shown again";
}

TEST_P(EcCashRegisterViewTest, RefreshingNewPaymentDiscardsAPaymentInProgressOnlyAfterTheCashierAgreed)
{
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrYes); // no patient
    SelectArticle(view->ArticleGrid(), QStringLiteral("Doctor adult"));
    ASSERT_EQ(view->AddCurrentArticle(false), 1);
    // Queued after the first answer is used: No for the first refresh and Yes for the second.
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    view->RefreshData();
    ASSERT_NE(view->NewReceipt(), nullptr);
    EXPECT_EQ(dialogs.Calls().back().caption, QStringLiteral("Refresh"));
    EXPECT_EQ(dialogs.Calls().back().text, QStringLiteral("Do you want to cancel current regsitration ?"));
    EXPECT_EQ(dialogs.Calls().back().defaultButton, unsigned(mbNo)) << "Enter keeps the receipt";
    // The same call again, now with Yes, and the payment is gone. With nothing left in progress
    // CanRefresh turns false.
    view->RefreshData();
    EXPECT_EQ(view->NewReceipt(), nullptr);
    EXPECT_FALSE(view->CanRefresh());
}

// Märta's lines saved without payment at Desk 1: the pending article page of the view.
class PendingArticleTest : public CashRegisterPaymentTest {
protected:
    // The view showing Märta, her lines of both articles saved only.
    TfrmeconomyOverView* OpenWithPendingLines()
    {
        TfrmeconomyOverView* view = OpenWithTwoLines();
        if (!view)
            return nullptr;
        // The two lines were added without a patient. Lines saved without payment wait for
        // somebody, so the patient is set on the session and the receipt.
        view->Session().LoadPatient(m_marta, 0, 0, 0, false);
        view->NewReceipt()->PatientID = m_marta;
        AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnSaveOnly"));
        view->RegisterReceipt(false);
        EXPECT_EQ(StoredLines(), 2);
        return view;
    }

    // Turning to the page is what fills it, so the tests call this before they look at the grid
    // and again after a change.
    static void ShowPendingPage(TfrmeconomyOverView& view) { view.PatientPanel().setCurrentWidget(&view.PendingArticleList()); }
    static QTreeWidget& PendingGrid(TfrmeconomyOverView& view) { return view.PendingArticleList().Grid(); }
};

TEST_P(PendingArticleTest, ThePatientsPendingLinesAreTakenIntoThePaymentAndPaidByItsReceipt)
{
    // The fee is shown as currency by the default locale, which is fixed here for the text below.
    const test::ScopedDefaultLocale swedish("sv_SE");
    TfrmeconomyOverView* view = OpenWithPendingLines();
    ASSERT_NE(view, nullptr);
    ShowPendingPage(*view);
    QTreeWidget& grid = PendingGrid(*view);
    ASSERT_EQ(grid.topLevelItemCount(), 2);
    EXPECT_EQ(grid.topLevelItem(0)->text(TEcPendingArticleList::colArticle), QStringLiteral("101 Doctor adult"));
    // The Swedish format has a decimal comma and a no-break space before the currency, so an
    // ordinary blank would not match.
    EXPECT_EQ(grid.topLevelItem(0)->text(TEcPendingArticleList::colFee), QStringLiteral("300,00\u00a0kr"));
    EXPECT_TRUE(view->PendingArticleList().AddButton().isEnabled());

    // A ticked row is taken and the focused one is not: with ticks present the focus does not
    // count.
    grid.topLevelItem(1)->setCheckState(0, Qt::Checked);
    view->PendingArticleList().AddButton().click();
    ASSERT_NE(view->NewReceipt(), nullptr);
    ASSERT_EQ(view->NewReceipt()->Count(), 1);
    // A line stored before has an id, while a line just added has 0. The id is how the receipt
    // later takes over the stored line instead of making a new one.
    EXPECT_GT(view->NewReceipt()->Line(0).TrArticleID, 0) << "the stored line";
    EXPECT_EQ(view->PatientPanel().currentIndex(), int(TEcPatientPanel::pgPatient));
    ShowPendingPage(*view);
    ASSERT_EQ(grid.topLevelItemCount(), 2);
    EXPECT_FALSE(grid.topLevelItem(1)->flags() & Qt::ItemIsUserCheckable) << "in the payment already";
    grid.setCurrentItem(grid.topLevelItem(1));
    // With nothing ticked the focused row would be taken, but it is in the payment already and
    // cannot be taken twice.
    EXPECT_EQ(view->PendingArticleList().RowsToTake(), QList<int>{}) << "nothing ticked, the focused row is taken already";

    // Enter takes the focused line too and registers the payment.
    grid.setCurrentItem(grid.topLevelItem(0));
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    // Return takes the first line and goes on to the payment, so the receipt ends up with both.
    Type(grid, Qt::Key_Return);
    ASSERT_EQ(StoredReceipts(), 1);
    EXPECT_EQ(StoredLines(), 2) << "the pending lines are taken over, not copied";
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM tr_articles WHERE tr_main_id IS NULL")), QStringList({"0"}));
    // 380.00, the two fees as they were when the lines were saved.
    EXPECT_EQ(Rows(QStringLiteral("SELECT sub_fee FROM tr_mains")), QStringList({QString::number(3000000 + 800000)}));
}

TEST_P(PendingArticleTest, TheModuleMenuTakesThePendingLineInFocusIntoThePayment)
{
    TfrmeconomyOverView* view = OpenWithPendingLines();
    ASSERT_NE(view, nullptr);
    ShowPendingPage(*view);
    PendingGrid(*view).setCurrentItem(PendingGrid(*view).topLevelItem(0));
    PendingGrid(*view).setFocus();
    // The entry works on the pending list because its grid has the focus; on the article lists the
    // same entry adds an article.
    ASSERT_TRUE(TriggerModuleMenuAdd(*view));
    ASSERT_NE(view->NewReceipt(), nullptr);
    ASSERT_EQ(view->NewReceipt()->Count(), 1);
    EXPECT_GT(view->NewReceipt()->Line(0).TrArticleID, 0) << "the stored line";
    EXPECT_EQ(StoredReceipts(), 0) << "the entry only takes the line";
}

TEST_P(PendingArticleTest, DeleteRemovesTheTickedLinesOnlyAfterYes)
{
    TfrmeconomyOverView* view = OpenWithPendingLines();
    ASSERT_NE(view, nullptr);
    ShowPendingPage(*view);
    QTreeWidget& grid = PendingGrid(*view);
    ASSERT_EQ(grid.topLevelItemCount(), 2);
    for (int row = 0; row < 2; ++row)
        grid.topLevelItem(row)->setCheckState(0, Qt::Checked);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    // The first click is answered with No and must leave no record. The ticks stay, so the second
    // click asks about the same two lines.
    view->PendingArticleList().DeleteButton().click();
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("ec_deleted_pending_articles")), 0);
    ASSERT_FALSE(dialogs.Calls().empty());
    EXPECT_EQ(dialogs.Calls().front().caption, QStringLiteral("Delete pending article"));
    EXPECT_EQ(dialogs.Calls().front().text, QStringLiteral("Do you want to delete selected article(s)?"));
    view->PendingArticleList().DeleteButton().click();
    // One record for each line with the user who deleted it. The count alone would not show who it
    // was.
    EXPECT_EQ(Rows(QStringLiteral("SELECT deleted_by FROM ec_deleted_pending_articles")),
              QStringList({QString::number(m_annaDataId), QString::number(m_annaDataId)}));
    EXPECT_EQ(grid.topLevelItemCount(), 0) << "filled again";
    EXPECT_FALSE(view->PendingArticleList().DeleteButton().isEnabled());
}

TEST_P(PendingArticleTest, ClearingThePatientTakesTheLinesOfPendingOnesOutOfThePayment)
{
    TfrmeconomyOverView* view = OpenWithPendingLines();
    ASSERT_NE(view, nullptr);
    ShowPendingPage(*view);
    // Nothing is ticked, so the row in focus is taken.
    view->PendingArticleList().AddButton().click();
    SelectArticle(view->ArticleGrid(), QStringLiteral("Nurse child"));
    ASSERT_EQ(view->AddCurrentArticle(false), 1);
    ASSERT_EQ(view->NewReceipt()->Count(), 2);
    view->PatientPanel().OnClearPatient();
    ASSERT_NE(view->NewReceipt(), nullptr);
    // The pending line belongs to the patient and goes with her. The article added afterwards is
    // not tied to a stored line and stays.
    ASSERT_EQ(view->NewReceipt()->Count(), 1);
    EXPECT_EQ(view->NewReceipt()->Line(0).TrArticleID, 0) << "the new line stays";
    EXPECT_EQ(view->NewReceiptGrid().topLevelItemCount(), 1);
}

TEST_P(PendingArticleTest, APatientWithPendingLinesIsShownOnTheirPageWhereTheModuleChecksForThem)
{
    SetClinicSettings(QStringLiteral("<CheckForPendingArticle>1</CheckForPendingArticle>"));
    TfrmeconomyOverView* view = OpenWithPendingLines();
    ASSERT_NE(view, nullptr);
    // Another patient is shown in between, since the patient who is already loaded has to be shown
    // anew for the check to run.
    view->ReceiveBusString(QStringLiteral("PatientID|%1").arg(m_karl));
    EXPECT_EQ(view->PatientPanel().currentIndex(), int(TEcPatientPanel::pgPatient)) << "Karl has none";
    view->ReceiveBusString(QStringLiteral("PatientID|%1").arg(m_marta));
    EXPECT_EQ(view->PatientPanel().currentWidget(), &view->PendingArticleList());
    EXPECT_EQ(PendingGrid(*view).topLevelItemCount(), 2);
}

TEST_P(PendingArticleTest, AShownPatientLeavesTheFocusOnTheListsOrOnHerPendingLinesWhenTheyAreShown)
{
    // The second column says which patient is shown: 0 the one without pending lines, 1 the one
    // who has them.
    const struct Case {
        bool checkForPending;
        int patient;
        const char* focused;
    } cases[] = {
        {false, 0, "cxGridArticle"},
        {true, 0, "cxGridArticle"},
        {true, 1, "ZVTreeListPendingArticle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.checkForPending ? "checked" : "not checked") + (c.patient ? " Märta" : " Karl"));
        SetClinicSettings(c.checkForPending ? QStringLiteral("<CheckForPendingArticle>1</CheckForPendingArticle>") : QString());
        TfrmeconomyOverView* view = OpenWithPendingLines();
        ASSERT_NE(view, nullptr);
        view->show();
        // Märta is loaded already; Karl has no pending lines.
        if (c.patient)
            view->ReceiveBusString(QStringLiteral("PatientID|%1").arg(m_karl));
        // The focus is put on the unit box first, so that each expected place is one it has to
        // move to.
        view->EcUnitCombo().setFocus();
        ASSERT_EQ(view->focusWidget(), &view->EcUnitCombo());
        view->ReceiveBusString(QStringLiteral("PatientID|%1").arg(c.patient ? m_marta : m_karl));
        ASSERT_NE(view->focusWidget(), nullptr);
        EXPECT_EQ(view->focusWidget()->objectName(), QLatin1StringView(c.focused));
        delete m_frame.data();
        ForgetReceipts();
    }
}

TEST_P(PendingArticleTest, ThePreviewShowsTheFocusedLineWhileItsSlideIsOpenWithTheClaimInPrivateCare)
{
    for (const bool privateCare : {false, true}) {
        SCOPED_TRACE(privateCare ? "SWEPRIVATE" : "STANDARD");
        SetClinicSettings(privateCare ? QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>") : QString());
        TfrmeconomyOverView* view = OpenWithPendingLines();
        ASSERT_NE(view, nullptr);
        ShowPendingPage(*view);
        TEcPendingArticleList& list = view->PendingArticleList();
        // The page starts with its first line in focus and its slide open, so the preview is
        // filled without a key.
        const QString first = list.Preview().toPlainText();
        for (const QString& shown :
             {QStringLiteral("101 Doctor adult"), view->GetEcUnitText(), QStringLiteral("Fee:"), EcAmountText(3000000)})
            EXPECT_TRUE(first.contains(shown)) << shown.toStdString() << " in " << first.toStdString();
        EXPECT_EQ(first.contains(QStringLiteral("Reimb:")), privateCare);
        // The claim is the compensation less the fee: 50.00 - 300.00 = -250.00. Outside private
        // care neither line of it is shown.
        EXPECT_EQ(first.contains(QStringLiteral("Claim:")) && first.contains(EcAmountText(500000 - 3000000)), privateCare);
        // While the slide is minimised a change of row is not followed. The text of the first line
        // remains until the slide opens again.
        list.PreviewSlide().Button()->SetMiniMized(true);
        list.Grid().setCurrentItem(list.Grid().topLevelItem(1));
        EXPECT_EQ(list.Preview().toPlainText(), first) << "not while minimised";
        list.PreviewSlide().Button()->SetMiniMized(false);
        EXPECT_TRUE(list.Preview().toPlainText().contains(QStringLiteral("102 Nurse child"))) << "opening shows it at once";
        delete m_frame.data();
        ForgetReceipts();
    }
}

TEST_P(PendingArticleTest, ThePendingPageFilledWithinTheSecondThePatientWasShownReusesItsReadOnce)
{
    SetClinicSettings(QStringLiteral("<CheckForPendingArticle>1</CheckForPendingArticle>"));
    TfrmeconomyOverView* view = OpenWithPendingLines();
    ASSERT_NE(view, nullptr);
    // The clock stands still from here on, so "within the same second" does not depend on how fast
    // the test runs.
    test::ManualClock clock(QDateTime::currentDateTime());
    view->ReceiveBusString(QStringLiteral("PatientID|%1").arg(m_karl));
    ASSERT_EQ(view->PatientPanel().currentIndex(), int(TEcPatientPanel::pgPatient)) << "Karl has none";
    // Märta's lines become Karl's after his were read.
    Exec(QStringLiteral("UPDATE tr_articles SET patient_id = %1 WHERE tr_main_id IS NULL").arg(m_karl));
    // Showing the patient has read his pending lines to decide on the page. Filling the page now
    // uses that result and does not see the change made since.
    ShowPendingPage(*view);
    EXPECT_EQ(PendingGrid(*view).topLevelItemCount(), 0) << "the read of showing him, within the same second";
    // Leaves the page, so that returning to it fills the grid once more.
    view->PatientPanel().setCurrentIndex(TEcPatientPanel::pgPatient);
    ShowPendingPage(*view);
    EXPECT_EQ(PendingGrid(*view).topLevelItemCount(), 2) << "that read is reused once only";

    view->PatientPanel().setCurrentIndex(TEcPatientPanel::pgPatient);
    view->ReceiveBusString(QStringLiteral("PatientID|%1").arg(m_marta));
    ASSERT_EQ(view->PatientPanel().currentIndex(), int(TEcPatientPanel::pgPatient)) << "Märta has none now";
    Exec(QStringLiteral("UPDATE tr_articles SET patient_id = %1 WHERE tr_main_id IS NULL").arg(m_marta));
    // A full second makes the earlier read too old, so it is not used although it has not been
    // used yet.
    clock.AdvanceMSecs(1000);
    ShowPendingPage(*view);
    EXPECT_EQ(PendingGrid(*view).topLevelItemCount(), 2) << "read again a second later";
}

TEST_P(PendingArticleTest, InPrivateCareTheReceiptClaimsThePendingLinesUnderTheUnitsAgreement)
{
    SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"));
    Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
    // The unit offers the articles whose visit item has its agreement's reimbursement level.
    Exec(QStringLiteral("UPDATE ec_modules SET ec_item_type_id = %1 WHERE ec_module_id = %2").arg(m_visitType).arg(m_clinic));
    // Taken from the agreement itself, so the articles are offered whatever level the fixture
    // gives it.
    Exec(QStringLiteral("UPDATE ec_items SET comp_level = (SELECT c.current_reimb_level FROM ec_contracts c JOIN ec_units u "
                        "ON u.ec_contract_id = c.ec_contract_id WHERE u.ec_unit_id = %1)")
             .arg(m_lab));
    TfrmeconomyOverView* view = OpenWithPendingLines();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetEcUnitID(), m_lab);
    const int agreement = view->GetEcUnitContractID();
    ASSERT_GT(agreement, 0);
    // A claim is made with the receipt. Lines that wait for payment have none, even under an
    // agreement.
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_article_claims")), 0) << "saved lines claim nothing";
    ShowPendingPage(*view);
    view->PendingArticleList().Grid().topLevelItem(0)->setCheckState(0, Qt::Checked);
    view->PendingArticleList().Grid().topLevelItem(1)->setCheckState(0, Qt::Checked);
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    // The argument true goes on to the payment after taking the lines, as Return does in the grid.
    view->AddPendingArticles(true);
    ASSERT_EQ(StoredReceipts(), 1);
    EXPECT_EQ(Rows(QStringLiteral(
                  "SELECT c.ec_contract_id, CASE WHEN a.tr_main_id IS NULL THEN 0 ELSE 1 END FROM tr_article_claims c JOIN "
                  "tr_articles a ON a.tr_article_id = c.tr_article_id ORDER BY c.tr_article_id")),
              QStringList({QStringLiteral("%1|1").arg(agreement), QStringLiteral("%1|1").arg(agreement)}));
}

TEST_P(PendingArticleTest, APendingLineTakesTheAgreementsLevelThePreliminaryStateAndTheArticlesClaimFlagsOnlyUnderAnAgreement)
{
    SetClinicSettings(QStringLiteral("<ApplicationType>SWEPRIVATE</ApplicationType>"));
    Exec(QStringLiteral("DELETE FROM ec_cash_register_units"));
    Exec(QStringLiteral("UPDATE ec_modules SET ec_item_type_id = %1 WHERE ec_module_id = %2").arg(m_visitType).arg(m_clinic));
    Exec(QStringLiteral("UPDATE ec_contracts SET current_reimb_level = 2"));
    // Level 2 on both sides, which differs from an untouched default and shows that the line takes
    // the agreement's current level.
    Exec(QStringLiteral("UPDATE ec_items SET comp_level = 2"));
    // Doctor adult's visit item accumulates and claims the net; Nurse child's does neither.
    Exec(QStringLiteral("UPDATE ec_items SET ackumulate = TRUE, net_compensation = TRUE WHERE ec_item_type_id = %1 AND "
                        "ec_item_id IN (SELECT i.ec_item_id FROM ec_article_items i JOIN ec_articles a ON a.ec_article_id = "
                        "i.ec_article_id WHERE a.name = 'Doctor adult')")
             .arg(m_visitType));
    TfrmeconomyOverView* view = OpenWithPendingLines();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetEcUnitID(), m_lab);
    const int agreement = view->GetEcUnitContractID();
    ASSERT_GT(agreement, 0);
    ShowPendingPage(*view);
    QTreeWidget& grid = PendingGrid(*view);
    ASSERT_EQ(grid.topLevelItemCount(), 2);
    const int doctor = grid.topLevelItem(0)->data(0, Qt::UserRole).toInt();
    const int nurse = grid.topLevelItem(1)->data(0, Qt::UserRole).toInt();
    // Takes one pending line at the given unit with the box in the given state and returns the
    // last line of the payment, or null without one. The pointer leads into the payment, so it is
    // read before the next line is taken.
    const auto take = [&](int trArticleId, const QString& unit, bool preliminary) -> const TTrArticle* {
        view->EcUnitCombo().setCurrentIndex(view->EcUnitCombo().findText(unit, Qt::MatchStartsWith));
        view->PreliminaryClaimBox().setChecked(preliminary);
        ShowPendingPage(*view);
        // The line is found by its id and not by its row, so it is the right one whatever else the
        // list shows.
        view->PendingArticleList().FocusLine(trArticleId);
        view->AddPendingArticles(false);
        const TArticleArray* receipt = view->NewReceipt();
        return receipt && receipt->Count() > 0 ? &receipt->Line(receipt->Count() - 1) : nullptr;
    };

    const TTrArticle* underAgreement = take(doctor, QStringLiteral("Lab"), true);
    ASSERT_NE(underAgreement, nullptr);
    EXPECT_EQ(underAgreement->TrArticleID, doctor);
    EXPECT_EQ(underAgreement->EcContractID, agreement);
    EXPECT_EQ(underAgreement->ReimbursementLevel, 2) << "the agreement's current level";
    EXPECT_TRUE(underAgreement->Preliminary);
    EXPECT_TRUE(underAgreement->Ackumulate);
    EXPECT_TRUE(underAgreement->NetCompensation);

    // Reception has no agreement: the line claims nothing, whatever the box says.
    const TTrArticle* withoutAgreement = take(nurse, QStringLiteral("Reception"), true);
    ASSERT_NE(withoutAgreement, nullptr);
    // The first line was taken at Lab and the second at Reception, in the same payment. Each one
    // keeps what its unit gave it.
    EXPECT_EQ(withoutAgreement->TrArticleID, nurse);
    EXPECT_EQ(withoutAgreement->EcContractID, 0);
    EXPECT_EQ(withoutAgreement->ReimbursementLevel, 0);
    EXPECT_FALSE(withoutAgreement->Preliminary);
    EXPECT_FALSE(withoutAgreement->Ackumulate);
    EXPECT_FALSE(withoutAgreement->NetCompensation);

    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    view->RegisterReceipt(false);
    ASSERT_EQ(StoredReceipts(), 1);
    EXPECT_EQ(Rows(
                  QStringLiteral("SELECT tr_article_id, ec_contract_id, reimbursement_level, CASE WHEN preliminary THEN 1 ELSE 0 "
                                 "END, CASE WHEN ackumulate THEN 1 ELSE 0 END, CASE WHEN net_compensation THEN 1 ELSE 0 END "
                                 "FROM tr_article_claims")),
              QStringList({QStringLiteral("%1|%2|2|1|1|1").arg(doctor).arg(agreement)}));
}

TEST_P(PendingArticleTest, EditDateStoresTheVisitDateChosenForTheFocusedLine)
{
    TfrmeconomyOverView* view = OpenWithPendingLines();
    ASSERT_NE(view, nullptr);
    ShowPendingPage(*view);
    QTreeWidget& grid = PendingGrid(*view);
    ASSERT_EQ(grid.topLevelItemCount(), 2);
    TEcPendingArticleList& list = view->PendingArticleList();
    EXPECT_TRUE(list.EditDateButton().isEnabled());
    const QDate today = CurrentClock().Now().date();
    // The id is kept, since the list is filled again after each change and its rows are replaced.
    const int edited = grid.topLevelItem(1)->data(0, Qt::UserRole).toInt();
    const int other = grid.topLevelItem(0)->data(0, Qt::UserRole).toInt();
    // The cases build on each other: Cancel leaves today, OK stores three days back, and the
    // double click starts from that date and goes to ten.
    const struct Case {
        const char* way;
        int daysBack;
        QDate stored;
    } cases[] = {
        {"btnCancel", 3, today},
        {"btnOK", 3, today.addDays(-3)},
        {"double click", 10, today.addDays(-10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        list.FocusLine(edited);
        const std::string way = c.way;
        const QDate chosen = today.addDays(-c.daysBack);
        // Read from the list before the dialog opens, and the dialog has to begin with the same
        // date.
        const QDate shown = list.DateOf(edited);
        test::OnNextModal<TFormVisitdate>([way, chosen, shown](TFormVisitdate& dialog) {
            EXPECT_EQ(dialog.Date(), shown) << "the line's date to begin with";
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Visit date"));
            dialog.Calendar().SetDate(chosen);
            // A double click in the calendar chooses and accepts in one step, which the signal
            // activated stands for.
            if (way == "double click")
                emit dialog.Calendar().activated(chosen);
            else
                dialog.findChild<QPushButton*>(QString::fromStdString(way))->click();
        });
        list.EditDateButton().click();
        EXPECT_EQ(list.DateOf(edited), c.stored) << "the list read again";
        EXPECT_EQ(list.DateOf(other), today) << "the other line keeps its date";
        ASSERT_NE(grid.currentItem(), nullptr);
        EXPECT_EQ(grid.currentItem()->data(0, Qt::UserRole).toInt(), edited) << "focused again";
    }
}

TEST_P(PendingArticleTest, OnlyAnOpenPendingLineGetsAnotherVisitDate)
{
    TfrmeconomyOverView* view = OpenWithPendingLines();
    ASSERT_NE(view, nullptr);
    const QList<int> lines = [this] {
        QList<int> ids;
        for (const QString& id : Rows(QStringLiteral("SELECT tr_article_id FROM tr_articles ORDER BY tr_article_id")))
            ids << id.toInt();
        return ids;
    }();
    ASSERT_EQ(lines.size(), 2);
    // Goes to the facade directly, past the view, so the server's own refusal is tested. The code
    // it returns tells the reasons apart.
    const auto setDate = [this](int trArticleId) {
        return test::FacadeErrorCodeOf([&] {
            const FacadeDataSet line = FacadeProxy::Call(Anna(), EcClientFacade::GetTrArticle, trArticleId);
            line->First();
            line->Edit();
            line->FieldByName(EcClientFacade::Fields::kArticleDate).SetAsDateTime(QDateTime(QDate(2026, 1, 2), QTime(0, 0)));
            line->Post();
            FacadeProxy::Call(Anna(), EcClientFacade::UpdateTrArticle, *line);
        });
    };
    // The first line paid.
    ShowPendingPage(*view);
    PendingGrid(*view).topLevelItem(0)->setCheckState(0, Qt::Checked);
    AnswerPaymentDialog(QStringLiteral("Card"), QStringLiteral("btnRegisterWithoutPrinting"));
    // Pays the ticked line and leaves the other one pending, which gives one line of each kind.
    view->AddPendingArticles(true);
    ASSERT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM tr_articles WHERE tr_main_id IS NOT NULL")), QStringList({"1"}));
    ASSERT_EQ(Rows(QStringLiteral("SELECT tr_article_id FROM tr_articles WHERE tr_main_id IS NOT NULL")),
              QStringList({QString::number(lines.at(0))}));
    const QString dates = QStringLiteral("SELECT article_date FROM tr_articles ORDER BY tr_article_id");
    const QStringList before = Rows(dates);
    EXPECT_EQ(setDate(lines.at(0)), EcClientFacade::kOnlyPendingLineDateCode) << "a paid line";
    // The line is marked as deleted by hand. Its row still exists, but it is no longer a pending
    // one.
    Exec(QStringLiteral("INSERT INTO ec_deleted_pending_articles (tr_article_id, deleted_by, deleted_date) VALUES (%1, %2, 0)")
             .arg(lines.at(1))
             .arg(m_annaDataId));
    EXPECT_EQ(setDate(lines.at(1)), EcClientFacade::kOnlyPendingLineDateCode) << "a line taken off its list";
    EXPECT_EQ(setDate(lines.at(1) + 100), EcClientFacade::kArticleLineNotFoundCode);
    // The row is appended and not edited, with the id of an existing line. An update accepts
    // changed rows and has to refuse a new one.
    const FacadeDataSet added = FacadeProxy::Call(Anna(), EcClientFacade::GetTrArticle, lines.at(1));
    added->Append();
    added->FieldByName(EcClientFacade::Fields::kTrArticleID).SetAsInteger(lines.at(1));
    added->Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), EcClientFacade::UpdateTrArticle, *added); }),
              EcClientFacade::kOnlyPendingLineDateCode)
        << "a new row";
    EXPECT_EQ(Rows(dates), before) << "no date changed";
}

INSTANTIATE_TEST_SUITE_P(Backends, PendingArticleTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// The clinic in fee calculation mode: the patient pays half the fees of the lines plus 25% VAT as
// the fee category "Half fee", a line of the article "Patient fee".
class FeeCalculationModeTest : public GroupRegistrationTest {
protected:
    void SetUp() override
    {
        GroupRegistrationTest::SetUp();
        if (IsSkipped())
            return;
        // The mode is switched on together with its formula and article, as the view looks for
        // both when it opens.
        SetClinicSettings(QStringLiteral("<EcFeeCalculate>1</EcFeeCalculate>"));
        m_feeArticle = AddFeeCalculation();
    }

    // The group of Märta and Karl registered without printing, the fee dialog answered with
    // the button and, unless nullptr, the payment dialog with its button.
    void RegisterGroup(TfrmeconomyOverView& view, const QString& feeButton, const char* paymentButton)
    {
        // Lives for the whole method, which includes the nested dialogs that ask for the two
        // patients.
        GroupPatients finder({m_marta, m_karl});
        test::OnNextModal<TFormGroupRegistration>([feeButton, paymentButton](TFormGroupRegistration& dialog) {
            dialog.AddPatientButton().click();
            dialog.AddPatientButton().click();
            // The dialogs are nested three deep: the group's OK opens the fees, and their button
            // opens the payment. Each handler is armed in the one before it.
            test::OnNextModal<TFormFeeCalculate>([feeButton, paymentButton](TFormFeeCalculate& fees) {
                EXPECT_EQ(Column(fees.Grid(), 0), QStringList({"Half fee"}));
                // Half of 300.00 + 80.00 is 190.00, and 25% VAT on it is 47.50, which makes 237.50
                // with the VAT in the next column.
                EXPECT_EQ(Column(fees.Grid(), 1), QStringList({"237.50"})) << "half of 380.00 and VAT";
                EXPECT_EQ(Column(fees.Grid(), 2), QStringList({"47.50"}));
                // After Cancel in the fee dialog no payment follows, so no handler is armed that
                // would wait for a later dialog.
                if (paymentButton)
                    AnswerPaymentDialog(QStringLiteral("Card"), QString::fromLatin1(paymentButton));
                fees.findChild<QPushButton*>(feeButton)->click();
            });
            dialog.OkButton().click();
        });
        view.ButtonGroupRegistrationClick();
    }

    int Count(const char* condition)
    {
        // The condition is put into the query as it is, so callers pass fixed SQL and no values
        // from outside.
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM tr_articles WHERE %1").arg(QLatin1StringView(condition)))
            .ExecScalar()
            .toInt();
    }
    int ReceiptLines() { return Count("tr_main_id IS NOT NULL"); }
    int PendingLines() { return Count("tr_main_id IS NULL"); }
    // The rows of the new payment, none without one.
    static QStringList Kept(const TfrmeconomyOverView& view)
    {
        // Without a payment the grid is not read, and the empty list means that the lines are
        // gone.
        return view.NewReceipt() ? Column(view.NewReceiptGrid(), 0) : QStringList();
    }

    int m_feeArticle = 0;
};

TEST_P(FeeCalculationModeTest, EachPatientOfTheGroupPaysTheChosenFeeAsALineOfTheFeeCalculationArticle)
{
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->FeeCalcArticleID(), m_feeArticle);
    ASSERT_EQ(view->FeeCalculations().RecordCount(), 1);
    RegisterGroup(*view, QStringLiteral("btnOK"), "btnRegisterWithoutPrinting");

    const QString today = CurrentClock().Now().date().toString(Qt::ISODate);
    // Both lines and the fee, with the same date in all three places. The fee is worked out for
    // the group's lines and charged to each patient.
    const QString lines = QStringLiteral(" %1:300.00 %1:80.00 %1:237.50").arg(today);
    EXPECT_EQ(StoredGroup(), QStringList({QString::number(m_marta) + lines, QString::number(m_karl) + lines}));
    // The fee line is found by its amount, as the two other lines have different ones.
    SqlQuery fee(Db(), QStringLiteral("SELECT article_name, ec_article_id, sub_tax FROM tr_articles WHERE sub_fee = 2375000 "
                                      "ORDER BY tr_article_id"));
    fee.Exec();
    ASSERT_TRUE(fee.Next());
    // The line bears the name of the fee category in quotation marks and not the name of the
    // article it is booked on.
    EXPECT_EQ(fee.Value(0).toString(), QStringLiteral("\"Half fee\""));
    EXPECT_EQ(fee.Value(1).toInt(), m_feeArticle);
    // 47.50, contained in the fee of 237.50: 237.50 * 25 / 125.
    EXPECT_EQ(fee.Value(2).toLongLong(), 475000) << "the VAT in the fee at its rate";
    EXPECT_EQ(view->NewReceipt(), nullptr);
}

TEST_P(FeeCalculationModeTest, TheGroupsFeeStepDecidesItsLinesAndLinesTheGroupLeavesLoseTheirFeeLine)
{
    // Skipping the fee leaves two lines for each of two patients, which makes 4. Cancel in the fee
    // dialog discards the payment of a group, while Cancel in the payment dialog keeps the lines
    // without the fee.
    const struct Case {
        const char* feeButton;
        const char* paymentButton; // nullptr: no payment dialog
        int receiptLines;
        QStringList kept; // the rows of the new payment afterwards
    } cases[] = {
        {"btnSkip", "btnRegisterWithoutPrinting", 4, {}},
        {"btnCancel", nullptr, 0, {}},
        {"btnOK", "btnCancel", 0, {"101 Doctor adult", "102 Nurse child"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.feeButton) + " " + (c.paymentButton ? c.paymentButton : "-"));
        TfrmeconomyOverView* view = OpenWithTwoLines();
        ASSERT_NE(view, nullptr);
        RegisterGroup(*view, QString::fromLatin1(c.feeButton), c.paymentButton);
        EXPECT_EQ(ReceiptLines(), c.receiptLines);
        EXPECT_EQ(Kept(*view), c.kept) << "the lines left keep no fee line";
        delete m_frame.data();
        ForgetReceipts();
    }
}

TEST_P(FeeCalculationModeTest, TheFeeIsCalculatedOnceForThePatientsPartAndTakenBackWhenTheLinesStay)
{
    // Differs from the group in one point: Cancel in the fee dialog keeps the lines here. Three
    // lines in the receipt are two articles and the fee, and two are the articles alone.
    const struct Case {
        const char* feeButton;
        const char* paymentButton; // nullptr: no payment dialog
        int receiptLines;
        int pendingLines;
        QStringList kept; // the rows of the new payment afterwards
    } cases[] = {
        {"btnOK", "btnRegisterWithoutPrinting", 3, 0, {}},
        {"btnSkip", "btnRegisterWithoutPrinting", 2, 0, {}},
        {"btnOK", "btnSaveOnly", 0, 2, {}},
        {"btnOK", "btnCancel", 0, 0, {"101 Doctor adult", "102 Nurse child"}},
        {"btnCancel", nullptr, 0, 0, {"101 Doctor adult", "102 Nurse child"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.feeButton) + " " + (c.paymentButton ? c.paymentButton : "-"));
        TfrmeconomyOverView* view = OpenWithTwoLines();
        ASSERT_NE(view, nullptr);
        // The case that saves only needs a patient for its lines, so the patient is set for all of
        // them.
        view->Session().LoadPatient(m_marta, 0, 0, 0, false);
        view->NewReceipt()->PatientID = m_marta;
        const QString feeButton = QString::fromLatin1(c.feeButton);
        const char* paymentButton = c.paymentButton;
        test::OnNextModal<TFormFeeCalculate>([feeButton, paymentButton](TFormFeeCalculate& fees) {
            EXPECT_EQ(Column(fees.Grid(), 1), QStringList({"237.50"}));
            if (paymentButton)
                AnswerPaymentDialog(QStringLiteral("Card"), QString::fromLatin1(paymentButton));
            fees.findChild<QPushButton*>(feeButton)->click();
        });
        view->RegisterReceipt(false);
        EXPECT_EQ(ReceiptLines(), c.receiptLines);
        // The fee was already a line of the payment when saving was chosen. It is taken out,
        // because it is worked out again when the lines are paid.
        EXPECT_EQ(PendingLines(), c.pendingLines) << "saved lines wait without the fee";
        if (c.receiptLines == 3) {
            EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT sub_fee FROM tr_mains")).ExecScalar().toLongLong(), 6175000)
                << "300.00 + 80.00 + 237.50";
        }
        EXPECT_EQ(Kept(*view), c.kept);
        delete m_frame.data();
        ForgetReceipts();
    }
}

TEST_P(FeeCalculationModeTest, AFeeFormulaThatFailsIsToldAndKeepsTheLines)
{
    // Stored in place of the formula that works, so the calculation fails when the registration
    // asks for the fee.
    Exec(QStringLiteral("UPDATE ec_fee_calculates SET expr = 'TotalFee * VAL(Rate)'"));
    TfrmeconomyOverView* view = OpenWithTwoLines();
    ASSERT_NE(view, nullptr);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    view->RegisterReceipt(false);
    // One message and nothing after it: the error ends the registration before the dialogs, and
    // neither is armed here.
    ASSERT_EQ(dialogs.Calls().size(), 1u) << "no fee dialog, no payment dialog";
    EXPECT_EQ(dialogs.Calls().at(0).type, MsgDlgType::mtError);
    EXPECT_EQ(StoredReceipts(), 0);
    EXPECT_EQ(Kept(*view), QStringList({"101 Doctor adult", "102 Nurse child"}));
}

TEST_P(FeeCalculationModeTest, WithoutTheFeeCalculationArticleTheViewClosesAndWithoutFeeCalculationsItSaysSo)
{
    // Without a formula the view tells that the configuration is not complete and opens all the
    // same; the closing count stays at 0.
    Exec(QStringLiteral("DELETE FROM ec_fee_calculates"));
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    TfrmeconomyOverView* view = OpenFromAction();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_closed, 0);
    EXPECT_EQ(dialogs.Texts(), QStringList({"Configuration not completed. Table ADOEcFeeCalculate is empty."}));
    EXPECT_EQ(dialogs.Calls().at(0).caption, QStringLiteral("Cash register"));
    delete m_frame.data();

    Exec(QStringLiteral("UPDATE ec_articles SET active = FALSE WHERE ec_article_id = %1").arg(m_feeArticle));
    // Now the article is missing as well. Two messages are expected, and the second one closes the
    // view.
    dialogs.AnswerMessage(mrOk).AnswerMessage(mrOk);
    OpenFromAction();
    EXPECT_EQ(m_closed, 1);
    // The texts are collected over both openings, so the first one from above is left out.
    EXPECT_EQ(dialogs.Texts().mid(1), QStringList({"Configuration not completed. Table ADOEcFeeCalculate is empty.",
                                                   "Article for fee calculation not found."}));
}

INSTANTIATE_TEST_SUITE_P(Backends, FeeCalculationModeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

// Desk 1's unit "Children" offers the articles filtered "KIDS": Nurse child, whose nurse of the
// clinic's own item type carries the value; a private care unit under the agreement "Region"
// (level 1) offers the articles of level 1.
TEST_P(EcCashRegisterViewTest, AUnitsFilterValueOrAgreementLevelNarrowsTheArticlesAndTheFavourites)
{
    // The filter value and the level of an article are read from its item of the clinic's own
    // type, so the visit items have to be that type.
    Exec(QStringLiteral("UPDATE ec_modules SET ec_item_type_id = %1 WHERE ec_module_id = %2").arg(m_visitType).arg(m_clinic));
    // Both marks go on the same nurse item, one for each case: the value for the filtered unit and
    // level 1 for the unit under the agreement.
    Exec(QStringLiteral("UPDATE ec_items SET ext_filter_value = 'KIDS', comp_level = 1 WHERE name = 'Nurse'"));
    Exec(QStringLiteral("UPDATE ec_items SET ext_filter_value = 'ADULT', comp_level = 2 WHERE name = 'Doctor'"));
    const struct Case {
        const char* unit;
        const char* settings;
        const char* extFilterValue;
        bool underAgreement;
    } cases[] = {{"Children", "", "KIDS", false}, {"Private", "<ApplicationType>SWEPRIVATE</ApplicationType>", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        SetClinicSettings(QString::fromLatin1(c.settings));
        // Each case makes a unit with one of the two restrictions, a filter value or an agreement,
        // and gives it to Desk 1 below.
        const int unit = Id(QStringLiteral("INSERT INTO ec_units (ec_module_id, name, ext_filter_value, ec_contract_id) "
                                           "VALUES (%1, '%2', '%3', %4) RETURNING ec_unit_id")
                                .arg(m_clinic)
                                .arg(QLatin1StringView(c.unit), QLatin1StringView(c.extFilterValue),
                                     c.underAgreement ? QStringLiteral("(SELECT MIN(ec_contract_id) FROM ec_contracts)")
                                                      : QStringLiteral("NULL")));
        Exec(QStringLiteral("INSERT INTO ec_cash_register_units (ec_cash_reg_id, ec_unit_id) VALUES (%1, %2)")
                 .arg(m_desk1)
                 .arg(unit));
        StoreFavourites({m_doctorAdult, m_nurseChild});
        TfrmeconomyOverView* view = OpenFromAction();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(m_closed, 0);
        // Found by the beginning of its name, as the private care unit is listed with its
        // agreement behind it.
        view->EcUnitCombo().setCurrentIndex(view->EcUnitCombo().findText(QLatin1StringView(c.unit), Qt::MatchStartsWith));
        view->CategoryCombo().setCurrentIndex(0);
        EXPECT_EQ(Column(view->ArticleGrid(), 2), QStringList({"Nurse child"}));
        // The favourites are narrowed like the article list, although both of them were stored for
        // the user.
        EXPECT_EQ(Column(view->FavouriteGrid(), 2), QStringList({"Nurse child"}));
        view->EcUnitCombo().setCurrentIndex(view->EcUnitCombo().findText(QStringLiteral("Reception")));
        view->CategoryCombo().setCurrentIndex(0);
        EXPECT_EQ(Column(view->ArticleGrid(), 2), QStringList({"Doctor adult", "Nurse child", "Doctor .."}))
            << "a unit without filter offers every article";
        // The stored favourites were not changed by the narrowing and appear again in their order.
        EXPECT_EQ(Column(view->FavouriteGrid(), 2), QStringList({"Doctor adult", "Nurse child"}));
        delete m_frame.data();
        // The unit is taken from the register again, so the next case finds Reception and its own
        // unit.
        Exec(QStringLiteral("DELETE FROM ec_cash_register_units WHERE ec_unit_id = %1").arg(unit));
    }
}

} // namespace
} // namespace qor
