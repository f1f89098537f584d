/*
 * Exercises the main window's actions: their captions, short cuts and categories, and their
 * effects on pages, splits, refresh, printing, help and termination. Most tests log in, open a
 * casebook with a list of command steps that build its pages, trigger an action and then look at
 * the container or the test frames. Parameter tables hold the cases, and each case's name also
 * serves as the test's name. Split directions need care: the SplitH step and the act03SplitH
 * action lead to opposite layouts.
 */
#include "CrashHandler.h"
#include "FramesetPage.h"
#include "MainShortCuts.h"
#include "MainWindowFixture.h"
#include "ParamName.h"
#include "RecordedHelp.h"
#include "ScopedEnv.h"
#include "ZVShortCutList.h"

#include <array>

namespace qor::test {
namespace {

// The command that opens a test frame for this row; the same text comes back from the frame's
// CommandText, so it also identifies the frame in the checks.
QString Row(int row)
{
    return ShellEditCommand(row);
}

// Opens a casebook whose frames the steps make, for the actions on the active container.
class ContainerActionTest : public ContainerTest {
protected:
    // After the login.
    TZVFramesetContainer& OpenCasebookWith(const QStringList& steps)
    {
        // The steps are joined with '#' and follow the open command, so {Row(1), "SplitH", Row(2)}
        // runs as one command line and leaves two frames on one page.
        Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta) + steps.join(QLatin1Char('#')));
        TZVFramesetContainer* casebook = Window().ActiveContainer();
        // Index 0 is My work, so the first casebook opened stands at 1.
        EXPECT_EQ(Window().ActiveIndex(), 1);
        return *casebook;
    }

    // Gives the frames of a page in page order, so a swap of two frames shows as a changed list.
    static QStringList FrameCommands(const TZVFramesetContainer& container, int page)
    {
        QStringList commands;
        for (const TZVFrame* frame : container.PageAt(page)->Frames())
            commands.append(frame->CommandText());
        return commands;
    }
};

