#include "MainWindowFixture.h"

#include <QPointer>
#include <QSignalSpy>

namespace qor::test {
namespace {

// The main popup menu while a casebook shows the test module's edit frame.
class MainPopupMenuTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        ShowAndLogIn(QStringLiteral("anna"));
        Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(1));
        m_frame = qobject_cast<TShellEditFrame*>(Window().ActiveContainer()->GetActiveFrame());
        ASSERT_NE(m_frame, nullptr);
        m_moduleMenu.setObjectName(QStringLiteral("mnuLab"));
        m_result = m_moduleMenu.addAction(QStringLiteral("New lab result"));
        m_result->setObjectName(QStringLiteral("actLabResult"));
        m_moduleMenu.addSeparator()->setObjectName(QStringLiteral("sepLab"));
        m_print = m_moduleMenu.addAction(QStringLiteral("Print labels"));
        m_print->setObjectName(QStringLiteral("actLabLabels"));
        m_print->setEnabled(false);
    }

    QMenu& Popup() { return *Control<QMenu>(Window(), "MainPopupMenu"); }
    // What a right click shows: the popup's entries as they stand when it opens.
    QStringList Open()
    {
        QMetaObject::invokeMethod(&Popup(), "aboutToShow");
        QStringList entries;
        for (const QAction* entry : Popup().actions()) {
            if (entry->isVisible())
                entries.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
        }
        return entries;
    }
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

TEST_F(MainPopupMenuTest, TheWindowsEntriesComeFirstAndTheFramesModuleMenuJoinsThem)
{
    m_frame->moduleMenu = &m_moduleMenu;

    EXPECT_EQ(Open(), (QStringList{"-", "Cu&t\tCtrl+X", "&Copy\tCtrl+C", "&Paste\tCtrl+V", "Select &All\tCtrl+A", "-",
                                   "Cop&y Link", "P&aste Link", "Send to", "-", "Split horizontally",
                                   "Split vertically", "No split", "Shift contents", "Split up", "-", "Refresh", "-",
                                   "New lab result", "-", "Print labels"}))
        << "\"New\" stays hidden without an overview panel";
    const QList<QAction*> merged = Merged();
    ASSERT_EQ(merged.size(), 3);
    EXPECT_EQ(merged[0]->objectName(), QStringLiteral("actLabResult_Merge"));
    EXPECT_FALSE(merged[2]->isEnabled()) << "a copy keeps the state of its entry";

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
    EXPECT_EQ(Merged(), first) << "opened again for the same frame, the copies stay";

    const QPointer<QAction> firstCopy = first.value(0);
    m_frame->menuChanged = true;
    Open();
    EXPECT_EQ(Merged().size(), 3);
    EXPECT_TRUE(firstCopy.isNull()) << "a frame that says its menu changed is merged anew";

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
    m_frame->copyDecision = !before;
    Open();
    EXPECT_EQ(copy.isEnabled(), !before);
}

} // namespace
} // namespace qor::test
