#include "DemoLayoutFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::DemoLayoutTest;

// The texts of the time-series grid's print rows for pages of the given number of columns.
QSet<QString> GridTextFields(int columns)
{
    QSet<QString> fields{"Item", "GroupRowName"};
    for (int k = 1; k <= columns; ++k)
        fields << QStringLiteral("Value%1").arg(k) << QStringLiteral("Date%1").arg(k) << QStringLiteral("Time%1").arg(k);
    return fields;
}

// The portrait and landscape printouts of the time-series grid bind the grid's rows and the
// patient, and print every column of a page.
TEST_P(DemoLayoutTest, TimeSerieGridLayoutsBindAndPrintEveryColumnOfTheGridsRows)
{
    const struct {
        const char* item;
        int columns;
    } grids[] = {{"TimeSerie_Grid1", 5}, {"TimeSerie_Grid2", 9}};
    for (const auto& grid : grids) {
        SCOPED_TRACE(grid.item);
        const QSet<QString> texts = GridTextFields(grid.columns);
        ExpectBindsWhatIsHandedOver(
            {grid.item,
             true,
             "TimeSerie",
             {{"TimeSerie", texts + QSet<QString>{"Page", "GroupId"}}, {"Patient", {"Name", "DisplayCodeNumber"}}}});
        for (const Layout& layout : ActiveLayouts(grid.item)) {
            QSet<QString> bound;
            for (const DataSource* source : test::BoundSources(layout))
                if (source->pipeline == QLatin1StringView("TimeSerie"))
                    bound << source->field;
            EXPECT_EQ(bound, texts);
        }
    }
}

} // namespace
} // namespace qor
