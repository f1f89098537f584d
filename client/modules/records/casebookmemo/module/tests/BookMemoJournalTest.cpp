/*
 * Writes notes of several shapes, opens the journal on them and checks two things: that a row in
 * the journal equals the same note rendered alone, and that the number of server calls doesn't
 * grow with the number of notes. SetUp puts a counting endpoint in front of the real one, and
 * OpenAndRenderAll returns how far its counter moved. Rendered rows are kept in the table
 * journal_data_cache, so the state of that table decides whether an opening counts as a first one.
 */
#include "BookMemoCasebookFixture.h"
#include "RequestCountingEndpoint.h"
#include "FacadeConnections.h"
#include "JourData.h"
#include "Journal_Data.h"
#include "ServerEndpoint.h"
#include "SqlQuery.h"

namespace qor {
namespace {

// A keyword of a test note: its name, its text, the CBMKeyID of its parent (0 for a top keyword)
// and the names of its key values.
struct NoteKeyword {
    QString name;
    QString text;
    // Keywords are numbered from 1 in list order, so a parent of 1 means the first keyword of the
    // same note.
    int parent = 0;
    QStringList keyValues;
};

class BookMemoJournalTest : public test::BookMemoCasebookTest {
protected:
    void SetUp() override
    {
        BookMemoCasebookTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be asked for
        // here before the endpoint is used.
        if (IsSkipped())
            return;
        m_counting = std::make_shared<test::RequestCountingEndpoint>(Endpoint());
        // The lambda holds its own shared pointer, and any connection name gets the same endpoint,
        // so the calls of all connections made through the factory add up in one counter.
        SetEmbeddedEndpointFactory([endpoint = m_counting](const QString&) { return endpoint; });
    }

    // Stores one note with its keywords and key values and returns its row id. The day sets the
    // date, counted from 1 January 2026, and makes each third note a draft.
    int AddKeywordNote(const QString& title, const QList<NoteKeyword>& keywords, int day)
    {
        TCaseBookNote note;
        note.LoadNew(m_session);
        note.Rows().Append();
        note.SetTitle(title);
        note.SetDraft(day % 3 == 0);
        note.SetPatientID(kPatient);
        note.SetJournalTypeID(m_journalType);
        note.SetUnitID(m_unit);
        note.SetDataDate(QDateTime(QDate(2026, 1, 1).addDays(day), QTime(8, 0)));
        note.SetOwnedBy(m_annaDataId);
        note.Rows().Post();
        DataSet& rows = note.Keywords().Rows();
        DataSet& values = note.KeyValues().Rows();
        for (int index = 0; index < keywords.size(); ++index) {
            const NoteKeyword& keyword = keywords[index];
            rows.Append();
            rows.FieldByName("CBMKeyID").SetAsInteger(index + 1);
            rows.FieldByName("SortOrder").SetAsInteger(index + 1);
            rows.FieldByName("TermName").SetAsString(keyword.name);
            rows.FieldByName("Text").SetAsString(keyword.text);
            // For a top keyword the field is left unset and not written as 0.
            if (keyword.parent)
                rows.FieldByName("ParentCBMKeyID").SetAsInteger(keyword.parent);
            rows.Post();
            for (int value = 0; value < keyword.keyValues.size(); ++value) {
                values.Append();
                // The keyword's number ties a value to it. Term ids start again at 101 for each
                // keyword: "Pollen" gets 101 and "Nuts" 102.
                values.FieldByName("CBMKeyID").SetAsInteger(index + 1);
                values.FieldByName("SortOrder").SetAsInteger(value + 1);
                values.FieldByName("TermID").SetAsInteger(101 + value);
                values.FieldByName("TermName").SetAsString(keyword.keyValues[value]);
                values.Post();
            }
        }
        note.Save(m_session);
        // The note just saved has the highest row id, as long as nothing else writes notes in
        // between.
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(data_row_id) FROM casebook_note_rows")).ExecScalar().toInt();
    }

