/*
 * Checks how the window moves between My work and the open casebooks: by the previous and toggle
 * actions, the two tabs, the close command and the labels that name the shown container.
 * LogInWithCasebooks sets the starting point, with My work at index 0 and the casebooks after it
 * in opening order. Tests compare ActiveIndex and, where My work comes in between,
 * LastCasebookIndex, which keeps the casebook to return to. RefusePartyChange lets a casebook
 * forbid being left, so the same switches are also tried when they are not allowed.
 */
#include "BusMessages.h"
#include "ClickLabel.h"
#include "MainWindowFixture.h"
#include "ParamName.h"
#include "ZVTabPanel.h"

namespace qor::test {
namespace {

// Used in place of a journal type, this opens or finds the patient's own container of kind
// ctPatientAdm.
constexpr int kPatientAdministration = -100;

// After the login, casebooks of one patient at indexes 1 up; the last one opened is shown.
class SwitchingTest : public ContainerTest {
protected:
    // Takes 0 to 3, as there are three journal types to open. Each type is used once for the same
    // patient, so each command adds a container, and My work makes the total count + 1.
    void LogInWithCasebooks(int count)
    {
        ShowAndLogIn(QStringLiteral("anna"));
        const int journalTypes[] = {m_primaryCare, m_childHealth, m_schoolHealth};
        for (int index = 0; index < count; ++index)
            Window().ExecuteCommand(OpenCommand(journalTypes[index], m_maerta));
        ASSERT_EQ(Window().ContainerCount(), count + 1);
    }

    void ShowMyWork() { Window().ExecuteCommand(OpenCommand(0, 0)); }
    void RefusePartyChange(int index) { TestModuleOf(*Window().ContainerAt(index)).allowPartyChange = false; }

    TZVTabPanel& Tabs() { return *Control<TZVTabPanel>(Window(), "TabPanel"); }
    void ClickTab(int tab) { QTest::mouseClick(Tabs().GetTab(tab), Qt::LeftButton); }

    // Queued messages are delivered before counting. The count runs from the start of the test, so
    // a caller takes it before and after a step and compares the two.
    int ContainerChangedPosts()
    {
        QCoreApplication::sendPostedEvents();
        return int(m_busMessages.count(WM_PARTY_CLOSED));
    }
};

TEST_F(SwitchingTest, RepeatedPreviousCasebookStepsDownThenWrapsToTheLast)
{
    LogInWithCasebooks(3);

    QList<int> shown;
    for (int step = 0; step < 4; ++step) {
        Trigger("act03PreviusPatient");
        shown.append(Window().ActiveIndex());
        EXPECT_EQ(Window().LastCasebookIndex(), Window().ActiveIndex());
        EXPECT_TRUE(Window().ActiveContainer()->isVisible());
    }

    // From index 3 the steps go to 2 and 1, then past My work at index 0 back to 3, and on to 2.
    EXPECT_EQ(shown, (QList<int>{2, 1, 3, 2}));
}

TEST_F(SwitchingTest, ARefusedPreviousCasebookKeepsTheCasebookShownAndItsIndex)
{
    LogInWithCasebooks(3);
    RefusePartyChange(3);

    Trigger("act03PreviusPatient");

    EXPECT_EQ(Window().ActiveIndex(), 3);
    EXPECT_EQ(Window().LastCasebookIndex(), 3);
    EXPECT_TRUE(Window().ActiveContainer()->isVisible());
}

struct PreviousEnabledCase {
    const char* name;
    int casebooks;
    bool myWorkShown;
    bool enabled;
};

// gtest picks up this overload and prints the case by its name instead of its bytes.
void PrintTo(const PreviousEnabledCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class PreviousEnabledTest : public SwitchingTest, public ::testing::WithParamInterface<PreviousEnabledCase> {};

TEST_P(PreviousEnabledTest, PreviousCasebookNeedsAnotherCasebookToGoTo)
{
    LogInWithCasebooks(GetParam().casebooks);
    if (GetParam().myWorkShown)
        ShowMyWork();

    EXPECT_EQ(Action("act03PreviusPatient").isEnabled(), GetParam().enabled);
}

// From My work the action is off even with two casebooks open; with one casebook shown there is no
// other to go to.
INSTANTIATE_TEST_SUITE_P(Containers, PreviousEnabledTest,
                         ::testing::Values(PreviousEnabledCase{"OneCasebook", 1, false, false},
                                           PreviousEnabledCase{"TwoCasebooks", 2, false, true},
                                           PreviousEnabledCase{"TwoCasebooksFromMyWork", 2, true, false}),
                         test::ParamName{});

TEST_F(SwitchingTest, ToggleGoesBetweenMyWorkAndTheCasebookShownLast)
{
    LogInWithCasebooks(0);
    EXPECT_FALSE(Action("act03ToggleStart_patient").isEnabled());
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));
    // Returns to the first casebook, so the one shown last (index 1) is not the one opened last
    // (index 2), and the toggle has to tell them apart.
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    const int postsBefore = ContainerChangedPosts();

