/*
 * Exercises the base search page alone and through a recording test page: its default answers, the
 * selection-changed signal, activation, closing, help and creation by a module. Most tests build
 * the page directly, with no dialog around it, so what they observe comes from the page itself. A
 * handler learns the reason for a notification from flags on the page; a proposal is cleared once
 * the handler has returned, while an accept request stays. Settings pass through one tree held by
 * the frame data and are picked up when a page is activated.
 */
#include "FindPatientTestSupport.h"
#include "FramesetSettings.h"
#include "HelpService.h"
#include "OpenModuleCommand.h"
#include "RegItem.h"
#include "ZVFrameData.h"
#include "ZVGetPatientBaseFrame.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::PageLog;
using test::TTestSearchPage;

// A page of the base class alone, with a frame data holding a settings tree.
class GetPatientBaseFrameTest : public ::testing::Test {
protected:
    // Runs after the members are built, so m_page already exists when the tree arrives; the tests
    // write to it first and then activate the page.
    GetPatientBaseFrameTest() { m_frameData.SetSettings(std::make_unique<TRegItem>(QStringLiteral("settings"))); }

    // Declared first so that it is destroyed last, after the page and the log.
    TZVFrameData m_frameData;
    PageLog m_log;
    TZVGetPatientFrame m_page;
};

TEST_F(GetPatientBaseFrameTest, StartsWithoutPatientOrProposalAndAnswersTheBaseDefaults)
{
    // No patient is a list with the single entry -1, not an empty list.
    EXPECT_EQ(m_page.GetSelectedPatients(), TDynIntegerArray({-1}));
    EXPECT_FALSE(m_page.ProposesJournalType());
    EXPECT_FALSE(m_page.AcceptRequested());
    EXPECT_FALSE(m_page.Activated());
    // True even though the list holds only -1, so this answer alone doesn't prove that a patient
    // was chosen.
    EXPECT_TRUE(m_page.HasSelection());
    EXPECT_FALSE(m_page.IsFirstPage());
    EXPECT_EQ(m_page.GetDoubleRegistration(5), 7);
    EXPECT_EQ(m_page.GetPatientName(5), QString());
}

TEST_F(GetPatientBaseFrameTest, EveryPageHasItsOwnComponentName)
{
    const TZVGetPatientFrame other;
    // After the prefix come groups of 8, 4, 4, 4 and 12 upper-case hexadecimal digits joined by
    // underscores, the layout of a GUID without braces or hyphens.
    const QRegularExpression form(QStringLiteral("^BaseFrm[0-9A-F]{8}(_[0-9A-F]{4}){3}_[0-9A-F]{12}$"));
    EXPECT_TRUE(form.match(m_page.objectName()).hasMatch()) << m_page.objectName().toStdString();
    EXPECT_TRUE(form.match(other.objectName()).hasMatch());
    EXPECT_NE(m_page.objectName(), other.objectName());
}

TEST_F(GetPatientBaseFrameTest, NotifyingWithoutAHandlerOnlyClearsTheProposal)
{
    TTestSearchPage page(nullptr, m_log);
    // Propose notifies by itself, and that notification drops the proposal even when nobody is
    // connected. The type, 12, stays.
    page.Propose(3, 12);
    EXPECT_FALSE(page.ProposesJournalType());
    EXPECT_EQ(page.JournalTypeID(), 12);
}

TEST_F(GetPatientBaseFrameTest, TheHandlerSeesTheProposalWhichIsClearedAfterwards)
{
    TTestSearchPage page(nullptr, m_log);
    QList<bool> proposalsSeen;
    QObject::connect(&page, &TZVGetPatientFrame::OnSelectionChanged, [&](TZVGetPatientFrame* sender) {
        EXPECT_EQ(sender, &page);
        proposalsSeen.append(sender->ProposesJournalType());
    });
    page.Propose(3, 12);
    page.NotifySelectionChanged();
    // Propose causes the first entry, the explicit call the second. By then the proposal is gone,
    // so the handler sees true and then false.
    EXPECT_EQ(proposalsSeen, QList<bool>({true, false}));
    EXPECT_FALSE(page.ProposesJournalType());
}

