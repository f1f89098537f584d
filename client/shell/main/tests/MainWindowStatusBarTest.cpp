/*
 * Clicks the panels of the logged-in window's status bar and checks the menus and the macro pop-up
 * they open, and how the panels are drawn. StatusBarMenuTest logs in for each test and turns a
 * panel click into the menu behind it, whose entries are then read as plain text. MacroViewTest
 * builds on it with a casebook shown and a macro that halts, so that the pop-up has something to
 * show. The drawing tests grab the panels and compare pixels, since the state alone does not tell
 * what reaches the screen.
 */
#include "MainWindowFixture.h"

#include "ImageModules.h"
#include "StatusBarPanel.h"
#include "ZVCustomcxTreeList.h"
#include "ZVTreeList.h"
#include "ZVfrmPopUp.h"
#include "frmMacroRunView.h"

#include <QApplication>
#include <QStatusBar>
#include <QTest>

#include <string>
#include <utility>

namespace qor::test {
namespace {

// The status bar's panels 2 (open casebooks) and 3 (casebook types) open their menus on a click.
class StatusBarMenuTest : public ContainerTest {
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        ShowAndLogIn(QStringLiteral("anna"));
    }

    // Returns the menu whether or not the click opened it, so a test checks isVisible itself. Both
    // names must exist in the window, because the results are dereferenced.
    QMenu& ClickPanel(const char* panel, const char* menu)
    {
        QTest::mouseClick(Control<QLabel>(Window(), panel), Qt::LeftButton);
        return *Control<QMenu>(Window(), menu);
    }
    // A separator becomes "-", so an expected list can state its place among the entries.
    static QStringList Entries(const QMenu& menu)
    {
        QStringList entries;
        for (const QAction* entry : menu.actions())
            entries.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
        return entries;
    }
    // The text must match exactly; without a match the result is null. A group is found the same
    // way, by the patient's name, and its casebooks are in the menu of the returned action.
    static QAction* Entry(const QMenu& menu, const QString& text)
    {
        for (QAction* entry : menu.actions()) {
            if (entry->text() == text)
                return entry;
        }
        return nullptr;
    }
};

TEST_F(StatusBarMenuTest, TheOpenCasebooksAreListedByPatientWithTheShownOneChecked)
{
    const int other = EnsurePatient(QStringLiteral("199001012384"));
    // The other patient's casebook is opened between the two of the same patient, so entries
    // listed simply in opening order would not pass. The last command makes primary care the shown
    // one.
    Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, other));
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    const QString maertaName = Window().ActiveContainer()->Party().Patient().Name();

    QMenu& menu = ClickPanel("StatusBarPanel2", "OpenCaseBooksMenu");
    EXPECT_TRUE(menu.isVisible());
    // Hidden before the entries are examined, so no popup stays open during the later steps; the
    // actions can still be read and triggered.
    menu.hide();

    const QStringList entries = Entries(menu);
    ASSERT_EQ(entries.size(), 4) << entries.join(u'|').toStdString();
    EXPECT_EQ(entries[0], Action("act03GetPatient").text());
    EXPECT_EQ(entries[2], maertaName) << "the patient's two casebooks are grouped";
    QAction* group = Entry(menu, maertaName);
    ASSERT_NE(group->menu(), nullptr);
    EXPECT_EQ(Entries(*group->menu()), (QStringList{"Child health", "Primary care"}));
    EXPECT_TRUE(Entry(*group->menu(), QStringLiteral("Primary care"))->isChecked());
    EXPECT_FALSE(Entry(*group->menu(), QStringLiteral("Child health"))->isChecked());
    EXPECT_TRUE(group->isChecked()) << "a group with the shown casebook is checked";
    // Index 3 is the other patient's entry, which holds no shown casebook.
    EXPECT_FALSE(menu.actions().value(3)->isChecked());

    Entry(*group->menu(), QStringLiteral("Child health"))->trigger();
    EXPECT_EQ(Window().ActiveContainer()->Party().JournalTypeID(), m_childHealth);
}

