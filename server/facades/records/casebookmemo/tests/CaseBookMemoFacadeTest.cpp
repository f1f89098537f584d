/*
 * Exercises the casebook facade end to end on each backend: notes are saved, rewritten, signed,
 * deleted and read back as client calls, with plain SQL for setup and for looking at tables
 * directly. A note travels as three recordsets, the note row, its keywords and their key values,
 * which a test fetches, changes and hands back to SaveNote. AddNote, RewriteNote and DeleteNote
 * wrap that round trip, and Read turns the result into strings that compare in one line. Most
 * tests start from kVisit and act as Anna, with Bo as the user of a unit with less access.
 */
#include "CaseBookMemoFacade.h"
#include "CaseBookMemoServerTest.h"
#include "CasebookWorld.h"
#include "DataRowEngine.h"
#include "DataSet.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "NoteRules.h"
#include "QtPrinters.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = CaseBookMemoFacade;
using namespace CaseBookMemoFacade::Fields;
using test::CallError;

// One paragraph of a note as the client writes it: CBMKeyID is its position.
struct Paragraph {
    QString termName;
    // Null for a keyword that is known by its name alone.
    QVariant termId = {};
    // The position of the parent paragraph in the same list, or null at the top level; 0 is a real
    // parent, the first paragraph.
    QVariant parent = {};
    QString value = {};
    QString text = {};
    QStringList keyValues = {}; // names of value terms, with ids 900 + their position
};

// A note as the server hands it back: each keyword as "name=value|text" with its parent, and
// the key values as "CBMKeyID:name".
struct ReadNote {
    QStringList keywords;
    QStringList keyValues;
};

// Norrby signs in "Primary care"; Söderby only writes there. "School health" takes only the
// keywords of its catalogue (Reason for visit, Plan); Norrby cannot read "Child health".
class CaseBookMemoFacadeTest : public test::CasebookWorld<test::CaseBookMemoServerTest> {
protected:
    // Level 3 lets a unit sign and level 2 lets it write. A journal type that is not named here
    // stays without access for that unit, which the tests of refused reads rely on.
    CaseBookMemoFacadeTest() : CasebookWorld({.norrby = {.primary = 3, .school = 3}, .soderby = {.primary = 2}}) {}

    void SetUp() override
    {
        CasebookWorld::SetUp();
        if (IsSkipped())
            return;
        m_reason = AddTerm("Reason for visit");
        m_plan = AddTerm("Plan");
        // Smoking is a term but stays out of the school catalogue, so it can stand for a keyword
        // that must be refused there.
        m_smoking = AddTerm("Smoking");
        Exec("INSERT INTO casebook_journal_type_keywords (journal_type_id, term_id, sort_order) VALUES (:a, :b, 1)", m_school,
             m_reason);
        Exec("INSERT INTO casebook_journal_type_keywords (journal_type_id, term_id, sort_order) VALUES (:a, :b, 2)", m_school,
             m_plan);
        // The catalogue rows alone do not restrict a journal type; this flag does. Primary care
        // gets no such row and accepts any keyword.
        Exec("INSERT INTO casebook_keyword_rules (journal_type_id, only_predefined) VALUES (:a, :b)", m_school, true);
    }

    int AddTerm(const QString& name)
    {
        // RETURNING hands back the new id from the insert itself, so no second query by name is
        // needed.
        return SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }

    // The statement must use both placeholders, :a and :b. They are variants because callers pass
    // ids, text and a flag.
    void Exec(const char* statement, const QVariant& a, const QVariant& b)
    {
        SqlQuery(Db(), QString::fromUtf8(statement)).Bind(QStringLiteral("a"), a).Bind(QStringLiteral("b"), b).Exec();
    }

    FacadeSession As(const QString& ticket) const { return {kEmbeddedServerName, ticket}; }

    // Numbers the paragraphs from 0, and the position becomes key and sort order alike. In kVisit
    // "Smoking" gets key 1 and parent 0, and its key values become rows 900 "Smoker" and 901
    // "Former smoker" under key 1. Numbering starts over on each call, so rows already in the
    // recordset must be deleted first, or keys would occur twice.
    static void AppendParagraphs(DataSet& keywords, DataSet& keyValues, const QList<Paragraph>& paragraphs)
    {
        for (int i = 0; i < int(paragraphs.size()); ++i) {
            const Paragraph& paragraph = paragraphs[i];
            keywords.Append();
            keywords.FieldByName(kCBMKeyID).SetAsInteger(i);
            keywords.FieldByName(kSortOrder).SetAsInteger(i);
            // Set as a variant, not as an integer, so that a missing term stays null and does not
            // become term 0. The parent below is set the same way.
            keywords.FieldByName(kTermID).SetValue(paragraph.termId);
            keywords.FieldByName(kTermName).SetAsString(paragraph.termName);
            keywords.FieldByName(kTermValue).SetAsString(paragraph.value);
            keywords.FieldByName(kText).SetAsString(paragraph.text);
            keywords.FieldByName(kParentCBMKeyID).SetValue(paragraph.parent);
            keywords.Post();
            for (int position = 0; position < int(paragraph.keyValues.size()); ++position) {
                keyValues.Append();
                keyValues.FieldByName(kCBMKeyID).SetAsInteger(i);
                keyValues.FieldByName(kSortOrder).SetAsInteger(position);
                keyValues.FieldByName(kTermID).SetAsInteger(900 + position);
                keyValues.FieldByName(kTermName).SetAsString(paragraph.keyValues[position]);
                keyValues.Post();
            }
        }
    }

