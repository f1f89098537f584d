/*
 * Fills a note edit panel, saves through the note server running in-process and checks what was
 * stored. Each test gives SaveNote() a new note and a request; an empty optional means the note
 * was saved, a filled one carries the reason it was not. The checks read the row back through
 * LoadNotes() and a second TCaseBookNote, so they see the stored values and not those left in the
 * saved object. The suite runs once for each backend.
 */
#include "BookMemoEditPanel.h"
#include "DataSet.h"
#include "NoteServerTestSupport.h"
#include "NoteTestSupport.h"
#include "QtPrinters.h"
#include "KeywordEditor.h"
#include "KeywordTextEdit.h"

#include <QTest>

#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FakeTerms;

// A note written in the panel and saved through the casebook note facade in-process, by "anna"
// at Norrby, who may sign in the journal type.
class BookMemoSaveServerTest : public test::NoteServerTest {
protected:
    NoteSaveRequest NewNote(bool sign, int signer) const
    {
        // The owner is anna whatever signer is passed, so a test can let the two differ.
        return {.journalTypeId = m_journalType,
                .sign = sign,
                .signerDataId = signer,
                .newNote = NewNoteParty{.patientId = kPatient,
                                        .unitId = m_unit,
                                        .ownerDataId = m_annaDataId,
                                        .dataDate = QDateTime(QDate(2026, 12, 27), QTime(9, 30))}};
    }

    static constexpr int kPatient = 4711;
    FakeTerms m_terms;
};

TEST_P(BookMemoSaveServerTest, ANewNoteIsSavedAndSignedAsTheSessionsUserWhoeverTheRequestNames)
{
    TBookMemoEditPanel panel(m_terms.Lookup());
    panel.TitleEdit().setText("Visit");
    panel.Document().LoadTaggedParagraphs(
        {{.keywordText = "Status", .keywordId = FakeTerms::kStatus, .level = 1, .text = "Well."}}, true);
    TCaseBookNote note;
    note.LoadNew(m_session);
    // The request names a signer 100 above anna's data id; the SignedBy check below passes only if
    // the session's user wins over it.
    ASSERT_FALSE(panel.SaveNote(m_session, note, NewNote(true, m_annaDataId + 100)).has_value());

    const std::unique_ptr<TCaseBookMemo> notes = TCaseBookMemo::LoadNotes(m_session, kPatient, m_journalType);
    // A fatal check, because DataRowID() below needs a current row.
    ASSERT_EQ(notes->Rows().RecordCount(), 1);
    TCaseBookNote saved;
    saved.Load(m_session, notes->DataRowID());
    EXPECT_EQ(saved.Title(), "Visit");
    EXPECT_EQ(saved.Rows().FieldByName("SignedBy").AsInteger(), m_annaDataId);
    EXPECT_EQ(saved.Keywords().Rows().RecordCount(), 1);
    EXPECT_EQ(saved.Keywords().Text(), "Well.");
}

TEST_P(BookMemoSaveServerTest, ADraftIsSavedUnsignedAndAnEmptyNoteNotAtAll)
{
    TBookMemoEditPanel panel(m_terms.Lookup());
    TCaseBookNote note;
    note.LoadNew(m_session);
    // The default failure has an empty message, so a save that wrongly succeeds fails the
    // comparison instead of reading an empty optional.
    EXPECT_EQ(panel.SaveNote(m_session, note, NewNote(false, 0)).value_or(NoteValidationFailure{}).message, "Nothing to save");
    EXPECT_EQ(TCaseBookMemo::LoadNotes(m_session, kPatient, m_journalType)->Rows().RecordCount(), 0);

    panel.DraftBox().setChecked(true);
    // The refused panel and note are used again: a refusal must not stop a later save of the same
    // objects.
    panel.Document().LoadTaggedParagraphs({{.text = "To be continued."}}, true);
    ASSERT_FALSE(panel.SaveNote(m_session, note, NewNote(false, 0)).has_value());
    const std::unique_ptr<TCaseBookMemo> notes = TCaseBookMemo::LoadNotes(m_session, kPatient, m_journalType);
    ASSERT_EQ(notes->Rows().RecordCount(), 1);
    TCaseBookNote saved;
    saved.Load(m_session, notes->DataRowID());
    EXPECT_TRUE(saved.Draft());
    EXPECT_TRUE(saved.Rows().FieldByName("SignedBy").IsNull());
}

// A keyword typed by name reaches the server with its term, its value and its key values on the
// note's first save, and the note opens again unchanged.
TEST_P(BookMemoSaveServerTest, AKeywordTypedByNameIsStoredWithItsTermOnTheFirstSave)
{
    TBookMemoEditPanel panel(m_terms.Lookup());
    const auto catalogue = test::noterows::Catalogue({{FakeTerms::kAllergy, "Allergy"}});
    panel.SetKeywordCatalogues(catalogue.get(), nullptr);
    panel.Document().LoadTaggedParagraphs({{.text = ""}}, true);
    panel.Editor().GotoTextStart(0);
    // When Pollen is typed, the two tabs have made Allergy a keyword and moved on to its value:
    // the row expected below has Pollen after the = and nothing after the |.
    QTest::keyClicks(&panel.Editor().TextEdit(), "Allergy\t\tPollen");
    TCaseBookNote note;
    note.LoadNew(m_session);
    ASSERT_FALSE(panel.SaveNote(m_session, note, NewNote(false, 0)).has_value());

    TCaseBookNote saved;
    saved.Load(m_session, TCaseBookMemo::LoadNotes(m_session, kPatient, m_journalType)->DataRowID());
    EXPECT_EQ(test::noterows::Stored(saved), (QStringList{">0 Allergy=Pollen| {10}", "0:0 Pollen"}));
    QStringList messages;
    // Loading reports what it could not take over as messages, so an empty list means the stored
    // keyword was understood in full.
    panel.LoadNote(saved, {m_terms.Lookup(), *catalogue}, messages);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Backends, BookMemoSaveServerTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
