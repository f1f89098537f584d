/*
 * Stacks captioned mini grids in a parent widget and works out how many rows each may show. The
 * usual path is AllotRows for the row counts, SetShownRows on each item, then AddItem, which fixes
 * the height and restacks. An event filter on the parent restacks the items when it is resized.
 * Items are held by guarded pointers, so one deleted elsewhere simply drops out of the stack.
 */
#include "DynamicMiniModuleGrid.h"

#include "Error.h"
#include "ZVMiniStringGrid.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace qor {

namespace {

// Height over the line height, rounded to the nearest whole line, halves to the even neighbour.
int RoundedLines(int height)
{
    const int lines = height / TZVDynamicMiniModuleGrid::kLineHeight;
    const int rest = height % TZVDynamicMiniModuleGrid::kLineHeight;
    const int half = TZVDynamicMiniModuleGrid::kLineHeight / 2;
    // With 16 pixels a line, 40 is 2 lines and a half and stays 2, 56 is 3 and a half and becomes
    // 4, and 41 is past the half and becomes 3.
    if (rest > half || (rest == half && lines % 2 != 0))
        return lines + 1;
    return lines;
}

} // namespace

TZVGridItem::TZVGridItem(QWidget* owner) : QWidget(owner), m_captionLabel(new QLabel(this)), m_grid(new TZVMiniStringGrid(this))
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    m_captionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    m_captionLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_captionLabel->setFixedHeight(TZVDynamicMiniModuleGrid::kLineHeight);
    // Lets a double click on the caption fall through to the item, which handles it.
    m_captionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont bold = m_captionLabel->font();
    bold.setBold(true);
    m_captionLabel->setFont(bold);
    m_grid->setObjectName(QStringLiteral("Grid"));
    m_grid->SetMoreText(tr("more..."));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_captionLabel);
    layout->addWidget(m_grid, 1);
}

void TZVGridItem::SetCaption(const QString& text)
{
    m_captionLabel->setText(text);
}

void TZVGridItem::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_onDblClick) {
        event->ignore();
        return;
    }
    event->accept();
    m_onDblClick(*this);
}

TZVDynamicMiniModuleGrid::TZVDynamicMiniModuleGrid(QWidget* owner) : QWidget(owner)
{
    setVisible(false);
}

TZVDynamicMiniModuleGrid::~TZVDynamicMiniModuleGrid()
{
    // The items are children of the items' parent, not of this widget, so Qt would not free them
    // along with it.
    Clear();
}

void TZVDynamicMiniModuleGrid::SetItemsParent(QWidget* parent)
{
    // Without this the former parent's resizes would still arrive here.
    if (m_itemsParent)
        m_itemsParent->removeEventFilter(this);
    m_itemsParent = parent;
    if (m_itemsParent)
        m_itemsParent->installEventFilter(this);
}

int TZVDynamicMiniModuleGrid::AddItem(TZVGridItem* item)
{
    if (!m_itemsParent)
        throw Exception(QStringLiteral("The mini module grid has no parent for its items."));
    m_items.append(item);
    item->setParent(m_itemsParent);
    item->SetOnDblClick(m_onDblClick);
    // One line more than the rows, for the caption: 3 rows give 64 pixels. PlaceItems stacks by
    // this height, so it is set first.
    item->setFixedHeight((item->ShownRows() + 1) * kLineHeight);
    PlaceItems();
    // setParent hides a widget, so it has to be shown again.
    item->show();
    return int(m_items.size()) - 1;
}

void TZVDynamicMiniModuleGrid::Clear()
{
    // The list is emptied before the deletes, so a call coming back during them finds no items.
    const auto items = std::exchange(m_items, {});
    for (const QPointer<TZVGridItem>& item : items)
        delete item.data();
}

int TZVDynamicMiniModuleGrid::TotalHeight() const
{
    int total = 0;
    for (TZVGridItem* item : Items())
        total += item->height();
    return total;
}

QList<TZVGridItem*> TZVDynamicMiniModuleGrid::Items() const
{
    QList<TZVGridItem*> items;
    for (const QPointer<TZVGridItem>& item : m_items)
        if (item)
            items.append(item.data());
    return items;
}

// For counts {5, 0, 1} and height 96 there are 6 lines; 2 go to captions and 4 are dealt out,
// giving {3, 0, 1}.
QList<int> TZVDynamicMiniModuleGrid::AllotRows(const QList<int>& counts, int frameHeight)
{
    int groups = 0;
    int total = 0;
    for (int count : counts) {
        if (count > 0) {
            ++groups;
            total += count;
        }
    }
    // Capping at total guarantees that the loop ends. With fewer lines than groups the value is
    // negative and every group gets 0.
    int available = std::min(RoundedLines(frameHeight) - groups, total);
    QList<int> allot(counts.size(), 0);
    while (available > 0) {
        for (qsizetype group = 0; group < counts.size() && available > 0; ++group) {
            if (allot[group] < counts[group]) {
                ++allot[group];
                --available;
            }
        }
    }
    return allot;
}

bool TZVDynamicMiniModuleGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_itemsParent && event->type() == QEvent::Resize)
        PlaceItems();
    return QWidget::eventFilter(watched, event);
}

// Flush from the top, each item as wide as the parent.
void TZVDynamicMiniModuleGrid::PlaceItems()
{
    const int width = m_itemsParent ? m_itemsParent->width() : 0;
    int top = 0;
    for (TZVGridItem* item : Items()) {
        item->setGeometry(0, top, width, item->height());
        top += item->height();
    }
}

} // namespace qor
