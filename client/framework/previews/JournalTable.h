#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTextDocumentFragment;

namespace qor {

// One row of a journal table: its cells and the text style (RichViewStyles) they are written in.
struct TJournalTableRow {
    QStringList cells;
    int textStyle;
};

// A table of the rows in the shared style set as previews and the casebook journal show row
// details: columns (the longest row's cells), padding 3, spacing 1, the window colour in the cells
// on the button colour, each cell one "JournalText" paragraph aligned to the top.
QTextDocumentFragment JournalTable(const QList<TJournalTableRow>& rows);

} // namespace qor
