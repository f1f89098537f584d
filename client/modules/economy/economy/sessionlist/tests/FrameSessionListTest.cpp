/*
 * Drives the transaction list as a user would, through its boxes, grids, keys and print dialog,
 * and checks what the grids show, what is opened and what is printed. The fixture stores two
 * receipts in a database; a test then builds the list with Created, or with LoadedSession when the
 * whole session is to be loaded, and changes options afterwards. Options ticked in a box count
 * only after an update. Modal dialogs are answered by handlers registered before the call that
 * shows them. The suite runs once for each backend.
 */
#include "FrameSessionList.h"
#include "ManualClock.h"
#include "ModalDialogs.h"
#include "PdfText.h"
#include "ScriptedDialogs.h"
#include "SelectListPrintOut.h"
#include "SessionListWorld.h"
#include "TreeListModel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"
#include "ZVCustomcxTreeList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The list of registered transactions: the transactions of a printout only name their list.
const char* const kTransListLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="30 30 30 30"/>
  <report mainPipeline="ADOTrMainList">
    <band kind="title" height="22">
      <dbText name="Register" left="0" top="0" width="200" height="20" pipeline="Header_Information" field="CashRegisterName"/>
      <dbText name="Session" left="200" top="0" width="100" height="20" pipeline="Header_Information" field="SessionID"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Patient" left="0" top="0" width="200" height="18" pipeline="ADOTrMainList" field="PatientName"/>
      <dbText name="Type" left="200" top="0" width="100" height="18" pipeline="ADOTrMainList" field="PaymentTypeName"/>
      <dbText name="Status" left="300" top="0" width="100" height="18" pipeline="ADOTrMainList" field="CanceledRefundStatus"/>
    </band>
  </report>
</qor-layout>
)";

// The detail band follows the extended lines, so it prints once per article line. Cashier is a
// value borrowed from the line's transaction, which lets a test see that the borrowing reaches the
// paper.
const char* const kPerArticleLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="30 30 30 30"/>
  <report mainPipeline="ADODataSetArticleExtended">
    <band kind="detail" height="20">
      <dbText name="Article" left="0" top="0" width="100" height="18" pipeline="ADODataSetArticleExtended" field="EcArticleID"/>
      <dbText name="Cashier" left="100" top="0" width="200" height="18" pipeline="ADODataSetArticleExtended" field="Cashier"/>
    </band>
  </report>
</qor-layout>
)";