struct ActionCase {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of the type. Without it a failing case would be shown as raw bytes.
void PrintTo(const ActionCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class ActionCaptionTest : public ContainerTest, public ::testing::WithParamInterface<ActionCase> {};

// Runs without a login: captions and short cuts must be there from the construction of the window.
TEST_P(ActionCaptionTest, TheActionCarriesItsCaptionAndShortCut)
{
    const QAction& action = Action(GetParam().name);
    EXPECT_EQ(action.text(), QString::fromUtf8(GetParam().caption));
    EXPECT_EQ(action.shortcut(), GetParam().shortcut);
}

// An empty short cut means that the action must have none, not that it goes unchecked.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionCaptionTest,
    ::testing::Values(
        ActionCase{"act03ClosePatient", "Close casebook", {}}, ActionCase{"act03GetPatient", "Open casebook/Find patient...", {}},
        ActionCase{"act03NoSplit", "No split", {}}, ActionCase{"act03SplitH", "Split horizontally", {}},
        ActionCase{"act03SplitV", "Split vertically", {}}, ActionCase{"act03ToggleSplit", "Toggle split contents", {}},
        ActionCase{"act03SplitUp", "Split up", {}}, ActionCase{"act01ToggleFocus", "Toggle split focus", {}},
        ActionCase{"act03Refresh", "Refresh", {}}, ActionCase{"act00Refresh", "Refresh", {}},
        ActionCase{"act00CtrlPgUp", "act00CtrlPgUp", QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
        ActionCase{"act00CtrlPgDn", "act00CtrlPgDn", QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
        ActionCase{"act02Print", "Print...", QKeySequence(Qt::CTRL | Qt::Key_P)}, ActionCase{"act00Help", "Help", {}},
        ActionCase{"act03ToggleStart_patient", "Toggle My work/Casebook", {}},
        ActionCase{"act03PreviusPatient", "Previous casebook", {}}, ActionCase{"act01ChangeUser", "Log out/Change user...", {}},
        ActionCase{"act00Close", "Exit", {}}, ActionCase{"Terminate", "Terminate", {}}),
    test::ParamName{});

// The short-cut lists group the main actions by their categories.
struct CategoryCase {
    const char* name;
    const char* category;
};

void PrintTo(const CategoryCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class ActionCategoryTest : public ContainerTest, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(ActionCategoryTest, TheShortCutListNamesTheActionsCategory)
{
    ShowAndLogIn(QStringLiteral("anna"));
    ASSERT_NE(InstalledMainShortCuts(), nullptr);
    // Kept in a local variable because the item found in it is still read in the statements below.
    TZVShortCutList shortCuts = InstalledMainShortCuts()->FramesetShortCuts();
    const TZVShortCutItem* item = shortCuts.Find(QLatin1String(GetParam().name));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Category(), QLatin1String(GetParam().category));
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ActionCategoryTest,
    ::testing::Values(CategoryCase{"act03SplitUp", "catSplit"}, CategoryCase{"act01ToggleFocus", "catSplit"},
                      CategoryCase{"act03TogleFullScreen", "catRunPat"}, CategoryCase{"act00Refresh", "catRunPat"},
                      CategoryCase{"act03SendCaseBook", "catPatient"}, CategoryCase{"act05UnitPrivate", "catPatient"},
                      CategoryCase{"act02EditPaste", "catEdit"}, CategoryCase{"act01SaveJob", "catEdit"},
                      CategoryCase{"act02Print", "catFile"}, CategoryCase{"act13SelectCareSupply", "catFile"},
                      CategoryCase{"act00MakeCommonRunList", "catMacro"}, CategoryCase{"act01Slide", "catDiv"},
                      CategoryCase{"act00SendTo", "catDiv"}, CategoryCase{"act00AddTools", "Tools"}),
    test::ParamName{});

TEST_F(ContainerTest, EveryMainActionHasACategory)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const TZVShortCutList& shortCuts = InstalledMainShortCuts()->FramesetShortCuts();
    // Guards the loop, which would pass without checking anything if the list were empty.
    ASSERT_GT(shortCuts.Count(), 40);
    for (int index = 0; index < shortCuts.Count(); ++index) {
        const TZVShortCutItem& item = shortCuts.GetItem(index);
        // "New" of the main popup stands with the module pictures, outside the categories.
        if (item.Name().startsWith(QLatin1String("act")) && item.Name() != QLatin1String("act00MakeNew")) {
            EXPECT_FALSE(item.Category().isEmpty()) << item.Name().toStdString();
        }
    }
}

// What the actions do to the pages of the active casebook.
struct EffectCase {
    const char* name;
    // Steps run while the casebook is opened, before any action.
    QStringList setup;
    // Triggered in this order; each one must be enabled when its turn comes.
    QStringList actions;
    // A step run after the actions; empty for none.
    QString thenOpen;
    int pages;
    // Counted from zero.
    int currentPage;
    QStringList currentPageFrames;
    // Of a page with two frames: side by side rather than one above the other.
    bool sideBySide;
    // The command text of the frame that has to be active at the end.
    QString activeFrame;
};

void PrintTo(const EffectCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class ContainerActionEffectTest : public ContainerActionTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(ContainerActionEffectTest, TheActionChangesThePagesAsItSays)
{
    const EffectCase& effect = GetParam();
    ShowAndLogIn(QStringLiteral("anna"));
    TZVFramesetContainer& casebook = OpenCasebookWith(effect.setup);

    // Whether an action is enabled is checked just before it is triggered, since an earlier one
    // may be what enables it: act03NoSplit becomes usable through the act03SplitH before it.
    for (const QString& name : effect.actions) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(Action(qPrintable(name)).isEnabled());
        Trigger(qPrintable(name));
    }
    // The split actions alone only make the page wait for a second frame; opening one here shows
    // where it lands.
    if (!effect.thenOpen.isEmpty())
        casebook.ExecuteCommand(effect.thenOpen);

    // The page count and index are asserted because the frames are then read from the page at that
    // index.
    ASSERT_EQ(casebook.PageCount(), effect.pages);
    ASSERT_EQ(casebook.CurrentPageIndex(), effect.currentPage);
    EXPECT_EQ(FrameCommands(casebook, effect.currentPage), effect.currentPageFrames);
    // A page with one frame has no split direction to compare.
    if (effect.currentPageFrames.size() == 2) {
        EXPECT_EQ(casebook.IsCurrentSplitHorizontal(), effect.sideBySide);
    }
    ASSERT_NE(casebook.GetActiveFrame(), nullptr);
    EXPECT_EQ(casebook.GetActiveFrame()->CommandText(), effect.activeFrame);
}

// The act03SplitH action puts the next frame below, while the SplitH step puts it beside, hence
// true for sideBySide in the cases set up with that step. For paging, three opened rows leave page
// 2 current: next wraps to 0 and previous goes to 1. With "Tab;0" added the start is page 0, and
// previous wraps to 2. After act03NoSplit the second row gets a page of its own, so there are two
// pages with index 1 current.
INSTANTIATE_TEST_SUITE_P(
    Pages, ContainerActionEffectTest,
    ::testing::Values(
        EffectCase{
            "SplitHorizontallyPutsTheNextFrameBelow", {Row(1)}, {"act03SplitH"}, Row(2), 1, 0, {Row(1), Row(2)}, false, Row(2)},
        EffectCase{
            "SplitVerticallyPutsTheNextFrameBeside", {Row(1)}, {"act03SplitV"}, Row(2), 1, 0, {Row(1), Row(2)}, true, Row(2)},
        EffectCase{
            "NoSplitCallsOffTheWaitingSplit", {Row(1)}, {"act03SplitH", "act03NoSplit"}, Row(2), 2, 1, {Row(2)}, false, Row(2)},
        EffectCase{"ToggleSplitSwapsTheFrames",
                   {Row(1), "SplitH", Row(2)},
                   {"act03ToggleSplit"},
                   {},
                   1,
                   0,
                   {Row(2), Row(1)},
                   true,
                   Row(2)},
        EffectCase{"SplitUpMovesTheSecondFrameToAPageAfter",
                   {Row(1), "SplitH", Row(2)},
                   {"act03SplitUp"},
                   {},
                   2,
                   0,
                   {Row(1)},
                   false,
                   Row(1)},
        EffectCase{"ToggleFocusGoesToTheOtherFrame",
                   {Row(1), "SplitH", Row(2)},
                   {"act01ToggleFocus"},
                   {},
                   1,
                   0,
                   {Row(1), Row(2)},
                   true,
                   Row(1)},
        EffectCase{
            "NextPageWrapsFromTheLastToTheFirst", {Row(1), Row(2), Row(3)}, {"act00CtrlPgDn"}, {}, 3, 0, {Row(1)}, false, Row(1)},
        EffectCase{"PreviousPageWrapsFromTheFirstToTheLast",
                   {Row(1), Row(2), Row(3), "Tab;0"},
                   {"act00CtrlPgUp"},
                   {},
                   3,
                   2,
                   {Row(3)},
                   false,
                   Row(3)},
        EffectCase{"PreviousPageGoesBackOne", {Row(1), Row(2), Row(3)}, {"act00CtrlPgUp"}, {}, 3, 1, {Row(2)}, false, Row(2)}),
    test::ParamName{});

// Frames 1 and 2 share the current page, 1 active; frame 3 is on the next page.
struct RefreshPrintCase {
    const char* name;
    const char* action;
    // Indexed by frame, like the two arrays of counts below; one flag sets both the refresh and
    // the print ability.
    std::array<bool, 3> capable;
    std::array<int, 3> refreshes;
    std::array<int, 3> prints;
};

void PrintTo(const RefreshPrintCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class RefreshPrintTest : public ContainerActionTest, public ::testing::WithParamInterface<RefreshPrintCase> {};

TEST_P(RefreshPrintTest, TheFramesThatAllowItAreRefreshedOrPrinted)
{
    ShowAndLogIn(QStringLiteral("anna"));
    // The last step goes back to page 0 with its first frame active. Without it the frame opened
    // last, on page 1, would be the active one.
    TZVFramesetContainer& casebook = OpenCasebookWith({Row(1), "SplitH", Row(2), Row(3), "Tab;0a"});
    ASSERT_EQ(casebook.PageCount(), 2);
    // QList::value gives null for a missing index and qobject_cast passes null on, so a wrong
    // layout ends in the assertion below and not in a read outside the list.
    std::array<TShellEditFrame*, 3> frames = {qobject_cast<TShellEditFrame*>(casebook.PageAt(0)->Frames().value(0)),
                                              qobject_cast<TShellEditFrame*>(casebook.PageAt(0)->Frames().value(1)),
                                              qobject_cast<TShellEditFrame*>(casebook.PageAt(1)->Frames().value(0))};
    for (size_t index = 0; index < frames.size(); ++index) {
        ASSERT_NE(frames[index], nullptr);
        frames[index]->SetCanRefresh(GetParam().capable[index]);
        frames[index]->SetCanPrint(GetParam().capable[index]);
    }
    ASSERT_EQ(casebook.GetActiveFrame(), frames[0]);

    // Not checked for being enabled first, as in the page tests, because two of the cases need the
    // action to be off and to leave all counts at zero.
    Trigger(GetParam().action);

    for (size_t index = 0; index < frames.size(); ++index) {
        // Traces frames as 1 to 3, the numbers used to describe the layout above.
        SCOPED_TRACE(index + 1);
        EXPECT_EQ(frames[index]->refreshes, GetParam().refreshes[index]);
        EXPECT_EQ(frames[index]->prints, GetParam().prints[index]);
    }
}

// With {true, false, true} the page refresh gives {1, 0, 0}: frame 2 does not allow it, and frame
// 3 does but is on the other page. With {false, true, true} the single-frame actions do nothing;
// they do not move on to a neighbour that could.
INSTANTIATE_TEST_SUITE_P(
    Frames, RefreshPrintTest,
    ::testing::Values(
        RefreshPrintCase{"PageRefreshTakesEveryFrameOfThePage", "act03Refresh", {true, true, true}, {1, 1, 0}, {0, 0, 0}},
        RefreshPrintCase{"PageRefreshSkipsAFrameThatDoesNotAllowIt", "act03Refresh", {true, false, true}, {1, 0, 0}, {0, 0, 0}},
        RefreshPrintCase{"FrameRefreshTakesTheActiveFrameOnly", "act00Refresh", {true, true, true}, {1, 0, 0}, {0, 0, 0}},
        RefreshPrintCase{"FrameRefreshIsOffWhenTheActiveFrameCannot", "act00Refresh", {false, true, true}, {0, 0, 0}, {0, 0, 0}},
        RefreshPrintCase{"PrintPrintsTheActiveFrame", "act02Print", {true, true, true}, {0, 0, 0}, {1, 0, 0}},
        RefreshPrintCase{"PrintIsOffWhenTheActiveFrameCannot", "act02Print", {false, true, true}, {0, 0, 0}, {0, 0, 0}}),
    test::ParamName{});

// Which split actions the current page offers.
struct SplitStateCase {
    const char* name;
    QStringList setup;
    // Expected only while a split waits for its second frame; once that frame is there, nothing is
    // left to call off.
    bool noSplit;
    bool splitUsable;
    // Decides three actions together: toggling the contents, splitting up and toggling the focus
    // all need a second frame.
    bool twoFrames;
    // Belongs to act03SplitH, which is checked for frames one above the other; checkedV belongs to
    // act03SplitV, for frames side by side.
    bool checkedH;
    bool checkedV;
};

void PrintTo(const SplitStateCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class SplitActionStateTest : public ContainerActionTest, public ::testing::WithParamInterface<SplitStateCase> {};

TEST_P(SplitActionStateTest, TheCurrentPageDecidesTheSplitActions)
{
    const SplitStateCase& state = GetParam();
    ShowAndLogIn(QStringLiteral("anna"));
    OpenCasebookWith(state.setup);

    EXPECT_EQ(Action("act03NoSplit").isEnabled(), state.noSplit);
    EXPECT_EQ(Action("act03SplitH").isEnabled(), state.splitUsable);
    EXPECT_EQ(Action("act03SplitV").isEnabled(), state.splitUsable);
    EXPECT_EQ(Action("act03ToggleSplit").isEnabled(), state.twoFrames);
    EXPECT_EQ(Action("act03SplitUp").isEnabled(), state.twoFrames);
    EXPECT_EQ(Action("act01ToggleFocus").isEnabled(), state.twoFrames);
    EXPECT_EQ(Action("act03SplitH").isChecked(), state.checkedH);
    EXPECT_EQ(Action("act03SplitV").isChecked(), state.checkedV);
}

// A waiting split already shows its direction: after {Row(1), "SplitH"} act03SplitV is checked
// although there is one frame. The actions that need two frames stay off until Row(2) opens.
INSTANTIATE_TEST_SUITE_P(
    Pages, SplitActionStateTest,
    ::testing::Values(SplitStateCase{"NoPages", {}, false, false, false, false, false},
                      SplitStateCase{"OneFrame", {Row(1)}, false, true, false, false, false},
                      SplitStateCase{"SplitWaitingForItsSecondFrame", {Row(1), "SplitH"}, true, true, false, false, true},
                      SplitStateCase{"FramesSideBySide", {Row(1), "SplitH", Row(2)}, false, true, true, false, true},
                      SplitStateCase{"FramesAboveEachOther", {Row(1), "SplitV", Row(2)}, false, true, true, true, false}),
    test::ParamName{});

// The Workspace menu shows the checks of its actions: the fixed navigator, the split's direction.
TEST_F(ContainerActionTest, TheWorkspaceEntriesShowTheChecksOfTheirActions)
{
    ShowAndLogIn(QStringLiteral("anna"));
    QMenu& workspace = *Control<QMenu>(Window(), "mnuWorkspace");
    // Compares the full text, ampersands included, so an entry whose access key moves is no longer
    // found. When nothing matches, the failure is recorded and the menu's own action returned, as
    // a reference must refer to something.
    const auto entry = [&workspace](const char* text) -> QAction& {
        for (QAction* candidate : workspace.actions()) {
            if (candidate->text() == QString::fromUtf8(text))
                return *candidate;
        }
        ADD_FAILURE() << "no entry " << text;
        return *workspace.menuAction();
    };
    QAction& navigator = entry("H&ide/show navigator");
    ASSERT_TRUE(navigator.isCheckable());
    EXPECT_TRUE(navigator.isChecked()) << "the navigator starts fixed";

    // Triggered through the menu entry, then read from both the main action and the entry, so the
    // two have to stay in step in both directions.
    navigator.trigger();
    EXPECT_FALSE(Action("act03NavigatorOnOff").isChecked());
    EXPECT_FALSE(navigator.isChecked()) << "a sliding navigator";
    navigator.trigger();
    EXPECT_TRUE(navigator.isChecked());

    // The SplitV step sets the frames one above the other, which is the state the horizontal entry
    // shows.
    OpenCasebookWith({Row(1), "SplitV", Row(2)});
    EXPECT_TRUE(entry("&Split horizontally").isChecked());
    EXPECT_FALSE(entry("S&plit vertically").isChecked());
}

TEST_F(ContainerActionTest, HelpTakesTheActiveFramesContextElseTheWindows)
{
    // Stands before the first request so that both contexts are recorded.
    RecordedHelp help;
    ShowAndLogIn(QStringLiteral("anna"));
    Trigger("act00Help");

    TZVFramesetContainer& casebook = OpenCasebookWith({Row(1)});
    // Any number other than the window's own 33 would do; the two must differ to show which one
    // was taken.
    SetHelpContext(casebook.GetActiveFrame(), 4711);
    Trigger("act00Help");

    // The first request comes from My work and falls back to the window's 33, the second finds the
    // active frame's 4711.
    EXPECT_EQ(help.contexts, (QList<int>{33, 4711}));
}

TEST_F(ContainerActionTest, HelpWaitsForTheSession)
{
    RecordedHelp help;

    // There is no login in this test, so the action is still disabled and the trigger must not
    // reach the help.
    Trigger("act00Help");

    EXPECT_FALSE(Action("act00Help").isEnabled());
    EXPECT_TRUE(help.contexts.isEmpty());
}

using TerminateDeathTest = ContainerTest;

TEST_F(TerminateDeathTest, TerminateEndsTheProgramThroughTheCrashHandler)
{
    // In this style GoogleTest runs the test binary again for the child instead of going on from a
    // fork, which matters in a program that may have other threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child starts the program's test anew and dies with its temporary folders; they are made
    // in this one, which goes when the test ends.
    QTemporaryDir childTemp;
    // Has to be set before the death check, as the child takes over the environment at its start.
    test::ScopedEnv tmp("TMPDIR", childTemp.path().toUtf8());
    // The block runs in the child alone, so the crash handler is not installed in the test process
    // itself. The text is a regular expression matched against the child's error output, hence the
    // escaped brackets around -1.
    EXPECT_DEATH(
        {
            InstallCrashHandler();
            Trigger("Terminate");
        },
        "Unhandled exception: Container index out of bounds \\(-1\\)");
}

} // namespace
} // namespace qor::test
