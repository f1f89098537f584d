#pragma once

#include <QIcon>
#include <QList>

namespace qor {

// The snap-in's image list: nodes and rows name their pictures by index.
class TSnapinImages {
public:
    // The index of the added image.
    int Add(const QIcon& icon);
    int Count() const { return static_cast<int>(m_icons.size()); }
    // An empty icon for an index outside the list.
    QIcon Icon(int index) const;
    // A node's picture: the image of the index, or the node picture for a node that names none.
    QIcon NodeIcon(int index) const;
    void SetNodeFallback(int index) { m_nodeFallback = index; }

private:
    QList<QIcon> m_icons;
    int m_nodeFallback = -1;
};

} // namespace qor
