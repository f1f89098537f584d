/*
 * Checks the property frames for the drawing objects, alone and inside the dialog that hosts them.
 * Controls are reached by object name or through the frames' accessors, and the tests change them
 * as a user would, then read the values back. In the dialog tests the order is to create the frame
 * with the dialog as owner, fill its lists, hand it over with SetFrame and show the dialog where
 * visibility matters.
 */
#include "DrawProperties.h"
#include "DrawValueCombo.h"
#include "HelpService.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace qor {
namespace {

// Looks a child up by type and object name; a control of another type with the same name does not
// match.
template <typename Control>
Control& Find(const QWidget& parent, const char* name)
{
    auto* control = parent.findChild<Control*>(QString::fromLatin1(name));
    // A missing control ends the test with its name as the message rather than with a null
    // dereference.
    if (!control)
        throw std::runtime_error(name);
    return *control;
}

TEST(DrawPropertiesTest, AnAreaWithoutPainValuesOpensUntickedAndReadsBackMinusOne)
{
    TFrameDrawPropertiesArea area;
    area.SetPainValues(-1, -1);
    // The minimum and maximum rows follow the same rules, so both run through the same checks.
    for (const auto& [check, track, label] : {std::tuple{"cxCheckPainMin", "cxTrackBar1", "cxLabelPainMinValue"},
                                              std::tuple{"cxCheckPainMax", "cxTrackBar2", "cxLabelPainMaxValue"}}) {
        EXPECT_FALSE(Find<QCheckBox>(area, check).isChecked()) << check;
        EXPECT_FALSE(Find<QSlider>(area, track).isEnabled()) << track;
        // The area is not shown in this test, so isVisible would be false whatever the label's
        // state; isHidden tells whether the label itself was hidden.
        EXPECT_TRUE(Find<QLabel>(area, label).isHidden()) << label;
    }
    EXPECT_EQ(area.PainMin(), -1);
    EXPECT_EQ(area.PainMax(), -1);

    // One bound can be set without the other: the minimum gets 3 while the maximum stays at -1.
    area.SetPainValues(3, -1);
    EXPECT_TRUE(Find<QSlider>(area, "cxTrackBar1").isEnabled());
    EXPECT_EQ(Find<QLabel>(area, "cxLabelPainMinValue").text(), QStringLiteral("3"));
    EXPECT_EQ(area.PainMin(), 3);
    EXPECT_EQ(area.PainMax(), -1);
    // Moving the slider must update both the label and the value read back, not just the slider.
    Find<QSlider>(area, "cxTrackBar1").setValue(7);
    EXPECT_EQ(Find<QLabel>(area, "cxLabelPainMinValue").text(), QStringLiteral("7"));
    Find<QCheckBox>(area, "cxCheckPainMax").click();
    EXPECT_TRUE(Find<QSlider>(area, "cxTrackBar2").isEnabled());
    // Ticking the box makes the untouched slider count, and it stands at 0. So 0 is a real pain
    // value, distinct from -1 for none.
    EXPECT_EQ(area.PainMax(), 0);
    Find<QCheckBox>(area, "cxCheckPainMin").click();
    EXPECT_FALSE(Find<QSlider>(area, "cxTrackBar1").isEnabled());
    EXPECT_TRUE(Find<QLabel>(area, "cxLabelPainMinValue").isHidden());
    // Unticking wins over the slider position: the 7 set above is no longer reported.
    EXPECT_EQ(area.PainMin(), -1);

    area.FillPainKinds(6);
    EXPECT_EQ(Find<QComboBox>(area, "cxComboPainType").currentText(), QStringLiteral("Stabbing"));
    EXPECT_EQ(area.PainKind(), 6);
}

TEST(DrawPropertiesTest, TheDialogTakesEachFramesSizeAndHelpAndAReadOnlyObjectDisablesItsFields)
{
    // One row for each frame kind: how to make it, the help context the dialog must take over and
    // the frame's own height, which is added to the dialog's bottom part.
    const struct {
        std::function<QFrame*(QWidget*)> make;
        int helpContext;
        int height;
    } kinds[] = {
        {[](QWidget* owner) { return new TFrameDrawPropertiesArea(owner); }, 17009, 91},
        {[](QWidget* owner) { return new TFrameDrawPropertiesNeedle(owner); }, 17010, 155},
        {[](QWidget* owner) { return new TFrameDrawPropertiesSymbol(owner); }, 17011, 54},
        {[](QWidget* owner) { return new TFrameDrawPropertiesTens(owner); }, 17012, 146},
        {[](QWidget* owner) { return new TFrameDrawPropertiesUltra(owner); }, 17013, 94},
    };
    for (const auto& kind : kinds)
        for (const bool readOnly : {false, true}) {
            TfDrawProperties dialog;
            // The dialog is the frame's parent and deletes it, so the raw pointer needs no cleanup
            // here.
            QFrame* frame = kind.make(&dialog);
            // The frame is disabled before SetFrame, since the dialog's comment field is expected
            // to follow the frame's state.
            frame->setEnabled(!readOnly);
            dialog.SetFrame(frame);
            EXPECT_EQ(dialog.HelpContext(), kind.helpContext);
            // For the area frame, for example, the expected height is kBottomHeight + 91.
            EXPECT_EQ(dialog.height(), TfDrawProperties::kBottomHeight + kind.height) << kind.helpContext;
            EXPECT_EQ(frame->pos(), QPoint(0, 0));
            // Counting the inputs guards against a loop that matches nothing and so passes without
            // checking a field.
            int fields = 0;
            for (QWidget* control : frame->findChildren<QWidget*>())
                if (qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control) ||
                    qobject_cast<QAbstractButton*>(control) || qobject_cast<QSlider*>(control) ||
                    qobject_cast<QLineEdit*>(control)) {
                    ++fields;
                    // isEnabled is also false when a parent is disabled, so switching off the
                    // frame is enough for its fields.
                    EXPECT_EQ(control->isEnabled(), !readOnly) << control->objectName().toStdString();
                }
            EXPECT_GT(fields, 0);
            EXPECT_EQ(dialog.Comment().isEnabled(), !readOnly);
            // Cancel and Help must stay usable for a read-only object, or it could not be left or
            // explained.
            EXPECT_TRUE(Find<QPushButton>(dialog, "btnCancel").isEnabled());
            EXPECT_TRUE(Find<QPushButton>(dialog, "btnHelp").isEnabled());
        }
}