// While the workspace is hidden the party actions are off and the panels open nothing.
TEST_F(StatusBarMenuTest, ThePanelsOpenNothingWhileThePartyActionsAreOff)
{
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Trigger("act01HideWorkSpace");
    ASSERT_FALSE(Action("act03GetPatient").isEnabled());
    for (const auto& [panel, menu] :
         {std::pair{"StatusBarPanel2", "OpenCaseBooksMenu"}, std::pair{"StatusBarPanel3", "CaseBookTypesMenu"}})
        EXPECT_FALSE(ClickPanel(panel, menu).isVisible()) << panel;

    // The same action, triggered again, brings the workspace back. Without this half the test
    // would also pass if the panels never opened anything.
    Trigger("act01HideWorkSpace");
    QMenu& menu = ClickPanel("StatusBarPanel2", "OpenCaseBooksMenu");
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
}

TEST_F(StatusBarMenuTest, TheCasebookTypesOpenTheShownPatientsCasebookOfThatType)
{
    // Fetched once and looked at after both clicks, as the window keeps using the same menu
    // object.
    QMenu& menu = *Control<QMenu>(Window(), "CaseBookTypesMenu");
    ClickPanel("StatusBarPanel3", "CaseBookTypesMenu");
    EXPECT_FALSE(menu.isVisible()) << "nothing while My work is shown";

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    ClickPanel("StatusBarPanel3", "CaseBookTypesMenu");
    EXPECT_TRUE(menu.isVisible());
    menu.hide();
    const QStringList entries = Entries(menu);
    ASSERT_GE(entries.size(), 3);
    EXPECT_EQ(entries.mid(0, 2), (QStringList{"Patientadministration", "-"}));
    ASSERT_TRUE(entries.contains(QStringLiteral("Child health")));

    // Child health is not open for this patient yet, so the entry has to add a container; the
    // patient must stay the same while the casebook type changes.
    const int before = Window().ContainerCount();
    Entry(menu, QStringLiteral("Child health"))->trigger();
    EXPECT_EQ(Window().ContainerCount(), before + 1);
    EXPECT_EQ(Window().ActiveContainer()->Party().JournalTypeID(), m_childHealth);
    EXPECT_EQ(Window().ActiveContainer()->Party().Patient().ID(), m_maerta);
}

TEST_F(StatusBarMenuTest, TheCasebookTypesShowWhichOfThePatientsCasebooksAreOpenOrChanged)
{
    OpenModifiedFrame(m_childHealth, m_maerta);
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    const ImageList& images = ImageModule2().cxMain_16();
    const QImage open = images.GetIcon(39).pixmap(16).toImage();
    const QImage changed = images.GetIcon(40).pixmap(16).toImage();
    // If the two pictures were alike, the checks below could not tell an open casebook from a
    // changed one.
    ASSERT_NE(open, changed);

    QMenu& menu = ClickPanel("StatusBarPanel3", "CaseBookTypesMenu");
    menu.hide();
    // Looks the entry up at each call, so it also sees the menu as it is after the second click. A
    // missing entry gives a null image, which would pass as "not open", hence the separate check
    // for null.
    const auto picture = [&menu](const char* entry) {
        const QAction* action = Entry(menu, QString::fromUtf8(entry));
        EXPECT_NE(action, nullptr) << entry;
        return action ? action->icon().pixmap(16).toImage() : QImage();
    };
    EXPECT_EQ(picture("Primary care"), open);
    EXPECT_EQ(picture("Child health"), changed);
    EXPECT_TRUE(picture("Patientadministration").isNull()) << "not open";

    // The modified child health casebook stays open, but the shown patient is now another one, so
    // its picture has to go. Primary care keeps its picture because this patient's own is open.
    Window().ExecuteCommand(OpenCommand(m_primaryCare, EnsurePatient(QStringLiteral("199001012384"))));
    ClickPanel("StatusBarPanel3", "CaseBookTypesMenu").hide();
    EXPECT_EQ(picture("Primary care"), open);
    EXPECT_TRUE(picture("Child health").isNull()) << "another patient's casebooks do not count";
}

