/*
 * Checks which group rows the tree list lets run across the columns, case by case. Fill builds the
 * same small tree for the cases, a case's change then alters it, and SpannedRows reduces the
 * result to one comma-separated string that is compared with the expected captions. Fill sets the
 * group flag before it writes the cells, so a group also has to react to text that arrives after
 * it became one. Since SpannedRows goes by absolute index, an expectation depends on the row order
 * as well as on which rows span.
 */
#include "QtPrinters.h"
#include "TreeListSpans.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListColumn.h"
#include "ZVTreeListRow.h"

#include <QStringList>

#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace qor {
namespace {

constexpr int kValueColumn = 1;
constexpr int kPictureColumn = 2;
constexpr int kKeyColumn = 3;

// The captions of the rows whose first cell runs across the row, in display order.
QString SpannedRows(const TZVTreeList& tree)
{
    QStringList spanned;
    for (int index = 0; index < tree.GetRowCount(); ++index) {
        const TZVTreeListRow& row = *tree.GetRow(index);
        if (test::RunsAcross(tree, row))
            spanned << row.GetCell(0)->GetText();
    }
    return spanned.join(u',');
}

TZVTreeListRow& Find(const TZVTreeList& tree, const QString& caption)
{
    // An unknown caption makes FindRow return -1, for which GetRow gives null, so one check covers
    // it; throwing names the caption instead of dereferencing null.
    TZVTreeListRow* row = tree.GetRow(tree.FindRow(0, caption));
    if (!row)
        throw std::runtime_error("no row " + caption.toStdString());
    return *row;
}

// Groups the way the overviews fill them: a heading with a sub-heading, a group keyed in a hidden
// column and a group showing a value above a plain row.
void Fill(TZVTreeList& tree, bool reversed)
{
    const auto group = [&tree](int level, const QString& caption) {
        TZVTreeListRow* row = tree.AddRowAtLevel(level, caption);
        row->SetIsGroup(true);
        return row;
    };
    const auto heading = [&] {
        group(0, QStringLiteral("Head"));
        group(1, QStringLiteral("Sub"));
    };
    const auto keyed = [&] { group(0, QStringLiteral("Keyed"))->GetCell(kKeyColumn)->SetText(QStringLiteral("17")); };
    const auto valued = [&] {
        group(0, QStringLiteral("Valued"))->GetCell(kValueColumn)->SetText(QStringLiteral("7"));
        tree.AddRowAtLevel(1, QStringLiteral("Item"));
    };
    // The lambdas have different types, so both orders go through std::function to share one list
    // type. Reversed, the rows come as Valued, Item, Keyed, Head, Sub.
    for (const auto& add :
         reversed ? QList<std::function<void()>>{valued, keyed, heading} : QList<std::function<void()>>{heading, keyed, valued})
        add();
}

struct SpanCase {
    const char* what;
    std::function<void(TZVTreeList&)> change;
    QString spanned;
};

TEST(TreeListGroupSpanTest, AGroupRowSpansExactlyWhileItShowsNothingButItsCaption)
{
    // Unchanged, Valued shows 7 and Item is no group, which leaves Head, Sub and Keyed; Keyed
    // spans because its 17 sits in a hidden column.
    const SpanCase cases[] = {
        {"as filled", [](TZVTreeList&) {}, "Head,Sub,Keyed"},
        {"a value shown in a keyed group", [](TZVTreeList& tree) { Find(tree, "Keyed").GetCell(kValueColumn)->SetText("3"); },
         "Head,Sub"},
        {"a group's only value cleared", [](TZVTreeList& tree) { Find(tree, "Valued").GetCell(kValueColumn)->SetText({}); },
         "Head,Sub,Keyed,Valued"},
        {"a picture in a heading", [](TZVTreeList& tree) { Find(tree, "Head").GetCell(kPictureColumn)->SetImageIndex(0); },
         "Sub,Keyed"},
        {"a sub-heading turned plain", [](TZVTreeList& tree) { Find(tree, "Sub").SetIsGroup(false); }, "Head,Keyed"},
        {"a plain row turned group", [](TZVTreeList& tree) { Find(tree, "Item").SetIsGroup(true); }, "Head,Sub,Keyed,Item"},
        {"the key column shown", [](TZVTreeList& tree) { tree.GetColumn(kKeyColumn)->SetVisible(true); }, "Head,Sub"},
        {"the key column shown and hidden again",
         [](TZVTreeList& tree) {
             tree.GetColumn(kKeyColumn)->SetVisible(true);
             tree.GetColumn(kKeyColumn)->SetVisible(false);
         },
         "Head,Sub,Keyed"},
        {"the value column hidden", [](TZVTreeList& tree) { tree.GetColumn(kValueColumn)->SetVisible(false); },
         "Head,Sub,Keyed,Valued"},
        {"the rows laid out anew", [](TZVTreeList& tree) { tree.SetColors(tree.GetColors()); }, "Head,Sub,Keyed"},
        {"columns added after filling", [](TZVTreeList& tree) { tree.SetColCount(6); }, "Head,Sub,Keyed"},
        {"refilled in the other order",
         [](TZVTreeList& tree) {
             tree.Clear();
             Fill(tree, true);
         },
         "Keyed,Head,Sub"},
        {"the heading above removed", [](TZVTreeList& tree) { tree.DeleteRow(Find(tree, "Head").GetAbsoluteIndex()); }, "Keyed"},
        {"rows added below and under a heading",
         [](TZVTreeList& tree) {
             // Under is a plain child, so it neither spans itself nor stops Head from spanning;
             // Late becomes a group and joins the list, Plain does not.
             Find(tree, "Head").AddChildRow("Under");
             tree.AddRowAtLevel(0, "Late")->SetIsGroup(true);
             tree.AddRowAtLevel(0, "Plain");
         },
         "Head,Sub,Keyed,Late"},
    };
    for (const SpanCase& test : cases) {
        // A fresh tree keeps one case's change out of the next. Four columns must exist before
        // column 3 can be hidden, and it is hidden before Fill, so 17 is written into a column
        // that is already out of sight.
        TZVTreeList tree;
        tree.SetColCount(4);
        tree.GetColumn(kKeyColumn)->SetVisible(false);
        Fill(tree, false);
        test.change(tree);
        EXPECT_EQ(SpannedRows(tree), test.spanned) << test.what;
    }
}

} // namespace
} // namespace qor
