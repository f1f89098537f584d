/*
 * Lets the user edit the properties of an object on the drawing canvas and opens a magnifier over
 * it. The kind of object selects a small struct of static functions, and one template runs the
 * dialog for all of them: Get reads the object, Fill shows the values, Read takes them from the
 * frame and Set writes them back. An accepted change reaches the object only through a command
 * pushed on the canvas's undo stack. The command refers to the object and the canvas without
 * owning them, so both must exist for as long as the step can be undone or redone.
 */
#include "DrawCanvasDialogs.h"

#include "DrawMagnifier.h"
#include "DrawNeedle.h"
#include "DrawProperties.h"
#include "DrawValueCombo.h"
#include "FrameDrawImage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QUndoCommand>

#include <functional>

namespace qor {

namespace {

// What a property change restores: the object's comment and its kind's values.
class TDrawPropertiesCommand final : public QUndoCommand {
public:
    // Takes two closures that each set a complete state, not a difference, so undo and redo may be
    // repeated without any drift.
    TDrawPropertiesCommand(TFrameDrawImage& canvas, TDrawGraphic& object, std::function<void()> before,
                           std::function<void()> after)
        : QUndoCommand(QObject::tr("Properties")), m_canvas(canvas), m_object(object), m_before(std::move(before)),
          m_after(std::move(after))
    {
    }
    void undo() override { Apply(m_before); }
    // Also makes the change the first time, because pushing a command on a QUndoStack calls redo
    // at once.
    void redo() override { Apply(m_after); }

private:
    // The values go in first and the refresh follows, so the canvas works with the new state.
    void Apply(const std::function<void()>& values)
    {
        values();
        m_canvas.Refresh(m_object);
    }