    // Notes of the shapes the journal shows: keywords with text, a sub-keyword, key values, a
    // body without name, a note of a title alone.
    void AddNotes(int count)
    {
        for (int day = 0; day < count; ++day) {
            // Shapes repeat every 4 days and drafts every 3, so eight notes give each shape twice,
            // with days 0, 3 and 6 as drafts.
            switch (day % 4) {
            case 0:
                AddKeywordNote(QStringLiteral("Check-up %1").arg(day),
                               {{"Status", "Blood pressure 128/82, weight stable."},
                                {"Findings", "Heart and lungs normal.\nAbdomen soft."}},
                               day);
                break;
            case 1:
                AddKeywordNote(QStringLiteral("Allergy review %1").arg(day),
                               {{"Allergy", "", 0, {"Pollen", "Nuts"}}, {"Reaction", "Mild rash", 1}}, day);
                break;
            case 2:
                AddKeywordNote(QStringLiteral("Phone call %1").arg(day), {{"", "Called about the results."}}, day);
                break;
            default:
                AddKeywordNote(QStringLiteral("Title only %1").arg(day), {}, day);
            }
        }
    }

    // A journal opened afresh in the casebook; every row written as the view writes them.
    int OpenAndRenderAll()
    {
        // A new journal object has no rows from an earlier opening, so what it needn't fetch again
        // comes from the cache table.
        TZVJournalData journal(nullptr);
        m_container.modules = {m_module.get(), &journal};
        journal.SetParty(&m_party);
        // Read after SetParty, so calls made while attaching the party are left out.
        const int before = m_counting->calls;
        journal.StartMessages();
        journal.Load(false);
        // The count is dropped; asking for it makes the row get its content, which may cost calls.
        for (const TDataRowPtr& row : *journal.Rows())
            row->ItemCount();
        // The container holds a plain pointer to the local journal, so it is taken out before the
        // journal is destroyed.
        m_container.modules = {m_module.get()};
        return m_counting->calls - before;
    }

    void ClearCache() { SqlQuery(Db(), QStringLiteral("DELETE FROM journal_data_cache")).Exec(); }

    int CachedRows() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM journal_data_cache")).ExecScalar().toInt(); }

    std::shared_ptr<test::RequestCountingEndpoint> m_counting;
};

TEST_P(BookMemoJournalTest, EachRowReadsAsTheModuleRendersItAlone)
{
    AddNotes(8);
    const int deleted = AddKeywordNote("Deleted", {{"Status", "Gone."}}, 9);
    TCaseBookNote::SignNote(m_session, deleted, 1);
    TCaseBookNote::DeleteNote(m_session, deleted);
    TZVJournalData journal(nullptr);
    m_container.modules = {m_module.get(), &journal};
    journal.SetParty(&m_party);
    journal.StartMessages();
    journal.Load(false);
    // Eight notes and the deleted one: a signed note stays in the journal after deletion.
    ASSERT_EQ(journal.Rows()->Count(), 9);
    for (const TDataRowPtr& row : *journal.Rows()) {
        SCOPED_TRACE(row->DataRowID);
        row->ItemCount();
        TZVDataRow alone;
        alone.DataRowID = row->DataRowID;
        // The row made here starts without the flag, and it has to match the journal's row before
        // rendering for the two streams to be comparable.
        alone.SetDeleted(row->Deleted());
        m_module->RenderDataRowPreview(alone);
        // Without a lower limit, two rows with nothing in them would pass as equal.
        EXPECT_GT(alone.SaveToStream().size(), 4);
        EXPECT_EQ(row->SaveToStream(), alone.SaveToStream());
    }
    m_container.modules = {m_module.get()};
}

TEST_P(BookMemoJournalTest, AFirstOpeningTakesAsManyCallsForTwiceTheNotesAndAnotherReadsTheCache)
{
    // Six more than the first batch, so an opening has to render a first batch and then a
    // remainder.
    constexpr int kNotes = TZVJournalData::kFirstRenderBatch + 6;
    EXPECT_EQ(OpenAndRenderAll(), 2) << "an empty casebook: the session's module list and the rows";
    AddNotes(kNotes);
    const int small = OpenAndRenderAll();
    EXPECT_EQ(CachedRows(), kNotes);
    // With the old rows still cached, the next opening would render just the added half and not be
    // a first opening.
    ClearCache();
    AddNotes(kNotes);
    const int large = OpenAndRenderAll();
    // For a batch of B the remainder grows from 6 notes to B + 12, yet the calls stay the same:
    // the remainder goes in one request, not in further batches or note by note.
    EXPECT_EQ(large, small);
    EXPECT_EQ(CachedRows(), 2 * kNotes);
    const int cached = OpenAndRenderAll();
    EXPECT_EQ(cached, small - 4) << "the first screen's notes and then the others: two reads, two stores";
}

// Without this the parameterised tests above wouldn't run; BackendParamName gives each run its
// readable suffix.
INSTANTIATE_TEST_SUITE_P(Backends, BookMemoJournalTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
