#pragma once

#include <QString>
#include <QStringList>

class QTextDocumentFragment;

namespace qor {

class DataSet;

// The link of the image row at that index (from 0) in the view's thumbnail table, and back; -1
// for any other link.
QString DrawViewImageLink(int imageIndex);
int DrawViewImageIndex(const QString& link);

// The kinds and details of one image's items, pairs sorted by kind and then details; items
// without a display line are left out.
struct TDrawViewLines {
    QStringList kinds;
    QStringList details;
};
TDrawViewLines DrawViewLines(DataSet& items, int imageID);

// One outer row per image row: the ImageName over the thumbnail (both links to the image), the
// kinds and the details of the image's items beside it.
QTextDocumentFragment BuildDrawViewThumbnails(DataSet& images, DataSet& items);

} // namespace qor
