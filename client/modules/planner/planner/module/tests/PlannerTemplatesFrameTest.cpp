/*
 * Drives the planner templates frame through its editor widgets on the demo server and checks what
 * saving, cancelling, copying and pasting do to the cycles and to the planner's shared template
 * source. OpenFrame builds the frame on the module's own session, units cache and source, and
 * counts its notifications and close requests in notified and closed. It has to run before Editor
 * and the helpers built on it, which all go through m_frame. A test then chooses a resource,
 * changes cycles or slots and presses a button. Because the source is the module's, a test can
 * fill it before the frame opens and see afterwards what a save did to it.
 */
#include "PlannerModuleFixture.h"
#include "Planner_Templates.h"
#include "PlannerSettings.h"
#include "SPDay.h"
#include "ScriptedDialogs.h"
#include "TemplateClipboard.h"
#include "ZVPlanners.h"
#include "uframeTemplateEditor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>

#include "UFrmZvResourceSelect.h"
#include "ZVUnitsCache.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

// The templates frame as anna opens it from her planner on the demo server.
class PlannerTemplatesFrameTest : public PlannerModuleServerTest {
protected:
    void SetUp() override
    {
        PlannerModuleServerTest::SetUp();
        // The clipboard belongs to the application and outlives a test, so a cycle copied earlier
        // could otherwise still be pasted here.
        QApplication::clipboard()->clear();
    }

    void TearDown() override
    {
        // The frame was built on the module's session, cache and source, so it goes before the
        // base fixture's teardown runs.
        m_frame.reset();
        PlannerModuleServerTest::TearDown();
    }

    TfrmPlannerTemplates& OpenFrame()
    {
        m_frame = std::make_unique<TfrmPlannerTemplates>(TPlannerTemplatesHost{
            m_module.Session(), m_module.UnitsCache(), m_module.Source(), m_module.OverviewResolution(), [this] { ++notified; }});
        m_frame->SetOnClose([this](TZVFrame&) { ++closed; });
        m_frame->resize(1300, 900);
        m_frame->show();
        m_frame->activateWindow();
        // A widget gets the keyboard focus only while its window is active, and the copy and paste
        // tests focus the cycle list.
        QApplication::setActiveWindow(m_frame.get());
        m_frame->InitializeFrame();
        return *m_frame;
    }

    TframeTemplateEditor& Editor() { return m_frame->Editor(); }

    // The resource row of the planner id in the editor's resource list.
    void ChooseResource(int plannerId)
    {
        auto* list = Editor().ResourcePicker()->findChild<QListWidget*>(QStringLiteral("cxLstAvailResources"));
        const QList<TzvPlannerResource*> available = Editor().ResourcePicker()->GetAvailable();
        // A resource's position in GetAvailable is used as its row in the list widget, so both
        // must keep the same order.
        for (int row = 0; row < available.size(); ++row)
            if (available[row]->GetID() == plannerId) {
                list->clearSelection();
                list->item(row)->setSelected(true);
                // Selecting a row from code does not emit itemClicked, so the signal a user's
                // click would send is emitted by hand.
                emit list->itemClicked(list->item(row));
                return;
            }
        FAIL() << "no resource " << plannerId;
    }

    // Returns -1 when the logged-in user is the only resource available.
    int OtherResource()
    {
        for (const TzvPlannerResource* resource : Editor().ResourcePicker()->GetAvailable())
            if (resource->GetID() != m_module.LoginUserID())
                return resource->GetID();
        return -1;
    }

    // Anna's column with her templates read into the planner's shared source.
    TSPPlannerResource AnnaInThePlanner()
    {
        TSPPlannerResource anna;
        anna.UnitID = m_module.SessionUnitID();
        anna.ResourceID = m_module.LoginUserID();
        m_module.Source().EnsureTemplatePeriods(anna, false);
        return anna;
    }

