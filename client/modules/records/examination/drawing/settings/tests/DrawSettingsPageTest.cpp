/*
 * Drives the drawing settings page through its real controls and compares the result with what a
 * separately created settings object reads back. The fixture finds controls by object name, opens
 * pages already loaded and imitates user choices in lists. A typical test stores values first,
 * opens a page, changes controls, saves and then reads the store again. Each test runs once for
 * every backend supplied by the instantiation at the end.
 */
#include "DrawCasebookTest.h"
#include "DrawChoiceCombos.h"
#include "DrawValueCombo.h"
#include "Draw_Settings.h"
#include "HelpService.h"
#include "ModalDialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <gtest/gtest.h>

namespace qor {
namespace {

class DrawSettingsPageTest : public test::DrawCasebookTest {
protected:
    // Makes a new settings object on every call over the same root the page uses, so checks see
    // what was written to the session's settings and not the state of the page's controls.
    TZVDrawSettings Stored() { return TZVDrawSettings(GetDrawSettingsRoot(*m_session.Settings())); }

    std::unique_ptr<TZVDrawSettingsFrame> OpenPage()
    {
        auto page = std::make_unique<TZVDrawSettingsFrame>();
        // The constructor only builds the controls; without this call the lists would be empty and
        // no stored value would be shown.
        page->ActivatePage();
        return page;
    }

    // Searches the whole widget tree by object name, so renaming a control in the page breaks the
    // tests. A missing control throws and fails the test with its name instead of dereferencing
    // null.
    template <typename Control>
    static Control& Find(const QWidget& page, const char* name)
    {
        auto* control = page.findChild<Control*>(QString::fromLatin1(name));
        if (!control)
            throw std::runtime_error(name);
        return *control;
    }

