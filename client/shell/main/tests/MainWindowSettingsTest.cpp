/*
 * Changes the program settings through the dialog itself and checks what the logged-in window
 * makes of them. A callback queued with OnNextModal acts inside the dialog's modal loop; the
 * action that opens the dialog is triggered afterwards and returns once the dialog is closed, so
 * the results can be read straight away. Several tests first write a value directly into the
 * settings tree, which changes nothing on screen until an accepted dialog puts the general page
 * into effect. The tests share one user's stored settings, so the tear-down writes the look back.
 */
#include "GradientPanel.h"
#include "MainWindowFixture.h"
#include "SettingsDialog.h"
#include "SettingsPage.h"
#include "ToolbarArea.h"
#include "ZVFramesetColor.h"
#include "ZVSlidePanel.h"

#include <QCheckBox>
#include <QMenuBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>

namespace qor::test {
namespace {

// The program settings dialog of a logged-in window; each test answers the dialog from inside
// its modal loop.
class ProgramSettingsTest : public ModalDialogTest {
protected:
    void SetUp() override
    {
        ModalDialogTest::SetUp();
        ShowAndLogIn(QStringLiteral("mads"));
    }

    // An accepted dialog saves at once, so the next test's login would find this test's look in
    // the store. The values are put back in the tree and then saved, before the base tear-down,
    // while the frame data can still be used.
    void TearDown() override
    {
        // The look this suite's user had before.
        TZVFramesetSettings settings(FrameData()->Settings());
        settings.WriteInteger(QStringLiteral("ColorSchema"), int(TColorSchema::csQor));
        settings.WriteString(QStringLiteral("TabPos"), QStringLiteral("Up"));
        settings.WriteBool(QStringLiteral("AddToolMenu"), false);
        settings.WriteBool(QStringLiteral("VisualTheme"), true);
        settings.WriteInteger(QStringLiteral("SlideWidth"), 170);
        settings.WriteString(QStringLiteral("SlideState"), QStringLiteral("spFixed"));
        settings.WriteInteger(QStringLiteral("NavFontSiz"), 10);
        TZVSettings store;
        store.SetUserRec(FrameData()->GetUserRec());
        store.SaveChanged(*FrameData()->Settings());
        ModalDialogTest::TearDown();
    }

    // The captions of the dialog's entries under a group ("General" or "Module specific").
    static QStringList Entries(TfrmSettings& dialog, const char* group)
    {
        // Without the recursive flag findItems looks at the top level only, so an entry below a
        // group cannot be taken for the group.
        const QList<QTreeWidgetItem*> groups = dialog.findChild<QTreeWidget*>()->findItems(QString::fromLatin1(group),
                                                                                           Qt::MatchExactly);
        QStringList captions;
        // An unknown group gives an empty list, which fails the caller's comparison instead of
        // reading a missing item.
        if (groups.isEmpty())
            return captions;
        for (int index = 0; index < groups.first()->childCount(); ++index)
            captions.append(groups.first()->child(index)->text(0));
        return captions;
    }

    // The type alone is not enough, since the laboratory and the book memo module both have a
    // TShellSettingsPage; the module's id picks the right one. Null if no page matches.
    template <typename Page>
    static Page* PageOf(TfrmSettings& dialog, int module)
    {
        for (Page* page : dialog.findChildren<Page*>()) {
            if (int(page->SettingsModuleId()) == module)
                return page;
        }
        return nullptr;
    }

    // Opens "Settings...", lets act change the dialog and presses OK.
    void ChangeSettings(std::function<void(TfrmSettings&)> act)
    {
        // The callback owns act, because it is stored now and called only when the dialog opens.
        // OK is pressed after act has made its changes.
        OnNextModal<TfrmSettings>([act = std::move(act)](TfrmSettings& dialog) {
            act(dialog);
            dialog.accept();
        });
        // Has to come last: it does not return until the dialog has been answered.
        Trigger("act00ModulSettings");
    }

    static void ChooseSchema(TfrmSettings& dialog, TColorSchema schema)
    {
        // Looks the row up by the stored value, so the order of the entries in the box does not
        // matter. A schema the box does not hold gives row -1, which clears the selection.
        auto* colours = Control<QComboBox>(dialog, "cbColorSchema");
        colours->setCurrentIndex(colours->findData(int(schema)));
    }

