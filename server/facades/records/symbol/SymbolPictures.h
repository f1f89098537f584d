#pragma once

#include <QByteArray>

namespace qor {

// The demo catalogue's pictures, drawn here: one figure in one colour on white, 32 by 32.
enum class SymbolFigure { Triangle, Disc, Cross, Square, Diamond, Ring };

struct SymbolColour {
    unsigned char red;
    unsigned char green;
    unsigned char blue;
};

// The uncompressed bytes of a 24-bit bottom-up Windows bitmap file of the figure.
QByteArray SymbolPicture(SymbolFigure figure, SymbolColour colour);

// Whether the figure covers the pixel (x, y), (0, 0) the top left.
bool FigureCovers(SymbolFigure figure, int x, int y);

} // namespace qor
