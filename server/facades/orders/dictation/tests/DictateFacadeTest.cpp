/*
 * Exercises the dictation operations end to end through FacadeProxy, as two users at different
 * units, and runs again for each database backend. The fixture registers the row engine and the
 * dictation facade, adds one shared patient and keeps a session per user. Save writes a dictation,
 * with or without audio, and the tests read it back through the facade or count table rows
 * directly with SQL. Refusals are compared by number, as kFacadeErrorBase plus the code of the
 * rule that was broken.
 */
#include "CoreSchema.h"
#include "DataRowFacade.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DictateFacade.h"
#include "DictationSchema.h"
#include "Dictations.h"
#include "CasebookWorld.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "PatientSchema.h"
#include "QtPrinters.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TestPatients.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace dictate = DictateFacade;
using namespace DictateFacade::Fields;
using test::CallError;

// The data row operations bound to the dictation class, so NewRecordset and GetDataRow below work
// on dictation rows.
const DataRowOperations kRows(dictate::kCoClass);

// A 16-byte WAV opening (4 + 4 + 8) with a zero length field, followed by the samples. That is
// enough to be accepted as a WAV file but not to be played; the samples just tell one take from
// another.
QByteArray Wave(const QByteArray& samples)
{
    // The four zero bytes need the counted constructor, since a plain string literal would end at
    // its first zero.
    return QByteArray("RIFF") + QByteArray(4, '\0') + QByteArray("WAVEfmt ") + samples;
}

// Anna records at Norrby in "Primary care"; Norrby cannot read "School health", which Söderby
// writes. Bo works at Söderby.
class DictateFacadeTest : public test::CasebookWorld<test::EmbeddedFacadeTest> {
protected:
    // Level 3 lets a unit write a casebook type. Norrby gets no school entry, which the tests for
    // refused access rely on.
    DictateFacadeTest() : CasebookWorld({.norrby = {.primary = 3}, .soderby = {.primary = 3, .school = 3}}) {}

    QList<Migration> Migrations() const override
    {
        // The dictation tables come after the core, term and patient tables, whose ids their rows
        // carry.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + DataRowHeadMigrations() + OutboxMigrations() +
               DictateEngine().TableMigrations() + DictationMigrations();
    }

    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // Both registrations are needed: the engine answers the plain row calls in kRows, the
        // facade the audio, list, count and template calls.
        DictateEngine().Register(dispatcher);
        RegisterDictateFacade(dispatcher);
    }

    void SetUp() override
    {
        CasebookWorld::SetUp();
        // A skip in the base SetUp returns from that function alone, so this one must stop by
        // itself before it uses the database.
        if (IsSkipped())
            return;
        m_annaSession = {kEmbeddedServerName, m_anna};
        m_boSession = {kEmbeddedServerName, m_bo};
        m_patient = test::AddTestPatient(Db(),
                                         {.name = QStringLiteral("Öberg, Märta"), .codeNumber = QStringLiteral("194803122383")});
    }

    // What a test may vary in a saved dictation. Designated initializers must follow this field
    // order, so moving a field breaks the callers.
    struct Dictation {
        QString status = QStringLiteral("F");
        QByteArray audio = {};
        int journalType = 0; // 0: Primary care
        bool isPrivate = false;
    };

    // Saves a new dictation as a client would: it asks for an empty row set, fills in one row and
    // sends it with the audio set. Without a session Anna is the writer. Answers the DataRowID.
    int Save(const Dictation& dictation, const FacadeSession* session = nullptr)
    {
        const FacadeSession& writer = session ? *session : m_annaSession;
        auto row = FacadeProxy::Call(writer, kRows.NewRecordset);
        row->Append();
        row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_patient);
        row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(dictation.journalType ? dictation.journalType : m_primary);
        row->FieldByName(QStringLiteral("Private")).SetAsBoolean(dictation.isPrivate);
        row->FieldByName(kName).SetAsString(QStringLiteral("Visit note"));
        row->FieldByName(kStatus).SetAsString(dictation.status);
        row->FieldByName(kPriority).SetAsString(QStringLiteral("M"));
        row->Post();
        // The audio set is sent even when it has no rows; the dictation is then saved without a
        // recording.
        auto audio = FacadeProxy::Call(writer, dictate::NewDictationAudio);
        if (!dictation.audio.isEmpty()) {
            audio->Append();
            audio->FieldByName(kAudio).SetAsBytes(dictation.audio);
            audio->Post();
        }
        return FacadeProxy::Call(writer, dictate::SaveDictationAudio, *row, *audio);
    }

    // Reads as Anna, so the dictation must be one she may read.
    int RecordingOf(int dataRowId)
    {
        return FacadeProxy::Call(m_annaSession, kRows.GetDataRow, dataRowId)->FieldByName(kRecordingID).AsInteger();
    }

    // A table name cannot be a bound parameter, so it is put into the statement text; pass
    // literals only.
    int Count(const char* table)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1StringView(table))).ExecScalar().toInt();
    }

    int m_patient = 0;
    FacadeSession m_annaSession;
    FacadeSession m_boSession;
};

