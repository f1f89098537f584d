/*
 * Turns article item rows into preview rows of text cells and shows such rows in a slide under a
 * list. The two row builders walk the data sets handed to them, while the slide knows nothing of
 * articles and calls the function it was given. Refresh asks for the rows, writes them as a table
 * into the view's document and leaves the height to FitToTable. A resize goes to FitToTable alone,
 * so the rows are not asked for again. Both return at once while the slide is minimised.
 */
#include "EcArticlePreview.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EcRegistrationFacade.h"
#include "EconomyFunctions.h"

#include <QResizeEvent>
#include <QTextBrowser>
#include <QTextTable>

#include <algorithm>

namespace qor {

using namespace EcClientFacade::Fields;

namespace {

// The items of the article among the rows, each a row: the cells item gives it.
QList<TPreviewRow> ItemRows(DataSet& articleItems, int ecArticleId, const std::function<TPreviewRow(const DataSet&)>& item)
{
    // The walk moves the cursor of articleItems and leaves it at the end, so a caller that needs
    // its current row must restore it. An article without rows gives an empty list.
    QList<TPreviewRow> rows;
    for (articleItems.First(); !articleItems.Eof(); articleItems.Next())
        if (articleItems.FieldByName(kEcArticleID).AsInteger() == ecArticleId)
            rows << item(articleItems);
    return rows;
}

TPreviewCell FeeCell(const DataSet& articleItems)
{
    return {EcAmountText(articleItems.FieldByName(kFee).AsCurrencyRaw()), true};
}

} // namespace

QList<TPreviewRow> ArticlePreviewRows(DataSet& articleItems, DataSet& items, int ecArticleId)
{
    // The lookup moves the cursor of items while articleItems is being walked, so the two must be
    // different data sets. An item not found keeps its row, with an empty type name.
    return ItemRows(articleItems, ecArticleId, [&items](const DataSet& row) {
        const bool known = items.Locate(kEcItemID, row.FieldByName(kEcItemID).AsInteger());
        return TPreviewRow{{known ? items.FieldByName(kEcItemTypeName).AsString() : QString()},
                           {row.FieldByName(kEcItemName).AsString()},
                           FeeCell(row)};
    });
}

QList<TPreviewRow> CombinedArticlePreviewRows(DataSet& parts, DataSet& articles, DataSet& articleItems, int ecStructureArticleId)
{
    // The ids are gathered first, so the walk over the parts is done before the lookups begin. An
    // article that stands in two parts is listed twice, with its items each time.
    QList<int> partArticles;
    for (parts.First(); !parts.Eof(); parts.Next())
        if (parts.FieldByName(EcRegistrationFacade::Fields::kEcStructureArticleID).AsInteger() == ecStructureArticleId)
            partArticles << parts.FieldByName(kEcArticleID).AsInteger();
    QList<TPreviewRow> rows;
    for (const int ecArticleId : partArticles) {
        const bool known = articles.Locate(kEcArticleID, ecArticleId);
        rows << TPreviewRow{{QString::number(known ? ecArticleId : 0)},
                            {known ? articles.FieldByName(kName).AsString() : QString()}};
        rows << ItemRows(articleItems, ecArticleId, [](const DataSet& row) {
            return TPreviewRow{{row.FieldByName(kEcItemName).AsString()}, FeeCell(row)};
        });
    }
    return rows;
}

TEcListPreview::TEcListPreview(QWidget* owner, const QString& name, std::function<QList<TPreviewRow>()> rows, int extraHeight)
    : TZVPreViewSlide(owner), m_rows(std::move(rows)), m_extraHeight(extraHeight), m_view(new QTextBrowser)
{
    setObjectName(QStringLiteral("PreViewSlide") + name);
    m_view->setObjectName(QStringLiteral("RichViewPreview") + name);
    m_view->setFrameShape(QFrame::NoFrame);
    QPalette palette = m_view->palette();
    palette.setBrush(QPalette::Base, palette.toolTipBase());
    palette.setBrush(QPalette::Text, palette.toolTipText());
    m_view->setPalette(palette);
    SetContent(m_view);
    m_view->installEventFilter(this);
    Button()->SetMiniMized(true);
    // Connected after the slide is minimised, so the constructor asks for no rows.
    connect(this, &TZVPreViewSlide::OnChangeState, this, [this] { Refresh(); });
}

void TEcListPreview::Refresh()
{
    if (!IsOpen())
        return;
    QTextDocument& document = *m_view->document();
    document.clear();
    const QList<TPreviewRow> rows = m_rows();
    // Rows may differ in length: rows of 3, 2 and 2 cells give three columns, and the shorter rows
    // leave their last cell empty. Without cells no table is inserted and the document stays
    // empty.
    int columns = 0;
    for (const TPreviewRow& row : rows)
        columns = std::max(columns, int(row.size()));
    if (columns > 0) {
        QTextTableFormat format;
        format.setBorder(0);
        format.setCellSpacing(0);
        format.setCellPadding(0);
        format.setBackground(m_view->palette().base());
        QTextCursor cursor(&document);
        QTextTable* table = cursor.insertTable(int(rows.size()), columns, format);
        QTextBlockFormat right;
        right.setAlignment(Qt::AlignRight);
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < rows.at(row).size(); ++column) {
                QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
                if (rows.at(row).at(column).Right)
                    cell.setBlockFormat(right);
                cell.insertText(rows.at(row).at(column).Text);
            }
    }
    // Needed without rows too, so that the slide shrinks after a taller table.
    FitToTable();
}

void TEcListPreview::FitToTable()
{
    if (!IsOpen())
        return;
    // The view's own width: its viewport follows only once the view is laid out.
    QTextDocument& document = *m_view->document();
    // The width must be set before the height is read, as line wrapping decides how high the
    // document becomes.
    document.setTextWidth(m_view->contentsRect().width());
    const int table = int(document.size().height()) + m_extraHeight + 2 * m_view->frameWidth();
    // The list above gives way to the table, up to the slide's largest share of its owner; a
    // taller table scrolls.
    const int height = std::min(table, std::max(maximumHeight() - kBarHeight, 0));
    m_view->setFixedHeight(height);
    setMinimumHeight(kBarHeight + height);
}

bool TEcListPreview::eventFilter(QObject* watched, QEvent* event)
{
    // The base class goes first, so that a new maximum height it sets is in place when FitToTable
    // reads it. The view's own resize counts only when its width changed: FitToTable sets the
    // view's height, and that resize must not start another fit.
    const bool handled = TZVPreViewSlide::eventFilter(watched, event);
    if (event->type() == QEvent::Resize &&
        (watched == parentWidget() ||
         (watched == m_view && static_cast<QResizeEvent*>(event)->oldSize().width() != m_view->width())))
        FitToTable();
    return handled;
}

} // namespace qor
