#include "PartyToolBars.h"

#include "JournalModule.h"
#include "ZVParty.h"

namespace qor {

namespace {

// Modules without journal rows are not bound by the party's rights.
bool MayAdd(const PartyRights& party, TModuleID moduleId)
{
    return party.allowNew || !IsJournalModule(moduleId);
}

bool MayEdit(const PartyRights& party, TModuleID moduleId)
{
    return party.allowEdit || !IsJournalModule(moduleId);
}

} // namespace

OverviewToolBarState UpdateOverviewToolBar(const OverviewToolBarInput& input)
{
    const bool hasRow = input.rowId > -1;
    const bool allowed = !input.rightsDenied;
    const bool mayAdd = MayAdd(input.party, input.moduleId);
    const bool mayEdit = input.canEdit && MayEdit(input.party, input.moduleId);

    OverviewToolBarState state;
    state.SetEnabled(1, mayAdd && allowed);
    state.SetEnabled(2, mayEdit && hasRow);
    state.SetEnabled(3, hasRow);
    state.SetEnabled(4, hasRow);
    state.SetEnabled(5, mayEdit && hasRow && allowed);
    state.SetEnabled(6, mayAdd && hasRow && allowed);
    state.SetEnabled(8, mayAdd && hasRow && allowed);
    return state;
}

FrameToolBarState UpdateFrameToolBar(const FrameToolBarInput& input)
{
    const bool isNew = input.viewState == TViewState::vsNew;
    bool mayEdit = false;
    if (input.viewState == TViewState::vsView)
        mayEdit = input.canEdit;
    else if (input.viewState == TViewState::vsEdit)
        mayEdit = input.canEdit && MayEdit(input.party, input.moduleId);
    const bool mayAdd = isNew && MayAdd(input.party, input.moduleId);

    FrameToolBarState state;
    state.SetEnabled(2, mayEdit);
    state.SetEnabled(7, input.modified && (isNew ? mayAdd : mayEdit));
    state.SetEnabled(8, mayAdd);
    return state;
}

NoteToolBarState UpdateNoteToolBar(const NoteToolBarInput& input)
{
    NoteToolBarState state;
    const bool isNew = input.viewState == TViewState::vsNew;

    bool mayEditRow = false;
    bool ownRow = false;
    bool partysJournalType = isNew; // a new row belongs to the party's journal type
    bool latestVersion = false;
    if (input.strip) {
        const NoteStripInput& strip = *input.strip;
        if (input.viewState == TViewState::vsView)
            state.stripMode = NoteStripMode::View;
        else if (input.viewState == TViewState::vsEdit)
            state.stripMode = NoteStripMode::Edit;
        const bool sameJournalType = strip.rowJournalTypeId == input.partyJournalTypeId;
        mayEditRow = strip.latestVersion && sameJournalType && !strip.rowDeleted && input.party.allowEdit;
        ownRow = strip.careProviderId == input.partyCareLiableId;
        partysJournalType = partysJournalType || sameJournalType;
        latestVersion = strip.latestVersion;
    }

    bool permitted = false;
    if (input.viewState == TViewState::vsView || input.viewState == TViewState::vsEdit)
        permitted = input.party.allowEdit;
    else if (isNew)
        permitted = MayAdd(input.party, input.moduleId);

    const bool modified = input.modified;
    const bool maySign = (modified && permitted && isNew) || (!isNew && !modified && latestVersion) ||
                         (!isNew && modified && ownRow);

    state.buttons.SetEnabled(1, input.party.allowNew);
    state.buttons.SetEnabled(2, mayEditRow && partysJournalType);
    state.buttons.SetEnabled(4, maySign);
    state.buttons.SetEnabled(7, permitted && modified && partysJournalType);
    state.buttons.SetEnabled(8, input.party.allowNew);
    return state;
}

ToolButtonStates EditorToolBarButtons(const TZVParty& party, bool modified, TViewState viewState, TModuleID moduleId)
{
    return UpdateNoteToolBar({.party = party.Rights(),
                              .partyJournalTypeId = party.JournalTypeID(),
                              .partyCareLiableId = party.CareLiable().ID(),
                              .strip = std::nullopt,
                              .modified = modified,
                              .viewState = viewState,
                              .moduleId = moduleId})
        .buttons;
}

FrameToolBarState EditFrameToolBarButtons(const TZVParty* party, bool modified, TViewState viewState, TModuleID moduleId)
{
    return UpdateFrameToolBar({.party = party ? party->Rights() : PartyRights{},
                               .modified = modified,
                               .viewState = viewState,
                               .moduleId = moduleId,
                               .canEdit = true});
}

} // namespace qor
