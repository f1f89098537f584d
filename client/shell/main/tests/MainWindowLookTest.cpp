/*
 * Checks that the stored tab position and colour schema, and the colours of each container kind,
 * reach the widgets of the main window. A test logs in, opens containers through ExecuteCommand
 * and compares what tabs, information line and navigator show with the TZVFramesetColor held by
 * the frame data. Expected colours are mostly read from GetWorkspaceColor with the number of the
 * container kind, so the checks hold for whatever schema is in force. Settings and colours are
 * shared through FrameData(), so what a test writes there counts for the containers it opens
 * afterwards.
 */
#include "MainWindowFixture.h"
#include "WinMessages.h"
#include "ZVFramesetColor.h"
#include "ZVSlidePanel.h"
#include "ZVTabPanel.h"
#include "ZVWorkspaceColor.h"

#include <QFile>
#include <QLabel>
#include <QTabWidget>

namespace qor::test {
namespace {

// The journal type of the patient administration.
constexpr int kPatientAdministration = -100;

class LookTest : public ContainerTest {};

// What the user chose is in force from the next login on, in containers opened later too.
TEST_F(LookTest, TheStoredLookIsAppliedAtLogin)
{
    ShowAndLogIn(QStringLiteral("mads"));
    TZVFramesetSettings settings(FrameData()->Settings());
    settings.WriteString(QStringLiteral("TabPos"), QStringLiteral("Down"));
    settings.WriteInteger(QStringLiteral("ColorSchema"), int(TColorSchema::csQor_Flat));
    ASSERT_TRUE(Window().close());
    // The first window is destroyed before the second login, so what is checked below comes from
    // the stored settings and not from something the old window still held.
    m_window.reset();

    ShowAndLogIn(QStringLiteral("mads"));
    Window().ExecuteCommand(OpenCommand(m_almenPraksis, m_maerta) + ShellEditCommand(1));

    EXPECT_EQ(FrameData()->FramesetColor().GetColorSchema(), TColorSchema::csQor_Flat);
    EXPECT_TRUE(FrameData()->FramesetColor().GetFlatCaption());
    // The tab widget belongs to a container opened in the second session, so it shows that the
    // position is applied to containers created after the login too.
    auto* tabs = Window().ActiveContainer()->findChild<QTabWidget*>(QStringLiteral("tabFrames"));
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);

    // Up and csQor replace the values under test before the window closes, so Down and the flat
    // schema do not stay behind in the settings of mads.
    TZVFramesetSettings(FrameData()->Settings()).WriteString(QStringLiteral("TabPos"), QStringLiteral("Up"));
    TZVFramesetSettings(FrameData()->Settings()).WriteInteger(QStringLiteral("ColorSchema"), int(TColorSchema::csQor));
    ASSERT_TRUE(Window().close());
}

TEST_F(LookTest, TheTabsTakeTheColoursOfTheirContainerKinds)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    const TZVFramesetColor& colors = FrameData()->FramesetColor();
    auto* tabs = Control<TZVTabPanel>(Window(), "TabPanel");

    // Tab positions and colour numbers are one apart here: tab 0, present since the login, takes
    // workspace colour 1, and tab 1, added by the opened casebook, takes workspace colour 2.
    EXPECT_EQ(tabs->GetTab(0)->Color(), colors.GetWorkspaceColor(1).GetTabColor());
    EXPECT_EQ(tabs->GetTab(1)->Color(), colors.GetWorkspaceColor(2).GetTabColor());
    EXPECT_EQ(tabs->GetTab(1)->FontColor(), colors.GetWorkspaceColor(2).GetTabFontColor());
}

