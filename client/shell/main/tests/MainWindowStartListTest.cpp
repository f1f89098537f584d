/*
 * Checks the lists of commands a new login can replay: the one written by the save-and-exit action
 * and a debug list written by the test itself. Each test gets a list in place, through
 * act01SaveJob or WriteLines, logs in, and advances the manual timers so that the replay runs.
 * What counts afterwards is which containers are open and whether the file is still there.
 */
#include "MainWindowFixture.h"
#include "StartList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>

namespace qor::test {
namespace {

class StartListWindowTest : public ContainerTest {
protected:
    QString AutoRunPath() const { return m_home.path() + QStringLiteral("/Kavlen/Qor/") + QLatin1String(kAutoRunFileName); }
    QString DebugPath() const { return m_home.path() + QStringLiteral("/Kavlen/Qor/") + QLatin1String(kDebugStartFileName); }

    // The window closes; a new one logs in as the user.
    void LogInAgainAs(const QString& userName)
    {
        m_window.reset();
        ShowAndLogIn(userName);
    }

    void RunReplay()
    {
        // Small steps instead of one jump of 2000, so that a timer started during one step can
        // come due in a later one.
        for (int step = 0; step < 20; ++step)
            m_timers.Advance(100);
    }

    static void WriteLines(const QString& path, const QStringList& lines)
    {
        // The debug list is written before the first login, so its folder may not exist yet.
        QDir().mkpath(QFileInfo(path).absolutePath());
        WriteStartListFile(path, lines);
    }
};

TEST_F(StartListWindowTest, SaveWorkAndExitWritesTheOpenContainersAndTheNextLoginReplaysThem)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const TUserRec session = Window().UserRec();
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + ShellEditCommand(2));
    // My work is made active before saving, so its line comes last in the file and the replay ends
    // on index 0.
    Window().ExecuteCommand(OpenCommand(0, 0));

    Trigger("act01SaveJob");

    EXPECT_FALSE(Window().isVisible());
    // The first line ties the list to one user and unit. Only the casebook line ends in a frame
    // command, as My work has no frames open.
    EXPECT_EQ(ReadStartListFile(AutoRunPath()),
              (QStringList{QStringLiteral("AutoRun:%1:%2").arg(session.userId).arg(session.unitId),
                           QStringLiteral("Journal:%1:%2#NoPopUp#%3").arg(m_primaryCare).arg(m_maerta).arg(ShellEditCommand(2)),
                           QStringLiteral("Journal:0:0#NoPopUp#")}));

    LogInAgainAs(QStringLiteral("anna"));
    RunReplay();

    EXPECT_FALSE(QFile::exists(AutoRunPath()));
    ASSERT_EQ(Window().ContainerCount(), 2);
    EXPECT_EQ(Window().ActiveIndex(), 0) << "the container active when saved is shown last";
    EXPECT_EQ(Window().ContainerAt(1)->GetOpenFramesCommand(true, false), ShellEditCommand(2));
}

TEST_F(StartListWindowTest, ARefusedCloseKeepsTheFileForTheNextLogin)
{
    ShowAndLogIn(QStringLiteral("anna"));
    OpenModifiedFrame(m_primaryCare, m_maerta);
    // Answers the question that the modified frame raises on closing; the list is kept although
    // the close fails.
    m_dialogs.AnswerMessage(mrNo);

    Trigger("act01SaveJob");

    EXPECT_TRUE(Window().isVisible());
    EXPECT_TRUE(QFile::exists(AutoRunPath()));
}

TEST_F(StartListWindowTest, AnotherUserReplaysNothingAndLeavesTheFile)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const TUserRec anna = Window().UserRec();
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Trigger("act01SaveJob");

    LogInAgainAs(QStringLiteral("mads"));
    RunReplay();

    EXPECT_NE(Window().UserRec().userId, anna.userId);
    // The one container is the new user's own My work.
    EXPECT_EQ(Window().ContainerCount(), 1);
    EXPECT_TRUE(QFile::exists(AutoRunPath()));
}

TEST_F(StartListWindowTest, TheDebugListShowsTheDebugMenuSkipsDashLinesAndStopsAtAStrangeLine)
{
    // Of the three open commands only the second takes effect: the first has a dash, the third
    // follows the strange line. With My work that makes 2 containers.
    WriteLines(DebugPath(), {QStringLiteral("login;anna"), QStringLiteral("-") + OpenCommand(m_childHealth, m_maerta),
                             QStringLiteral("debugmenuon"), OpenCommand(m_primaryCare, m_maerta), QStringLiteral("Strange"),
                             OpenCommand(m_schoolHealth, m_maerta)});

    ShowAndLogIn(QStringLiteral("anna"));
    RunReplay();

    EXPECT_TRUE(FrameData()->DebugStart());
    EXPECT_TRUE(Control<QMenu>(Window(), "mnuDebug")->menuAction()->isVisible());
    ASSERT_EQ(Window().ContainerCount(), 2) << "the dash line is skipped and the replay waits at the strange line";
    EXPECT_EQ(Window().ActiveContainer()->Party().JournalTypeID(), m_primaryCare);
    EXPECT_TRUE(QFile::exists(DebugPath())) << "the debug list is never deleted";
}

TEST_F(StartListWindowTest, WithoutAStartListTheDebugMenuStaysHidden)
{
    ShowAndLogIn(QStringLiteral("anna"));

    EXPECT_FALSE(FrameData()->DebugStart());
    EXPECT_FALSE(Control<QMenu>(Window(), "mnuDebug")->menuAction()->isVisible());
    EXPECT_EQ(Window().findChild<Timer*>(QStringLiteral("tmrStartMacro"))->IsActive(), false);
}

} // namespace
} // namespace qor::test
