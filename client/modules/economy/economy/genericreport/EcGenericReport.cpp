/*
 * Builds an accounting report as rich text in a QTextBrowser, for one cash register session or for
 * a period, and prints it on request. The two Run methods store their arguments in members, load
 * the data sets through the facade and then call RenderReport, which reads those members; so they
 * must be set before loading and rendering. RenderReport clears the document and writes the chosen
 * parts in a fixed order: heading, summary, events, articles, items. The sums are fetched while it
 * writes. The item tree widget belongs to this frame but is lent to a dialog when item statistics
 * are wanted.
 */
#include "EcGenericReport.h"

#include "Clock.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DateUtils.h"
#include "EcClientFacade.h"
#include "EcItemStatisticsFacade.h"
#include "EconomyEditItemReport.h"
#include "EconomyFunctions.h"
#include "FacadeProxy.h"
#include "ItemTree.h"
#include "RichStyleSheet.h"
#include "RichViewStyle.h"
#include "RichWriter.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPageLayout>
#include <QPrinter>
#include <QScopeGuard>
#include <QTextBrowser>
#include <QTextTable>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace qor {

namespace {

// Each value is the position of a style in the sheet from ReportStyles, so both lists must keep
// the same order: rtLittle is 7 because "Little" is the eighth text style added.
enum TReportText { rtNormal = 0, rtHeading, rtSubheading, rtKeywords, rtJump1, rtJump2, rtBold, rtLittle, rtLarge };
// Also positions in the style sheet, this time of the paragraph styles.
enum TReportPara { rpLeft = 0, rpCentered, rpIndent, rpRight };

constexpr int kReportWidth = 600;
constexpr int kItemColumnWidth = 400;
constexpr int kPrintMarginMm = 20;
// The summary fills rows 0 to 17 with gaps; rows it skips, such as 1, 3, 6 and 13, stay empty and
// separate the groups.
constexpr int kSummaryRows = 20;
// Item types with this number are taken out before the item tree is built.
constexpr int kItemTypeNotReported = 1;
const QString kRule = QString(86, u'_');

// The order of the Add calls gives the styles their numbers. A style put in the middle shifts all
// later ones, and TReportText or TReportPara must then change with it.
RichStyleSheet ReportStyles()
{
    const QString family = QString::fromLatin1(TdmRichViewStyle::kDefaultFontFamily);
    const auto text = [&family](const char* name, int size, bool bold, bool italic, bool underline, QColor color) {
        RichTextStyle style;
        style.name = QString::fromLatin1(name);
        style.fontFamily = family;
        style.pointSize = size;
        style.bold = bold;
        style.italic = italic;
        style.underline = underline;
        style.color = color;
        return style;
    };
    RichStyleSheet sheet;
    sheet.AddTextStyle(text("Normal text", 8, false, false, false, Qt::black));
    sheet.AddTextStyle(text("Heading", 10, true, false, false, Qt::blue));
    sheet.AddTextStyle(text("Subheading", 8, true, false, false, QColor(0, 0, 128)));
    sheet.AddTextStyle(text("Keywords", 8, false, true, false, QColor(128, 0, 0)));
    RichTextStyle jump = text("Jump 1", 8, false, false, true, QColor(0, 128, 0));
    jump.isLink = true;
    sheet.AddTextStyle(jump);
    // Only the name changes; the second jump style keeps the link flag, colour and underline of
    // the first.
    jump.name = QStringLiteral("Jump 2");
    sheet.AddTextStyle(jump);
    sheet.AddTextStyle(text("Bold", 8, true, false, false, Qt::black));
    sheet.AddTextStyle(text("Little", 9, false, false, false, Qt::black));
    sheet.AddTextStyle(text("Large", 10, false, false, false, Qt::black));
    const auto para = [](const char* name, RichAlignment alignment, int indent) {
        RichParaStyle style;
        style.name = QString::fromLatin1(name);
        style.alignment = alignment;
        style.leftIndent = indent;
        return style;
    };
    sheet.AddParaStyle(para("Paragraph Style", RichAlignment::Left, 0));
    sheet.AddParaStyle(para("Centered", RichAlignment::Center, 0));
    sheet.AddParaStyle(para("Indent", RichAlignment::Left, 25));
    sheet.AddParaStyle(para("Right align", RichAlignment::Right, 0));
    return sheet;
}

// A width of 0 leaves the column variable, so it shares the space the fixed ones leave: {0, 0,
// 100, 0} fixes only the third. The existing format is read and changed, so the table's other
// settings survive.
void SetColumnWidths(QTextTable& table, const QList<int>& widths)
{
    QTextTableFormat format = table.format();
    QList<QTextLength> constraints;
    for (const int width : widths)
        constraints << (width > 0 ? QTextLength(QTextLength::FixedLength, width) : QTextLength());
    format.setColumnWidthConstraints(constraints);
    table.setFormat(format);
}

// Keeps the texts of neighbouring cells apart; the rows keep their height. A cell's format is its
// first block's character format, so this follows the writing of the cells.
void SpaceCells(QTextTable& table)
{
    constexpr qreal kCellGap = 4;
    for (int row = 0; row < table.rows(); ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            QTextTableCell cell = table.cellAt(row, column);
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            format.setLeftPadding(kCellGap);
            // With 4 on each side, the texts of two neighbouring cells are at least 8 apart.
            format.setRightPadding(kCellGap);
            cell.setFormat(format);
        }
    }
}

