/*
 * Tests the user picker frame by itself, without a dialog around it. Options, callbacks and preset
 * picks are mostly set first; Start then fills the unit box and the user list, and Select copies
 * highlighted users to the picked list. The frame is never shown, so the tests look at item state,
 * enabled buttons and visibility relative to the frame. The last test opens the property dialog
 * and reads it from a timer while it is modal.
 */
#include "FrameDataServerFixture.h"
#include "ListWidgetCaptions.h"
#include "ScriptedDialogs.h"
#include "UframeSelectUsers.h"
#include "UfrmProperty.h"
#include "UserPickerTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::kAnna;
using test::Names;

// Another user of the session's unit, used next to anna where a test needs two users or one that
// is not picked.
const QString kAdmin = QStringLiteral("System Administrator");

// The picker of anna at Norrby on the demo server.
class UserPickerTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
    }

    // Answers null for a name that no button of the frame has.
    QPushButton* Button(const char* name) const { return m_frame.findChild<QPushButton*>(QString::fromLatin1(name)); }
    QComboBox* Units() const { return m_frame.findChild<QComboBox*>(QStringLiteral("cbUnits")); }
    // Highlights the user-list rows of these names, the first focused.
    void Highlight(QListWidget& list, const QStringList& names)
    {
        // Earlier highlights are dropped first, so that exactly the given names are highlighted
        // afterwards.
        list.clearSelection();
        for (const QString& name : names) {
            const auto found = list.findItems(name, Qt::MatchExactly);
            // A failed ASSERT leaves this helper but not the calling test, which goes on with an
            // incomplete highlight.
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            if (name == names.front())
                list.setCurrentItem(found.front(), QItemSelectionModel::Select);
            // Adds to the selection instead of replacing it, so the rows of earlier names stay
            // highlighted.
            found.front()->setSelected(true);
        }
    }
    void ChooseUnit(int index)
    {
        Units()->setCurrentIndex(index);
        // Setting the index in code does not emit activated, which QComboBox sends only for a
        // choice by the user, so the signal is sent by hand.
        emit Units()->activated(index);
    }
    bool IsGrey(const QListWidget& list, const QString& name) const
    {
        // The name must be in the list, as front() on an empty result is undefined. Grey means the
        // text colour of a disabled widget in the frame's palette.
        return list.findItems(name, Qt::MatchExactly).front()->foreground().color() ==
               m_frame.palette().color(QPalette::Disabled, QPalette::Text);
    }

    // Constructed before SetUp starts the session, so each test calls Start once the session
    // exists if it needs the lists.
    TframeSelectUsers m_frame{m_frameData};
};

TEST_F(UserPickerTest, StartOffersTheUsersUnitsAndTheSessionUnitsActiveUsers)
{
    m_frame.Start();
    ASSERT_EQ(Units()->count(), 2);
    EXPECT_EQ(Units()->currentData().toInt(), m_frameData.UnitID());
    EXPECT_EQ(m_frame.GetCurrentUnitID(), m_frameData.UnitID());
    const QStringList users = test::ListCaptions(*m_frame.UserList());
    EXPECT_TRUE(users.contains(kAnna));
    EXPECT_TRUE(users.contains(kAdmin));
    EXPECT_FALSE(users.contains(QStringLiteral("Mads Kjærgaard")));

    // The option is set on a second frame before Start, which fills the unit box: three units in
    // all against the two that belong to anna.
    TframeSelectUsers allUnits(m_frameData);
    allUnits.UserUnitsOnly = false;
    allUnits.Start();
    EXPECT_EQ(allUnits.findChild<QComboBox*>(QStringLiteral("cbUnits"))->count(), 3);
}

