/*
 * Tests the user picker dialog from its caller's side: set it up, show it, act in it, then read
 * the result. Run hands an action to the next modal dialog and blocks in exec, so the action works
 * on the shown dialog and has to close it. State that holds only while the dialog is shown is
 * copied into locals by the action and checked after Run returns, whereas the chosen entries can
 * still be read from the closed dialog. The duplicate test builds a dialog for each case; the
 * others share the fixture's.
 */
#include "FrameDataServerFixture.h"
#include "ModalDialogs.h"
#include "RecordedHelp.h"
#include "ScriptedDialogs.h"
#include "USelectUsers.h"
#include "UserPickerTestSupport.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::kAnna;
using test::Names;

// The dialog of anna at Norrby on the demo server.
class SelectUsersDialogTest : public test::FrameDataServerTest {
protected:
    void SetUp() override
    {
        FrameDataServerTest::SetUp();
        StartSessionAs(QStringLiteral("anna"));
    }

    // Shows the dialog modally, runs act while it is shown (act closes it) and answers the result.
    int Run(const std::function<void(TfrmSelectUsers&)>& act)
    {
        // The action is registered before exec, because exec does not return until the dialog has
        // closed.
        test::OnNextModal<TfrmSelectUsers>(act);
        return m_dialog.exec();
    }
    QPushButton& Ok() const { return *m_dialog.findChild<QPushButton*>(QStringLiteral("btnOK")); }
    QWidget& BottomPanel() const { return *m_dialog.findChild<QWidget*>(QStringLiteral("pnlBottom")); }
    void Mark(const QString& name) const
    {
        QListWidget& users = *m_dialog.Users().UserList();
        // The name must be in the list, as front() on an empty result is undefined. Becoming the
        // current item is what counts in single mode; in two-list mode the highlight is what
        // Select picks from.
        users.setCurrentItem(users.findItems(name, Qt::MatchExactly).front(), QItemSelectionModel::ClearAndSelect);
    }

    // Constructed with the fixture, so before SetUp starts the session. The dialog therefore has
    // to read the session's unit and users when it is shown, not in its constructor.
    TfrmSelectUsers m_dialog{m_frameData};
};

TEST_F(SelectUsersDialogTest, TheClientAreaIsTheFrameAboveTheBottomPanelInBothModes)
{
    // The fixture's dialog is reused for the second round, so this also covers switching from two
    // lists back to one after a showing.
    for (const auto& [multiSelect, width] : {std::pair{true, 475}, std::pair{false, 275}}) {
        SCOPED_TRACE(multiSelect);
        m_dialog.SetMultiSelect(multiSelect);
        QSize shown;
        Run([&](TfrmSelectUsers& dialog) {
            // The size is taken while the dialog is shown, when the layout for the current mode
            // has been applied.
            shown = dialog.size();
            dialog.reject();
        });
        EXPECT_EQ(shown.width(), width);
        EXPECT_EQ(m_dialog.Users().width(), width);
        // The frame and the bottom panel together fill the height with no gap: the panel starts at
        // the y position where the frame ends.
        EXPECT_EQ(shown.height(), m_dialog.Users().height() + BottomPanel().height());
        EXPECT_EQ(BottomPanel().y(), m_dialog.Users().height());
    }
}

TEST_F(SelectUsersDialogTest, TheWindowFollowsTheFrameWhileShown)
{
    QList<QSize> sizes;
    Run([&](TfrmSelectUsers& dialog) {
        for (const QSize frame : {QSize(520, 400), QSize(300, 250)}) {
            dialog.Users().resize(frame);
            // Read directly after the resize, without returning to the event loop, so the window
            // has to follow at once. A frame of 520 by 400 gives a window 520 wide and 400 plus
            // the panel's height tall.
            sizes << dialog.size();
        }
        dialog.reject();
    });
    const int bottom = BottomPanel().height();
    EXPECT_EQ(sizes, QList<QSize>({QSize(520, 400 + bottom), QSize(300, 250 + bottom)}));
}

TEST_F(SelectUsersDialogTest, ShowingListsTheSessionUnitsUsersWithTheFocusThere)
{
    QStringList users;
    bool focused = false;
    Run([&](TfrmSelectUsers& dialog) {
        QListWidget& list = *dialog.Users().UserList();
        for (int row = 0; row < list.count(); ++row)
            users << list.item(row)->text();
        // focusWidget() of the dialog names the child that holds the focus within this window,
        // even when the window itself is not the active one, so the check does not depend on the
        // desktop.
        focused = dialog.focusWidget() == &list;
        dialog.reject();
    });
    EXPECT_TRUE(users.contains(kAnna));
    EXPECT_TRUE(focused);
}