// Deletes the rows whose Type is kItemTypeNotReported and keeps the others.
void RemoveReportedTypes(DataSet& types)
{
    // The loop header has no step, because Delete is relied on to leave the cursor on the
    // following row. A Next after it would skip a row: of the types 1, 1, 2 the second 1 would
    // stay.
    for (types.First(); !types.Eof();) {
        if (types.FieldByName(QStringLiteral("Type")).AsInteger() == kItemTypeNotReported)
            types.Delete();
        else
            types.Next();
    }
}

// The hourglass until the guard ends.
auto Hourglass()
{
    // Qt stacks override cursors, so each call needs exactly one restore. The guard does that on
    // an exception too, but the caller must keep it in a named variable; a discarded result would
    // restore the cursor at once.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    return qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
}

void PrintOnDefaultPrinter(QTextDocument& report, const QString& title)
{
    QPrinter printer;
    // Without a valid printer nothing is printed, and the caller is not told.
    if (!printer.isValid())
        return;
    printer.setDocName(title);
    printer.setCopyCount(1);
    printer.setCollateCopies(true);
    printer.setPageMargins(QMarginsF(kPrintMarginMm, kPrintMarginMm, kPrintMarginMm, kPrintMarginMm), QPageLayout::Millimeter);
    report.print(&printer);
}

} // namespace

// Writes the report's parts with the report styles.
class TFrameGenericReport::TWriter {
public:
    // The writer adds to the document as it is, so RenderReport clears it first.
    TWriter(QTextDocument& document, const RichStyleSheet& sheet) : m_writer(document, sheet) {}

    // Called without arguments it writes an empty paragraph, which the report uses as a blank
    // line.
    void Line(const QString& text = QString(), int style = rtNormal, int para = rpIndent)
    {
        m_writer.AddParagraph(text, style, para);
    }
    QTextTable* Table(int rows, int columns) { return m_writer.AddTable(rows, columns, rpIndent); }
    // Each call gives a separate writer for one cell; a caller that keeps it can add more
    // paragraphs to that cell.
    RichWriter Cell(QTextTable& table, int row, int column) const { return m_writer.Cell(table, row, column); }
    void Section(const QString& heading)
    {
        Line();
        Line(kRule, rtNormal, rpLeft);
        Line();
        Line(heading, rtBold);
        Line();
    }

private:
    RichWriter m_writer;
};

// The three data sets start as empty objects, not null, so a report without a reload can still go
// through them. Printing goes through m_printer, which starts as PrintOnDefaultPrinter.
TFrameGenericReport::TFrameGenericReport(TSetup setup, QWidget* parent)
    : QWidget(parent), m_setup(std::move(setup)), m_reportArticles(std::make_unique<DataSet>()),
      m_articleItems(std::make_unique<DataSet>()), m_itemTypes(std::make_unique<DataSet>()), m_report(new QTextBrowser(this)),
      m_itemTree(new QTreeWidget(this)), m_printer(PrintOnDefaultPrinter)
{
    setObjectName(QStringLiteral("FrameGenericReport"));
    m_report->setObjectName(QStringLiteral("RichViewSessionReport"));
    m_report->setFixedWidth(kReportWidth);
    m_itemTree->setObjectName(QStringLiteral("ZVTreeListAutoReportDef"));
    m_itemTree->setColumnCount(1);
    m_itemTree->setColumnWidth(0, kItemColumnWidth);
    m_itemTree->setHeaderHidden(true);
    m_itemTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The tree stays hidden in this frame; ChooseReportItems shows it in the dialog.
    m_itemTree->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Report"), this));
    auto* panel = new QWidget(this);
    // ChooseReportItems finds the panel by this name to put the tree back, so both places must use
    // the same one.
    panel->setObjectName(QStringLiteral("PanelReport"));
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_itemTree);
    row->addWidget(m_report);
    // Takes up the spare width, so the report, which has a fixed width, stays at the left.
    row->addStretch();
    layout->addWidget(panel, 1);
}

