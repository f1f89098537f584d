#include "ExpandingSearchTree.h"

#include <QApplication>
#include <QTreeWidgetItemIterator>

namespace qor {

void TExpandingSearchTree::keyboardSearch(const QString& search)
{
    if (search.isEmpty())
        return;
    const bool continued = m_lastKey.isValid() && m_lastKey.elapsed() <= QApplication::keyboardInputInterval();
    m_searched = continued ? m_searched + search : search;
    m_lastKey.start();

    QList<QTreeWidgetItem*> nodes;
    for (QTreeWidgetItemIterator it(this); *it; ++it)
        nodes << *it;
    if (nodes.isEmpty())
        return;
    // A longer text may still match the current node; a new one starts after it.
    const qsizetype current = std::max<qsizetype>(0, nodes.indexOf(currentItem()));
    const qsizetype start = continued ? current : current + 1;
    for (qsizetype step = 0; step < nodes.size(); ++step) {
        QTreeWidgetItem* node = nodes.at((start + step) % nodes.size());
        if (!node->text(0).startsWith(m_searched, Qt::CaseInsensitive))
            continue;
        for (QTreeWidgetItem* above = node->parent(); above; above = above->parent())
            above->setExpanded(true);
        setCurrentItem(node);
        scrollToItem(node);
        return;
    }
}

} // namespace qor
