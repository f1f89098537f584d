/*
 * Checks the view that shows a running macro's steps: which step is selected, which text restarts
 * the macro and which choices are reported back. The fixture shows the view and collects each
 * report in a list, so a test compares the whole list and an extra report fails it too. Restart
 * texts are mostly read back with ReadMacroText, which ties the view's output to the parser that
 * takes it.
 */
#include "MacroText.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "frmMacroRunView.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor {
namespace {

const QStringList kSteps{"miLab;mcOverView;-1:", "SplitH", "miMeasure;mcNew;vsNew:-1:"};

class MacroRunViewTest : public ::testing::Test {
protected:
    // The view is shown because DoubleClickRow needs rows with an on-screen geometry to aim at.
    MacroRunViewTest()
    {
        view.SetOnDone([this](TMacroRunDone done) { reports << done; });
        view.show();
    }

    TZVTreeList& Steps() { return *view.findChild<TZVTreeList*>("tlSteps"); }
    void DoubleClickRow(int row)
    {
        // visualRect and the mouse event both use viewport coordinates, so the cell's centre needs
        // no mapping.
        const QRect cell = Steps().GetGrid().visualRect(Steps().GetModel().IndexOf(*Steps().GetRow(row)));
        QTest::mouseDClick(Steps().GetGrid().viewport(), Qt::LeftButton, {}, cell.center());
    }

    TfrmMacroRunView view;
    QList<TMacroRunDone> reports;
};

TEST_F(MacroRunViewTest, ShowsTheStepsWithTheCurrentOneSelected)
{
    view.SetMacro(kSteps, 1, "Ward round", "{R1}");
    ASSERT_EQ(Steps().GetRowCount(), 3);
    EXPECT_EQ(Steps().GetCell(0, 2)->GetText(), "miMeasure;mcNew;vsNew:-1:");
    EXPECT_EQ(Steps().GetSelectedIndex(), 1);
    // Step 1 is the current one of steps 0 to 2: it is bold, the step before it is disabled and
    // the one after it stays enabled.
    EXPECT_TRUE(Steps().GetRow(1)->GetFont().bold());
    EXPECT_FALSE(Steps().GetRow(2)->GetFont().bold());
    EXPECT_FALSE(Steps().GetRow(0)->GetEnabled());
    EXPECT_TRUE(Steps().GetRow(2)->GetEnabled());
}

TEST_F(MacroRunViewTest, RestartTextStartsAtTheSelectedStepAndReadsBack)
{
    view.SetMacro(kSteps, 0, "Ward#round", "{R1}");
    Steps().SetSelectedIndex(2);
    const QString restart = view.GetRestartCommand();
    // All three steps stay in the text; the selection only moves the start index from 0 to 2. The
    // # in the name becomes ¤23, as a bare # would end the field.
    EXPECT_EQ(restart, "MacroName=Ward¤23round#MacroID={R1}#MacroStartIndex=2#" + kSteps.join(u'#'));

    const TMacroText back = ReadMacroText(restart);
    EXPECT_EQ(back.name, "Ward#round");
    EXPECT_EQ(back.macroID, "{R1}");
    EXPECT_EQ(back.startIndex, 2);
    EXPECT_EQ(back.steps, kSteps);
}

TEST_F(MacroRunViewTest, RestartTextWithoutASelectionStartsAtTheCurrentStep)
{
    view.SetMacro(kSteps, 1, "Ward round", "{R1}");
    EXPECT_EQ(ReadMacroText(view.GetRestartCommand()).startIndex, 1);
    view.SetMacro(kSteps, 7, "Ward round", "{R1}");
    // Index 7 lies outside the three steps, so no row is selected and the restart index comes out
    // as 0.
    EXPECT_EQ(Steps().GetSelectedIndex(), -1);
    EXPECT_EQ(ReadMacroText(view.GetRestartCommand()).startIndex, 0);
}

TEST_F(MacroRunViewTest, WithoutAMacroTheRestartTextIsEmpty)
{
    EXPECT_FALSE(view.HasMacro());
    EXPECT_EQ(view.GetRestartCommand(), QString());
    view.SetMacro(kSteps, 0, "Ward round", "{R1}");
    EXPECT_TRUE(view.HasMacro());
    view.Clear();
    EXPECT_FALSE(view.HasMacro());
    EXPECT_EQ(Steps().GetRowCount(), 0);
    EXPECT_EQ(view.GetRestartCommand(), QString());
}

TEST_F(MacroRunViewTest, DoubleClickOnAStepReportsTheChoice)
{
    view.SetMacro(kSteps, 0, "Ward round", "{R1}");
    DoubleClickRow(2);
    EXPECT_EQ(reports, QList<TMacroRunDone>{TMacroRunDone::StepChosen});
    // The macro was set with step 0 current, so a 2 here shows that the double click also moved
    // the selection.
    EXPECT_EQ(ReadMacroText(view.GetRestartCommand()).startIndex, 2);
}

TEST_F(MacroRunViewTest, EnterOnTheSelectedStepReportsTheChoice)
{
    view.SetMacro(kSteps, 1, "Ward round", "{R1}");
    QTest::keyClick(&Steps().GetGrid(), Qt::Key_Return);
    EXPECT_EQ(reports, QList<TMacroRunDone>{TMacroRunDone::StepChosen});
}

TEST_F(MacroRunViewTest, EnterWithoutASelectionReportsNothing)
{
    // A current step of -1 leaves no row selected, so Enter has no step to choose.
    view.SetMacro(kSteps, -1, "Ward round", "{R1}");
    QTest::keyClick(&Steps().GetGrid(), Qt::Key_Return);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(MacroRunViewTest, UnloadMacroReportsTheUnload)
{
    view.SetMacro(kSteps, 1, "Ward round", "{R1}");
    QPushButton* unload = view.findChild<QPushButton*>("btnUnload");
    ASSERT_NE(unload, nullptr);
    EXPECT_EQ(unload->text(), "Unload macro");
    QTest::mouseClick(unload, Qt::LeftButton);
    EXPECT_EQ(reports, QList<TMacroRunDone>{TMacroRunDone::UnloadMacro});
}

} // namespace
} // namespace qor
