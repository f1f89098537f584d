/*
 * Takes notes through saving, opening, versioning, signing and deleting against the facade and a
 * database, and loads templates and keyword lists the same way. SaveNewNote writes paragraphs
 * through the fake editor and returns the new note's id, and Opened loads a note into another fake
 * editor, so a round trip compares two paragraph lists. The terms come from FakeTerms, except in
 * the template test, which inserts its own rows by SQL.
 */
#include "NoteServerTestSupport.h"
#include "CaseBookNote.h"
#include "CaseBookTemplates.h"
#include "DataSet.h"
#include "FacadeErrors.h"
#include "NoteEditorConversion.h"
#include "NoteTestSupport.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FakeNoteEditor;
using test::FakeTerms;

// Opened notes are compared with these member by member, value type included, so even the
// paragraph without keyword carries Custom, which is what opening gives it.
const QList<NoteParagraph> kParagraphs = {
    {"Status", FakeTerms::kStatus, 1, "", "General condition good.", NoteValueType::Custom},
    {"Allergy", FakeTerms::kAllergy, 2, "Pollen,Nuts", "Since childhood.", NoteValueType::Custom},
    {"", 0, 0, "", "A plain paragraph.", NoteValueType::Custom},
};

// The note model against the casebook note facade in-process: "anna" at Norrby, which may sign
// in the journal type.
class CaseBookNoteServerTest : public test::NoteServerTest {
protected:
    // Writes the editor's paragraphs into a new note of the patient and saves it.
    int SaveNewNote(const QList<NoteParagraph>& paragraphs)
    {
        TCaseBookNote note;
        note.LoadNew(m_session);
        // The setters need a row in insert state, so they stand between Append and Post.
        note.Rows().Append();
        note.SetPatientID(kPatient);
        note.SetJournalTypeID(m_journalType);
        note.SetTitle(QStringLiteral("Visit"));
        note.SetSignedBy(0);
        note.Rows().Post();
        m_editor.paragraphs = paragraphs;
        SaveEditorIntoNote(m_editor, note, m_terms.Lookup());
        note.Save(m_session);
        // The id is read back from the patient's note list, relying on the note just saved being
        // its last row.
        const std::unique_ptr<TCaseBookMemo> notes = TCaseBookMemo::LoadNotes(m_session, kPatient, m_journalType);
        notes->Rows().Last();
        return notes->DataRowID();
    }

    QList<NoteParagraph> Opened(TCaseBookNote& note)
    {
        TAvailableKeyWords catalogue(m_session);
        // A separate editor keeps the paragraphs that were saved from m_editor out of the result.
        FakeNoteEditor editor;
        QStringList messages;
        LoadNoteIntoEditor(note, editor, {m_terms.Lookup(), catalogue}, messages);
        // A message would mean that a stored keyword or value disagrees with the terms, so the
        // notes opened here must agree with them fully.
        EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        return editor.paragraphs;
    }

    static constexpr int kPatient = 4711;

    FakeTerms m_terms;
    FakeNoteEditor m_editor;
};

TEST_P(CaseBookNoteServerTest, ANoteSavedFromTheEditorOpensAsItWasWritten)
{
    const int id = SaveNewNote(kParagraphs);
    TCaseBookNote note;
    note.Load(m_session, id);
    EXPECT_EQ(note.Title(), "Visit");
    EXPECT_EQ(note.Version(), 1);
    EXPECT_EQ(Opened(note), kParagraphs);
    // Level() reads the current row, so the cursor goes to Allergy first. The row's level is one
    // less than the editor's: the paragraph at level 2 gives 1.
    note.Keywords().Rows().Locate(QStringLiteral("TermName"), QStringLiteral("Allergy"));
    EXPECT_EQ(note.Keywords().Level(), 1);
}

TEST_P(CaseBookNoteServerTest, ResavingWithTheNoteRowUnchangedMakesTheNextVersionWhichCanBeSigned)
{
    const int id = SaveNewNote(kParagraphs);
    TCaseBookNote note;
    note.Load(m_session, id);
    // Only the keywords change, one paragraph in place of three; the note row itself is not edited
    // before the save.
    m_editor.paragraphs = {kParagraphs[2]};
    SaveEditorIntoNote(m_editor, note, m_terms.Lookup());
    note.Save(m_session);

    TCaseBookNote newest;
    newest.Load(m_session, id);
    EXPECT_EQ(newest.Version(), 2);
    EXPECT_EQ(Opened(newest), QList<NoteParagraph>{kParagraphs[2]});
    TCaseBookNote first;
    // Version 1, asked for by number, must still hold the three paragraphs that the second save
    // replaced.
    first.Load(m_session, id, 1);
    EXPECT_EQ(Opened(first), kParagraphs);

    TCaseBookNote::SignNote(m_session, id, 2);
    newest.Load(m_session, id);
    EXPECT_EQ(newest.Rows().FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    try {
        // Version 2 is the newest by now, so signing version 1 has to throw; ADD_FAILURE is
        // reached only when it does not.
        TCaseBookNote::SignNote(m_session, id, 1);
        ADD_FAILURE() << "an older version was signed";
    } catch (const EOleException& error) {
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + 207);
    }
}

