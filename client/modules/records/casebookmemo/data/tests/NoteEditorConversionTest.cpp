/*
 * Checks the conversion between a note's rows and the editor's paragraphs in memory, with fake
 * terms, a fake editor and hand-filled rows. The opening tests fill the note and read the editor
 * and the messages; the saving tests fill the editor and read the note's rows. Templates, the
 * catalogue lookup and the validity of values are tested with the same fake terms. Several tests
 * flatten their results into short strings, so that one comparison covers content and order
 * together.
 */
#include "CaseBookMemoFacade.h"
#include "CaseBookNote.h"
#include "CaseBookTemplates.h"
#include "DataSet.h"
#include "Error.h"
#include "NoteEditorConversion.h"
#include "NoteTestSupport.h"
#include "TermValues.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = CaseBookMemoFacade;
using namespace CaseBookMemoFacade::Fields;
using namespace test;
using namespace test::noterows;

// Google Test builds a new fixture for each test, so these members start afresh every time. Within
// one test they are shared, and a loop over cases meets what the case before left in them.
class NoteEditorConversionTest : public ::testing::Test {
protected:
    FakeTerms m_terms;
    FakeNoteEditor m_editor;
    TCaseBookNote m_note;
    QStringList m_messages;
};

TEST_F(NoteEditorConversionTest, OpeningANoteGivesLevelsByParentAndValuesFromKeyValuesFirst)
{
    // A row gives position, term id, keyword, value, text and the parent's position; a key value
    // gives its keyword's position, its own position, the value term's id and its name. Nuts at 1
    // is listed before Pollen at 0 on purpose of order: they must come back by position, and they
    // win over "stale text".
    Fill(m_note,
         {{0, FakeTerms::kStatus, "Status", "", "Well."},
          {1, FakeTerms::kAllergy, "Allergy", "stale text", "", 0},
          {2, FakeTerms::kWeight, "Weight", "64", "", 1},
          {3, 0, "", "", "A line under no keyword."},
          {4, FakeTerms::kNote, "Note", "", "", 42}}, // its parent is not in the note
         {{1, 1, 102, "Nuts"}, {1, 0, 101, "Pollen"}});
    auto catalogue = Catalogue({});
    LoadNoteIntoEditor(m_note, m_editor, {m_terms.Lookup(), *catalogue}, m_messages);

    QStringList opened;
    for (const NoteParagraph& paragraph : m_editor.paragraphs)
        opened << QStringLiteral("%1 %2=%3").arg(paragraph.level).arg(paragraph.keywordText, paragraph.valueText);
    // The level follows the chain of parents: Status has none and gets 1, Allergy under it 2,
    // Weight under Allergy 3. The line without keyword gets 0, and Note, whose parent 42 is
    // missing, counts as a top keyword. Weight has no key values, so its stored "64" is used.
    EXPECT_EQ(opened, (QStringList{"1 Status=", "2 Allergy=Pollen,Nuts", "3 Weight=64", "0 =", "1 Note="}));
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
}