TEST_P(DictateFacadeTest, ARecordingIsStoredAsItIsAndEachNewOneBecomesTheRowsRecording)
{
    const QByteArray first = Wave("first take");
    const int id = Save({.audio = first});
    const int recording = RecordingOf(id);
    // Stops here if no recording was made, since the id is used in the calls that follow.
    ASSERT_GT(recording, 0);
    auto audio = FacadeProxy::Call(m_annaSession, dictate::GetDictationAudio, id, recording);
    EXPECT_EQ(audio->FieldByName(kAudio).AsBytes(), first);

    // Edits the stored row instead of appending one, so the save must answer the same DataRowID
    // while the row moves on to a new recording.
    auto row = FacadeProxy::Call(m_annaSession, kRows.GetDataRow, id);
    row->Edit();
    row->FieldByName(kStatus).SetAsString(QStringLiteral("T"));
    row->Post();
    auto newAudio = FacadeProxy::Call(m_annaSession, dictate::NewDictationAudio);
    newAudio->Append();
    newAudio->FieldByName(kAudio).SetAsBytes(Wave("second take"));
    newAudio->Post();
    EXPECT_EQ(FacadeProxy::Call(m_annaSession, dictate::SaveDictationAudio, *row, *newAudio), id);
    const int second = RecordingOf(id);
    EXPECT_NE(second, recording);
    EXPECT_EQ(FacadeProxy::Call(m_annaSession, dictate::GetDictationAudio, id, second)->FieldByName(kAudio).AsBytes(),
              Wave("second take"));
    // The status edit and the new audio went in with one call, and both must have been stored.
    EXPECT_EQ(FacadeProxy::Call(m_annaSession, kRows.GetDataRow, id)->FieldByName(kStatus).AsString(), QStringLiteral("T"));

    // The recording asked for below does exist but belongs to the first dictation, so the refusal
    // comes from the mismatch and not from an unknown id.
    const int withoutAudio = Save({});
    EXPECT_TRUE(FacadeProxy::Call(m_annaSession, kRows.GetDataRow, withoutAudio)->FieldByName(kRecordingID).IsNull());
    EXPECT_EQ(CallError([&] {
                  FacadeProxy::Call(m_annaSession, dictate::GetDictationAudio, withoutAudio, recording);
              }).ErrorCode(),
              kFacadeErrorBase + dictate::kRecordingNotFoundCode)
        << "another dictation's recording";
}

TEST_P(DictateFacadeTest, RefusesRecordingsThatAreNoWaveFilesOrMoreThanOneAndStoresNothingThen)
{
    // One refused save: the text shown on failure, the call itself, and the expected code without
    // kFacadeErrorBase.
    struct Case {
        const char* what;
        std::function<void()> save;
        int code;
    };
    const Case cases[] = {
        {"not a WAV file", [&] { Save({.audio = "ID3 an mp3 file"}); }, dictate::kAudioNotWaveCode},
        {"two recordings",
         [&] {
             // Built by hand because Save sends one take at most.
             auto row = FacadeProxy::Call(m_annaSession, kRows.NewRecordset);
             row->Append();
             row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_patient);
             row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
             row->Post();
             auto audio = FacadeProxy::Call(m_annaSession, dictate::NewDictationAudio);
             for (const char* take : {"one", "two"}) {
                 audio->Append();
                 audio->FieldByName(kAudio).SetAsBytes(Wave(take));
                 audio->Post();
             }
             FacadeProxy::Call(m_annaSession, dictate::SaveDictationAudio, *row, *audio);
         },
         dictate::kAudioRowsCode},
        {"a casebook the unit cannot write", [&] { Save({.audio = Wave("x"), .journalType = m_school}); }, 242},
    };
    // The cases run in one database, one after the other, so the counts below cover what all three
    // left behind.
    for (const Case& test : cases)
        EXPECT_EQ(CallError(test.save).ErrorCode(), kFacadeErrorBase + test.code) << test.what;
    // The last case has acceptable audio and fails on its casebook type, so an empty recordings
    // table shows that a refused row leaves no stray recording.
    EXPECT_EQ(Count("dictate_recordings"), 0);
    EXPECT_EQ(Count("dictate_rows"), 0);
}

