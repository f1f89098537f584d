// The cash register view's layout: where the item list and the payment summary sit, the panel
// sizes and column widths kept in the user's settings, and the item selection dialog.
#include "EcCashRegisterView.h"

#include "DialogService.h"
#include "EcFavouriteSlide.h"
#include "EcSelectArticleItems.h"
#include "EconomySettings.h"
#include "RegItem.h"
#include "ZVFrameData.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

// The least width saved for the left and middle panels. It lies below the threshold of
// AppliedWidth, so a panel saved at this width is not forced to it the next time.
constexpr int kNarrowestPanel = 50;

// The article list's columns "ID", "Article no", "Article" and "Fee".
enum TArticleColumn { acShortName, acArticleCode, acName, acFee };

// The first part of a vertical splitter of two gets that height, the second the rest, also while
// the second is hidden.
void SetFirstHeight(QSplitter& splitter, int first)
{
    if (splitter.count() < 2)
        return;
    // In a splitter 600 high with a handle of 5, a first part of 400 leaves 195. The second part's
    // minimum height takes over when too little is left, such as before the splitter has been laid
    // out.
    const int rest = splitter.height() - splitter.handleWidth() - first;
    splitter.setSizes({first, std::max(rest, splitter.widget(1)->minimumSizeHint().height())});
}

} // namespace

// The item list is one panel that moves between the right splitter and the item dialog, so its
// contents and selection handling exist once. The parent tells where it sits, and it is moved only
// when the setting asks for the other place.
void TfrmeconomyOverView::PlaceItemList()
{
    const bool inView = m_moduleSettings->ShowItemList();
    m_itemListHeader->setVisible(inView);
    if (inView && m_itemPanel->parent() != m_rightSplitter) {
        m_rightSplitter->insertWidget(0, m_itemPanel);
    } else if (!inView && m_itemPanel->parent() == m_rightSplitter) {
        m_itemDialog->HostPanel(*m_itemPanel);
    }
    // Qt hides a widget that is given a new parent, so the panel has to be shown again after a
    // move.
    m_itemPanel->show();
}

// The order must be that of TColumn, since SaveLocalSettings picks the widths by that index.
QList<int> TfrmeconomyOverView::LayoutColumnWidths() const
{
    return {m_itemGrid->columnWidth(0),
            m_itemGrid->columnWidth(1),
            m_articleGrid->columnWidth(acShortName),
            m_articleGrid->columnWidth(acArticleCode),
            m_articleGrid->columnWidth(acName),
            m_articleGrid->columnWidth(acFee)};
}

