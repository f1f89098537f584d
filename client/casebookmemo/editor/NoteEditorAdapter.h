#pragma once

#include "CaseBookNote.h"
#include "NoteEditorDocument.h"

namespace qor {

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
// lookup knows and the value fits it.
void JudgeValuesByTerms(TKeywordDocument& document, TermLookup terms);

} // namespace qor
