/*
 * Connects tool buttons to the rules that decide whether they are enabled. Each button is known to
 * a rule by an integer tag, and the rule's input is gathered here from the party and the frame. A
 * rule may leave a tag undecided, and that button then keeps its state.
 */
#include "NoteToolBar.h"

#include "ControlHelpers.h"
#include "ZVFrame.h"
#include "ZVParty.h"

#include <QToolBar>
#include <QToolButton>
#include <QVariant>

namespace qor {

namespace {
constexpr char kTagProperty[] = "tag";
}

void SetToolButtonTag(QToolButton& button, int tag)
{
    button.setProperty(kTagProperty, tag);
}

int ToolButtonTag(const QToolButton& button)
{
    // A button that was not given a tag reads as 0, since the missing property converts to that.
    return button.property(kTagProperty).toInt();
}

QToolButton* AddTaggedToolButton(QToolBar& toolBar, const QString& name, const QString& caption, int tag)
{
    QToolButton* button = AddTextToolButton(toolBar, name, caption);
    SetToolButtonTag(*button, tag);
    return button;
}

void ApplyToolButtonStates(QToolBar& toolBar, const ToolButtonStates& states)
{
    // Searches nested children too, not only the buttons placed directly on the bar.
    for (QToolButton* button : toolBar.findChildren<QToolButton*>()) {
        if (const std::optional<bool> enabled = states.Enabled(ToolButtonTag(*button)))
            button->setEnabled(*enabled);
    }
}

void ApplyToolButtonStates(std::initializer_list<std::pair<QAbstractButton*, int>> taggedButtons, const ToolButtonStates& states)
{
    for (const auto& [button, tag] : taggedButtons) {
        if (const std::optional<bool> enabled = states.Enabled(tag))
            button->setEnabled(*enabled);
    }
}

NoteToolBarInput NoteToolBarInputOf(const TZVParty* party, std::optional<NoteStripInput> strip, bool modified,
                                    TViewState viewState, TModuleID moduleId)
{
    // The fields left out keep their defaults, so no rights, journal type or care liable are taken
    // from a party.
    if (!party)
        return {.strip = strip, .modified = modified, .viewState = viewState, .moduleId = moduleId};
    return {.party = party->Rights(),
            .partyJournalTypeId = party->JournalTypeID(),
            .partyCareLiableId = party->CareLiable().ID(),
            .strip = strip,
            .modified = modified,
            .viewState = viewState,
            .moduleId = moduleId};
}

FrameToolBarInput FrameToolBarInputOf(const TZVFrame& frame, bool canEdit)
{
    FrameToolBarInput input{
        .modified = frame.IsModified(), .viewState = frame.ViewState(), .moduleId = frame.ModuleId(), .canEdit = canEdit};
    // Without a party the rights stay at the default of the input.
    if (const TZVParty* party = frame.Party())
        input.party = party->Rights();
    return input;
}

} // namespace qor
