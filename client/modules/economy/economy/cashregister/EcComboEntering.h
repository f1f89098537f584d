#pragma once

#include <functional>

class QComboBox;

namespace qor {

// How a combo box of the cash register view opens its list when it is entered.
struct TComboEntering {
    bool fromKeyboardOnly = false;   // Tab, Backtab or an access key; else also when focused by the view
    bool chooseFirstOnLeave = false; // leaving it with no entry chosen chooses the first
    std::function<bool()> mayOpen;   // none: always
};

// Opens the box's list when it is entered as asked and has more than one entry, for as long as
// the box lives. Coming back from its own list or another window never opens it.
void OpenListOnEntering(QComboBox& box, TComboEntering entering);

} // namespace qor