TFrameGenericReport::~TFrameGenericReport() = default;

// Without reload the data sets from the last load are used again, though the sums are still
// fetched anew. The events are not copied: the report moves the cursor of the caller's data set,
// and a null pointer leaves the event list out.
void TFrameGenericReport::RunSessionReport(const TCurrentAccounting& accounting, bool reload, bool byArticle, bool byItem,
                                           bool showEvents, bool showSummary, bool print, DataSet* events)
{
    const auto wait = Hourglass();
    m_accounting = accounting;
    m_events = events;
    m_periodMode = false;
    if (reload)
        LoadSessionData(byArticle, byItem);
    RenderReport(print, showSummary, showEvents, byArticle, byItem);
}

// Loads afresh on every call. Summary and events are switched off, because they rest on the
// accounting of a single session.
void TFrameGenericReport::RunPeriodReport(int ecModuleId, bool byArticle, bool byItem, bool print, const QDateTime& fromDate,
                                          const QDateTime& toDate, const QString& caption)
{
    m_periodMode = true;
    m_ecModuleId = ecModuleId;
    m_fromDate = fromDate;
    m_toDate = toDate;
    m_reportCaption = caption;
    {
        // The inner block ends the hourglass before RenderReport, which may open the item dialog.
        const auto wait = Hourglass();
        LoadPeriodData();
    }
    RenderReport(print, false, false, byArticle, byItem);
}

// Fetches only what the chosen parts need. The items need the articles too, since the tree is
// built from all three data sets; with neither flag nothing is fetched and the old data stays.
void TFrameGenericReport::LoadSessionData(bool byArticle, bool byItem)
{
    using namespace EcItemStatisticsFacade;
    const int session = m_accounting.TrSessionID;
    if (byArticle || byItem)
        m_reportArticles = FacadeProxy::Call(m_setup.session, GetSessionArticles, session);
    if (!byItem)
        return;
    m_articleItems = FacadeProxy::Call(m_setup.session, GetSessionArticleItems, session);
    m_itemTypes = FacadeProxy::Call(m_setup.session, GetSessionItemTypes, session);
    BuildItemTree();
}

// Reads module and dates from the members, so RunPeriodReport must have set them. All three data
// sets are loaded whatever parts are wanted.
void TFrameGenericReport::LoadPeriodData()
{
    using namespace EcItemStatisticsFacade;
    m_reportArticles = FacadeProxy::Call(m_setup.session, GetPeriodArticles, m_ecModuleId, m_fromDate, m_toDate);
    m_articleItems = FacadeProxy::Call(m_setup.session, GetPeriodArticleItems, m_ecModuleId, m_fromDate, m_toDate);
    m_itemTypes = FacadeProxy::Call(m_setup.session, GetPeriodItemTypes, m_ecModuleId, m_fromDate, m_toDate);
    BuildItemTree();
}

void TFrameGenericReport::BuildItemTree()
{
    // Must come first, as the tree is built from what is left. The rows are gone from m_itemTypes
    // itself, so the tree that RenderReport builds later lacks them too.
    RemoveReportedTypes(*m_itemTypes);
    // The qualified name reaches the free function; without qor:: this method would hide it.
    FillItemTreeWidget(*m_itemTree, qor::BuildItemTree(*m_reportArticles, *m_articleItems, *m_itemTypes));
}

// Lends the tree widget to a modal dialog and takes it back whatever the answer. On cancel
// m_articleFilter keeps its old value, and the false result stops RenderReport before it changes
// the document.
bool TFrameGenericReport::ChooseReportItems()
{
    TFormEditItemReport dialog(this);
    m_itemTree->setParent(nullptr);
    dialog.SetItemTree(m_itemTree);
    // Needed because the constructor hid the tree, and a widget that changes parent is hidden as
    // well.
    m_itemTree->show();
    const bool chosen = dialog.exec() == QDialog::Accepted;
    if (chosen)
        m_articleFilter = dialog.FilterCheck().isChecked() ? TickedArticles(*m_itemTree) : QList<int>();
    // The tree has to leave the dialog before the dialog is destroyed at the end of this method; a
    // Qt widget deletes its children, and m_itemTree would then point at nothing valid.
    QWidget* tree = dialog.TakeItemTree();
    tree->hide();
    // Adding it to the panel's layout makes the panel its parent again, which gives it an owner.
    findChild<QWidget*>(QStringLiteral("PanelReport"))->layout()->addWidget(tree);
    return chosen;
}

