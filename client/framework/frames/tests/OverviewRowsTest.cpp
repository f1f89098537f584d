#include "OverviewRows.h"

#include "ScriptedDialogs.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace qor {
namespace {

// A save that fails partway leaves the rows deleted before it announced; a row no longer stored
// is passed over.
TEST(DeleteRowByRowTest, EveryRowDeletedBeforeAFailingSaveIsAnnounced)
{
    std::vector<int> tried;
    std::vector<int> announced;
    const auto deleteOne = [&tried](int id) {
        tried.push_back(id);
        if (id == 30)
            throw std::runtime_error("save refused");
        return id != 20;
    };
    EXPECT_THROW(DeleteRowByRow({20, 40, 10, 30, 50}, deleteOne, [&announced](int id) { announced.push_back(id); }),
                 std::runtime_error);
    EXPECT_EQ(tried, (std::vector<int>{20, 40, 10, 30})) << "in the order given";
    EXPECT_EQ(announced, (std::vector<int>{40, 10}));
}

constexpr int kIdColumn = 1;

TZVTreeListRow* AddDataRow(TZVTreeList& list, const QString& id, bool checked)
{
    TZVTreeListRow* row = list.AddRow(1, false, QStringLiteral("row"));
    row->GetCell(kIdColumn)->SetText(id);
    row->SetChecked(checked);
    return row;
}

// The checked rows are deleted in the order of the list, a row of several lines once.
TEST(DeleteRowByRowTest, TheConfirmedRowsComeInListOrderEachOnce)
{
    TZVTreeList list;
    list.SetColumns({{QStringLiteral("Text"), 50}, {QString(), 50, false}});
    AddGroupRow(list, QStringLiteral("Current"), true);
    for (const char* id : {"40", "10", "40", "30"})
        AddDataRow(list, QString::fromLatin1(id), true);
    AddDataRow(list, QStringLiteral("20"), false);
    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    EXPECT_EQ(ConfirmedRowsToDelete(list, kIdColumn), (TRowIds{40, 10, 30}));
    dialogs.AnswerMessage(mrCancel);
    EXPECT_TRUE(ConfirmedRowsToDelete(list, kIdColumn).empty()) << "Cancel deletes nothing";
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

// The ids are read only from data rows: a checked group row, a row without a number or with no
// positive one are no rows to act on, and a focused group row is no data row.
TEST(OverviewRowIdsTest, OnlyDataRowsWithAnIdCount)
{
    TZVTreeList list;
    list.SetColumns({{QStringLiteral("Text"), 50}, {QString(), 50, false}});
    TZVTreeListRow* group = AddGroupRow(list, QStringLiteral("Inbox"), true);
    group->GetCell(kIdColumn)->SetText(QStringLiteral("3"));
    group->SetChecked(true);
    TZVTreeListRow* seven = AddDataRow(list, QStringLiteral("7"), true);
    AddDataRow(list, QString(), true);
    AddDataRow(list, QStringLiteral("x"), true);
    AddDataRow(list, QStringLiteral("9"), false);
    AddDataRow(list, QStringLiteral("0"), true);
    AddDataRow(list, QStringLiteral("12"), true);

    EXPECT_TRUE(group->GetIsGroup());
    EXPECT_EQ(CheckedDataRowIds(list, kIdColumn), (QList<int>{7, 12}));

    const struct {
        int index;
        int id;
    } cases[] = {{1, 7}, {2, -1}, {3, -1}, {4, 9}, {5, 0}};
    for (const auto& [index, id] : cases)
        EXPECT_EQ(DataRowIdOf(list.GetRow(index), kIdColumn), id) << "row " << index;
    EXPECT_EQ(DataRowIdOf(nullptr, kIdColumn), -1);

    list.SetSelectedIndex(0);
    EXPECT_EQ(FocusedDataRow(list), nullptr) << "a group row";
    list.SetSelectedIndex(1);
    EXPECT_EQ(FocusedDataRow(list), seven);

    // The focused row's id: none for the group row with its number, a row without one or with
    // no number there.
    const struct {
        int index;
        int id;
    } focused[] = {{0, -1}, {1, 7}, {2, -1}, {3, -1}, {5, 0}};
    for (const auto& [index, id] : focused) {
        list.SetSelectedIndex(index);
        EXPECT_EQ(FocusedDataRowID(list, kIdColumn), id) << "row " << index;
    }
}

} // namespace
} // namespace qor
