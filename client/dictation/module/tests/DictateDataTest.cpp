/*
 * Drives the dictation module against an embedded facade, once for each backend: dictations are
 * saved through facade calls and then loaded into a tape, worked on, previewed in the journal or
 * held against a change of casebook. The fixture creates the database rows first, then the two
 * sessions, then the party, and hands the party to the module near the end. What the module sends
 * outwards is caught: command texts land in a string list and questions get scripted answers, so a
 * test reads both to see what the module did.
 */
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DictateFacade.h"
#include "Dictate_Data.h"
#include "DictationClient.h"
#include "DictationSchema.h"
#include "Dictations.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FakeFrameDataServices.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "IDataRow.h"
#include "MacroCommand.h"
#include "PatientSchema.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "ServerTestData.h"
#include "SessionFacade.h"
#include "TermSchema.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"

#include <QFile>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DictateFacade::Fields;
using DictateCodes::TWorkKind;

// The four zero bytes need their own QByteArray, since a string literal converted to one ends at
// its first zero. They also make the audio binary, so a round trip that treated it as text would
// lose everything after "RIFF".
const QByteArray kWave = QByteArray("RIFF") + QByteArray(4, '\0') + QByteArray("WAVEfmt recorded words");

// The journal's lines as the journal collects them.
class CollectedRow final : public IDataRow {
public:
    explicit CollectedRow(int dataRowId) : m_dataRowId(dataRowId) {}
    int GetDataRowID() const override { return m_dataRowId; }
    // Rich items are noted by caption and level alone, giving two parts instead of three; the
    // fragment itself is dropped.
    void AddRichItem(const QString& caption, int level, const QTextDocumentFragment&) override { lines << caption + u'|' + QString::number(level); }
    void AddTextItem(const QString& caption, int level, const QString& text) override
    {
        // The level is kept in the line so that a test can check the indentation as well, as in
        // "|1|Blood pressure" for an item without a caption at level 1.
        lines << QStringLiteral("%1|%2|%3").arg(caption).arg(level).arg(text);
    }
    QStringList lines;

private:
    int m_dataRowId;
};

