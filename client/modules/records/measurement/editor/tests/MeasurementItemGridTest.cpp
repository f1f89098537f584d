/*
 * Checks the measurement grid alone, without a frame or a database: row objects are handed to it,
 * and its cell texts, hints and row order are read back. Positions passed to CellText and HintText
 * follow the order on screen, while setCurrentCell takes the table's own rows, so after a move the
 * header has to translate between them.
 */
#include "MeasurementItemGrid.h"

#include "DateUtils.h"
#include "ScopedDefaultLocale.h"

#include <QHeaderView>
#include <QLocale>
#include <gtest/gtest.h>

namespace qor {
namespace {

std::unique_ptr<TZVMeasurementItemRow> Item(const QString& name, TermInputKind kind, QList<TItemValueEntry> values)
{
    auto item = std::make_unique<TZVMeasurementItemRow>();
    item->name = name;
    item->value.valueType = kind;
    item->value.values = std::move(values);
    return item;
}

TEST(MeasurementItemGridTest, CellsAndHintsShowTheRowObjectsFields)
{
    // The callback has nothing to give, so the texts must come from the row objects alone.
    TMeasurementItemGrid grid([](int) { return nullptr; });
    auto pulse = Item(QStringLiteral("Pulse"), TermInputKind::Number, {{QStringLiteral("72"), 0}});
    pulse->unit = QStringLiteral("/min");
    pulse->date = QDate(2024, 3, 1);
    pulse->time = QTime(10, 15);
    pulse->deviation = true;
    pulse->comment = QStringLiteral("after\r\nrest");
    pulse->description = QStringLiteral("  Heart rate  ");
    grid.AddItem(std::move(pulse));
    // The empty entry in the middle leaves no gap: the cell reads Pollen;Nuts, not Pollen;;Nuts.
    grid.AddItem(Item(QStringLiteral("Allergy"), TermInputKind::MultipleChoice,
                      {{QStringLiteral("Pollen"), 1}, {QString(), 0}, {QStringLiteral("Nuts"), 2}}));
    // A row of kind None shows no value even though its object holds one.
    grid.AddItem(Item(QStringLiteral("Status"), TermInputKind::None, {{QStringLiteral("ignored"), 0}}));

    // Date, time and deviation cells have no hint. The comment's line break becomes one space in
    // the cell but stays in the hint, and the description keeps its outer spaces there.
    const struct {
        int position;
        int column;
        QString cell;
        QString hint;
    } cases[] = {
        {0, kColName, QStringLiteral("Pulse"), QStringLiteral("Pulse\n  Heart rate  ")},
        {0, kColValue, QStringLiteral("72"), QStringLiteral("72")},
        {0, kColUnit, QStringLiteral("/min"), QStringLiteral("/min")},
        {0, kColDate, DateToShortStr(QDate(2024, 3, 1)), QString()},
        {0, kColTime, TimeToShortStr(QTime(10, 15)), QString()},
        {0, kColDeviation, QStringLiteral("*"), QString()},
        {0, kColComment, QStringLiteral("after rest"), QStringLiteral("after\r\nrest")},
        {1, kColName, QStringLiteral("Allergy"), QStringLiteral("Allergy")},
        {1, kColValue, QStringLiteral("Pollen;Nuts"), QStringLiteral("Pollen;Nuts")},
        {1, kColTime, QString(), QString()},
        {2, kColValue, QString(), QString()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(grid.CellText(c.position, c.column), c.cell) << c.position << ":" << c.column;
        EXPECT_EQ(grid.HintText(c.position, c.column), c.hint) << c.position << ":" << c.column;
    }
}

TEST(MeasurementItemGridTest, TheDateColumnWritesTheYearInFourDigits)
{
    // The short date format of this locale has a two-digit year, so the four digits expected below
    // must come from the grid's own formatting.
    const test::ScopedDefaultLocale locale("en_US");
    TMeasurementItemGrid grid([](int) { return nullptr; });
    auto item = Item(QStringLiteral("Pulse"), TermInputKind::Number, {{QStringLiteral("72"), 0}});
    item->date = QDate(2024, 3, 1);
    grid.AddItem(std::move(item));
    EXPECT_EQ(grid.CellText(0, kColDate), QStringLiteral("3/1/2024"));
}

TEST(MeasurementItemGridTest, MovedRowsKeepTheirObjectsAndTheLastDeletedRowLeavesTheEmptyOne)
{
    TMeasurementItemGrid grid([](int) { return nullptr; });
    EXPECT_TRUE(grid.IsInitial());
    EXPECT_FALSE(grid.DeleteCurrentItem());
    // The first item takes over the initial empty row and so gets position 0.
    EXPECT_EQ(grid.AddItem(Item(QStringLiteral("First"), TermInputKind::Text, {})), 0);
    EXPECT_EQ(grid.AddItem(Item(QStringLiteral("Second"), TermInputKind::Text, {})), 1);
    int moved = 0;
    QObject::connect(&grid, &TMeasurementItemGrid::RowsMoved, [&moved] { ++moved; });
    grid.verticalHeader()->moveSection(1, 0);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(grid.CellText(0, kColName), QStringLiteral("Second"));
    EXPECT_EQ(grid.Items().first()->name, QStringLiteral("Second"));

    // After the move the top row on screen is table row 1, so passing 0 directly would delete
    // First instead of Second.
    grid.setCurrentCell(grid.verticalHeader()->logicalIndex(0), kColName);
    EXPECT_TRUE(grid.DeleteCurrentItem());
    EXPECT_EQ(grid.CellText(0, kColName), QStringLiteral("First"));
    grid.setCurrentCell(0, kColName);
    EXPECT_TRUE(grid.DeleteCurrentItem());
    EXPECT_TRUE(grid.IsInitial());
    // One row remains after the last deletion, the empty one.
    EXPECT_EQ(grid.rowCount(), 1);
}

} // namespace
} // namespace qor
