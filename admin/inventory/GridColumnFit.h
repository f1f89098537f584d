#pragma once

class QTableWidget;

namespace qor {

// Sizes the grid's columns to their captions and cells, the last one filling the rest, and keeps
// the grid at least as wide as they are, so that its dialog opens showing every column whole.
void FitColumnsToContents(QTableWidget& grid);

} // namespace qor
