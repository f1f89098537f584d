/*
 * Feeds the party's rights and the frame's state to the shared tool bar rule under the warning
 * module's id, and applies the enabled states that such a rule returns.
 */
#include "WarningToolBar.h"

#include "ZVParty.h"

#include <QToolButton>

namespace qor {

NoteToolBarState WarningNoteToolBar(const TZVParty& party, const std::optional<NoteStripInput>& strip, bool modified,
                                    TViewState viewState)
{
    return UpdateNoteToolBar({.party = party.Rights(),
                              .partyJournalTypeId = party.JournalTypeID(),
                              .partyCareLiableId = party.CareLiable().ID(),
                              .strip = strip,
                              .modified = modified,
                              .viewState = viewState,
                              .moduleId = TModuleID::miWarning});
}

void ApplyTaggedButtonStates(const QList<TTaggedButton>& buttons, const ToolButtonStates& states)
{
    // The test is whether the rule decided at all: a decided false disables the button, while an
    // undecided tag leaves it as it was.
    for (const TTaggedButton& tagged : buttons)
        if (const std::optional<bool> enabled = states.Enabled(tagged.tag))
            tagged.button->setEnabled(*enabled);
}

} // namespace qor