TEST_F(NoteEditorConversionTest, OpeningChecksEachKeywordAgainstTodaysTerms)
{
    // One keyword row opened after a change to the terms, with the message expected and the
    // paragraph the editor should then hold. A null change leaves the terms as they are.
    struct Case {
        const char* name;
        KeywordRow row;
        QList<KeyValueRow> keyValues;
        std::function<void(FakeTerms&)> change;
        const char* message; // nullptr: none
        const char* keyword; // as opened
        const char* value;
        int keywordId;
    };
    const QString tooLong(101, QLatin1Char('x'));
    const QString longest(100, QLatin1Char('x'));
    // A finding does not always alter the paragraph: "heavy" is reported but stays, and the
    // keyword whose term is gone keeps its id. The renamed terms do replace the text, and Smoking,
    // stored with id 0, takes its id from the catalogue.
    const Case cases[] = {
        {"a renamed term",
         {0, FakeTerms::kNote, "Note", "", ""},
         {},
         [](FakeTerms& t) { t.Rename(FakeTerms::kNote, "Remark"); },
         "Term associated with keyword 'Note' has changed name to 'Remark', the keyword has been automatically changed",
         "Remark",
         "",
         FakeTerms::kNote},
        {"a name differing in case only",
         {0, FakeTerms::kNote, "NOTE", "", ""},
         {},
         nullptr,
         nullptr,
         "NOTE",
         "",
         FakeTerms::kNote},
        {"renamed value terms",
         {0, FakeTerms::kAllergy, "Allergy", "", ""},
         {{0, 0, 101, "Pollen"}},
         [](FakeTerms& t) { t.Rename(101, "Grass pollen"); },
         "Due to changes in terms associated with keyword values for keyword 'Allergy', keyword values has been "
         "automatically changed from 'Pollen' to 'Grass pollen'",
         "Allergy",
         "Grass pollen",
         FakeTerms::kAllergy},
        {"a value no longer valid",
         {0, FakeTerms::kWeight, "Weight", "heavy", ""},
         {},
         nullptr,
         "Keyword value 'heavy' for keyword 'Weight' is no longer valid",
         "Weight",
         "heavy",
         FakeTerms::kWeight},
        {"a term the cache lost",
         {0, FakeTerms::kNote, "Note", "", ""},
         {},
         [](FakeTerms& t) { t.Remove(FakeTerms::kNote); },
         "Keyword 'Note' is no longer associated with a term",
         "Note",
         "",
         FakeTerms::kNote},
        {"a keyword the catalogue now has",
         {0, 0, "Smoking", "", ""},
         {},
         nullptr,
         "Keyword 'Smoking' is now associated with a term",
         "Smoking",
         "",
         FakeTerms::kSmoking},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The changes rename and remove terms, so each case gets its own set and cannot disturb
        // the next.
        FakeTerms terms;
        // Calling an empty std::function throws, and the cases without a change hold one.
        if (c.change)
            c.change(terms);
        Fill(m_note, {c.row}, c.keyValues);
        auto catalogue = Catalogue({{FakeTerms::kSmoking, "Smoking"}});
        QStringList messages;
        LoadNoteIntoEditor(m_note, m_editor, {terms.Lookup(), *catalogue}, messages);
        EXPECT_EQ(messages, c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList());
        // The editor is shared by the cases, so a count of 1 also shows that loading replaced the
        // paragraph of the case before. The indexing below needs that paragraph to exist.
        ASSERT_EQ(m_editor.paragraphs.size(), 1);
        EXPECT_EQ(m_editor.paragraphs[0].keywordText, c.keyword);
        EXPECT_EQ(m_editor.paragraphs[0].valueText, c.value);
        EXPECT_EQ(m_editor.paragraphs[0].keywordId, c.keywordId);
    }

    // A free-text value of 100 characters is valid, one of 101 is reported.
    for (const QString& value : {longest, tooLong}) {
        Fill(m_note, {{0, FakeTerms::kNote, "Note", "", ""}}, {});
        m_note.Keywords().Rows().First();
        // The field can be written only while the row is being edited, so Edit comes before the
        // value and Post after it.
        m_note.Keywords().Rows().Edit();
        m_note.Keywords().Rows().FieldByName(kTermValue).SetAsString(value);
        m_note.Keywords().Rows().Post();
        auto catalogue = Catalogue({});
        QStringList messages;
        LoadNoteIntoEditor(m_note, m_editor, {m_terms.Lookup(), *catalogue}, messages);
        // Note takes any text, so the length alone decides: 100 characters give no message, 101
        // give one.
        EXPECT_EQ(messages.size(), value.size() > kMaxTermValueLength ? 1 : 0) << value.size();
    }
}

TEST_F(NoteEditorConversionTest, SavingStoresParagraphsWithParentsValidValuesAndChoiceKeyValuesOnce)
{
    m_editor.paragraphs = {
        {"Status", FakeTerms::kStatus, 1, "", "  Well.  ", NoteValueType::None},
        {"Allergy", FakeTerms::kAllergy, 2, "Pollen,Nuts,Pollen,Dust", "", NoteValueType::Custom},
        {"Weight", FakeTerms::kWeight, 3, "heavy", "heavy  ", NoteValueType::Custom}, // value the editor refuses
        {"", 0, 0, "", "   ", NoteValueType::None},                                   // empty: not stored
        {"", 0, 0, "", " Free text ", NoteValueType::None},
        {"Smoking", -FakeTerms::kSmoking, 1, "Smoker", "", NoteValueType::Custom}, // not in the catalogue
        {"Note", FakeTerms::kNote, 3, "", "", NoteValueType::Custom},              // level 3 under no level 2
    };
    // Index 2 is the Weight paragraph. The editor does not offer its "heavy" as a valid value, so
    // the value is stored empty and the word remains in the free text.
    m_editor.invalidValues = {2};
    // The note starts with one keyword and one key value, so that the save has old rows to
    // replace.
    Fill(m_note, {{0, FakeTerms::kNote, "Old", "", ""}}, {{0, 0, 101, "Pollen"}});
    SaveEditorIntoNote(m_editor, m_note, m_terms.Lookup());

    // A keyword prints as parent>position keyword=value|text {term id}, a key value as keyword
    // position:own position and name. The blank paragraph at index 3 is dropped but its number is
    // not reused, so "Free text" keeps 4. Smoking's negative id is stored as no term. Note at
    // level 3 follows a new level 1 without a level 2 between, so it has no parent. Allergy's text
    // keeps all four names, while its key values are Pollen once and Nuts, as Dust names none of
    // its value terms.
    EXPECT_EQ(Stored(m_note),
              (QStringList{">0 Status=|Well. {14}", "0>1 Allergy=Pollen,Nuts,Pollen,Dust| {10}", "1>2 Weight=|heavy {12}",
                           ">4 =|Free text {}", ">5 Smoking=Smoker| {}", ">6 Note=| {13}", "1:0 Pollen", "1:1 Nuts"}));
    // The old rows go as deletions, the new ones as insertions.
    int deleted = 0;
    for (const DeltaRow& row : m_note.Keywords().Rows().DeltaRows())
        deleted += row.status == RowStatus::Deleted ? 1 : 0;
    EXPECT_EQ(deleted, 1);
}

