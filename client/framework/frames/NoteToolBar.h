#pragma once

#include "PartyToolBars.h"

#include <initializer_list>
#include <utility>

class QAbstractButton;
class QToolBar;
class QToolButton;

namespace qor {

class TZVFrame;
class TZVParty;

// The tag a tool-bar rule knows a button by (1 New ... 8).
void SetToolButtonTag(QToolButton& button, int tag);
int ToolButtonTag(const QToolButton& button);
// A text button at the end of the tool bar with the tag the rule knows it by.
QToolButton* AddTaggedToolButton(QToolBar& toolBar, const QString& name, const QString& caption, int tag);
// Enables or disables each tagged button of the tool bar the rule decided on.
void ApplyToolButtonStates(QToolBar& toolBar, const ToolButtonStates& states);
// The same for buttons given with the tag the rule knows each by.
void ApplyToolButtonStates(std::initializer_list<std::pair<QAbstractButton*, int>> taggedButtons, const ToolButtonStates& states);

// The note tool-bar rule's input from the party (none: no rights) and the frame's state.
NoteToolBarInput NoteToolBarInputOf(const TZVParty* party, std::optional<NoteStripInput> strip, bool modified,
                                    TViewState viewState, TModuleID moduleId);
inline NoteToolBarInput NoteToolBarInputOf(const TZVParty& party, std::optional<NoteStripInput> strip, bool modified,
                                           TViewState viewState, TModuleID moduleId)
{
    return NoteToolBarInputOf(&party, strip, modified, viewState, moduleId);
}

// The frame tool-bar rule's input of the frame: its party's rights (none without a party), its
// modified mark, view state and module, and whether it may edit.
FrameToolBarInput FrameToolBarInputOf(const TZVFrame& frame, bool canEdit);

} // namespace qor
