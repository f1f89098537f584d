#pragma once

#include <QString>

class QTextDocument;

namespace qor {

class RichStyleSheet;
class RichWriter;
class TCaseBookNote;

// A keyword's body text (the note's tagged text) as runs: plain text in the body style, text in
// "em", "link", "sub", "sup" and "strike" tags in their styles, every run in the strike-out style
// for a deleted note. A tab stays a tab in the style of the run before it; a line break starts a
// further paragraph. The first run starts a paragraph of paraStyle. Nothing for an empty text.
void RenderTaggedText(RichWriter& writer, const QString& text, bool deleted, int paraStyle);

// An empty paragraph in a 2-point body style that draws a silver line, in a copy of paraStyle
// named after it with "_GreyLine".
void AddGreyLine(RichWriter& writer, RichStyleSheet& sheet, int paraStyle);

// The keyword layout of the previews.
struct NoteIndents {
    int keywordIndent = 10;       // each deeper level
    int keywordValueIndent = 260; // the value column
};

// The rich preview of a loaded note: the title, then each keyword's name (indented by its level,
// tagged with its CBMKeyID), value and body. The sheet is the view's own copy of the shared set:
// its value column widens for wide names without moving any other view's. Only the spacing when
// the note is not exactly one row.
void RenderNotePreview(TCaseBookNote& note, QTextDocument& document, RichStyleSheet& sheet, const NoteIndents& indents);

// Where a note's journal items go: one item per keyword, its content copied.
class INoteJournalTarget {
public:
    virtual ~INoteJournalTarget() = default;
    virtual void AddItem(const QString& keywordText, bool subKeyword, const QTextDocument& content) = 0;
};

// The journal items of a loaded note: the title under "Casebook note", then each keyword with its
// value and body under its name (a tab per level below the first); a body without name after a
// named one opens with a silver line, and a deleted note is struck out throughout. Nothing when
// the note is not exactly one row.
void RenderNoteJournalItems(TCaseBookNote& note, RichStyleSheet& sheet, INoteJournalTarget& target);

} // namespace qor