class MacroViewTest : public StatusBarMenuTest {
protected:
    void SetUp() override
    {
        StatusBarMenuTest::SetUp();
        Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    }
    TZVfrmPopUp& PopUp() { return *Control<TZVfrmPopUp>(Window(), "MacroViewPopUp"); }
    TfrmMacroRunView& View() { return *Control<TfrmMacroRunView>(PopUp(), "frmMacroRunView"); }
    void ClickMacroPanel() { QTest::mouseClick(Control<QLabel>(Window(), "StatusBarPanel0"), Qt::LeftButton); }
    QString MacroPanel() { return Control<QLabel>(Window(), "StatusBarPanel0")->text(); }
    // Starts a macro that stops at the first Halt and stays running, so its panel and view can be
    // examined. Continued from there, it runs one edit command and stops again at the second Halt,
    // with one last edit command left.
    void StartHaltedMacro()
    {
        Window().ActiveContainer()->StartMacro({QStringLiteral("MacroName=Morning"), QStringLiteral("MacroID=M7"),
                                                QStringLiteral("Halt"), ShellEditCommand(1), QStringLiteral("Halt"),
                                                ShellEditCommand(1)});
    }
};

TEST_F(MacroViewTest, WithoutARunningMacroTheMacroPanelOpensNothing)
{
    ClickMacroPanel();
    EXPECT_FALSE(PopUp().isVisible());
    EXPECT_FALSE(View().HasMacro());
}

TEST_F(MacroViewTest, TheMacroPanelShowsTheRunningMacroAndUnloadDropsIt)
{
    StartHaltedMacro();
    ASSERT_EQ(MacroPanel(), "Macro running: Morning");
    ClickMacroPanel();
    ASSERT_TRUE(PopUp().isVisible());
    EXPECT_TRUE(View().HasMacro());

    // Unloading has to end the macro in the casebook as well as close the pop-up, and the panel
    // text goes with it.
    QTest::mouseClick(Control<QPushButton>(View(), "btnUnload"), Qt::LeftButton);
    EXPECT_FALSE(PopUp().isVisible());
    EXPECT_FALSE(Window().ActiveContainer()->IsMacroRunning());
    EXPECT_TRUE(MacroPanel().isEmpty());
}

TEST_F(MacroViewTest, AClickBetweenTwoPanelsCountsAsOneOnTheMacroPanel)
{
    StartHaltedMacro();
    QStatusBar& bar = *Window().statusBar();
    const QRect macro = Control<QWidget>(Window(), "StatusBarPanel0")->geometry();
    const QRect casebook = Control<QWidget>(Window(), "StatusBarPanel3")->geometry();
    // Looks for a point of the bar that no child widget covers, at the middle height of the macro
    // panel. The search goes right from that panel's edge and takes the first free x; -1 means
    // none was found. The click then reaches the bar itself and not a panel.
    QPoint between(-1, macro.center().y());
    for (int x = macro.right(); x < casebook.left() && between.x() < 0; ++x) {
        if (!bar.childAt(x, between.y()))
            between.setX(x);
    }
    ASSERT_GE(between.x(), 0) << "no gap between the panels";

    QTest::mouseClick(&bar, Qt::LeftButton, {}, between);
    EXPECT_TRUE(PopUp().isVisible());
    EXPECT_TRUE(View().HasMacro());
    const int besideTheMacroPanel = PopUp().x();

    // It opens at the place of the panel clicked last.
    PopUp().HidePopUp();
    // Only moves the place of the last click to the casebook panel. The menu this opens is closed
    // again so that it does not stand in the way of the next click.
    QTest::mouseClick(Control<QWidget>(Window(), "StatusBarPanel3"), Qt::LeftButton);
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    QTest::mouseClick(&bar, Qt::LeftButton, {}, between);
    ASSERT_TRUE(PopUp().isVisible());
    // Panel 3 lies to the right of panel 0, so a pop-up placed by it must have a larger x than the
    // one remembered above.
    EXPECT_GT(PopUp().x(), besideTheMacroPanel) << "the casebook panel was clicked last";
}

TEST_F(MacroViewTest, AChosenStepRunsTheMacroOnFromThere)
{
    StartHaltedMacro();
    ClickMacroPanel();
    ASSERT_TRUE(PopUp().isVisible());
    auto& steps = *Control<TZVTreeList>(View(), "tlSteps");
    // No row is picked first: Return goes to the row that is current when the pop-up opens.
    QTest::keyClick(&steps.GetGrid(), Qt::Key_Return);

    EXPECT_FALSE(PopUp().isVisible());
    const TZVFramesetContainer& casebook = *Window().ActiveContainer();
    ASSERT_TRUE(casebook.IsMacroRunning()) << "halted again before the last step";
    // The run went past the first Halt and the edit command and stopped at the second Halt. The
    // current step is then already the last one, the edit command still to be run.
    EXPECT_EQ(casebook.Macro().CurrentStep(), casebook.Macro().Steps().size() - 1);
    EXPECT_EQ(casebook.Macro().Steps().last(), ShellEditCommand(1));
    EXPECT_EQ(casebook.Macro().Name(), QStringLiteral("Morning"));
    EXPECT_EQ(casebook.Macro().MacroID(), QStringLiteral("M7")) << "the restarted macro keeps its name and id";
    EXPECT_EQ(Window().ActiveContainer(), &casebook) << "still in the shown casebook";
}

