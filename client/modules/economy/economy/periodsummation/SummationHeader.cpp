/*
 * Renders the head of a period summation into a text document as one table row with three cells.
 * RenderSummationHeader makes the styles, clears the document and gives one cell each to
 * WriteInfo, WriteCash and WriteNonCash. The latter two put their amounts in nested two-column
 * tables through AddAmountTable. The style numbers in HeaderStyles belong to the sheet beside
 * them, so the writer has to be built on that same sheet. No amount is read from the server here;
 * they come ready in TSummationTotals.
 */
#include "SummationHeader.h"

#include "DateUtils.h"
#include "EconomyFunctions.h"
#include "RichViewStyle.h"
#include "RichWriter.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextDocument>
#include <QTextTable>

#include <utility>

namespace qor {

namespace {

constexpr int kCellPadding = 6;

QString Text(const char* source)
{
    return QCoreApplication::translate("SummationHeader", source);
}

struct HeaderStyles {
    RichStyleSheet sheet;
    int heading = 0;
    int normal = 0;
    int balance = 0;
    int left = 0;
    int right = 0;
};

HeaderStyles MakeStyles(const QColor& buttonFace)
{
    HeaderStyles styles{RichViewStyle().RVStyle()};
    RichTextStyle normal;
    normal.name = QStringLiteral("SummationNormal");
    normal.fontFamily = QString::fromLatin1(TdmRichViewStyle::kDefaultFontFamily);
    normal.pointSize = 8;
    styles.normal = styles.sheet.FindOrAddTextStyle(normal);
    // Heading and balance start as copies of the normal style, so a change of its font or size
    // reaches all three. Each needs a name of its own.
    RichTextStyle heading = normal;
    heading.name = QStringLiteral("SummationHeading");
    heading.bold = true;
    heading.backColor = buttonFace;
    styles.heading = styles.sheet.FindOrAddTextStyle(heading);
    RichTextStyle balance = normal;
    balance.name = QStringLiteral("EconomyBalance");
    balance.italic = true;
    styles.balance = styles.sheet.FindOrAddTextStyle(balance);
    styles.left = RichViewStyles::kDefaultPara;
    styles.right = RichViewStyles::kRightPara;
    return styles;
}

void SetColumnWidths(QTextTable& table, std::initializer_list<int> widths)
{
    // QTextTable::format returns a copy, so the widths take effect only with the setFormat at the
    // end. Starting from the present format keeps its other properties.
    QTextTableFormat format = table.format();
    QList<QTextLength> constraints;
    for (const int width : widths)
        constraints << QTextLength(QTextLength::FixedLength, width);
    format.setColumnWidthConstraints(constraints);
    table.setFormat(format);
}

// A cell's format is the character format its first paragraph starts with; the cells keep no
// background of a heading written there.
void ClearCellBackgrounds(QTextTable& table)
{
    for (int row = 0; row < table.rows(); ++row)
        for (int column = 0; column < table.columns(); ++column) {
            QTextTableCell cell = table.cellAt(row, column);
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            format.clearBackground();
            cell.setFormat(format);
        }
}

// One label and amount of a row; an empty one makes an empty row.
struct AmountRow {
    QString label;
    QString value;
    // Sets both the label and the amount in the balance style.
    bool balance = false;
};

void AddAmountTable(const RichWriter& cell, const HeaderStyles& styles, const QList<AmountRow>& rows,
                    std::initializer_list<int> widths)
{
    // The cell comes in const, so the table is added through a copy of the writer.
    RichWriter writer = cell;
    // Empty entries get a table row too, so an entry's index in the list is also its row in the
    // table.
    QTextTable* table = writer.AddTable(int(rows.size()), 2, styles.left);
    SetColumnWidths(*table, widths);
    for (int index = 0; index < rows.size(); ++index) {
        const AmountRow& row = rows.at(index);
        const int style = row.balance ? styles.balance : styles.normal;
        writer.Cell(*table, index, 0).AddParagraph(row.label, style, styles.left);
        writer.Cell(*table, index, 1).AddParagraph(row.value, style, styles.right);
    }
    // Has to follow the writing, as the cells take over the formats only when their paragraphs are
    // written.
    ClearCellBackgrounds(*table);
}

void WriteInfo(RichWriter cell, const HeaderStyles& styles, const TSummationHeaderInfo& info)
{
    cell.AddParagraph(Text("Summation info"), styles.heading, styles.left);
    cell.AddParagraph(QStringLiteral("# ") + QString::number(info.TrSummationID) + QStringLiteral(", ") + info.SummationTypeName,
                      styles.normal, styles.left);
    cell.AddParagraph(info.EcModuleName, styles.normal, styles.left);
    cell.AddParagraph(DateToShortStr(false, info.CreatedAt), styles.normal, styles.left);
    cell.AddParagraph(info.CreatorName, styles.normal, styles.left);
    cell.AddParagraph(QString(), styles.normal, styles.left);
    cell.AddParagraph(Text("Comment:"), styles.normal, styles.left);
    cell.AddParagraph(info.SummationComment, styles.normal, styles.left);
    cell.AddParagraph(QString(), styles.normal, styles.left);
    cell.AddParagraph(Text("Created export files:"), styles.normal, styles.left);
    // With no files this line stands in for the list, and the loop below adds nothing.
    if (info.ExportFiles.isEmpty())
        cell.AddParagraph(Text("No files created"), styles.normal, styles.left);
    for (const QString& file : info.ExportFiles)
        cell.AddParagraph(file, styles.normal, styles.left);
    cell.AddParagraph(QString(), styles.normal, styles.left);
}

void WriteCash(RichWriter cell, const HeaderStyles& styles, const TSummationTotals& totals)
{
    cell.AddParagraph(Text("Cash"), styles.heading, styles.left);
    // The rows from opening to closing balance read as a sum: opening, registrations, deposits and
    // corrected difference give the closing balance. The refunds stand below it because they are
    // not a term of that sum. The column widths 175 and 125 fill the 300 of the middle column.
    AddAmountTable(cell, styles,
                   {{Text("Opening cash balance:"), EcCurrencyText(totals.OpeningCash), true},
                    {},
                    {Text("Cash registrations:"), EcCurrencyText(totals.CashRegistrations)},
                    {Text("Deposits:"), EcCurrencyText(totals.Deposits)},
                    {Text("Corrected difference:"), EcCurrencyText(totals.CorrectedDifference)},
                    {},
                    {Text("Closing cash balance:"), EcCurrencyText(totals.ClosingCash), true},
                    {},
                    {Text("Refunded:"), EcCurrencyText(totals.Refunded)},
                    {Text("No of cancellations:"), QLocale().toString(totals.CancellationCount)}},
                   {175, 125});
}

void WriteNonCash(RichWriter cell, const HeaderStyles& styles, const TSummationTotals& totals)
{
    cell.AddParagraph(Text("Non cash"), styles.heading, styles.left);
    // The widths 175 and 75 add up to the 250 of the outer column, here and in the VAT table.
    AddAmountTable(cell, styles,
                   {{Text("Card registrations:"), EcCurrencyText(totals.CardRegistrations)},
                    {Text("Invoice total:"), EcCurrencyText(totals.InvoiceTotal)},
                    {Text("Invoice basis total:"), EcCurrencyText(totals.InvoiceBasisTotal)}},
                   {175, 75});
    cell.AddParagraph(QString(), styles.normal, styles.left);
    cell.AddParagraph(Text("VAT"), styles.heading, styles.left);
    // The VAT of card and cash is shown as one amount: 80000 and 174975 ten-thousandths make
    // 254975, which is shown as 25.50.
    AddAmountTable(cell, styles,
                   {{Text("Cash and card payments:"), EcCurrencyText(totals.VatCard + totals.VatCash)},
                    {Text("Invoices:"), EcCurrencyText(totals.VatInvoices)},
                    {Text("Refunds:"), EcCurrencyText(totals.VatRefunds)}},
                   {175, 75});
}

} // namespace

void RenderSummationHeader(QTextDocument& document, const TSummationHeaderInfo& info, const TSummationTotals& totals,
                           const QColor& buttonFace)
{
    const HeaderStyles styles = MakeStyles(buttonFace);
    // Without this a second rendering into the same document would follow the first one instead of
    // replacing it.
    document.clear();
    RichWriter writer(document, styles.sheet);
    QTextTable* table = writer.AddTable(1, 3, styles.left);
    SetColumnWidths(*table, {250, 300, 250});
    // The format is read again after SetColumnWidths, so that the padding is added to the widths
    // and does not undo them.
    QTextTableFormat spaced = table->format();
    spaced.setCellPadding(kCellPadding);
    table->setFormat(spaced);
    WriteInfo(writer.Cell(*table, 0, 0), styles, info);
    WriteCash(writer.Cell(*table, 0, 1), styles, totals);
    WriteNonCash(writer.Cell(*table, 0, 2), styles, totals);
    // "Summation info", "Cash" and "Non cash" are the first paragraphs of the outer cells, so
    // their background would fill the whole cell. The nested tables were cleared when they were
    // made.
    ClearCellBackgrounds(*table);
}

} // namespace qor
