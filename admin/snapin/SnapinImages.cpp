/*
 * Hands out list positions as image indexes; images are only appended, so an index once given
 * keeps its meaning.
 */
#include "SnapinImages.h"

namespace qor {

int TSnapinImages::Add(const QIcon& icon)
{
    m_icons.append(icon);
    return Count() - 1;
}

QIcon TSnapinImages::Icon(int index) const
{
    return index >= 0 && index < Count() ? m_icons.at(index) : QIcon();
}

QIcon TSnapinImages::NodeIcon(int index) const
{
    return index >= 0 && index < Count() ? m_icons.at(index) : Icon(m_nodeFallback);
}

} // namespace qor