    bool Flat() const { return FrameData()->FramesetColor().GetFlatCaption(); }
    TGradientPanel& Workspace() { return *Control<TGradientPanel>(Window(), "pnlWorksp"); }
};

TEST_F(ProgramSettingsTest, TheDialogHasTheGeneralPageThenTheModulesPagesByCaption)
{
    QStringList general;
    QStringList modules;
    ISettingsPage* current = nullptr;
    OnNextModal<TfrmSettings>([&](TfrmSettings& dialog) {
        general = Entries(dialog, "General");
        modules = Entries(dialog, "Module specific");
        current = dialog.CurrentPage();
        EXPECT_NE(dialog.findChild<QWidget*>(QStringLiteral("frmFrameSet_Settings")), nullptr);
        dialog.reject();
    });
    Trigger("act00ModulSettings");

    EXPECT_EQ(general, (QStringList{"Workspace", "Desktops", "Auto corrections"}));
    // "Book memo" sorts before "Laboratory" although the laboratory module comes first.
    EXPECT_EQ(modules, (QStringList{QStringLiteral("Settings of %1").arg(int(TModuleID::miBookMemo)),
                                    QStringLiteral("Settings of %1").arg(int(TModuleID::miLab))}));
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->SettingsModuleId(), TModuleID::miNone) << "without a start module the first page";
}

// A frame asks for its module's settings: the dialog opens on that page, with the frame's text.
TEST_F(ProgramSettingsTest, AModulesRequestOpensTheDialogOnItsPage)
{
    TModuleID shown = TModuleID::miNone;
    QString paramText;
    OnNextModal<TfrmSettings>([&](TfrmSettings& dialog) {
        shown = dialog.CurrentPage()->SettingsModuleId();
        paramText = PageOf<TShellSettingsPage>(dialog, int(TModuleID::miLab))->paramText;
        dialog.reject();
    });
    // The request goes through the container with the module's id and a text; "Tab=2" has to
    // arrive on the page unchanged.
    Window().MyWorkContainer()->RelayNotification(nullptr, TModuleID::miLab, QStringLiteral("Tab=2"));

    EXPECT_EQ(shown, TModuleID::miLab);
    EXPECT_EQ(paramText, QStringLiteral("Tab=2"));
}

TEST_F(ProgramSettingsTest, AChangedGeneralPageIsSavedAndPutIntoEffect)
{
    // An open casebook is needed so that there are frame tabs whose position can be seen to
    // change.
    Window().ExecuteCommand(OpenCommand(m_almenPraksis, m_maerta) + ShellEditCommand(1));
    ChangeSettings([](TfrmSettings& dialog) {
        ChooseSchema(dialog, TColorSchema::csQor_Flat);
        auto* tabs = Control<QComboBox>(dialog, "cbTabPos");
        tabs->setCurrentIndex(tabs->findData(QStringLiteral("Down")));
        Control<QCheckBox>(dialog, "cbAddToolMenu")->setChecked(true);
        Control<QSpinBox>(dialog, "edtHintHidePause")->setValue(4000);
    });

    EXPECT_EQ(FrameData()->FramesetColor().GetColorSchema(), TColorSchema::csQor_Flat);
    EXPECT_TRUE(Flat());
    EXPECT_FALSE(Workspace().GradientVisible());
    auto* tabs = Window().ActiveContainer()->findChild<QTabWidget*>(QStringLiteral("tabFrames"));
    ASSERT_NE(tabs, nullptr);
    // The stored text "Down" puts the tabs below the frames; the tear-down returns to "Up".
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::South);
    EXPECT_TRUE(Control<QMenu>(Window(), "mnuTools")->menuAction()->isVisible());
    EXPECT_EQ(Window().HintHidePause(), 4000);
    // Saved at once, not only when the program ends.
    const std::unique_ptr<TRegItem> stored = StoredSettings(Window().UserRec());
    // Read from a tree freshly loaded from the store, so the value in the session's own tree
    // cannot satisfy the check.
    EXPECT_EQ(TZVFramesetSettings(stored.get()).GetColorSchema(), TColorSchema::csQor_Flat);
    EXPECT_EQ(TZVFramesetSettings(stored.get()).GetHintHidePause(0), 4000);
}

// Only a module page changed: the module saves its page, the window's look stays as it was even
// though the tree holds another schema.
TEST_F(ProgramSettingsTest, AChangeOfOnlyAModulePageLeavesTheLook)
{
    // Written to the tree behind the dialog's back as a trap: were the general page applied
    // without a change of its own, the window would turn flat.
    TZVFramesetSettings(FrameData()->Settings()).WriteInteger(QStringLiteral("ColorSchema"), int(TColorSchema::csQor_Flat));
    int saves = 0;
    OnNextModal<TfrmSettings>([&saves](TfrmSettings& dialog) {
        TShellSettingsPage* page = PageOf<TShellSettingsPage>(dialog, int(TModuleID::miBookMemo));
        // Accepting makes the page save, so the count is read afterwards but still inside the
        // callback, while the page exists. ChangeSettings does not fit here, as it accepts after
        // the callback's work.
        dialog.accept();
        saves = page->saves;
    });
    Trigger("act00ModulSettings");

    EXPECT_EQ(saves, 1);
    EXPECT_NE(FrameData()->FramesetColor().GetColorSchema(), TColorSchema::csQor_Flat);
    EXPECT_FALSE(Flat());
}