TEST_F(UserPickerTest, OwnerEntriesComeFirstAndPickingTwiceOnlyTellsOnce)
{
    // Runs during the fill, before the users are added, which is why Room 4 ends up in row 0.
    m_frame.OnFillList = [](TframeSelectUsers& frame) { frame.AddCustomItem(QStringLiteral("Room 4"), 7).ImageIndex = 0; };
    m_frame.AlreadySelectedText = QStringLiteral("%s is already selected");
    m_frame.Start();
    ASSERT_EQ(m_frame.UserList()->item(0)->text(), QStringLiteral("Room 4"));

    Highlight(*m_frame.UserList(), {QStringLiteral("Room 4"), kAnna});
    EXPECT_TRUE(Button("btnSelect")->isEnabled());
    m_frame.Select();
    EXPECT_EQ(test::ListCaptions(*m_frame.PickedList()), QStringList({QStringLiteral("Room 4"), kAnna}));
    // Nothing highlighted is left to pick, so the button goes off, while Delete all comes on
    // because the picked list has entries.
    EXPECT_FALSE(Button("btnSelect")->isEnabled());
    EXPECT_TRUE(Button("btnDeleteAll")->isEnabled());
    EXPECT_TRUE(IsGrey(*m_frame.UserList(), kAnna));
    EXPECT_FALSE(IsGrey(*m_frame.UserList(), kAdmin));

    test::ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrOk);
    // Grey is only a colour: a picked user can still be highlighted, and picking it again brings
    // the message instead of a second entry.
    Highlight(*m_frame.UserList(), {kAnna});
    m_frame.Select();
    ASSERT_EQ(dialogs.Calls().size(), 1u);
    // The %s of the text becomes the name, giving "Anna Lindqvist is already selected".
    EXPECT_EQ(dialogs.Calls().front().text, kAnna + QStringLiteral(" is already selected"));
    EXPECT_EQ(m_frame.PickedList()->count(), 2);
    const QList<const TZVSelectItem*> picked = m_frame.GetSelected();
    ASSERT_EQ(picked.size(), 2);
    // The kind tells the entries apart, since the ID of a custom entry is the caller's number and
    // could equal a user's ID.
    EXPECT_EQ(picked[0]->Kind, TframeSelectUsers::kCustomKind);
    EXPECT_EQ(picked[0]->ID, 7);
    EXPECT_EQ(picked[1]->Kind, TframeSelectUsers::kUserKind);
    EXPECT_EQ(picked[1]->ID, m_frameData.LoginUser().ID());
}

TEST_F(UserPickerTest, PicksOutliveAUnitChangeAndShowGreyWhereTheUserIsMemberToo)
{
    m_frame.Start();
    Highlight(*m_frame.UserList(), {kAnna, kAdmin});
    m_frame.Select();
    // anna has two units, so the other one is index 1 when 0 is current, and 0 otherwise.
    const int other = Units()->currentIndex() == 0 ? 1 : 0;
    ChooseUnit(other);
    EXPECT_EQ(m_frame.GetCurrentUnitID(), Units()->itemData(other).toInt());
    QStringList picked = test::ListCaptions(*m_frame.PickedList());
    // Sorted because the order of the picks is not what is tested here.
    picked.sort();
    EXPECT_EQ(picked, QStringList({kAnna, kAdmin}));
    // Has to hold before IsGrey is asked, which needs the name in the list. The grey mark is
    // worked out again for the new unit's list from the picks that were kept.
    ASSERT_TRUE(test::ListCaptions(*m_frame.UserList()).contains(kAnna));
    EXPECT_TRUE(IsGrey(*m_frame.UserList(), kAnna));
}

