/*
 * Tests the receipt and cancellation dialogs against stored transactions, once for each database
 * backend. The fixture saves a cash payment of two lines; the tests refund or cancel it through
 * the server or the dialog's hooks, then find the widgets by object name and compare what they
 * show. Modal dialogs block their caller, so the callback or answer that closes one is registered
 * before the action that opens it.
 */
#include "DateUtils.h"
#include "EcMarkingColor.h"
#include "EconomyFunctions.h"
#include "MnemonicLabels.h"
#include "ModalDialogs.h"
#include "ReceiptFixture.h"
#include "ScopedDefaultLocale.h"
#include "Refund.h"
#include "ShowCodeSys.h"
#include "ShowReceipt.h"
#include "ShowTransaction.h"
#include "UndoPayment.h"
#include "ViewCancellation.h"
#include "ZVFrameData.h"

#include <QApplication>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// A cancellation card of the number and the copy mark.
const char* const kCancellationLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="30 30 30 30"/>
  <report>
    <band kind="title" height="30">
      <dbText name="Number" left="0" top="0" width="60" height="20" pipeline="Payment_Main" field="Nummber"/>
      <dbText name="Copy" left="60" top="0" width="60" height="20" pipeline="Payment_Main" field="Copy"/>
    </band>
  </report>
</qor-layout>
)";

// Fixture with one stored receipt of two lines, 200 and 100 kr. Amounts are whole numbers with
// four decimals, so 200'0000 stands for 200,00.
class ShowTransactionTest : public test::ReceiptFixture {
protected:
    void SetUp() override
    {
        ReceiptFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be tested here
        // before the database is used.
        if (IsSkipped())
            return;
        // The template the copy button prints with; the test of the cancellation view reads the
        // printed number and copy mark back.
        AddReportItem(QStringLiteral("Economy_CancellationCard"), kCancellationLayout);
        m_visitLines = Visit({{QDate(2026, 11, 4), 200'0000}, {QDate(2026, 11, 5), 100'0000}});
        // Only the first line gets a unit, and it must have it before the save, so that the dialog
        // can be tested both with and without one.
        m_visitLines->Line(0).UnitID = m_norrby;
        TTrMain paid(*m_session, Paid(1, -1), m_visitLines.get(), &m_party);
        m_paid = paid.Save(0);
    }

    // The main row both helpers below send for the transaction that undoes the payment: in the
    // current session, at Desk 1.
    FacadeDataSet MainRow() const { return UndoingRow(Anna(), m_trSession, m_desk1, 1); }

    // Refunds one of the two lines directly through the server, without a dialog, and returns the
    // refund's own TrMainID. Such a partial refund is enough for the original receipt to show as
    // refunded.
    int RefundFirstLine()
    {
        return FacadeProxy::Call(Anna(), SaveTrRefund, *MainRow(), m_paid,
                                 AddUndoType(kRefundTypeTermList, QStringLiteral("Complaint")),
                                 QList<int>{m_visitLines->Line(0).TrArticleID}, QStringLiteral("Paid twice"));
    }

    // Cancels the whole payment through the server. The call answers a tuple, whose second element
    // is the cancellation's TrMainID.
    int CancelPaid()
    {
        return std::get<1>(FacadeProxy::Call(Anna(), SaveTrCancellation, *MainRow(), m_paid,
                                             AddUndoType(kCancellationTypeTermList, QStringLiteral("Twice")),
                                             QStringLiteral("By mistake")));
    }

    // Loads a transaction into a dialog without showing it, so callers test isHidden rather than
    // isVisible. A failed load is reported with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    std::unique_ptr<TFormShowReceipt> Shown(int trMainId, std::unique_ptr<TTrMain> receipt, const TReceiptHooks& hooks = {})
    {
        auto dialog = std::make_unique<TFormShowReceipt>(m_frameData, std::move(receipt), &m_party);
        dialog->Hooks = hooks;
        EXPECT_TRUE(dialog->ShowReceipt(trMainId));
        return dialog;
    }
    std::unique_ptr<TFormShowReceipt> ShownReceipt(int trMainId, const TReceiptHooks& hooks = {})
    {
        return Shown(trMainId, std::make_unique<TTrMain>(m_frameData, &m_party), hooks);
    }

