/*
 * Checks which page DesktopHelpService opens for a help context, using a temporary help folder.
 * The file URLs it hands to the desktop are caught by a handler, so no browser starts, and message
 * boxes are scripted. A context without its own page falls back to the default page; with no page
 * at all, a message appears only for a debug start.
 */
#include "HelpService.h"

#include "ScriptedDialogs.h"
#include "ZVFrameData.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qor {
namespace {

// Takes the file URLs the desktop services would open.
class UrlCatcher final : public QObject {
    Q_OBJECT

public:
    // The handler is registered for the whole process and called by its name, so Open must stay a
    // slot and the destructor must take the handler away again.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QStringList files;

public slots:
    void Open(const QUrl& url) { files.append(url.toLocalFile()); }
};

class HelpServiceTest : public ::testing::Test {
protected:
    void AddPage(const QString& name)
    {
        QFile page(QDir(m_folder.path()).filePath(name));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html></html>");
    }
    QString Page(const QString& name) const { return QDir(m_folder.path()).filePath(name); }

    // Declared before m_help, whose initializer reads its path.
    QTemporaryDir m_folder;
    DesktopHelpService m_help{m_folder.path()};
    UrlCatcher m_catcher;
    test::ScriptedDialogs m_dialogs;
};

TEST_F(HelpServiceTest, OpensTheContextsPageElseTheDefaultPage)
{
    AddPage(QStringLiteral("index.html"));
    AddPage(QStringLiteral("18004.html"));
    m_help.ShowHelpTopic(18004);
    // 33 has no page and 0 is no context; both end at index.html.
    m_help.ShowHelpTopic(33);
    m_help.ShowHelpTopic(0);
    EXPECT_EQ(m_catcher.files, (QStringList{Page("18004.html"), Page("index.html"), Page("index.html")}));
    EXPECT_TRUE(m_dialogs.Calls().empty());
}

// Without any page only a session started from the debug start list learns the missing context.
TEST_F(HelpServiceTest, WithoutPagesADebugStartIsShownTheContextNumber)
{
    for (const bool debugStart : {false, true}) {
        TZVFrameData frameData;
        frameData.SetDebugStart(debugStart);
        // Scripted for the debug round alone, so the first round must stay silent.
        if (debugStart)
            m_dialogs.AnswerMessage(mrOk);
        m_help.ShowHelpTopic(18004);
        EXPECT_TRUE(m_catcher.files.isEmpty());
        // m_dialogs lives through both rounds and its count adds up: 0 after the first, 1 after
        // the second.
        ASSERT_EQ(m_dialogs.Calls().size(), debugStart ? 1u : 0u) << debugStart;
    }
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("18004"));
    EXPECT_EQ(m_dialogs.Calls()[0].type, MsgDlgType::mtCustom);
    EXPECT_EQ(m_dialogs.Calls()[0].buttons, mbOK);
}

// The program's own help folder ships its default page.
TEST(DefaultHelpService, TheProgramsHelpFolderHasADefaultPage)
{
    // Built without a folder, the service uses the one beside the program; context 0 gives the
    // default page.
    const QString page = DesktopHelpService().PagePath(0);
    EXPECT_EQ(page, QCoreApplication::applicationDirPath() + QStringLiteral("/QorHelp/index.html"));
    EXPECT_TRUE(QFile::exists(page));
}

} // namespace
} // namespace qor

#include "HelpServiceTest.moc"