    static void DeleteAll(DataSet& rows)
    {
        // There is no step to a next row: each Delete shortens the recordset until it is empty.
        // The deletions stay recorded in it as changes, which is how SaveNote learns of them.
        for (rows.First(); !rows.IsEmpty();)
            rows.Delete();
    }

    // Saves a new note of the patient and answers its data row id.
    int AddNote(const QString& ticket, int journalTypeId, const QList<Paragraph>& paragraphs, bool sign = false,
                bool isPrivate = false)
    {
        // The recordsets come from the server so that they have the fields SaveNote expects; the
        // client only appends rows.
        auto [note, keywords, keyValues] = FacadeProxy::Call(As(ticket), facade::NewNote);
        note->Append();
        note->FieldByName("PatientID").SetAsInteger(kPatient);
        note->FieldByName("JournalTypeID").SetAsInteger(journalTypeId);
        note->FieldByName("Private").SetAsBoolean(isPrivate);
        note->FieldByName(kTitle).SetAsString("Visit");
        if (sign)
            note->FieldByName("SignedBy").SetAsInteger(4711); // the server signs as the session's user
        note->Post();
        AppendParagraphs(*keywords, *keyValues, paragraphs);
        FacadeProxy::Call(As(ticket), facade::SaveNote, *note, *keywords, *keyValues);
        // The new id is taken from the last row of the patient's list, so this relies on the
        // newest note being listed last. The caller must also be allowed to read the journal type,
        // or the lookup fails after the save.
        const std::unique_ptr<DataSet> notes = FacadeProxy::Call(As(ticket), facade::GetNotes, kPatient, journalTypeId);
        notes->Last();
        return notes->FieldByName("DataRowID").AsInteger();
    }

    // Rewrites the note's paragraphs as the editor does: every keyword row deleted, new ones
    // appended; the note row is marked changed with the title.
    void RewriteNote(const QString& ticket, int dataRowId, const QList<Paragraph>& paragraphs, bool sign = false)
    {
        auto [note, keywords, keyValues] = FacadeProxy::Call(As(ticket), facade::GetNote, dataRowId);
        note->Edit();
        note->FieldByName(kTitle).SetAsString("Visit, rewritten");
        // Whatever signature the loaded version carried is replaced: the new version is either
        // signed again here or explicitly unsigned. Without the Clear, rewriting a signed note
        // would send the old signature along.
        if (sign)
            note->FieldByName("SignedBy").SetAsInteger(m_annaDataId);
        else
            note->FieldByName("SignedBy").Clear();
        note->Post();
        // The old rows must go before the new ones are appended, because the new keys start at 0
        // again and would collide with them.
        DeleteAll(*keywords);
        DeleteAll(*keyValues);
        AppendParagraphs(*keywords, *keyValues, paragraphs);
        FacadeProxy::Call(As(ticket), facade::SaveNote, *note, *keywords, *keyValues);
    }

    // Deletes the keyword rows and the note row, but sends the key values back as they were
    // loaded. What becomes of the note depends on whether it was ever signed.
    void DeleteNote(const QString& ticket, int dataRowId)
    {
        auto [note, keywords, keyValues] = FacadeProxy::Call(As(ticket), facade::GetNote, dataRowId);
        DeleteAll(*keywords);
        DeleteAll(*note);
        FacadeProxy::Call(As(ticket), facade::SaveNote, *note, *keywords, *keyValues);
    }

    // Flattens the recordsets for comparison: the second paragraph of kVisit reads
    // "Smoking=Smoker,Former smoker| in 0", and its first key value "1:Smoker". It moves the
    // cursors of the keywords and key values although the tuple is const, and it ignores the note
    // row.
    static ReadNote Read(const facade::NoteRecordsets& recordsets)
    {
        const auto& [note, keywords, keyValues] = recordsets;
        ReadNote read;
        for (keywords->First(); !keywords->Eof(); keywords->Next()) {
            const Field& parent = keywords->FieldByName(kParentCBMKeyID);
            // All four strings go into one arg call, which replaces the places in a single pass. A
            // percent sign with a digit in a paragraph's text is therefore not taken for a place.
            read.keywords << QStringLiteral("%1=%2|%3%4")
                                 .arg(keywords->FieldByName(kTermName).AsString(), keywords->FieldByName(kTermValue).AsString(),
                                      keywords->FieldByName(kText).AsString(),
                                      parent.IsNull() ? QString() : QStringLiteral(" in %1").arg(parent.AsInteger()));
        }
        for (keyValues->First(); !keyValues->Eof(); keyValues->Next())
            read.keyValues << QStringLiteral("%1:%2")
                                  .arg(keyValues->FieldByName(kCBMKeyID).AsInteger())
                                  .arg(keyValues->FieldByName(kTermName).AsString());
        return read;
    }

