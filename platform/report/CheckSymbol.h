#pragma once

#include "PageList.h"

#include <vector>

namespace qor {

// The symbol a check box prints in a square: a box with a check mark or a cross, the mark or
// the cross alone, or the empty box; an unchecked box of a mark-only style draws nothing. A
// valid background fills the square first.
std::vector<PageItem> CheckSymbolItems(const QRectF& square, CheckStyle style, bool checked, const QColor& colour,
                                       const QColor& background = QColor());

} // namespace qor
