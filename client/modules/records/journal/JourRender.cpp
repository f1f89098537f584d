/*
 * Draws each journal entry as a three-column table in a text document: a heading line, then time,
 * owner and item lines. RenderEntry first has LayoutEntry flatten the entry into a list of lines,
 * so the table can be created at its full size, and then fills it line by line through one writer
 * per cell. Links in the title and content cells carry the row's id. Sign-state pictures are
 * registered in the document before the line that shows them is written, and m_signImages records
 * which ones exist.
 */
#include "JourRender.h"

#include "Captions.h"
#include "DateUtils.h"
#include "ImageModules.h"
#include "RichViewStyle.h"
#include "RichWriter.h"
#include "SignState.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QGuiApplication>
#include <QPalette>
#include <QTextTable>
#include <QUrl>

namespace qor {

namespace {

namespace rs = RichViewStyles;

// The title, the content and the sign-state picture.
constexpr int kColumns = 3;
constexpr int kTitleColumn = 0;
constexpr int kContentColumn = 1;
constexpr int kSignColumn = 2;
// Percentages of the table width; they add up to 100.
constexpr qreal kColumnWidths[kColumns] = {24, 74, 2};
constexpr int kTableMargin = 5;
constexpr int kCellGap = 5;
constexpr int kSubKeywordLevel2 = 2; // text styles 2 to 4 by the number of level tabs
constexpr int kSubKeywordLevel4 = 4;
constexpr int kNeverSignedImage = 3; // shows no picture

int SignImageOf(const TZVDataRow& row)
{
    return GetSignStateImageIndex(row.Version, row.FirstSignedVersion, row.SignedBy, row.Draft);
}

QString Tr(const char* text)
{
    return QCoreApplication::translate("TfrmJournalOverView", text);
}

// The caption a row shows when its module gave it no items.
QString ModuleTitle(int moduleId)
{
    // A module without a known caption still gets a visible title to click, such as "Module 42".
    if (HasJournalCaption(moduleId))
        return JournalModuleCaption(moduleId);
    return Tr("Module %1").arg(moduleId);
}

// The cells of a column: vertical rules in the button-face colour between the columns, kCellGap
// pixels between the cells' contents, none above or below them.
QTextTableCellFormat ColumnCellFormat(int column)
{
    QTextTableCellFormat format;
    // Half the gap goes to each side of a rule: 2.5 pixels right of column 0 and 2.5 left of
    // column 1. The divisor is a floating-point number because integer division would give 2 and a
    // gap of 4. The outer edges of the table get none.
    format.setLeftPadding(column == 0 ? 0 : kCellGap / 2.0);
    format.setRightPadding(column + 1 == kColumns ? 0 : kCellGap / 2.0);
    format.setTopPadding(0);
    format.setBottomPadding(0);
    if (column + 1 < kColumns) {
        format.setRightBorder(1);
        format.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setRightBorderBrush(QGuiApplication::palette().color(QPalette::Button));
    }
    return format;
}

} // namespace

// An empty title leaves out the comma as well: "Name, Title" or just "Name".
QString OwnerText(const QString& name, const QString& title)
{
    return title.isEmpty() ? name : name + QStringLiteral(", ") + title;
}

// One line of an entry's table below its heading.
struct TJournalRenderer::TTableRow {
    enum Kind { Time, Owner, Item } kind = Item;
    QString text;            // the time or owner text
    TDataRowPtr row;         // Item: the row
    int itemIndex = -1;      // Item: -1 for the module title of a row without items
    bool compressed = false; // Item: the content is "More..."
};

int HeadingParaStyle(RichStyleSheet& sheet, const QColor& background)
{
    // Works on a copy, so the journal text style itself keeps its background.
    RichParaStyle heading = sheet.ParaStyle(rs::kJournalTextPara);
    heading.name = QStringLiteral("JournalHeading");
    heading.backColor = background;
    return sheet.FindOrAddParaStyle(heading);
}

// The one source of the picture names: the name a resource is registered under and the name an
// image is inserted with must be identical for the document to find the picture.
QString SignImageResource(int index)
{
    return QStringLiteral("qor-sign:%1").arg(index);
}

// The table and cell formats do not depend on the entry, so they are built once and reused for
// every table. The document is held by reference and must outlive the renderer.
TJournalRenderer::TJournalRenderer(QTextDocument& document, RichStyleSheet& sheet, TJournalRenderOptions options)
    : m_document(document), m_sheet(sheet), m_options(std::move(options)), m_tableFormat(TableFormat())
{
    for (int column = 0; column < kColumns; ++column)
        m_cellFormats.append(ColumnCellFormat(column));
}

// In the time view titles stand under time and owner lines and therefore use the sub-keyword
// paragraph style.
int TJournalRenderer::TitlePara() const
{
    return m_options.timeView ? rs::kSubKeywordPara : rs::kJournalTextPara;
}

// In the time view a time or owner line is added only where the value changes. Rows at 8:00 by A,
// 8:00 by B and 9:00 by B give 8:00, A, items, B, items, 9:00, B, items.
QList<TJournalRenderer::TTableRow> TJournalRenderer::LayoutEntry(const TZVJournalEntry& entry) const
{
    QList<TTableRow> rows;
    QString lastTime;
    QString lastOwner;
    for (int r = 0; r < entry.RowCount(); ++r) {
        const TDataRowPtr& row = entry.Row(r);
        if (m_options.timeView) {
            const QString time = row->UseTime ? TimeToShortStr(row->DataDate) : Tr("No time");
            if (r == 0 || time != lastTime) {
                rows.append({TTableRow::Time, time, nullptr, -1, false});
                lastTime = time;
                // Forgetting the owner makes the name appear again under the new time, even if it
                // is the same person. An empty owner text equals the cleared value, so it gets no
                // line directly after a time.
                lastOwner.clear();
            }
            const QString owner = OwnerText(row->OwnedByName, row->OwnedByTitle);
            if (owner != lastOwner) {
                rows.append({TTableRow::Owner, owner, nullptr, -1, false});
                lastOwner = owner;
            }
        }
        const bool compressed = m_options.compressedModules.contains(row->ModuleID);
        // Compressed rows are rendered as well, because their title comes from the first item.
        const int itemCount = row->ItemCount();
        // Index -1 keeps a row without items visible with one line. Compressed rows stop after
        // item 0, and other rows get one line per item.
        if (itemCount == 0)
            rows.append({TTableRow::Item, QString(), row, -1, compressed});
        for (int item = 0; item < (compressed ? std::min(itemCount, 1) : itemCount); ++item)
            rows.append({TTableRow::Item, QString(), row, item, compressed});
    }
    return rows;
}

QTextTableFormat TJournalRenderer::TableFormat()
{
    QTextTableFormat format;
    format.setBorder(0);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_None);
    // Cell borders draw only in the collapsed border model.
    format.setBorderCollapse(true);
    format.setCellSpacing(0);
    format.setCellPadding(1);
    format.setLeftMargin(kTableMargin);
    format.setAlignment(Qt::AlignLeft);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QList<QTextLength> widths;
    for (qreal width : kColumnWidths)
        widths << QTextLength(QTextLength::PercentageLength, width);
    format.setColumnWidthConstraints(widths);
    return format;
}

