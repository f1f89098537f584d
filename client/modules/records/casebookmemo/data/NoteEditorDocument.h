#pragma once

#include <QList>
#include <QString>

namespace qor {

// Whether a keyword takes a value.
enum class NoteValueType { None, Custom };

// One paragraph as the note is loaded into the keyword editor: its keyword (KeywordId 0 when it
// has no term, negative when the term is not in the keyword catalogue), level, value and free
// text in the editor's tagged-text form.
struct NoteParagraph {
    QString keywordText;
    int keywordId = 0;
    int level = 0;
    QString valueText;
    QString text;
    NoteValueType valueType = NoteValueType::None;

    bool operator==(const NoteParagraph&) const = default;
};

// What the note model needs of the keyword editor's document: its paragraphs read one by one,
// and paragraphs loaded in their place. The keyword editor offers it through an adapter.
class INoteEditorDocument {
public:
    virtual ~INoteEditorDocument() = default;

    virtual int ParagraphCount() const = 0;
    virtual int KeywordId(int paragraph) const = 0;
    virtual QString KeywordText(int paragraph) const = 0;
    // The value text when the editor holds it valid, else empty.
    virtual QString ValidValueText(int paragraph) const = 0;
    virtual QString TaggedText(int paragraph) const = 0;
    virtual QString PlainText(int paragraph) const = 0;
    virtual int Level(int paragraph) const = 0;
    // Replaces the whole content (replaceAll) or inserts at the caret, as one undo step; returns
    // the index of the first paragraph loaded.
    virtual int LoadTaggedParagraphs(const QList<NoteParagraph>& paragraphs, bool replaceAll) = 0;
    // The caret to the start of the paragraph's free text.
    virtual void GotoTextStart(int paragraph) = 0;
};

} // namespace qor
