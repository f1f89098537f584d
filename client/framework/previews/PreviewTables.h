#pragma once

#include <QList>
#include <QStringList>

class QTextDocumentFragment;

namespace qor {

// One line of an item table: its three cells, then the texts that span the table's width below
// it (a comment, a note of an attachment).
struct TPreviewTableLine {
    QStringList cells;
    QStringList spanning;
    bool highlighted = false;
};

// A three-column table of item lines in the shared styles, as previews and the casebook journal
// show measured items and analyses: cells on the window colour in a button-coloured frame,
// vertically centred, highlighted lines in the highlight style, every line struck out when
// deleted. An empty fragment for no lines.
QTextDocumentFragment BuildPreviewTable(const QList<TPreviewTableLine>& lines, bool deleted);

} // namespace qor
