#pragma once

#include "DrawSettings.h"

#include <QCursor>
#include <QImage>

class QComboBox;

namespace qor {

class DataSet;

// The drawing cursors by id.
inline constexpr int kCursorDefault = 1001;
inline constexpr int kCursorPointerOn = 1002;
inline constexpr int kCursorMove = 1003;
inline constexpr int kCursorHand = 1004;
inline constexpr int kCursorPen = 1007;
inline constexpr int kCursorArea = 1008;
inline constexpr int kCursorSymbol = 1013;
inline constexpr int kCursorNeedle = 1020;
inline constexpr int kCursorTens = 1030;
inline constexpr int kCursorUltra = 1031;
// The standard text cursor.
inline constexpr int kCursorIBeam = -4;

// The cursor id of a tool (a graphic type or the selection tool).
int GetToolCursor(int graphicType);
// The registered cursor of that id; the arrow for an id nothing registered.
QCursor DrawCursor(int cursorID);
// Registers the picture as the cursor of that id, replacing an earlier one. With transparent the
// colour of pixel (0, 0) is see-through; with lowColor the picture is reduced to 16-bit colour
// first (remote sessions).
void CreateCursorFromBitmap(const QImage& picture, int cursorID, bool transparent, bool lowColor, int hotY, int hotX);
// The picture as it is shown: with blackAndWhite its opaque black in colour, with transparent the
// colour of pixel (0, 0) see-through.
QImage CopyToBitmap(const QImage& picture, bool transparent, TArgb color, bool blackAndWhite);

// The 16 by 16 image of a drawing tool, by the index Tag + 1 of its button: 0 select, 1 to 5 the
// pens (free, rectangle, ellipse, line, arrow), 6 to 8 the areas (free, rectangle, ellipse), 9
// text; a null image for any other index.
QImage DrawToolImage(int imageIndex);

// The choice lists of the side panel: each item's data is its value.
void FillChoiceList(QComboBox& list, const TZVNameArray& items);
// "Left" 0, "Right" 2, "Up" 1, "Down" 3; the first selected.
void FillArrowDirections(QComboBox& list);
void FillRotations(QComboBox& list);
void FillPenWidths(QComboBox& list);
void FillPenStyles(QComboBox& list);
void FillAreaPatterns(QComboBox& list);
void FillFontSizes(QComboBox& list);
// The active symbols of the cache in its order, text the Name, data the SymbolID and (role
// kSymbolTypeRole) the SymbolType; the first selected.
void FillSymbols(QComboBox& list, DataSet& symbols);
inline constexpr int kSymbolTypeRole = Qt::UserRole + 1;

// The value of the chosen item; fallback without one.
int ChoiceValue(const QComboBox& list, int fallback = 0);
// Chooses the item of that value, or the first when no item has it.
void SelectChoice(QComboBox& list, int value);

} // namespace qor
