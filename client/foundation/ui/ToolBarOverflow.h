#pragma once

class QToolBar;

namespace qor {

// A tool bar outside a main window lists the entries that do not fit under its extension arrow,
// but only the buttons it made itself from actions. This makes the arrow's menu list every
// hidden tool button in the bar's order, whichever way it was placed, with its caption, state
// and own menu; choosing an entry clicks the button. Calling it again on the same bar does nothing.
void ListHiddenToolButtonsOnOverflow(QToolBar& toolBar);

} // namespace qor
