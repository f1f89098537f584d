#pragma once

#include "ArticleLine.h"

class QTextDocument;

namespace qor {

// The chosen items of the article being composed as a table without borders, one row per item
// with its chosen sub items' names and fees added to the row: with the item list in the view
// the item's name and fee (the fee column at most 40 pixels, narrower for an item list below 96
// pixels), else the item type's name (150 pixels), the item's name (60 pixels) and the fee.
void WriteSelectedItems(QTextDocument& document, const TArrSelectedItem& chosen, const TArrSelectedItem& subItems,
                        bool itemListInView, int itemListWidth);

} // namespace qor