TEST_F(NoteEditorConversionTest, ANoteOfMoreParagraphsThanSixteenBitKeysTakeIsRefusedBeforeAnythingChanges)
{
    Fill(m_note, {{0, FakeTerms::kNote, "Note", "", "kept"}}, {});
    // One paragraph above the limit, 32769 in all. Each has text, so none would be left out as
    // empty.
    m_editor.paragraphs = QList<NoteParagraph>(kMaxNoteParagraphs + 1, NoteParagraph{.text = "x"});
    EXPECT_THROW(SaveEditorIntoNote(m_editor, m_note, m_terms.Lookup()), Exception);
    // The old row is still there, which shows that the count is checked before the note's rows are
    // deleted.
    EXPECT_EQ(m_note.Keywords().Rows().RecordCount(), 1);
}

TEST_F(NoteEditorConversionTest, ATemplateGoesInAtTheCaretWithLevelsNamesFromTheCacheAndTheCaretOnItsFirstRow)
{
    auto rows = EmptyRows(facade::TemplateTermFields());
    // A template row as the loop below writes it; value and text are always set, parent and term
    // only when they are not 0.
    const struct {
        int id;
        int parent; // 0: none
        int termId; // 0: none
        const char* value;
        const char* text;
    } templateRows[] = {
        {1, 0, FakeTerms::kStatus, "", ""},
        {2, 1, FakeTerms::kWeight, "70", ""},
        {3, 9, FakeTerms::kNote, "", ""},
        {4, 0, 0, "", "Plain text"},
        {5, 0, 999, "", ""},
    };
    for (const auto& row : templateRows) {
        rows->Append();
        rows->FieldByName(kTTermID).SetAsInteger(row.id);
        // With 0 the column is left unset, so that the row has no parent at all instead of a
        // parent numbered 0.
        if (row.parent)
            rows->FieldByName(kParentTTermID).SetAsInteger(row.parent);
        if (row.termId)
            rows->FieldByName(kTermID).SetAsInteger(row.termId);
        rows->FieldByName(kTermValue).SetAsString(QString::fromUtf8(row.value));
        rows->FieldByName(kText).SetAsString(QString::fromUtf8(row.text));
        rows->Post();
    }
    TCBTemplateTerm templateTerms;
    // Ownership passes to the template here, and rows is null from now on.
    templateTerms.Attach(std::move(rows));
    m_editor.paragraphs = {NoteParagraph{.text = "before"}, NoteParagraph{.text = "after"}};
    // The caret stands in "after", so the five template rows go in front of it and the first of
    // them gets index 1.
    m_editor.caretParagraph = 1;
    InsertTemplateIntoEditor(templateTerms, m_editor, m_terms.Lookup());

    QStringList inserted;
    for (const NoteParagraph& paragraph : m_editor.paragraphs)
        inserted << QStringLiteral("%1 %2=%3|%4 %5")
                        .arg(paragraph.level)
                        .arg(paragraph.keywordText, paragraph.valueText, paragraph.text)
                        .arg(paragraph.valueType == NoteValueType::Custom ? "custom" : "none");
    // The rows carry term ids only; the names come from the term lookup. Status takes no value and
    // so gets "none", while Weight under it gets level 2. Row 3 names a parent 9 that the template
    // lacks and becomes a top keyword at level 1. Row 4 has no term, and term 999 of row 5 is
    // unknown to the lookup, so both end at level 0 without a keyword.
    EXPECT_EQ(inserted, (QStringList{"0 =|before none", "1 Status=| none", "2 Weight=70| custom", "1 Note=| custom",
                                     "0 =|Plain text none", "0 =| none", "0 =|after none"}));
    EXPECT_EQ(m_editor.textStartParagraph, 1);
}

