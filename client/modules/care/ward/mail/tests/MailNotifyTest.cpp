/*
 * Checks how new mail is announced, first the level calculation and the pop-up alone, then the
 * whole way from a poll to pop-up, tray notification, sound and module button. The fixture has
 * three mail modules sharing one notifier: "My work", the base fixture's casebook and a casebook
 * of another patient. Tests insert mail, call NotifyTimer by hand instead of waiting for a timer,
 * and read what the fixtures recorded. Settings such as the interval are set before
 * OpenContainers, and OpenContainers runs before the first tick.
 */
#include "MailCasebookTest.h"
#include "MailSound.h"
#include "TestPartyContainer.h"
#include "UfrmNotifyPopUp.h"
#include "ZVImageViewList.h"
#include "uZVMailNotify.h"

#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(MailNotifyLevels, TheAnnouncementTakesTheLevelOverAllRowsAndAnnouncesOnlyChosenOnes)
{
    // The announced flag and the level are independent. With rows H and L and only "L" chosen, L
    // makes the batch announced while H still lifts the level to 2.
    const struct {
        const char* name;
        QStringList importances;
        QString levels;
        bool announced;
        int level;
    } cases[] = {
        {"normal with only high chosen", {"N"}, "H", false, 1},
        {"low, normal, high with all chosen", {"L", "N", "H"}, "HNL", true, 2},
        {"high counts for the level unannounced", {"H", "L"}, "L", true, 2},
        {"an empty importance never", {""}, "HNL", false, 0},
        {"nothing chosen", {"H"}, "", false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TMailAnnouncement announcement = AnnouncementOf(c.importances, c.levels);
        EXPECT_EQ(announcement.announced, c.announced);
        EXPECT_EQ(announcement.level, c.level);
    }
    TZVMailNotify notify;
    notify.NotifyHigh = notify.NotifyNormal = notify.NotifyLow = true;
    EXPECT_EQ(notify.GetLevels(), QStringLiteral("HNL"));
    notify.NotifyHigh = notify.NotifyNormal = notify.NotifyLow = false;
    EXPECT_EQ(notify.GetLevels(), QString());
}

TEST(MailNotifyPopUp, ComesUpCentredOnTheDesktopByItsLaidOutSize)
{
    TfrmNotifyPopUp popUp;
    popUp.SetLevel(2);
    popUp.show();
    const QRect desktop = QApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(popUp.size(), popUp.sizeHint()) << "the layout fixes the size";
    // Within the window frame's margins, which are known only once the window exists.
    const QRect placed = popUp.frameGeometry();
    // manhattanLength adds the horizontal and vertical offsets, so both share the four pixels: 2
    // across and 2 down passes, 3 and 2 does not.
    EXPECT_LE((placed.center() - desktop.center()).manhattanLength(), 4)
        << "at " << placed.x() << "," << placed.y() << " on " << desktop.width() << "x" << desktop.height();
}

// "My work" and Märta's casebook with their mail modules, as the containers build them; a
// third module in another patient's casebook.
class MailNotifyTest : public test::MailCasebookTest {
protected:
    void SetUp() override
    {
        test::MailCasebookTest::SetUp();
        // A skip in the base SetUp only returns from that function, so without this check the
        // lines below would use a fixture that was not set up.
        if (IsSkipped())
            return;
        // The player captures this and is installed outside the fixture, so TearDown has to
        // replace it before the fixture is destroyed.
        SetMailSoundPlayer([this](const QString& alias) { m_sounds << alias; });
        m_myWork.SetFrameData(&m_casebook.frameData);
        m_myWork.SetContainer(&m_myWorkContainer);
        m_other.SetFrameData(&m_casebook.frameData);
        m_other.SetContainer(&m_otherContainer);
        // Any ID other than Märta's will do; the offset keeps the two patients apart.
        m_other.Patient().SetID(m_marta + 100);
        m_other.SetJournalTypeID(m_primary);
    }

    void TearDown() override
    {
        SetMailSoundPlayer({});
        // A test may already have closed one of these modules; resetting an empty pointer does
        // nothing.
        m_otherModule.reset();
        m_myWorkModule.reset();
        test::MailCasebookTest::TearDown();
    }

    // Builds the containers' modules: "My work" first, as at login.
    void OpenContainers()
    {
        m_myWorkModule = MakeModule(m_myWork);
        m_myWorkModule->AttachModuleList(&m_myWorkStrip);
        m_myWorkModule->FramesetOpened(false);
        // The base fixture has already built m_module, so here it is only attached and opened,
        // after "My work".
        m_module->AttachModuleList(&m_casebookStrip);
        m_module->FramesetOpened(false);
        m_otherModule = MakeModule(m_other);
        m_otherModule->AttachModuleList(&m_otherStrip);
        m_otherModule->FramesetOpened(false);
    }

    void Tick(TZVMailData& module, int times = 1)
    {
        for (int tick = 0; tick < times; ++tick)
            module.NotifyTimer();
    }

    // Declared before the parties that point at them, so the containers are destroyed after the
    // parties.
    test::TestPartyContainer m_myWorkContainer{ContainerType::ctUser};
    test::TestPartyContainer m_otherContainer{ContainerType::ctCasebook};
    TZVParty m_myWork;
    TZVParty m_other;
    std::unique_ptr<TZVMailData> m_myWorkModule;
    std::unique_ptr<TZVMailData> m_otherModule;
    // Declared after the modules and so destroyed before them; the resets in TearDown keep "My
    // work" and the third module from outliving the strips they are attached to.
    TZVImageViewList m_myWorkStrip;
    TZVImageViewList m_casebookStrip;
    TZVImageViewList m_otherStrip;
    QStringList m_sounds;
};

TEST_P(MailNotifyTest, MyWorkPollsAtTheFirstTickAndThenEveryIntervalTicks)
{
    Settings().SetNInterval(5);
    OpenContainers();
    MailFromBo({.subject = QStringLiteral("first"), .importance = QStringLiteral("H")});

    Tick(*m_myWorkModule);
    EXPECT_EQ(m_popUps, QList<int>{2}) << "the first tick after login polls";

    // The first poll restarted the count, so with an interval of 5 the next four ticks stay quiet
    // and the fifth polls.
    MailFromBo({.subject = QStringLiteral("second"), .importance = QStringLiteral("H")});
    Tick(*m_myWorkModule, 4);
    EXPECT_EQ(m_popUps.size(), 1) << "four ticks later nothing yet";
    Tick(*m_myWorkModule);
    EXPECT_EQ(m_popUps.size(), 2) << "the fifth tick polls";
    // These five ticks reach another poll, which finds both messages again but must not announce
    // them.
    Tick(*m_myWorkModule, 5);
    EXPECT_EQ(m_popUps.size(), 2) << "a message is announced once";
}

TEST_P(MailNotifyTest, ANormalMessageWithTheDefaultsShowsButtonsAndPlaysButAnnouncesNothing)
{
    Settings().SetSoundOn(true);
    OpenContainers();
    // Hiding the buttons first makes sure that a visible one was brought up by this poll.
    for (TZVImageViewList* strip : {&m_myWorkStrip, &m_casebookStrip, &m_otherStrip})
        strip->SetModuleButtonVisible(TModuleID::miMail, false);
    MailFromBo({.subject = QStringLiteral("normal"), .patientId = m_marta});

    Tick(*m_myWorkModule);

    EXPECT_TRUE(m_popUps.isEmpty());
    EXPECT_TRUE(m_notifications.isEmpty());
    EXPECT_EQ(m_sounds, QStringList{QStringLiteral("MailBeep")});
    EXPECT_TRUE(m_myWorkStrip.IsModuleButtonVisible(TModuleID::miMail));
    EXPECT_TRUE(m_casebookStrip.IsModuleButtonVisible(TModuleID::miMail)) << "the message is about Märta";
    EXPECT_FALSE(m_otherStrip.IsModuleButtonVisible(TModuleID::miMail)) << "another patient's casebook";
    // Bus messages are recorded only once the bus is drained, so this has to come before the
    // count.
    DrainBus();
    EXPECT_EQ(m_recorder.messages.count(QStringLiteral("added")), 2) << "the mail frames of both containers reload";
}

TEST_P(MailNotifyTest, AllLevelsGiveOnePopUpOfTheHighestLevelOrATrayNotificationInTheBackground)
{
    Settings().SetNNormal(true);
    Settings().SetNLow(true);
    OpenContainers();
    // The highest importance comes last, so a level taken from the first row alone would fail.
    for (const char* importance : {"L", "N", "H"})
        MailFromBo({.subject = QString::fromLatin1(importance), .importance = QString::fromLatin1(importance)});
    Tick(*m_myWorkModule);
    EXPECT_EQ(m_popUps, QList<int>{2});
    EXPECT_TRUE(m_sounds.isEmpty()) << "no sound unless SoundOn";

    m_inForeground = false;
    MailFromBo({.subject = QStringLiteral("later"), .importance = QStringLiteral("N")});
    // PollNow polls at once, without waiting for the interval to fill up again.
    m_myWorkModule->PollNow();
    EXPECT_EQ(m_popUps.size(), 1);
    EXPECT_EQ(m_notifications, QStringList{QStringLiteral("You have new message!")});
}

TEST_P(MailNotifyTest, CasebooksCountFromTheirOpeningAndChangedSettingsPollAtTheNextTick)
{
    Settings().SetNInterval(5);
    OpenContainers();
    EXPECT_EQ(m_module->PollCounter(), 0);
    // "My work" starts with a full counter and polls at its first tick, while a casebook starts at
    // 0 and needs all five.
    EXPECT_EQ(m_myWorkModule->PollCounter(), 5);
    MailFromBo({.subject = QStringLiteral("urgent"), .importance = QStringLiteral("H"), .patientId = m_marta});
    Tick(*m_module, 4);
    EXPECT_TRUE(m_popUps.isEmpty());
    Tick(*m_module);
    EXPECT_EQ(m_popUps, QList<int>{2}) << "the casebook polled for every container";

    Settings().SetNInterval(30);
    // The counter is set to the new interval, not to 0; otherwise the change would take 30 ticks
    // to show.
    m_myWorkModule->DoModuleNotify(TZVMailData::kSettingsChanged);
    EXPECT_EQ(m_myWorkModule->PollCounter(), 30) << "the next tick polls";
    m_module->DoModuleNotify(TZVMailData::kSettingsChanged);
    EXPECT_EQ(m_module->PollCounter(), 0) << "only My work reads the settings again";
}

TEST_P(MailNotifyTest, ClosingACasebookEndsItsSubscriptionAndMyWorkFreesTheNotifier)
{
    OpenContainers();
    ASSERT_NE(SharedMailNotify(), nullptr);
    EXPECT_EQ(SharedMailNotify()->Count(), 3);
    m_otherModule.reset();
    EXPECT_EQ(SharedMailNotify()->Count(), 2);
    m_myWorkModule.reset();
    EXPECT_EQ(SharedMailNotify(), nullptr);
    // This casebook closes when the shared notifier is already gone, so ending its subscription
    // has to cope with a null one.
    m_module.reset();
}

// Runs each TEST_P above once per backend; the two plain tests at the top need no database and run
// once.
INSTANTIATE_TEST_SUITE_P(Backends, MailNotifyTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
