#pragma once

#include <QString>
#include <QVariant>

namespace qor {
class TZVCustomTreeList;
}

namespace qor::test {

// A role of one cell as the view reads it, by absolute row index.
QVariant CellRole(const TZVCustomTreeList& tree, int row, int column, int role);

// The first-cell texts of all rows in absolute order, joined by ",".
QString RowTexts(const TZVCustomTreeList& tree);

// Builds rows from "level:text" items, e.g. {"0:A", "1:A1", "0:B"}.
void AddRows(TZVCustomTreeList& tree, std::initializer_list<const char*> rows);

} // namespace qor::test
