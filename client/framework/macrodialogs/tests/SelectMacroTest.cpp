/*
 * Checks the dialog that offers stored macros for a context and returns the chosen one as command
 * text. The fixture stores macros in the same settings tree the dialog's session refers to, then
 * SetContext fills the list with a group row per macro list and the macros below it. Tests address
 * rows by position, so group rows count: with the fixture's macros, row 0 is "My macros", 1
 * "Mine", 2 "Common macros" and 3 "Shared".
 */
#include "MacroDialogTestSupport.h"
#include "MacroStorage.h"
#include "TreeListModel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVTreeListCell.h"
#include "ZVTreeListRow.h"
#include "frmSelectMacro.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// The user's list offers "Mine" to the Diabetes casebook, the common list "Shared" to it and
// "Elsewhere" to another casebook type.
class SelectMacroTest : public ::testing::Test, protected MacroSessionFixture {
protected:
    SelectMacroTest()
    {
        Offer(true, "{U1}", "Mine", "miLab;mcOverView;-1:", kDiabetes);
        Offer(false, "{C1}", "Shared", "miMeasure;mcOverView;-1:#SplitH", kDiabetes);
        Offer(false, "{C2}", "Elsewhere", "miLab;mcNew;vsNew:-1:", 13);
        dialog.show();
    }

    // A macro needs both steps to be listed: its text stored under the container kind, and its id
    // offered to a journal type. The kind is the casebook one here, so the test for "My work"
    // stores its macro itself.
    void Offer(bool userList, const QString& id, const QString& name, const QString& command, int journalTypeID)
    {
        TMactoListCommand lists(settings);
        lists.StoreMacro(userList, kCasebookKind, id, name, command);
        lists.AddCasebookMacro(userList, journalTypeID, id);
    }

    TZVTreeList& Macros() { return *dialog.findChild<TZVTreeList*>("tlMacros"); }
    // Gives the group captions along with the macro names, in row order.
    QStringList RowTexts()
    {
        QStringList texts;
        for (int row = 0; row < Macros().GetRowCount(); ++row)
            texts << Macros().GetCell(0, row)->GetText();
        return texts;
    }
    QPushButton& OK() { return *dialog.OKBtn(); }

    // Built from the session in the base class, which is complete before the members are
    // initialised.
    TfrmSelectMacro dialog{session};
};

TEST_F(SelectMacroTest, ListsTheUserAndCommonMacrosOfTheCasebook)
{
    dialog.SetContext(ContainerType::ctCasebook, kDiabetes, 7);
    EXPECT_EQ(RowTexts(), (QStringList{"My macros", "Mine", "Common macros", "Shared"}));
    EXPECT_TRUE(Macros().GetRow(0)->GetIsGroup());
    EXPECT_TRUE(Macros().GetRow(2)->GetIsGroup());
    // The preselected row is the first macro, not the group row above it.
    EXPECT_EQ(Macros().GetSelectedIndex(), 1);
}

TEST_F(SelectMacroTest, OkGivesTheChosenMacrosText)
{
    dialog.SetContext(ContainerType::ctCasebook, kDiabetes, 7);
    Macros().SetSelectedIndex(3);
    OK().click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // The text carries name, id and steps but no start index, which the reader takes as 0.
    EXPECT_EQ(dialog.GetCommandText(), "MacroName=Shared#MacroID={C1}#miMeasure;mcOverView;-1:#SplitH");
}

TEST_F(SelectMacroTest, DoubleClickOnAMacroAccepts)
{
    dialog.SetContext(ContainerType::ctCasebook, kDiabetes, 7);
    const QRect cell = Macros().GetGrid().visualRect(Macros().GetModel().IndexOf(*Macros().GetRow(1)));
    QTest::mouseDClick(Macros().GetGrid().viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.GetCommandText(), "MacroName=Mine#MacroID={U1}#miLab;mcOverView;-1:");
}

TEST_F(SelectMacroTest, GroupRowsAreNoChoice)
{
    dialog.SetContext(ContainerType::ctCasebook, kDiabetes, 7);
    // Row 2 is the "Common macros" group, so OK is disabled and the command text stays empty until
    // a macro row is selected.
    Macros().SetSelectedIndex(2);
    EXPECT_FALSE(OK().isEnabled());
    EXPECT_EQ(dialog.GetCommandText(), QString());
    Macros().SetSelectedIndex(1);
    EXPECT_TRUE(OK().isEnabled());
}

TEST_F(SelectMacroTest, ListsWithoutMacrosForTheContextGetNoGroup)
{
    // Offered to journal type 7, the same number as the unit passed below. It must not appear for
    // casebook type 13, which shows that the unit does not count in a casebook context.
    Offer(true, "{U2}", "Unit start", "miLab;mcOverView;-1:", 7);
    dialog.SetContext(ContainerType::ctCasebook, 13, 7);
    EXPECT_EQ(RowTexts(), (QStringList{"Common macros", "Elsewhere"}));
    // A second SetContext replaces the earlier rows; with nothing to offer, both groups and the
    // selection are gone.
    dialog.SetContext(ContainerType::ctPatientAdm, -100, 7);
    EXPECT_EQ(Macros().GetRowCount(), 0);
    EXPECT_FALSE(OK().isEnabled());
}

TEST_F(SelectMacroTest, OfferedIdsWithoutAStoredMacroAreLeftOut)
{
    // Adds the id to the list without a StoreMacro, so there is no name or text to show for it.
    TMactoListCommand(settings).AddCasebookMacro(true, kDiabetes, "{GONE}");
    dialog.SetContext(ContainerType::ctCasebook, kDiabetes, 7);
    EXPECT_EQ(RowTexts(), (QStringList{"My macros", "Mine", "Common macros", "Shared"}));
}

TEST_F(SelectMacroTest, MyWorkListsTheMacrosOfTheUnit)
{
    TMactoListCommand lists(settings);
    lists.StoreMacro(true, int(ContainerType::ctUser), "{W1}", "Morning", "miLab;mcOverView;-1:");
    // For the user container the list key is the unit, 7, and not a journal type; SetContext gets
    // 0 for the latter.
    lists.AddCasebookMacro(true, 7, "{W1}");
    dialog.SetContext(ContainerType::ctUser, 0, 7);
    EXPECT_EQ(RowTexts(), (QStringList{"My macros", "Morning"}));
    EXPECT_EQ(dialog.GetCommandText(), "MacroName=Morning#MacroID={W1}#miLab;mcOverView;-1:");
}

} // namespace
} // namespace qor::test
