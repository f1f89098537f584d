/*
 * Checks a settings page's loaded and modified flags, its answers through the ISettingsPage
 * interface, and the notices it sends. The fixture sets module id and caption on one page; the
 * last test puts a listener for the same module on the page's bus and compares the notices it
 * heard as text.
 */
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ZVSettingsFrame.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace qor {
namespace {

class TLabSettingsPage final : public TZVSettingsFrame {
    Q_OBJECT

public:
    using TZVSettingsFrame::TZVSettingsFrame;
    void SavePage() override {}
    void CancelPage() override {}
};

// Hears the lab module's notices.
class TLabListener final : public TZVBusClient {
public:
    explicit TLabListener(TZVBusDispatcher& bus) : events(*this, bus) {}
    TModuleID BusModuleID() const override { return TModuleID::miLab; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }
    void DoModuleNotify(int value) override { heard.append(QStringLiteral("notify %1").arg(value)); }
    void DoStyleChanged(TModuleID moduleID) override { heard.append(QStringLiteral("style ") + ModuleIDToStr(moduleID)); }

    TZVApplicationEvents events;
    QStringList heard;
};

class SettingsFrameTest : public ::testing::Test {
protected:
    SettingsFrameTest()
    {
        m_page.SetModuleId(TModuleID::miLab);
        m_page.SetCaption(QStringLiteral("Lab"));
    }

    TZVBusDispatcher m_bus;
    TLabSettingsPage m_page{nullptr, m_bus};
};

TEST_F(SettingsFrameTest, ChangesCountOnlyOnceThePageIsLoaded)
{
    EXPECT_FALSE(m_page.IsLoaded());
    // A change made before the first ActivatePage is dropped, not kept for later: the page is
    // still unmodified once loaded.
    m_page.SetModified(true);
    EXPECT_FALSE(m_page.IsModified());

    m_page.ActivatePage();
    EXPECT_TRUE(m_page.IsLoaded());
    EXPECT_FALSE(m_page.IsModified());

    m_page.SetModified(true);
    EXPECT_TRUE(m_page.IsModified());
    // Activating a loaded page again must not clear its pending change.
    m_page.ActivatePage();
    EXPECT_TRUE(m_page.IsModified());
    m_page.SetModified(false);
    EXPECT_FALSE(m_page.IsModified());
}

TEST_F(SettingsFrameTest, ThePageAnswersTheDialogForItsModule)
{
    ISettingsPage& page = m_page;
    EXPECT_EQ(page.PageWidget(), &m_page);
    EXPECT_EQ(page.SettingsModuleId(), TModuleID::miLab);
    EXPECT_EQ(page.GetPageCaption(0), QStringLiteral("Lab"));
    EXPECT_TRUE(m_page.ValidatePage());
    EXPECT_EQ(page.SubPageCount(), 1);
    m_page.SetSubPageCount(3);
    EXPECT_EQ(page.SubPageCount(), 3);
    // A count of 0 comes back as 1, so the dialog still finds one page to show.
    m_page.SetSubPageCount(0);
    EXPECT_EQ(page.SubPageCount(), 1);
}

TEST_F(SettingsFrameTest, NoticesGoOutForThePagesModule)
{
    TLabListener listener(m_bus);

    m_page.PostModuleNotify(3);
    m_page.PostStyleChanged();
    // Posted events wait for an event loop, which this test does not run, so those still queued
    // are delivered before heard is compared.
    QCoreApplication::sendPostedEvents();

    EXPECT_EQ(listener.heard, (QStringList{"notify 3", "style miLab"}));
}

} // namespace
} // namespace qor

#include "SettingsFrameTest.moc"