    // Reads as Anna whoever wrote the note, so a check of the content does not depend on the
    // writer's access.
    ReadNote ReadNewest(int dataRowId) { return Read(FacadeProxy::Call(As(m_anna), facade::GetNote, dataRowId)); }

    // The statement must name its parameter :id.
    int CountOf(const QString& select, int dataRowId)
    {
        return SqlQuery(Db(), select).Bind(QStringLiteral("id"), dataRowId).ExecScalar().toInt();
    }

    // The head table query in the first test repeats this number in its SQL text, so the two must
    // change together.
    static constexpr int kPatient = 4711;

    int m_reason = 0;
    int m_plan = 0;
    int m_smoking = 0;
};

// Three kinds of paragraph: a keyword with value and text, a child keyword with two key values,
// and plain text without a keyword. Later tests count on these 3 keywords and 2 key values, and on
// the keys 0 to 2.
const QList<Paragraph> kVisit = {
    {"Reason for visit", {}, {}, "Cough", "Two weeks."},
    {"Smoking", {}, 0, "Smoker,Former smoker", "", {"Smoker", "Former smoker"}},
    {"", {}, {}, "", "A plain paragraph."},
};

TEST_P(CaseBookMemoFacadeTest, ANewNoteIsAJournalRowWithItsKeywordsAndKeyValuesInOrder)
{
    const int id = AddNote(m_anna, m_primary, kVisit);

    const ReadNote read = ReadNewest(id);
    EXPECT_EQ(read.keywords,
              (QStringList{"Reason for visit=Cough|Two weeks.", "Smoking=Smoker,Former smoker| in 0", "=|A plain paragraph."}));
    // Both belong to key 1, "Smoking", and keep the order in which they were chosen.
    EXPECT_EQ(read.keyValues, (QStringList{"1:Smoker", "1:Former smoker"}));
    const auto [note, keywords, keyValues] = FacadeProxy::Call(As(m_anna), facade::GetNote, id);
    EXPECT_EQ(note->FieldByName("Version").AsInteger(), 1);
    EXPECT_EQ(note->FieldByName(kTitle).AsString(), "Visit");
    EXPECT_EQ(note->FieldByName("UnitID").AsInteger(), m_norrby);
    EXPECT_TRUE(note->FieldByName("SignedBy").IsNull());
    // The head table lists it beside every other module's rows, for the journal.
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM data_rows WHERE data_row_id = :id AND "
                                     "module_table = 'casebook_note_rows' AND patient_id = 4711 AND NOT deleted"),
                      id),
              1);
}

TEST_P(CaseBookMemoFacadeTest, ARewriteMakesTheNextVersionAndKeepsTheOlderOneReadable)
{
    const int id = AddNote(m_anna, m_primary, kVisit);
    RewriteNote(m_anna, id, {{"Plan", m_plan, {}, "", "Follow-up in a week."}});

    // The rewrite replaces the paragraphs completely: one is left of three, and the key values of
    // "Smoking" are gone with it.
    EXPECT_EQ(ReadNewest(id).keywords, QStringList{"Plan=|Follow-up in a week."});
    EXPECT_TRUE(ReadNewest(id).keyValues.isEmpty());
    const ReadNote first = Read(FacadeProxy::Call(As(m_anna), facade::GetNoteVersion, id, 1));
    EXPECT_EQ(first.keywords.size(), 3);
    EXPECT_EQ(first.keyValues.size(), 2);
    // Version 3 does not exist after one rewrite. Asking for it gives empty recordsets, not an
    // error.
    const auto [note, keywords, keyValues] = FacadeProxy::Call(As(m_anna), facade::GetNoteVersion, id, 3);
    EXPECT_TRUE(note->IsEmpty());
    EXPECT_TRUE(keywords->IsEmpty());
}

