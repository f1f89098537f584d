#include "HelpService.h"
#include "ZVHelpButton.h"

#include "AppFolders.h"
#include "ScopedEnv.h"

#include <QDesktopServices>
#include <QDialog>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qor {
namespace {

class RecordingHelp final : public HelpService {
public:
    RecordingHelp() : m_previous(InstallHelpService(this)) {}
    ~RecordingHelp() override { InstallHelpService(m_previous); }

    void ShowHelpTopic(int context) override { contexts.push_back(context); }

    std::vector<int> contexts;

private:
    HelpService* m_previous;
};

// Counts key events anywhere in the application.
class KeyEventCounter final : public QObject {
public:
    KeyEventCounter() { qApp->installEventFilter(this); }
    ~KeyEventCounter() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
            event->type() == QEvent::ShortcutOverride)
            ++count;
        return false;
    }

    int count = 0;
};

class HelpButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetHelpContext(&dialog, 104015);
        auto* layout = new QVBoxLayout(&dialog);
        inner = new QWidget(&dialog);
        layout->addWidget(inner);
        button = new TZVHelpButton(inner);
        button->setObjectName(QStringLiteral("btnHelp"));
        dialog.show();
    }

    RecordingHelp help;
    QDialog dialog;
    QWidget* inner = nullptr;
    TZVHelpButton* button = nullptr;
};

TEST_F(HelpButtonTest, CaptionIsHelp)
{
    EXPECT_EQ(dialog.findChild<QPushButton*>(QStringLiteral("btnHelp"))->text(), QStringLiteral("Help"));
}

TEST_F(HelpButtonTest, ClickOpensTheFormsHelpWithoutAnyKeyEvent)
{
    KeyEventCounter keys;
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(help.contexts, std::vector<int>{104015});
    EXPECT_EQ(keys.count, 0);
}

TEST_F(HelpButtonTest, FormHandlersRunBeforeTheHelpOpens)
{
    std::vector<int> seenByHandler;
    QObject::connect(button, &QPushButton::clicked, button, [&] { seenByHandler = help.contexts; });
    button->click();
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(seenByHandler.empty());
    EXPECT_EQ(help.contexts.size(), 1u);
}

TEST_F(HelpButtonTest, NearestContextWins)
{
    SetHelpContext(inner, 2005);
    button->click();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(help.contexts, std::vector<int>{2005});
}

TEST(HelpContextOf, ZeroWithoutAnyContext)
{
    QWidget top;
    QWidget child(&top);
    EXPECT_EQ(HelpContextOf(&child), 0);
    EXPECT_EQ(HelpContextOf(nullptr), 0);
}

TEST(HelpPagePath, PagesLieInTheUsersHelpFolder)
{
    QTemporaryDir home;
    test::ScopedEnv env("QOR_HOME", home.path().toUtf8());
    const QString folder = GetUserAppDataDir() + QStringLiteral("Help/");
    ASSERT_TRUE(folder.startsWith(home.path()));
    EXPECT_EQ(HelpPagePath(18004), folder + QStringLiteral("18004.html"));
    EXPECT_EQ(HelpPagePath(0), folder + QStringLiteral("index.html"));
}

// Takes the URLs the desktop services would open.
class UrlCatcher final : public QObject {
    Q_OBJECT

public:
    explicit UrlCatcher(const QString& scheme) : m_scheme(scheme)
    {
        QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(m_scheme); }

    std::vector<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.push_back(url); }

private:
    QString m_scheme;
};

TEST(DefaultHelpService, OpensTheContextsPage)
{
    QTemporaryDir home;
    test::ScopedEnv env("QOR_HOME", home.path().toUtf8());
    UrlCatcher catcher(QStringLiteral("file"));
    Help().ShowHelpTopic(18004);
    ASSERT_EQ(catcher.urls.size(), 1u);
    EXPECT_EQ(catcher.urls.front().toLocalFile(), HelpPagePath(18004));
}

} // namespace
} // namespace qor

#include "HelpButtonTest.moc"