TEST_P(DictateFacadeTest, UnitListsAndCountsShowOnlyWhatTheCallersUnitMayRead)
{
    // Five dictations of one patient: two by Anna at Norrby, then three by Bo at Söderby, of which
    // one is School health and one is private.
    Save({.status = "F", .audio = Wave("a")});
    Save({.status = "D"});
    Save({.status = "F"}, &m_boSession);
    Save({.status = "F", .journalType = m_school}, &m_boSession);
    Save({.status = "F", .isPrivate = true}, &m_boSession);

    auto norrby = FacadeProxy::Call(m_annaSession, dictate::GetUnitDictations, m_norrby);
    // The list goes by the unit that made the dictation: Bo's shared Primary care dictation is not
    // in it, although Anna may read it.
    EXPECT_EQ(norrby->RecordCount(), 2);
    norrby->First();
    EXPECT_EQ(norrby->FieldByName(kPatientName).AsString(), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(norrby->FieldByName(kJournalName).AsString(), QStringLiteral("Primary care"));
    EXPECT_EQ(FacadeProxy::Call(m_boSession, dictate::GetUnitDictations, m_soderby)->RecordCount(), 3);
    // A unit the caller does not belong to gives an error, not an empty list.
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_annaSession, dictate::GetUnitDictations, m_soderby); }).ErrorCode(),
              kFacadeErrorBase + kNotUnitMemberCode);

    // The count spans units: of the four Primary care dictations Anna sees her own two and Bo's
    // shared one, 2 + 1 = 3.
    EXPECT_EQ(FacadeProxy::Call(m_annaSession, dictate::CountDictations, m_patient, m_primary), 3)
        << "Söderby's private dictation is left out";
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_annaSession, dictate::CountDictations, m_patient, m_school); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);

    // Söderby's own private dictation counts here, which makes Primary care 2.
    auto counts = FacadeProxy::Call(m_boSession, dictate::CountDictationsByCasebookType, m_soderby, QStringLiteral("F"));
    // Joined as "name=count", so that one comparison checks the names, the numbers and their
    // order.
    QStringList read;
    for (counts->First(); !counts->Eof(); counts->Next())
        read << counts->FieldByName(kJournalname).AsString() + u'=' + counts->FieldByName(kCountByJournal).AsString();
    EXPECT_EQ(read, QStringList({"Primary care=2", "School health=1"}));

    auto types = FacadeProxy::Call(m_annaSession, dictate::GetDictationCasebookTypes, m_norrby);
    ASSERT_EQ(types->RecordCount(), 1);
    EXPECT_EQ(types->FieldByName(kName).AsString(), QStringLiteral("Primary care"));
}

