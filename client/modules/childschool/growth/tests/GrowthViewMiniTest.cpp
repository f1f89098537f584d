/*
 * Runs the growth view and the mini panel over the casebook's patient, on each backend, and checks
 * which frame the module makes for a command. The view takes a row id and renders that row as
 * text, while the mini lists visits as date, height and weight in a small grid. To go to another
 * frame they send a command text, which the tests collect in m_executed. The mini is put together
 * by hand, so it needs its party, module and grid size before LoadData; after that, bus messages
 * make it reload.
 */
#include "BusMessages.h"
#include "DataRowPreViewRich.h"
#include "DateUtils.h"
#include "FrameFocusChecks.h"
#include "GrowthFramesCasebook.h"
#include "Growth_Mini.h"
#include "Growth_View.h"
#include "ZVShadowPanel.h"
#include "ZVMiniStringGrid.h"
#include "frmNotatInfo.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QTextBrowser>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

class GrowthViewMiniTest : public test::GrowthFramesCasebook {
protected:
    // A mini panel whose grid has room for that many rows.
    std::unique_ptr<TfrmGrowthMini> Mini(int rows)
    {
        // The panel gets plain pointers to the fixture's party and module. They outlive it, as
        // each test keeps its mini in a local variable.
        auto mini = std::make_unique<TfrmGrowthMini>();
        mini->SetParty(&m_party);
        mini->SetDataModule(m_module.get());
        // The height is an exact multiple of the row height, so that CalcVisibleRows gives just
        // the number asked for.
        mini->Grid().resize(TfrmGrowthMini::kDefaultSize.width(), rows * TZVCustomMiniColorGrid::kMiniRowHeight);
        return mini;
    }
    static QStringList Line(const TZVMiniStringGrid& grid, int row)
    {
        return {grid.Cells(0, row), grid.Cells(1, row), grid.Cells(2, row)};
    }
    // Expected dates go through the client's own short format, so the tests do not fix how a date
    // is written.
    static QString Date(const QDate& date) { return DateToShortStr(date); }
};

TEST_P(GrowthViewMiniTest, TheViewShowsTheRowPrintsItsCardAndHandsItToTheEditor)
{
    OpenChild(4, 0, "M");
    const int id = AddRow({AtMonths(36), 96.5, 14.25, QStringLiteral("Three years")});
    const auto view = Open<TfrmGrowthView>(TViewState::vsView, id);
    EXPECT_EQ(view->Caption(), "View growth");
    const QString shown = view->Preview()->RichView()->toPlainText();
    EXPECT_TRUE(shown.contains("96,5 cm")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Three years"));
    EXPECT_EQ(view->Strip()->DataRowID(), id);
    view->Print();
    ASSERT_EQ(m_printed.size(), 1);
    EXPECT_EQ(m_printed[0].name, "Growth_Card1");
    // Clears what opening and printing may have sent, so that the edit button's command is the
    // only one.
    m_executed.clear();
    view->findChild<QToolButton*>("btnEdit")->click();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith("Close#miGrowth;")) << m_executed[0].toStdString();

    // The id is the same as before; the view state alone decides that nothing is loaded.
    const auto other = Open<TfrmGrowthView>(TViewState::vsEdit, id);
    EXPECT_TRUE(other->Preview()->RichView()->toPlainText().trimmed().isEmpty()) << "only vsView shows a row";
    EXPECT_NE(other->Strip()->DataRowID(), id);
}

TEST_P(GrowthViewMiniTest, AClickOnTheStripThePaperOrTheWorkSpaceFocusesTheView)
{
    OpenChild(4, 0, "M");
    const auto view = Open<TfrmGrowthView>(TViewState::vsView, AddRow({AtMonths(36), 96.5, 14.25, QString()}));
    // Created after the view, so it is destroyed first and takes itself off its parent. In the
    // other order the view would delete an object that lives on the stack.
    QLineEdit elsewhere(view.get());
    view->show();
    elsewhere.show();
    // A widget holds the keyboard focus only in the active window, so without this a press could
    // not be seen to move it.
    QApplication::setActiveWindow(view.get());
    // A scroll area receives mouse presses on its viewport, so that is the widget to press for the
    // work space.
    test::ExpectAPressFocusesTheFrame(
        *view, elsewhere,
        {{"the strip", view->Strip()}, {"the paper", view->BackPanel()}, {"the work space", view->WorkSpace()->viewport()}});
}

