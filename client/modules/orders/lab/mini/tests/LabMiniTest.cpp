/*
 * Loads TfrmLabMini with saved orders and results and checks its captions, its grid, its marks and
 * the commands it sends. Rows and settings have to be stored before the panel loads, or LoadGrid
 * has to be called afterwards. The marks are tested in two ways: MarkImage tells which icon is
 * meant, and MarkInked renders the grid to see whether anything was painted.
 */
#include "LabCasebookTest.h"
#include "LabSettings.h"
#include "Lab_Mini.h"
#include "OpenModuleCommand.h"
#include "ZVColorGrid.h"

#include <QImage>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

class LabMiniTest : public LabCasebookTest {
protected:
    // The panel gets its size and is shown before LoadData, because the number of rows asked for
    // depends on how many lines fit. The command handler is set here too, so that OpenOverview and
    // NewItem write to m_executed.
    std::unique_ptr<TfrmLabMini> Open(const QString& variant)
    {
        auto mini = std::make_unique<TfrmLabMini>();
        mini->resize(401, 96);
        mini->show();
        mini->SetParty(&m_party);
        mini->SetDataModule(m_module.get());
        mini->SetModuleId(TModuleID::miLab);
        mini->SetParams(variant);
        mini->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        mini->LoadData();
        return mini;
    }

    // Reads every loaded row, including the one below the visible lines.
    static QStringList Texts(TZVMiniColorGrid& grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.RowCount(); ++row)
            texts << grid.GetCell(column, row).Text();
        return texts;
    }

    std::unique_ptr<TZVOpenModuleCommand> LastCommand() const
    {
        // A failed EXPECT does not stop the test, so value() is used below: on an empty list it
        // gives an empty text where last() would be invalid.
        EXPECT_FALSE(m_executed.isEmpty());
        auto command = std::make_unique<TZVOpenModuleCommand>();
        command->Parse(m_executed.value(m_executed.size() - 1));
        return command;
    }
};

TEST_P(LabMiniTest, RecentEventsNameTheirLaboratory)
{
    SaveOrder({});
    SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    auto mini = Open(TfrmLabMini::kEventsVariant);
    EXPECT_EQ(mini->Caption(), QStringLiteral("Lab recent events"));
    const QStringList texts = Texts(*mini->Grid(), 2);
    ASSERT_EQ(texts.size(), 2);
    // Either event may come first, so both are searched. Two spaces follow "to": one ends the
    // label and one is joined in before the address name.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const QString& text) {
        return text.startsWith(QStringLiteral("Order to  "));
    })) << texts.join(u'|').toStdString();
    EXPECT_EQ(mini->GetNewCaption(), QStringLiteral("lab order"));
}

TEST_P(LabMiniTest, TheResultsAskForOneLineMoreThanFits)
{
    // Saves values 5 to 12. The check below needs more results than lines that fit, so a taller
    // panel would need more than eight.
    for (int index = 0; index < 8; ++index)
        SaveResult(QVariant(), {QStringLiteral("P-Glukos=%1").arg(5 + index)});
    auto mini = Open(TfrmLabMini::kResultsVariant);
    const int visible = mini->Grid()->CalcVisibleRows();
    // One row lies below the edge, and the last visible line, at index visible - 1, is the
    // "more..." line.
    EXPECT_EQ(mini->Grid()->RowCount(), visible + 1);
    EXPECT_EQ(mini->Grid()->MoreRow(), visible - 1);
    EXPECT_TRUE(mini->Grid()->GetCell(2, 0).Text().startsWith(QStringLiteral("P-Glukos ")));
    EXPECT_EQ(mini->Grid()->GetCell(1, 0).ImageIndex(), 0) << "a result entered by hand has no mark";
    EXPECT_LT(mini->MarkImage(0), 0);
    EXPECT_EQ(mini->GetNewCaption(), QStringLiteral("lab result"));
}

// Whether anything is drawn in the mark cell of the row besides its background.
bool MarkInked(TZVMiniColorGrid& grid, int row)
{
    QImage drawn(grid.size(), QImage::Format_ARGB32);
    // A known start colour makes any pixel the grid leaves alone look the same.
    drawn.fill(Qt::transparent);
    grid.render(&drawn);
    const QRect cell = grid.visualRect(grid.model()->index(row, 1));
    // Compares each pixel with the cell's top right corner. The icon is 16 wide and starts at the
    // left of a 20 wide column, so that corner shows plain background.
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            if (drawn.pixelColor(x, y) != drawn.pixelColor(cell.topRight()))
                return true;
    return false;
}

