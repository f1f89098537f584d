#pragma once

#include "CaseBookNote.h"
#include "NoteEditorDocument.h"

#include <functional>

namespace qor {

class TAvailableKeyWords;
class TKeywordDocument;

// The keyword editor's document as the note model sees it. Tagged text goes in and out in the
// note's tag set, whatever set the document uses otherwise.
class NoteEditorAdapter final : public INoteEditorDocument {
public:
    explicit NoteEditorAdapter(TKeywordDocument& document) : m_document(document) {}

    int ParagraphCount() const override;
    int KeywordId(int paragraph) const override;
    QString KeywordText(int paragraph) const override;
    QString ValidValueText(int paragraph) const override;
    QString TaggedText(int paragraph) const override;
    QString PlainText(int paragraph) const override;
    int Level(int paragraph) const override;
    int LoadTaggedParagraphs(const QList<NoteParagraph>& paragraphs, bool replaceAll) override;
    void GotoTextStart(int paragraph) override;

private:
    TKeywordDocument& m_document;
};

// Lets the document judge a keyword's value by its term: valid when the keyword has a term the
// lookup knows and the value, without the tabs and blanks around it, fits it.
void JudgeValuesByTerms(TKeywordDocument& document, TermLookup terms);

// Lets the document give each keyword the term of the catalogue that the catalogue getter
// answers: by its id and name, else by its name alone, so a keyword typed by name has its term
// at once; a keyword the catalogue does not have keeps no term (a former term id turns
// negative). Without a catalogue a keyword keeps the id it has.
void FindKeywordTerms(TKeywordDocument& document, std::function<TAvailableKeyWords*()> catalogue, TermLookup terms);

} // namespace qor