int TJournalRenderer::RenderEntry(const TZVJournalEntry& entry)
{
    const QList<TTableRow> rows = LayoutEntry(entry);
    RichWriter writer(m_document, m_sheet);
    writer.AddParagraph(QString(), rs::kNormalText, rs::kJournalTextPara);
    // One table row more than there are lines, for the heading in row 0; line index n therefore
    // goes to table row n + 1.
    QTextTable* table = writer.Cursor().insertTable(int(rows.size()) + 1, kColumns, m_tableFormat);
    WriteHeading(*table, entry);
    for (int index = 0; index < rows.size(); ++index) {
        // Indexes -1 and 0 both mark the first line of a journal row, the only one that shows its
        // sign state. The kind is tested first because time and owner lines have no row to
        // dereference.
        if (rows[index].kind == TTableRow::Item && rows[index].itemIndex <= 0)
            EnsureSignImage(SignImageOf(*rows[index].row));
        WriteRow(*table, index + 1, rows[index]);
    }
    return table->rows();
}

RichWriter TJournalRenderer::CellWriter(QTextTable& table, int row, int column) const
{
    return RichWriter(table.cellAt(row, column), m_sheet, m_cellFormats[column]);
}

void TJournalRenderer::WriteHeading(QTextTable& table, const TZVJournalEntry& entry) const
{
    RichWriter left = CellWriter(table, 0, kTitleColumn);
    left.AddParagraph(DateToShortStr(entry.Date.date()), rs::kTitleText, m_options.headingPara);
    // The age is that on the entry's date, not today's, and is left out for a birth date that is
    // invalid or not later than EmptyDate.
    if (m_options.showAge && m_options.birthDate.isValid() && m_options.birthDate > EmptyDate())
        left.Append(QStringLiteral(" (") + FormatAge(m_options.birthDate, entry.Date) + u')', rs::kNormalText);

    // In the time view an entry can hold rows of several owners, who have their own lines below,
    // so the heading names just the unit.
    QString right = m_options.timeView ? entry.UnitName
                                       : OwnerText(entry.OwnedByName, entry.OwnedByTitle) + QStringLiteral(", ") + entry.UnitName;
    // The casebook is named only when it differs from the party's own.
    if (entry.JournalTypeID != m_options.partyJournalTypeId && m_options.caseBookName)
        right += QStringLiteral(", ") + m_options.caseBookName(entry.JournalTypeID);
    CellWriter(table, 0, kContentColumn).AddParagraph(right, rs::kTitleText, m_options.headingPara);
    // Written without text so that the heading's paragraph style runs across all three columns.
    CellWriter(table, 0, kSignColumn).AddParagraph(QString(), rs::kNormalText, m_options.headingPara);
}