TEST_P(CaseBookNoteServerTest, DeletingANoteRemovesADraftAndKeepsASignedOneAsDeleted)
{
    const int draft = SaveNewNote(kParagraphs);
    const int signedNote = SaveNewNote(kParagraphs);
    // Both notes were saved without a signer, so this signature is the one thing that makes their
    // deletions differ.
    TCaseBookNote::SignNote(m_session, signedNote, 1);
    TCaseBookNote::DeleteNote(m_session, draft);
    TCaseBookNote::DeleteNote(m_session, signedNote);

    TCaseBookNote note;
    note.Load(m_session, draft);
    // The draft leaves no row to load. The signed note still loads, flagged as deleted and with
    // its three keyword rows, yet the patient's list shows neither.
    EXPECT_TRUE(note.Rows().IsEmpty());
    note.Load(m_session, signedNote);
    EXPECT_TRUE(note.Deleted());
    EXPECT_EQ(note.Keywords().Rows().RecordCount(), 3);
    EXPECT_TRUE(TCaseBookMemo::LoadNotes(m_session, kPatient, m_journalType)->Rows().IsEmpty());
}

TEST_P(CaseBookNoteServerTest, TemplatesAndCataloguesLoadThroughTheFacade)
{
    // The term and the template are inserted first, because their generated ids go into the rows
    // that follow.
    const int termId =
        SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES ('Plan') RETURNING term_id")).ExecScalar().toInt();
    const int templateId = SqlQuery(Db(), QStringLiteral("INSERT INTO casebook_templates (journal_type_id, template_name) "
                                                         "VALUES (:type, 'Standard visit') RETURNING template_id"))
                               .Bind(QStringLiteral("type"), m_journalType)
                               .ExecScalar()
                               .toInt();
    // No parent is given for this row, which HasParent() must report as false further down.
    SqlQuery(Db(), QStringLiteral("INSERT INTO casebook_template_terms (template_id, tterm_id, term_id, term_value, "
                                  "term_text) VALUES (:template, 1, :term, 'Rest', 'For a week')"))
        .Bind(QStringLiteral("template"), templateId)
        .Bind(QStringLiteral("term"), termId)
        .Exec();
    SqlQuery(Db(), QStringLiteral("INSERT INTO casebook_journal_type_keywords (journal_type_id, term_id, sort_order) "
                                  "VALUES (:type, :term, 1)"))
        .Bind(QStringLiteral("type"), m_journalType)
        .Bind(QStringLiteral("term"), termId)
        .Exec();
    SqlQuery(Db(), QStringLiteral("INSERT INTO casebook_keyword_rules (journal_type_id, only_predefined) VALUES (:type, :only)"))
        .Bind(QStringLiteral("type"), m_journalType)
        .Bind(QStringLiteral("only"), true)
        .Exec();

    TCBMTemplate templates;
    templates.Load(m_session, m_journalType);
    // The accessors below read the current record, so the test stops here unless there is exactly
    // one.
    ASSERT_EQ(templates.Rows().RecordCount(), 1);
    EXPECT_EQ(templates.TemplateName(), "Standard visit");
    TCBTemplateTerm rows;
    rows.Load(m_session, templates.TemplateID());
    ASSERT_EQ(rows.Rows().RecordCount(), 1);
    EXPECT_EQ(rows.TermID(), termId);
    EXPECT_EQ(rows.TermValue() + u'|' + rows.Text(), "Rest|For a week");
    EXPECT_FALSE(rows.HasParent());
    TJournalTypeKeyWords keywords(m_session, m_journalType);
    // LocateKey also moves the cursor to the term, which TermName() then reads.
    EXPECT_TRUE(keywords.LocateKey(termId));
    EXPECT_EQ(keywords.TermName(), "Plan");
    EXPECT_TRUE(TCaseBookNoteFacade::OnlyPredefinedKeywords(m_session, m_journalType));
}

// Runs the tests above once for each backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, CaseBookNoteServerTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