// Sums count, fee and tax over the given articles, for the period or the session depending on
// m_periodMode. The amounts stay raw integers, so adding them up in the tables is exact.
TFrameGenericReport::TSums TFrameGenericReport::SumsOf(const QList<int>& ecArticleIds) const
{
    // An empty list would count every article.
    if (ecArticleIds.isEmpty())
        return {};
    // The two zeros stand where UserCash passes a payment kind and a user.
    const FacadeDataSet sums =
        m_periodMode
            ? FacadeProxy::Call(m_setup.session, EcClientFacade::GetPeriodSums, m_fromDate, m_toDate, 0, 0, ecArticleIds)
            : FacadeProxy::Call(m_setup.session, EcClientFacade::GetSessionSums, m_accounting.TrSessionID, 0, 0, ecArticleIds);
    sums->First();
    // The braces fill TSums by position, so the order here must follow its fields: count, fee,
    // tax.
    return {sums->FieldByName(QStringLiteral("TrArticleCount")).AsInteger(),
            sums->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw(),
            sums->FieldByName(QStringLiteral("SubTax")).AsCurrencyRaw()};
}

// The cash one user took in the current session. The empty article list is intended here, as it
// counts every article. It reads the session number, so it fits only the summary, which period
// reports never show.
qint64 TFrameGenericReport::UserCash(int userId) const
{
    const FacadeDataSet sums = FacadeProxy::Call(m_setup.session, EcClientFacade::GetSessionSums, m_accounting.TrSessionID,
                                                 kPaymentCash, userId, QList<int>());
    sums->First();
    return sums->FieldByName(QStringLiteral("SubFee")).AsCurrencyRaw();
}