// Every cell of the row is written through its column's writer, which gives it the column's
// cell format.
void TJournalRenderer::WriteRow(QTextTable& table, int rowIndex, const TTableRow& row)
{
    RichWriter title = CellWriter(table, rowIndex, kTitleColumn);
    switch (row.kind) {
    case TTableRow::Time:
        title.AddParagraph(row.text, rs::kTitleText, rs::kJournalTextPara);
        break;
    case TTableRow::Owner:
        title.AddParagraph(row.text, rs::kNormalText, rs::kSubKeywordPara);
        break;
    case TTableRow::Item:
        WriteItemTitle(title, row);
        break;
    }
    title.FinishCell();

    RichWriter content = CellWriter(table, rowIndex, kContentColumn);
    if (row.kind == TTableRow::Item)
        WriteItemContent(content, row);
    content.FinishCell();

    RichWriter sign = CellWriter(table, rowIndex, kSignColumn);
    // The set lacks indexes that have no picture, so their cell stays empty instead of referring
    // to a missing resource.
    if (row.kind == TTableRow::Item && row.itemIndex <= 0 && m_signImages.contains(SignImageOf(*row.row))) {
        QTextImageFormat image;
        image.setName(SignImageResource(SignImageOf(*row.row)));
        sign.Cursor().insertImage(image);
    }
    sign.FinishCell();
}

void TJournalRenderer::WriteItemContent(RichWriter& writer, const TTableRow& row) const
{
    // Tested before the item index, so a compressed row without items also offers "More...". An
    // uncompressed one without items leaves the cell empty.
    if (row.compressed) {
        writer.AddParagraph(QString(), rs::kLinkText, rs::kJournalTextPara);
        writer.AppendLink(Tr("More..."), rs::kLinkText, row.row->DataRowID);
    } else if (row.itemIndex >= 0) {
        row.row->Item(row.itemIndex).Content().WriteTo(writer);
    }
}

void TJournalRenderer::EnsureSubKeywordTabStops(int count)
{
    RichParaStyle style = m_sheet.ParaStyle(rs::kSubKeywordPara);
    if (style.tabStops.size() >= count)
        return;
    // Adds stops one indent apart, starting at twice the left indent: with an indent of 10 and no
    // stops yet, a count of 3 gives 20, 30 and 40. Stops are never removed, so the style keeps
    // those of the deepest level seen.
    while (style.tabStops.size() < count)
        style.tabStops.append((int(style.tabStops.size()) + 2) * style.leftIndent);
    m_sheet.SetParaStyle(rs::kSubKeywordPara, style);
}

void TJournalRenderer::WriteItemTitle(RichWriter& writer, const TTableRow& row)
{
    TZVDataRow& dataRow = *row.row;
    const int id = dataRow.DataRowID;
    if (row.itemIndex < 0) {
        writer.AddParagraph(QString(), rs::kLinkText, TitlePara());
        writer.AppendLink(ModuleTitle(dataRow.ModuleID), rs::kLinkText, id);
    } else {
        const TZVDataRowItem& item = dataRow.Item(row.itemIndex);
        QString keyword = item.GetKeyword();
        // Tested before the index, so a sub-keyword in first position is written as plain text and
        // not as the row's link.
        if (item.GetSubKeyword()) {
            int tabs = 0;
            while (tabs < keyword.size() && keyword[tabs] == u'\t')
                ++tabs;
            // The level tabs are taken off and written back separately, and their number picks the
            // style: no tab gives 2, one gives 3, two or more give 4. The tab stops are extended
            // first, so the paragraph is created with a stop for each of its tabs.
            keyword.remove(0, tabs);
            EnsureSubKeywordTabStops(tabs);
            const int textStyle = std::min(kSubKeywordLevel2 + tabs, kSubKeywordLevel4);
            writer.AddParagraph(QString(tabs, u'\t'), textStyle, rs::kSubKeywordPara);
            writer.Append(keyword, textStyle);
        } else if (row.itemIndex == 0) {
            writer.AddParagraph(QString(), rs::kLinkText, TitlePara());
            writer.AppendLink(keyword, rs::kLinkText, id);
        } else {
            writer.AddParagraph(keyword, rs::kCaptionText, TitlePara());
        }
    }
    // Marks the row once, on its first line, with only the word itself struck out and not the
    // brackets.
    if (row.itemIndex <= 0 && dataRow.Deleted()) {
        writer.Append(QStringLiteral(" ("), rs::kCaptionText);
        writer.Append(Tr("Deleted"), rs::kStrikeOutText);
        writer.Append(QStringLiteral(")"), rs::kCaptionText);
    }
}

void TJournalRenderer::EnsureSignImage(int index)
{
    const ImageList& images = ImageModule2().Common_Sign14();
    // Each picture is added to the document at most once, and an index enters the set only
    // together with its resource, which is what WriteRow relies on.
    if (index == kNeverSignedImage || m_signImages.contains(index) || !images.IsValidIndex(index))
        return;
    m_signImages.insert(index);
    m_document.addResource(QTextDocument::ImageResource, QUrl(SignImageResource(index)), images.GetPixmap(index).toImage());
}

} // namespace qor