TEST_P(CaseBookMemoFacadeTest, AChangeToOneKeywordCarriesTheOthersOver)
{
    const int id = AddNote(m_anna, m_primary, kVisit);
    auto [note, keywords, keyValues] = FacadeProxy::Call(As(m_anna), facade::GetNote, id);
    // Only the keyword with key 0 is changed; the other two go back untouched. The new version
    // must still hold all three, so unchanged rows have to be carried over and not taken as
    // removed.
    ASSERT_TRUE(keywords->Locate(kCBMKeyID, 0));
    keywords->Edit();
    keywords->FieldByName(kTermValue).SetAsString("Fever");
    keywords->Post();
    // The note row has to be changed as well, since a save without a changed note row is refused
    // as malformed.
    note->Edit();
    note->FieldByName(kTitle).SetAsString("Fever");
    note->Post();
    FacadeProxy::Call(As(m_anna), facade::SaveNote, *note, *keywords, *keyValues);

    const ReadNote read = ReadNewest(id);
    EXPECT_EQ(read.keywords.value(0), "Reason for visit=Fever|Two weeks.");
    EXPECT_EQ(read.keywords.size(), 3);
    EXPECT_EQ(read.keyValues, (QStringList{"1:Smoker", "1:Former smoker"}));
}

TEST_P(CaseBookMemoFacadeTest, SigningOnSaveTakesTheSessionsUserAndNeedsSignAccess)
{
    const int id = AddNote(m_anna, m_primary, kVisit, true);
    auto [note, keywords, keyValues] = FacadeProxy::Call(As(m_anna), facade::GetNote, id);
    // AddNote wrote 4711 into SignedBy, so finding Anna's id here proves that the server put in
    // the session's user instead of the number sent.
    EXPECT_EQ(note->FieldByName("SignedBy").AsInteger(), m_annaDataId);
    EXPECT_EQ(note->FieldByName("FirstSignedVersion").AsInteger(), 1);

    // Bo's unit may write but not sign: nothing of the save stays.
    const EOleException refused = CallError([&] { RewriteNote(m_bo, id, {{"Plan"}}, true); });
    EXPECT_EQ(refused.ErrorCode(), kFacadeErrorBase + kNoSignAccessCode);
    // The version is still 1, so the refused signature also kept the rewritten paragraphs from
    // being stored.
    EXPECT_EQ(std::get<0>(FacadeProxy::Call(As(m_anna), facade::GetNote, id))->FieldByName("Version").AsInteger(), 1);
    // The same rewrite without a signature goes through, which pins the refusal on signing and not
    // on writing.
    RewriteNote(m_bo, id, {{"Plan"}});
    EXPECT_EQ(ReadNewest(id).keywords, QStringList{"Plan=|"});
}

TEST_P(CaseBookMemoFacadeTest, SignNoteSignsOnlyTheCurrentVersion)
{
    const int id = AddNote(m_anna, m_primary, kVisit);
    RewriteNote(m_anna, id, {{"Plan"}});
    // The rewrite made version 2 the current one, so a signature meant for version 1 would fall on
    // a text that has been replaced.
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(As(m_anna), facade::SignNote, id, 1); }).ErrorCode(),
              kFacadeErrorBase + kNotLatestVersionCode);
    FacadeProxy::Call(As(m_anna), facade::SignNote, id, 2);
    const auto [note, keywords, keyValues] = FacadeProxy::Call(As(m_anna), facade::GetNote, id);
    EXPECT_EQ(note->FieldByName("SignedBy").AsInteger(), m_annaDataId);
    // Signing marks the current version and does not make a new one.
    EXPECT_EQ(note->FieldByName("Version").AsInteger(), 2);
}

TEST_P(CaseBookMemoFacadeTest, DeletingRemovesANeverSignedNoteAndKeepsASignedOneAsDeleted)
{
    const int draft = AddNote(m_anna, m_primary, kVisit);
    const int signedNote = AddNote(m_anna, m_primary, kVisit, true);
    // The draft gets a second version first, so the deletion has to remove the rows of both.
    RewriteNote(m_anna, draft, {{"Plan"}});
    DeleteNote(m_anna, draft);
    DeleteNote(m_anna, signedNote);

    EXPECT_TRUE(std::get<0>(FacadeProxy::Call(As(m_anna), facade::GetNote, draft))->IsEmpty());
    for (const char* table : {"data_rows", "casebook_note_rows", "casebook_note_keywords", "casebook_note_key_values"})
        EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE data_row_id = :id").arg(QLatin1String(table)), draft), 0)
            << table;

    // std::get on the returned temporary gives up the pointer, so the recordset is moved out and
    // outlives the tuple.
    const std::unique_ptr<DataSet> deleted = std::get<0>(FacadeProxy::Call(As(m_anna), facade::GetNote, signedNote));
    EXPECT_TRUE(deleted->FieldByName("Deleted").AsBoolean());
    // Deleting a signed note is stored as a further version: 1 is the signed text, 2 the deleted
    // state.
    EXPECT_EQ(deleted->FieldByName("Version").AsInteger(), 2);
    const ReadNote signedVersion = Read(FacadeProxy::Call(As(m_anna), facade::GetNoteVersion, signedNote, 1));
    EXPECT_EQ(signedVersion.keywords.size(), 3);
    // The deleted version shows the same keywords as the signed one although DeleteNote sent them
    // as deleted, so the record stays readable.
    EXPECT_EQ(ReadNewest(signedNote).keywords, signedVersion.keywords);
    EXPECT_EQ(ReadNewest(signedNote).keyValues, signedVersion.keyValues);
    EXPECT_TRUE(FacadeProxy::Call(As(m_anna), facade::GetNotes, kPatient, m_primary)->IsEmpty());
}

