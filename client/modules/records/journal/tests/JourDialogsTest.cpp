/*
 * Drives the keyword filter dialog through its child controls and checks how keywords move between
 * its two lists. The keyword tests fill the dialog with SetKeywords(), select items and click the
 * move buttons, then read the left and right lists back through Available() and Chosen().
 * Selection and button states are read from the widgets themselves. gtest builds a new fixture,
 * and with it a new dialog, for each test.
 */
#include "ChildControls.h"
#include "JourEditKeywordFilter.h"
#include "RecordedHelp.h"

#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::Control;

class KeywordChoiceTest : public ::testing::Test {
protected:
    QListWidget& Source() { return *Control<QListWidget>(m_dialog, "SrcList"); }
    QListWidget& Chosen() { return *Control<QListWidget>(m_dialog, "DstList"); }
    QToolButton& Button(const char* name) { return *Control<QToolButton>(m_dialog, name); }

    // The texts come in the order selectedItems() gives, so the tests compare the result with a
    // single text.
    static QStringList Selected(const QListWidget& list)
    {
        QStringList texts;
        for (const QListWidgetItem* item : list.selectedItems())
            texts << item->text();
        return texts;
    }

    TFormJourEditKeywordFilter m_dialog;
};

TEST_F(KeywordChoiceTest, MovingSelectedKeywordsKeepsTheLeftSortedAndSelectsTheNextOne)
{
    m_dialog.SetKeywords({"D", "B", "C", "A"}, {});
    EXPECT_EQ(m_dialog.Available(), QStringList({"A", "B", "C", "D"}));
    EXPECT_FALSE(Button("ExcludeBtn").isEnabled());
    EXPECT_FALSE(Button("ExAllBtn").isEnabled());
    // Positions refer to the sorted left list, so 1 and 3 are B and D. Once they are gone,
    // position 1 holds C, which becomes the new selection.
    Source().item(1)->setSelected(true);
    Source().item(3)->setSelected(true);
    Button("IncludeBtn").click();
    EXPECT_EQ(m_dialog.Available(), QStringList({"A", "C"}));
    EXPECT_EQ(Selected(Source()), QStringList({"C"}));
    // The right list is not sorted: B and D arrive in the reverse of their order on the left.
    EXPECT_EQ(m_dialog.Chosen(), QStringList({"D", "B"}));
    EXPECT_TRUE(Button("ExcludeBtn").isEnabled());

    Chosen().item(0)->setSelected(true);
    Button("ExcludeBtn").click();
    EXPECT_EQ(m_dialog.Available(), QStringList({"A", "C", "D"}));
    EXPECT_EQ(m_dialog.Chosen(), QStringList({"B"}));
}

TEST_F(KeywordChoiceTest, MovingAllAndBackRestoresTheSortedLeftList)
{
    m_dialog.SetKeywords({"Status", "Allergy", "Plan"}, {"Anamnesis"});
    Button("IncAllBtn").click();
    EXPECT_TRUE(m_dialog.Available().isEmpty());
    EXPECT_FALSE(Button("IncludeBtn").isEnabled());
    EXPECT_FALSE(Button("IncAllBtn").isEnabled());
    Button("ExAllBtn").click();
    EXPECT_EQ(m_dialog.Available(), QStringList({"Allergy", "Anamnesis", "Plan", "Status"}));
    EXPECT_TRUE(m_dialog.Chosen().isEmpty());
    EXPECT_FALSE(Button("ExcludeBtn").isEnabled());
    EXPECT_FALSE(Button("ExAllBtn").isEnabled());
}

TEST_F(KeywordChoiceTest, IncludingWithNothingSelectedMovesNothingAndSelectsTheFirst)
{
    m_dialog.SetKeywords({"A", "B"}, {});
    Button("IncludeBtn").click();
    EXPECT_EQ(m_dialog.Available(), QStringList({"A", "B"}));
    EXPECT_EQ(Selected(Source()), QStringList({"A"}));
    // The first click left A selected, so B is selected and A deselected to move B alone. Its
    // position 1 no longer exists afterwards.
    Source().item(1)->setSelected(true);
    Source().item(0)->setSelected(false);
    Button("IncludeBtn").click();
    EXPECT_EQ(Selected(Source()), QStringList({"A"})) << "the index lies beyond the end: the last one";
}

TEST_F(KeywordChoiceTest, HelpShowsTheDialogsTopic)
{
    // Must exist before the click to record the request.
    test::RecordedHelp help;
    Control<QPushButton>(m_dialog, "HelpBtn")->click();
    EXPECT_EQ(help.contexts, QList<int>({109007}));
}

} // namespace
} // namespace qor
