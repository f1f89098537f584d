/*
 * Opens the main popup menu of a logged-in window over a casebook's edit frame and checks what it
 * offers. One fixture only emits the menu's aboutToShow signal and reads the entries. The fixture
 * derived from it sends context menu events to widgets, so the way from the click through the
 * frame to the popup is covered too. The module's menu is built by the fixture and joins the popup
 * once a test sets it on the frame; its copies are recognised by the ending _Merge in their object
 * names.
 */
#include "MainWindowFixture.h"
#include "ZVMiniFrame.h"

#include <QContextMenuEvent>
#include <QPixmap>
#include <QPointer>
#include <QSignalSpy>

namespace qor::test {
namespace {

// The main popup menu while a casebook shows the test module's edit frame.
class MainPopupMenuTest : public ContainerTest {
protected:
    // The order counts: the login comes before the commands, and the casebook must be open before
    // its active container can be asked for the edit frame. If there is no such frame, the fatal
    // assertion ends the set-up and the test body does not run.
    void SetUp() override
    {
        ContainerTest::SetUp();
        ShowAndLogIn(QStringLiteral("anna"));
        Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));
        m_frame = qobject_cast<TShellEditFrame*>(Window().ActiveContainer()->GetActiveFrame());
        ASSERT_NE(m_frame, nullptr);
        // The object names matter, because a copy is named after its entry: actLabResult comes
        // back from the popup as actLabResult_Merge.
        m_moduleMenu.setObjectName(QStringLiteral("mnuLab"));
        m_result = m_moduleMenu.addAction(QStringLiteral("New lab result"));
        m_result->setObjectName(QStringLiteral("actLabResult"));
        m_moduleMenu.addSeparator()->setObjectName(QStringLiteral("sepLab"));
        m_print = m_moduleMenu.addAction(QStringLiteral("Print labels"));
        m_print->setObjectName(QStringLiteral("actLabLabels"));
        // Disabled so that a test can tell whether the copy takes over the state of its entry.
        m_print->setEnabled(false);
    }

    QMenu& Popup() { return *Control<QMenu>(Window(), "MainPopupMenu"); }
    // What a right click shows: the popup's entries as they stand when it opens.
    QStringList Open()
    {
        // Emitting the signal by name runs the handlers that prepare the menu without showing it,
        // so no popup is left to be closed afterwards.
        QMetaObject::invokeMethod(&Popup(), "aboutToShow");
        QStringList entries;
        for (const QAction* entry : Popup().actions()) {
            if (entry->isVisible())
                entries.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
        }
        return entries;
    }
    // The copies in menu order, separators included, so the set-up's menu gives three: two entries
    // and the line between them. Hidden copies count here, unlike in Open().
    QList<QAction*> Merged()
    {
        QList<QAction*> merged;
        for (QAction* entry : Popup().actions()) {
            if (entry->objectName().endsWith(QLatin1String("_Merge")))
                merged.append(entry);
        }
        return merged;
    }

    TShellEditFrame* m_frame = nullptr;
    QMenu m_moduleMenu;
    QAction* m_result = nullptr;
    QAction* m_print = nullptr;
};

// A mini frame of an overview that counts the new items it was asked for.
class CountingMiniFrame final : public TZVMiniFrame {
public:
    using TZVMiniFrame::TZVMiniFrame;
    // Creates nothing; the count shows that triggering the popup's entry reached this very frame.
    void NewItem() override { ++newItems; }
    int newItems = 0;
    bool ownMenu = false;
    int ownMenus = 0;

protected:
    // With ownMenu set the event is accepted here, so Qt does not pass it on to the parent and the
    // main popup is not reached. Otherwise the base class handles the click and ownMenus stays as
    // it is.
    void contextMenuEvent(QContextMenuEvent* event) override
    {
        if (!ownMenu)
            return TZVMiniFrame::contextMenuEvent(event);
        ++ownMenus;
        event->accept();
    }
};

class FramePopupTest : public MainPopupMenuTest {
protected:
    // A popup that a test has opened must be hidden before the base tear-down runs, because the
    // window refuses to close while this menu is open.
    void TearDown() override
    {
        Popup().hide();
        MainPopupMenuTest::TearDown();
    }

