#pragma once

#include "CaseBookMemoFacade.h"
#include "CaseBookNote.h"
#include "CaseBookTemplates.h"
#include "DataSet.h"
#include "NoteEditorDocument.h"
#include "ZvTerm.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <map>

namespace qor::test {

// The keyword editor's document as the note model sees it: its paragraphs as they stand, a value
// valid unless its paragraph is marked otherwise, the plain text the tagged text.
class FakeNoteEditor final : public INoteEditorDocument {
public:
    // The accessors index this list unchecked, so a paragraph number must lie between 0 and
    // ParagraphCount() - 1.
    QList<NoteParagraph> paragraphs;
    // Entries are positions, and LoadTaggedParagraphs does not move them: after an insertion
    // before paragraph 1 the entry 1 marks the inserted paragraph.
    QList<int> invalidValues; // paragraphs whose value the editor holds invalid
    int caretParagraph = 0;   // where an insertion goes
    // Stays -1 until GotoTextStart is called, so a test can tell that no jump was asked for.
    int textStartParagraph = -1;

    int ParagraphCount() const override { return int(paragraphs.size()); }
    int KeywordId(int paragraph) const override { return paragraphs[paragraph].keywordId; }
    QString KeywordText(int paragraph) const override { return paragraphs[paragraph].keywordText; }
    QString ValidValueText(int paragraph) const override
    {
        // An invalid value reads as empty, just as a missing one does.
        return invalidValues.contains(paragraph) ? QString() : paragraphs[paragraph].valueText;
    }
    QString TaggedText(int paragraph) const override { return paragraphs[paragraph].text; }
    QString PlainText(int paragraph) const override { return paragraphs[paragraph].text; }
    int Level(int paragraph) const override { return paragraphs[paragraph].level; }
    // Returns the index of the first loaded paragraph: 0 after a replacement, the caret's
    // paragraph after an insertion.
    int LoadTaggedParagraphs(const QList<NoteParagraph>& loaded, bool replaceAll) override
    {
        if (replaceAll) {
            paragraphs = loaded;
            return 0;
        }
        // Adding i keeps the loaded order: with the caret at 1, loading A and B into X, Y gives X,
        // A, B, Y. The caret paragraph must not exceed the paragraph count, and it is not
        // advanced.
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

    // The pointer leads into the map. Adding other terms leaves it valid, because std::map does
    // not move its nodes, but Remove of the same id ends it.
    TzvTerm* Get(int termId)
    {
        const auto found = m_terms.find(termId);
        return found == m_terms.end() ? nullptr : &found->second;
    }

    // Throws std::out_of_range for an unknown id. Only the map entry changes: after renaming 101
    // the values loader of Allergy still lists "Pollen", because it holds its own copies.
    void Rename(int termId, const char* name) { m_terms.at(termId).termName = QString::fromUtf8(name); }
    void Remove(int termId) { m_terms.erase(termId); }
    // The value terms of the term are looked up by id too.
    void Add(int termId, const char* name, TermInputKind kind, const std::vector<std::pair<int, const char*>>& values = {})
    {
        // An id that is already in the map gets replaced, so a test can redefine one of the
        // constructor's terms.
        TzvTerm term(termId, QString::fromUtf8(name));
        term.inputKind = kind;
        std::vector<TzvTerm> valueTerms;
        for (const auto& [id, valueName] : values) {
            valueTerms.emplace_back(id, QString::fromUtf8(valueName));
            m_terms.insert_or_assign(id, TzvTerm(id, QString::fromUtf8(valueName)));
        }
        // The list is captured by copy because the loader runs after this function has returned.
        term.SetValuesLoader([valueTerms](int) { return valueTerms; });
        m_terms.insert_or_assign(termId, std::move(term));
    }

    // The lookup captures this object, so the FakeTerms must outlive whatever holds the lookup.
    // Later calls of Rename, Remove and Add show through it.
    auto Lookup()
    {
        return [this](int termId) { return Get(termId); };
    }

private:
    std::map<int, TzvTerm> m_terms;
};

// Notes and catalogues made of rows, and a note's stored rows read back.
namespace noterows {
namespace facade = CaseBookMemoFacade;
using namespace CaseBookMemoFacade::Fields;

inline std::unique_ptr<DataSet> EmptyRows(const QList<FieldDef>& fields)
{
    auto rows = std::make_unique<DataSet>();
    for (const FieldDef& field : fields)
        rows->AddFieldDef(field);
    return rows;
}

// A stored keyword row: CBMKeyID, TermID (0: null), TermName, TermValue, Text, parent (-1: none).
struct KeywordRow {
    int key;
    int termId;
    const char* name;
    const char* value;
    const char* text;
    int parent = -1;
};

// A stored key value: CBMKeyID, SortOrder, TermID, TermName.
struct KeyValueRow {
    int key;
    int sortOrder;
    int termId;
    const char* name;
};

// Leaves the keyword levels unbuilt and the note itself without a row; AttachNoteRow supplies both
// and therefore comes after Fill, which would otherwise replace its row.
inline void Fill(TCaseBookNote& note, const QList<KeywordRow>& keywords, const QList<KeyValueRow>& keyValues)
{
    note.Attach(EmptyRows({{kTitle, FieldType::String, 255}}));
    auto keywordRows = EmptyRows(facade::KeywordFields());
    for (int i = 0; i < int(keywords.size()); ++i) {
        const KeywordRow& row = keywords[i];
        keywordRows->Append();
        keywordRows->FieldByName(kCBMKeyID).SetAsInteger(row.key);
        // The position in the list becomes the sort order, so rows are written down in the order
        // the note shows them.
        keywordRows->FieldByName(kSortOrder).SetAsInteger(i);
        // A term id of 0 leaves the column unset, which is how a keyword without a term is stored.
        if (row.termId)
            keywordRows->FieldByName(kTermID).SetAsInteger(row.termId);
        keywordRows->FieldByName(kTermName).SetAsString(QString::fromUtf8(row.name));
        keywordRows->FieldByName(kTermValue).SetAsString(QString::fromUtf8(row.value));
        keywordRows->FieldByName(kText).SetAsString(QString::fromUtf8(row.text));
        if (row.parent >= 0)
            keywordRows->FieldByName(kParentCBMKeyID).SetAsInteger(row.parent);
        keywordRows->Post();
    }
    auto keyValueRows = EmptyRows(facade::KeyValueFields());
    for (const KeyValueRow& row : keyValues) {
        keyValueRows->Append();
        keyValueRows->FieldByName(kCBMKeyID).SetAsInteger(row.key);
        keyValueRows->FieldByName(kSortOrder).SetAsInteger(row.sortOrder);
        keyValueRows->FieldByName(kTermID).SetAsInteger(row.termId);
        keyValueRows->FieldByName(kTermName).SetAsString(QString::fromUtf8(row.name));
        keyValueRows->Post();
    }
    // Makes the rows count as already stored, so that a later delta holds only what the code under
    // test changed.
    keywordRows->AcceptChanges();
    keyValueRows->AcceptChanges();
    note.Keywords().Attach(std::move(keywordRows));
    note.KeyValues().Attach(std::move(keyValueRows));
}

inline std::unique_ptr<TAvailableKeyWords> Catalogue(const QList<std::pair<int, QString>>& terms)
{
    auto rows = EmptyRows(facade::KeywordCatalogueFields());
    for (const auto& [id, name] : terms) {
        rows->Append();
        rows->FieldByName(kTermID).SetAsInteger(id);
        rows->FieldByName(kTermName).SetAsString(name);
        rows->Post();
    }
    return std::make_unique<TAvailableKeyWords>(std::move(rows));
}

// Each stored keyword as "parent>key name=value|text {termId}" and each key value as "key:sort name".
inline QStringList Stored(TCaseBookNote& note)
{
    // Keyword 2 below keyword 1 with term 10, value "Pollen" and text "mild" reads "1>2
    // Allergy=Pollen|mild {10}"; its key value at sort order 0 reads "2:0 Pollen".
    QStringList stored;
    DataSet& keywords = note.Keywords().Rows();
    // The values go into the pattern in one arg call, so a percent sign followed by a digit in a
    // stored text is not taken for a place marker.
    for (keywords.First(); !keywords.Eof(); keywords.Next())
        stored << QStringLiteral("%1>%2 %3=%4|%5 {%6}")
                      .arg(keywords.FieldByName(kParentCBMKeyID).AsString(), keywords.FieldByName(kCBMKeyID).AsString(),
                           note.Keywords().TermName(), note.Keywords().TermValue(), note.Keywords().Text(),
                           keywords.FieldByName(kTermID).AsString());
    DataSet& keyValues = note.KeyValues().Rows();
    // Lists the values of every keyword, not just those an active filter lets through. The filter
    // stays off and the sort stays set afterwards, and both cursors end behind the last row.
    keyValues.SetFiltered(false);
    keyValues.SetSort(QStringLiteral("CBMKeyID, SortOrder"));
    for (keyValues.First(); !keyValues.Eof(); keyValues.Next())
        stored << QStringLiteral("%1:%2 %3")
                      .arg(note.KeyValues().CBMKeyID())
                      .arg(note.KeyValues().SortOrder())
                      .arg(note.KeyValues().TermName());
    return stored;
}

// One note row with its title, deletion and draft marks, and the keyword levels built.
inline void AttachNoteRow(TCaseBookNote& note, const QString& title, bool deleted = false, bool draft = false)
{
    auto rows = EmptyRows({{kTitle, FieldType::String, 255},
                           {"Deleted", FieldType::Boolean, 0},
                           {"Draft", FieldType::Boolean, 0},
                           {"SignedBy", FieldType::Integer, 0}});
    // SignedBy is not written, so the note starts out unsigned.
    rows->Append();
    rows->FieldByName(kTitle).SetAsString(title);
    rows->FieldByName("Deleted").SetAsBoolean(deleted);
    rows->FieldByName("Draft").SetAsBoolean(draft);
    rows->Post();
    note.Attach(std::move(rows));
    // Works on the keyword rows attached at this moment, so they have to be in place before the
    // call.
    note.Keywords().BuildLevels();
}

} // namespace noterows

} // namespace qor::test
