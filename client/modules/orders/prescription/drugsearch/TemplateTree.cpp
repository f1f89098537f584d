/*
 * Turns the flat template rows of a data set into the nodes of the template tree. The rows are
 * first copied into a list together with their parent IDs; that list is then either sorted by name
 * and stripped of folders, or hung together by parent and cleared of empty folders. Reading moves
 * the data set's cursor to the end, so callers must not count on its position afterwards.
 */
#include "TemplateTree.h"

#include "DataSet.h"
#include "DataSetField.h"

#include <QCollator>
#include <functional>

namespace qor {

namespace {

struct TemplateRow {
    int parentItemId;
    TZVTemplateNode node;
};

QString Text(DataSet& rows, const char* field)
{
    return rows.FieldByName(QLatin1String(field)).AsString();
}

QList<TemplateRow> ReadRows(DataSet& rows, const QSet<QString>& recommended)
{
    QList<TemplateRow> read;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        TZVTemplateNode node;
        node.ItemID = rows.FieldByName(QStringLiteral("ItemID")).AsInteger();
        node.Folder = rows.FieldByName(QStringLiteral("Folder")).AsBoolean();
        node.Name = Text(rows, "Name");
        node.DrugName = Text(rows, "DrugName");
        node.Strength = Text(rows, "Strength");
        node.Form = Text(rows, "Form");
        // The pair is replaced first, so that "a\r\nb" becomes "a b"; taking the single line feed
        // first would leave the carriage return in the text.
        node.Dosage = Text(rows, "Dosage").replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(u'\n', u' ');
        node.AtcCode = Text(rows, "AtcCode");
        node.DrugID = Text(rows, "DrugID");
        node.Recommended = !node.Folder && recommended.contains(node.DrugID);
        read.append({rows.FieldByName(QStringLiteral("ParentItemID")).AsInteger(), node});
    }
    return read;
}

// Searches depth first and gives null when the item is absent. The pointer aims into the list
// itself and holds only until that list changes.
TZVTemplateNode* FindNode(QList<TZVTemplateNode>& nodes, int itemId)
{
    for (TZVTemplateNode& node : nodes) {
        if (node.ItemID == itemId)
            return &node;
        if (TZVTemplateNode* found = FindNode(node.Children, itemId))
            return found;
    }
    return nullptr;
}

// One pass in tree order: a folder whose children were all removed in this pass stays.
void DeleteEmptyFolders(QList<TZVTemplateNode>& nodes)
{
    for (qsizetype i = 0; i < nodes.size();) {
        if (nodes[i].Folder && nodes[i].Children.isEmpty()) {
            // The next node slides into index i, so i must not advance here.
            nodes.removeAt(i);
            continue;
        }
        DeleteEmptyFolders(nodes[i].Children);
        ++i;
    }
}

} // namespace

QStringList TemplateDrugIDs(DataSet& rows)
{
    QStringList ids;
    for (rows.First(); !rows.Eof(); rows.Next())
        if (!rows.FieldByName(QStringLiteral("Folder")).AsBoolean() && !Text(rows, "DrugID").isEmpty())
            ids.append(Text(rows, "DrugID"));
    return ids;
}

QList<TZVTemplateNode> BuildTemplateTree(DataSet& rows, bool grouped, const QSet<QString>& recommended)
{
    QList<TemplateRow> read = ReadRows(rows, recommended);
    QList<TZVTemplateNode> tree;
    if (!grouped) {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        // The stable sort keeps the row order of templates whose names compare equal, such as
        // names that differ only in case.
        std::stable_sort(read.begin(), read.end(), [&](const TemplateRow& a, const TemplateRow& b) {
            return collator.compare(a.node.Name, b.node.Name) < 0;
        });
        for (const TemplateRow& row : read)
            if (!row.node.Folder)
                tree.append(row.node);
        return tree;
    }
    // A child is placed only if its parent is already in the tree. With item 1 under 0 and item 2
    // under 1, the order 0, 1 places item 1 first, and FindNode then finds it for item 2.
    std::stable_sort(read.begin(), read.end(),
                     [](const TemplateRow& a, const TemplateRow& b) { return a.parentItemId < b.parentItemId; });
    for (const TemplateRow& row : read) {
        if (row.parentItemId == 0)
            tree.append(row.node);
        else if (TZVTemplateNode* parent = FindNode(tree, row.parentItemId))
            parent->Children.append(row.node);
    }
    DeleteEmptyFolders(tree);
    return tree;
}

} // namespace qor