    // Finds a child by object name, a QLabel unless another type is given. findChild answers null
    // when no child of that type has the name, so the names used here must match those the dialogs
    // set.
    template <typename Widget = QLabel>
    static Widget* Child(QWidget& dialog, const char* name)
    {
        return dialog.findChild<Widget*>(QString::fromLatin1(name));
    }
    static QString Text(QWidget& dialog, const char* name) { return Child(dialog, name)->text(); }
    // Whether the value and its prompt are shown once the dialog is.
    static bool RowShown(QWidget& dialog, const char* name)
    {
        QLabel* value = Child(dialog, name);
        // The layout of the value's parent knows which prompt belongs to it. Both are asked for
        // their own hidden flag, since isVisible would be false for every child until the dialog
        // is shown.
        QWidget* prompt = qobject_cast<QFormLayout*>(value->parentWidget()->layout())->labelForField(value);
        return !value->isHidden() && prompt && !prompt->isHidden();
    }

    std::unique_ptr<TArticleArray> m_visitLines;
    int m_paid = 0;
};

// The label, laid out, is high enough for the marks of "Ö" and "Å" above its text.
void ExpectRoomForAccentedCapitals(const QLabel& label)
{
    SCOPED_TRACE(label.objectName().toStdString());
    // Without such a capital in the text, the height check below would say nothing about the label
    // the user sees.
    EXPECT_TRUE(label.text().contains(QStringLiteral("Ö")));
    const QFontMetrics metrics(label.font());
    for (const QString& capital : {QStringLiteral("Ö"), QStringLiteral("Å")}) {
        SCOPED_TRACE(capital.toStdString());
        // The top of the ink is negative above the baseline, so negating it gives the height of
        // the capital with its marks. With a top of -14 and a descent of 4, the label needs at
        // least 18 pixels. bottom() is the last row inside the rectangle, hence the + 1.
        EXPECT_GE(label.contentsRect().bottom() + 1, -metrics.tightBoundingRect(capital).top() + metrics.descent());
    }
}

TEST_P(ShowTransactionTest, ThePayingPartyLineIsHighEnoughForTheMarksOfAccentedCapitals)
{
    const auto dialog = ShownReceipt(m_paid);
    dialog->show();
    // Lets the pending layout and show events run, so that the label has its final size when it is
    // measured.
    QCoreApplication::processEvents();
    ExpectRoomForAccentedCapitals(*Child(*dialog, "LabelPayer"));
}

TEST_P(ShowTransactionTest, ThePatientsNameOfTheMorePanelIsHighEnoughForTheMarksOfAccentedCapitals)
{
    const auto dialog = ShownReceipt(m_paid);
    dialog->show();
    // The panel starts closed for a receipt, and its labels are laid out only once it is open.
    Child<QPushButton>(*dialog, "ButtonMore")->click();
    QCoreApplication::processEvents();
    ExpectRoomForAccentedCapitals(*Child(*dialog, "LabelPatientName"));
}

