#pragma once

class QWidget;

namespace qor {

// A window's placement in the settings item "IniUser\Forms\" + the window's objectName, kept
// as the text "x;y;width;height": the frame's top-left corner in global coordinates and the
// client size, whole pixels, e.g. "120;80;640;480".

// Applies the stored placement: the position, and the size too unless keepSize. False (and the
// window unchanged) without frame data or settings tree, without a name, when nothing is stored
// or when the stored text is not four whole numbers with a positive size.
bool RestoreFormPlacement(QWidget* form, bool keepSize);

// Stores the window's placement; nothing without frame data, settings tree or name.
void SaveFormPlacement(const QWidget* form);

// Moves the window over the middle of the program's visible main window, when there is one.
void CentreOnMainWindow(QWidget* form);

// Moves the window to the middle of the available area of the screen it opens on, whoever owns it.
void CentreOnScreen(QWidget* form);

// Shows the window in normal state as tall as the available area of the primary screen less 50
// pixels and height * widthParts / heightParts wide (a page's proportions), centred on the main
// window as far as the screen allows; a stored placement gives way to it.
void PlaceAsPageOverScreenHeight(QWidget* form, int widthParts, int heightParts);

// A window that does not fit into the available area of its screen is centred on that screen.
void EnsureFormOnScreen(QWidget* form);

} // namespace qor
