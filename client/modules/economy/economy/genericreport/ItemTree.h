#pragma once

#include <QList>
#include <QString>

class QTreeWidget;

namespace qor {

class DataSet;

// One item of the item tree: the report's articles classified by the items they have, level by
// level, one level per item type.
struct TItemNode {
    int EcItemId = 0; // 0: "Undecided", the articles without an item of the level's type
    QString Name;
    QList<int> EcArticleIDs;
    QList<TItemNode> Children;
};

// The tree of the report articles (EcArticleId, Name) by the items (EcArticleId, EcItemId,
// EcItemTypeId, Name) of the item types in their order (EcItemTypeId). A level's items come in
// the order the links name them, "Undecided" last when an article of the node has no item of the
// level's type; a node ends the tree at the last type or where the next type has no item.
QList<TItemNode> BuildItemTree(DataSet& reportArticles, DataSet& articleItems, DataSet& itemTypes);

// A leaf of the tree with the path of item names to it, each trimmed and joined with ".".
struct TItemLeaf {
    QString Description;
    QList<int> EcArticleIDs;
};
QList<TItemLeaf> ItemTreeLeaves(const QList<TItemNode>& tree);

// The tree as check-box rows (the parent ticks its children), each row keeping its articles.
void FillItemTreeWidget(QTreeWidget& widget, const QList<TItemNode>& tree);
// The articles of every ticked row in tree order, repeated ids kept; without a ticked row those of
// the current row, none without one.
QList<int> TickedArticles(const QTreeWidget& widget);

} // namespace qor