TEST_F(NoteEditorConversionTest, TheCatalogueFindsAKeywordByIdAndNameElseByNameAlone)
{
    // Two different terms are called "Note", which lets the cases tell a match by id and name from
    // a match by name alone.
    auto catalogue = Catalogue({{FakeTerms::kNote, "Note"}, {FakeTerms::kSmoking, "Smoking"}, {FakeTerms::kWeight, "Note"}});
    struct Case {
        int termId;
        const char* name;
        int found; // 0: none
    };
    // An id is not enough by itself: kNote with an empty name finds nothing, and kSmoking with the
    // name "Note" gives the first term of that name. The name is compared without regard to case,
    // as "smoking" shows.
    const Case cases[] = {
        {FakeTerms::kWeight, "Note", FakeTerms::kWeight}, // id and name
        {FakeTerms::kSmoking, "Note", FakeTerms::kNote},  // the id bears another name: the first of the name
        {0, "smoking", FakeTerms::kSmoking},
        {FakeTerms::kStatus, "Status", 0}, // not in the catalogue
        {FakeTerms::kNote, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TzvTerm* term = catalogue->FindTerm(c.termId, QString::fromUtf8(c.name), m_terms.Lookup());
        EXPECT_EQ(term ? term->termId : 0, c.found);
    }
    // The catalogue still lists Smoking, but the term returned has to come from the lookup, which
    // no longer knows it.
    m_terms.Remove(FakeTerms::kSmoking);
    EXPECT_EQ(catalogue->FindTerm(0, QStringLiteral("Smoking"), m_terms.Lookup()), nullptr) << "unknown to the cache";
}

TEST(TermValuesTest, AValueIsValidByItsTermsInputKind)
{
    FakeTerms terms;
    TzvTerm masked(20, QStringLiteral("Blood pressure"));
    masked.inputKind = TermInputKind::RegExp;
    masked.regExp = QStringLiteral("[0-9]{2,3}/[0-9]{2,3}");
    TzvTerm date(21, QStringLiteral("Follow-up"));
    date.inputKind = TermInputKind::Date;
    // Both locales are named, so the result does not depend on the machine's settings: Swedish
    // separates decimals with a comma, US English with a point. The cases refer to these objects
    // and do not copy them, so they must live as long as the loop.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale swedish(QLocale::Swedish, QLocale::Sweden);
    struct Case {
        TzvTerm* term;
        const char* value;
        const QLocale& locale;
        bool valid;
    };
    // "Pollen, Nuts" fails because the blank becomes part of the second name, and "Smoker,Never
    // smoked" because a single choice looks up the whole text as one name. ".5" lacks the digit
    // that must come before the separator, Status takes no value at all, and 31 February is not a
    // day of the calendar.
    const Case cases[] = {
        {terms.Get(FakeTerms::kWeight), "1,5", swedish, true},
        {terms.Get(FakeTerms::kWeight), "1,5", english, false},
        {terms.Get(FakeTerms::kWeight), "+12", english, true},
        {terms.Get(FakeTerms::kWeight), "-3", english, true},
        {terms.Get(FakeTerms::kWeight), "12.", english, true},
        {terms.Get(FakeTerms::kWeight), ".5", english, false},
        {terms.Get(FakeTerms::kWeight), "|12", english, false},
        {&masked, "142/88", english, true},
        {&masked, "142/88 sitting", english, false},
        {terms.Get(FakeTerms::kAllergy), "pollen,Nuts", english, true},
        {terms.Get(FakeTerms::kAllergy), "Pollen, Nuts", english, false},
        {terms.Get(FakeTerms::kSmoking), "smoker", english, true},
        {terms.Get(FakeTerms::kSmoking), "Smoker,Never smoked", english, false},
        {terms.Get(FakeTerms::kStatus), "anything", english, false},
        {terms.Get(FakeTerms::kNote), "anything", english, true},
        {&date, "12.03.2026", english, true},
        {&date, "31.02.2026", english, false},
    };
    for (const Case& c : cases) {
        // The cases have no titles, so a failure is identified by its value and the term's name.
        SCOPED_TRACE(std::string(c.value) + " for " + c.term->termName.toStdString());
        EXPECT_EQ(IsValidTermValue(QString::fromUtf8(c.value), *c.term, c.locale), c.valid);
    }
}

} // namespace
} // namespace qor
