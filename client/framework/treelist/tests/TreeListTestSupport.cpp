/*
 * Lets the tests write a tree as short strings and read it back as text or as model data, without
 * repeating the index handling.
 */
#include "TreeListTestSupport.h"

#include "TreeListModel.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <QStringList>

namespace qor::test {

QVariant CellRole(const TZVCustomTreeList& tree, int row, int column, int role)
{
    const TreeListModel& model = tree.GetModel();
    return model.data(model.IndexOf(*tree.GetRow(row), column), role);
}

QString RowTexts(const TZVCustomTreeList& tree)
{
    QStringList texts;
    for (int i = 0; i < tree.GetRowCount(); ++i)
        texts << tree.GetCell(0, i)->GetText();
    return texts.join(QLatin1Char(','));
}

void AddRows(TZVCustomTreeList& tree, std::initializer_list<const char*> rows)
{
    for (const char* row : rows) {
        const QString item = QString::fromUtf8(row);
        // The first colon splits the item, so "2:B1a" gives level 2 and B1a, and the text may
        // contain further colons. Parents must precede their children.
        const int colon = item.indexOf(QLatin1Char(':'));
        tree.AddRowAtLevel(item.left(colon).toInt(), item.mid(colon + 1));
    }
}

} // namespace qor::test
