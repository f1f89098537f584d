/*
 * Runs the report widget against a stored cash session and checks the text it writes, the article
 * filter it keeps and what it hands to its printer. SetUp stores the item types, articles and two
 * receipts that the expected counts and amounts come from. A run with statistics by item opens the
 * item report dialog inside the call, so a test registers its answer first. Text and LinesStarting
 * then read the written report, while TouchingCells measures its table layout. The whole suite is
 * repeated for each backend.
 */
#include "CurrentAccounting.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcGenericReport.h"
#include "EconomyEditItemReport.h"
#include "EconomyFunctions.h"
#include "EconomyWorld.h"
#include "ModalDialogs.h"
#include "ScopedDefaultLocale.h"

#include <QCheckBox>
#include <QDir>
#include <QTextBrowser>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <optional>

namespace qor {
namespace {

// Raw currency amounts count ten-thousandths: 20 * kCrown is 200000 and is written as 20,00 kr in
// the Swedish locale.
constexpr qint64 kCrown = 1'0000;

// Item types Visit (A1, A2) and Place (B1), and Fee group of Type 1, which no report shows. In
// desk 1's session: X-ray (A1, B1) twice, Blood test (A1) and Vaccine (A2), and Plaster (no item).
class EcGenericReportTest : public test::EconomyWorld {
protected:
    // A time in November 2026; At(2) is the 2nd at 08:00, the day of the session and both
    // receipts.
    static QDateTime At(int day, int hour = 8) { return {QDate(2026, 11, day), QTime(hour, 0)}; }

    void SetUp() override
    {
        EconomyWorld::SetUp();
        // A skip in the base class ends just the base SetUp, so without this return the data would
        // be stored without a usable backend.
        if (IsSkipped())
            return;
        const int visit = AddItemType(m_clinic, QStringLiteral("Visit"));
        const int place = AddItemType(m_clinic, QStringLiteral("Place"));
        const int feeGroup = AddItemType(m_clinic, QStringLiteral("Fee group"), 1);
        // The spaces are deliberate: the tree row keeps them, so tests tick " A1 ", while the leaf
        // path is trimmed to "A1.B1".
        const int a1 = AddTypedItem(visit, QStringLiteral(" A1 "));
        const int a2 = AddTypedItem(visit, QStringLiteral("A2"));
        const int b1 = AddTypedItem(place, QStringLiteral("B1"));
        const int fee = AddTypedItem(feeGroup, QStringLiteral("F"));
        // The Fee group item comes first among the X-ray's items, so a report that failed to drop
        // Type 1 would show it.
        m_xray = AddArticle(m_clinic, QStringLiteral("1"), QStringLiteral("X-ray"), {fee, a1, b1});
        m_blood = AddArticle(m_clinic, QStringLiteral("2"), QStringLiteral("Blood test"), {a1});
        m_vaccine = AddArticle(m_clinic, QStringLiteral("3"), QStringLiteral("Vaccine"), {a2});
        m_plaster = AddArticle(m_clinic, QStringLiteral("4"), QStringLiteral("Plaster"), {});
        m_session = AddCashSession(m_desk1, At(2));
        // Together the two receipts hold five lines: X-ray twice for 200 crowns with 40 in tax,
        // Blood test 50, Vaccine 30 and Plaster 5, in all 285 crowns. This one alone comes to 150,
        // the cash amount expected on Anna's line in the session summary.
        AddStoredReceipt({m_session,
                          m_desk1,
                          m_clinic,
                          m_norrby,
                          At(2, 9),
                          m_annaDataId,
                          1,
                          {{m_xray, 0, 100 * kCrown, 0, 20 * kCrown}, {m_blood, 0, 50 * kCrown}}});
        AddStoredReceipt({m_session,
                          m_desk1,
                          m_clinic,
                          m_norrby,
                          At(2, 10),
                          m_annaDataId,
                          3,
                          {{m_xray, 0, 100 * kCrown, 0, 20 * kCrown}, {m_vaccine, 0, 30 * kCrown}, {m_plaster, 0, 5 * kCrown}}});
        // Tests that need balances, users or receipt numbers add them to this accounting; by
        // itself it names just the register and session.
        m_accounting.EcCashRegID = m_desk1;
        m_accounting.EcCashRegName = QStringLiteral("Desk 1");
        m_accounting.TrSessionID = m_session;
        // The name function ignores the id and answers "Anna", while the login name is "Anna
        // Berg", so a test can tell which of the two a text came from.
        m_report = std::make_unique<TFrameGenericReport>(
            TFrameGenericReport::TSetup{Anna(), [](int) { return QStringLiteral("Anna"); }, QStringLiteral("Anna Berg")});
        // Replaces the default printer, so no test needs a real one; each print adds one
        // "title:text" entry, and the list's size counts the prints.
        m_report->SetPrinter([this](QTextDocument& report, const QString& title) {
            m_printed << title + QStringLiteral(":") + report.toPlainText();
        });
    }

