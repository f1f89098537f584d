/*
 * Converts notes and templates between recordset rows, which nest by parent id, and editor
 * paragraphs, which nest by level. Loading walks the rows in order, turns parents into levels,
 * checks a note's keywords against the current terms and hands all paragraphs to the editor in one
 * call. Saving empties the note's keyword and key-value rows and rebuilds them from the editor,
 * turning levels back into parents. It changes only the local recordsets; sending them is left to
 * the caller.
 */
#include "NoteEditorConversion.h"

#include "CaseBookMemoFacade.h"
#include "CaseBookTemplates.h"
#include "DataSet.h"
#include "Error.h"
#include "TermValues.h"
#include "ZvTerm.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <optional>

namespace qor {

namespace {

using namespace CaseBookMemoFacade::Fields;

// Levels of the rows seen so far, by their id: a row's level is its parent's plus 1 when the
// parent came before it, else 1 for a named row and 0 for a nameless one.
class RowLevels {
public:
    // Rows must be added in recordset order. A named row 0 without parent gets 1, row 1 under it
    // gets 2, and a nameless row 2 under row 1 gets 3, because a known parent outweighs the name.
    int Add(int rowId, bool named, std::optional<int> parentId)
    {
        int level = named ? 1 : 0;
        if (parentId) {
            const auto parent = m_levels.constFind(*parentId);
            if (parent != m_levels.cend())
                level = *parent + 1;
        }
        // Stored after the lookup, so a row that names itself as parent does not find itself.
        m_levels.insert(rowId, level);
        return level;
    }

private:
    QHash<int, int> m_levels;
};

// The row that encloses each level, while the editor's paragraphs are walked in order.
class EnclosingRows {
public:
    std::optional<int> ParentAt(int level) const
    {
        // Levels 0 and 1 have no parent. A skipped level gives none either: after a row at level
        // 1, one at level 3 finds no entry for level 2.
        return level > 1 && level - 1 < int(m_rows.size()) ? m_rows[level - 1] : std::nullopt;
    }

