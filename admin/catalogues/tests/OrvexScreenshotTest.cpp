#include "ConsoleScreen.h"
#include "OrvexNodes.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The console with the demo's message clients shown, saved as message-clients.png.
TEST(OrvexScreenshotTest, TheSettingsShowTheMessageClientsWithTheirState)
{
    test::TConsoleScreen screen;
    ASSERT_NE(dynamic_cast<TOrvexRootItem*>(screen.OpenAndSelect({"Settings", "Orvex"})), nullptr);
    const int ink = screen.Shoot("message-clients.png", {1100, 600});

    const QTreeWidget& results = *screen.Console().ResultList();
    ASSERT_EQ(results.topLevelItemCount(), 2) << "the demo's two clients";
    EXPECT_EQ(results.headerItem()->text(2), "Unit name");
    EXPECT_EQ(results.topLevelItem(0)->text(2), "Vårdcentralen Norrby");
    EXPECT_GT(ink, 200);
    for (const int sessions : {3, 4})
        for (int row = 0; row < results.topLevelItemCount(); ++row)
            EXPECT_GE(results.columnWidth(sessions),
                      results.fontMetrics().horizontalAdvance(results.topLevelItem(row)->text(sessions)))
                << "the session of row " << row << " in column " << sessions << " is whole";
}

} // namespace
} // namespace qor
