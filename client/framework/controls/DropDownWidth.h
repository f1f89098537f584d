#pragma once

class QComboBox;

namespace qor {

// Widens the list a drop-down opens to its widest entry, never narrower than the box itself. Call it
// after each fill: a narrower fill narrows the list again.
void FitDropDownToEntries(QComboBox& box);
// The same for a drop-down that draws its entries itself and knows the widest one's width.
void FitDropDownToWidth(QComboBox& box, int widestEntry);

} // namespace qor
