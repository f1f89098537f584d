/*
 * Runs the panel inside a shown window with a line edit beside it, so that the focus can enter and
 * leave. A small library form supplies three tab stops and counts the keys it receives. Tests that
 * need a filled window list post the init message first, which also makes the panel active; moving
 * the focus to the outer edit makes it inactive again.
 */
#include "DllFormHost.h"

#include "PluginMessage.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qor {
namespace {

// A library form of three edits with tab indexes 0-2 that counts the key messages it is sent
// and answers whether it used them.
class LibraryForm final : public QWidget {
public:
    explicit LibraryForm(QWidget* host) : QWidget(host)
    {
        auto* layout = new QVBoxLayout(this);
        // The edits are found in the order 2, 0, 1 and reach the list as 0, 1, 2 only through
        // their index property; reversing the found order would give 1, 0, 2.
        for (int index : {2, 0, 1}) {
            auto* edit = new QLineEdit(this);
            edit->setObjectName(QStringLiteral("tab%1").arg(index));
            edit->setProperty(kTabIndexProperty, index);
            layout->addWidget(edit);
        }
    }

    int keysSent = 0;
    bool usesKeys = true;

protected:
    bool event(QEvent* event) override
    {
        if (WinMessageEvent* message = AsWinMessage(event); message && message->Msg() == PluginMessages::kKeyDown) {
            ++keysSent;
            // ForwardKey returns true for the 1 and false for the 0.
            message->SetResult(usesKeys ? 1 : 0);
            return true;
        }
        return QWidget::event(event);
    }
};

class DllFormHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&frame);
        layout->addWidget(before);
        layout->addWidget(host);
        frame.show();
        // ForwardKey sends nothing unless the frame is the active window.
        QApplication::setActiveWindow(&frame);
        host->SetLibraryWindow(form);
    }

    void Post(const char* message, QorMessageParam wParam = 0)
    {
        // Posting only queues the message, so the events are processed before the test looks at
        // the outcome.
        QorPostMessage(host, RegisteredMessage(message), wParam, 0);
        QCoreApplication::processEvents();
    }

    QString Focused() const { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); }

    // Declared first because the widgets below take it as their parent or ancestor; it deletes
    // them with itself.
    QWidget frame;
    QLineEdit* before = new QLineEdit(&frame);
    TDllFormHost* host = new TDllFormHost(&frame);
    LibraryForm* form = new LibraryForm(host);
};

TEST_F(DllFormHostTest, InitCollectsTheLibrarysTabStopsAndFocusesTheFirst)
{
    Post(PluginMessages::kInit);
    ASSERT_EQ(host->Windows().size(), 4);
    EXPECT_EQ(host->Windows().last(), form);
    EXPECT_EQ(Focused(), QStringLiteral("tab0"));
    EXPECT_TRUE(host->IsActive());
    // A second init lists the windows again; first and last stop stay the same.
    Post(PluginMessages::kInit);
    ASSERT_EQ(host->Windows().size(), 8);
    EXPECT_EQ(host->Windows().first()->objectName(), QStringLiteral("tab0"));
    // Index 8 - 2 = 6 is the entry FocusLast picks.
    EXPECT_EQ(host->Windows().at(6)->objectName(), QStringLiteral("tab2"));
}

TEST_F(DllFormHostTest, TabbingIntoTheHostFocusesTheFirstStopAndBacktabbingTheLast)
{
    Post(PluginMessages::kInit);
    before->setFocus();
    // Created after the focus has left, so the first signal it records is the entry by tab: true,
    // then false on leaving, then true for the backtab.
    QSignalSpy active(host, &TDllFormHost::ActiveChanged);
    ASSERT_FALSE(host->IsActive());
    host->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Focused(), QStringLiteral("tab0"));
    before->setFocus();
    EXPECT_FALSE(host->IsActive());
    host->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(Focused(), QStringLiteral("tab2"));
    ASSERT_GE(active.size(), 3);
    EXPECT_EQ(active.at(0).at(0).toBool(), true);
    EXPECT_EQ(active.at(1).at(0).toBool(), false);
}

TEST_F(DllFormHostTest, FocusLastNeedsATabStopBesideTheLibraryWindow)
{
    // A bare widget has no tab stops and lists only itself, and with one entry FocusLast returns
    // before making the panel active.
    host->CollectWindows(new QWidget(&frame));
    ASSERT_EQ(host->Windows().size(), 1);
    before->setFocus();
    host->FocusLast();
    EXPECT_FALSE(host->IsActive());
    EXPECT_EQ(Focused(), before->objectName());
}

TEST_F(DllFormHostTest, ReadyAndCloseMessagesReachTheirSignals)
{
    QSignalSpy ready(host, &TDllFormHost::ReadyToDoReport);
    QSignalSpy close(host, &TDllFormHost::CloseReport);
    Post(PluginMessages::kReadyToDoReport, 1);
    Post(PluginMessages::kReadyToDoReport, 0);
    Post(PluginMessages::kCloseReport);
    ASSERT_EQ(ready.size(), 2);
    EXPECT_TRUE(ready.at(0).at(0).toBool());
    EXPECT_FALSE(ready.at(1).at(0).toBool());
    EXPECT_EQ(close.size(), 1);
}

TEST_F(DllFormHostTest, KeysGoToTheLibraryOnlyWhileTheHostIsActiveInTheActiveWindow)
{
    EXPECT_FALSE(host->ForwardKey(PluginMessages::kKeyDown, Qt::Key_F5, 0));
    EXPECT_EQ(form->keysSent, 0);
    Post(PluginMessages::kInit);
    EXPECT_TRUE(host->ForwardKey(PluginMessages::kKeyDown, Qt::Key_F5, 0));
    // The key still reaches the form, which answers 0; the count of 2 below includes it.
    form->usesKeys = false;
    EXPECT_FALSE(host->ForwardKey(PluginMessages::kKeyDown, Qt::Key_F5, 0));
    EXPECT_EQ(form->keysSent, 2);
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    EXPECT_FALSE(host->ForwardKey(PluginMessages::kKeyDown, Qt::Key_F5, 0));
    EXPECT_EQ(form->keysSent, 2);
}

TEST_F(DllFormHostTest, AClickActivatesTheHostOnlyOnAListedWindow)
{
    Post(PluginMessages::kInit);
    // Init has made the panel active, and ActivateByClick does nothing on an active one, so the
    // focus goes out first.
    before->setFocus();
    ASSERT_FALSE(host->IsActive());
    EXPECT_FALSE(host->ActivateByClick(before));
    EXPECT_FALSE(host->IsActive());
    EXPECT_TRUE(host->ActivateByClick(form->findChild<QLineEdit*>(QStringLiteral("tab1"))));
    EXPECT_TRUE(host->IsActive());
}

} // namespace
} // namespace qor
