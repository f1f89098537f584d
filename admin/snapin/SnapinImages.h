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

private:
    QList<QIcon> m_icons;
};

} // namespace qor