    void AddSlotAt(int col, int firstRow, int lastRow)
    {
        Editor().WeekGrid()->ClearSelectedItems();
        Editor().WeekGrid()->SetSelection(col, firstRow, col, lastRow);
        // The editor is told of the selection as by a click; only then is the new slot action
        // expected to be enabled.
        Editor().WeekGridClick();
        ASSERT_TRUE(Editor().NewSlotAction()->isEnabled());
        Editor().NewSlot();
    }

    std::unique_ptr<TfrmPlannerTemplates> m_frame;
    int notified = 0;
    int closed = 0;
};

TEST_F(PlannerTemplatesFrameTest, TheModulesTemplatesCommandOpensTheFrame)
{
    // Goes through the module's command instead of OpenFrame, so m_frame stays empty in this test.
    std::unique_ptr<QWidget> frame = Open(QString::fromLatin1(TZVplannerData::kOverViewTypeParam),
                                          QStringLiteral("TemplatesEdit"));
    auto* templates = dynamic_cast<TfrmPlannerTemplates*>(frame.get());
    ASSERT_NE(templates, nullptr);
    EXPECT_EQ(templates->Caption(), QStringLiteral("Planner templates"));
    EXPECT_EQ(m_module.GetCommandCaption(CommandText(TModuleCommand::mcOverView,
                                                     QString::fromLatin1(TZVplannerData::kOverViewTypeParam),
                                                     QStringLiteral("TemplatesEdit"))),
              QStringLiteral("Planner templates"));
}

TEST_F(PlannerTemplatesFrameTest, TheWeekGridTakesThePlannersResolution)
{
    // OpenFrame hands the resolution over when it builds the host, so the setting must be in place
    // first. The value 1 comes out as ten-minute rows.
    m_module.Settings().SetOverviewResolution(1);
    OpenFrame();
    EXPECT_EQ(Editor().WeekGrid()->TimeScale(), TSPTimeScale::ts10Minutes);
    EXPECT_FALSE(m_frame->SaveButton()->isEnabled());
    EXPECT_EQ(m_frame->GetModuleMenu(nullptr), Editor().PlannerPopup());
}

TEST_F(PlannerTemplatesFrameTest, OverlappingSlotsKeepSaveDisabled)
{
    OpenFrame();
    ChooseResource(m_module.LoginUserID());
    ASSERT_GT(Editor().CycleList()->count(), 0) << "anna's demo week";
    Editor().NewCycle();
    EXPECT_TRUE(m_frame->SaveButton()->isEnabled());
    AddSlotAt(0, 40, 43);
    AddSlotAt(1, 40, 43);
    // Both slots cover rows 40 to 43 but stand in different columns. Moving the one added last to
    // the first one's day makes them overlap.
    Editor().SetSlotDay(1);
    EXPECT_TRUE(Editor().HasOverlappingSlots());
    EXPECT_FALSE(m_frame->SaveButton()->isEnabled());
    // With the second slot gone the overlap ends, and the new cycle is still an unsaved change, so
    // Save is enabled again.
    Editor().DeleteSlot();
    EXPECT_TRUE(m_frame->SaveButton()->isEnabled());
}

TEST_F(PlannerTemplatesFrameTest, SavingStoresDropsThePlannersTemplatesAndCloses)
{
    // The source is filled before the frame opens, so that the save has something to drop.
    const TSPPlannerResource anna = AnnaInThePlanner();
    const int storedBefore = m_module.Source().PeriodCount();
    ASSERT_GT(storedBefore, 0);

    OpenFrame();
    ChooseResource(anna.ResourceID);
    Editor().NewCycle();
    m_frame->SaveButton()->click();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(m_frame->IsModified());
    EXPECT_GE(notified, 1);
    EXPECT_EQ(m_module.Source().PeriodCount(), 0) << "the planner reads the templates again";
    // The periods are read afresh after the drop; the one extra is the cycle just saved.
    m_module.Source().EnsureTemplatePeriods(anna, false);
    EXPECT_EQ(m_module.Source().PeriodCount(), storedBefore + 1);
}