TEST_F(SelectUsersDialogTest, SingleModeAnswersTheMarkedUserOrNothing)
{
    m_dialog.SetMultiSelect(false);
    const int result = Run([&](TfrmSelectUsers& dialog) {
        // Showing the list does not count as a choice: until a user is marked the result is empty.
        EXPECT_TRUE(dialog.GetSelectedUsers().isEmpty());
        Mark(kAnna);
        Ok().click();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(Names(m_dialog.GetSelectedUsers()), QStringList({kAnna}));
}

TEST_F(SelectUsersDialogTest, PreselectedUsersAndCallerEntriesAreTheResultInTwoListMode)
{
    m_dialog.SetMultiSelect(true);
    m_dialog.AddSelectedUsers({{kAnna, m_frameData.LoginUser().ID()}});
    const int picture = m_dialog.AddImage(QPixmap(16, 16));
    // The returned reference is the dialog's own entry, so the picture index set afterwards shows
    // up in the result checked below.
    TZVSelectItem& room = m_dialog.AddSelectedItem(QStringLiteral("Room 4"), 7);
    room.ImageIndex = picture;
    Run([](TfrmSelectUsers& dialog) { dialog.accept(); });

    const QList<const TZVSelectItem*> chosen = m_dialog.GetSelectedUsers();
    ASSERT_EQ(Names(chosen), QStringList({kAnna, QStringLiteral("Room 4")}));
    EXPECT_EQ(chosen[0]->Kind, TframeSelectUsers::kUserKind);
    EXPECT_EQ(chosen[0]->ID, m_frameData.LoginUser().ID());
    EXPECT_EQ(chosen[1]->Kind, TframeSelectUsers::kCustomKind);
    EXPECT_EQ(chosen[1]->ID, 7);
    // The first picture the caller adds gets index 1, not 0.
    EXPECT_EQ(chosen[1]->ImageIndex, 1);
}

TEST_F(SelectUsersDialogTest, WithoutCanSelectOnlyCancelIsLeft)
{
    m_dialog.SetCanSelect(false);
    EXPECT_FALSE(Ok().isEnabled());
    const int result = Run([&](TfrmSelectUsers& dialog) {
        Mark(kAnna);
        // Called directly, past the buttons, to show that Select itself refuses while selecting is
        // off.
        dialog.Users().Select();
        EXPECT_EQ(dialog.Users().PickedList()->count(), 0);
        dialog.reject();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    m_dialog.SetCanSelect(true);
    EXPECT_TRUE(Ok().isEnabled());
}

TEST_F(SelectUsersDialogTest, ChoosingAChosenEntryAgainShowsTheDuplicateMessageAsGiven)
{
    // One format has a %s that is replaced by the user's name; the other has none and must appear
    // unchanged.
    struct Case {
        QString format;
        QString shown;
    };
    for (const Case& c :
         {Case{QStringLiteral("The receiver %s is already in the list"),
               QStringLiteral("The receiver ") + kAnna + QStringLiteral(" is already in the list")},
          Case{QStringLiteral("That user is already selected"), QStringLiteral("That user is already selected")}}) {
        SCOPED_TRACE(c.format.toStdString());
        // A new dialog for each case keeps the picks and the message text of the first case out of
        // the second.
        TfrmSelectUsers dialog(m_frameData);
        dialog.SetDuplicateMessage(c.format);
        dialog.AddSelectedUsers({{kAnna, m_frameData.LoginUser().ID()}});
        test::ScriptedDialogs messages;
        // The answer is prepared before the dialog runs, since the message comes up inside the
        // action.
        messages.AnswerMessage(mrOk);
        test::OnNextModal<TfrmSelectUsers>([&](TfrmSelectUsers& shown) {
            QListWidget& users = *shown.Users().UserList();
            users.setCurrentItem(users.findItems(kAnna, Qt::MatchExactly).front(), QItemSelectionModel::ClearAndSelect);
            shown.Users().Select();
            shown.reject();
        });
        dialog.exec();
        ASSERT_EQ(messages.Calls().size(), 1u);
        EXPECT_EQ(messages.Calls().front().text, c.shown);
        // The refused duplicate leaves the list as it was, with the one preselected entry.
        EXPECT_EQ(dialog.GetSelectedUsers().size(), 1);
    }
}

TEST_F(SelectUsersDialogTest, SetUpReachesTheFrame)
{
    m_dialog.SetShowUnits(false);
    m_dialog.SetOwnUnitsOnly(false);
    m_dialog.SetSelectedCaption(QStringLiteral("Select user"));
    int loads = 0;
    m_dialog.SetOnLoadUsers([&](TframeSelectUsers& frame) {
        ++loads;
        frame.AddCustomItem(QStringLiteral("Room 4"), 7);
    });
    // Starts as true, so the check below also fails if the action never ran.
    bool unitsVisible = true;
    int units = 0;
    QString firstUser;
    Run([&](TfrmSelectUsers& dialog) {
        // isVisible() has to be asked while the dialog is shown, because the children of a closed
        // dialog are never visible.
        unitsVisible = dialog.findChild<QWidget*>(QStringLiteral("pnlUnits"))->isVisible();
        units = dialog.findChild<QComboBox*>(QStringLiteral("cbUnits"))->count();
        firstUser = dialog.Users().UserList()->item(0)->text();
        dialog.reject();
    });
    EXPECT_FALSE(unitsVisible);
    EXPECT_EQ(units, 3); // every unit, not only anna's two
    // The load callback runs once for a showing; a second run would add Room 4 twice.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(firstUser, QStringLiteral("Room 4"));
}

TEST_F(SelectUsersDialogTest, HelpShowsThePickersTopic)
{
    // Has to exist before the Help button is clicked, so that the request is recorded.
    test::RecordedHelp help;
    Run([](TfrmSelectUsers& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("btnHelp"))->click();
        dialog.reject();
    });
    EXPECT_EQ(help.contexts, QList<int>{15});
}

} // namespace
} // namespace qor
