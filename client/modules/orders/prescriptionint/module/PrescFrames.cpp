/*
 * Brings the tool bar of a prescription frame up to date: one state is worked out from the party
 * and the strip, then applied to the buttons and the strip.
 */
#include "PrescFrames.h"

#include "NoteToolBar.h"
#include "ZVParty.h"
#include "frmNotatInfo.h"

#include <QAbstractButton>

namespace qor {

void UpdatePrescNoteToolBar(const TZVParty& party, TfrmNotatInfo& strip, bool modified, TViewState viewState,
                            std::initializer_list<std::pair<QAbstractButton*, int>> taggedButtons)
{
    const NoteToolBarState state = UpdateNoteToolBar(
        NoteToolBarInputOf(&party, strip.ToolBarInput(), modified, viewState, TModuleID::miPresc));
    ApplyToolButtonStates(taggedButtons, state.buttons);
    strip.ApplyMode(state.stripMode);
}

} // namespace qor
