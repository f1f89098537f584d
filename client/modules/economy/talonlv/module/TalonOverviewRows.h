#pragma once

#include <QString>

namespace qor {

class Field;
class TfrmPreViewRich;
class TZVSlideFrame;
class TZVTreeListRow;

// What the talon overviews share of their rows, tool bar and preview.

// A date field in the short date form; empty for null.
QString TalonDayText(const Field& field);
// The text of the row's cell; empty without the row or cell.
QString TalonCellText(const TZVTreeListRow* row, int column);
// The tagged tool buttons of the overview as the party's tool-bar rules set them for the focused
// row (canEdit, and a talon in focus or not).
void UpdateTalonToolBar(TZVSlideFrame& overview, bool canEdit, bool hasTalon);
// The talon's preview, cleared while the preview slide is minimised or no talon is in focus.
void ShowTalonPreview(TZVSlideFrame& overview, TfrmPreViewRich& preview, const QString& talonId);
// The command that opens the talon's view.
QString TalonViewCommand(const QString& talonId);

} // namespace qor