    // A right click on a control that leaves it to its frame.
    void RightClick(QWidget& control)
    {
        // sendEvent delivers the click before it returns, so the tests can look at the popup in
        // the next statement. The local and the global position name the same point of the
        // control.
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(2, 2), control.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&control, &click);
    }

    // The container is the parent and deletes the mini frame, so the tests hold only a reference.
    // The caption becomes part of the popup's entry: "lab result" turns into "New lab result"
    // where New is enabled.
    CountingMiniFrame& MiniFrame(bool enabledMark)
    {
        auto* mini = new CountingMiniFrame(Window().ActiveContainer());
        mini->SetCaption(QStringLiteral("lab result"));
        mini->SetModuleId(m_frame->ModuleId());
        mini->SetParty(&Window().ActiveContainer()->GetParty());
        mini->SetEnabledMark(enabledMark);
        mini->setGeometry(0, 0, 120, 40);
        mini->show();
        mini->raise();
        return *mini;
    }
};

TEST_F(FramePopupTest, ARightClickInAFrameOpensTheMainPopupWithItsModuleMenuAndNoNew)
{
    m_frame->moduleMenu = &m_moduleMenu;
    // A plain QWidget ignores a context menu event, and Qt then offers it to the parent, here the
    // edit frame.
    QWidget& plain = *new QWidget(m_frame);
    plain.setGeometry(0, 0, 20, 20);
    plain.show();

    RightClick(plain);

    ASSERT_TRUE(Popup().isVisible());
    EXPECT_EQ(Merged().size(), 3);
    EXPECT_FALSE(Action("act00MakeNew").isVisible());
}

TEST_F(FramePopupTest, AMiniFrameOffersItsModulesNewItemFirst)
{
    CountingMiniFrame& mini = MiniFrame(true);
    TShellTestModule& module = TestModuleOf(*Window().ActiveContainer());
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    module.pictures = {QIcon(picture)};
    mini.SetDataModule(&module);
    mini.SetParams(QStringLiteral("LabMini"));

    RightClick(mini);

    ASSERT_TRUE(Popup().isVisible());
    QAction& makeNew = Action("act00MakeNew");
    EXPECT_EQ(Popup().actions().first(), &makeNew);
    EXPECT_TRUE(makeNew.isVisible());
    ASSERT_TRUE(makeNew.isEnabled());
    EXPECT_EQ(makeNew.text(), "New lab result");
    // QIcon has no comparison operator; equal cache keys mean that both icons share the same
    // contents.
    EXPECT_EQ(makeNew.icon().cacheKey(), module.pictures.first().cacheKey()) << "the module's picture";
    makeNew.trigger();
    EXPECT_EQ(mini.newItems, 1);
}

TEST_F(FramePopupTest, AMiniFrameThatOffersNewWithoutTheEnabledMarkEnablesIt)
{
    CountingMiniFrame& mini = MiniFrame(false);
    mini.SetOffersNew(true);

    RightClick(mini);

    QAction& makeNew = Action("act00MakeNew");
    ASSERT_TRUE(makeNew.isEnabled());
    EXPECT_EQ(makeNew.text(), "New lab result");
    makeNew.trigger();
    EXPECT_EQ(mini.newItems, 1);
}

TEST_F(FramePopupTest, AMiniFrameOfAModuleNotToBeUsedShowsNewDisabled)
{
    CountingMiniFrame& mini = MiniFrame(false);

    RightClick(mini);

    QAction& makeNew = Action("act00MakeNew");
    EXPECT_TRUE(makeNew.isVisible());
    EXPECT_FALSE(makeNew.isEnabled());
    // The caption is left out when the entry is disabled; only the word and its trailing space
    // remain, although the mini frame's caption is "lab result".
    EXPECT_EQ(makeNew.text(), "New ");
}

TEST_F(FramePopupTest, AFrameWithAMenuOfItsOwnKeepsIt)
{
    CountingMiniFrame& mini = MiniFrame(true);
    mini.ownMenu = true;

    RightClick(mini);

    EXPECT_EQ(mini.ownMenus, 1);
    EXPECT_FALSE(Popup().isVisible());
}

