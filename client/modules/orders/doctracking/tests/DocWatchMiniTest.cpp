/*
 * Checks the small tracking panel by loading it with stored documents and comparing its whole grid
 * as text. Panel configures an instance but leaves loading to the test, so documents can be added
 * before or after the first load. The "Watch" variant keeps a fixed set of rows, while "Status"
 * has rows just for kinds that hold documents. Bus notifications are simulated by calling the
 * handler directly.
 */
#include "DocWatchFixture.h"
#include "DocWatch_Mini.h"
#include "OpenModuleCommand.h"
#include "ZVColorGrid.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The panel with its bus handlers reachable, as the bus calls them.
class TestDocWatchMini : public TfrmDocWatchMini {
public:
    using TfrmDocWatchMini::OnNotifyCode;
};

class DocWatchMiniTest : public test::DocWatchTest {
protected:
    // The variant is chosen by params and has to be set before LoadData, which the caller runs.
    std::unique_ptr<TestDocWatchMini> Panel(const QString& params)
    {
        auto panel = std::make_unique<TestDocWatchMini>();
        panel->SetParty(&m_party);
        panel->SetParams(params);
        panel->resize(401, 200);
        return panel;
    }

    // Every row of the grid, its cells joined by "|".
    static QStringList Rows(TZVMiniColorGrid& grid)
    {
        QStringList rows;
        for (int row = 0; row < grid.RowCount(); ++row) {
            QStringList cells;
            for (int col = 0; col < grid.ColCount(); ++col)
                cells << grid.GetCell(col, row).Text();
            rows << cells.join(u'|');
        }
        return rows;
    }
};

TEST_P(DocWatchMiniTest, WithNothingToDoTheWatchVariantShowsItsHeadersAndTheStatusVariantStaysEmpty)
{
    auto watch = Panel(QStringLiteral("Watch"));
    watch->LoadData();
    EXPECT_EQ(Rows(*watch->Grid()), QStringList({"|To track|Due|To sign", "Incoming|||", "Outgoing|||", "Other|||"}));
    EXPECT_EQ(watch->Caption(), QStringLiteral("Document tracking"));
    auto status = Panel(QStringLiteral("Status"));
    status->LoadData();
    EXPECT_EQ(status->Grid()->RowCount(), 0);
    EXPECT_EQ(status->Caption(), QStringLiteral("Document tracking, per status"));
}

TEST_P(DocWatchMiniTest, TheWatchVariantCountsPerDirectionAndMarksOnlyDueCounts)
{
    // Two incoming follow-ups have begun, and one of them is past its due date, giving 2 and 1.
    // The future one is left out of both counts but is still unsigned, so "To sign" is 3. The
    // outgoing document has no follow-up and counts only there.
    Add({"Begun, due"}, Follow{-2, -1});
    Add({"Begun"}, Follow{-1, 5});
    Add({"Future"}, Follow{3, std::nullopt});
    Add({"Unsigned out", "O"});
    auto panel = Panel(QStringLiteral("Watch"));
    panel->LoadData();
    EXPECT_EQ(Rows(*panel->Grid()), QStringList({"|To track|Due|To sign", "Incoming|2|1|3", "Outgoing|||1", "Other|||"}));
    // GetCell takes the column first: (2, 1) is "Due" in the "Incoming" row, and (1, 1) is "To
    // track".
    TZVCell& due = panel->Grid()->GetCell(2, 1);
    EXPECT_TRUE(due.GetFont().bold());
    EXPECT_TRUE(due.FontColor().isValid());
    TZVCell& tracked = panel->Grid()->GetCell(1, 1);
    EXPECT_FALSE(tracked.HasFont() && tracked.GetFont().bold());
    EXPECT_FALSE(tracked.FontColor().isValid());
}

TEST_P(DocWatchMiniTest, TheStatusVariantListsKindsWithDocumentsUnderTheirDirection)
{
    Add({.name = "Unconfirmed", .direction = "O", .tbConfirmed = true});
    auto panel = Panel(QStringLiteral("Status"));
    panel->LoadData();
    EXPECT_EQ(Rows(*panel->Grid()), QStringList({"Outgoing:|unconfirmed:|1|(1)"}));

    Add({.name = "Evaluate", .tbValidated = true});
    Add({.name = "Answer", .tbAnswered = true});
    Add({.name = "Unanswered", .direction = "O", .tbAnswered = true});
    panel->RefreshData();
    // The direction is written on its first row only. Kinds keep a fixed order: "unanswered" was
    // added last yet stands above "unconfirmed".
    EXPECT_EQ(Rows(*panel->Grid()), QStringList({"Incoming:|to evaluate:|1|(1)", "|to answer:|1|(1)",
                                                 "Outgoing:|unanswered:|1|(1)", "|unconfirmed:|1|(1)"}));
}

TEST_P(DocWatchMiniTest, AnUnknownVariantBecomesWatchAndOpensTheOverviewInItsView)
{
    auto panel = Panel(QStringLiteral("Other"));
    QString executed;
    panel->SetOnExecuteCommand([&executed](QObject*, const QString& text) { executed = text; });
    panel->LoadData();
    // Loading has replaced the unknown "Other", so the command below must carry "Watch" as its
    // parameter.
    EXPECT_EQ(panel->Params(), QStringLiteral("Watch"));
    panel->OpenOverview();
    TZVOpenModuleCommand command;
    command.Parse(executed);
    EXPECT_EQ(command.GetModuleID(), 114);
    EXPECT_EQ(command.GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(command.ParamCommand().ParamList().GetParam(QStringLiteral("Watch")), QStringLiteral("True"));
}

TEST_P(DocWatchMiniTest, ASavedFollowUpRefreshesThePanelAndOtherCodesDoNot)
{
    auto panel = Panel(QStringLiteral("Watch"));
    panel->LoadData();
    // Stored after the load, so the grid is out of date until a notification makes the panel read
    // again. A count of zero shows as empty text, not "0".
    Add({"Tracked"}, Follow{0, std::nullopt});
    panel->OnNotifyCode(TModuleID::miDocument, 2026);
    EXPECT_EQ(panel->Grid()->GetCell(1, 1).Text(), QString());
    panel->OnNotifyCode(TModuleID::miDocument, 2025);
    EXPECT_EQ(panel->Grid()->GetCell(1, 1).Text(), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Backends, DocWatchMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