TEST_P(ShowTransactionTest, AReceiptShowsItsPaymentPayerLinesAndTheCurrentLinesDetails)
{
    // The expected texts below are written with the Swedish decimal comma and currency, whatever
    // the locale of the machine.
    const test::ScopedDefaultLocale swedish("sv_SE");
    const auto dialog = ShownReceipt(m_paid);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Previous registration"));
    EXPECT_EQ(Text(*dialog, "LabelNumber"), QStringLiteral("# 1"));
    EXPECT_EQ(Text(*dialog, "LabelPayer"), QStringLiteral("194803122383  Öberg, Märta"));
    EXPECT_EQ(Text(*dialog, "LabelPaymentType"), QStringLiteral("Cash"));
    EXPECT_EQ(Text(*dialog, "LabelCashRegister"), QStringLiteral("Desk 1"));
    // The sum of the two lines, 200 and 100, with a no-break space before the currency.
    EXPECT_EQ(Text(*dialog, "LabelFeeTotal"), QStringLiteral("300,00\u00a0kr"));
    EXPECT_EQ(Text(*dialog, "LabelVAT"), QStringLiteral("60,00"));
    EXPECT_FALSE(RowShown(*dialog, "LabelInvoiceStatus")) << "a cash payment has no invoice status";
    EXPECT_TRUE(RowShown(*dialog, "LabelVAT"));
    EXPECT_TRUE(dialog->StateText().isEmpty());
    EXPECT_TRUE(Child<QPushButton>(*dialog, "ButtonRefund")->isHidden()) << "no refund hook, no button";
    EXPECT_TRUE(Child<QPushButton>(*dialog, "ButtonCancellation")->isHidden());
    EXPECT_FALSE(Child<QPushButton>(*dialog, "ButtonViewClaim")->isEnabled());

    auto* articles = Child<QTreeWidget>(*dialog, "GridArticles");
    ASSERT_EQ(articles->topLevelItemCount(), 2);
    EXPECT_EQ(articles->topLevelItem(1)->text(1), QStringLiteral("Consultation 2"));
    auto* items = Child<QTreeWidget>(*dialog, "GridItems");
    ASSERT_EQ(items->topLevelItemCount(), 1);
    EXPECT_EQ(items->topLevelItem(0)->text(0), QStringLiteral("Doctor"));
    // The first line is current as soon as the receipt is loaded; no SelectLine has been called
    // yet.
    EXPECT_EQ(Text(*dialog, "LabelVisitDate"), DateToShortStr(QDate(2026, 11, 4)));
    EXPECT_EQ(Text(*dialog, "LabelPatientName"), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(Text(*dialog, "LabelPatientCode"), QStringLiteral("194803122383"));
    EXPECT_TRUE(RowShown(*dialog, "LabelQorUnit"));
    EXPECT_EQ(Text(*dialog, "LabelQorUnit"), QStringLiteral("Norrby")) << "the unit the first line was registered at";
    dialog->SelectLine(1);
    EXPECT_EQ(Text(*dialog, "LabelVisitDate"), DateToShortStr(QDate(2026, 11, 5)));
    // Checked after the line with a unit, so a value left over from the previous selection would
    // be noticed.
    EXPECT_EQ(Text(*dialog, "LabelQorUnit"), QString()) << "a line registered without a unit";
    EXPECT_EQ(items->topLevelItem(0)->text(1), EcAmountText(100'0000));

    dialog->show();
    // Only an active window has a focus widget, so the focus can be asked for first when the
    // window system has activated the dialog.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(QApplication::focusWidget(), Child<QPushButton>(*dialog, "ButtonClose")) << "Close takes the focus";

    dialog->ToggleMore();
    EXPECT_FALSE(Child<QWidget>(*dialog, "PanelMore")->isHidden());
    EXPECT_EQ(Child<QPushButton>(*dialog, "ButtonMore")->text(), QStringLiteral("Less <<"));
    dialog->ToggleMore();
    EXPECT_TRUE(Child<QWidget>(*dialog, "PanelMore")->isHidden());
}

// An article's name is shown whole beside the fee, not cut to "Consultat...".
TEST_P(ShowTransactionTest, TheArticleNamesAreShownWhole)
{
    // Changes the stored line after the payment was saved, so that the dialog, which loads the
    // receipt afterwards, meets a long name.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET article_name = 'Sjuksköterskebesök med provtagning' WHERE "
                                  "tr_article_id = :line"))
        .Bind(QStringLiteral("line"), m_visitLines->Line(0).TrArticleID)
        .Exec();
    const auto dialog = ShownReceipt(m_paid);
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    auto* articles = Child<QTreeWidget>(*dialog, "GridArticles");
    // With an empty grid the loop would check nothing and the test would still pass.
    ASSERT_GT(articles->topLevelItemCount(), 0);
    for (int row = 0; row < articles->topLevelItemCount(); ++row) {
        const QModelIndex name = articles->model()->index(row, 1);
        // The size hint is the width the whole text asks for, and the visual rectangle is what the
        // column gives it; a narrower cell would cut the name.
        EXPECT_GE(articles->visualRect(name).width(), articles->sizeHintForIndex(name).width())
            << articles->topLevelItem(row)->text(1).toStdString();
    }
}

TEST_P(ShowTransactionTest, EveryMnemonicOfTheReceiptMovesTheFocusToItsGrid)
{
    const auto dialog = ShownReceipt(m_paid);
    dialog->ToggleMore();
    EXPECT_EQ(test::MnemonicLabelsWithoutFocus(*dialog), QStringList());
    // The ampersand marks the next letter as the shortcut, here A and I, and the label passes the
    // focus on to its buddy.
    EXPECT_EQ(test::BuddyOfLabel(*dialog, QStringLiteral("&Article:")), Child<QTreeWidget>(*dialog, "GridArticles"));
    EXPECT_EQ(test::BuddyOfLabel(*dialog, QStringLiteral("Article &items:")), Child<QTreeWidget>(*dialog, "GridItems"));
}

TEST_P(ShowTransactionTest, ARefundOpensRefundingWithItsOriginalAndTheRefundedReceiptDisablesItsButtons)
{
    const int refund = RefundFirstLine();
    // Both hooks are set so that the buttons are offered; that they are disabled below then comes
    // from the receipt's state and not from a missing hook.
    const TReceiptHooks hooks{.onRefund = [](const TTrMain&) { return true; }, .onCancel = [](const TTrMain&) { return true; }};
    const auto shownRefund = Shown(refund, std::make_unique<TTrRefund>(m_frameData, &m_party), hooks);
    EXPECT_EQ(shownRefund->StateText(), QStringLiteral("Refunding"));
    EXPECT_TRUE(Text(*shownRefund, "LabelOriginal").contains(QStringLiteral("Original # 1")));
    // Makes the next check meaningful: if the default link color already were the marking color,
    // it would pass even when the dialog had not set it.
    ASSERT_NE(QLabel().palette().color(QPalette::Link), MarkingColor());
    EXPECT_EQ(Child(*shownRefund, "LabelOriginal")->palette().color(QPalette::Link), MarkingColor());
    // A refund opens with the panel already unfolded, unlike an ordinary receipt.
    EXPECT_FALSE(Child<QWidget>(*shownRefund, "PanelMore")->isHidden());
    EXPECT_EQ(Child<QPlainTextEdit>(*shownRefund, "MemoComment")->toPlainText(), QStringLiteral("Paid twice"));
    EXPECT_FALSE(Child<QPushButton>(*shownRefund, "ButtonRefund")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(*shownRefund, "ButtonCancellation")->isEnabled());

    // Loaded after the refund was stored, so the state comes from the server's data and not from
    // anything done in this dialog.
    const auto original = ShownReceipt(m_paid, hooks);
    EXPECT_EQ(original->StateText(), QStringLiteral("Refunded"));
    EXPECT_FALSE(Child<QPushButton>(*original, "ButtonRefund")->isEnabled());
    EXPECT_TRUE(Child<QLabel>(*original, "LabelOriginal")->isHidden());
}

// Opened with "More >>", with every button and a long article name, the receipt still fits an
// 800 by 600 screen with room for the window frame; so does a refund, which opens with it.
TEST_P(ShowTransactionTest, WithMoreOpenTheReceiptFitsAnEightHundredBySixHundredScreen)
{
    SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET article_name = 'Sjuksköterskebesök med provtagning' WHERE "
                                  "tr_article_id = :line"))
        .Bind(QStringLiteral("line"), m_visitLines->Line(0).TrArticleID)
        .Exec();
    const TReceiptHooks hooks{.onRefund = [](const TTrMain&) { return false; },
                              .onCancel = [](const TTrMain&) { return false; },
                              .onViewClaim = [](int) {}};
    // Loaded before the refund below is stored, so this dialog keeps showing a receipt without a
    // state.
    const auto receipt = ShownReceipt(m_paid, hooks);
    // Only the receipt needs this; the refund opens with the panel shown, and toggling it would
    // close it.
    receipt->ToggleMore();
    const int refund = RefundFirstLine();
    const auto shownRefund = Shown(refund, std::make_unique<TTrRefund>(m_frameData, &m_party), hooks);
    // Width and height of a widget leave out the window frame, so the limits become 760 by 560
    // pixels.
    constexpr int kFrameRoom = 40;
    for (TFormShowReceipt* dialog : {receipt.get(), shownRefund.get()}) {
        SCOPED_TRACE(dialog->StateText().toStdString());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        ASSERT_FALSE(Child<QWidget>(*dialog, "PanelMore")->isHidden());
        EXPECT_LE(dialog->width(), 800 - kFrameRoom);
        EXPECT_LE(dialog->height(), 600 - kFrameRoom);
        // The dialog must not fit merely because a button is gone. It is on screen here, so
        // isVisible can be used.
        for (const char* button : {"ButtonCancellation", "ButtonRefund", "ButtonMore", "ButtonShowArticleCode",
                                   "ButtonShowItemCode", "ButtonClose", "ButtonViewClaim"})
            EXPECT_TRUE(Child<QPushButton>(*dialog, button)->isVisible()) << button;
    }
}