    // A choice as the user makes it.
    static void Choose(QComboBox& list, int value)
    {
        SelectComboValue(list, value);
        // Selecting by code does not emit activated, and the page's list bindings listen to that
        // signal alone, so it is emitted by hand. Without it the page would not notice the change.
        emit list.activated(list.currentIndex());
    }
};

TEST_P(DrawSettingsPageTest, RememberingThePropertiesLocksTheDefaultsAndSavingLeavesThemAlone)
{
    Stored().SetRememberSettings(false);
    Stored().SetDefPenWidth(8);
    auto page = OpenPage();
    QComboBox& penWidth = Find<QComboBox>(*page, "cxComboPenWidth");
    EXPECT_EQ(penWidth.currentText(), QStringLiteral("8 px"));
    EXPECT_TRUE(penWidth.isEnabled());
    // The edit comes before the radio click on purpose: saving must go by the radio state at that
    // time, so 16 is dropped and 8 survives.
    Choose(penWidth, 16);
    Find<QRadioButton>(*page, "RadioRememberClientProperties").click();
    for (const char* name : {"cxColorCombo", "cxTrackAlpha", "cxComboPenWidth", "cxComboPenStyle", "cxComboAreaPattern",
                             "cxFontName", "cxComboFontSize"})
        EXPECT_FALSE(Find<QWidget>(*page, name).isEnabled()) << name;
    page->SavePage();
    EXPECT_TRUE(Stored().GetRememberSettings());
    EXPECT_EQ(Stored().GetDefPenWidth(), 8) << "changed before the radio switched, still not written";

    // The second half repeats the edit with the defaults in use, which shows that the radio choice
    // alone kept the value from being written above.
    Stored().SetRememberSettings(false);
    auto again = OpenPage();
    Choose(Find<QComboBox>(*again, "cxComboPenWidth"), 16);
    again->SavePage();
    EXPECT_EQ(Stored().GetDefPenWidth(), 16) << "with the defaults in use";
}

TEST_P(DrawSettingsPageTest, TheFontStyleBitsPressTheToggles)
{
    // 5 is 1 + 4, bold and underline; 15 is all four bits; 16 lies above the highest valid style
    // and must press nothing.
    const struct {
        int stored;
        QList<bool> pressed;
    } styles[] = {{5, {true, false, true, false}}, {16, {false, false, false, false}}, {15, {true, true, true, true}}};
    const char* toggles[] = {"sbtnFontBold", "sbtnFontItalic", "sbtnFontUnderline", "sbtnFontStrike"};
    for (const auto& style : styles) {
        Stored().SetRememberSettings(false);
        Stored().SetDefFontStyle(style.stored);
        auto page = OpenPage();
        for (int bit = 0; bit < 4; ++bit)
            EXPECT_EQ(Find<QToolButton>(*page, toggles[bit]).isChecked(), style.pressed[bit]) << style.stored << toggles[bit];
    }
    Stored().SetDefFontStyle(5);
    auto page = OpenPage();
    // Leaves only italic and strike pressed, bits 1 and 3, so the saved value is 2 + 8 = 10. The
    // defaults are still in use from the loop above, otherwise nothing would be written.
    for (int bit = 0; bit < 4; ++bit)
        Find<QToolButton>(*page, toggles[bit]).setChecked(bit == 1 || bit == 3);
    page->SavePage();
    EXPECT_EQ(Stored().GetDefFontStyle(), 10);
}

TEST_P(DrawSettingsPageTest, TheDepthIsShownInCunAndStoredInTenths)
{
    Stored().SetDefAcuCun(25);
    auto page = OpenPage();
    QDoubleSpinBox& depth = Find<QDoubleSpinBox>(*page, "SpinAcuCun");
    EXPECT_DOUBLE_EQ(depth.value(), 2.5);
    // A spin box emits valueChanged for changes made by code too, so no extra signal is needed
    // here, unlike for the lists.
    depth.setValue(1.5);
    page->SavePage();
    EXPECT_EQ(Stored().GetDefAcuCun(), 15);
}

TEST_P(DrawSettingsPageTest, PageUpAndPageDownStepTheAcupunctureSpinsByFive)
{
    auto page = OpenPage();
    for (const char* name : {"SpinAcuMinutes", "SpinAcuCount", "SpinAcuHertzLow", "SpinAcuHertzHigh", "SpinAcuMilliAmpere"}) {
        SCOPED_TRACE(name);
        QSpinBox& spin = Find<QSpinBox>(*page, name);
        // From 10, one Page Up gives 15 and two Page Downs then give 5. Qt's own page step is ten
        // single steps, which would give 20 on the first key press.
        spin.setValue(10);
        QKeyEvent pageUp(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
        QApplication::sendEvent(&spin, &pageUp);
        EXPECT_EQ(spin.value(), 15);
        QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(&spin, &pageDown);
        QApplication::sendEvent(&spin, &pageDown);
        EXPECT_EQ(spin.value(), 5);
        EXPECT_EQ(spin.singleStep(), 1) << "the arrows still step by one";
    }
}

TEST_P(DrawSettingsPageTest, TheStimuliEnableOnlyTheirOwnControls)
{
    auto page = OpenPage();
    QComboBox& stimuli = Find<QComboBox>(*page, "ComboAcuStimuli");
    // The choice without stimuli comes last, so it also proves that a panel enabled earlier is
    // disabled again. The values are picked by number while the page compares positions, so the
    // two have to agree for these entries.
    const struct {
        int value;
        bool manual;
        bool electric;
    } choices[] = {{1, true, false}, {2, false, true}, {0, false, false}};
    for (const auto& choice : choices) {
        // No activated signal is sent, so this also covers a selection made by the program, as
        // happens on loading.
        SelectComboValue(stimuli, choice.value);
        EXPECT_EQ(Find<QSpinBox>(*page, "SpinAcuCount").isEnabled(), choice.manual) << choice.value;
        for (const char* name : {"SpinAcuHertzLow", "SpinAcuHertzHigh", "SpinAcuMilliAmpere", "CheckAcuHertzCombine"})
            EXPECT_EQ(Find<QWidget>(*page, name).isEnabled(), choice.electric) << choice.value << name;
    }
}

TEST_P(DrawSettingsPageTest, AnUnchangedPageWritesNothingAndUnknownValuesShowTheFirstEntryOrNone)
{
    Stored().SetRememberSettings(false);
    // Neither 3 nor 9 is an entry of its list. The pen width falls back to the first entry, the
    // ultrasound frequency to no selection, and neither display may alter the store.
    Stored().SetDefPenWidth(3);
    Stored().SetDefUltraFrequency(9);
    auto page = OpenPage();
    EXPECT_EQ(Find<QComboBox>(*page, "cxComboPenWidth").currentText(), QStringLiteral("1 px")) << "the first entry";
    EXPECT_EQ(Find<QComboBox>(*page, "cxComboFrequencyUltra").currentIndex(), -1) << "none";
    EXPECT_FALSE(page->IsModified());
    page->SavePage();
    EXPECT_EQ(Stored().GetDefPenWidth(), 3);
    EXPECT_EQ(Stored().GetDefUltraFrequency(), 9);

    // One unrelated edit makes the page save. The pen width must still be 3 afterwards, although
    // its list shows 1 px.
    Find<QSpinBox>(*page, "spExpand").setValue(5);
    EXPECT_TRUE(page->IsModified());
    page->SavePage();
    EXPECT_EQ(Stored().GetNodesToExpand(), 5);
    EXPECT_EQ(Stored().GetDefPenWidth(), 3) << "only what changed is written";
}

TEST_P(DrawSettingsPageTest, RecentFontsAndOwnColoursAreKeptAcrossSavingAndOpeningAgain)
{
    Stored().SetRememberSettings(false);
    auto page = OpenPage();
    auto& fonts = Find<TDrawFontNameCombo>(*page, "cxFontName");
    ASSERT_GE(fonts.count(), 2);
    // Both families are read before anything is chosen, because choosing a font moves it to the
    // top and shifts the positions.
    const QString first = fonts.itemData(0).toString();
    const QString second = fonts.itemData(1).toString();
    for (const QString& family : {first, second, first}) {
        // Looks the family up again on each pass for the same reason. Choosing the first family a
        // second time must move it to the front without adding a duplicate.
        fonts.setCurrentIndex(fonts.findData(family, Qt::UserRole, Qt::MatchExactly));
        emit fonts.activated(fonts.currentIndex());
    }
    EXPECT_EQ(fonts.Recent(), QStringList({first, second})) << "the latest first, each once";
    EXPECT_EQ(fonts.itemText(0), first);
    EXPECT_EQ(fonts.itemText(1), second);

    auto& colors = Find<TDrawColorCombo>(*page, "cxColorCombo");
    // Has to be set up before the signal is emitted, because the modal dialog blocks inside that
    // call until it is closed.
    test::OnNextModal<QColorDialog>([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
        dialog.accept();
    });
    // The last entry of the list opens the colour dialog, and it does so on activated, not when
    // the index is set.
    colors.setCurrentIndex(colors.count() - 1);
    emit colors.activated(colors.currentIndex());
    EXPECT_EQ(colors.Color(), 0x123456u);
    test::OnNextModal<QColorDialog>([](QColorDialog& dialog) { dialog.reject(); });
    colors.setCurrentIndex(colors.count() - 1);
    emit colors.activated(colors.currentIndex());
    EXPECT_EQ(colors.Color(), 0x123456u) << "a cancelled dialog keeps the colour";
    EXPECT_TRUE(page->IsModified());
    page->SavePage();
    // The dialog's colour 0x123456 is stored with the alpha byte set to FF.
    EXPECT_EQ(Stored().GetDefColor32(), 0xFF123456u);
    EXPECT_EQ(Stored().GetDefFontName(), first);

    // Another default colour: the own colour stays in the list, and so do the recent fonts.
    Stored().SetDefColor32(0xFF000000u);
    auto again = OpenPage();
    auto& fontsAgain = Find<TDrawFontNameCombo>(*again, "cxFontName");
    EXPECT_EQ(fontsAgain.Recent(), QStringList({first, second}));
    EXPECT_EQ(fontsAgain.CurrentFamily(), first);
    auto& colorsAgain = Find<TDrawColorCombo>(*again, "cxColorCombo");
    EXPECT_EQ(colorsAgain.CustomColors(), QStringList({QStringLiteral("#123456")}));
    EXPECT_EQ(colorsAgain.Color(), 0x000000u);
}

TEST_P(DrawSettingsPageTest, TheOpacityLabelFollowsTheTrackAndTheSubPagesShowOneAtATime)
{
    auto page = OpenPage();
    QSlider& alpha = Find<QSlider>(*page, "cxTrackAlpha");
    // Covers both ends and the middle: 100 / 255 rounds down to 0, 12800 / 255 to 50, and 25500 /
    // 255 is exactly 100.
    for (const auto& [position, text] : {std::pair{1, "0%"}, std::pair{128, "50%"}, std::pair{255, "100%"}}) {
        alpha.setValue(position);
        EXPECT_EQ(Find<QLabel>(*page, "cxLblAlpha").text(), QString::fromLatin1(text)) << position;
    }
    EXPECT_EQ(page->SubPageCount(), 3);
    const struct {
        QString caption;
        int helpContext;
    } pages[] = {{QStringLiteral("General"), 17006},
                 {QStringLiteral("Treatments"), 17007},
                 {QStringLiteral("Acupuncture"), 17007}};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(page->GetPageCaption(index), pages[index].caption);
        page->SelectSubPage(index);
        EXPECT_EQ(HelpContextOf(page.get()), pages[index].helpContext);
        // Checks isHidden rather than isVisible: the frame itself is never shown, so isVisible
        // would be false for every page.
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(page->SubPage(other).isHidden(), other != index) << index << other;
    }
    // Index 3 is the first one past the last page.
    EXPECT_EQ(page->GetPageCaption(3), QString());
}

// Supplies the parameter for the tests above, which do not run without an instantiation. The name
// function labels each run by its backend.
INSTANTIATE_TEST_SUITE_P(Backends, DrawSettingsPageTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
