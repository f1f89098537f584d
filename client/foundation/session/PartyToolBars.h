#pragma once

#include "ModuleIds.h"
#include "ToolButtonStates.h"
#include "ViewStates.h"

#include <optional>

namespace qor {

// What the tool-bar rules take from the open party.
struct PartyRights {
    bool allowNew = false;
    bool allowEdit = false;
};

// Overview tool bar: 1 New, 2 Edit, 3 View, 4 Sign, 5 Delete, 6 and 8 row actions; 7 untouched.
struct OverviewToolBarInput {
    PartyRights party;
    bool canEdit = false;
    int rowId = -1; // -1: no row selected
    TModuleID moduleId = TModuleID::miNone;
    // The user's rights do not allow the module for the party's journal type.
    bool rightsDenied = false;
};
using OverviewToolBarState = ToolButtonStates;
OverviewToolBarState UpdateOverviewToolBar(const OverviewToolBarInput& input);

// Edit frame tool bar: 2 Edit, 7 Save, 8 New; the others untouched.
struct FrameToolBarInput {
    PartyRights party;
    bool modified = false;
    TViewState viewState = TViewState::vsNone;
    TModuleID moduleId = TModuleID::miNone;
    bool canEdit = false;
};
using FrameToolBarState = ToolButtonStates;
FrameToolBarState UpdateFrameToolBar(const FrameToolBarInput& input);

// What the note information strip of a journal frame shows.
struct NoteStripInput {
    bool latestVersion = false;
    int rowJournalTypeId = 0;
    bool rowDeleted = false;
    int careProviderId = -1; // person id of the row's care provider
};

enum class NoteStripMode : quint8 { View, Edit };

// Journal edit or view frame tool bar: 1 and 8 New, 2 Edit, 4 Sign, 7 Save; 3, 5 and 6 untouched.
struct NoteToolBarInput {
    PartyRights party;
    int partyJournalTypeId = 0;
    int partyCareLiableId = -1; // person id of the party's care provider
    std::optional<NoteStripInput> strip;
    bool modified = false;
    TViewState viewState = TViewState::vsNone;
    TModuleID moduleId = TModuleID::miNone;
};
struct NoteToolBarState {
    ToolButtonStates buttons;
    // The mode the strip is put in; none leaves it as it is.
    std::optional<NoteStripMode> stripMode;
};
NoteToolBarState UpdateNoteToolBar(const NoteToolBarInput& input);

class TZVParty;
// The note tool bar of an editor without a header strip: the party's rights, journal type and
// care provider, whether the frame is modified, its view state and module.
ToolButtonStates EditorToolBarButtons(const TZVParty& party, bool modified, TViewState viewState, TModuleID moduleId);
// The frame tool bar of an edit frame that can edit: the party's rights (none without a party),
// whether the frame is modified, its view state and module.
FrameToolBarState EditFrameToolBarButtons(const TZVParty* party, bool modified, TViewState viewState, TModuleID moduleId);

} // namespace qor
