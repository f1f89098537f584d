// The cash register view's interface options: the slide panel's "Interface option" and the place
// of the payment list's options, the splitters the user may move, the sizes the view opened
// with, the favourites slide and the new receipt's columns.
#include "EcCashRegisterView.h"

#include "EcFavouriteSlide.h"
#include "EcInterfaceOptions.h"
#include "EcPatientPanel.h"
#include "EcResizeWatch.h"
#include "ZVSlidePanel.h"

#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qor {

namespace {

// The new receipt's columns.
enum TNewReceiptColumn { nrArticle, nrFee, nrReimb, nrVisitDate, nrClaim, nrPayingPart };

// Pixels kept free when the "Article" column is fitted to the grid's width.
constexpr int kArticleColumnMargin = 5;

} // namespace

// Needs the receipt grid and the column splitter to exist already, because it watches both for
// resizing. The two option panels share the slide, and ShowSlideOptions decides which of them
// shows.
void TfrmeconomyOverView::BuildSlideOptions()
{
    QWidget& slide = *SlidePanel()->Client();
    auto* layout = new QVBoxLayout(&slide);
    layout->setContentsMargins(0, 0, 0, 0);
    m_interfaceOptions = new TEcInterfaceOptions(&slide);
    m_interfaceOptions->OnPositionChange = [this](bool) { ApplyPositionChange(); };
    m_interfaceOptions->OnRestoreDefaultSizes = [this] { RestoreDefaultSizes(); };
    m_listSettingPanel = new QWidget(&slide);
    m_listSettingPanel->setObjectName(QStringLiteral("PanelSlideListSetting"));
    auto* listLayout = new QVBoxLayout(m_listSettingPanel);
    listLayout->setContentsMargins(0, 0, 0, 0);
    m_listSettingPanel->hide();
    layout->addWidget(m_interfaceOptions);
    layout->addWidget(m_listSettingPanel, 1);
    layout->addStretch();
    // A resize can come before there are module settings; it is then ignored, and ApplyViewLayout
    // fits the columns later.
    OnResize(*m_newReceiptGrid->viewport(), [this] {
        if (m_moduleSettings)
            FitNewReceiptColumns();
    });
    // Stored panel widths can be given exactly only once the splitter has a real size, so the
    // first resize after the settings are read triggers them. Later resizes leave the user's own
    // sizes alone.
    OnResize(*m_columns, [this] {
        if (m_layoutSizesMet || !m_settingsRead)
            return;
        // Set before the call is queued, so that further resizes in the meantime do not queue it
        // again.
        m_layoutSizesMet = true;
        // Queued, so that the sizes are applied after the current resize has been handled and not
        // in the middle of it.
        QMetaObject::invokeMethod(
            this, [this] { ApplyLayoutSizesOnceShown(); }, Qt::QueuedConnection);
    });
    ApplyPositionChange();
}

// If the splitter is not visible when the queued call arrives, the flag is taken back and the next
// resize tries again.
void TfrmeconomyOverView::ApplyLayoutSizesOnceShown()
{
    if (m_columns->isVisible())
        ApplyLayoutSizes();
    else
        m_layoutSizesMet = false;
}

void TfrmeconomyOverView::ShowSlideOptions(int page)
{
    m_interfaceOptions->setVisible(page == pgNewPayment);
    m_listSettingPanel->setVisible(page == pgPaymentList);
}

QList<QSplitter*> TfrmeconomyOverView::ListSplitters() const
{
    return {m_columns, m_middleSplitter, m_rightSplitter, m_favouriteSplitter};
}

// Called when the option changes and also after building and laying out, so that the splitters
// follow the option from the start.
void TfrmeconomyOverView::ApplyPositionChange()
{
    SetSplittersMovable(ListSplitters(), m_interfaceOptions->PositionChangeEnabled());
}

// Takes the item grid's widths as they are now, so it has to run before stored widths are applied;
// otherwise the user's widths would become the defaults.
void TfrmeconomyOverView::RememberDefaultSizes()
{
    m_defaultSizes = {m_itemGrid->columnWidth(0), m_itemGrid->columnWidth(1)};
}

// Resets the left and middle panels to their size hints and the item list's two columns to the
// remembered widths. The article list's columns and the stored heights are left as they are.
void TfrmeconomyOverView::RestoreDefaultSizes()
{
    m_layout.LeftPanelWidth = m_columns->widget(0)->sizeHint().width();
    m_layout.MiddlePanelWidth = m_columns->widget(1)->sizeHint().width();
    const std::pair<TCashRegisterLayout::TColumn, int> itemColumns[] = {
        {TCashRegisterLayout::colItemName, m_defaultSizes.itemNameColWidth},
        {TCashRegisterLayout::colItemFee, m_defaultSizes.itemFeeColWidth}};
    for (const auto& [column, width] : itemColumns) {
        // The lists are empty until a layout has been read, and indexing them then would be out of
        // range.
        if (column < m_layout.ColumnWidths.size()) {
            m_layout.ColumnWidths[column] = width;
            // ApplyLayoutSizes sets only columns marked as stored, so without the mark the default
            // width would not reach the grid.
            m_layout.ColumnStored[column] = true;
        }
    }
    ApplyViewLayout();
}

void TfrmeconomyOverView::ApplyFavouriteSlide()
{
    // Before the article lists exist, the favourites from the settings answer for them.
    const bool anyFavourite = m_articleLists ? !m_articleLists->FavouriteIds().isEmpty() : !m_storedFavourites.isEmpty();
    m_favouriteSlide->SetOpenHeight(m_layout.FavoriteSlideHeight);
    // The slide stays closed without favourites, even if the user left it open.
    m_favouriteSlide->SetOpen(m_layout.FavoriteArtSlideExpanded && anyFavourite);
}

// Hides the claim columns outside Swedish private care and then gives "Article" the width the
// other columns leave. With a viewport of 600 and 380 taken by visible columns, it gets 600 - 380
// - 5 = 215.
void TfrmeconomyOverView::FitNewReceiptColumns()
{
    const bool swePrivate = SwePrivate();
    m_newReceiptGrid->setColumnHidden(nrReimb, !swePrivate);
    m_newReceiptGrid->setColumnHidden(nrClaim, !swePrivate);
    m_patientPanel->RegistrationGrid().setColumnHidden(TEcPatientPanel::rcReimb, !swePrivate);
    int taken = kArticleColumnMargin;
    // Relies on "Article" being the first column of the enum and the paying part the last. Hidden
    // columns are not counted, so hiding must come before this sum.
    for (int column = nrFee; column <= nrPayingPart; ++column)
        if (!m_newReceiptGrid->isColumnHidden(column))
            taken += m_newReceiptGrid->columnWidth(column);
    // In a narrow grid the subtraction can fall below this width or even below zero.
    const int narrowest = TCashRegisterLayout::MinimumColumnWidth(TCashRegisterLayout::colArticleName);
    m_newReceiptGrid->setColumnWidth(nrArticle, std::max(m_newReceiptGrid->viewport()->width() - taken, narrowest));
}

} // namespace qor