    Trigger("act03ToggleStart_patient");
    EXPECT_EQ(Window().ActiveIndex(), 0);
    EXPECT_EQ(Window().LastCasebookIndex(), 1);
    EXPECT_TRUE(Window().MyWorkContainer()->isVisible());

    Trigger("act03ToggleStart_patient");
    EXPECT_EQ(Window().ActiveIndex(), 1);
    EXPECT_TRUE(Window().ActiveContainer()->isVisible());
    // One message for each of the two switches.
    EXPECT_EQ(ContainerChangedPosts() - postsBefore, 2);
}

TEST_F(SwitchingTest, ARefusingCasebookIsNotToggledAway)
{
    LogInWithCasebooks(1);
    RefusePartyChange(1);

    Trigger("act03ToggleStart_patient");

    EXPECT_EQ(Window().ActiveIndex(), 1);
}

// The fields clicked and selectedTab are tab numbers, 0 for My work and 1 for the casebooks, while
// shown is a container index.
struct TabClickCase {
    const char* name;
    bool fromMyWork;
    bool refuse;
    int clicked;
    int shown;
    int selectedTab;
};

void PrintTo(const TabClickCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

class TabClickTest : public SwitchingTest, public ::testing::WithParamInterface<TabClickCase> {};

// Casebook 2 shown last.
TEST_P(TabClickTest, TheOtherTabShowsItsContainerWhenTheSwitchIsAllowed)
{
    const TabClickCase& click = GetParam();
    LogInWithCasebooks(2);
    if (click.fromMyWork)
        ShowMyWork();
    // Comes after ShowMyWork, which would otherwise be refused itself. The refusal belongs to
    // whichever container is shown at this point.
    if (click.refuse)
        RefusePartyChange(Window().ActiveIndex());

    ClickTab(click.clicked);

    EXPECT_EQ(Window().ActiveIndex(), click.shown);
    EXPECT_TRUE(Window().ActiveContainer()->isVisible());
    EXPECT_EQ(Tabs().TabIndex(), click.selectedTab);
}

// In the first case tab 1 leads to container 2, the casebook shown last, and not to the container
// with the tab's number.
INSTANTIATE_TEST_SUITE_P(Tabs, TabClickTest,
                         ::testing::Values(TabClickCase{"CasebookTabShowsTheLastCasebook", true, false, 1, 2, 1},
                                           TabClickCase{"MyWorkTabShowsMyWork", false, false, 0, 0, 0},
                                           TabClickCase{"TheSelectedTabDoesNothing", false, false, 1, 2, 1},
                                           TabClickCase{"ARefusedSwitchKeepsTheTab", false, true, 0, 2, 1}),
                         test::ParamName{});

TEST_F(SwitchingTest, TheCasebookTabShowsWhileCasebooksAreOpenAndNamesPatientAdministration)
{
    ShowAndLogIn(QStringLiteral("anna"));
    TZVTab& casebookTab = *Tabs().GetTab(1);
    EXPECT_EQ(Tabs().GetTab(0)->Caption(), "My work");
    EXPECT_TRUE(casebookTab.isHidden());

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_FALSE(casebookTab.isHidden());
    EXPECT_EQ(casebookTab.Caption(), "Casebook");

    Window().ExecuteCommand(OpenCommand(kPatientAdministration, PatientByCode("20150901-4419")));
    EXPECT_EQ(Window().ActiveContainer()->Kind(), ContainerType::ctPatientAdm);
    EXPECT_EQ(casebookTab.Caption(), "Patient");

    // Closes the patient container and brings back the casebook opened before it, so the caption
    // changes back. The second close leaves only My work, and the tab goes.
    Window().ExecuteCommand(QStringLiteral("[CLOSE_JOURNAL]"));
    EXPECT_EQ(casebookTab.Caption(), "Casebook");
    Window().ExecuteCommand(QStringLiteral("[CLOSE_JOURNAL]"));
    EXPECT_TRUE(casebookTab.isHidden());
    EXPECT_EQ(Tabs().TabIndex(), 0);
}

TEST_F(SwitchingTest, TheContainerLabelsOfACasebookOpenItsPatientsOverview)
{
    ShowAndLogIn(QStringLiteral("anna"));
    auto* name = Control<TClickLabel>(Window(), "lblContainerName");
    auto* text = Control<TClickLabel>(Window(), "lblContainerText");
    QTest::mouseClick(name, Qt::LeftButton);
    EXPECT_EQ(Window().ContainerCount(), 1) << "My work has no patient";
    EXPECT_EQ(name->cursor().shape(), Qt::ArrowCursor);

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_EQ(text->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(text, Qt::LeftButton);

    const int overview = Window().FindContainer(m_maerta, kPatientAdministration);
    // A container that is not found gives -1 and My work is 0, so only a larger index proves that
    // the overview was opened.
    ASSERT_GT(overview, 0);
    EXPECT_EQ(Window().ActiveIndex(), overview);
    EXPECT_EQ(Window().ActiveContainer()->Kind(), ContainerType::ctPatientAdm);
}

} // namespace
} // namespace qor::test
