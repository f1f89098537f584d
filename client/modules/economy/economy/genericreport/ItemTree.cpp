/*
 * Classifies a report's articles by their items, one tree level per item type, and shows the
 * result as check-box rows or as leaves with dotted paths. BuildItemTree copies the three data
 * sets into lists, and ItemLevel then recurses on those lists alone. Each node keeps the articles
 * that reached it, and its children divide just these. The rows carry the same article lists, so
 * TickedArticles can read a choice back without the tree.
 */
#include "ItemTree.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <QCoreApplication>
#include <QTreeWidget>

#include <algorithm>

namespace qor {

namespace {

// Column 0 of a row holds its articles under this role; AddRows writes it and ArticlesOf reads it.
constexpr int kArticlesRole = Qt::UserRole;

struct Link {
    int article;
    int item;
    int type;
    QString name;
};

QList<Link> LinksOf(DataSet& articleItems)
{
    QList<Link> links;
    for (articleItems.First(); !articleItems.Eof(); articleItems.Next())
        links.append({articleItems.FieldByName(QStringLiteral("EcArticleId")).AsInteger(),
                      articleItems.FieldByName(QStringLiteral("EcItemId")).AsInteger(),
                      articleItems.FieldByName(QStringLiteral("EcItemTypeId")).AsInteger(),
                      articleItems.FieldByName(QStringLiteral("Name")).AsString()});
    return links;
}

bool HasItem(const QList<Link>& links, int article, int item, int type)
{
    // Item 0 matches an item of the type whatever its id, which is how ItemLevel finds the
    // articles that belong under "Undecided".
    return std::any_of(links.begin(), links.end(), [&](const Link& link) {
        return link.article == article && link.type == type && (item == 0 || link.item == item);
    });
}

// The items of the type that the articles have, in link order, "Undecided" after them when one
// of the articles has none of the type; each with its articles.
QList<TItemNode> ItemLevel(const QList<Link>& links, const QList<int>& types, int level, const QList<int>& articles)
{
    const int type = types.at(level);
    QList<TItemNode> items;
    // An article linked to two items of the type lands under both, so sums over sibling nodes may
    // count it twice.
    for (const Link& link : links)
        if (link.type == type && articles.contains(link.article) &&
            std::none_of(items.begin(), items.end(), [&](const TItemNode& node) { return node.EcItemId == link.item; }))
            items.append({link.item, link.name, {}, {}});
    if (std::any_of(articles.begin(), articles.end(), [&](int article) { return !HasItem(links, article, 0, type); }))
        items.append({0, QCoreApplication::translate("ItemTree", "Undecided"), {}, {}});
    for (TItemNode& node : items) {
        // With Visit and Place as types, X-ray (A1, B1) and Blood test (A1) both go to A1; one
        // level down X-ray goes to B1 and Blood test to "Undecided".
        for (const int article : articles)
            if (node.EcItemId == 0 ? !HasItem(links, article, 0, type) : HasItem(links, article, node.EcItemId, type))
                node.EcArticleIDs.append(article);
        if (level + 1 < types.size())
            node.Children = ItemLevel(links, types, level + 1, node.EcArticleIDs);
    }
    return items;
}

void AddLeaves(const QList<TItemNode>& nodes, const QString& path, QList<TItemLeaf>& leaves)
{
    for (const TItemNode& node : nodes) {
        const QString description = path.isEmpty() ? node.Name.trimmed() : path + u'.' + node.Name.trimmed();
        if (node.Children.isEmpty())
            leaves.append({description, node.EcArticleIDs});
        else
            AddLeaves(node.Children, description, leaves);
    }
}

void AddRows(QTreeWidgetItem* parent, QTreeWidget& widget, const QList<TItemNode>& nodes)
{
    for (const TItemNode& node : nodes) {
        auto* row = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&widget);
        row->setText(0, node.Name);
        // With the automatic tristate a parent with some children ticked is partially checked, and
        // TickedArticles passes over it.
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsAutoTristate);
        row->setCheckState(0, Qt::Unchecked);
        row->setData(0, kArticlesRole, QVariant::fromValue(node.EcArticleIDs));
        AddRows(row, widget, node.Children);
    }
}

QList<int> ArticlesOf(const QTreeWidgetItem& row)
{
    return row.data(0, kArticlesRole).value<QList<int>>();
}

} // namespace

QList<TItemNode> BuildItemTree(DataSet& reportArticles, DataSet& articleItems, DataSet& itemTypes)
{
    QList<int> types;
    for (itemTypes.First(); !itemTypes.Eof(); itemTypes.Next())
        types.append(itemTypes.FieldByName(QStringLiteral("EcItemTypeId")).AsInteger());
    // ItemLevel reads the type at its level without a check, so an empty type list must end here.
    // An empty article list is fine and gives an empty tree.
    if (types.isEmpty())
        return {};
    QList<int> articles;
    for (reportArticles.First(); !reportArticles.Eof(); reportArticles.Next())
        articles.append(reportArticles.FieldByName(QStringLiteral("EcArticleId")).AsInteger());
    return ItemLevel(LinksOf(articleItems), types, 0, articles);
}

QList<TItemLeaf> ItemTreeLeaves(const QList<TItemNode>& tree)
{
    QList<TItemLeaf> leaves;
    AddLeaves(tree, QString(), leaves);
    return leaves;
}

void FillItemTreeWidget(QTreeWidget& widget, const QList<TItemNode>& tree)
{
    widget.clear();
    AddRows(nullptr, widget, tree);
}

QList<int> TickedArticles(const QTreeWidget& widget)
{
    QList<int> articles;
    bool ticked = false;
    // The iterator takes a non-const widget, hence the cast; the loop just reads.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&widget)); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked) {
            ticked = true;
            articles += ArticlesOf(**it);
        }
    if (!ticked && widget.currentItem())
        articles = ArticlesOf(*widget.currentItem());
    return articles;
}

} // namespace qor
