/*
 * Checks that a click on the help button passes a help context number to the installed help
 * service, and that no key event is involved. The fixture installs a recording service, gives the
 * dialog the context 104015 and puts the button on an inner widget that has none of its own. The
 * click tests flush posted events before they read the recorded contexts, because the help opens
 * only after the click has been handled.
 */
#include "HelpService.h"
#include "ZVHelpButton.h"

#include <QDialog>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace qor {
namespace {

class RecordingHelp final : public HelpService {
public:
    // The service installed before is kept so that the destructor can put it back; otherwise the
    // installed pointer would outlive this recorder.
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
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease || event->type() == QEvent::ShortcutOverride)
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

    // Declared before the dialog, so it is destroyed after the dialog and its button.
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
    // Qt calls slots in the order of connection, so this one runs after any that the button
    // connected while being built. An empty copy therefore shows that the help was still to come.
    QObject::connect(button, &QPushButton::clicked, button, [&] { seenByHandler = help.contexts; });
    button->click();
    QCoreApplication::sendPostedEvents();

    EXPECT_TRUE(seenByHandler.empty());
    EXPECT_EQ(help.contexts.size(), 1u);
}

TEST_F(HelpButtonTest, NearestContextWins)
{
    // The inner widget lies between the button and the dialog, so 2005 hides the dialog's 104015.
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

} // namespace
} // namespace qor