TEST_P(GrowthViewMiniTest, TheMiniListsTheNewestRowsAndOneMoreThanFit)
{
    OpenChild(12, 0, "F");
    // Year y has 70 + 6y cm and 9 + 3y kg, so each row is known by its numbers: 130 cm and 39 kg
    // in year 10, 112 cm and 30 kg in year 7.
    for (int year = 1; year <= 10; ++year)
        AddRow({AtMonths(12 * year), 70.0 + 6 * year, 9.0 + 3 * year});
    AddRow({AtMonths(12 * 11), {}, 41.5});
    const auto mini = Mini(4);
    mini->LoadData();
    const TZVMiniStringGrid& grid = mini->Grid();
    ASSERT_EQ(grid.CalcVisibleRows(), 4);
    EXPECT_EQ(Line(grid, 0), (QStringList{Date(AtMonths(132)), "", "41,5 kg"})) << "no height: date and weight";
    EXPECT_EQ(Line(grid, 1), (QStringList{Date(AtMonths(120)), "130 cm", "39 kg"}));
    // Years 11, 10, 9, 8 and 7 fill rows 0 to 4, the four that fit and one more; year 6 is left
    // out.
    EXPECT_EQ(Line(grid, 4), (QStringList{Date(AtMonths(84)), "112 cm", "30 kg"})) << "the fifth row";
    EXPECT_EQ(Line(grid, 5), (QStringList{"", "", ""}));
}

TEST_P(GrowthViewMiniTest, TheMiniIsEmptyWithoutRowsAndFollowsTheDataRowMessagesButNotSigning)
{
    OpenChild(2, 0, "M");
    const auto mini = Mini(3);
    mini->LoadData();
    EXPECT_EQ(Line(mini->Grid(), 0), (QStringList{"", "", ""}));
    // The row is stored now, but the grid stays as it was until a message makes it load again.
    const int id = AddRow({AtMonths(12), 75.0, 10.0});
    mini->DoBusMessage(WM_DATAROW_SIGNED, TModuleID::miGrowth, id);
    EXPECT_EQ(Line(mini->Grid(), 0), (QStringList{"", "", ""})) << "a signed row changes no value";
    mini->DoBusMessage(WM_DATAROW_ADDED, TModuleID::miGrowth, id);
    EXPECT_EQ(Line(mini->Grid(), 0), (QStringList{Date(AtMonths(12)), "75 cm", "10 kg"}));
    m_executed.clear();
    // The test made this mini itself, so it has to route the commands to m_executed. The lambda
    // holds the fixture, which outlives the mini.
    mini->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    mini->OpenOverview();
    ASSERT_EQ(m_executed.size(), 1);
    EXPECT_TRUE(m_executed[0].startsWith("miGrowth;")) << m_executed[0].toStdString();
}

TEST_P(GrowthViewMiniTest, TheModuleMakesTheFramesOfItsCommands)
{
    OpenChild(4, 0, "M");
    struct Case {
        TModuleCommand kind;
        const char* className;
        int helpContext;
    };
    // Class and help number are compared together, so two commands cannot trade frames or help
    // pages unnoticed.
    for (const Case& c : {Case{TModuleCommand::mcOverView, "qor::TfrmGrowthOverView", 15001},
                          Case{TModuleCommand::mcCustom1, "qor::TfrmGrowthGraph", 15007},
                          Case{TModuleCommand::mcSettings, "qor::TZVGrowthSettingsFrame", 15006},
                          Case{TModuleCommand::mcView, "qor::TfrmGrowthView", 15004}}) {
        const TMadeFrame made = FrameFor(c.kind);
        EXPECT_EQ(made.className, c.className) << int(c.kind);
        EXPECT_EQ(made.helpContext, c.helpContext) << c.className;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, GrowthViewMiniTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