    // Answers the item report dialog: ticks the rows of those texts, sets the filter box, OK.
    void TickOnNextDialog(const QStringList& rows, bool filter, QStringList* shown = nullptr)
    {
        // The lambda runs later, while the report is being written. It therefore copies rows and
        // filter, but shown is a pointer and must still be valid then.
        test::OnNextModal<TFormEditItemReport>([rows, filter, shown](TFormEditItemReport& dialog) {
            auto* tree = dialog.findChild<QTreeWidget*>(QStringLiteral("ZVTreeListAutoReportDef"));
            for (QTreeWidgetItemIterator it(tree); *it; ++it) {
                // Records the row indented by two spaces per level, so a flat list of strings can
                // check the nesting too.
                if (shown)
                    *shown << QString(QStringLiteral("  ").repeated(Depth(*it))) + (*it)->text(0);
                // Rows are matched by their exact text, so "Undecided" would tick every row of
                // that name. Ticking a parent also ticks its children through the automatic
                // tristate.
                if (rows.contains((*it)->text(0)))
                    (*it)->setCheckState(0, Qt::Checked);
            }
            dialog.FilterCheck().setChecked(filter);
            dialog.accept();
        });
    }
    static int Depth(const QTreeWidgetItem* item)
    {
        // A top-level row has no parent item and gets depth 0.
        int depth = 0;
        for (; item->parent(); item = item->parent())
            ++depth;
        return depth;
    }
    QString Text() const { return m_report->Report().toPlainText(); }
    // The lines of the text that start with one of the texts.
    QStringList LinesStarting(const QStringList& starts) const
    {
        QStringList found;
        // Both paragraph separators and newlines end a line here, so each table cell's text can be
        // matched from its start. A line that starts with two of the texts would be listed twice.
        for (const QString& line : Text().split(QChar::ParagraphSeparator).join(u'\n').split(u'\n'))
            for (const QString& start : starts)
                if (line.startsWith(start))
                    found << line;
        return found;
    }

