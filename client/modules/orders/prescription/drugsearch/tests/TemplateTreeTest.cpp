#include "TemplateTree.h"

#include "TemplateRows.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct Row {
    int itemId;
    int parentItemId; // 0: the top
    bool folder;
    const char* name;
    const char* drugId;
};

// Folder 1 holds template 2 and folder 3; folder 3 holds only the empty folder 4; template 5
// stands at the top; template 6 names a parent that is not there; folder 7 is empty.
const Row kRows[] = {
    {5, 0, false, "beta", "d5"}, {2, 1, false, "Alfa", "d2"},    {4, 3, true, "Empty", ""},   {1, 0, true, "Group", ""},
    {3, 1, true, "Sub", ""},     {6, 99, false, "Orphan", "d6"}, {7, 0, true, "Nothing", ""},
};

std::unique_ptr<DataSet> Rows()
{
    auto rows = test::EmptyTemplateRows();
    for (const Row& row : kRows)
        test::AddTemplateRow(*rows, row.itemId, row.parentItemId, row.folder, QLatin1String(row.name), QLatin1String(row.drugId));
    return rows;
}

QStringList Names(const QList<TZVTemplateNode>& nodes)
{
    QStringList names;
    for (const TZVTemplateNode& node : nodes)
        names.append(node.Name);
    return names;
}

TEST(TemplateTreeTest, GroupedTreeNestsByParentAndDeletesEmptyFoldersInOnePass)
{
    const auto rows = Rows();
    const QList<TZVTemplateNode> tree = BuildTemplateTree(*rows, true, {QStringLiteral("d2")});

    ASSERT_EQ(Names(tree), (QStringList{"beta", "Group"}));
    const TZVTemplateNode& group = tree[1];
    ASSERT_EQ(Names(group.Children), (QStringList{"Alfa", "Sub"}));
    EXPECT_TRUE(group.Children[0].Recommended);
    EXPECT_FALSE(tree[0].Recommended);
    // "Sub" held only the empty folder: it stays, now empty itself.
    EXPECT_TRUE(group.Children[1].Children.isEmpty());
    EXPECT_EQ(group.Children[0].Dosage, QStringLiteral("1 tablett vid behov"));
}

TEST(TemplateTreeTest, FlatListHoldsTheTemplatesAloneByName)
{
    const auto rows = Rows();
    const QList<TZVTemplateNode> list = BuildTemplateTree(*rows, false, {});

    EXPECT_EQ(Names(list), (QStringList{"Alfa", "beta", "Orphan"}));
    EXPECT_EQ(TemplateDrugIDs(*rows), (QStringList{"d5", "d2", "d6"}));
}

} // namespace
} // namespace qor