// Anna at Norrby in the "Primary care" casebook of patient 4711 with the frame data's session;
// Bo, of the same unit, wrote some dictations too.
class DictateDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OutboxMigrations() + DictateEngine().TableMigrations() + DictationMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        DictateEngine().Register(dispatcher);
        RegisterDictateFacade(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip raised in the base class only leaves that function, so it has to be asked for
        // here before the database is touched.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit("Norrby");
        m_journalType = rows.AddJournalType("Primary care");
        rows.SetAccess(unit, m_journalType, 3);
        const int anna = rows.AddUser({"anna", "pw"});
        const int bo = rows.AddUser({"bo", "pw"});
        const int annaData = rows.AddUserData(anna, "Anna Berg");
        // Bo's user data carries the name "Bo Ek", which the question about another user's
        // dictation is later expected to show.
        m_bo = {kEmbeddedServerName, OpenSession(bo, unit, kNoAdminLevel, rows.AddUserData(bo, "Bo Ek"))};
        m_frameData.ticket = OpenSession(anna, unit, kNoAdminLevel, annaData);
        m_frameData.unitId = unit;
        m_frameData.serverName = kEmbeddedServerName;
        // The party gets the address of the frame data, which is declared before it among the
        // members and therefore destroyed after it.
        m_party.SetFrameData(&m_frameData);
        m_party.Patient().SetID(kPatientId);
        m_party.SetJournalTypeID(m_journalType);
        LoginResult login;
        login.Ticket = m_frameData.ticket;
        login.UserID = anna;
        login.UserDataID = annaData;
        login.UnitID = unit;
        login.LoginName = QStringLiteral("anna");
        // The session object is started with the same ticket, user and unit as the frame data, so
        // both describe Anna's one login.
        m_session.StartSession(kEmbeddedServerName, login);
        m_module.SetParty(&m_party);
        // The handler just records the command text; nothing is executed, which lets a test parse
        // what would have been run.
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    void TearDown() override
    {
        // This runs even when SetUp stopped early, because gtest calls TearDown after a skip too.
        // The session ends before the base class takes down its part.
        m_session.EndSession();
        EmbeddedFacadeTest::TearDown();
    }

    // A new dictation in that status, by Anna or the session given, with or without audio.
    int Save(const QString& status, const QByteArray& audio = {}, const FacadeSession* by = nullptr)
    {
        // Without a session given, the module's own is used, which makes Anna the writer.
        const FacadeSession session = by ? *by : m_module.Session();
        auto row = FacadeProxy::Call(session, DataRowOperations(DictateFacade::kCoClass).NewRecordset);
        row->Append();
        row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatientId);
        row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_journalType);
        row->FieldByName(kName).SetAsString(QStringLiteral("Visit note"));
        row->FieldByName(kStatus).SetAsString(status);
        // 125 seconds is 2 * 60 + 5, the "02:05" that the journal preview test looks for.
        row->FieldByName(kDuration).SetAsInteger(125);
        row->FieldByName(kComment).SetAsString(QStringLiteral("Blood pressure"));
        row->Post();
        auto audioRows = FacadeProxy::Call(session, DictateFacade::NewDictationAudio);
        // Without audio the recordset stays empty but is still passed to the save call, so a
        // silent dictation takes the same path as a recorded one.
        if (!audio.isEmpty()) {
            audioRows->Append();
            audioRows->FieldByName(kAudio).SetAsBytes(audio);
            audioRows->Post();
        }
        return FacadeProxy::Call(session, DictateFacade::SaveDictationAudio, *row, *audioRows);
    }

    static constexpr int kPatientId = 4711;
    int m_journalType = 0;
    FacadeSession m_bo;
    test::FakeFrameDataServices m_frameData;
    TZVFrameData m_session;
    TZVParty m_party;
    TZVDictateData m_module{nullptr};
    QStringList m_executed;
    test::ScriptedDialogs m_dialogs;
};

TEST_P(DictateDataTest, ASavedRecordingLoadsIntoATapeAsItWasRecorded)
{
    auto row = m_module.Facade().NewDataRow();
    // The new data row is edited in place, while the audio recordset below gets its row by Append.
    row->Edit();
    row->FieldByName(kStatus).SetAsString(QStringLiteral("F"));
    row->Post();
    auto audio = m_module.NewAudio();
    audio->Append();
    audio->FieldByName(kAudio).SetAsBytes(kWave);
    audio->Post();
    const int id = m_module.SaveWithAudio(*row, *audio);

    TzvDictationTapes tapes;
    TzvDictationTape* tape = tapes.Add();
    // The row is fetched again by its id, so the tape is filled from what was stored and not from
    // the recordset edited above.
    auto saved = m_module.Facade().GetDataRow(id);
    m_module.LoadTapeAudio(*saved, tape);
    EXPECT_EQ(tape->State(), TapeState::Loaded);
    QFile file(tape->GetFileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kWave);

    // The tape from the first half is used again on purpose: it must go from loaded to empty,
    // which a fresh tape could not show.
    auto silent = m_module.Facade().GetDataRow(Save(QStringLiteral("D")));
    m_module.LoadTapeAudio(*silent, tape);
    EXPECT_EQ(tape->State(), TapeState::Empty) << "a dictation without a recording empties the tape";
    // A null tape must be tolerated; there is nothing to compare afterwards, so getting past the
    // call is the check.
    m_module.LoadTapeAudio(*saved, nullptr);
}

