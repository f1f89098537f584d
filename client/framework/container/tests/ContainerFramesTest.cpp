/*
 * Drives a frameset container through textual commands and checks the tabs, splits and frames that
 * result. A command opens a frame in a new tab, fills the empty side of a split, or brings forward
 * a frame already open for the same text. Closed frames are deleted later, and no event loop runs
 * here, so tests that need one gone call DeleteLater and watch it through a QPointer.
 * ScriptedDialogs answers the message boxes and has to exist before the step that asks. The later
 * tests replay command lists as macros, among them the list a container writes about its own open
 * frames.
 */
#include "ContainerFixture.h"
#include "ScriptedDialogs.h"

#include <QCoreApplication>
#include <QPointer>

#include <functional>

namespace qor::test {
namespace {

// Delivers only the pending deferred deletes, for all receivers. Without it a frame released by
// deleteLater would still exist when a test checks its QPointer, since nothing else here handles
// posted events.
void DeleteLater()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FramesetContainerTest, CommandStringsOpenOverviewAndEditFramesInTabs)
{
    auto container = NewContainer();
    container->ExecuteCommand(kLabOverview);
    container->ExecuteCommand(LabEdit(5));

    // The page count is asserted, not just expected, because the FrameAt calls below rely on pages
    // 0 and 1 being there.
    ASSERT_EQ(container->PageCount(), 2);
    auto* overview = FrameAt<TLabOverviewFrame>(*container, 0);
    auto* edit = FrameAt<TLabEditFrame>(*container, 1);
    ASSERT_NE(overview, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(overview->IsInitialized());
    EXPECT_EQ(edit->ViewState(), TViewState::vsEdit);
    // Compares addresses: the frame has to share the container's party object, not hold an equal
    // one.
    EXPECT_EQ(edit->Party(), &container->GetParty());
    EXPECT_EQ(container->CurrentPageIndex(), 1);
    EXPECT_EQ(container->GetActiveFrame(), edit);
}

TEST_F(FramesetContainerTest, ActiveFrameIsNoneWithoutTabs)
{
    auto container = NewContainer();
    EXPECT_EQ(container->GetActiveFrame(), nullptr);
    container->ExecuteCommand(QStringLiteral("miUnknownModule;mcOverView;-1:"));
    EXPECT_EQ(container->PageCount(), 0) << "a command for a module the container lacks opens nothing";
}

TEST_F(FramesetContainerTest, SameCommandShowsTheFrameAlreadyOpen)
{
    auto container = NewContainer();
    container->ExecuteCommand(kLabOverview);
    container->ExecuteCommand(LabEdit(5));
    container->ExecuteCommand(kLabOverview);
    // Pages are now 0 overview, 1 edit of row 5, 2 edit of row 6. The second overview command
    // added none, and row 6 counts as another command because the row is part of the text.
    container->ExecuteCommand(LabEdit(6));

    ASSERT_EQ(container->PageCount(), 3) << "only the edit of another row opens a new frame";
    container->ExecuteCommand(LabEdit(5));
    EXPECT_EQ(container->PageCount(), 3);
    EXPECT_EQ(container->CurrentPageIndex(), 1);
    EXPECT_EQ(container->GetActiveFrame(), FrameAt<TLabEditFrame>(*container, 1));
}

TEST_F(FramesetContainerTest, AFrameWhoseLoadingFailsClosesWithAMessageAndTheNextOpensAFreshOne)
{
    auto container = NewContainer();
    container->ExecuteCommand(kLabOverview);
    TContainerTestModule& module = ModuleOf(*container, TModuleID::miLab);
    module.editLoadFails = true;
    // The same failure is reached by a direct command and by a macro step, and both have to end in
    // one message and no tab.
    const std::function<void()> opens[] = {[&] { container->ExecuteCommand(LabEdit(5)); },
                                           [&] { container->StartMacro({LabEdit(5)}); }};
    for (const auto& open : opens) {
        // A fresh script per pass keeps the call count at one for each way of opening; a shared
        // one would add up the messages of both passes.
        ScriptedDialogs dialogs;
        dialogs.AnswerMessage(mrOk);
        open();
        DeleteLater();
        ASSERT_EQ(dialogs.Calls().size(), 1u);
        EXPECT_EQ(dialogs.Calls()[0].text, QStringLiteral("The server did not answer"));
        EXPECT_EQ(dialogs.Calls()[0].type, MsgDlgType::mtError);
    }
    EXPECT_EQ(container->PageCount(), 1) << "no half-open tab stays behind";
    EXPECT_EQ(container->CurrentPageIndex(), 0);

    // Since a repeated command shows the frame already open, a failed frame still remembered for
    // row 5 would be shown here instead of a new one being loaded.
    module.editLoadFails = false;
    container->ExecuteCommand(LabEdit(5));
    ASSERT_EQ(container->PageCount(), 2);
    auto* edit = FrameAt<TLabEditFrame>(*container, 1);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->IsInitialized()) << "the same command opens a new, working frame";
    EXPECT_EQ(container->GetActiveFrame(), edit);
}

// The answer given to the unsaved-changes question and whether the frame survives it. The question
// asks about closing, so mrNo keeps the frame and mrYes discards it.
struct CloseCase {
    const char* name;
    ModalResult answer;
    bool keptOpen;
};

class ModifiedFrameCloseTest : public FramesetContainerTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ModifiedFrameCloseTest, ClosingAModifiedFrameAsksFirst)
{
    auto container = NewContainer();
    container->ExecuteCommand(LabEdit(5));
    // The mrYes case deletes the frame, so a plain pointer would dangle by the time the checks at
    // the end look at it.
    QPointer<TLabEditFrame> edit = FrameAt<TLabEditFrame>(*container, 0);
    ASSERT_TRUE(edit->MarkModified());
    EXPECT_TRUE(container->HasModifiedFrames());

