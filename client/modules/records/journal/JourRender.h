#pragma once

#include "JourEntry.h"

#include <QColor>
#include <QDateTime>
#include <QSet>
#include <QTextTableFormat>

#include <functional>

class QTextDocument;
class QTextTable;

namespace qor {

class RichStyleSheet;
class RichWriter;

// How the chronological records are written.
struct TJournalRenderOptions {
    // The time view: a time line per change of time of day, an owner line per change of owner,
    // item texts in the third column; else the date view with the owner in the heading.
    bool timeView = false;
    // The patient's age at each entry; only with a valid birth date.
    bool showAge = false;
    QDateTime birthDate;
    // Entries of other casebooks name theirs in the heading.
    int partyJournalTypeId = 0;
    std::function<QString(int journalTypeId)> caseBookName;
    // Rows of these modules show their title and "More..." only.
    QSet<int> compressedModules;
    // The paragraph style of the heading row, with its background (HeadingParaStyle).
    int headingPara = 5;
};

// The number of the journal's paragraph style with the background colour, added to the sheet
// when it has none that looks like it.
int HeadingParaStyle(RichStyleSheet& sheet, const QColor& background);

// "Name, Title", or the name alone without a title.
QString OwnerText(const QString& name, const QString& title);

// The name under which the sign-state picture of an index is a resource of the document.
QString SignImageResource(int index);

// Appends journal entries to a document on the shared style sheet: an empty paragraph and a
// table per entry without borders but vertical rules in the button-face colour between its
// columns, the titles (24 %), the contents (74 %) and the sign-state pictures (2 %), a heading row and one row per shown item (in
// the time view time and owner rows between, the titles indented), each row's title a link tagged with its DataRowID. Rendering
// reads the rows' items, so rows render through their modules on first use. A sub-keyword title of n level tabs gives the
// sub-keyword paragraph style at least n tab stops, which stay in the sheet.
class TJournalRenderer {
public:
    TJournalRenderer(QTextDocument& document, RichStyleSheet& sheet, TJournalRenderOptions options);

    // The number of table rows written, the heading's included.
    int RenderEntry(const TZVJournalEntry& entry);

private:
    struct TTableRow;

    QList<TTableRow> LayoutEntry(const TZVJournalEntry& entry) const;
    void WriteHeading(QTextTable& table, const TZVJournalEntry& entry) const;
    void WriteRow(QTextTable& table, int rowIndex, const TTableRow& row);
    void WriteItemTitle(RichWriter& writer, const TTableRow& row);
    void WriteItemContent(RichWriter& writer, const TTableRow& row) const;
    void EnsureSubKeywordTabStops(int count);
    void EnsureSignImage(int index);
    RichWriter CellWriter(QTextTable& table, int row, int column) const;
    int TitlePara() const;
    static QTextTableFormat TableFormat();

    QTextDocument& m_document;
    RichStyleSheet& m_sheet;
    TJournalRenderOptions m_options;
    QTextTableFormat m_tableFormat;
    // The cell format of each column, made once.
    QList<QTextTableCellFormat> m_cellFormats;
    QSet<int> m_signImages;
};

} // namespace qor