TEST_P(LabMiniTest, TheFrameDrawsTheUrgentMarkOnlyOnTheLinesThatShowARow)
{
    auto mini = Open(TfrmLabMini::kEventsVariant);
    TZVMiniColorGrid& grid = *mini->Grid();
    const int visible = grid.CalcVisibleRows();
    ASSERT_GT(visible, 1);
    // Saves visible + 1 urgent orders, just enough to bring up the "more..." line.
    for (int index = 0; index <= visible; ++index)
        SaveOrder({.priority = QStringLiteral("S")});
    // The panel was loaded while there were no orders, so it has to read them now.
    mini->LoadGrid();
    ASSERT_EQ(grid.MoreRow(), visible - 1);
    for (int row = 0; row < grid.MoreRow(); ++row) {
        EXPECT_EQ(grid.GetCell(1, row).ImageIndex(), 1) << row;
        // The cell holds 1 as a plain flag; 2 is the icon that the events variant draws for it.
        EXPECT_EQ(mini->MarkImage(row), 2) << row;
    }
    // The row behind the "more..." line is urgent too and its cell says so, but MarkImage hides
    // the mark there.
    EXPECT_EQ(grid.GetCell(1, grid.MoreRow()).ImageIndex(), 1);
    EXPECT_EQ(mini->MarkImage(grid.MoreRow()), -1) << "the more... line";
    EXPECT_EQ(mini->MarkImage(visible), -1) << "beyond the visible lines";
    EXPECT_TRUE(MarkInked(grid, 0));
}

TEST_P(LabMiniTest, AResultEnteredByHandGetsNoMarkDrawn)
{
    SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9")});
    auto mini = Open(TfrmLabMini::kResultsVariant);
    ASSERT_EQ(mini->Grid()->RowCount(), 1);
    EXPECT_EQ(mini->MarkImage(0), -1);
    // Confirms in the painted pixels what MarkImage reports: the cell shows background only.
    EXPECT_FALSE(MarkInked(*mini->Grid(), 0));
}

TEST_P(LabMiniTest, WithMiniToOrderOffTheEventsOpenTheResults)
{
    // Has to be stored before Open, since the panel reads the setting in LoadData.
    TZVLabSettings(LabSettingsRoot(*m_session.Settings())).SetMiniToOrder(false);
    auto mini = Open(TfrmLabMini::kEventsVariant);
    // The setting changes what the panel opens and creates, not what it lists: the caption is
    // still that of the events.
    EXPECT_EQ(mini->Caption(), QStringLiteral("Lab recent events"));
    EXPECT_EQ(mini->GetNewCaption(), QStringLiteral("lab result"));
    mini->OpenOverview();
    EXPECT_EQ(LastCommand()->GetCommand(), TModuleCommand::mcOverView);
    EXPECT_EQ(LastCommand()->ParamCommand().ParamList().GetParam(QStringLiteral("Results")), QStringLiteral("True"));
    mini->NewItem();
    EXPECT_EQ(LastCommand()->GetCommand(), TModuleCommand::mcNew);
    EXPECT_EQ(LastCommand()->ParamCommand().ParamList().GetParam(QStringLiteral("Results")), QStringLiteral("True"));
}

TEST_P(LabMiniTest, AnotherParameterShowsNothing)
{
    SaveOrder({});
    auto mini = Open(QStringLiteral("7"));
    // LoadGrid returns early for 7, so the caption given in the constructor stays.
    EXPECT_EQ(mini->Caption(), QStringLiteral("Lab"));
    EXPECT_EQ(mini->Grid()->RowCount(), 0);
    EXPECT_TRUE(mini->GetNewCaption().isEmpty());
    // The overview still opens for an unknown parameter. "Results" is missing because the setting
    // is on by default.
    mini->OpenOverview();
    EXPECT_TRUE(LastCommand()->ParamCommand().ParamList().GetParam(QStringLiteral("Results")).isEmpty());
}

// Repeats every test above for each backend.
INSTANTIATE_TEST_SUITE_P(Backends, LabMiniTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