    TFrameDrawImage& m_canvas;
    TDrawGraphic& m_object;
    std::function<void()> m_before;
    std::function<void()> m_after;
};

// Each kind with a dialog: its object and frame class, the values the frame shows, how they are
// taken from and given to the object, and how the frame shows and returns them.
struct TAreaProperties {
    using Object = TDrawArea;
    using Frame = TFrameDrawPropertiesArea;
    // Get and Read fill this by position, and since all members are ints a swapped pair would
    // still compile. A new member has to be added to all four functions below.
    struct Values {
        int painMin, painMax, painKind;
        // EditProperties uses this comparison to tell whether anything was edited.
        bool operator==(const Values&) const = default;
    };
    static Values Get(const Object& area) { return {area.PainMin(), area.PainMax(), area.PainKind()}; }
    static void Set(Object& area, const Values& values) { area.SetPain(values.painMin, values.painMax, values.painKind); }
    static void Fill(Frame& frame, const Values& values)
    {
        frame.SetPainValues(values.painMin, values.painMax);
        frame.FillPainKinds(values.painKind);
    }
    static Values Read(const Frame& frame) { return {frame.PainMin(), frame.PainMax(), frame.PainKind()}; }
};

// A single text needs no struct: QString already has the copying and comparison that
// EditProperties relies on.
struct TSymbolProperties {
    using Object = TDrawSymbol;
    using Frame = TFrameDrawPropertiesSymbol;
    using Values = QString;
    static Values Get(const Object& symbol) { return symbol.Value(); }
    static void Set(Object& symbol, const Values& value) { symbol.SetValue(value); }
    static void Fill(Frame& frame, const Values& value) { frame.Value().setText(value); }
    static Values Read(const Frame& frame) { return frame.Value().text(); }
};

struct TUltraProperties {
    using Object = TDrawUltra;
    using Frame = TFrameDrawPropertiesUltra;
    struct Values {
        int frequency, pulse, minutes;
        bool operator==(const Values&) const = default;
    };
    static Values Get(const Object& ultra) { return {ultra.Frequency(), ultra.Pulse(), ultra.Minutes()}; }
    static void Set(Object& ultra, const Values& values) { ultra.SetValues(values.frequency, values.pulse, values.minutes); }
    // Fill followed by Read has to give back the same values, otherwise pressing OK without an
    // edit would count as a change. The rule holds for every kind.
    static void Fill(Frame& frame, const Values& values)
    {
        frame.FillUltraFrequencies(values.frequency);
        frame.FillPulseTypes(values.pulse);
        frame.Minutes().setValue(values.minutes);
    }
    static Values Read(const Frame& frame)
    {
        return {ComboValue(frame.Frequency()), ComboValue(frame.PulseType()), frame.Minutes().value()};
    }
};

struct TTensProperties {
    using Object = TDrawTens;
    using Frame = TFrameDrawPropertiesTens;
    struct Values {
        int frequency, pulse, intensity, mode, minutes;
        bool operator==(const Values&) const = default;
    };
    static Values Get(const Object& tens)
    {
        return {tens.Frequency(), tens.Pulse(), tens.Intensity(), tens.Mode(), tens.Minutes()};
    }
    static void Set(Object& tens, const Values& values)
    {
        tens.SetValues(values.frequency, values.pulse, values.intensity, values.mode, values.minutes);
    }
    static void Fill(Frame& frame, const Values& values)
    {
        frame.Frequency().setValue(values.frequency);
        frame.Pulse().setValue(values.pulse);
        frame.Intensity().setValue(values.intensity);
        frame.FillTensModes(values.mode);
        frame.Minutes().setValue(values.minutes);
    }
    // The order here is that of the members of Values: frequency, pulse, intensity, mode, minutes.
    static Values Read(const Frame& frame)
    {
        return {frame.Frequency().value(), frame.Pulse().value(), frame.Intensity().value(), ComboValue(frame.Mode()),
                frame.Minutes().value()};
    }
};

// Uses the needle's own treatment type as its values, so a field added there must also be shown in
// Fill and returned by Read.
struct TNeedleProperties {
    using Object = TDrawNeedle;
    using Frame = TFrameDrawPropertiesNeedle;
    using Values = TNeedleTreatment;
    static Values Get(const Object& needle) { return needle.Treatment(); }
    static void Set(Object& needle, const Values& values) { needle.SetTreatment(values); }
    static void Fill(Frame& frame, const Values& values)
    {
        frame.FillStimuli(values.stimuli);
        frame.FillPlacements(values.placement);
        frame.ManualCount().setValue(values.manualCount);
        frame.HertzLow().setValue(values.hertzLow);
        frame.HertzHigh().setValue(values.hertzHigh);
        frame.MilliAmpere().setValue(values.milliAmpere);
        frame.HertzCombine().setChecked(values.combineHertz);
        frame.Cun().setValue(values.cun);
        frame.Minutes().setValue(values.minutes);
    }
    static Values Read(const Frame& frame)
    {
        // Positional again, and in the treatment's member order, which differs from the order in
        // Fill: cun and placement come before the stimuli, and the combine flag before the
        // current.
        return {frame.Cun().value(),       ComboValue(frame.Placement()),    ComboValue(frame.Stimuli()),
                frame.Minutes().value(),   frame.ManualCount().value(),      frame.HertzLow().value(),
                frame.HertzHigh().value(), frame.HertzCombine().isChecked(), frame.MilliAmpere().value()};
    }
};

// The caption for every kind without an overload of its own. The choice is made at compile time
// from the struct's Object type, so needles get the version below.
QString CaptionOf(const TDrawGraphic& object)
{
    return DrawKindCaption(object.ItemType());
}

// "Free Needle", or "Needle" with its meridian and point.
QString CaptionOf(const TDrawNeedle& needle)
{
    const QString kind = DrawKindCaption(GraphicType::Needle);
    if (needle.Free())
        return QObject::tr("Free") + QLatin1Char(' ') + kind;
    // A needle on meridian ST at point 36 has a caption ending in "ST 36".
    return kind + QStringLiteral(" %1 %2").arg(needle.Meridian()).arg(needle.Point());
}

// Runs the dialog for one kind and returns true only when a step was pushed. Cancelling, a
// read-only object or canvas, and unchanged values all return false and leave the undo stack
// untouched.
template <class Kind>
bool EditProperties(typename Kind::Object& object, TFrameDrawImage& canvas, QWidget* owner)
{
    // Either one is enough to block editing.
    const bool readOnly = object.ReadOnly() || canvas.ReadOnly();
    TfDrawProperties dialog(owner);
    dialog.setWindowTitle(QObject::tr("Properties of %1").arg(CaptionOf(object)));
    dialog.Comment().setPlainText(object.Comment());
    // The dialog is its parent and deletes it, so the frame may be read until this function
    // returns but not later.
    auto* frame = new typename Kind::Frame(&dialog);
    // Taken before the dialog opens; it serves both as the frame's content and as the state that
    // undo restores.
    const typename Kind::Values before = Kind::Get(object);
    Kind::Fill(*frame, before);
    frame->setEnabled(!readOnly);
    dialog.SetFrame(frame);
    // The read-only check is repeated after the dialog closes, because such a dialog can still be
    // accepted with OK.
    if (dialog.exec() != QDialog::Accepted || readOnly)
        return false;
    const typename Kind::Values after = Kind::Read(*frame);
    const QString commentBefore = object.Comment();
    const QString commentAfter = dialog.Comment().toPlainText();
    if (after == before && commentAfter == commentBefore)
        return false;
    // Returns a closure that owns its copies of the comment and values but holds the object by
    // reference. The copies are needed because the closure runs long after the dialog and these
    // locals are gone.
    auto restore = [&object](QString comment, typename Kind::Values values) {
        return [&object, comment = std::move(comment), values = std::move(values)] {
            object.SetComment(comment);
            Kind::Set(object, values);
        };
    };
    // The stack takes ownership of the command and runs it immediately, so the object has its new
    // values when this call returns. Comment and values share one step and are undone together.
    canvas.UndoStack().push(
        new TDrawPropertiesCommand(canvas, object, restore(commentBefore, before), restore(commentAfter, after)));
    return true;
}

} // namespace

// Each cast gives null when the object is of another kind, so the checks fall through to the next.
// A new kind with a dialog needs a struct above and a branch here.
bool ShowDrawProperties(TDrawGraphic& object, TFrameDrawImage& canvas, QWidget* owner)
{
    if (auto* area = dynamic_cast<TDrawArea*>(&object))
        return EditProperties<TAreaProperties>(*area, canvas, owner);
    if (auto* needle = dynamic_cast<TDrawNeedle*>(&object))
        return EditProperties<TNeedleProperties>(*needle, canvas, owner);
    if (auto* symbol = dynamic_cast<TDrawSymbol*>(&object))
        return EditProperties<TSymbolProperties>(*symbol, canvas, owner);
    if (auto* tens = dynamic_cast<TDrawTens*>(&object))
        return EditProperties<TTensProperties>(*tens, canvas, owner);
    if (auto* ultra = dynamic_cast<TDrawUltra*>(&object))
        return EditProperties<TUltraProperties>(*ultra, canvas, owner);
    return false;
}

// Everything is set before the window is shown, so it appears at its final place with its content.
TZVDrawMagnifier* OpenDrawMagnifier(TFrameDrawImage& canvas, int zoom, int size)
{
    auto* magnifier = new TZVDrawMagnifier(&canvas);
    magnifier->SetImageControl(&canvas);
    magnifier->SetZoom(float(zoom));
    magnifier->resize(size, size);
    // Half the size is subtracted from the canvas centre, so with size 200 the top left corner
    // lies 100 left of and 100 above it, in screen coordinates.
    magnifier->move(canvas.mapToGlobal(canvas.rect().center() - QPoint(size / 2, size / 2)));
    magnifier->SetSource(canvas.Compose(false));
    magnifier->show();
    return magnifier;
}

} // namespace qor