TEST_F(UserPickerTest, DeselectRemovesEveryHighlightedLineAndDeleteAllTheRest)
{
    // Picks can be added before Start and are still there after it.
    m_frame.AddSelectedUsers(
        {{QStringLiteral("A"), 1}, {QStringLiteral("B"), 2}, {QStringLiteral("C"), 3}, {QStringLiteral("D"), 4}});
    m_frame.Start();
    Highlight(*m_frame.PickedList(), {QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    ASSERT_TRUE(Button("btnDeselect")->isEnabled());
    // One key press removes all three highlighted lines. A is the one left and becomes the current
    // row, so the keyboard still has a line to work on.
    QTest::keyClick(m_frame.PickedList(), Qt::Key_Delete);
    EXPECT_EQ(test::ListCaptions(*m_frame.PickedList()), QStringList({QStringLiteral("A")}));
    EXPECT_EQ(m_frame.PickedList()->currentRow(), 0);
    Button("btnDeleteAll")->click();
    EXPECT_EQ(m_frame.PickedList()->count(), 0);
    EXPECT_FALSE(Button("btnDeleteAll")->isEnabled());
    EXPECT_FALSE(Button("btnDeselect")->isEnabled());
}

TEST_F(UserPickerTest, WithoutCanSelectNothingMoves)
{
    m_frame.AddSelectedUsers({{QStringLiteral("A"), 1}});
    m_frame.Start();
    // Switched off after Start, so the lists are filled and both get a highlight; the buttons are
    // off in spite of that.
    m_frame.SetCanSelect(false);
    Highlight(*m_frame.UserList(), {kAnna});
    Highlight(*m_frame.PickedList(), {QStringLiteral("A")});
    for (const char* name : {"btnSelect", "btnDeselect", "btnDeleteAll"})
        EXPECT_FALSE(Button(name)->isEnabled()) << name;
    QTest::keyClick(m_frame.UserList(), Qt::Key_Insert);
    QTest::keyClick(m_frame.PickedList(), Qt::Key_Delete);
    // The keys and this direct call go past the disabled buttons, so each path has to check the
    // setting itself.
    m_frame.ClearPicked();
    EXPECT_EQ(test::ListCaptions(*m_frame.PickedList()), QStringList({QStringLiteral("A")}));
}

TEST_F(UserPickerTest, SingleChoiceGivesTheFocusedUserOnly)
{
    m_frame.SetMultiSelect(false);
    m_frame.Start();
    EXPECT_TRUE(m_frame.GetSelected().isEmpty());
    // The frame itself is never shown, so isVisible() would be false in any case; isVisibleTo
    // answers whether the panel would show along with the frame.
    EXPECT_FALSE(m_frame.findChild<QFrame*>(QStringLiteral("pnlRight"))->isVisibleTo(&m_frame));
    EXPECT_EQ(m_frame.width(), 275);

    const int anna = test::ListCaptions(*m_frame.UserList()).indexOf(kAnna);
    // Moves only the current row. In single mode no row gets selected, and the answer comes from
    // the current row instead.
    m_frame.UserList()->setCurrentRow(anna);
    EXPECT_TRUE(m_frame.UserList()->selectedItems().isEmpty());
    EXPECT_FALSE(Button("btnSelect")->isEnabled());
    EXPECT_FALSE(Button("btnProperties")->isEnabled());
    // Has no effect in single mode: there is no picked list to fill.
    m_frame.Select();
    EXPECT_EQ(m_frame.PickedList()->count(), 0);
    EXPECT_EQ(Names(m_frame.GetSelected()), QStringList({kAnna}));
}

TEST_F(UserPickerTest, StartBringsBackTheUnitsStoredPicksWithTheirKinds)
{
    m_frame.AddSelectedCustomItem(QStringLiteral("Room 4"), 7, -1);
    m_frame.Start(); // stores Room 4 for the unit
    Highlight(*m_frame.UserList(), {kAnna});
    m_frame.Select();
    ASSERT_EQ(m_frame.PickedList()->count(), 2);

    // The second Start goes back to what the first one stored. anna was picked after that, so she
    // is gone, while Room 4 returns with its kind and ID.
    m_frame.Start();
    const QList<const TZVSelectItem*> picked = m_frame.GetSelected();
    ASSERT_EQ(Names(picked), QStringList({QStringLiteral("Room 4")}));
    EXPECT_EQ(picked.front()->Kind, TframeSelectUsers::kCustomKind);
    EXPECT_EQ(picked.front()->ID, 7);
}

// The rows of the property dialog that ShowProperties opens, closed as soon as it shows.
QStringList PropertyRows(TframeSelectUsers& frame, const TZVSelectItem& entry, QString& caption)
{
    QStringList rows;
    // Queued before the call below, which stays in the dialog's own event loop; the timer fires
    // there, when the dialog is the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmProperty*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        caption = dialog->windowTitle();
        // Joins the two columns again, so a row with "Init" and "AL" is compared as "Init=AL".
        for (int row = 0; row < dialog->List()->topLevelItemCount(); ++row)
            rows << dialog->List()->topLevelItem(row)->text(0) + u'=' + dialog->List()->topLevelItem(row)->text(1);
        dialog->reject();
    });
    frame.ShowProperties(entry);
    return rows;
}

TEST_F(UserPickerTest, PropertiesShowAUsersInitialsAndTitleAndOtherEntriesOnlyTheirName)
{
    QString caption;
    // The frame has not been started and the entry is in none of its lists: the properties are
    // found from the entry's kind and ID alone.
    const TZVSelectItem user{TframeSelectUsers::kUserKind, m_frameData.LoginUser().ID(), kAnna, -1};
    EXPECT_EQ(PropertyRows(m_frame, user, caption), QStringList({"Init=AL", "Title=Distriktsläkare", "Name=Anna Lindqvist"}));
    EXPECT_EQ(caption, QStringLiteral("User properties"));
    const TZVSelectItem room{TframeSelectUsers::kCustomKind, 7, QStringLiteral("Room 4"), -1};
    EXPECT_EQ(PropertyRows(m_frame, room, caption), QStringList({"Name=Room 4"}));
    EXPECT_EQ(caption, QStringLiteral("Custom"));
}

} // namespace
} // namespace qor
