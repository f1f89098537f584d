/*
 * Carries paragraphs between the note model and the keyword document. Reads are forwarded to the
 * document, and a load first turns the note's paragraphs into editor records. The two free
 * functions install handlers in the document: one judges a value by its keyword's term, the other
 * sets a keyword's id and value type from the catalogue. Both run the lookup each time they are
 * called, so whatever the lookup captures must live as long as the handlers are in use.
 */
#include "NoteEditorAdapter.h"

#include "CaseBookTemplates.h"
#include "KeywordDocument.h"
#include "TermValues.h"
#include "ZvTerm.h"

#include <QTextCursor>

#include <cstdlib>

namespace qor {

namespace {

// The note's value types shrink to two here: None stays none and every other type becomes
// kvtCustom.
TKeywordValueType EditorValueType(NoteValueType type)
{
    return type == NoteValueType::None ? TKeywordValueType::kvtNone : TKeywordValueType::kvtCustom;
}

TParaRec EditorRecord(const NoteParagraph& paragraph)
{
    return TParaRec{.KeywordText = paragraph.keywordText,
                    .KeywordId = paragraph.keywordId,
                    .Level = paragraph.level,
                    .ValueText = paragraph.valueText,
                    .Text = paragraph.text,
                    .ValueType = EditorValueType(paragraph.valueType)};
}

} // namespace

int NoteEditorAdapter::ParagraphCount() const
{
    return m_document.ParagraphCount();
}

int NoteEditorAdapter::KeywordId(int paragraph) const
{
    return m_document.GetKeywordId(paragraph);
}

QString NoteEditorAdapter::KeywordText(int paragraph) const
{
    return m_document.GetKeywordText(paragraph);
}

QString NoteEditorAdapter::ValidValueText(int paragraph) const
{
    // A tab typed to reach the value column is cut off here; the value handler below trims in the
    // same way, so both see the same value.
    return m_document.GetValidValueText(paragraph).trimmed();
}

QString NoteEditorAdapter::TaggedText(int paragraph) const
{
    // The guard must live through the read, because the tagged text is written in the tag set
    // current at that moment.
    TKeywordDocument::UsingTagSet noteTags(m_document, NoteTagSet());
    return m_document.GetParaTaggedText(paragraph);
}

QString NoteEditorAdapter::PlainText(int paragraph) const
{
    return m_document.GetParaPlainText(paragraph);
}

int NoteEditorAdapter::Level(int paragraph) const
{
    return m_document.GetLevel(paragraph);
}

int NoteEditorAdapter::LoadTaggedParagraphs(const QList<NoteParagraph>& paragraphs, bool replaceAll)
{
    QList<TParaRec> records;
    records.reserve(paragraphs.size());
    for (const NoteParagraph& paragraph : paragraphs)
        records << EditorRecord(paragraph);
    TKeywordDocument::UsingTagSet noteTags(m_document, NoteTagSet());
    return m_document.LoadTaggedParagraphs(records, replaceAll).firstIndex;
}

void NoteEditorAdapter::GotoTextStart(int paragraph)
{
    // An index outside the document leaves the caret where it is.
    if (paragraph < 0 || paragraph >= m_document.ParagraphCount())
        return;
    QTextCursor caret(&m_document.Document());
    caret.setPosition(m_document.DocumentPosition(paragraph, m_document.Paragraph(paragraph).TextStart + 1));
    m_document.SetCaret(caret);
}

void JudgeValuesByTerms(TKeywordDocument& document, TermLookup terms)
{
    document.SetIsValidValueHandler([terms = std::move(terms)](const TParagraph& paragraph, const QString& value) {
        // An id of 0 or below stands for no term, so it is not looked up and the value counts as
        // invalid.
        TzvTerm* term = paragraph.KeywordProp.KeywordId > 0 ? terms(paragraph.KeywordProp.KeywordId) : nullptr;
        return term && IsValidTermValue(value.trimmed(), *term);
    });
}

void FindKeywordTerms(TKeywordDocument& document, std::function<TAvailableKeyWords*()> catalogue, TermLookup terms)
{
    document.SetGetKeywordPropHandler([catalogue = std::move(catalogue), terms = std::move(terms)](
                                          const TParagraph& paragraph, const TParentKeywords&, TKeywordProperties& props) {
        TAvailableKeyWords* keywords = catalogue();
        if (!keywords)
            return;
        // The absolute id lets a keyword that lost its term find it again: -12 is searched as 12.
        if (const TzvTerm* term = keywords->FindTerm(std::abs(props.KeywordId), paragraph.KeywordText, terms)) {
            props.KeywordId = term->termId;
            if (term->inputKind != TermInputKind::None)
                props.ValueType = TKeywordValueType::kvtCustom;
        } else if (props.KeywordId > 0) {
            // Only a positive id is negated, so a second pass leaves -12 as it is instead of
            // turning it back into 12.
            props.KeywordId = -props.KeywordId;
        }
    });
}

} // namespace qor