    int m_xray = 0;
    int m_blood = 0;
    int m_vaccine = 0;
    int m_plaster = 0;
    int m_session = 0;
    TCurrentAccounting m_accounting;
    std::unique_ptr<TFrameGenericReport> m_report;
    QStringList m_printed;
};

TEST_P(EcGenericReportTest, TheItemTreeClassifiesTheArticlesLevelByLevelAndTheStatisticsListItsLeaves)
{
    QStringList shown;
    // Ticks nothing and accepts, which leaves the filter empty and collects the rows as the dialog
    // showed them.
    TickOnNextDialog({}, false, &shown);
    m_report->RunSessionReport(m_accounting, true, false, true, false, false, false, nullptr);
    // A1 holds X-ray and Blood test, which has no place; Plaster has no visit.
    EXPECT_EQ(shown,
              QStringList({QStringLiteral(" A1 "), QStringLiteral("  B1"), QStringLiteral("  Undecided"), QStringLiteral("A2"),
                           QStringLiteral("  Undecided"), QStringLiteral("Undecided"), QStringLiteral("  Undecided")}));
    const QString text = Text();
    EXPECT_TRUE(text.contains(QStringLiteral("Statistics - item")));
    // The tabs only make the cells readable here; they become spaces before the comparison because
    // simplified() reduces all white space in the report to single spaces.
    for (const QString& leaf : {QStringLiteral("A1.B1\t2\t") + EcAmountText(200 * kCrown),
                                QStringLiteral("A1.Undecided\t1\t") + EcAmountText(50 * kCrown),
                                QStringLiteral("A2.Undecided\t1\t") + EcAmountText(30 * kCrown),
                                QStringLiteral("Undecided.Undecided\t1\t") + EcAmountText(5 * kCrown)})
        EXPECT_TRUE(text.simplified().contains(QString(leaf).replace(u'\t', u' '))) << leaf.toStdString() << "\n"
                                                                                    << text.toStdString();
    // Each article sits in exactly one leaf in this data, so the leaves add up to the total: 2 + 1
    // + 1 + 1 = 5 and 200 + 50 + 30 + 5 = 285.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("5 ") + EcAmountText(285 * kCrown)));
    EXPECT_FALSE(text.contains(QStringLiteral("Fee group")));
    EXPECT_FALSE(text.contains(QStringLiteral("Statistics - articles")));
    // The widget's own item tree stays out of sight even after a report by item; the user sees the
    // rows in the dialog.
    EXPECT_TRUE(m_report->ItemTree().isHidden());
}

TEST_P(EcGenericReportTest, TheTickedItemsArticlesBecomeTheFilterOnlyWithTheFilterBox)
{
    // A ticked row ticks its children; each ticked row adds its articles, repeated ids kept.
    const struct Case {
        const char* what;
        QStringList ticked;
        bool filter;
        // Ticking " A1 " gives A1's X-ray and Blood test, then B1's X-ray, then the Blood test of
        // its "Undecided". Ticking B1 leaves A1 partially checked, so A1 adds nothing.
        QList<int> expected;
    } cases[] = {
        {"a ticked parent and its children", {QStringLiteral(" A1 ")}, true, {m_xray, m_blood, m_xray, m_blood}},
        {"a leaf and a parent", {QStringLiteral("B1"), QStringLiteral("A2")}, true, {m_xray, m_vaccine, m_vaccine}},
        {"no filter box", {QStringLiteral("B1")}, false, {}},
    };
    // The cases share one report widget, and the order matters: the last one expects an empty
    // filter right after a run that filled it, which shows that an old filter does not survive.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TickOnNextDialog(c.ticked, c.filter);
        m_report->RunSessionReport(m_accounting, true, false, true, false, false, false, nullptr);
        EXPECT_EQ(m_report->ArticleFilter(), c.expected);
    }

