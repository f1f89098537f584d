/*
 * Fills combo boxes from value tables and maps between the chosen row and the value kept as its
 * item data.
 */
#include "DrawValueCombo.h"

#include <QComboBox>

namespace qor {

void FillValueCombo(QComboBox& list, const TZVNameArray& table)
{
    list.clear();
    for (const TZVNameEntry& entry : table)
        list.addItem(entry.name, entry.value);
}

bool SelectComboValue(QComboBox& list, int value)
{
    // findData gives -1 for an unknown value, and setting that index clears the selection.
    list.setCurrentIndex(list.findData(value));
    return list.currentIndex() >= 0;
}

int ComboValue(const QComboBox& list)
{
    return list.currentIndex() < 0 ? 0 : list.currentData().toInt();
}

} // namespace qor