TEST_F(PlannerTemplatesFrameTest, CancelClosesWithoutSavingOrAsking)
{
    const TSPPlannerResource anna = AnnaInThePlanner();
    const int storedBefore = m_module.Source().PeriodCount();

    OpenFrame();
    ChooseResource(anna.ResourceID);
    Editor().NewCycle();
    ASSERT_TRUE(m_frame->IsModified());
    // No answer is scripted: the cancel must get by without a single question, although the frame
    // is modified.
    ScriptedDialogs dialogs;
    m_frame->CancelClick();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(dialogs.Calls().empty());
    EXPECT_EQ(notified, 0);
    m_module.Source().EnsureTemplatePeriods(anna, true);
    // Had the new cycle been stored, the count would be one higher, as in the save test.
    EXPECT_EQ(m_module.Source().PeriodCount(), storedBefore);
}

TEST_F(PlannerTemplatesFrameTest, ASaveAfterTheSessionEndedGoesToTheLoginAgainAndTheFrameStaysOpen)
{
    OpenFrame();
    ChooseResource(m_module.LoginUserID());
    Editor().NewCycle();
    // The session ends only after the editor has loaded and changed its data, so the save is the
    // call that meets the ended session.
    EndServerSession();
    ScriptedDialogs dialogs;
    m_frame->SaveButton()->click();
    EXPECT_TRUE(dialogs.Calls().empty()) << "the login is asked again instead of a message";
    EXPECT_TRUE(m_frameData.Ticket().isEmpty()) << "the session's end was reported";
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(m_frame->IsModified());
    EXPECT_EQ(notified, 0);
}

TEST_F(PlannerTemplatesFrameTest, ACopiedCycleIsPastedOntoAnotherResource)
{
    OpenFrame();
    ChooseResource(m_module.LoginUserID());
    QListWidget* cycles = Editor().CycleList();
    ASSERT_GT(cycles->count(), 0);
    cycles->setFocus();
    cycles->setCurrentRow(0);
    const QString name = cycles->item(0)->text();
    m_frame->DoCutToFrame(cycles);
    const QMimeData* afterCut = QApplication::clipboard()->mimeData();
    // Checked before the copy below, which does fill the clipboard. The mime data may be null when
    // nothing was ever put there.
    EXPECT_FALSE(afterCut && afterCut->hasFormat(QString::fromLatin1(kPlannerTemplateMimeType))) << "cut copies nothing";
    m_frame->DoCopyToFrame(cycles);
    EXPECT_EQ(QApplication::clipboard()->text(), name);

    const int other = OtherResource();
    ASSERT_GE(other, 0);
    ChooseResource(other);
    const int before = cycles->count();
    cycles->setFocus();
    m_frame->DoPasteToFrame(cycles);
    ASSERT_EQ(cycles->count(), before + 1);
    // The pasted cycle goes to the end, so its row is the count from before the paste.
    EXPECT_EQ(cycles->item(before)->text(), name);
    EXPECT_TRUE(m_frame->IsModified());
}

TEST_F(PlannerTemplatesFrameTest, PastingACycleTheEditorNoLongerHoldsAddsNothing)
{
    OpenFrame();
    ChooseResource(m_module.LoginUserID());
    QListWidget* cycles = Editor().CycleList();
    cycles->setFocus();
    cycles->setCurrentRow(0);
    m_frame->DoCopyToFrame(cycles);
    // The new cycle is an unsaved change, which makes the switch to another resource ask. Without
    // it the scripted No would stay unused and the last check would fail.
    Editor().NewCycle();
    ScriptedDialogs dialogs;
    dialogs.AnswerMessage(ModalResult::mrNo);
    ChooseResource(OtherResource()); // No drops every cycle held
    const int before = cycles->count();
    cycles->setFocus();
    m_frame->DoPasteToFrame(cycles);
    EXPECT_EQ(cycles->count(), before);
    EXPECT_TRUE(dialogs.AllAnswersUsed());
}

} // namespace
} // namespace qor::test
