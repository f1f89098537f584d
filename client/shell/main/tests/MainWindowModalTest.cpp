/*
 * Checks that the dimmer form covers the main window while a modal dialog of that window is open,
 * and that it goes away with the dialog. SetUp logs in and hands the dimmer to the window; a test
 * then chooses the active window, shows the dialog and looks at the dimmer. The active window must
 * be chosen before the dialog opens, since dimming depends on it.
 */
#include "DimmerForm.h"
#include "MainWindowFixture.h"
#include "ParamName.h"

namespace qor::test {
namespace {

struct DimmingCase {
    const char* name;
    int alphaBlend;
    bool windowActive;
    bool dimmed;
};

void PrintTo(const DimmingCase& testCase, std::ostream* out)
{
    *out << testCase.name;
}

// The logged-in window with the program's dimmer form; a modal dialog of the window comes and goes.
class ModalDimmingTest : public MainWindowTest, public ::testing::WithParamInterface<DimmingCase> {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ShowAndLogIn(QStringLiteral("anna"));
        Window().SetDimmerForm(&m_dimmer);
        // The flag keeps the dialog a window of its own; setParent without flags would turn it
        // into a widget embedded in the main window.
        m_dialog.setParent(&Window(), Qt::Dialog);
    }

    void ShowModalDialog()
    {
        // Qt applies a change of modality only to a hidden widget, so it is set before show().
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.show();
    }

    TDimmerForm m_dimmer;
    QWidget m_otherWindow;
    QDialog m_dialog;
};

TEST_P(ModalDimmingTest, TheDimmerCoversTheActiveWindowWhileAModalDialogIsOpen)
{
    const DimmingCase& dimming = GetParam();
    m_dimmer.SetAlphaBlendValue(dimming.alphaBlend);
    if (!dimming.windowActive)
        m_otherWindow.show();
    QApplication::setActiveWindow(dimming.windowActive ? static_cast<QWidget*>(&Window()) : &m_otherWindow);

    ShowModalDialog();
    EXPECT_EQ(m_dimmer.isVisible(), dimming.dimmed);
    if (dimming.dimmed) {
        EXPECT_EQ(m_dimmer.parentWidget(), &Window());
        // As a child the dimmer has coordinates relative to the window, so it is compared with
        // rect(), which starts at 0,0, and not with the window's place on the screen.
        EXPECT_EQ(m_dimmer.geometry(), Window().rect());
        EXPECT_FALSE(m_dimmer.isWindow()) << "a window of its own could cover the dialog";
    }

    m_dialog.hide();
    EXPECT_FALSE(m_dimmer.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Modal, ModalDimmingTest,
                         ::testing::Values(DimmingCase{"ActiveWindowIsDimmed", 100, true, true},
                                           DimmingCase{"AlphaZeroSwitchesTheDimmingOff", 0, true, false},
                                           DimmingCase{"AnInactiveWindowIsNotDimmed", 100, false, false}),
                         test::ParamName{});

// TEST_F runs the fixture without a parameter, so SetUp and ShowModalDialog must not call
// GetParam().
TEST_F(ModalDimmingTest, TheWindowIsActiveAgainWhenTheDialogCloses)
{
    QApplication::setActiveWindow(&Window());
    ShowModalDialog();
    QApplication::setActiveWindow(&m_dialog);

    m_dialog.hide();

    // Activation can arrive through the event loop, so the test waits for it.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Window()));
    EXPECT_FALSE(m_dimmer.isVisible());
}

TEST_F(ModalDimmingTest, AWindowWithoutDimmerFormStillOpensModalDialogs)
{
    Window().SetDimmerForm(nullptr);
    QApplication::setActiveWindow(&Window());

    ShowModalDialog();
    EXPECT_FALSE(m_dimmer.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &m_dialog);
    m_dialog.hide();
}

} // namespace
} // namespace qor::test