// Anna's Desk 1 session with a card receipt of articles 11 and 12 and a cash receipt of 13.
class FrameSessionListTest : public test::SessionListWorld {
protected:
    // A skip in the base SetUp only returns from that function, so it has to be checked here
    // before the database is used. The card receipt is stored with the earlier time and the tests
    // count on it being listed first. Amounts have four implied decimals: 300'0000 is shown as
    // 300.00.
    void SetUp() override
    {
        SessionListWorld::SetUp();
        if (IsSkipped())
            return;
        AddListPrintout(QStringLiteral("Economy_TransList"), kTransListLayout);
        AddListPrintout(QStringLiteral("Economy_TransListPerArticle"), kPerArticleLayout);
        m_trSession = AddCashSession(m_desk1, At(5, 8));
        m_cardLines = AddStoredReceipt(
            {m_trSession, m_desk1, m_clinic, m_norrby, At(5, 9), m_annaDataId, 3, {{11, 0, 300'0000}, {12, 0, 50'0000}}});
        AddStoredReceipt({m_trSession, m_desk1, m_clinic, m_norrby, At(5, 10), m_annaDataId, 1, {{13, 0, 10'0000}}});
        m_page.setLayout(new QVBoxLayout);
    }

    // Builds the list without loading anything, for tests that set a filter or view first. It has
    // to run before Tick or ClickUpdate, which go through m_list. The opener only records the
    // call, so no receipt window appears, and of each hook it keeps merely whether it was
    // assigned.
    TFrameSessionList& Created()
    {
        m_list = CreateSessionList(m_clinic, m_frameData.Facade(), &m_page, &m_party, CreateEcModuleSettingsDoc());
        m_list->SetTransactionOpener([this](int trMainId, const QString& cashRegName, const TReceiptHooks& hooks) {
            m_opened << Opened{trMainId, cashRegName, bool(hooks.onRefund), bool(hooks.onCancel), bool(hooks.onViewClaim)};
        });
        return *m_list;
    }
    TFrameSessionList& LoadedSession()
    {
        // The request's mode is left at its default, which the tests use for listing one session.
        // The register name given here is the one expected later when a transaction is opened.
        TFrameSessionList& list = Created();
        TFrameSessionList::TLoadRequest request;
        request.trSessionId = m_trSession;
        request.ecCashRegId = m_desk1;
        request.cashRegisterName = QStringLiteral("Desk 1");
        list.LoadTransactions(request);
        return list;
    }

    // Captions come in the order of the grid's columns, so comparing the list checks the column
    // order along with the visibility.
    static QStringList VisibleCaptions(const TZVTreeList& grid)
    {
        QStringList captions;
        for (int index = 0; index < grid.GetColCount(); ++index) {
            if (grid.GetColumn(index)->GetVisible())
                captions << grid.GetColumn(index)->GetCaption();
        }
        return captions;
    }
    // The texts of a column by caption, one per row that is not a row of lines.
    static QStringList ColumnTexts(const TZVTreeList& grid, const QString& caption)
    {
        // Takes the first column with the caption, whether visible or not. The caption must exist,
        // since otherwise the search ends at GetColCount(), which is no column. Group rows are not
        // skipped, so on a grouped grid their texts would be among the result.
        int column = 0;
        while (column < grid.GetColCount() && grid.GetColumn(column)->GetCaption() != caption)
            ++column;
        QStringList texts;
        for (int row = 0; row < grid.GetRowCount(); ++row) {
            if (!grid.GetRow(row)->GetIsDetail())
                texts << grid.GetCell(column, row)->GetText();
        }
        return texts;
    }
    // The texts of a column of the transactions' lines by caption, over every transaction's lines.
    static QStringList LineTexts(const TZVTreeList& grid, const QString& caption)
    {
        // Rows without a grid of lines add nothing. The texts of the others are joined in row
        // order, so two receipts with fees 300.00 and 50.00, and 10.00, give one list of three.
        QStringList texts;
        for (int row = 0; row < grid.GetRowCount(); ++row) {
            if (const TZVTreeList* lines = grid.GetDetail(*grid.GetRow(row)))
                texts << ColumnTexts(*lines, caption);
        }
        return texts;
    }
    // Changes the box only. The grids keep their columns and view until ClickUpdate or Update.
    void Tick(const QString& box, bool on) { m_list->Box(box)->setChecked(on); }
    void ClickUpdate() { m_list->findChild<QPushButton*>(QStringLiteral("ButtonUpdate"))->click(); }

    // What the opener was handed, with each hook reduced to whether it can be called.
    struct Opened {
        int trMainId;
        QString cashRegName;
        bool refund;
        bool cancel;
        bool viewClaim;
    };

    // The clock and the scripted dialogs are declared before m_page, so they are destroyed after
    // it and outlive the widgets it holds.
    test::ManualClock m_clock{At(6, 12)};
    test::ScriptedDialogs m_dialogs;
    QWidget m_page;
    // Not owned here: the list is a child of m_page and is deleted with it.
    TFrameSessionList* m_list = nullptr;
    QList<Opened> m_opened;
    int m_trSession = 0;
    // The ids of the card receipt's lines in the order stored: index 0 is article 11, index 1 is
    // article 12.
    QList<int> m_cardLines;
};

TEST_P(FrameSessionListTest, ASessionListsItsTransactionsWithTheirLinesBelowInTheDefaultColumns)
{
    TFrameSessionList& list = LoadedSession();
    EXPECT_EQ(list.parentWidget(), &m_page);
    EXPECT_FALSE(list.ShowsArticles());
    EXPECT_EQ(list.ListTypeText(), QStringLiteral(" - payments"));
    EXPECT_TRUE(list.ArticleGrid().isHidden());
    const TZVTreeList& grid = list.TransactionGrid();
    EXPECT_EQ(VisibleCaptions(grid),
              QStringList({"Date", "#", "InitialX", "Code number", "Patient", "Payment type", "Fee", "Cashier", "Status"}));
    EXPECT_EQ(ColumnTexts(grid, QStringLiteral("Payment type")), QStringList({"Card", "Cash"}));
    EXPECT_EQ(ColumnTexts(grid, QStringLiteral("Cashier")), QStringList({"Anna Berg", "Anna Berg"}));
    // The rows alternate: 0 is the card transaction, 1 its lines, 2 the cash transaction, 3 its
    // lines. The other tests use these indexes too.
    ASSERT_EQ(grid.GetRowCount(), 4) << "two transactions, each with a row of its lines";
    EXPECT_TRUE(grid.GetRow(1)->GetIsDetail());
    const TZVTreeList* cardLines = grid.GetDetail(*grid.GetRow(0));
    ASSERT_TRUE(cardLines);
    EXPECT_EQ(VisibleCaptions(*cardLines),
              QStringList({"Art no", "Article", "Visit date", "Fee", "Reimb", "Pat status", "Cash register unit", "Unit",
                           "Owned by", "AccountX", "Created by", "Created"}));
    EXPECT_EQ(ColumnTexts(*cardLines, QStringLiteral("Fee")), QStringList({"300.00", "50.00"}));
    EXPECT_EQ(LineTexts(grid, QStringLiteral("Fee")), QStringList({"300.00", "50.00", "10.00"}));
    EXPECT_EQ(grid.GetRow(grid.GetSelectedIndex())->GetTag(), grid.GetRow(2)->GetTag()) << "the last transaction";
    // The period spans the receipts found, not the session, which was opened earlier at At(5, 8).
    EXPECT_EQ(list.Period().fromDate, At(5, 9));
    EXPECT_EQ(list.Period().toDate, At(5, 10));
}

TEST_P(FrameSessionListTest, AnExpandedTransactionShowsItsLinesUnderTheirOwnCaptionsInTheVisibleWidth)
{
    // The names are changed before the list is loaded, as the list shows the values it was
    // delivered. One of them has a letter outside ASCII, which must survive the database and the
    // grid.
    for (const auto& [line, name] : {std::pair{0, "Läkarbesök"}, {1, "Provtagning"}})
        SqlQuery(Db(), QStringLiteral("UPDATE tr_articles SET article_name = :name WHERE tr_article_id = :line"))
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .Bind(QStringLiteral("line"), m_cardLines.at(line))
            .Exec();
    TFrameSessionList& list = LoadedSession();
    // The page is really shown and the events are processed, because a widget in a hidden window
    // is never visible and its cells may not have been laid out. The narrow width is what puts the
    // test to work: the lines must fit into it without scrolling.
    m_page.resize(700, 400);
    m_page.show();
    TZVTreeList& grid = list.TransactionGrid();
    grid.GetGrid().expand(grid.GetModel().IndexOf(*grid.GetRow(0)));
    QCoreApplication::processEvents();

    const TZVTreeList& lines = *grid.GetDetail(*grid.GetRow(0));
    ASSERT_TRUE(lines.isVisible());
    const TZVCustomcxTreeList& shown = lines.GetGrid();
    const QHeaderView& header = *shown.header();
    EXPECT_EQ(header.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Article"));
    const QWidget& viewport = *grid.GetGrid().viewport();
    for (int row = 0; row < 2; ++row) {
        // Each grid has its own viewport, so the cell's rectangle is mapped from that of the lines
        // to that of the transactions before the two are compared. Model column 1 is the Article
        // column, as the header check above establishes. The whole cell has to lie inside, not
        // just a part of it.
        const QRect cell = shown.visualRect(lines.GetModel().index(row, 1));
        const QRect onScreen(shown.viewport()->mapTo(&viewport, cell.topLeft()), cell.size());
        EXPECT_TRUE(viewport.rect().contains(onScreen)) << "line " << row << " at " << onScreen.x() << "," << onScreen.y();
    }
    EXPECT_EQ(ColumnTexts(lines, QStringLiteral("Article")), QStringList({"Läkarbesök", "Provtagning"}));
    // The lines' grid of a collapsed transaction exists and can be read, but is not on screen.
    EXPECT_FALSE(grid.GetDetail(*grid.GetRow(2))->isVisible()) << "the collapsed transaction";
}

TEST_P(FrameSessionListTest, ASavedListOfOnlyTheViewChoiceShowsTheArticlesInTheAlwaysShownColumns)
{
    // Every box is written, not just the ticked one, so that no default is left to decide. Saving
    // comes before the list is created, and the expected view then appears without any update.
    TSessionListChoices saved;
    for (const QString& name : TSessionListChoices::Names())
        saved.SetTicked(name, name == QStringLiteral("ShowViewAsArticle"));
    saved.Save(*m_sessionData.Settings());

    TFrameSessionList& list = LoadedSession();
    EXPECT_TRUE(list.ShowsArticles());
    EXPECT_EQ(list.ListTypeText(), QStringLiteral(" - articles"));
    EXPECT_TRUE(list.TransactionGrid().isHidden());
    EXPECT_EQ(VisibleCaptions(list.ArticleGrid()), QStringList({"Status", "VAT", "Unit"}));
    // One row per article line: two from the card receipt and one from the cash receipt.
    EXPECT_EQ(ColumnTexts(list.ArticleGrid(), QStringLiteral("VAT")).size(), 3);
    EXPECT_FALSE(list.Box(QStringLiteral("ShowTax"))->isEnabled());
    EXPECT_TRUE(list.Box(QStringLiteral("ShowArticle"))->isEnabled());
    EXPECT_FALSE(list.Box(QStringLiteral("ShowTrDate"))->isChecked()) << "the saved list replaces the defaults";
}

// Follows one set of choices through both views: ticked, applied to the transactions, carried over
// to the articles and finally read back from the settings.
TEST_P(FrameSessionListTest, UpdateShowsTheTickedColumnsInTheChosenViewAndKeepsTheChoices)
{
    TFrameSessionList& list = LoadedSession();
    Tick(QStringLiteral("ShowComment"), true);
    Tick(QStringLiteral("ShowTax"), true);
    Tick(QStringLiteral("ShowZipCode"), true);
    ClickUpdate();
    EXPECT_TRUE(VisibleCaptions(list.TransactionGrid()).contains(QStringLiteral("CommentX")));
    EXPECT_TRUE(VisibleCaptions(list.TransactionGrid()).contains(QStringLiteral("VAT")));
    EXPECT_FALSE(list.Box(QStringLiteral("ShowArticle"))->isEnabled());

    // Uses click() and not Tick, because setChecked() does not emit clicked() while a user's click
    // does.
    list.Box(QStringLiteral("ShowViewAsArticle"))->click();
    EXPECT_TRUE(list.Box(QStringLiteral("ShowArticle"))->isEnabled()) << "ticking enables the article boxes";
    EXPECT_FALSE(list.ShowsArticles()) << "the view changes on Update";
    ClickUpdate();
    ASSERT_TRUE(list.ShowsArticles());
    const QStringList articleCaptions = VisibleCaptions(list.ArticleGrid());
    EXPECT_FALSE(articleCaptions.contains(QStringLiteral("CommentX"))) << "Comment shows nothing in the article view";
    // VAT is always shown in the article view and is ticked here as well, yet must appear only
    // once.
    EXPECT_EQ(articleCaptions.count(QStringLiteral("VAT")), 1);
    EXPECT_EQ(articleCaptions.count(QStringLiteral("Zip code")), 1);
    EXPECT_TRUE(articleCaptions.contains(QStringLiteral("CashierX")));
    EXPECT_TRUE(articleCaptions.contains(QStringLiteral("Art. created by")));

    // All boxes start unticked in this object, so a tick found after Load must come from the
    // settings and not from a default. ShowTrDate was never touched by the test and shows that
    // default choices are stored too.
    TSessionListChoices stored;
    for (const QString& name : TSessionListChoices::Names())
        stored.SetTicked(name, false);
    stored.Load(*m_sessionData.Settings());
    for (const char* name : {"ShowComment", "ShowTax", "ShowViewAsArticle", "ShowTrDate"})
        EXPECT_TRUE(stored.IsTicked(QString::fromLatin1(name))) << name;
    EXPECT_FALSE(stored.IsTicked(QStringLiteral("ShowPhone")));
}

TEST_P(FrameSessionListTest, TheListOptionsGroupAndFilterTheRowsUntilTheyAreSwitchedOff)
{
    TFrameSessionList& list = LoadedSession();
    // Picks an entry as a user would. setCurrentIndex() does not emit activated(), so that signal
    // is sent by hand. Index 0 means no column is chosen and a missing caption gives -1, which is
    // why the index must be above 0.
    const auto choose = [](QComboBox& choice, const QString& caption) {
        const int index = choice.findText(caption);
        ASSERT_GT(index, 0) << caption.toStdString();
        choice.setCurrentIndex(index);
        emit choice.activated(index);
    };
    const TZVTreeList& grid = list.TransactionGrid();
    EXPECT_TRUE(list.findChild<QWidget*>(QStringLiteral("GroupByBox"))->isHidden());
    Tick(QStringLiteral("ShowEnableGrouping"), true);
    Tick(QStringLiteral("ShowEnableFilter"), true);
    ClickUpdate();
    EXPECT_FALSE(list.findChild<QWidget*>(QStringLiteral("GroupByBox"))->isHidden());
    EXPECT_FALSE(list.findChild<QWidget*>(QStringLiteral("FilterBox"))->isHidden());

    choose(list.GroupColumn(), QStringLiteral("Payment type"));
    // The rows are now group Card, transaction, lines, group Cash, transaction, lines, which puts
    // the second group at index 3 and the cash transaction at index 4, one level down.
    ASSERT_EQ(grid.GetRowCount(), 6) << "two groups, two transactions and their lines";
    EXPECT_TRUE(grid.GetRow(0)->GetIsGroup());
    EXPECT_EQ(grid.GetRow(0)->GetCell(0)->GetText(), QStringLiteral("Card"));
    EXPECT_TRUE(grid.GetRow(3)->GetIsGroup());
    EXPECT_EQ(grid.GetRow(3)->GetCell(0)->GetText(), QStringLiteral("Cash"));
    EXPECT_EQ(grid.GetRow(4)->GetLevel(), 1);
    EXPECT_EQ(LineTexts(grid, QStringLiteral("Fee")), QStringList({"300.00", "50.00", "10.00"}));

    choose(list.FilterColumn(), QStringLiteral("Payment type"));
    // The text matches a part of the value regardless of case: "cas" is in "Cash" but not in
    // "Card". The card group disappears with its only transaction, leaving three of the six rows.
    list.FilterText().setText(QStringLiteral("cas"));
    ASSERT_EQ(grid.GetRowCount(), 3) << "the cash group, its transaction and its lines";
    EXPECT_EQ(LineTexts(grid, QStringLiteral("Fee")), QStringList({"10.00"}));
    EXPECT_EQ(grid.GetRow(0)->GetCell(0)->GetText(), QStringLiteral("Cash"));
    list.TransactionGrid().SetSelectedIndex(0);
    list.OpenCurrentTransaction();
    EXPECT_TRUE(m_opened.isEmpty()) << "a group row opens nothing";

    // Switching the options off must also undo what was set with them. Otherwise rows would stay
    // hidden by a filter that can no longer be seen.
    Tick(QStringLiteral("ShowEnableGrouping"), false);
    Tick(QStringLiteral("ShowEnableFilter"), false);
    ClickUpdate();
    EXPECT_EQ(grid.GetRowCount(), 4);
    EXPECT_TRUE(list.FilterText().text().isEmpty());
    EXPECT_EQ(list.GroupColumn().currentIndex(), 0);
}

TEST_P(FrameSessionListTest, TheArticleFilterShowsTheTransactionsHoldingTheArticleWithAllTheirLines)
{
    TFrameSessionList& list = Created();
    // Set before loading, so the load itself has to apply it. Article 12 is only in the card
    // receipt, which therefore stays while the cash receipt goes.
    list.ArticleFilter() = {12};
    TFrameSessionList::TLoadRequest request;
    request.trSessionId = m_trSession;
    list.LoadTransactions(request);
    const TZVTreeList& grid = list.TransactionGrid();
    EXPECT_EQ(ColumnTexts(grid, QStringLiteral("Payment type")), QStringList({"Card"}));
    EXPECT_EQ(LineTexts(grid, QStringLiteral("Fee")), QStringList({"300.00", "50.00"})) << "both lines of the receipt";

    // The same filter works by line in the article view: article 11 of the same receipt is no
    // longer shown.
    list.Box(QStringLiteral("ShowViewAsArticle"))->setChecked(true);
    list.Box(QStringLiteral("ShowEcArticleID"))->setChecked(true);
    list.Update();
    EXPECT_EQ(ColumnTexts(list.ArticleGrid(), QStringLiteral("EcArticleID")), QStringList({"12"}));
}

// Opens a transaction in three ways: from its row of lines, from a line within that row and from
// the article view. Return and Enter are different keys in Qt, so each is tried once.
TEST_P(FrameSessionListTest, OpeningATransactionHandsOverOnlyTheAssignedHooksInBothViews)
{
    TFrameSessionList& list = LoadedSession();
    // Only this hook is assigned. The refund hook must therefore arrive empty, while the one for
    // viewing the claim is expected although the test sets nothing for it.
    list.OnCancel = [](const TTrMain&) { return true; };
    TZVTreeList& grid = list.TransactionGrid();
    // Row 1 is the card transaction's row of lines. The tags are noted now, as the tag of a
    // transaction row is the id the opener receives.
    grid.SetSelectedIndex(1);
    const int card = grid.GetRow(0)->GetTag();
    const int cash = grid.GetRow(2)->GetTag();
    QTest::keyClick(&grid.GetGrid(), Qt::Key_Return);
    TZVTreeList& cashLines = *grid.GetDetail(*grid.GetRow(2));
    cashLines.SetSelectedIndex(0);
    QTest::keyClick(&cashLines.GetGrid(), Qt::Key_Enter);
    list.Box(QStringLiteral("ShowViewAsArticle"))->setChecked(true);
    list.Update();
    // The third article line is article 13, the only one of the cash receipt.
    list.ArticleGrid().SetSelectedIndex(2);
    list.OpenCurrentTransaction();

    ASSERT_EQ(m_opened.size(), 3);
    EXPECT_EQ(m_opened.at(0).trMainId, card) << "the row of the lines opens their transaction";
    EXPECT_EQ(m_opened.at(0).cashRegName, QStringLiteral("Desk 1"));
    EXPECT_EQ(m_opened.at(1).trMainId, cash) << "a line opens its transaction";
    EXPECT_NE(m_opened.at(2).trMainId, card) << "the third line is the cash receipt's";
    for (const Opened& opened : m_opened) {
        EXPECT_TRUE(opened.cancel);
        EXPECT_FALSE(opened.refund);
        EXPECT_TRUE(opened.viewClaim);
    }
}

TEST_P(FrameSessionListTest, CancellingThePrintOutChoiceNeitherExportsNorPrints)
{
    TFrameSessionList& list = LoadedSession();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.txt"));
    // A file is answered and the text output chosen before the dialog is rejected, so the test
    // shows that choosing a file does not yet write it.
    m_dialogs.AnswerFiles({file});
    test::OnNextModal<TFormSelectPrintOutOption>([](TFormSelectPrintOutOption& dialog) {
        dialog.ToText().click();
        dialog.reject();
    });
    list.PrintTransactionList();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(m_printing.printer.printed.empty());
}

TEST_P(FrameSessionListTest, ThePrintOutGoesToTheTextFileAndThePrinterWithTheSessionInItsHeader)
{
    TFrameSessionList& list = LoadedSession();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("list.txt"));
    // The answers are used in order: the Excel box gets no file and unticks itself again, then the
    // text box gets the file. Both the answers and the handler must be in place before
    // PrintTransactionList, which waits in the dialog.
    m_dialogs.AnswerFiles({}).AnswerFiles({file});
    test::OnNextModal<TFormSelectPrintOutOption>([](TFormSelectPrintOutOption& dialog) {
        dialog.ToExcel().click();
        EXPECT_FALSE(dialog.ToExcel().isChecked()) << "no file chosen";
        dialog.ToText().click();
        dialog.accept();
    });
    list.PrintTransactionList();
    QFile text(file);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    const QString written = QString::fromUtf8(text.readAll());
    EXPECT_TRUE(written.startsWith(QStringLiteral("Date"))) << written.toStdString();
    // Once for each of the two transactions, from the Cashier column.
    EXPECT_EQ(written.count(QStringLiteral("Anna Berg")), 2);
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    const QString printed = test::PdfText(m_printing.printer.printed.at(0));
    // The text taken from the PDF is compared without blanks between words, so the register's name
    // is written here as one word.
    for (const QString& expected :
         {QStringLiteral("Desk1"), QString::number(m_trSession), QStringLiteral("Card"), QStringLiteral("Cash")})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << " in " << printed.toStdString();
}

TEST_P(FrameSessionListTest, TheArticleViewPrintsItsLinesWithTheirCashier)
{
    TFrameSessionList& list = LoadedSession();
    list.Box(QStringLiteral("ShowViewAsArticle"))->setChecked(true);
    list.Update();
    test::OnNextModal<TFormSelectPrintOutOption>([](TFormSelectPrintOutOption& dialog) { dialog.accept(); });
    list.PrintTransactionList();
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    const QString printed = test::PdfText(m_printing.printer.printed.at(0));
    // The cashier belongs to the transaction, so a count of three shows that each line got the
    // value from its own receipt, the card receipt giving it twice.
    EXPECT_EQ(printed.count(QStringLiteral("AnnaBerg")), 3) << printed.toStdString();
}

TEST_P(FrameSessionListTest, TheArticleViewOfAListPrintsItsPrintDefinitionThroughThePrintDialog)
{
    // The printout is chosen by the id of its stored definition and not by the view alone. SetUp
    // stored the definition under this name.
    const int definition = SqlQuery(Db(), QStringLiteral("SELECT ReportDefId FROM report_definitions WHERE ReportName = "
                                                         "'Economy_TransListPerArticle'"))
                               .ExecScalar()
                               .toInt();
    TFrameSessionList& list = Created();
    list.Box(QStringLiteral("ShowViewAsArticle"))->setChecked(true);
    list.Update();
    TFrameSessionList::TLoadRequest request;
    // Lists by period instead of by session. Both receipts, at At(5, 9) and At(5, 10), lie between
    // the two limits, so all three lines are expected in the print.
    request.mode = TFrameSessionList::TMode::Period;
    request.fromDate = At(5, 0);
    request.toDate = At(5, 23);
    request.listName = QStringLiteral("Lines");
    request.reportDefId = definition;
    list.LoadTransactions(request);
    test::OnNextModal<TFormSelectPrintOutOption>([](TFormSelectPrintOutOption& dialog) { dialog.accept(); });
    list.PrintTransactionList();
    EXPECT_EQ(m_printing.dialog.shown, 1) << "the printer is chosen as for every list";
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    EXPECT_EQ(test::PdfText(m_printing.printer.printed.at(0)).count(QStringLiteral("AnnaBerg")), 3);
}

// A company's invoice: its lines of the receipt, its address and number in the printout.
const char* const kCompanyLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A4" orientation="portrait" margins="30 30 30 30"/>
  <report mainPipeline="ADOTrMainList">
    <band kind="title" height="22">
      <dbText name="Company" left="0" top="0" width="200" height="20" pipeline="CompanyInvoice_Information" field="Name"/>
      <dbText name="Invoice" left="200" top="0" width="100" height="20" pipeline="CompanyInvoice_Information" field="InvoiceNumber"/>
    </band>
    <band kind="detail" height="20">
      <dbText name="Type" left="0" top="0" width="100" height="18" pipeline="ADOTrMainList" field="PaymentTypeName"/>
    </band>
  </report>
</qor-layout>
)";

TEST_P(FrameSessionListTest, ACompanyInvoiceListsItsLinesTransactionsAndPrintsTheCompany)
{
    const int company = SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, address1, zip_code, city) VALUES "
                                                      "('Nordbygg AB', 'Industrivägen 4', '123 45', 'Solna') "
                                                      "RETURNING address_id"))
                            .ExecScalar()
                            .toInt();
    // SetUp has already stored a layout under this name, so it is replaced rather than added. This
    // layout reads the company's name and the invoice number from a pipeline of their own.
    SqlQuery(Db(), QStringLiteral("UPDATE report_definitions SET Template = :layout WHERE ReportName = 'Economy_TransList'"))
        .Bind(QStringLiteral("layout"), QByteArray(kCompanyLayout))
        .Exec();
    TFrameSessionList& list = Created();
    TFrameSessionList::TLoadRequest request;
    request.mode = TFrameSessionList::TMode::Articles;
    // Only the second line of the card receipt is asked for. Its transaction is listed, but with
    // this line alone, unlike the article filter, which keeps all lines of a transaction it
    // accepts.
    request.trArticleIds = {m_cardLines.at(1)};
    request.addressId = company;
    request.invoiceNumber = 4711;
    list.LoadTransactions(request);
    const TZVTreeList& grid = list.TransactionGrid();
    EXPECT_EQ(ColumnTexts(grid, QStringLiteral("Payment type")), QStringList({"Card"}));
    EXPECT_EQ(LineTexts(grid, QStringLiteral("Fee")), QStringList({"50.00"})) << "only the invoice's line";

    test::OnNextModal<TFormSelectPrintOutOption>([](TFormSelectPrintOutOption& dialog) { dialog.accept(); });
    list.PrintTransactionList();
    ASSERT_EQ(m_printing.printer.printed.size(), 1u);
    const QString printed = test::PdfText(m_printing.printer.printed.at(0));
    for (const QString& expected : {QStringLiteral("NordbyggAB"), QStringLiteral("4711"), QStringLiteral("Card")})
        EXPECT_TRUE(printed.contains(expected)) << expected.toStdString() << " in " << printed.toStdString();
}

// Value-parameterized tests run only when instantiated; this gives every test above one run per
// backend, with the backend in its name.
INSTANTIATE_TEST_SUITE_P(Backends, FrameSessionListTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