TEST_F(FramePopupTest, ARightClickOutsideTheWorkspaceOpensNothing)
{
    // Without a parent there is no container the click could travel up to. The frame is not shown
    // either, but sendEvent delivers to hidden widgets as well.
    CountingMiniFrame outside;
    RightClick(outside);
    EXPECT_FALSE(Popup().isVisible());
}

TEST_F(MainPopupMenuTest, TheWindowsEntriesComeFirstAndTheFramesModuleMenuJoinsThem)
{
    m_frame->moduleMenu = &m_moduleMenu;

    // The last three entries are the copies of the module's menu. The line before them is not a
    // copy, as the count of three below shows.
    EXPECT_EQ(Open(), (QStringList{"-",
                                   "Cu&t\tCtrl+X",
                                   "&Copy\tCtrl+C",
                                   "&Paste\tCtrl+V",
                                   "Select &All\tCtrl+A",
                                   "-",
                                   "Cop&y Link",
                                   "P&aste Link",
                                   "Send to",
                                   "-",
                                   "Split horizontally",
                                   "Split vertically",
                                   "No split",
                                   "Shift contents",
                                   "Split up",
                                   "-",
                                   "Refresh",
                                   "-",
                                   "New lab result",
                                   "-",
                                   "Print labels"}))
        << "\"New\" stays hidden without an overview panel";
    const QList<QAction*> merged = Merged();
    ASSERT_EQ(merged.size(), 3);
    EXPECT_EQ(merged[0]->objectName(), QStringLiteral("actLabResult_Merge"));
    EXPECT_FALSE(merged[2]->isEnabled()) << "a copy keeps the state of its entry";

    // Triggering the copy must reach the original action, since that is the one a module connects
    // its code to.
    QSignalSpy triggered(m_result, &QAction::triggered);
    merged[0]->trigger();
    EXPECT_EQ(triggered.count(), 1);
}

TEST_F(MainPopupMenuTest, TheSameMenuIsMergedOnceAndAnotherReplacesIt)
{
    m_frame->moduleMenu = &m_moduleMenu;
    Open();
    const QList<QAction*> first = Merged();
    Open();
    // The lists hold pointers, so this demands the very same action objects and not merely new
    // ones with equal texts.
    EXPECT_EQ(Merged(), first) << "opened again for the same frame, the copies stay";

    // A QPointer becomes null when its object is deleted. That proves the old copy is destroyed,
    // which comparing addresses could not, as a new action may get the old address.
    const QPointer<QAction> firstCopy = first.value(0);
    m_frame->menuChanged = true;
    Open();
    EXPECT_EQ(Merged().size(), 3);
    EXPECT_TRUE(firstCopy.isNull()) << "a frame that says its menu changed is merged anew";

    // This menu lives only as long as the test body, and the frame holds just its address. Setting
    // moduleMenu to null further down releases it in time and also checks that the copies leave
    // with it.
    QMenu other;
    other.addAction(QStringLiteral("Other module"))->setObjectName(QStringLiteral("actOther"));
    m_frame->moduleMenu = &other;
    Open();
    ASSERT_EQ(Merged().size(), 1);
    EXPECT_EQ(Merged()[0]->text(), QStringLiteral("Other module"));

    m_frame->moduleMenu = nullptr;
    Open();
    EXPECT_TRUE(Merged().isEmpty());
}

// Copy, Cut and Paste follow what the frame decides; an undecided answer leaves them.
TEST_F(MainPopupMenuTest, TheActiveFrameDecidesCopy)
{
    QAction& copy = Action("act02EditCopy");
    const bool before = copy.isEnabled();
    Open();
    EXPECT_EQ(copy.isEnabled(), before);
    // The decision is the opposite of the present state, so the check cannot pass on an action
    // that was left untouched.
    m_frame->copyDecision = !before;
    Open();
    EXPECT_EQ(copy.isEnabled(), !before);
}

} // namespace
} // namespace qor::test