    // The row encloses the paragraphs below its level until one of its level or above comes.
    void Enter(int level, int rowId)
    {
        // Shrinking drops the deeper rows that end here. With ids 0, 1 and 2 at levels 1, 2 and 3,
        // entering id 3 at level 2 removes id 2, and the next row at level 3 gets parent 3.
        m_rows.resize(level + 1);
        m_rows[level] = rowId;
    }

private:
    QList<std::optional<int>> m_rows;
};

QString TrimmedEnd(const QString& text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.left(end);
}

bool IsChoice(const TzvTerm& term)
{
    return term.inputKind == TermInputKind::MultipleChoice || term.inputKind == TermInputKind::SingleChoice;
}

// The value terms a value names, strictly split at ",", each once, in the order first named.
std::vector<TzvTerm> NamedValueTerms(TzvTerm& term, const QString& value)
{
    // A blank after a comma stays part of the name: "Left, Right" asks for "Left" and " Right".
    std::vector<TzvTerm> unique;
    QSet<int> seen;
    for (TzvTerm& valueTerm : term.ValuesNamed(value.split(QLatin1Char(',')))) {
        if (!seen.contains(valueTerm.termId)) {
            seen.insert(valueTerm.termId);
            unique.push_back(valueTerm);
        }
    }
    return unique;
}

void AppendKeyValues(DataSet& keyValues, int keywordId, const std::vector<TzvTerm>& valueTerms)
{
    // Positions run from 0 without gaps, and GetValueText later reads the names back in this
    // order.
    for (int position = 0; position < int(valueTerms.size()); ++position) {
        keyValues.Append();
        keyValues.FieldByName(kCBMKeyID).SetAsInteger(keywordId);
        keyValues.FieldByName(kSortOrder).SetAsInteger(position);
        keyValues.FieldByName(kTermID).SetAsInteger(valueTerms[position].termId);
        keyValues.FieldByName(kTermName).SetAsString(valueTerms[position].termName);
        keyValues.Post();
    }
}

// Appends the paragraph's keyword row unless it has neither keyword nor text; false then.
bool AppendKeyword(DataSet& keywords, INoteEditorDocument& editor, int paragraph, std::optional<int> parent)
{
    const QString keywordText = editor.KeywordText(paragraph);
    // Whitespace counts as empty for both keyword and text.
    if (keywordText.trimmed().isEmpty() && editor.PlainText(paragraph).trimmed().isEmpty())
        return false;
    const QString value = editor.ValidValueText(paragraph);
    const QString text = editor.TaggedText(paragraph);
    keywords.Append();
    // The paragraph index is the row's id as well as its sort order, and parents and key values
    // refer to it. Skipped paragraphs leave gaps: if paragraph 1 is empty, the ids are 0 and 2.
    keywords.FieldByName(kCBMKeyID).SetAsInteger(paragraph);
    keywords.FieldByName(kSortOrder).SetAsInteger(paragraph);
    // A keyword without term leaves the field null, so HasTermID is false and TermID reads 0 on
    // the next load.
    if (editor.KeywordId(paragraph) > 0)
        keywords.FieldByName(kTermID).SetAsInteger(editor.KeywordId(paragraph));
    keywords.FieldByName(kTermName).SetAsString(keywordText);
    keywords.FieldByName(kTermValue).SetAsString(value);
    // Text behind a value keeps its leading whitespace: " sitting " is stored as " sitting" after
    // a value, but as "sitting" without one.
    keywords.FieldByName(kText).SetAsString(value.isEmpty() ? text.trimmed() : TrimmedEnd(text));
    if (parent)
        keywords.FieldByName(kParentCBMKeyID).SetAsInteger(*parent);
    keywords.Post();
    return true;
}

// The optional keeps "no parent" apart from parent id 0, the first paragraph.
std::optional<int> ParentOf(const TCBMCustomKey& key)
{
    return key.HasParent() ? std::optional<int>(key.ParentCBMKeyID()) : std::nullopt;
}

} // namespace

// The note must stand on the keyword row the paragraph was made from, because the value names are
// read through that row. May change the paragraph and adds a message for each finding; the note's
// fields are not written.
void CheckKeywordAgainstTerms(NoteParagraph& paragraph, const NoteTerms& terms, TCaseBookNote& note, QStringList& messages)
{
    if (paragraph.keywordId <= 0) {
        // Id 0 makes FindTerm search by name alone. A keyword that is not found stays free text
        // without a message, and in neither case is the value checked.
        if (const TzvTerm* term = terms.availableKeywords.FindTerm(0, paragraph.keywordText, terms.terms)) {
            messages << QCoreApplication::translate("TCaseBookNote", "Keyword '%1' is now associated with a term")
                            .arg(paragraph.keywordText);
            paragraph.keywordId = term->termId;
            if (term->inputKind != TermInputKind::None)
                paragraph.valueType = NoteValueType::Custom;
        }
        return;
    }
    // If the cache does not know the id, the paragraph keeps its id, name and value, and only the
    // message reports it.
    TzvTerm* term = terms.terms(paragraph.keywordId);
    if (!term) {
        messages << QCoreApplication::translate("TCaseBookNote", "Keyword '%1' is no longer associated with a term")
                        .arg(paragraph.keywordText);
        return;
    }
    // A difference in case alone is no renaming, so the note's own spelling stays.
    if (paragraph.keywordText.compare(term->termName, Qt::CaseInsensitive) != 0) {
        messages << QCoreApplication::translate("TCaseBookNote",
                                                "Term associated with keyword '%1' has changed name to '%2', the keyword has "
                                                "been automatically changed")
                        .arg(paragraph.keywordText, term->termName);
        // Set after its message, which needs the old name; the value messages below then show the
        // new one.
        paragraph.keywordText = term->termName;
    }
    const QString valueNames = note.GetValueTermNames(terms.terms);
    // If "Right" is now called "Right side", a stored "Left,Right" becomes "Left,Right side".
    // Without key values, or with none the cache knows, the names are empty and the stored value
    // is checked instead.
    if (!valueNames.isEmpty() && valueNames != paragraph.valueText) {
        messages << QCoreApplication::translate(
                        "TCaseBookNote", "Due to changes in terms associated with keyword values for keyword '%1', keyword "
                                         "values has been automatically changed from '%2' to '%3'")
                        .arg(paragraph.keywordText, paragraph.valueText, valueNames);
        paragraph.valueText = valueNames;
    } else if (!paragraph.valueText.isEmpty() && !IsValidTermValue(paragraph.valueText, *term)) {
        messages << QCoreApplication::translate("TCaseBookNote", "Keyword value '%1' for keyword '%2' is no longer valid")
                        .arg(paragraph.valueText, paragraph.keywordText);
    }
}

void LoadNoteIntoEditor(TCaseBookNote& note, INoteEditorDocument& editor, const NoteTerms& terms, QStringList& messages)
{
    TCBMKeywordExt& keywords = note.Keywords();
    QList<NoteParagraph> paragraphs;
    paragraphs.reserve(keywords.Rows().RecordCount());
    RowLevels levels;
    // Only the keyword cursor drives this walk. Reading and checking a value move the key-value
    // rows, which each pass sets anew for its keyword.
    for (keywords.Rows().First(); !keywords.Rows().Eof(); keywords.Rows().Next()) {
        NoteParagraph paragraph{.keywordText = keywords.TermName(),
                                .keywordId = keywords.TermID(),
                                .valueText = note.GetValueText(),
                                .text = keywords.Text(),
                                .valueType = NoteValueType::Custom};
        // Not taken from keywords.Level(), which starts each parentless row at 0, while here a
        // named one starts at 1. Uses the name as stored, before the check can replace it.
        paragraph.level = levels.Add(keywords.CBMKeyID(), !paragraph.keywordText.isEmpty(), ParentOf(keywords));
        CheckKeywordAgainstTerms(paragraph, terms, note, messages);
        paragraphs << paragraph;
    }
    editor.LoadTaggedParagraphs(paragraphs, true);
}

void SaveEditorIntoNote(INoteEditorDocument& editor, TCaseBookNote& note, const TermLookup& terms)
{
    const int count = editor.ParagraphCount();
    // Checked before any row is deleted, so a note that is too long is left as it was. Beyond the
    // limit the ids would no longer fit the 16 bits of CBMKeyID.
    if (count > kMaxNoteParagraphs)
        throw Exception(QStringLiteral("A note holds at most %1 paragraphs").arg(kMaxNoteParagraphs));
    DataSet& keywords = note.Keywords().Rows();
    DataSet& keyValues = note.KeyValues().Rows();
    for (DataSet* rows : {&keywords, &keyValues}) {
        // GetValueText leaves the key values filtered to one keyword. With that filter on, the
        // loop would see an empty recordset too early and the values of other keywords would
        // survive.
        rows->SetFiltered(false);
        for (rows->First(); !rows->IsEmpty();)
            rows->Delete();
    }
    EnclosingRows enclosing;
    for (int paragraph = 0; paragraph < count; ++paragraph) {
        const int level = editor.Level(paragraph);
        // An empty paragraph gets no row and encloses nothing, so those after it keep the parents
        // they would have had without it.
        if (!AppendKeyword(keywords, editor, paragraph, enclosing.ParentAt(level)))
            continue;
        // A paragraph at level 0 neither becomes a parent nor closes the open ones: after id 0 at
        // level 1 and id 1 at level 0, id 2 at level 2 still gets parent 0.
        if (level > 0)
            enclosing.Enter(level, paragraph);
        const QString value = editor.ValidValueText(paragraph);
        TzvTerm* term = editor.KeywordId(paragraph) > 0 ? terms(editor.KeywordId(paragraph)) : nullptr;
        // Other values are held in TermValue alone, which AppendKeyword has already written and
        // GetValueText returns when there are no key values.
        if (!value.isEmpty() && term && IsChoice(*term))
            AppendKeyValues(keyValues, paragraph, NamedValueTerms(*term, value));
    }
}

void InsertTemplateIntoEditor(TCBTemplateTerm& templateTerms, INoteEditorDocument& editor, const TermLookup& terms)
{
    QList<NoteParagraph> paragraphs;
    RowLevels levels;
    for (templateTerms.Rows().First(); !templateTerms.Rows().Eof(); templateTerms.Rows().Next()) {
        // The keyword's name comes from the cache, as the template row supplies only the id.
        // Without a term the name is empty, the id is kept, and a parentless row lands on level 0.
        const TzvTerm* term = templateTerms.TermID() > 0 ? terms(templateTerms.TermID()) : nullptr;
        NoteParagraph paragraph{.keywordText = term ? term->termName : QString(),
                                .keywordId = templateTerms.TermID(),
                                .valueText = templateTerms.TermValue(),
                                .text = templateTerms.Text(),
                                .valueType = term && term->inputKind != TermInputKind::None ? NoteValueType::Custom
                                                                                            : NoteValueType::None};
        // Tested through HasParent so that a null parent is not looked up as an id.
        const std::optional<int> parent = templateTerms.HasParent() ? std::optional<int>(templateTerms.ParentTTermID())
                                                                    : std::nullopt;
        paragraph.level = levels.Add(templateTerms.TTermID(), !paragraph.keywordText.isEmpty(), parent);
        paragraphs << paragraph;
    }
    editor.GotoTextStart(editor.LoadTaggedParagraphs(paragraphs, false));
}

} // namespace qor
