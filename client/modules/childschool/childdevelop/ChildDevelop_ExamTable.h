#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>

class QTextDocumentFragment;

namespace qor {

// One cell of the table of an examination: its text in a text style of the shared style set.
struct TExamTableCell {
    QString text;
    int textStyle = 0;
};

// The table of one examination: one row per item of the document, three columns (the group
// caption, the result with the item's name, the comment), column 0 merged over each group of
// two or more items.
struct TExamTable {
    QList<std::array<TExamTableCell, 3>> rows;
    // Column 0 is merged over rows first to first + count - 1.
    struct Merge {
        int first;
        int count;
    };
    QList<Merge> merges;
};

// Where the table is shown: the journal strikes a deleted examination out, the previews never.
enum class TExamTableMode { Preview = 0, Journal = 1 };

// The table of the examination document (the row's Development) as the layout of examType
// fills it: the groups in row order, each item of a group at its position in the document; a
// remarked item gets the highlight style and "*" before its result. Rows beyond the layout and
// items the document lacks stay empty; a type outside 1 to 9 leaves every row empty.
// XmlError for a Development that is no examination document or a Remark that cannot be read.
TExamTable ExaminationTable(const QByteArray& development, int examType, bool deleted, TExamTableMode mode);

// The table in the shared styles: padding 3, spacing 1, cells on the window colour in a
// button-coloured frame, aligned to the top, each text one "JournalText" paragraph. Empty for
// a table without rows.
QTextDocumentFragment ExaminationTableFragment(const TExamTable& table);

} // namespace qor