TEST_P(DictateDataTest, WorkOnAnotherUsersUnfinishedDictationIsConfirmedFirst)
{
    struct Case {
        const char* what;
        QString status;
        bool byBo;
        std::optional<ModalResult> answer; // none: no question
        bool runs;
    };
    // A question is expected just for Bo's dictations in status "D" or "T". His completed one
    // ("F") and Anna's own run at once, and a cancelled question must leave no command behind.
    const Case cases[] = {
        {"own, dictating", "D", false, std::nullopt, true},
        {"another's, dictating, cancelled", "D", true, mrCancel, false},
        {"another's, dictating, confirmed", "D", true, mrOk, true},
        {"another's, transcribing, cancelled", "T", true, mrCancel, false},
        {"another's, completed", "F", true, std::nullopt, true},
    };
    TZVModuleFrame frame;
    for (const Case& test : cases) {
        const int id = Save(test.status, {}, test.byBo ? &m_bo : nullptr);
        m_executed.clear();
        // The dialogs keep their calls from case to case, so the number before the call is
        // remembered and the difference compared.
        const size_t asked = m_dialogs.Calls().size();
        // An answer is queued only where a question is expected, so none is left over for a later
        // case.
        if (test.answer)
            m_dialogs.AnswerMessage(*test.answer);
        m_module.StartWork(frame, id, DictateCodes::WorkKind(test.status));
        EXPECT_EQ(m_dialogs.Calls().size() - asked, test.answer ? 1u : 0u) << test.what;
        if (test.answer) {
            EXPECT_EQ(m_dialogs.Calls().back().caption, QStringLiteral("Attention")) << test.what;
            EXPECT_TRUE(m_dialogs.Calls().back().text.contains(QStringLiteral("Bo Ek"))) << test.what;
        }
        // This has to be fatal, because front() below needs an element in the list.
        ASSERT_EQ(m_executed.size(), test.runs ? 1 : 0) << test.what;
        if (test.runs) {
            // The recorded text is parsed back into a command, which proves that it names this
            // dictation and not merely that something was run.
            TZVMacroCommand command;
            command.Parse(m_executed.front());
            EXPECT_EQ(command.Module().ParamCommand().DataRowID(), id) << test.what;
        }
    }
    m_executed.clear();
    m_module.StartWork(frame, -1, TWorkKind::Dictate);
    EXPECT_TRUE(m_executed.isEmpty()) << "no row";
}

TEST_P(DictateDataTest, TheJournalShowsTheNameWithTheLengthAndTheComment)
{
    const int id = Save(QStringLiteral("F"));
    CollectedRow row(id);
    m_module.RenderDataRowPreview(row);
    // Name and length share the line at level 0, and the comment follows one level down without a
    // caption.
    EXPECT_EQ(row.lines, QStringList({"Dictation|0|Visit note  Length 02:05", "|1|Blood pressure"}));
    // An id that belongs to no saved dictation must add no lines at all.
    CollectedRow missing(id + 100);
    m_module.RenderDataRowPreview(missing);
    EXPECT_TRUE(missing.lines.isEmpty());
    EXPECT_TRUE(m_module.HasDictations());
}

TEST_P(DictateDataTest, ChangingCasebookIsRefusedWhileATapeRecords)
{
    TzvDictationTapes tapes;
    TzvDictationTape* tape = tapes.Add();
    EXPECT_TRUE(m_module.CanChangeParty());
    m_module.SetActiveTape(tape);
    // Read-only stands for playback here, so an active tape alone does not block the change; it
    // must also be open for recording.
    tape->SetReadOnly(true);
    EXPECT_TRUE(m_module.CanChangeParty()) << "a tape that only plays";
    tape->SetReadOnly(false);
    // The warning is answered with OK and the change is still refused: the message informs and
    // offers no way past.
    m_dialogs.AnswerMessage(mrOk);
    EXPECT_FALSE(m_module.CanChangeParty());
    ASSERT_FALSE(m_dialogs.Calls().empty());
    EXPECT_EQ(m_dialogs.Calls().back().type, MsgDlgType::mtWarning);
}

INSTANTIATE_TEST_SUITE_P(Backends, DictateDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
