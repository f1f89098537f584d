/*
 * Takes a picture of the console on a time series template and one of the row dialog, and checks
 * the widgets behind both. The console screen supplies the server, the ticket and the database
 * that the dialog then uses, so both pictures show the same demo data.
 */
#include "AdminServerWorld.h"
#include "ComputerModule.h"
#include "ConsoleScreen.h"
#include "EditTimeSerie.h"
#include "SqlQuery.h"
#include "TimeSerieNodes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// The console with the demo template "Vital signs" selected, saved as time-series-templates.png,
// and the row dialog on its row "Body weight", saved as time-series-row.png.
TEST(TimeSerieScreenshotTest, ATemplateShowsItsRowsAndTheRowDialogWhatARowShows)
{
    test::TConsoleScreen screen;
    TScopeItem* vitalSigns = screen.OpenAndSelect({"Registers", "Time Series", "Templates", "Vital signs"});
    ASSERT_NE(dynamic_cast<TZVTSTemplateItem*>(vitalSigns), nullptr);
    const int ink = screen.Shoot("time-series-templates.png", {900, 600});
    // This is an assertion because topLevelItem(0) below would be null in an empty list.
    ASSERT_EQ(screen.Console().ResultList()->topLevelItemCount(), 3);
    EXPECT_EQ(screen.Console().ResultList()->headerItem()->text(0), "Sort order");
    EXPECT_EQ(screen.Console().ResultList()->topLevelItem(0)->text(0), "000");
    EXPECT_GT(ink, 200);

    TZVEditTimeSerieRow dialog;
    // Server name, ticket and row id are set before LoadRow(), which has no arguments and so can
    // take them only from the dialog. The id is looked up by name, which keeps the test free of a
    // fixed number.
    dialog.SetServerName(screen.Server().GetServerName());
    dialog.SetTicket(screen.Server().GetSessionTicket());
    dialog.SetRowID(SqlQuery(screen.World().Db(), QStringLiteral("SELECT row_id FROM ts_rows WHERE name = 'Body weight'"))
                        .ExecScalar()
                        .toInt());
    dialog.LoadRow();
    dialog.resize(720, 520);
    dialog.show();
    // The path is relative, so the picture lands in the working directory of the test run.
    EXPECT_TRUE(dialog.grab().save(QStringLiteral("time-series-row.png")));
    EXPECT_EQ(dialog.EditName->text(), "Body weight");
    EXPECT_TRUE(dialog.cbWeigth->isChecked());
    EXPECT_EQ(dialog.ListBoxKeyWord->count(), 1);
}

} // namespace
} // namespace qor
