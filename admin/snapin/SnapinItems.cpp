/*
 * A node owns its child nodes and its rows through two collections, which report changes to the
 * console when there is one. Reporting setters store the value first, so the console reads the new
 * state. BeginUpdate and EndUpdate bracket bulk changes: single reports are held back and the
 * outermost EndUpdate sends one for the whole collection. The removal of a node is the exception,
 * reported at once and before the node is freed.
 */
#include "SnapinItems.h"

#include "SnapinData.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace qor {

namespace {

// Compares addresses, not contents: two rows with equal texts are still different items.
template <typename Item>
int IndexIn(const std::vector<std::unique_ptr<Item>>& items, const Item& item)
{
    const auto found = std::find_if(items.begin(), items.end(), [&item](const auto& each) { return each.get() == &item; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

} // namespace

TScopeItems::TScopeItems(TSnapinData& snapin, TScopeItem* owner) : m_snapin(snapin), m_owner(owner) {}

TScopeItems::~TScopeItems()
{
    // Children go before their owner's members do.
    while (!m_items.empty())
        m_items.pop_back();
}

int TScopeItems::IndexOf(const TScopeItem& item) const
{
    return IndexIn(m_items, item);
}

void TScopeItems::Append(std::unique_ptr<TScopeItem> item)
{
    // Taken before the move, which leaves item null.
    TScopeItem& added = *item;
    m_items.push_back(std::move(item));
    if (!Updating() && m_snapin.Console())
        m_snapin.Console()->ScopeItemAdded(added);
}

void TScopeItems::Remove(TScopeItem& item)
{
    const int index = IndexOf(item);
    if (index < 0)
        return;
    // Even during an update: the console never keeps a freed node.
    if (m_snapin.Console())
        m_snapin.Console()->ScopeItemRemoving(item);
    // Keeps the node alive until the function returns, so it is out of the list before its
    // destructor runs.
    std::unique_ptr<TScopeItem> removed = std::move(m_items[static_cast<size_t>(index)]);
    m_items.erase(m_items.begin() + index);
}

void TScopeItems::Clear()
{
    while (!m_items.empty())
        Remove(*m_items.back());
}

void TScopeItems::BeginUpdate()
{
    ++m_updates;
}

void TScopeItems::EndUpdate()
{
    // Updates nest: after two BeginUpdate calls the first EndUpdate goes from 2 to 1 and stays
    // silent, the second reaches 0 and reports. A surplus EndUpdate does nothing.
    if (m_updates > 0 && --m_updates == 0 && m_snapin.Console())
        m_snapin.Console()->ScopeItemsReset(m_owner);
}

TResultItems::~TResultItems()
{
    m_items.clear();
}

int TResultItems::IndexOf(const TResultItem& item) const
{
    return IndexIn(m_items, item);
}

void TResultItems::Remove(const TResultItem& item)
{
    const int index = IndexOf(item);
    if (index < 0)
        return;
    // Frees the row, so item must not be used from here on.
    m_items.erase(m_items.begin() + index);
    Changed();
}

void TResultItems::Clear()
{
    if (m_items.empty())
        return;
    m_items.clear();
    Changed();
}

void TResultItems::EndUpdate()
{
    if (m_updates > 0 && --m_updates == 0)
        Changed();
}

void TResultItems::Changed()
{
    ISnapinConsole* console = m_owner.Snapin().Console();
    // Changes held back here are not queued; the last EndUpdate or SetRefreshEnabled(true) calls
    // this again to show the rows as they then are.
    if (m_updates == 0 && m_owner.RefreshEnabled() && console)
        console->ResultItemsChanged(m_owner);
}

void TResultItem::SetText(const QString& text)
{
    m_text = text;
    m_collection.Changed();
}

void TResultItem::SetSubItems(const QStringList& subItems)
{
    m_subItems = subItems;
    m_collection.Changed();
}

void TResultItem::SetImageIndex(int index)
{
    m_imageIndex = index;
    m_collection.Changed();
}

void TResultItem::Select()
{
    if (ISnapinConsole* console = Owner().Snapin().Console())
        console->SelectResultItem(*this);
}

TScopeItem::TScopeItem(TScopeItems& collection)
    : m_collection(collection), m_scopeItems(collection.Snapin(), this), m_resultItems(*this)
{
}

TScopeItem::~TScopeItem() = default;

void TScopeItem::SetText(const QString& text)
{
    m_text = text;
    Update();
}

void TScopeItem::SetImageIndex(int index)
{
    m_imageIndex = index;
    Update();
}

void TScopeItem::SetOpenImageIndex(int index)
{
    m_openImageIndex = index;
    Update();
}

void TScopeItem::SetHasChildren(bool hasChildren)
{
    m_hasChildren = hasChildren;
    Update();
}

void TScopeItem::DeleteChildren()
{
    m_scopeItems.Clear();
    SetHasChildren(false);
}

void TScopeItem::SetRefreshEnabled(bool enabled)
{
    m_refreshEnabled = enabled;
    if (enabled) {
        Update();
        m_resultItems.Changed();
    }
}

void TScopeItem::Update()
{
    // Silent while the collection holding this node is updating, as the reset at its end covers
    // the node too.
    if (ISnapinConsole* console = Snapin().Console(); console && !m_collection.Updating())
        console->ScopeItemChanged(*this);
}

void TScopeItem::Select()
{
    if (ISnapinConsole* console = Snapin().Console())
        console->SelectScopeItem(*this);
}

void SetMenuTag(QMenu& menu, const TMenuTag& tag)
{
    for (QAction* action : menu.actions())
        action->setData(QVariant::fromValue(tag));
}

TMenuTag MenuTagOf(const QAction* action)
{
    return action ? action->data().value<TMenuTag>() : TMenuTag();
}

} // namespace qor