    ScriptedDialogs dialogs;
    dialogs.AnswerMessage(GetParam().answer);
    // CloseFrame reports whether the frame did close. With mrNo it returns false and the page
    // count stays 1; with mrYes it returns true, and after the deferred delete the count is 0 and
    // the pointer null.
    EXPECT_EQ(edit->CloseFrame(), !GetParam().keptOpen);
    DeleteLater();

    ASSERT_EQ(dialogs.Calls().size(), 1u);
    EXPECT_EQ(dialogs.Calls()[0].text, QString::fromUtf8(kCloseUnsavedQuestion));
    EXPECT_EQ(dialogs.Calls()[0].defaultButton, unsigned(mbNo)) << "Enter keeps the work";
    EXPECT_EQ(!edit.isNull(), GetParam().keptOpen);
    EXPECT_EQ(container->PageCount(), GetParam().keptOpen ? 1 : 0);
}

// The lambda makes the case name the test's suffix. GoogleTest requires such names to be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Answers, ModifiedFrameCloseTest,
                         ::testing::Values(CloseCase{"No", mrNo, true}, CloseCase{"Yes", mrYes, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The result reads the opposite way to CloseFrame: true means that the user held on to unsaved
// work and the caller has to stop, false that it may go on.
TEST_F(FramesetContainerTest, QuerySaveModifiedFramesReportsACancel)
{
    auto container = NewContainer();
    container->ExecuteCommand(kLabOverview);
    container->ExecuteCommand(LabEdit(5));
    EXPECT_FALSE(container->QuerySaveModifiedFrames()) << "nothing modified, nothing asked";

    FrameAt<TLabEditFrame>(*container, 1)->MarkModified();
    // Wraps from page 1 to page 0, so the modified frame is not the current one. Without this step
    // the check for page 1 at the end would hold even if the query never switched tabs.
    container->NextPage();
    ScriptedDialogs dialogs;
    dialogs.AnswerMessage(mrNo);
    EXPECT_TRUE(container->QuerySaveModifiedFrames());
    EXPECT_EQ(dialogs.Calls().at(0).defaultButton, unsigned(mbNo)) << "Enter keeps the work";
    EXPECT_EQ(container->CurrentPageIndex(), 1) << "the modified frame is shown while asked";
}

TEST_F(FramesetContainerTest, CloseCommandReplacesTheSenderInItsTabPosition)
{
    auto container = NewContainer();
    container->ExecuteCommand(LabEdit(1));
    container->ExecuteCommand(LabEdit(2));
    container->ExecuteCommand(LabEdit(3));
    // The middle one of three tabs, while the current tab is the last. A replacement put at the
    // end, or in place of the current tab, would therefore show up in the checks below.
    QPointer<TLabEditFrame> sender = FrameAt<TLabEditFrame>(*container, 1);

    // Sent through the frame and not the container, so that "Close" has a sender to act on. The
    // rows go from 1, 2, 3 to 1, 9, 3.
    sender->ExecuteCommand(nullptr, QStringLiteral("Close#") + LabEdit(9));
    DeleteLater();

    EXPECT_TRUE(sender.isNull());
    ASSERT_EQ(container->PageCount(), 3);
    EXPECT_EQ(FrameAt<TZVFrame>(*container, 1)->CommandText(), LabEdit(9));
    EXPECT_EQ(FrameAt<TZVFrame>(*container, 2)->CommandText(), LabEdit(3));
}

TEST_F(FramesetContainerTest, JournalCommandGoesToTheMainWindow)
{
    auto container = NewContainer();
    QStringList handed;
    container->SetOnOpenJournal([&](TZVFramesetContainer&, const QString& text) { handed.append(text); });
    const QString command = QStringLiteral("Journal:3:1234#") + kLabOverview;
    // The handler receives the whole text including the "Journal:3:1234#" prefix, and the overview
    // command behind the "#" is not run in this container, hence no page.
    container->ExecuteCommand(command);
    ASSERT_EQ(handed.size(), 1);
    EXPECT_EQ(handed[0].toStdString(), command.toStdString());
    EXPECT_EQ(container->PageCount(), 0);
}

TEST_F(FramesetContainerTest, AFramesSettingsRequestGoesToTheMainWindowWithItsModuleAndPage)
{
    auto container = NewContainer();
    QObject* asking = nullptr;
    QStringList handed;
    container->SetOnNotify([&](QObject* sender, TModuleID moduleId, const QString& text) {
        asking = sender;
        handed.append(ModuleIDToStr(moduleId) + QLatin1Char(' ') + text);
    });
    container->ExecuteCommand(kLabOverview);
    TZVFrame* frame = container->GetActiveFrame();
    ASSERT_NE(frame, nullptr);
    // The frame passes only its page text. The module ID and the sender are added on the way to
    // the handler, which is why the entry reads "miLab Tab=2".
    frame->ShowSettings(QStringLiteral("Tab=2"));
    EXPECT_EQ(handed, QStringList{QStringLiteral("miLab Tab=2")});
    EXPECT_EQ(asking, frame);
}

TEST_F(FramesetContainerTest, CloseAllTabsSavesAndFreesEveryFrame)
{
    auto container = NewContainer();
    container->ExecuteCommand(kLabOverview);
    // Splitting first puts the edit frame beside the overview, so one tab holds two frames when
    // all are closed.
    container->SplitCurrentTab(true);
    container->ExecuteCommand(LabEdit(1));
    QPointer<TZVFrame> overview = FrameAt<TZVFrame>(*container, 0);
    // Opens a wait that this test never ends itself; the busy count has to be back at 0 once the
    // tabs are closed.
    m_frameData.BeginWait();

    container->CloseAllTabs();
    DeleteLater();

    EXPECT_EQ(container->PageCount(), 0);
    EXPECT_TRUE(overview.isNull());
    EXPECT_EQ(m_frameData.BusyCount(), 0);
    EXPECT_EQ(container->GetActiveFrame(), nullptr);
}

// A frame closed just before its container goes (no event loop between) goes with the container,
// while the modules its destructor may call on are still there.
TEST_F(FramesetContainerTest, AClosedFrameWaitingForItsDeleteGoesWithItsContainer)
{
    auto container = NewContainer();
    container->ExecuteCommand(LabEdit(1));
    QPointer<TZVFrame> edit = FrameAt<TZVFrame>(*container, 0);
    ASSERT_FALSE(edit.isNull());
    ASSERT_TRUE(edit->CloseFrame());
    // DeleteLater is left out on purpose here: the frame has left its tab but still exists, and
    // only the container's destruction can account for the null pointer at the end.
    ASSERT_FALSE(edit.isNull()) << "its delete is deferred";

    container.reset();

    EXPECT_TRUE(edit.isNull());
}

TEST_F(FramesetContainerTest, SplitsSwapFocusAndUnsplit)
{
    auto container = NewContainer();
    container->ExecuteCommand(kLabOverview);
    EXPECT_TRUE(container->CanSplitCurrentTab());
    // Leaves an empty second side that takes the next frame opened, so the edit lands at page 0,
    // side 1 and the page count stays 1. The argument false gives the split that is not
    // horizontal.
    container->SplitCurrentTab(false);
    container->ExecuteCommand(LabEdit(1));

    ASSERT_EQ(container->PageCount(), 1);
    EXPECT_TRUE(container->IsCurrentTabSplit());
    EXPECT_FALSE(container->IsCurrentSplitHorizontal());
    EXPECT_FALSE(container->CanSplitCurrentTab());
    TZVFrame* edit = FrameAt<TZVFrame>(*container, 0, 1);
    EXPECT_EQ(container->GetActiveFrame(), edit);

    container->FocusOtherSide();
    EXPECT_EQ(container->GetActiveFrame(), FrameAt<TZVFrame>(*container, 0, 0));
    // Exchanges the two frames within the tab: the edit moves from side 1 to side 0 and is still
    // the same object.
    container->SwapCurrentTabSides();
    EXPECT_EQ(FrameAt<TZVFrame>(*container, 0, 0), edit);

    // Both sides become tabs of their own in side order. After the swap that is the edit at page 0
    // and the overview at page 1, with the frames moved and not opened anew.
    container->UnsplitCurrentTab();
    ASSERT_EQ(container->PageCount(), 2);
    EXPECT_FALSE(container->IsCurrentTabSplit());
    EXPECT_EQ(FrameAt<TZVFrame>(*container, 0), edit);
    EXPECT_NE(FrameAt<TLabOverviewFrame>(*container, 1), nullptr);
}

TEST_F(FramesetContainerTest, PreviousAndNextPageWrapAround)
{
    auto container = NewContainer();
    // The last frame opened is current, so the walk starts at page 2: next gives 0, previous gives
    // 2 again, and previous once more gives 1.
    for (int row = 1; row <= 3; ++row)
        container->ExecuteCommand(LabEdit(row));
    container->NextPage();
    EXPECT_EQ(container->CurrentPageIndex(), 0);
    container->PreviousPage();
    EXPECT_EQ(container->CurrentPageIndex(), 2);
    container->PreviousPage();
    EXPECT_EQ(container->CurrentPageIndex(), 1);
}

// --- Open-frames command fed back as a macro ---

struct PageLayout {
    // One command for a plain page, two for a split one, in side order. At least one is required,
    // as Build reads the first without checking.
    QStringList commands;
    // This and the active side count only for a page with two commands; Build ignores them
    // otherwise.
    bool horizontal = true;
    int activeSide = 0;
};

struct LayoutCase {
    const char* name;
    QList<PageLayout> pages;
    // Index of the page to end on. It has to be below the number of pages, or Build never
    // finishes.
    int current;
};

// Every page's commands and orientation when split, the current page and its active side.
std::string Describe(const TZVFramesetContainer& container)
{
    // One line per page, to compare two containers as text. A split second page that is current
    // comes out as its two commands joined by " | ", then " V current, side 0".
    QStringList pages;
    for (int index = 0; index < container.PageCount(); ++index) {
        const TZVFramesetPage* page = container.PageAt(index);
        QStringList commands;
        for (const TZVFrame* frame : page->Frames())
            commands.append(frame->CommandText());
        QString text = commands.join(QLatin1String(" | "));
        if (page->IsSplit())
            text += page->IsHorizontal() ? QLatin1String(" H") : QLatin1String(" V");
        if (index == container.CurrentPageIndex())
            text += QStringLiteral(" current, side %1").arg(page->ActiveSide());
        pages.append(text);
    }
    return pages.join(u'\n').toStdString();
}

class OpenFramesRoundTripTest : public FramesetContainerTest, public ::testing::WithParamInterface<LayoutCase> {
protected:
    // Opens the pages of a layout in order. Commands must differ within a layout, because a
    // repeated one would only bring the earlier frame forward and leave a page or side unfilled.
    static void Build(TZVFramesetContainer& container, const LayoutCase& layout)
    {
        for (const PageLayout& page : layout.pages) {
            container.ExecuteCommand(page.commands[0]);
            if (page.commands.size() < 2)
                continue;
            // The split has to come before the second command; in the other order that frame would
            // open in a tab of its own.
            container.SplitCurrentTab(page.horizontal);
            container.ExecuteCommand(page.commands[1]);
            // The frame opened last is active, which is side 1, so only a layout that wants side 0
            // has to move the focus.
            if (page.activeSide == 0)
                container.FocusOtherSide();
        }
        // NextPage wraps, so every valid index is reached. With two pages and page 0 wanted,
        // building ends on page 1 and a single step goes round to 0.
        while (container.CurrentPageIndex() != layout.current)
            container.NextPage();
    }
};

TEST_P(OpenFramesRoundTripTest, MacroRebuildsPagesSplitsAndActiveSide)
{
    auto original = NewContainer();
    Build(*original, GetParam());
    const QString command = original->GetOpenFramesCommand(false, true);

    // A second, empty container, so that the steps have to create the frames and cannot find them
    // already open.
    auto rebuilt = NewContainer();
    rebuilt->StartMacro(command.split(u'#'));

    EXPECT_EQ(Describe(*rebuilt), Describe(*original)) << command.toStdString();
    // The rebuilt container has to write the same command again, which also covers what the
    // description leaves out.
    EXPECT_EQ(rebuilt->GetOpenFramesCommand(false, true).toStdString(), command.toStdString());
    EXPECT_FALSE(rebuilt->IsMacroRunning());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, OpenFramesRoundTripTest,
    ::testing::Values(
        LayoutCase{"OnePage", {PageLayout{{kLabOverview}}}, 0},
        LayoutCase{"TwoPagesFirstCurrent", {PageLayout{{kLabOverview}}, PageLayout{{LabEdit(1)}}}, 0},
        LayoutCase{"SplitSideBySideSecondActive", {PageLayout{{kLabOverview, LabEdit(1)}, true, 1}}, 0},
        LayoutCase{"SplitAboveFirstActiveAmongPages",
                   {PageLayout{{LabEdit(1)}}, PageLayout{{kLabOverview, LabEdit(2)}, false, 0}, PageLayout{{LabEdit(3)}}},
                   1},
        LayoutCase{"TwoSplitPagesLastCurrent",
                   {PageLayout{{LabEdit(1), LabEdit(2)}, true, 0}, PageLayout{{LabEdit(3), kLabOverview}, false, 1}},
                   1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramesetContainerTest, OpenFramesCommandSpellsSplitsAndTheCurrentPage)
{
    auto container = NewContainer();
    container->ExecuteCommand(LabEdit(1));
    container->ExecuteCommand(kLabOverview);
    container->SplitCurrentTab(false);
    container->ExecuteCommand(LabEdit(2));

    // Page 0 is the edit of row 1. Page 1 holds the overview and the edit of row 2, with "SplitV"
    // between their commands. "Tab;1b" closes the text: page index 1 is current, with its second
    // side active.
    EXPECT_EQ(container->GetOpenFramesCommand(false, true),
              LabEdit(1) + u'#' + kLabOverview + QStringLiteral("#SplitV#") + LabEdit(2) + QStringLiteral("#Tab;1b"));
    // With false as the second argument the edits of rows 1 and 2 drop out, and the split and tab
    // parts go with them, leaving the bare overview command.
    EXPECT_EQ(container->GetOpenFramesCommand(false, false), kLabOverview) << "frames editing rows are left out";
}

// --- Macros ---

TEST_F(FramesetContainerTest, MacroSkipsStartStepsAndPausesAtHalt)
{
    auto container = NewContainer();
    int stateChanges = 0;
    container->SetOnMacroStateChange([&](TZVFramesetContainer&) { ++stateChanges; });
    // The three "Macro..." entries set up the run and do not count as steps. The steps are 0 edit
    // 1, 1 edit 2, 2 Halt, 3 edit 3 and 4 overview; the start index 1 passes over step 0.
    container->StartMacro({QStringLiteral("MacroName=Morning"), QStringLiteral("MacroID={42}"),
                           QStringLiteral("MacroStartIndex=1"), LabEdit(1), LabEdit(2), QStringLiteral("Halt"), LabEdit(3),
                           kLabOverview});

    ASSERT_EQ(container->PageCount(), 1) << "the first step is skipped, the macro halts after the second";
    EXPECT_EQ(FrameAt<TZVFrame>(*container, 0)->CommandText(), LabEdit(2));
    EXPECT_TRUE(container->IsMacroRunning());
    EXPECT_EQ(container->Macro().Name(), QStringLiteral("Morning"));
    EXPECT_EQ(container->Macro().MacroID(), QStringLiteral("{42}"));
    // Halt was step 2, so the macro stands at step 3, the next one to run.
    EXPECT_EQ(container->Macro().CurrentStep(), 3);
    EXPECT_GT(stateChanges, 0);

    // Returns the number of steps given up, here 3 and 4. With no macro running the result is -1,
    // which keeps that case apart from a stop with nothing left to run.
    EXPECT_EQ(container->StopMacro(), 2);
    EXPECT_FALSE(container->IsMacroRunning());
    EXPECT_EQ(container->StopMacro(), -1) << "nothing running any more";
}

TEST_F(FramesetContainerTest, StopMacroWithoutMacroDropsNothing)
{
    auto container = NewContainer();
    EXPECT_EQ(container->StopMacro(), -1);
    // The step runs within the call, so the macro is already over when StartMacro returns.
    container->StartMacro({kLabOverview});
    EXPECT_FALSE(container->IsMacroRunning());
    EXPECT_EQ(container->StopMacro(), -1) << "a macro that ran to its end has nothing left";
}

TEST_F(FramesetContainerTest, FailingMacroStepIsSkipped)
{
    auto container = NewContainer();
    // Two steps that cannot succeed, one for a module the container lacks and one for a tab that
    // does not exist, come before a good one. A macro that stopped at the first failure would
    // leave no page.
    container->StartMacro({QStringLiteral("miUnknownModule;mcOverView;-1:"), QStringLiteral("Tab;7"), kLabOverview});
    EXPECT_EQ(container->PageCount(), 1);
    EXPECT_NE(FrameAt<TLabOverviewFrame>(*container, 0), nullptr);
}

} // namespace
} // namespace qor::test