// The journal's cache and the "To send" list hold rows of other areas; a removed draft takes its
// entries there along, and the privacy audit of it stays.
TEST_P(CaseBookMemoFacadeTest, ARemovedDraftTakesItsCachedRenderingAndToSendEntryAlongAndLeavesItsAudit)
{
    const int draft = AddNote(m_anna, m_primary, kVisit);
    // Binds :row, :user and :unit, so it suits statements that use all three. The cache insert has
    // no unit and needs a blob, and is therefore bound on its own.
    const auto insert = [&](const char* statement) {
        SqlQuery(Db(), QString::fromUtf8(statement))
            .Bind(QStringLiteral("row"), draft)
            .Bind(QStringLiteral("user"), m_annaUserId)
            .Bind(QStringLiteral("unit"), m_norrby)
            .Exec();
    };
    SqlQuery(Db(), QStringLiteral("INSERT INTO journal_data_cache (data_row_id, user_id, version, data, stored_at) "
                                  "VALUES (:row, :user, 1, :data, 0)"))
        .Bind(QStringLiteral("row"), draft)
        .Bind(QStringLiteral("user"), m_annaUserId)
        .Bind(QStringLiteral("data"), QByteArray("rendered"))
        .Exec();
    insert("INSERT INTO to_send_list (co_class, data_row_id, title, owner_id, unit_id, added_by, added) "
           "VALUES ('CaseBookMemo', :row, 'Visit', :user, :unit, :user, 0)");
    insert("INSERT INTO journal_privacy_audit (data_row_id, is_private, user_id, unit_id, changed_at) "
           "VALUES (:row, TRUE, :user, :unit, 0)");

    // The note was never signed, so this removes it for good. The rows inserted above refer to it
    // by data_row_id, and the counts below show which of them go too.
    DeleteNote(m_anna, draft);

    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM data_rows WHERE data_row_id = :id"), draft), 0);
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM journal_data_cache WHERE data_row_id = :id"), draft), 0);
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM to_send_list WHERE data_row_id = :id"), draft), 0);
    EXPECT_EQ(CountOf(QStringLiteral("SELECT COUNT(*) FROM journal_privacy_audit WHERE data_row_id = :id"), draft), 1);
}

