/*
 * Opens the console at a settings node, renders it to a PNG of a given size and then measures the
 * columns of the result list against the texts they hold. Each test builds a screen of its own, so
 * neither data nor column widths carry over. The order counts: the data a test needs is stored
 * first, the node is opened next, and widths are read after the shot.
 */
#include "ConsoleScreen.h"
#include "OrvexNodes.h"
#include "SqlQuery.h"

#include <QHeaderView>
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
    // horizontalAdvance is the bare text width without cell margins, so these two columns may not
    // be narrower than their longest text.
    for (const int sessions : {3, 4})
        for (int row = 0; row < results.topLevelItemCount(); ++row)
            EXPECT_GE(results.columnWidth(sessions),
                      results.fontMetrics().horizontalAdvance(results.topLevelItem(row)->text(sessions)))
                << "the session of row " << row << " in column " << sessions << " is whole";
}

// A client's EAN, state and unit and the captions "Last response" and "In process" are wider than
// their columns' given widths.
TEST(OrvexScreenshotTest, EveryCellAndCaptionOfTheClientsIsWhole)
{
    test::TConsoleScreen screen;
    ASSERT_NE(screen.OpenAndSelect({"Settings", "Orvex"}), nullptr);
    screen.Shoot("message-clients-ean.png", {1100, 600});

    const QTreeWidget& results = *screen.Console().ResultList();
    // QTreeView makes sizeHintForColumn protected while QAbstractItemView has it public, so the
    // call below needs the base class reference.
    const QAbstractItemView& cells = results;
    ASSERT_EQ(results.topLevelItem(0)->text(0), "7350000000017");
    // The wider of caption and cells decides: with a caption hint of 90 and a widest cell of 120
    // the column needs at least 120.
    for (int column = 0; column < results.columnCount(); ++column)
        EXPECT_GE(results.columnWidth(column),
                  std::max(results.header()->sectionSizeHint(column), cells.sizeHintForColumn(column)))
            << results.headerItem()->text(column).toStdString();
}

// The portal settings with ids wider than their columns' given widths, saved as cps-settings.png.
TEST(OrvexScreenshotTest, ThePortalSettingsShowTheirIdsWhole)
{
    test::TConsoleScreen screen;
    SqlQuery(screen.World().Db(), QStringLiteral("INSERT INTO cps_settings (settings_id, hco_id, cps_id) "
                                                 "VALUES (1, 'SE2321000016-HCO1', 'SE2321000016-CPS0042')"))
        .Exec();
    ASSERT_NE(dynamic_cast<TCPSRootItem*>(screen.OpenAndSelect({"Settings", "CPS"})), nullptr);
    screen.Shoot("cps-settings.png", {1024, 600});

    const QTreeWidget& results = *screen.Console().ResultList();
    ASSERT_EQ(results.topLevelItemCount(), 1);
    const QTreeWidgetItem& row = *results.topLevelItem(0);
    EXPECT_EQ(row.text(0), "SE2321000016-HCO1");
    // The ids stand in columns 0 and 2; column 1 is checked for its exact width instead, so
    // widening must stay with the columns that need it.
    for (const int id : {0, 2})
        EXPECT_GE(results.columnWidth(id), results.fontMetrics().horizontalAdvance(row.text(id)))
            << "the id in column " << id << " is whole";
    EXPECT_EQ(results.columnWidth(1), 250) << "the URL column keeps its width";
}

} // namespace
} // namespace qor
