#pragma once

class QWidget;

namespace qor {

// The clipboard commands of the main window act on the control that last had the focus.
enum class TEditCommand { Copy, Cut, Paste, SelectAll };

struct TEditActionStates {
    bool Copy = false;
    bool Cut = false;
    bool Paste = false;
    bool SelectAll = false;

    bool operator==(const TEditActionStates&) const = default;
};

// By the kind of control: a tree or list with a selection copies; an editable rich-text editor
// does all four (cut and paste not while read-only, paste only with text on the clipboard); a
// line edit copies and selects all; a read-only text view and a table copy; anything else does
// nothing. Without a control everything is off.
TEditActionStates EditStatesOf(const QWidget* focused, bool clipboardHasText);

// Whether the control handles the standard edit keys itself (a line edit inside a drop-down or
// pop-up), so the window's edit actions leave them to it.
bool HandlesOwnEditKeys(const QWidget* focused);

// Copy, cut and paste first tell the module frame that contains the control (messages 1056, 1059,
// 1057, WParam the control), then the control does the work. Select all works on line edits and
// text views only. Nothing without a control.
void RunEditCommand(TEditCommand command, QWidget* focused);

} // namespace qor