// The lists follow the caller's access at the session's unit: an access level that gives only
// read access to one of the unit's casebook types shows its dictations; one naming a type the
// unit lacks gives none.
TEST_P(DictateFacadeTest, UnitListsAndCountsFollowTheCallersAccessAtTheSessionsUnit)
{
    // Saved before the access levels are added, while Bo can still write School health.
    Save({.status = "F"}, &m_boSession);
    Save({.status = "F", .journalType = m_school}, &m_boSession);
    test::CoreRows rows(Db());
    // Level 1 gives read access and level 3 write access; the second names a type that Anna's unit
    // does not have.
    rows.AddAccessLevel(QStringLiteral("School reader"), m_school, 1, m_boUserId);
    rows.AddAccessLevel(QStringLiteral("School"), m_school, 3, m_annaUserId);
    // Puts three answers in one list, told apart by form: "name" for each dictation, "name=count"
    // for each count and "[name]" for each casebook type.
    const auto listed = [this](const FacadeSession& session, int unit) {
        QStringList names;
        auto list = FacadeProxy::Call(session, dictate::GetUnitDictations, unit);
        for (list->First(); !list->Eof(); list->Next())
            names << list->FieldByName(kJournalName).AsString();
        auto counts = FacadeProxy::Call(session, dictate::CountDictationsByCasebookType, unit, QStringLiteral("F"));
        for (counts->First(); !counts->Eof(); counts->Next())
            names << counts->FieldByName(kJournalname).AsString() + u'=' + counts->FieldByName(kCountByJournal).AsString();
        auto types = FacadeProxy::Call(session, dictate::GetDictationCasebookTypes, unit);
        for (types->First(); !types->Eof(); types->Next())
            names << u'[' + types->FieldByName(kName).AsString() + u']';
        return names;
    };

    // The dictation saved last comes first among the dictations, while counts and types put
    // Primary care before School health.
    EXPECT_EQ(listed(m_boSession, m_soderby), QStringList({"School health", "Primary care", "Primary care=1", "School health=1",
                                                           "[Primary care]", "[School health]"}))
        << "read access shows the type";
    EXPECT_EQ(FacadeProxy::Call(m_boSession, dictate::CountDictations, m_patient, m_school), 1);
    // No dictation was saved at Norrby, so the type in brackets is all that is left.
    EXPECT_EQ(listed(m_annaSession, m_norrby), QStringList({"[Primary care]"}))
        << "a level naming a type Norrby lacks gives none";
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(m_annaSession, dictate::CountDictations, m_patient, m_school); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
}

TEST_P(DictateFacadeTest, TemplatesAndTheirTermsNeedReadAccessToTheirCasebookType)
{
    // Templates are inserted straight into the tables. Each statement must end with RETURNING,
    // since the returned id is the value ExecScalar reads.
    const auto insert = [this](const QString& statement) { return SqlQuery(Db(), statement).ExecScalar().toInt(); };
    const int term = insert(QStringLiteral("INSERT INTO terms (term_name) VALUES ('Findings') RETURNING term_id"));
    const int visit = insert(QStringLiteral("INSERT INTO dictate_templates (journal_type_id, name) VALUES (%1, 'Visit') "
                                            "RETURNING template_id")
                                 .arg(m_primary));
    const int locked = insert(QStringLiteral("INSERT INTO dictate_templates (journal_type_id, name) VALUES (%1, 'Locked') "
                                             "RETURNING template_id")
                                  .arg(m_school));
    // A top term: its parent is left null, which reads as 0 in the tree below.
    const int top = insert(QStringLiteral("INSERT INTO dictate_template_terms (template_id, term_id) VALUES (%1, %2) "
                                          "RETURNING tterm_id")
                               .arg(visit)
                               .arg(term));
    insert(QStringLiteral("INSERT INTO dictate_template_terms (template_id, parent_tterm_id, term_id) VALUES (%1, %2, %3) "
                          "RETURNING tterm_id")
               .arg(visit)
               .arg(top)
               .arg(term));

    auto templates = FacadeProxy::Call(m_annaSession, dictate::GetDictationTemplates, m_primary);
    ASSERT_EQ(templates->RecordCount(), 1);
    EXPECT_EQ(templates->FieldByName(kTemplateName).AsString(), QStringLiteral("Visit"));
    auto terms = FacadeProxy::Call(m_annaSession, dictate::GetDictationTemplateTerms, visit);
    // Each term becomes "id<parent": with top = 1 the list is "1<0", "2<1". The expected top + 1
    // relies on the two inserts getting consecutive ids.
    QStringList tree;
    for (terms->First(); !terms->Eof(); terms->Next())
        tree << QStringLiteral("%1<%2")
                    .arg(terms->FieldByName(kTTermID).AsInteger())
                    .arg(terms->FieldByName(kParentTtermID).AsInteger());
    EXPECT_EQ(tree, QStringList({QStringLiteral("%1<0").arg(top), QStringLiteral("%1<%2").arg(top + 1).arg(top)}));
    // The first call names the forbidden casebook type itself; the second names only a template,
    // so the type has to be found from it.
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { FacadeProxy::Call(m_annaSession, dictate::GetDictationTemplates, m_school); },
             [&] { FacadeProxy::Call(m_annaSession, dictate::GetDictationTemplateTerms, locked); }})
        EXPECT_EQ(CallError(call).ErrorCode(), kFacadeErrorBase + kNoReadAccessCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, DictateFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