// The colour at the middle of a panel's arrow as drawn, or the background without an arrow.
QColor ArrowColour(TStatusBarPanel& panel)
{
    const QRect arrow = panel.ArrowRect();
    // Without an arrow the point lies 5 pixels in from the right edge at half height: a panel of
    // 120 by 20 is read at (115, 10). With an arrow it is the middle of the bottom row of its
    // rectangle.
    const QPoint middle = arrow.isEmpty() ? QPoint(panel.width() - 5, panel.height() / 2)
                                          : QPoint(arrow.center().x(), arrow.bottom());
    return panel.grab().toImage().pixelColor(middle);
}

TEST_F(StatusBarMenuTest, PanelsThatOpenSomethingShowAnArrowThatIsFaintWhileNothingCanBeOpened)
{
    using Arrow = TStatusBarPanel::Arrow;
    auto& macro = *Control<TStatusBarPanel>(Window(), "StatusBarPanel0");
    auto& patients = *Control<TStatusBarPanel>(Window(), "StatusBarPanel2");
    auto& casebook = *Control<TStatusBarPanel>(Window(), "StatusBarPanel3");
    const QColor background = macro.palette().color(macro.backgroundRole());
    EXPECT_EQ(macro.GetArrow(), Arrow::None);
    EXPECT_EQ(patients.GetArrow(), Arrow::Shown);
    EXPECT_EQ(casebook.GetArrow(), Arrow::Faint) << "My work has no casebook types";
    // Kept from the time when My work is shown, to prove that the arrow is really drawn in another
    // colour once a casebook is open.
    const QColor faint = ArrowColour(casebook);
    EXPECT_NE(faint, background);
    EXPECT_EQ(ArrowColour(macro), background);

    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    EXPECT_EQ(casebook.GetArrow(), Arrow::Shown);
    EXPECT_NE(ArrowColour(casebook), faint);
    EXPECT_EQ(ArrowColour(casebook), ArrowColour(patients));

    // The macro halts at its first step, so it is still running when the arrow is checked;
    // StopMacro then has to take the arrow away again.
    Window().ActiveContainer()->StartMacro({QStringLiteral("MacroName=Morning"), QStringLiteral("Halt"), ShellEditCommand(1)});
    EXPECT_EQ(macro.GetArrow(), Arrow::Shown);
    Window().ActiveContainer()->StopMacro();
    EXPECT_EQ(macro.GetArrow(), Arrow::None);
}

TEST_F(StatusBarMenuTest, EachPanelShowsItsPictureBeforeItsText)
{
    const ImageList& pictures = ImageModule2().cxMain_StatusBar16();
    for (int index = 0; index < 5; ++index) {
        // The joined name is a temporary that lives until the end of this statement, long enough
        // for the lookup to use its characters.
        auto& panel = *Control<TStatusBarPanel>(Window(), ("StatusBarPanel" + std::to_string(index)).c_str());
        const QImage drawn = panel.grab().toImage();
        const QImage picture = pictures.GetIcon(index).pixmap(16).toImage();
        // The picture is centred in the height: a panel 22 high has it start at row 3. Across, it
        // starts at the left edge, so x is the same in both images.
        const int top = (panel.height() - 16) / 2;
        bool seen = false;
        for (int y = 0; y < 16 && !seen; ++y) {
            // One matching pixel is enough and ends both loops. Only fully opaque pixels are
            // compared, because translucent ones are mixed with the background when drawn.
            for (int x = 0; x < 16 && !seen; ++x)
                seen = qAlpha(picture.pixel(x, y)) == 255 && drawn.pixel(x, top + y) == picture.pixel(x, y);
        }
        EXPECT_TRUE(seen) << "panel " << index;
    }
}

} // namespace
} // namespace qor::test
