#pragma once

#include <QImage>

class QTextDocumentFragment;

namespace qor {

class DataSet;

// The stored thumbnail picture (any picture format); null when it does not decode.
QImage DecodeThumbNail(const QByteArray& bytes);
// The picture with both diagonals in an opaque red pen 3 pixels wide, anti-aliased.
QImage CrossedThumbNail(const QImage& picture);
// One column per record of a drawing preview (GetDrawingPreview): the ImageName over the
// thumbnail (crossed when Deleted), in a table of 2 rows on the window colour.
QTextDocumentFragment BuildThumbnailTable(DataSet& preview);

} // namespace qor
