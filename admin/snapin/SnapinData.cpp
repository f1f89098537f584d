/*
 * Keeps the top-level nodes and hands a node's first expansion to OnExpand, once until the node
 * asks to be expanded again.
 */
#include "SnapinData.h"

namespace qor {

namespace {

bool ContainedIn(const TScopeItems& items, const TScopeItem* item)
{
    for (int i = 0; i < items.Count(); ++i) {
        if (&items.At(i) == item || ContainedIn(items.At(i).ScopeItems(), item))
            return true;
    }
    return false;
}

} // namespace

TSnapinData::TSnapinData() : m_roots(*this, nullptr) {}

TSnapinData::~TSnapinData()
{
    // With no console set, clearing the nodes reports nothing.
    m_console = nullptr;
    m_roots.Clear();
}

void TSnapinData::Expand(TScopeItem& item)
{
    if (item.m_expandReported)
        return;
    // Marked before the handler runs, so that ExpandAgainLater called inside it lasts.
    item.m_expandReported = true;
    if (OnExpand)
        OnExpand(item);
}

bool TSnapinData::Contains(const TScopeItem* item) const
{
    return ContainedIn(m_roots, item);
}

} // namespace qor
