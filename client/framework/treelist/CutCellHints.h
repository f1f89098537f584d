#pragma once

class QAbstractItemView;
class QHelpEvent;
class QRect;
class QString;
class QWidget;

namespace qor {

// Shows the text in a tool tip over the area when it is cut, else none.
void ShowTextWhenCut(const QHelpEvent& event, QWidget& over, const QRect& area, const QString& text, bool cut);

// The cell hint of a list: for a tool-tip event on the view's viewport, the whole text of the
// cell there when its column cuts it, else none.
void ShowCutCellHint(const QAbstractItemView& view, const QHelpEvent& event);

// Gives a plain item view the cell hints of the tree lists; cells with a tool tip of their own
// keep it.
void InstallCutCellHints(QAbstractItemView& view);

} // namespace qor