// A stored value that a box cannot show (a font size of 0) stays as stored when OK is pressed
// on an untouched dialog.
TEST_F(ProgramSettingsTest, AnUntouchedDialogKeepsAStoredValueItsBoxCannotShow)
{
    // The box starts at 6, so it shows 6 for the stored 0. Writing the shown value back would turn
    // 0 into 6 although nobody touched the box.
    TZVFramesetSettings(FrameData()->Settings()).WriteInteger(QStringLiteral("NavFontSiz"), 0);
    ChangeSettings([](TfrmSettings& dialog) {
        EXPECT_EQ(Control<QSpinBox>(dialog, "edtNavFontSiz")->value(), 6) << "shown at the box's least";
    });

    EXPECT_EQ(TZVFramesetSettings(FrameData()->Settings()).GetNavFontSiz(), 0);
}

// One combination of the three inputs, the schema, the colour depth of the screen in bits and the
// theme setting, with the look expected from it.
struct LookCase {
    TColorSchema schema;
    int screenDepth;
    bool visualTheme;
    bool flat;
};

TEST_F(ProgramSettingsTest, TheLookIsFlatWhenTheSchemaTheThemeOrTheScreenAsksForIt)
{
    // Each reason for the flat look appears alone: the flat schema at 32 bits with the theme on,
    // csQor at 16 bits, and csWindow with the theme off. csCustom shows that 24 bits are still
    // enough for gradients.
    const LookCase cases[] = {
        {TColorSchema::csQor_Flat, 32, true, true}, {TColorSchema::csQor, 32, true, false},
        {TColorSchema::csQor, 16, true, true},      {TColorSchema::csWindow, 32, false, true},
        {TColorSchema::csCustom, 24, true, false},  {TColorSchema::csXPTheme, 32, true, false},
    };
    // Each case starts from another schema so that the dialog has a change to report.
    TColorSchema before = TColorSchema::csQor_Flat;
    for (const LookCase& look : cases) {
        // Choosing the schema already in force would be no change, so the dialog first goes to
        // csWindow. This happens in the first case, as before starts with csQor_Flat, and in the
        // third, where csQor follows csQor.
        if (look.schema == before)
            ChangeSettings([](TfrmSettings& dialog) { ChooseSchema(dialog, TColorSchema::csWindow); });
        // Replaces the real screen's depth, so that 16 bits can be tried on any machine. The depth
        // and the theme are set before the dialog, because the look is worked out when its change
        // is applied.
        Window().SetScreenColorDepthSource([depth = look.screenDepth] { return depth; });
        TZVFramesetSettings(FrameData()->Settings()).WriteBool(QStringLiteral("VisualTheme"), look.visualTheme);
        ChangeSettings([&look](TfrmSettings& dialog) { ChooseSchema(dialog, look.schema); });

        EXPECT_EQ(Flat(), look.flat) << int(look.schema) << " " << look.screenDepth << " " << look.visualTheme;
        EXPECT_EQ(Workspace().GradientVisible(), !look.flat) << int(look.schema);
        EXPECT_EQ(Control<QWidget>(Window(), "pnlNavigator")->autoFillBackground(), look.flat)
            << "the navigator shows the gradient through unless the look is flat";
        before = look.schema;
    }
}

TEST_F(ProgramSettingsTest, ANavigatorNarrowerThan41KeepsThePresentWidth)
{
    auto* splitter = Control<QSplitter>(Window(), "Splitter1");
    // A first accepted width gives a known starting point; without it an unchanged pane could not
    // be told from one set to a default.
    ChangeSettings([](TfrmSettings& dialog) { Control<QSpinBox>(dialog, "edtSlideWidth")->setValue(200); });
    ASSERT_EQ(splitter->sizes().value(0), 200);

    // 40 and 41 lie on either side of the limit: after 40 the pane still has the 200 from before,
    // and 41 is taken as it is.
    ChangeSettings([](TfrmSettings& dialog) { Control<QSpinBox>(dialog, "edtSlideWidth")->setValue(40); });
    EXPECT_EQ(splitter->sizes().value(0), 200);

    ChangeSettings([](TfrmSettings& dialog) { Control<QSpinBox>(dialog, "edtSlideWidth")->setValue(41); });
    EXPECT_EQ(splitter->sizes().value(0), 41);
}

