/*
 * Checks a list of shortcut items built from QActions. AddAction copies name, caption, category
 * and shortcut into an item and returns whether it was added; the items are then reached by index
 * or by name. An item's shortcut can afterwards differ from its action's, and the item outlives
 * the action.
 */
#include "ZVShortCutList.h"

#include "ActionCategory.h"
#include "Error.h"

#include <QAction>
#include <gtest/gtest.h>

namespace qor {
namespace {

class ShortCutListTest : public ::testing::Test {
protected:
    QAction* MakeAction(const QString& name, const QString& text, const QKeySequence& shortCut = {})
    {
        // The actions belong to owner, which is declared before the list and so is destroyed after
        // it.
        auto* action = new QAction(text, &owner);
        action->setObjectName(name);
        action->setShortcut(shortCut);
        return action;
    }

    QObject owner;
    TZVShortCutList list;
};

TEST_F(ShortCutListTest, ItemTakesTheActionsNameCaptionCategoryAndShortCut)
{
    // In action texts a single ampersand marks the mnemonic and a double one stands for a real
    // ampersand, so the caption becomes "New note & more".
    QAction* action = MakeAction(QStringLiteral("act09NewNote"), QStringLiteral("&New note && more"),
                                 QKeySequence(QStringLiteral("Ctrl+N")));
    SetActionCategory(*action, QStringLiteral("actNotes_"));
    ASSERT_TRUE(list.AddAction(action));

    const TZVShortCutItem& item = list.GetItem(0);
    EXPECT_EQ(item.Action(), action);
    EXPECT_EQ(item.Name(), QStringLiteral("act09NewNote"));
    EXPECT_EQ(item.Caption(), QStringLiteral("New note & more"));
    EXPECT_EQ(item.Category(), QStringLiteral("actNotes_"));
    EXPECT_EQ(item.GetShortCutText(), QStringLiteral("Ctrl+N"));
}

TEST_F(ShortCutListTest, SkipsKnownNamesUnnamedAndNullActions)
{
    EXPECT_TRUE(list.AddAction(MakeAction(QStringLiteral("act01Print"), QStringLiteral("Print"))));
    // Names are compared without regard to case, so this is a duplicate; the first item and its
    // caption "Print" stay.
    EXPECT_FALSE(list.AddAction(MakeAction(QStringLiteral("ACT01PRINT"), QStringLiteral("Other"))));
    EXPECT_FALSE(list.AddAction(MakeAction(QString(), QStringLiteral("Nameless"))));
    EXPECT_FALSE(list.AddAction(nullptr));
    EXPECT_TRUE(list.AddAction(MakeAction(QStringLiteral("act01Refresh"), QStringLiteral("Refresh"))));

    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetItem(0).Caption(), QStringLiteral("Print"));
    EXPECT_EQ(list.Find(QStringLiteral("act01refresh")), &list.GetItem(1));
    EXPECT_EQ(list.Find(QStringLiteral("act01Missing")), nullptr);
}

TEST_F(ShortCutListTest, ClearEmptiesAndIndexesAreChecked)
{
    list.AddAction(MakeAction(QStringLiteral("act01Print"), QStringLiteral("Print")));
    // With one item only index 0 is valid; the index just past the end and a negative one both
    // throw.
    EXPECT_THROW(list.GetItem(1), Exception);
    EXPECT_THROW(list.GetItem(-1), Exception);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_THROW(list.GetItem(0), Exception);
    EXPECT_TRUE(list.AddAction(MakeAction(QStringLiteral("act01Print"), QStringLiteral("Print"))));
}

TEST_F(ShortCutListTest, GivenShortCutIsKeptApartFromTheAction)
{
    QAction* action = MakeAction(QStringLiteral("act01Print"), QStringLiteral("Print"));
    list.AddAction(action);
    EXPECT_EQ(list.GetItem(0).GetShortCutText(), QString());

    list.GetItem(0).SetShortCut(QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(list.GetItem(0).GetShortCutText(), QStringLiteral("Ctrl+P"));
    EXPECT_TRUE(action->shortcut().isEmpty());

    // The item must notice that its action is gone and return null, not a dangling pointer.
    delete action;
    EXPECT_EQ(list.GetItem(0).Action(), nullptr);
}

} // namespace
} // namespace qor