// The information line names whose work is shown on the colours of the shown container's kind:
// a casebook's and a patient administration's person panel is rounded, "My work"'s is not.
TEST_F(LookTest, TheInformationLineTakesTheColoursOfTheShownContainersKind)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const TZVFramesetColor& colors = FrameData()->FramesetColor();
    auto* person = Control<QWidget>(Window(), "pnlPerson");
    auto* name = Control<QLabel>(Window(), "lblContainerName");
    // Both lambdas read the palette at the moment of the call, so the same two can be asked again
    // after each change of container.
    const auto back = [person] { return person->palette().color(QPalette::Window); };
    const auto nameColour = [name] { return name->palette().color(QPalette::WindowText); };
    const int myWork = int(ContainerType::ctUser);
    const int casebook = int(ContainerType::ctCasebook);
    const int patientAdm = int(ContainerType::ctPatientAdm);
    // If both kinds had the same title colour, a label that kept its old colour would pass the
    // checks below.
    ASSERT_NE(colors.GetWorkspaceColor(casebook).GetTitleTextColor(), colors.GetWorkspaceColor(myWork).GetTitleTextColor());

    EXPECT_EQ(back(), colors.GetWorkspaceColor(myWork).GetTabColor());
    EXPECT_EQ(nameColour(), colors.GetWorkspaceColor(myWork).GetTitleTextColor());
    EXPECT_TRUE(person->mask().isEmpty());

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_EQ(back(), Window().palette().color(QPalette::Base));
    EXPECT_EQ(nameColour(), colors.GetWorkspaceColor(casebook).GetTitleTextColor());
    EXPECT_FALSE(person->mask().isEmpty()) << "rounded on the tab's colour";
    // In a casebook the tab's colour moves to the panel pnlContainerInfo, while the person panel
    // takes the window's base colour.
    EXPECT_EQ(Control<QWidget>(Window(), "pnlContainerInfo")->palette().color(QPalette::Window),
              colors.GetWorkspaceColor(casebook).GetTabColor());
    for (const char* filter : {"NotPrivateUnit", "PrivateUnit"})
        EXPECT_EQ(Control<QWidget>(Window(), filter)->palette().color(QPalette::Disabled, QPalette::Button), back())
            << filter << ": disabled on the person panel's colour";

    Window().ExecuteCommand(OpenCommand(kPatientAdministration, PatientByCode("20150901-4419")));
    EXPECT_EQ(back(), QColor(Qt::white));
    EXPECT_EQ(nameColour(), colors.GetWorkspaceColor(patientAdm).GetTitleTextColor());
    EXPECT_FALSE(person->mask().isEmpty());

    Trigger("act03ToggleStart_patient");
    EXPECT_EQ(back(), colors.GetWorkspaceColor(myWork).GetTabColor());
    EXPECT_TRUE(person->mask().isEmpty()) << "square again in My work";
}

TEST_F(LookTest, TheNavigatorTakesTheShownContainersColours)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const TZVFramesetColor& colors = FrameData()->FramesetColor();
    auto* navigator = Control<TZVCustomSlidePanel>(Window(), "SlidNavigator");
    // The first round checks the state right after the login, the second opens the casebook. The
    // navigator is looked up once, so it is the same panel that must change its colours.
    for (const ContainerType kind : {ContainerType::ctUser, ContainerType::ctCasebook}) {
        if (kind == ContainerType::ctCasebook)
            Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
        const TZVWorkspaceColor& expected = colors.GetWorkspaceColor(int(kind));
        const SlidePanelColors& shown = navigator->Colors();
        EXPECT_EQ(shown.open, expected.GetTabColor()) << int(kind);
        EXPECT_EQ(shown.leave, expected.GetTabColor()) << int(kind);
        EXPECT_EQ(shown.enter, expected.GetSlideEnterColor()) << int(kind);
        EXPECT_EQ(shown.button, expected.GetTitleTextColor()) << int(kind);
    }
    // With equal tab colours for the two kinds the loop could not tell a recoloured panel from an
    // unchanged one.
    ASSERT_NE(colors.GetWorkspaceColor(1).GetTabColor(), colors.GetWorkspaceColor(2).GetTabColor());
}

// Another program changed the custom colours: the broadcast ends at the window and the tabs take
// the new colours.
TEST_F(LookTest, TheCustomColourBroadcastRecoloursTheTabs)
{
    ShowAndLogIn(QStringLiteral("anna"));
    // The schema is set before the file is written, so the colour in the file cannot have been
    // read by this call and has to come in with the broadcast.
    FrameData()->FramesetColor().SetColorSchema(TColorSchema::csCustom);
    QFile colours(m_home.path() + QStringLiteral("/Kavlen/Qor/Color.txt"));
    ASSERT_TRUE(colours.open(QIODevice::WriteOnly));
    colours.write("User.Tab=#123456\n");
    // Closing flushes the line to disk, which must happen before the broadcast makes the window
    // read the file.
    colours.close();
    const uint broadcast = RegisterWindowMessage(QStringLiteral("ZV_BROADCAST_COLORCHANGE"));

    WinMessageEvent message(broadcast, 0, 0);
    // sendEvent delivers the message at once and returns the receiver's answer, so true means that
    // the window took it, and the tab can be checked without waiting.
    EXPECT_TRUE(QCoreApplication::sendEvent(&Window(), &message));

    EXPECT_EQ(Control<TZVTabPanel>(Window(), "TabPanel")->GetTab(0)->Color(), QColor(0x12, 0x34, 0x56));
}

} // namespace
} // namespace qor::test