TEST(DrawPropertiesTest, TheStimuliChooseWhichNeedlePanelShowsInTheSharedPlace)
{
    TfDrawProperties dialog;
    auto* needle = new TFrameDrawPropertiesNeedle(&dialog);
    needle->FillPlacements(3);
    needle->FillStimuli(0);
    dialog.SetFrame(needle);
    // isVisible is true only when the parents are shown too, so the dialog must be shown before
    // the panels are checked.
    dialog.show();
    // The two panels share one place, so at most one of them may be visible at a time.
    EXPECT_EQ(needle->PanelElectric().pos(), needle->PanelManual().pos()) << "entering the frame";
    EXPECT_EQ(needle->Placement().currentText(), QStringLiteral("Bilateral"));
    const struct {
        int stimuli;
        bool manual;
        bool electric;
    } choices[] = {{2, false, true}, {1, true, false}, {0, false, false}};
    // The list starts at 0 and each choice differs from the one before, so each selection is a
    // real change of index that the panels can react to.
    for (const auto& choice : choices) {
        SelectComboValue(needle->Stimuli(), choice.stimuli);
        EXPECT_EQ(needle->PanelManual().isVisible(), choice.manual) << choice.stimuli;
        EXPECT_EQ(needle->PanelElectric().isVisible(), choice.electric) << choice.stimuli;
    }
    EXPECT_EQ(needle->Cun().minimum(), 0.1);
    EXPECT_EQ(needle->Cun().maximum(), 2.5);
}

TEST(DrawPropertiesTest, TheTensFrameOffersTheFourModesAndItsPulseRange)
{
    TfDrawProperties dialog;
    auto* tens = new TFrameDrawPropertiesTens(&dialog);
    // This entry must be gone after filling; the exact list compared below would fail if the new
    // modes were only appended.
    tens->Mode().addItem(QStringLiteral("from the form"));
    tens->FillTensModes(2);
    QStringList modes;
    for (int i = 0; i < tens->Mode().count(); ++i)
        modes << tens->Mode().itemText(i);
    EXPECT_EQ(modes, QStringList({QStringLiteral("[Mode not specified]"), QStringLiteral("Continous"),
                                  QStringLiteral("Pulsating"), QStringLiteral("Random")}));
    // The argument of FillTensModes is the value to select, not a row number, so it is read back
    // as a value.
    EXPECT_EQ(ComboValue(tens->Mode()), 2);
    dialog.SetFrame(tens);
    dialog.show();
    EXPECT_EQ(tens->PulseHint().text(), QStringLiteral("(0-300 µs)"));
    EXPECT_EQ(tens->Pulse().maximum(), 300);
    EXPECT_EQ(tens->Intensity().maximum(), 80);
    EXPECT_EQ(tens->Minutes().singleStep(), 5);

    auto ultra = std::make_unique<TFrameDrawPropertiesUltra>();
    ultra->FillUltraFrequencies(7);
    // 7 is not in the table, so nothing is selected, and ComboValue turns the missing choice into
    // 0.
    EXPECT_EQ(ultra->Frequency().currentIndex(), -1) << "a value no entry has selects none";
    EXPECT_EQ(ComboValue(ultra->Frequency()), 0);
    ultra->FillPulseTypes(1);
    EXPECT_EQ(ultra->PulseType().currentText(), QStringLiteral("Continous"));
}

} // namespace
} // namespace qor
