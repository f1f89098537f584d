/*
 * Takes a note through the keyword editor and back without a widget or a server.
 * LoadNoteIntoEditor() fills the document through the adapter, SaveEditorIntoNote() writes it into
 * the same note, and Stored() turns the rows into strings that can be compared. The last test
 * leaves the note out and checks paragraph insertion and the caret.
 */
#include "CaseBookNote.h"
#include "KeywordDocument.h"
#include "NoteEditorAdapter.h"
#include "NoteEditorConversion.h"
#include "NoteTestSupport.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace test;
using namespace test::noterows;

class NoteEditorAdapterTest : public ::testing::Test {
protected:
    NoteEditorAdapterTest() { JudgeValuesByTerms(m_document, m_terms.Lookup()); }

    FakeTerms m_terms;
    QTextDocument m_text;
    // Members are built in the order declared: the text before the document that refers to it, and
    // that before the adapter.
    TKeywordDocument m_document{m_text};
    NoteEditorAdapter m_editor{m_document};
    TCaseBookNote m_note;
    QStringList m_messages;
};

TEST_F(NoteEditorAdapterTest, ANoteGoesIntoTheKeywordEditorAndBackUnchanged)
{
    Fill(m_note,
         {{0, FakeTerms::kStatus, "Status", "", "Well, <em>rested</em>."},
          {1, FakeTerms::kAllergy, "Allergy", "Pollen,Nuts", "Since childhood.", 0},
          {2, FakeTerms::kWeight, "Weight", "64", "", 1},
          {3, 0, "", "", "A line under no keyword, typed &lt;em> stays text &amp; so does this."},
          {4, FakeTerms::kNote, "Note", "seen today", "Two lines\r\nof text."},
          {5, 0, "", "", "<strike>Struck</strike> and plain."}},
         {{1, 0, 101, "Pollen"}, {1, 1, 102, "Nuts"}});
    // Taken before loading, since the save below overwrites the rows of m_note.
    const QStringList stored = Stored(m_note);
    auto catalogue = Catalogue({});

    LoadNoteIntoEditor(m_note, m_editor, {m_terms.Lookup(), *catalogue}, m_messages);
    ASSERT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
    // Row 2 names row 1 as its parent and row 1 names row 0. Levels start at 1, so the three rows
    // have levels 1, 2 and 3.
    EXPECT_EQ(m_document.GetLevel(2), 3);
    EXPECT_EQ(m_document.GetValidValueText(1), "Pollen,Nuts");
    SaveEditorIntoNote(m_editor, m_note, m_terms.Lookup());

    EXPECT_EQ(Stored(m_note), stored);
}

TEST_F(NoteEditorAdapterTest, AValueItsTermDoesNotTakeStaysInTheFreeText)
{
    Fill(m_note, {{0, FakeTerms::kWeight, "Weight", "heavy", "Measured."}}, {});
    auto catalogue = Catalogue({});
    LoadNoteIntoEditor(m_note, m_editor, {m_terms.Lookup(), *catalogue}, m_messages);
    EXPECT_EQ(m_editor.ValidValueText(0), "");
    SaveEditorIntoNote(m_editor, m_note, m_terms.Lookup());

    // The refused value becomes a line of its own ahead of the text, and the place between = and |
    // stays empty.
    EXPECT_EQ(Stored(m_note), QStringList{">0 Weight=|heavy\r\nMeasured. {12}"});
}

TEST_F(NoteEditorAdapterTest, ATemplateGoesInAfterTheCaretParagraphWithTheCaretAtItsText)
{
    m_editor.LoadTaggedParagraphs({{.keywordText = "Status", .keywordId = FakeTerms::kStatus, .level = 1, .text = "First."}},
                                  true);
    const int first = m_editor.LoadTaggedParagraphs(
        {{.keywordText = "Note", .keywordId = FakeTerms::kNote, .level = 1, .text = "Inserted."}}, false);
    m_editor.GotoTextStart(first);

    EXPECT_EQ(m_editor.KeywordText(first), "Note");
    EXPECT_EQ(m_document.CaretParaNo(), first);
    // Caret offsets count from 1, hence the + 1 on TextStart.
    EXPECT_EQ(m_document.PosOf(m_document.Caret().position()).offset, m_document.Paragraph(first).TextStart + 1);
}

} // namespace
} // namespace qor
