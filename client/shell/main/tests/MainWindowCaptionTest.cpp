/*
 * Checks the texts the main window shows about the current container: title, name labels, status
 * bar panels and the private marker. The tests switch between My work and a casebook by command
 * and compare each label with the data it should come from, so nothing depends on fixed names. One
 * test also pins the order of opening, in which the title has to be set before the modules hear of
 * the new casebook.
 */
#include "MainWindowFixture.h"

#include "ImageModules.h"

namespace qor::test {
namespace {

class CaptionTest : public ContainerTest {
protected:
    // Reads the label anew at each call, so the same name can be checked before and after a
    // switch.
    QString Label(const char* name) { return Control<QLabel>(Window(), name)->text(); }
};

TEST_F(CaptionTest, TheCaptionFollowsTheShownContainer)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const QString user = FrameData()->LoginUser().Name();
    EXPECT_EQ(Window().windowTitle(), "Qor:" + user);
    EXPECT_EQ(Label("lblContainerName"), user);
    EXPECT_EQ(Label("lblWrap"), FrameData()->UnitName());
    EXPECT_FALSE(Label("lblWrap").isEmpty());

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    const TZVPatient& patient = Window().ActiveContainer()->Party().Patient();

    EXPECT_EQ(Window().windowTitle(), "Qor:" + user + "  " + patient.Name());
    EXPECT_EQ(Label("lblContainerName"), patient.GetSortName());
    EXPECT_TRUE(Label("lblContainerText").startsWith(patient.GetDisplayCodeNumber()));
    EXPECT_EQ(Label("StatusBarPanel3"), FrameData()->GetCaseBookName(m_primaryCare));
    // The status panel shows the casebook's name as it is stored, while this label shows it
    // trimmed.
    EXPECT_EQ(Label("lblWrap"), FrameData()->GetCaseBookName(m_primaryCare).trimmed());

    // Zero for both numbers goes back to My work. The patient's part of the title and the casebook
    // panel must be emptied, not left from before.
    Window().ExecuteCommand(OpenCommand(0, 0));
    EXPECT_EQ(Window().windowTitle(), "Qor:" + user);
    EXPECT_TRUE(Label("StatusBarPanel3").isEmpty());
    EXPECT_EQ(Label("lblWrap"), FrameData()->UnitName());
}

TEST_F(CaptionTest, TheModulesOfACasebookBeingOpenedSeeItsCaption)
{
    ShowAndLogIn(QStringLiteral("anna"));

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));

    const TZVFramesetContainer& casebook = *Window().ActiveContainer();
    TShellTestModule* module = ShellTestModuleOf(casebook.Modules());
    ASSERT_NE(module, nullptr);
    // The module noted the title at the moment it was opened. A title set only after the modules
    // were told would leave the old one here.
    EXPECT_EQ(module->captionAtOpening, "Qor:" + FrameData()->LoginUser().Name() + "  " + casebook.Party().Patient().Name());
}

TEST_F(CaptionTest, TheMacroPanelNamesTheRunningMacro)
{
    ShowAndLogIn(QStringLiteral("anna"));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));

    // The panel takes the part after "MacroName=". The macro is still running when the label is
    // read, and stopping it clears the text.
    Window().ActiveContainer()->StartMacro({QStringLiteral("MacroName=Morning"), QStringLiteral("Halt"), ShellEditCommand(1)});
    EXPECT_EQ(Label("StatusBarPanel0"), "Macro running: Morning");

    Window().ActiveContainer()->StopMacro();
    EXPECT_TRUE(Label("StatusBarPanel0").isEmpty());
}

TEST_F(CaptionTest, ThePrivateMarkerShowsItsPicture)
{
    ShowAndLogIn(QStringLiteral("anna"));
    const QImage marker = Control<QLabel>(Window(), "imgPrivate")->pixmap().toImage();
    // Checked first because two null images compare equal, which would let the comparison pass
    // with no picture at all.
    ASSERT_FALSE(marker.isNull());
    EXPECT_EQ(marker, ImageModule2().Common_Images16().GetIcon(38).pixmap(16).toImage());
}

} // namespace
} // namespace qor::test