// A sliding navigator folds to its strip at once and opens at the width chosen with it; a state
// text of a later version leaves the navigator as it is.
TEST_F(ProgramSettingsTest, TheNavigatorTakesTheChosenStateAndOpensAtTheChosenWidth)
{
    auto* splitter = Control<QSplitter>(Window(), "Splitter1");
    auto* navigator = Control<TZVCustomSlidePanel>(Window(), "SlidNavigator");
    // Builds the callback for a state and a width. The inner lambda captures both by value, since
    // it runs after this one has returned.
    const auto slide = [](const char* state, int width) {
        return [state, width](TfrmSettings& dialog) {
            auto* states = Control<QComboBox>(dialog, "cbSlideState");
            states->setCurrentIndex(states->findData(QString::fromLatin1(state)));
            Control<QSpinBox>(dialog, "edtSlideWidth")->setValue(width);
        };
    };
    ChangeSettings(slide("spSlide", 230));
    EXPECT_EQ(navigator->PanelState(), TPanelState::spSlide);
    EXPECT_FALSE(navigator->IsOpen());
    // Folded, the pane is only as wide as the strip; the chosen 230 shows up once the panel slides
    // out.
    EXPECT_EQ(splitter->sizes().value(0), TZVCustomSlidePanel::kStripWidth);
    EXPECT_FALSE(Action("act03NavigatorOnOff").isChecked());
    navigator->SlideOutNow();
    EXPECT_EQ(splitter->sizes().value(0), 230);

    TZVFramesetSettings(FrameData()->Settings()).WriteString(QStringLiteral("SlideState"), QStringLiteral("spFloating"));
    // The new width gives the dialog a change to apply. Without one the unknown state text would
    // not be put to the test.
    ChangeSettings([](TfrmSettings& dialog) { Control<QSpinBox>(dialog, "edtSlideWidth")->setValue(240); });
    EXPECT_EQ(navigator->PanelState(), TPanelState::spSlide);

    // Fixing the panel also opens it, and the action that switches the navigator follows with its
    // check mark.
    ChangeSettings(slide("spFixed", 240));
    EXPECT_EQ(navigator->PanelState(), TPanelState::spFixed);
    EXPECT_TRUE(navigator->IsOpen());
    EXPECT_TRUE(Action("act03NavigatorOnOff").isChecked());
}

// A value outside the schemas (a later version's) leaves the present schema.
TEST_F(ProgramSettingsTest, AnUnknownColourSchemaLeavesThePresentOne)
{
    const TToolbarArea& area = *Control<TToolbarArea>(Window(), "ControlBar_Top");
    // Starts from a schema other than this user's usual csQor, so that falling back to the usual
    // one would be noticed.
    ChangeSettings([](TfrmSettings& dialog) { ChooseSchema(dialog, TColorSchema::csWindow); });
    TZVFramesetSettings(FrameData()->Settings()).WriteInteger(QStringLiteral("ColorSchema"), 7);
    // Changing only the font size gets the general page applied while its schema box is left
    // alone.
    ChangeSettings([](TfrmSettings& dialog) { Control<QSpinBox>(dialog, "edtNavFontSiz")->setValue(12); });

    EXPECT_EQ(FrameData()->FramesetColor().GetColorSchema(), TColorSchema::csWindow);
    // csQor would lower the area, so a raised one shows that the bevel was not reset either.
    EXPECT_TRUE(area.IsRaised()) << "and the bevel of the tool bar area";
}

// The tool bar area is raised for the window and theme schemas only.
TEST_F(ProgramSettingsTest, TheToolBarAreasBevelFollowsTheSchema)
{
    const TToolbarArea& area = *Control<TToolbarArea>(Window(), "ControlBar_Top");
    // Each case differs from the one before, so the dialog has a change to apply. The first four
    // also flip the bevel each time, and an area that did not react would be caught.
    const std::pair<TColorSchema, bool> cases[] = {{TColorSchema::csWindow, true},
                                                   {TColorSchema::csQor, false},
                                                   {TColorSchema::csXPTheme, true},
                                                   {TColorSchema::csCustom, false},
                                                   {TColorSchema::csQor_Flat, false}};
    for (const auto& [schema, raised] : cases) {
        ChangeSettings([schema](TfrmSettings& dialog) { ChooseSchema(dialog, schema); });
        EXPECT_EQ(area.IsRaised(), raised) << int(schema);
    }
}

} // namespace
} // namespace qor::test
