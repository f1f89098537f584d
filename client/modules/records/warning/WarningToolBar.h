#pragma once

#include "PartyToolBars.h"
#include "ToolButtonStates.h"

#include <QList>

class QToolButton;

namespace qor {

class TZVParty;

// The tags of the buttons the warning frames keep.
inline constexpr int kEditTag = 2;
inline constexpr int kSignTag = 4;
inline constexpr int kSaveTag = 7;

// The party's rule for journal edit and view frames of the warning module.
NoteToolBarState WarningNoteToolBar(const TZVParty& party, const std::optional<NoteStripInput>& strip, bool modified,
                                    TViewState viewState);

// A tool button with the tag the party's tool-bar rules know it by (1 New ... 8).
struct TTaggedButton {
    QToolButton* button;
    int tag;
};

// Enables or disables each button the rule decided on.
void ApplyTaggedButtonStates(const QList<TTaggedButton>& buttons, const ToolButtonStates& states);

} // namespace qor
