#pragma once

#include "NoteEditorDocument.h"
#include "ZvTerm.h"

#include <QList>
#include <map>

namespace qor::test {

// The keyword editor's document as the note model sees it: its paragraphs as they stand, a value
// valid unless its paragraph is marked otherwise, the plain text the tagged text.
class FakeNoteEditor final : public INoteEditorDocument {
public:
    QList<NoteParagraph> paragraphs;
    QList<int> invalidValues; // paragraphs whose value the editor holds invalid
    int caretParagraph = 0;   // where an insertion goes
    int textStartParagraph = -1;

    int ParagraphCount() const override { return int(paragraphs.size()); }
    int KeywordId(int paragraph) const override { return paragraphs[paragraph].keywordId; }
    QString KeywordText(int paragraph) const override { return paragraphs[paragraph].keywordText; }
    QString ValidValueText(int paragraph) const override
    {
        return invalidValues.contains(paragraph) ? QString() : paragraphs[paragraph].valueText;
    }
    QString TaggedText(int paragraph) const override { return paragraphs[paragraph].text; }
    QString PlainText(int paragraph) const override { return paragraphs[paragraph].text; }
    int Level(int paragraph) const override { return paragraphs[paragraph].level; }
    int LoadTaggedParagraphs(const QList<NoteParagraph>& loaded, bool replaceAll) override
    {
        if (replaceAll) {
            paragraphs = loaded;
            return 0;
        }
        for (qsizetype i = 0; i < loaded.size(); ++i)
            paragraphs.insert(caretParagraph + i, loaded[i]);
        return caretParagraph;
    }
    void GotoTextStart(int paragraph) override { textStartParagraph = paragraph; }
};

// A term cache of a few terms: Allergy (several values), Smoking (one value), Weight (a
// number), Note (text), Status (no value), each with the id given here.
class FakeTerms {
public:
    static constexpr int kAllergy = 10;
    static constexpr int kSmoking = 11;
    static constexpr int kWeight = 12;
    static constexpr int kNote = 13;
    static constexpr int kStatus = 14;

    FakeTerms()
    {
        Add(kAllergy, "Allergy", TermInputKind::MultipleChoice, {{101, "Pollen"}, {102, "Nuts"}, {103, "Penicillin"}});
        Add(kSmoking, "Smoking", TermInputKind::SingleChoice, {{111, "Smoker"}, {112, "Never smoked"}});
        Add(kWeight, "Weight", TermInputKind::Number);
        Add(kNote, "Note", TermInputKind::Text);
        Add(kStatus, "Status", TermInputKind::None);
    }

    TzvTerm* Get(int termId)
    {
        const auto found = m_terms.find(termId);
        return found == m_terms.end() ? nullptr : &found->second;
    }

    void Rename(int termId, const char* name) { m_terms.at(termId).termName = QString::fromUtf8(name); }
    void Remove(int termId) { m_terms.erase(termId); }
    // The value terms of the term are looked up by id too.
    void Add(int termId, const char* name, TermInputKind kind, const std::vector<std::pair<int, const char*>>& values = {})
    {
        TzvTerm term(termId, QString::fromUtf8(name));
        term.inputKind = kind;
        std::vector<TzvTerm> valueTerms;
        for (const auto& [id, valueName] : values) {
            valueTerms.emplace_back(id, QString::fromUtf8(valueName));
            m_terms.insert_or_assign(id, TzvTerm(id, QString::fromUtf8(valueName)));
        }
        term.SetValuesLoader([valueTerms](int) { return valueTerms; });
        m_terms.insert_or_assign(termId, std::move(term));
    }

    auto Lookup()
    {
        return [this](int termId) { return Get(termId); };
    }

private:
    std::map<int, TzvTerm> m_terms;
};

} // namespace qor::test
