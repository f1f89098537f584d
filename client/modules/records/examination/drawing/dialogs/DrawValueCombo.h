#pragma once

#include "DrawSettings.h"

class QComboBox;

namespace qor {

// A fixed list of a value table: the list is emptied, then each entry's name added with its
// value as the entry's data, in table order.
void FillValueCombo(QComboBox& list, const TZVNameArray& table);
// Selects the entry holding that value; none when no entry holds it. Whether one was found.
bool SelectComboValue(QComboBox& list, int value);
// The value of the chosen entry; 0 without a choice.
int ComboValue(const QComboBox& list);

} // namespace qor