TEST_P(ShowTransactionTest, ARefundOrCancellationDoneFromTheDialogMarksItChanged)
{
    // A hook answering false must leave the dialog as it was, and one answering true must mark it
    // refunded. The hook stores nothing, so both rounds start from the same untouched receipt.
    for (const bool done : {false, true}) {
        SCOPED_TRACE(done);
        int calls = 0;
        const auto dialog = ShownReceipt(m_paid, {.onRefund =
                                                      [&](const TTrMain& receipt) {
                                                          ++calls;
                                                          EXPECT_EQ(receipt.TrMainID, m_paid);
                                                          return done;
                                                      },
                                                  .onCancel = [](const TTrMain&) { return false; }});
        // The completion message appears only after a successful refund, and its answer has to be
        // waiting before the click because the message is modal.
        if (done)
            m_dialogs.AnswerMessage(mrOk);
        Child<QPushButton>(*dialog, "ButtonRefund")->click();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(dialog->Changed, done);
        EXPECT_EQ(dialog->StateText(), done ? QStringLiteral("Refunded") : QString());
        EXPECT_EQ(Child<QPushButton>(*dialog, "ButtonCancellation")->isEnabled(), !done);
    }
    // Both rounds together give one message, so the round that answered false gave none.
    ASSERT_EQ(m_dialogs.Calls().size(), 1u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Payment refunding is complete"));
}

// The frames outside the cash register view cancel in the payment's own cash register, which the
// user must use at the current unit; the user's register at another unit is named.
TEST_P(ShowTransactionTest, ACancellationInACashRegisterTheUserDoesNotUseIsRefusedNamingTheRegister)
{
    // Anna becomes a member of the other unit and a user of its register, so what stops the
    // cancellation is that Desk 3 lies outside the current unit.
    test::CoreRows(Db()).AddMembership(m_annaUserId, m_soderby);
    const int desk3 = AddCashRegister(m_clinic, m_soderby, QStringLiteral("Desk 3"), {m_annaUserId});
    // Moves the stored payment to Desk 3, which is simpler than paying there; the receipt is
    // loaded afterwards and carries the new register id.
    SqlQuery(Db(), QStringLiteral("UPDATE tr_mains SET ec_cash_reg_id = :desk WHERE tr_main_id = :main"))
        .Bind(QStringLiteral("desk"), desk3)
        .Bind(QStringLiteral("main"), m_paid)
        .Exec();
    TReceiptHooks hooks;
    // Passing true turns off the check for a closed session, which leaves the register as the only
    // reason to refuse.
    hooks.onCancel = [this](const TTrMain& receipt) { return CancelPayment(*m_session, receipt, &m_party, true); };
    const auto dialog = ShownReceipt(m_paid, hooks);
    // One answer is enough: the refusal is the only message, as the dialog reports nothing more
    // when the hook returns false.
    m_dialogs.AnswerMessage(mrOk);
    Child<QPushButton>(*dialog, "ButtonCancellation")->click();
    EXPECT_EQ(m_dialogs.Texts(), QStringList({QStringLiteral("You don´t have rights in original cashregister, Desk 3")}));
    EXPECT_EQ(test::CoreRows(Db()).Count(QStringLiteral("tr_cancellations")), 0);
    EXPECT_EQ(m_session->EcCashRegID, m_desk1) << "the session is back at its own cash register";
}

// The module's code system asks for the cash register's and the article's code values; the
// doctor's item was registered with one of its own.
TEST_P(ShowTransactionTest, TheCodesOfTheCurrentLineAndItemAreShownWhatTheyBelongTo)
{
    const int kombika =
        SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES ('Kombika') RETURNING term_id")).ExecScalar().toInt();
    // Binds the same four names for all three inserts, though each statement uses only some of
    // them; the first has neither an object nor a value.
    const auto exec = [this, kombika](const QString& statement, int objectId, const QString& value) {
        SqlQuery(Db(), statement)
            .Bind(QStringLiteral("module"), m_clinic)
            .Bind(QStringLiteral("object"), objectId)
            .Bind(QStringLiteral("term"), kombika)
            .Bind(QStringLiteral("value"), value)
            .Exec();
    };
    exec(QStringLiteral("INSERT INTO ec_module_code_systems (ec_module_id, term_id, ec_cash_reg_code, ec_article_code) "
                        "VALUES (:module, :term, 'M', 'O')"),
         0, QString());
    exec(QStringLiteral("INSERT INTO ec_cash_register_codes (ec_cash_reg_id, code_sys_id, code_value) VALUES (:object, "
                        ":term, :value)"),
         m_desk1, QStringLiteral("KASSA1"));
    // A visit of its own is needed, because the article and the item codes must be on the line
    // before the receipt is saved.
    const auto lines = Visit({{QDate(2026, 11, 5), 100'0000}});
    const int article = SqlQuery(Db(), QStringLiteral("INSERT INTO ec_articles (ec_module_id, code, name) VALUES "
                                                      "(:module, 'L1', 'Consultation') RETURNING ec_article_id"))
                            .Bind(QStringLiteral("module"), m_clinic)
                            .ExecScalar()
                            .toInt();
    exec(QStringLiteral("INSERT INTO ec_article_codes (ec_article_id, code_sys_id, code_value) VALUES (:object, :term, "
                        ":value)"),
         article, QStringLiteral("L1-K"));
    // One row in the layout the server uses for item codes, tying the code BESOK to the item of
    // this visit.
    DataSet itemCodes;
    for (const FieldDef& def : TransactionItemCodeFields())
        itemCodes.AddFieldDef(def);
    itemCodes.Append();
    itemCodes.FieldByName(kEcItemID).SetValue(m_visit);
    itemCodes.FieldByName(kCodeSysID).SetValue(kombika);
    itemCodes.FieldByName(kCodeValue).SetAsString(QStringLiteral("BESOK"));
    itemCodes.Post();
    TTrArticle& line = lines->Line(0);
    line.EcArticleID = article;
    // The line only points to the local data set, which therefore has to live until the save
    // below.
    line.ItemCodeSource = &itemCodes;
    TTrMain receipt(*m_session, Paid(3, -1), lines.get(), &m_party);
    const auto dialog = ShownReceipt(receipt.Save(0));

    EXPECT_TRUE(Child<QPushButton>(*dialog, "ButtonShowArticleCode")->isHidden()) << "until More is opened";
    dialog->ToggleMore();
    QStringList shown;
    // Runs while the code dialog is open and collects its title, one text per row such as
    // "Article|Kombika|L1-K", and whether the type column is shown. It has to accept the dialog,
    // or the click that opened it would not return.
    const auto rows = [&shown](TFormShowCodeSys& codes) {
        const DataSet& list = codes.ShownCodeList();
        shown = {codes.windowTitle()};
        auto* grid = codes.findChild<QTreeWidget*>(QStringLiteral("GridCodes"));
        for (int row = 0; row < grid->topLevelItemCount(); ++row) {
            // The memo shows the value of the current row only, so each row is selected before it
            // is read.
            grid->setCurrentItem(grid->topLevelItem(row));
            shown << grid->topLevelItem(row)->text(0) + QLatin1Char('|') + grid->topLevelItem(row)->text(1) + QLatin1Char('|') +
                         codes.findChild<QPlainTextEdit*>(QStringLiteral("MemoValue"))->toPlainText();
        }
        EXPECT_EQ(list.RecordCount(), grid->topLevelItemCount());
        shown << (grid->isColumnHidden(0) ? QStringLiteral("type hidden") : QStringLiteral("type shown"));
        codes.accept();
    };
    test::OnNextModal<TFormShowCodeSys>(rows);
    Child<QPushButton>(*dialog, "ButtonShowArticleCode")->click();
    EXPECT_EQ(shown, QStringList({"Codesystem for article Consultation 1", "Cash register|Kombika|KASSA1", "Article|Kombika|L1-K",
                                  "type shown"}));
    // A registered callback serves one dialog, so the second click needs its own. It fills the
    // same list anew.
    test::OnNextModal<TFormShowCodeSys>(rows);
    Child<QPushButton>(*dialog, "ButtonShowItemCode")->click();
    // The codes of an item are of a single kind, so the type column is hidden, although its cells
    // still hold the text.
    EXPECT_EQ(shown, QStringList({"Code system for item Doctor", "Item|Kombika|BESOK", "type hidden"}));
}

TEST_P(ShowTransactionTest, TheCancellationViewShowsTheCancellationLinksTheReceiptAndPrintsACopy)
{
    const int cancellation = CancelPaid();
    // Set inside the callback: if the view never opened, none of the checks in there would run,
    // and the test would otherwise pass.
    bool viewShown = false;
    test::OnNextModal<TFormViewCancellation>([&](TFormViewCancellation& view) {
        viewShown = true;
        EXPECT_EQ(view.windowTitle(), QStringLiteral("View cancellation"));
        // The payment took number 1, so the cancellation stored after it has number 2.
        EXPECT_EQ(Text(view, "LabelNumber"), QStringLiteral("2"));
        EXPECT_EQ(Text(view, "LabelSessionID"), QString::number(m_trSession));
        EXPECT_EQ(Text(view, "LabelCashier"), QStringLiteral("Anna Berg"));
        // The brackets belong to the anchor around the number, so this finds 1 as the link's own
        // text.
        EXPECT_TRUE(Text(view, "LabelOriginalNumber").contains(QStringLiteral(">1<")));
        EXPECT_EQ(Child(view, "LabelOriginalNumber")->palette().color(QPalette::Link), MarkingColor());
        EXPECT_EQ(Child<QPlainTextEdit>(view, "MemoComment")->toPlainText(), QStringLiteral("By mistake"));
        view.resize(360, view.sizeHint().height());
        ASSERT_TRUE(view.grab().toImage().save(
            QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("view-cancellation.png"))));

        Child<QPushButton>(view, "ButtonCopy")->click();
        QString originalState;
        // A second callback for the receipt that opens on top of the view. The state is copied out
        // before the dialog is accepted, because the dialog is gone once the signal below has been
        // handled.
        test::OnNextModal<TFormShowReceipt>([&](TFormShowReceipt& shown) {
            originalState = shown.StateText();
            shown.accept();
        });
        // Stands in for a click on the link and returns first when the receipt is closed. The
        // state "Cancelled" shows that the link led to the payment and not to the cancellation
        // itself.
        emit Child(view, "LabelOriginalNumber")->linkActivated(QStringLiteral("original"));
        EXPECT_EQ(originalState, QStringLiteral("Cancelled"));
        view.accept();
    });
    // Goes through the function the program itself calls, so the choice of dialog by transaction
    // kind is tested too.
    ShowTransaction(m_frameData, cancellation, &m_party, QStringLiteral("Desk 1"), nullptr);
    EXPECT_TRUE(viewShown);
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    // The template puts the two fields side by side, so number 2 and the copy mark True come out
    // of the PDF as one text.
    EXPECT_TRUE(PrintedPdfText(0).contains(QStringLiteral("2True"))) << "the number and the copy mark";
}

// Repeats every TEST_P above for each backend and names the runs after it.
INSTANTIATE_TEST_SUITE_P(Backends, ShowTransactionTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
