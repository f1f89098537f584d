#pragma once

#include <QElapsedTimer>
#include <QTreeWidget>

namespace qor {

// A tree whose typing search finds a node by the start of its first column's text also inside
// collapsed nodes, and opens the nodes above the one it finds. Keys typed within the keyboard
// input interval add to the searched text, as in any item view.
class TExpandingSearchTree : public QTreeWidget {
public:
    explicit TExpandingSearchTree(QWidget* parent = nullptr) : QTreeWidget(parent) {}

    void keyboardSearch(const QString& search) override;

private:
    QString m_searched;
    QElapsedTimer m_lastKey;
};

} // namespace qor