// Print alone is enough to go on and gives just the heading part. With nothing chosen the report
// on screen stays as it was.
void TFrameGenericReport::RenderReport(bool print, bool showSummary, bool showEvents, bool byArticle, bool byItem)
{
    if (!print && !showSummary && !showEvents && !byArticle && !byItem)
        return;
    // Asked before the document is cleared, so cancelling keeps the previous report.
    if (byItem && !ChooseReportItems())
        return;
    const RichStyleSheet sheet = ReportStyles();
    QTextDocument& document = *m_report->document();
    document.clear();
    TWriter out(document, sheet);
    const QLocale locale;
    out.Line();
    if (m_periodMode) {
        out.Line(m_reportCaption, rtHeading);
        out.Line();
        out.Line(tr("Period") + QStringLiteral(": ") + DateToShortStr(false, m_fromDate) + QStringLiteral(" - ") +
                 DateToShortStr(false, m_toDate));
        out.Line(m_setup.loginUserName);
        out.Line(DateToShortStr(Today()));
    } else {
        out.Line(tr("Cash register: ") + m_accounting.EcCashRegName, rtHeading);
        const QString session = tr("Session: ") + QString::number(m_accounting.TrSessionID);
        // Below 1 there is no first payment number, so neither the dates nor the number range is
        // written.
        if (m_accounting.FirstNumber < 1) {
            out.Line(session);
            out.Line(tr("No payments registered"));
        } else {
            out.Line(session + QStringLiteral("   ") + DateToShortStr(m_accounting.FirstPaymentDate).trimmed() +
                     QStringLiteral(" - ") + DateToShortStr(m_accounting.LastPaymentDate).trimmed());
            out.Line(QString::number(m_accounting.FirstNumber) + QStringLiteral(" - ") +
                     QString::number(m_accounting.LastNumber));
        }
    }
    out.Line();
    out.Line();
    if (showSummary) {
        const TCurrentAccounting& a = m_accounting;
        out.Line(tr("Summary"), rtBold);
        out.Line();
        QTextTable* table = out.Table(kSummaryRows, 3);
        // The label's and the amount's writers, to continue the two cells.
        const auto row = [&](int index, const QString& label, const QString& value, bool bold = false) {
            // Returning both writers lets a caller add lines below the label and the amount in the
            // same row, as the cash row does for each user.
            std::pair<RichWriter, RichWriter> cells{out.Cell(*table, index, 0), out.Cell(*table, index, 1)};
            cells.first.AddParagraph(label, bold ? rtBold : rtKeywords, rpLeft);
            cells.second.AddParagraph(value, bold ? rtBold : rtLarge, rpRight);
            return cells;
        };
        row(0, tr("Startup balance: "), EcCurrencyText(a.IncomingBalance));
        auto [cashLabel, cashAmount] = row(2, tr("New cash payments: "), EcCurrencyText(a.CashTotal));
        // Each user adds one paragraph to both cells, which keeps names and amounts in step.
        // UserCash asks the facade once per user.
        for (const int user : a.Users) {
            cashLabel.AddParagraph(m_setup.userName(user), rtNormal, rpIndent);
            cashAmount.AddParagraph(EcCurrencyText(UserCash(user)), rtNormal, rpRight);
        }
        row(4, tr("Deposits and corrections: "), EcCurrencyText(a.DepositsAndCorrections));
        // The underscores draw a sum line below the last amount before the cash total.
        row(5, tr("Current change amount: "), EcCurrencyText(a.ChangeAmount))
            .second.AddParagraph(QStringLiteral("__________________"), rtNormal, rpRight);
        // The empty paragraph below the label makes the total's row higher.
        row(7, tr("Cash total: "), EcCurrencyText(a.CashRegTotal), true).first.AddParagraph(QString(), rtNormal, rpLeft);
        row(8, tr("Card registrations: "), EcCurrencyText(a.CardTotal));
        row(9, tr("Invoice total: "), EcCurrencyText(a.InvoiceTotal));
        row(10, tr("Invoicebasis total: "), EcCurrencyText(a.InvoiceBasisTotal));
        row(11, tr("Refunded"), EcCurrencyText(a.RefundedAmount));
        row(12, tr("No of cancellations"), locale.toString(double(a.CancelledInSession), 'f', 2));
        row(14, tr("VAT Cash and card payments"), EcAmountText(a.CashVAT + a.CardVAT));
        row(15, tr("VAT Invoices"), EcAmountText(a.InvoiceVAT));
        // Rows 14 and 15 added together: with cash VAT 10, card VAT 5 and invoice VAT 2 they show
        // 15 and 2, and this row 17. The refunded VAT is listed below and not subtracted.
        row(16, tr("VAT Total"), EcAmountText(a.CashVAT + a.CardVAT + a.InvoiceVAT), true);
        row(17, tr("   Reversed by refunds"), EcAmountText(a.RefundedVAT));
        out.Line(tr("Attest: ") + QString(78, u'.'));
    }
    if (showEvents && m_events) {
        out.Line();
        out.Line(kRule, rtNormal, rpLeft);
        out.Line();
        out.Line(tr("Event list"), rtBold);
        out.Line();
        // A table needs at least one row, so an empty event list gives one blank row.
        QTextTable* table = out.Table(std::max(1, m_events->RecordCount()), 4);
        SetColumnWidths(*table, {0, 0, 100, 0});
        int index = 0;
        // The row index moves along with the cursor, so the loop must meet no more rows than
        // RecordCount gave.
        for (m_events->First(); !m_events->Eof(); m_events->Next(), ++index) {
            const qint64 amount = m_events->FieldByName(QStringLiteral("Amount")).AsCurrencyRaw();
            out.Cell(*table, index, 0)
                .AddParagraph(DateTimeToShortStr(m_events->FieldByName(QStringLiteral("EventDate")).AsDateTime()), rtLittle,
                              rpLeft);
            out.Cell(*table, index, 1)
                .AddParagraph(m_events->FieldByName(QStringLiteral("EventDescr")).AsString().trimmed(), rtLittle, rpLeft);
            // An event without an amount gets an empty cell instead of a zero.
            out.Cell(*table, index, 2).AddParagraph(amount != 0 ? EcCurrencyText(amount) : QString(), rtLittle, rpRight);
            out.Cell(*table, index, 3)
                .AddParagraph(m_events->FieldByName(QStringLiteral("UserName")).AsString().trimmed(), rtLittle, rpLeft);
        }
        SpaceCells(*table);
    }
    if (byArticle) {
        out.Section(tr("Statistics - articles"));
        // Two rows more than there are articles, for the headings and the totals: three articles
        // use row 0, rows 1 to 3 and row 4.
        QTextTable* table = out.Table(m_reportArticles->RecordCount() + 2, 5);
        // The widths add up to 480, which leaves room for the indent within kReportWidth.
        SetColumnWidths(*table, {50, 200, 60, 90, 80});
        const QStringList heads = {tr("Code"), tr("Article"), tr("Cnt"), tr("Fee"), tr("VAT")};
        for (int column = 0; column < heads.size(); ++column)
            out.Cell(*table, 0, column).AddParagraph(heads.at(column), rtKeywords, column >= 2 ? rpRight : rpLeft);
        TSums total;
        int index = 1;
        for (m_reportArticles->First(); !m_reportArticles->Eof(); m_reportArticles->Next(), ++index) {
            const int article = m_reportArticles->FieldByName(QStringLiteral("EcArticleId")).AsInteger();
            // One facade call per article, so the time to render grows with their number.
            const TSums sums = SumsOf({article});
            total.count += sums.count;
            total.fee += sums.fee;
            total.tax += sums.tax;
            out.Cell(*table, index, 0).AddParagraph(QString::number(article), rtLittle, rpLeft);
            out.Cell(*table, index, 1)
                .AddParagraph(m_reportArticles->FieldByName(QStringLiteral("Name")).AsString(), rtLittle, rpLeft);
            out.Cell(*table, index, 2).AddParagraph(QString::number(sums.count), rtLittle, rpRight);
            out.Cell(*table, index, 3).AddParagraph(EcCurrencyText(sums.fee), rtLittle, rpRight);
            out.Cell(*table, index, 4).AddParagraph(EcCurrencyText(sums.tax), rtLittle, rpRight);
        }
        // After the loop index stands one past the last article, which is the row kept for the
        // totals.
        out.Cell(*table, index, 2).AddParagraph(QString::number(total.count), rtBold, rpRight);
        out.Cell(*table, index, 3).AddParagraph(EcAmountText(total.fee), rtBold, rpRight);
        out.Cell(*table, index, 4).AddParagraph(EcAmountText(total.tax), rtBold, rpRight);
    }
    // With an empty tree the whole part is left out, heading included.
    if (byItem && m_itemTree->topLevelItemCount() > 0) {
        // Built anew from the data sets, from which BuildItemTree has already removed the types
        // not reported.
        QList<TItemNode> tree = qor::BuildItemTree(*m_reportArticles, *m_articleItems, *m_itemTypes);
        const QList<TItemLeaf> leaves = ItemTreeLeaves(tree);
        out.Line(kRule, rtNormal, rpLeft);
        out.Line(tr("Statistics - item"), rtBold);
        QTextTable* table = out.Table(int(leaves.size()) + 2, 4);
        SetColumnWidths(*table, {300, 0, 0, 0});
        const QStringList heads = {tr("Description"), tr("Cnt"), tr("Fee")};
        for (int column = 0; column < heads.size(); ++column)
            out.Cell(*table, 0, column).AddParagraph(heads.at(column), rtKeywords, column >= 1 ? rpRight : rpLeft);
        TSums total;
        int index = 1;
        for (const TItemLeaf& leaf : leaves) {
            // A leaf may stand for several articles, summed in one call. A leaf without any gets
            // zeros, thanks to the check in SumsOf.
            const TSums sums = SumsOf(leaf.EcArticleIDs);
            total.count += sums.count;
            total.fee += sums.fee;
            out.Cell(*table, index, 0).AddParagraph(leaf.Description, rtLittle, rpLeft);
            out.Cell(*table, index, 1).AddParagraph(QString::number(sums.count), rtLittle, rpRight);
            out.Cell(*table, index, 2).AddParagraph(EcAmountText(sums.fee), rtLittle, rpRight);
            ++index;
        }
        out.Cell(*table, index, 1).AddParagraph(QString::number(total.count), rtBold, rpRight);
        out.Cell(*table, index, 2).AddParagraph(EcAmountText(total.fee), rtBold, rpRight);
        SpaceCells(*table);
        out.Line();
    }
    // Brings the top of the report into view after the writing.
    m_report->moveCursor(QTextCursor::Start);
    if (print)
        PrintReport();
}

// Prints what the browser holds at the moment and renders nothing itself, so the document must be
// complete before the call.
void TFrameGenericReport::PrintReport()
{
    m_printer(*m_report->document(), tr("Session report"));
}

} // namespace qor