TEST_F(GetPatientBaseFrameTest, PageFlagNotifiesOnlyWhenSetAndKeepsTheProposal)
{
    TTestSearchPage page(nullptr, m_log);
    QSignalSpy notified(&page, &TZVGetPatientFrame::OnSelectionChanged);
    page.SetJournalType(4);
    page.SetPageFlag(false);
    // Covers both calls above: neither setting a journal type nor clearing the flag may notify.
    EXPECT_EQ(notified.count(), 0);

    // Raises the proposal without a notification. Propose would notify as well and so lose the
    // proposal before the flag is set.
    struct ProposingPage : TZVGetPatientFrame {
        void StartProposal() { SetProposesJournalType(true); }
    };
    ProposingPage proposing;
    QSignalSpy proposingNotified(&proposing, &TZVGetPatientFrame::OnSelectionChanged);
    proposing.StartProposal();
    proposing.SetPageFlag(true);
    EXPECT_EQ(proposingNotified.count(), 1);
    // A notification caused by the page flag leaves the proposal standing, unlike
    // NotifySelectionChanged.
    EXPECT_TRUE(proposing.ProposesJournalType());
    EXPECT_TRUE(proposing.PageFlag());
}

TEST_F(GetPatientBaseFrameTest, AcceptanceNotifiesAndStaysRequested)
{
    QSignalSpy notified(&m_page, &TZVGetPatientFrame::OnSelectionChanged);
    m_page.AcceptSelection(true);
    m_page.NotifySelectionChanged();
    // AcceptSelection gives one notification and the explicit call the other; the request survives
    // both.
    EXPECT_EQ(notified.count(), 2);
    EXPECT_TRUE(m_page.AcceptRequested());
}

TEST_F(GetPatientBaseFrameTest, SelectedPatientsNotifyAndAreSharedWithThePage)
{
    QSignalSpy notified(&m_page, &TZVGetPatientFrame::OnSelectionChanged);
    m_page.SetSelectedPatients({4, 9});
    EXPECT_EQ(notified.count(), 1);
    // Writes straight into the page's own list, turning {4, 9} into {11, 9} without going through
    // the setter.
    m_page.GetSelectedPatients()[0] = 11;
    EXPECT_EQ(m_page.GetSelectedPatients(), TDynIntegerArray({11, 9}));
}

TEST_F(GetPatientBaseFrameTest, ActivationReadsShowPictures)
{
    TUserModFramesetSettings(m_frameData.Settings()).WriteBool(QStringLiteral("ShowPictures"), false);
    m_page.ActivatePage();
    EXPECT_TRUE(m_page.Activated());
    EXPECT_FALSE(m_page.ShowPictures());

    // The second activation must read the setting anew; a value kept from the first would still be
    // false.
    TUserModFramesetSettings(m_frameData.Settings()).WriteBool(QStringLiteral("ShowPictures"), true);
    m_page.ActivatePage();
    EXPECT_TRUE(m_page.ShowPictures());
}

TEST_F(GetPatientBaseFrameTest, OnlyAnActivatedPageSavesItsStateAndOnlyOnce)
{
    TTestSearchPage neverShown(nullptr, m_log);
    neverShown.SetCaption(QStringLiteral("never shown"));
    neverShown.ClosePage();

    TTestSearchPage shown(nullptr, m_log);
    shown.SetCaption(QStringLiteral("shown"));
    shown.ActivatePage();
    shown.ClosePage();
    shown.ClosePage();
    // Both pages write to the same log, so the single entry shows that the page never activated
    // saved nothing and that the second ClosePage added nothing.
    EXPECT_EQ(m_log.savedStates, QStringList({QStringLiteral("shown")}));
}

TEST_F(GetPatientBaseFrameTest, HelpOpensThePagesHelpContext)
{
    test::RecordedHelp help;
    SetHelpContext(&m_page, 4711);
    m_page.ShowHelp();
    EXPECT_EQ(help.contexts, QList<int>({4711}));
}

TEST_F(GetPatientBaseFrameTest, TheModuleThatCreatesThePageBindsItAndKeepsItsName)
{
    test::TTestSearchModule module(TModuleID::miInPatient, kContextPatientSearch, QStringLiteral("Ward"), m_log);
    TZVOpenModuleCommand command;
    command.SetModuleID(int(TModuleID::miInPatient));
    command.SetCommand(TModuleCommand::mcGetPatient);
    QWidget* frame = nullptr;
    module.CreateFrameForCommand(nullptr, frame, command);
    // The page was created without a parent, so the test owns it. Being declared after the module,
    // it is also deleted before the module it is bound to, even if the assertion below ends the
    // test.
    const std::unique_ptr<QWidget> owned(frame);

    auto* page = qobject_cast<TTestSearchPage*>(frame);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->ModuleId(), TModuleID::miInPatient);
    EXPECT_EQ(page->DataModule(), &module);
    EXPECT_TRUE(page->objectName().startsWith(QStringLiteral("BaseFrm")));
}

} // namespace
} // namespace qor