// Applies the module settings and the stored sizes together. Panels are placed and columns hidden
// first, because ApplyLayoutSizes sizes splitters by what they contain and copies the hidden
// columns to the favourites.
void TfrmeconomyOverView::ApplyViewLayout()
{
    PlaceItemList();
    for (QWidget* shown : std::initializer_list<QWidget*>{m_liable, m_liableLabel})
        shown->setVisible(m_moduleSettings->ShowLiable());
    for (QWidget* shown : std::initializer_list<QWidget*>{m_qorUnit, m_qorUnitLabel})
        shown->setVisible(m_moduleSettings->ShowQorUnit());
    // The payment summary sits below the article lists, or on the lower right where the article
    // lists fill the middle column.
    if (m_paymentSummaryOnLowerRight)
        m_lowerRight->layout()->addWidget(m_paymentSummary);
    else if (m_paymentSummary->parent() != m_middleSplitter)
        m_middleSplitter->addWidget(m_paymentSummary);
    // The panel follows the summary, so it takes no room while the summary sits in the middle
    // column.
    m_lowerRight->setVisible(m_paymentSummaryOnLowerRight);
    m_articleGrid->setColumnHidden(acShortName, !m_moduleSettings->ShowSearcCodeInArticleList());
    m_articleGrid->setColumnHidden(acArticleCode, !m_moduleSettings->ShowArticleCodeInArticleList());
    m_articleGrid->setColumnHidden(acFee, !m_moduleSettings->ShowFeeInArticleList());
    ApplyLayoutSizes();
    // The grid's own search works on cells, from the "Article" column first.
    m_articleGrid->setSelectionBehavior(m_enableIncSearch ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    // The current item is set again because the current column must change with the selection
    // mode: to "Article" for the search on cells, otherwise to the first column.
    if (QTreeWidgetItem* current = m_articleGrid->currentItem())
        m_articleGrid->setCurrentItem(current, m_enableIncSearch ? acName : 0);
    FitNewReceiptColumns();
    ApplyPositionChange();
}

// Applies only sizes above their thresholds and columns that were stored; everything else keeps
// its present size. It can be called again at any time after the module settings are there, as
// ApplyLayoutSizesOnceShown does when the real width is known.
void TfrmeconomyOverView::ApplyLayoutSizes()
{
    const int widths[] = {m_layout.LeftPanelWidth, m_layout.MiddlePanelWidth};
    // When neither width counts, the splitter is left untouched.
    if (std::any_of(std::begin(widths), std::end(widths), TCashRegisterLayout::AppliedWidth)) {
        // A splitter takes the sizes of all its parts at once, so the present ones are the
        // starting point. With stored widths of 250 and 60, the left becomes 250 and the middle
        // keeps what it has.
        QList<int> columns = m_columns->sizes();
        for (int column = 0; column < columns.size(); ++column) {
            if (column < 2 && TCashRegisterLayout::AppliedWidth(widths[column]))
                columns[column] = widths[column];
            else if (columns.at(column) <= 0) // not laid out yet
                columns[column] = m_columns->widget(column)->sizeHint().width();
        }
        // Once laid out, the right column takes the room the other two leave, so that they get
        // their widths exactly.
        const int room = m_columns->width() - (int(columns.size()) - 1) * m_columns->handleWidth();
        // With a width of 1200, two handles of 5 and panels of 250 and 500, the right column gets
        // 1190 - 750 = 440. If the sum did not match the room, the splitter would spread the
        // difference over the columns and change the stored widths.
        if (m_columns->isVisible() && room > 0 && columns.size() == 3)
            columns[2] = std::max(room - columns[0] - columns[1], m_columns->widget(2)->minimumSizeHint().width());
        m_columns->setSizes(columns);
    }
    // With the summary on the lower right, the article lists have the middle column to themselves
    // and there is no height to divide.
    if (!m_paymentSummaryOnLowerRight && TCashRegisterLayout::AppliedHeight(m_layout.ArticleListHeight))
        SetFirstHeight(*m_middleSplitter, m_layout.ArticleListHeight);
    if (m_moduleSettings->ShowItemList() && TCashRegisterLayout::AppliedHeight(m_layout.ItemListHeight))
        SetFirstHeight(*m_rightSplitter, m_layout.ItemListHeight);
    // The header has one minimum for all its columns, so the lower one of 20 is used, also for the
    // item grid.
    for (QTreeWidget* grid : {m_itemGrid, m_articleGrid, m_favouriteGrid})
        grid->header()->setMinimumSectionSize(TCashRegisterLayout::MinimumColumnWidth(TCashRegisterLayout::colItemFee));
    // These two arrays run parallel to TColumn: colArticleCode is 3, which gives the article grid
    // and its column acArticleCode. A change of the enum's order must be made in both.
    QTreeWidget* const grids[] = {m_itemGrid, m_itemGrid, m_articleGrid, m_articleGrid, m_articleGrid, m_articleGrid};
    const int gridColumns[] = {0, 1, acShortName, acArticleCode, acName, acFee};
    // For an index beyond the list, value() gives false, so a layout not read yet sets no widths
    // and at() is not reached.
    for (int column = 0; column < TCashRegisterLayout::colCount; ++column)
        if (m_layout.ColumnStored.value(column))
            grids[column]->setColumnWidth(gridColumns[column], m_layout.ColumnWidths.at(column));
    // The favourites follow the article list's columns.
    for (int column = acShortName; column <= acFee; ++column) {
        m_favouriteGrid->setColumnWidth(column, m_articleGrid->columnWidth(column));
        m_favouriteGrid->setColumnHidden(column, m_articleGrid->isColumnHidden(column));
    }
}

// Keeps room below the article list when the page's height changes. Without a result the list
// already has a fitting height and the splitter is not touched.
void TfrmeconomyOverView::FitArticleListToPage()
{
    if (m_paymentSummaryOnLowerRight)
        return;
    const std::optional<int> height = TCashRegisterLayout::FittedArticleListHeight(m_pages->widget(pgNewPayment)->height(),
                                                                                   m_articlePages->height(),
                                                                                   m_layout.ArticleListHeight);
    if (height)
        SetFirstHeight(*m_middleSplitter, *height);
}

// Writes back what TCashRegisterLayout::Read reads, under the same keys. Sizes of parts that do
// not show are mostly passed over, so that the values stored earlier survive.
void TfrmeconomyOverView::SaveLocalSettings(TRegItem& item)
{
    TZVSlideFrame::SaveLocalSettings(item);
    TZVFrameData* frameData = FrameData();
    // Until the settings have been read, the view has only its initial sizes, and saving them
    // would overwrite the user's.
    if (!m_settingsRead || !frameData || !frameData->Settings())
        return;
    TZVEconomySettings user(*frameData->Settings(), m_session->EcModuleID);
    // A height is the user's only while the panel below it shows.
    if (!m_paymentSummaryOnLowerRight && !m_paymentSummary->isHidden())
        user.WriteInteger(QStringLiteral("ArticleListHeight"), m_articlePages->height());
    const QList<int> columns = m_columns->sizes();
    // A panel the user closed has size 0 and is saved as 50.
    user.WriteInteger(QStringLiteral("LeftPanelWidth"), std::max(columns.at(0), kNarrowestPanel));
    user.WriteInteger(QStringLiteral("MiddlePanelWidth"), std::max(columns.at(1), kNarrowestPanel));
    const QList<int> widths = LayoutColumnWidths();
    const auto write = [&user, &widths](TCashRegisterLayout::TColumn column) {
        user.WriteInteger(TCashRegisterLayout::ColumnKey(column), widths.at(column));
    };
    // While the item list sits in its dialog, its widths and height are not those of this view, so
    // the stored ones are kept.
    if (m_moduleSettings->ShowItemList()) {
        write(TCashRegisterLayout::colItemName);
        write(TCashRegisterLayout::colItemFee);
        if (!m_lowerRight->isHidden())
            user.WriteInteger(QStringLiteral("ItemListHeight"), m_itemPanel->height());
    }
    // Qt reports a hidden column's width as 0, and saving that would lose the user's width.
    if (!m_articleGrid->isColumnHidden(acArticleCode))
        write(TCashRegisterLayout::colArticleCode);
    if (!m_articleGrid->isColumnHidden(acShortName))
        write(TCashRegisterLayout::colShortName);
    write(TCashRegisterLayout::colArticleName);
    write(TCashRegisterLayout::colArticleFee);
    user.WriteInteger(QStringLiteral("FavoriteSlideHeight"), m_favouriteSlide->OpenHeight());
    user.WriteBool(QStringLiteral("FavoriteArtSlideExpanded"), m_favouriteSlide->IsOpen());
    // Without the article lists the favourites are not known here, and the stored ones stay as
    // they are.
    if (m_articleLists)
        user.SetFavoriteArticleList(m_articleLists->FavouriteIds());
}

// Returns -1 without opening anything when the item list is in the view, so a caller can tell that
// from a cancelled dialog.
int TfrmeconomyOverView::ShowItemDialog()
{
    if (m_moduleSettings->ShowItemList())
        return -1;
    SelectItemType();
    const int result = m_itemDialog->exec();
    // Any result other than mrOk, such as closing the window, counts as cancelled.
    return result == mrOk ? mrOk : mrCancel;
}

} // namespace qor
