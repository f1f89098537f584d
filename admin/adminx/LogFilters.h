#pragma once

#include <QString>

class QComboBox;
class QGridLayout;
class QWidget;

namespace qor {

class DataSet;

// A fixed drop-down list of the filter panel with its caption before it, in the row and the
// caption's column of the grid.
QComboBox* AddFilterList(QWidget& owner, QGridLayout& grid, int row, int column, const QString& caption, const char* name);
// A filter list of a log view: a blank first item (" ") means any value, then one item per
// row with the text of `textField` and, when `idField` is given, the row's id kept with it;
// the blank item is selected.
void FillFilterList(QComboBox& list, DataSet& rows, const QString& textField, const QString& idField = {});
// The selected text, or "" while the blank item (or nothing) is selected.
QString FilterText(const QComboBox& list);
// The id kept with the selected item, or 0 while the blank item (or nothing) is selected.
int FilterId(const QComboBox& list);

} // namespace qor
