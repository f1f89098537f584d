#pragma once

#include <QColor>

namespace qor {

// The colours of a tree list; an invalid colour leaves the style's.
struct TZVTreeListColors {
    QColor gridLine;
    // Background of the focused, selected row.
    QColor highlight;
    // Background of checked rows.
    QColor checkedRow;
    // The mark inside a check box.
    QColor checkMark;
    // Background of every second row while bandedRows is on; group rows are never banded.
    QColor bandRow;
    bool bandedRows = false;
    // An explicit background keeps group rows out of the banding.
    QColor groupRow = QColor(0xE4, 0xE4, 0xE4);
    QColor groupRowText;
    // Text of disabled rows.
    QColor disabledText = QColor(Qt::gray);
};

} // namespace qor