TEST_P(CaseBookMemoFacadeTest, AJournalTypeWithOnlyPredefinedKeywordsRefusesOthersOnTheServer)
{
    struct Case {
        const char* name;
        int journalType; // 0: School health, 1: Primary care
        Paragraph paragraph;
        bool accepted;
    };
    // Under the rule, a keyword needs both a term of the catalogue and that term's name.
    // "Headache" with the id of "Reason for visit" is refused, while "reason for visit" passes
    // because case is ignored. A wholly empty paragraph passes, but text without a keyword does
    // not. The last case shows that the rule ends with the journal type.
    const Case cases[] = {
        {"a keyword of the catalogue", 0, {"Reason for visit", m_reason, {}, "Check-up"}, true},
        {"an empty paragraph", 0, {""}, true},
        {"a keyword of no term", 0, {"Headache"}, false},
        {"a term outside the catalogue", 0, {"Smoking", m_smoking}, false},
        {"a term of the catalogue under another name", 0, {"Headache", m_reason}, false},
        {"a term of the catalogue named in other case", 0, {"reason for visit", m_reason}, true},
        {"text without keyword", 0, {"", {}, {}, "", "Free text"}, false},
        {"any keyword elsewhere", 1, {"Headache", {}, {}, "", "Free text"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int journalType = c.journalType == 0 ? m_school : m_primary;
        if (c.accepted) {
            const int id = AddNote(m_anna, journalType, {c.paragraph});
            // The empty paragraph is stored as a row as well, so the count is 1 in each accepted
            // case.
            EXPECT_EQ(ReadNewest(id).keywords.size(), 1);
            continue;
        }
        // Accepted cases earlier in the table have already left notes in this journal type, so a
        // refusal is checked against the count just before it and not against zero.
        const int before = FacadeProxy::Call(As(m_anna), facade::GetNotes, kPatient, journalType)->RecordCount();
        const EOleException error = CallError([&] { AddNote(m_anna, journalType, {c.paragraph}); });
        EXPECT_EQ(error.ErrorCode(), kFacadeErrorBase + kOnlyPredefinedKeywordsCode);
        EXPECT_EQ(FacadeProxy::Call(As(m_anna), facade::GetNotes, kPatient, journalType)->RecordCount(), before);
    }
    EXPECT_TRUE(FacadeProxy::Call(As(m_anna), facade::OnlyPredefinedKeywords, m_school));
    EXPECT_FALSE(FacadeProxy::Call(As(m_anna), facade::OnlyPredefinedKeywords, m_primary));
}

// Each case loads the same valid note, breaks one thing in its recordsets and saves. The error
// must be the protocol violation, and the note must still be at version 1 afterwards.
TEST_P(CaseBookMemoFacadeTest, AMalformedSaveIsAProtocolErrorAndStoresNothing)
{
    const int id = AddNote(m_anna, m_primary, kVisit);
    struct Case {
        const char* name;
        std::function<void(DataSet& note, DataSet& keywords, DataSet& keyValues)> spoil;
    };
    // Changes one field of the first row; an empty variant sets it to null, as the case without
    // SortOrder does.
    const auto editFirst = [](DataSet& rows, const QString& field, const QVariant& value) {
        rows.First();
        rows.Edit();
        rows.FieldByName(field).SetValue(value);
        rows.Post();
    };
    // Adds a keyword with just a key, an order and a parent, so nothing but these can be the
    // reason for the refusal.
    const auto append = [](DataSet& keywords, int key, const QVariant& parent) {
        keywords.Append();
        keywords.FieldByName(kCBMKeyID).SetAsInteger(key);
        keywords.FieldByName(kSortOrder).SetAsInteger(key);
        keywords.FieldByName(kParentCBMKeyID).SetValue(parent);
        keywords.Post();
    };
    // kVisit holds the keys 0 to 2. So 7 and 8 are free keys, 2 occurs twice once appended, 42 is
    // a parent that is not there, and 5 is a keyword that is not there. AcceptChanges in the first
    // case drops the pending edit, so the note row no longer counts as changed.
    const Case cases[] = {
        {"no note row", [](DataSet& note, DataSet&, DataSet&) { note.AcceptChanges(); }},
        {"a parent the note lacks", [&](DataSet&, DataSet& keywords, DataSet&) { append(keywords, 7, 42); }},
        {"its own parent", [&](DataSet&, DataSet& keywords, DataSet&) { append(keywords, 7, 7); }},
        {"a cycle of parents",
         [&](DataSet&, DataSet& keywords, DataSet&) {
             // Both parents exist once the two rows are in, and neither row is its own parent. The
             // fault shows only when the parents are followed from 7 to 8 and back to 7.
             append(keywords, 7, 8);
             append(keywords, 8, 7);
         }},
        {"a key twice", [&](DataSet&, DataSet& keywords, DataSet&) { append(keywords, 2, {}); }},
        {"a key value of no keyword", [&](DataSet&, DataSet&, DataSet& keyValues) { editFirst(keyValues, kCBMKeyID, 5); }},
        {"a keyword without SortOrder", [&](DataSet&, DataSet& keywords, DataSet&) { editFirst(keywords, kSortOrder, {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loaded afresh for each case, so that the damage of one does not carry over into the
        // next.
        auto [note, keywords, keyValues] = FacadeProxy::Call(As(m_anna), facade::GetNote, id);
        // Gives the save a valid change of the note row, so that in the other cases the spoiled
        // part alone is to blame. It must come before spoil, because the first case takes this
        // change back.
        editFirst(*note, kTitle, QStringLiteral("changed"));
        c.spoil(*note, *keywords, *keyValues);
        const EOleException error = CallError(
            [&] { FacadeProxy::Call(As(m_anna), facade::SaveNote, *note, *keywords, *keyValues); });
        EXPECT_EQ(error.ErrorCode(), kFacadeProtocolViolation) << error.Message().toStdString();
        EXPECT_EQ(std::get<0>(FacadeProxy::Call(As(m_anna), facade::GetNote, id))->FieldByName("Version").AsInteger(), 1);
    }
}

// A paragraph's text and value are stored up to 1 MiB of text, in a new note and a rewritten
// one; beyond that the save is refused and stores no version.
TEST_P(CaseBookMemoFacadeTest, ParagraphTextsAreStoredUpToTheirLimit)
{
    // This note exists before the versions are first counted and is the target of the rewrites.
    const int stored = AddNote(m_anna, m_primary, kVisit);
    const auto text = [](qsizetype size) { return QList<Paragraph>{{"", {}, {}, "", QString(size, QLatin1Char('t'))}}; };
    const auto value = [](qsizetype size) { return QList<Paragraph>{{"Smoking", {}, {}, QString(size, QLatin1Char('v'))}}; };
    // Counts the rows of all notes. A rewrite adds a row just as a new note does, so one count
    // tells for each of the three ways of saving whether something was stored.
    const auto versions = [this] {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM casebook_note_rows")).ExecScalar().toString();
    };
    test::ExpectStoredUpToLimit(kMemoTextLimit,
                                {{"a new note's text", [&](qsizetype size) { AddNote(m_anna, m_primary, text(size)); }},
                                 {"a new note's value", [&](qsizetype size) { AddNote(m_anna, m_primary, value(size)); }},
                                 {"a rewritten note's text", [&](qsizetype size) { RewriteNote(m_anna, stored, text(size)); }}},
                                versions);
}

TEST_P(CaseBookMemoFacadeTest, APrivateNoteOfAnotherUnitIsNeitherListedNorRead)
{
    // The two flags are sign and isPrivate: an unsigned, private note of Anna's unit.
    const int id = AddNote(m_anna, m_primary, kVisit, false, true);
    EXPECT_EQ(FacadeProxy::Call(As(m_anna), facade::GetNotes, kPatient, m_primary)->RecordCount(), 1);
    // The lists leave the private note out without an error, while asking for it by id, below, is
    // refused.
    EXPECT_TRUE(FacadeProxy::Call(As(m_bo), facade::GetNotes, kPatient, m_primary)->IsEmpty());
    EXPECT_TRUE(FacadeProxy::Call(As(m_bo), facade::GetMiniNotes, kPatient, m_primary, 5)->IsEmpty());
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(As(m_bo), facade::GetNote, id); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(As(m_bo), facade::GetNoteVersion, id, 1); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
    // Here the whole journal type is closed to Anna's unit, and then the list itself is refused
    // instead of coming back empty.
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(As(m_anna), facade::GetNotes, kPatient, m_child); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
}

// GetNoteBatch's recordsets split by DataRowID read as GetNote's of each note.
TEST_P(CaseBookMemoFacadeTest, ABatchReadsEachNoteAsGetNoteAndLeavesOutRowsThatAreNoNote)
{
    const int visit = AddNote(m_anna, m_primary, kVisit);
    const int plan = AddNote(m_anna, m_primary, {{"Plan", m_plan, {}, "", "Follow-up in a week."}}, true);
    // Rewritten without a signature, so the current version is 2 and unsigned while version 1 is
    // signed. The batch has to return the current one, as GetNote does.
    RewriteNote(m_anna, plan, {{"Plan", m_plan, {}, "", "Follow-up in two weeks."}});
    // A note without paragraphs must still appear in the batch, although it has no keyword or key
    // value rows.
    const int bare = AddNote(m_anna, m_primary, {});
    const auto [notes, keywords, keyValues] = FacadeProxy::Call(As(m_anna), facade::GetNoteBatch,
                                                                QList<int>{bare, visit + 1000, plan, visit});
    ASSERT_EQ(notes->RecordCount(), 3);
    QList<int> order;
    for (notes->First(); !notes->Eof(); notes->Next())
        order << notes->FieldByName("DataRowID").AsInteger();
    // The answer comes in the order the notes were made, not in the order asked for, and the id
    // that belongs to no note is left out without an error.
    EXPECT_EQ(order, (QList<int>{visit, plan, bare}));
    for (const int id : {visit, plan, bare}) {
        SCOPED_TRACE(id);
        const auto single = FacadeProxy::Call(As(m_anna), facade::GetNote, id);
        // A new batch is fetched for each note because the filters set below stay on its
        // recordsets. The batch fetched first stays unfiltered and is used for comparing the note
        // rows.
        facade::NoteRecordsets batch = FacadeProxy::Call(As(m_anna), facade::GetNoteBatch, QList<int>{bare, plan, visit});
        // Keys start at 0 in each note, so in a batch a key is unique only together with its
        // DataRowID. The note recordset needs no filter, since Read does not look at it.
        for (DataSet* rows : {std::get<1>(batch).get(), std::get<2>(batch).get()}) {
            // The id is captured by value because the recordset keeps the filter beyond this
            // statement.
            rows->SetFilter([id](const Record& row) { return row[QStringLiteral("DataRowID")].AsInteger() == id; });
            rows->SetFiltered(true);
        }
        const ReadNote batched = Read(batch);
        const ReadNote alone = Read(single);
        EXPECT_EQ(batched.keywords, alone.keywords);
        EXPECT_EQ(batched.keyValues, alone.keyValues);
        ASSERT_TRUE(notes->Locate("DataRowID", id));
        EXPECT_EQ(notes->FieldByName("Version").AsInteger(), std::get<0>(single)->FieldByName("Version").AsInteger());
        EXPECT_EQ(notes->FieldByName(kTitle).AsString(), std::get<0>(single)->FieldByName(kTitle).AsString());
    }
    EXPECT_TRUE(std::get<0>(FacadeProxy::Call(As(m_anna), facade::GetNoteBatch, QList<int>{}))->IsEmpty());
}

TEST_P(CaseBookMemoFacadeTest, ABatchWithANoteTheCallerMayNotReadIsRefusedWhole)
{
    const int open = AddNote(m_anna, m_primary, kVisit);
    const int hidden = AddNote(m_anna, m_primary, kVisit, false, true);
    // Bo can read the open note in a batch by itself, so the refusal below comes from the private
    // note alone. One unreadable note fails the whole call, and the caller does not get a
    // shortened answer.
    EXPECT_EQ(std::get<0>(FacadeProxy::Call(As(m_bo), facade::GetNoteBatch, QList<int>{open}))->RecordCount(), 1);
    EXPECT_EQ(CallError([&] {
                  FacadeProxy::Call(As(m_bo), facade::GetNoteBatch, QList<int>{open, hidden});
              }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
}

TEST_P(CaseBookMemoFacadeTest, TemplatesAndCataloguesAreReadByJournalType)
{
    Exec("INSERT INTO casebook_templates (journal_type_id, template_name) VALUES (:a, :b)", m_school, "Health talk");
    Exec("INSERT INTO casebook_templates (journal_type_id, template_name) VALUES (:a, :b)", m_child, "Growth check");
    const int talk = SqlQuery(Db(),
                              QStringLiteral("SELECT template_id FROM casebook_templates WHERE template_name = 'Health talk'"))
                         .ExecScalar()
                         .toInt();
    // Relies on the two inserts above running in this order and taking consecutive ids.
    const int growth = talk + 1;
    // The child, row 2, is inserted before its parent, row 1, so the expected order below cannot
    // come from the order of insertion.
    SqlQuery(Db(), QStringLiteral("INSERT INTO casebook_template_terms (template_id, tterm_id, parent_tterm_id, term_id, "
                                  "term_value, term_text) VALUES (:t, 2, 1, :plan, '', 'Next term'), "
                                  "(:t, 1, NULL, :reason, 'Talk', '')"))
        .Bind(QStringLiteral("t"), talk)
        .Bind(QStringLiteral("plan"), m_plan)
        .Bind(QStringLiteral("reason"), m_reason)
        .Exec();
    // The sort order runs against the order in which SetUp made the terms: "Smoking" is 1 and
    // "Reason for visit" 2, so the list must follow sort_order and not the term ids.
    SqlQuery(Db(), QStringLiteral("INSERT INTO casebook_keywords (term_id, sort_order) VALUES (:a, 2), (:b, 1)"))
        .Bind(QStringLiteral("a"), m_reason)
        .Bind(QStringLiteral("b"), m_smoking)
        .Exec();

    const std::unique_ptr<DataSet> templates = FacadeProxy::Call(As(m_anna), facade::GetTemplates, m_school);
    ASSERT_EQ(templates->RecordCount(), 1);
    EXPECT_EQ(templates->FieldByName(kTemplateName).AsString(), "Health talk");
    const std::unique_ptr<DataSet> terms = FacadeProxy::Call(As(m_anna), facade::GetTemplateTerms, talk);
    QStringList rows;
    // Each row reads as id<parent:term=value|text. A top-level row has nothing after the "<",
    // because its parent is null and reads as empty text.
    for (terms->First(); !terms->Eof(); terms->Next())
        rows << QStringLiteral("%1<%2:%3=%4|%5")
                    .arg(terms->FieldByName(kTTermID).AsString(), terms->FieldByName(kParentTTermID).AsString(),
                         terms->FieldByName(kTermID).AsString(), terms->FieldByName(kTermValue).AsString(),
                         terms->FieldByName(kText).AsString());
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1<:%1=Talk|").arg(m_reason), QStringLiteral("2<1:%1=|Next term").arg(m_plan)}));
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(As(m_anna), facade::GetTemplates, m_child); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
    // This call passes a template id and no journal type, so the server has to find the template's
    // journal type itself to refuse it.
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(As(m_anna), facade::GetTemplateTerms, growth); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);

    const auto names = [](const std::unique_ptr<DataSet>& catalogue) {
        QStringList list;
        for (catalogue->First(); !catalogue->Eof(); catalogue->Next())
            list << catalogue->FieldByName(kTermName).AsString();
        return list;
    };
    EXPECT_EQ(names(FacadeProxy::Call(As(m_anna), facade::GetAvailableKeywords)), (QStringList{"Smoking", "Reason for visit"}));
    EXPECT_EQ(names(FacadeProxy::Call(As(m_anna), facade::GetJournalTypeKeywords, m_school)),
              (QStringList{"Reason for visit", "Plan"}));
    // Primary care has no catalogue rows in this fixture, and that gives an empty list, not an
    // error.
    EXPECT_TRUE(FacadeProxy::Call(As(m_anna), facade::GetJournalTypeKeywords, m_primary)->IsEmpty());
}

// Runs each test of the fixture once for each backend, with the backend's name in the test name.
INSTANTIATE_TEST_SUITE_P(Backends, CaseBookMemoFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