    // Cancelled: the text and the filter stay.
    TickOnNextDialog({QStringLiteral("B1")}, true);
    m_report->RunSessionReport(m_accounting, true, false, true, false, false, false, nullptr);
    const QString before = Text();
    test::OnNextModal<TFormEditItemReport>([](TFormEditItemReport& dialog) { dialog.reject(); });
    // This run also asks for statistics by article, which the earlier text lacks, so a rewrite
    // despite the cancel would change the text.
    m_report->RunSessionReport(m_accounting, true, true, true, false, false, false, nullptr);
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(m_report->ArticleFilter(), QList<int>{m_xray});
}

TEST_P(EcGenericReportTest, TheSessionHeadSummaryEventsAndArticleStatistics)
{
    // Fixes the decimal comma and the "kr" that the expected amounts below are spelled with,
    // whatever the machine's locale.
    const test::ScopedDefaultLocale swedish("sv_SE");
    // Every choice off writes nothing.
    m_report->RunSessionReport(m_accounting, true, false, false, false, false, false, nullptr);
    EXPECT_TRUE(Text().isEmpty());

    // The receipt numbers are still unset at this point, which is what makes the summary say "No
    // payments registered".
    m_accounting.IncomingBalance = 500 * kCrown;
    m_accounting.CashTotal = 150 * kCrown;
    m_accounting.CancelledInSession = 3;
    m_accounting.Users = {m_annaUserId};
    DataSet events;
    AddEventListFields(events);
    // The opening event has amount 0 and its expected line has nothing between "Opened" and
    // "Anna", so a zero amount must be left blank, whereas the deposit shows 20,00 kr.
    for (const auto& [description, amount] :
         {std::pair{QStringLiteral(" Opened "), qint64(0)}, std::pair{QStringLiteral("Deposit"), 20 * kCrown}}) {
        events.Append();
        events.FieldByName(QStringLiteral("EventDate")).SetAsDateTime(At(2, 8));
        events.FieldByName(QStringLiteral("EventDescr")).SetAsString(description);
        events.FieldByName(QStringLiteral("Amount")).SetAsCurrencyRaw(amount);
        events.FieldByName(QStringLiteral("UserName")).SetAsString(QStringLiteral("Anna"));
        events.Post();
    }
    m_report->RunSessionReport(m_accounting, true, true, false, true, true, true, &events);
    EXPECT_EQ(LinesStarting({QStringLiteral("Cash register: "), QStringLiteral("Session: ")}),
              QStringList({QStringLiteral("Cash register: Desk 1"), QStringLiteral("Session: %1").arg(m_session)}));
    const QString text = Text().simplified();
    for (const QString& expected :
         {QStringLiteral("No payments registered"), QStringLiteral("Startup balance: 500,00 kr"),
          // The users' lines follow in the label's and the amount's cells.
          QStringLiteral("New cash payments: Anna 150,00 kr 150,00 kr"),
          QStringLiteral("No of cancellations ") + QLocale().toString(3.0, 'f', 2),
          DateTimeToShortStr(At(2, 8)) + QStringLiteral(" Opened Anna"), QStringLiteral("Deposit 20,00 kr Anna"),
          QStringLiteral("Statistics - articles"), QStringLiteral("%1 X-ray 2 200,00 kr 40,00 kr").arg(m_xray),
          // The VAT rows and the statistics' total keep plain numbers.
          QStringLiteral("VAT Invoices 0,00"), QStringLiteral("5 285,00 40,00")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // One entry, since the first run had print off and the second had it on.
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_TRUE(m_printed.first().startsWith(QStringLiteral("Session report:")));

    m_accounting.FirstNumber = 7;
    m_accounting.LastNumber = 9;
    m_accounting.FirstPaymentDate = At(2).date();
    m_accounting.LastPaymentDate = At(2).date();
    // Runs without reload and with just the summary on; the changed accounting must show even
    // though no data is loaded again.
    m_report->RunSessionReport(m_accounting, false, false, false, false, true, false, nullptr);
    EXPECT_FALSE(Text().contains(QStringLiteral("No payments registered")));
    EXPECT_EQ(LinesStarting({QStringLiteral("7 - ")}), QStringList{QStringLiteral("7 - 9")});
    EXPECT_FALSE(Text().contains(QStringLiteral("Event list")));
}

// The texts of neighbouring cells of the report's tables that stand closer than a few pixels,
// as "left|right".
QStringList TouchingCells(QTextDocument& document)
{
    // In the layout's pixels: a text ending at 100 and the next starting at 103 are touching, at
    // 104 they are not.
    constexpr qreal kGap = 4;
    QAbstractTextDocumentLayout& layout = *document.documentLayout();
    // The horizontal extent of a cell's text; empty cells have none.
    const auto extent = [&layout](const QTextTableCell& cell) -> std::optional<std::pair<qreal, qreal>> {
        std::optional<std::pair<qreal, qreal>> found;
        for (QTextFrame::iterator it = cell.begin(); !it.atEnd(); ++it) {
            const QTextBlock block = it.currentBlock();
            if (!block.isValid() || block.text().trimmed().isEmpty())
                continue;
            // Line rectangles are relative to their block, so they are shifted by the block's left
            // edge to be comparable between cells.
            const qreal left = layout.blockBoundingRect(block).left();
            for (int i = 0; i < block.layout()->lineCount(); ++i) {
                const QRectF text = block.layout()->lineAt(i).naturalTextRect().translated(left, 0);
                // Widens the extent over all lines and blocks of the cell, so a wrapped text
                // counts with its widest line.
                found = found ? std::pair{std::min(found->first, text.left()), std::max(found->second, text.right())}
                              : std::pair{text.left(), text.right()};
            }
        }
        return found;
    };
    QStringList touching;
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        for (int row = 0; row < table->rows(); ++row) {
            // Starts afresh for each row, so the last cell of one row is never compared with the
            // first of the next.
            std::optional<std::pair<qreal, qreal>> previous;
            QString previousText;
            for (int column = 0; column < table->columns(); ++column) {
                const QTextTableCell cell = table->cellAt(row, column);
                const auto current = extent(cell);
                // An empty cell leaves previous alone, so the texts on both sides of it are
                // compared with each other.
                if (!current)
                    continue;
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                // Overlapping texts give a negative distance and are reported as well.
                if (previous && current->first - previous->second < kGap)
                    touching << previousText + u'|' + cursor.selectedText();
                previous = current;
                previousText = cursor.selectedText();
            }
        }
    }
    return touching;
}

// The event list's and the item statistics' columns stand apart: "08:00Opened", "2200.00" are
// never shown.
TEST_P(EcGenericReportTest, TheEventAndItemColumnsDoNotRunTogether)
{
    DataSet events;
    AddEventListFields(events);
    events.Append();
    events.FieldByName(QStringLiteral("EventDate")).SetAsDateTime(At(2, 8));
    events.FieldByName(QStringLiteral("EventDescr")).SetAsString(QStringLiteral("Opening cash register "));
    events.FieldByName(QStringLiteral("Amount")).SetAsCurrencyRaw(20 * kCrown);
    events.FieldByName(QStringLiteral("UserName")).SetAsString(QStringLiteral("Anna Berg"));
    events.Post();
    TickOnNextDialog({}, false);
    // Column positions depend on the width of the view, so the widget gets a fixed size and is
    // shown before the report is written and measured.
    m_report->resize(700, 900);
    m_report->show();
    m_report->RunSessionReport(m_accounting, true, false, true, true, false, false, &events);
    // Both tables must be in the text, otherwise the list of touching cells could be empty without
    // anything having been measured.
    ASSERT_TRUE(Text().contains(QStringLiteral("Statistics - item")));
    ASSERT_TRUE(Text().contains(QStringLiteral("Opening cash register")));
    const QStringList touching = TouchingCells(*m_report->Report().document());
    EXPECT_TRUE(touching.isEmpty()) << touching.join(u'\n').toStdString();
}

TEST_P(EcGenericReportTest, APeriodReportHeadsItsModulesArticlesOfThePeriod)
{
    TickOnNextDialog({}, false);
    // The 1st to the 3rd encloses the receipts of the 2nd, so the amounts match those of the
    // session report.
    m_report->RunPeriodReport(m_clinic, true, true, true, At(1), At(3), QStringLiteral("Clinic"));
    EXPECT_TRUE(m_report->PeriodMode());
    const QString text = Text().simplified();
    for (const QString& expected :
         {QStringLiteral("Clinic"),
          QStringLiteral("Period: ") + DateToShortStr(false, At(1)) + QStringLiteral(" - ") + DateToShortStr(false, At(3)),
          QStringLiteral("Anna Berg"), QStringLiteral("%1 Vaccine 1 %2").arg(m_vaccine).arg(EcAmountText(30 * kCrown)),
          QStringLiteral("A1.B1 2 ") + EcAmountText(200 * kCrown)})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Cash register:")));
    EXPECT_EQ(m_printed.size(), 1);

    // A period without receipts: no article rows, no item statistics.
    m_report->RunPeriodReport(m_clinic, true, false, false, At(10), At(12), QStringLiteral("Clinic"));
    EXPECT_FALSE(Text().contains(QStringLiteral("X-ray")));
    m_report->resize(700, 500);
    // Leaves a picture of the empty period's report in the test output folder; the assertion
    // covers just the saving, not the look.
    ASSERT_TRUE(m_report->grab().save(QDir(QStringLiteral(QOR_TEST_OUTPUT_DIR)).filePath(QStringLiteral("genericreport.png"))));
}

INSTANTIATE_TEST_SUITE_P(Backends, EcGenericReportTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
