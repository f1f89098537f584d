#pragma once

#include "ActionHost.h"
#include "AdminTermFacadeOperations.h"
#include "CasebookClientTest.h"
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
#include "PatientSchema.h"
#include "RecordedSoundServer.h"
#include "QtPrinters.h"
#include "ScriptedDialogs.h"
#include "ServerTestData.h"
#include "SessionFacade.h"
#include "TermSchema.h"
#include "TestPartyContainer.h"
#include "ZVFrameData.h"
#include "ZVParty.h"

#include <QFile>

namespace qor::test {

using namespace DictateFacade::Fields;

// A workstation without dictation hardware.
class NoDictationPlugins final : public IDictationServerCategory {
public:
    // With no classes to choose from, a client has no plug-in to create.
    QList<DictationServerClass> Classes() const override { return {}; }
};

// The user and unit names are the same as those SetUp puts into the database.
class NoStoredDictationServer final : public IDictationSession {
public:
    QString UserName() const override { return QStringLiteral("Anna Berg"); }
    QString UnitName() const override { return QStringLiteral("Norrby"); }
    QString StoredServerName() const override { return QString(); }
};

// The user's stored plug-in: one that plays recorded sound.
class RecordedSoundPlugin final : public IDictationServerCategory {
public:
    QList<DictationServerClass> Classes() const override
    {
        // Offers one factory. It captures this, so it may only be called while the plug-in object
        // lives; each server it makes gets the same call list.
        return {[this] { return std::make_unique<RecordedSoundServer>(kName, m_calls); }};
    }

    // Inside this class kName means this constant and hides the field name kName from
    // DictateFacade::Fields, which Save uses.
    inline static const QString kName = QStringLiteral("Recorded sound");

private:
    // Shared, so that the servers can hold the list together with the plug-in that made them.
    std::shared_ptr<QStringList> m_calls = std::make_shared<QStringList>();
};

// Names the one plug-in RecordedSoundPlugin offers as the stored one; both use the same constant,
// so they cannot drift apart.
class RecordedSoundSession final : public IDictationSession {
public:
    QString UserName() const override { return QStringLiteral("Anna Berg"); }
    QString UnitName() const override { return QStringLiteral("Norrby"); }
    QString StoredServerName() const override { return RecordedSoundPlugin::kName; }
};

// The sound of a recorded dictation, a WAV file the plug-in plays.
inline QByteArray RecordedSound()
{
    // The build has to define the path as a string literal, as QStringLiteral takes nothing else.
    // A file that cannot be opened gives an empty array, which Save treats as a dictation without
    // audio.
    QFile sound(QStringLiteral(QOR_RECORDED_SOUND));
    return sound.open(QIODevice::ReadOnly) ? sound.readAll() : QByteArray();
}

// Anna at Norrby in the "Primary care" casebook of patient 4711 with the frame data's session;
// Bo, of the same unit, wrote some dictations too.
class DictateCasebookTest : public EmbeddedFacadeTest {
protected:
    // Adding the lists keeps their order: core tables first, dictation's own last.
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
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // The base may have skipped the test, and then there is no database to fill.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        const int unit = rows.AddUnit("Norrby");
        m_journalType = rows.AddJournalType("Primary care");
        // Level 3 lets both users of the unit store dictations in this casebook.
        rows.SetAccess(unit, m_journalType, 3);
        const int anna = rows.AddUser({"anna", "pw"});
        const int bo = rows.AddUser({"bo", "pw"});
        const int annaData = rows.AddUserData(anna, "Anna Berg");
        // Bo gets a session of his own in the same unit, which a test can pass to Save as the
        // writer.
        m_bo = {kEmbeddedServerName, OpenSession(bo, unit, kNoAdminLevel, rows.AddUserData(bo, "Bo Ek"))};
        m_frameData.ticket = OpenSession(anna, unit, kNoAdminLevel, annaData);
        m_frameData.unitId = unit;
        m_frameData.serverName = kEmbeddedServerName;
        m_party.SetFrameData(&m_frameData);
        m_party.Patient().SetID(kPatientId);
        m_party.SetJournalTypeID(m_journalType);
        // Repeats the ticket and ids from the frame data, so that m_session and m_frameData stand
        // for one and the same login. UserID and UserDataID come from two different rows.
        LoginResult login;
        login.Ticket = m_frameData.ticket;
        login.UserID = anna;
        login.UserDataID = annaData;
        login.UnitID = unit;
        login.LoginName = QStringLiteral("anna");
        m_session.StartSession(kEmbeddedServerName, login);
        m_module.SetParty(&m_party);
        m_module.SetClient(&m_client);
        // Commands are only written down, in the order they come, and not carried out.
        m_module.SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
        // The answer is read when a report is run, so a test can change m_printAnswer after SetUp.
        m_module.SetReportRunner([this](TZVReportManager& report, bool directPrint) {
            m_printed << RecordedReport(report, directPrint);
            return m_printAnswer;
        });
    }

    // From now on the module's frames play through a plug-in of recorded sound.
    TzvDictationClient& UseRecordedSoundPlugin()
    {
        // The session names the very plug-in the category offers, so the client finds the user's
        // stored choice.
        m_soundClient = std::make_unique<TzvDictationClient>(std::make_unique<RecordedSoundPlugin>(),
                                                             std::make_unique<RecordedSoundSession>());
        m_module.SetClient(m_soundClient.get());
        return *m_soundClient;
    }

    // The control of this party's player, built in host as the main window's media-player action
    // builds it; nullptr when the action builds none.
    QWidget* TakePlayerHost(QWidget& host)
    {
        QAction* player = m_module.findChild<QAction*>(QStringLiteral("act36MediaPLayer"));
        // The order counts: HostControl is asked only after the action was found and its control
        // built.
        return player && BuildActionControl(*player, host) ? m_module.HostControl() : nullptr;
    }

    // Puts the party into a container of that kind.
    void PlaceIn(ContainerType kind)
    {
        // The kind is set first, so the party never sees the container with the old one.
        m_container.kind = kind;
        m_party.SetContainer(&m_container);
    }

    void TearDown() override
    {
        // The client session ends before the base takes down what it runs on, the reverse of
        // SetUp.
        m_session.EndSession();
        EmbeddedFacadeTest::TearDown();
    }

    // A new dictation in that status, by Anna or the session given, with or without audio.
    int Save(const QString& status, const QByteArray& audio = {}, const FacadeSession* by = nullptr,
             const QString& name = QStringLiteral("Visit note"))
    {
        // Without a session given, the module's own is used, which is Anna's.
        const FacadeSession session = by ? *by : m_module.Session();
        auto row = FacadeProxy::Call(session, DataRowOperations(DictateFacade::kCoClass).NewRecordset);
        row->Append();
        row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatientId);
        row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_journalType);
        row->FieldByName(kName).SetAsString(name);
        row->FieldByName(kStatus).SetAsString(status);
        row->FieldByName(kDuration).SetAsInteger(125);
        row->FieldByName(kComment).SetAsString(QStringLiteral("Blood pressure"));
        row->Post();
        // The audio rows are created in any case, because the save call takes both sets. Without
        // audio the set simply stays empty.
        auto audioRows = FacadeProxy::Call(session, DictateFacade::NewDictationAudio);
        if (!audio.isEmpty()) {
            audioRows->Append();
            audioRows->FieldByName(kAudio).SetAsBytes(audio);
            audioRows->Post();
        }
        // Row and audio go in one call, which returns the id of the new dictation.
        return FacadeProxy::Call(session, DictateFacade::SaveDictationAudio, *row, *audioRows);
    }

    static constexpr int kPatientId = 4711;
    int m_journalType = 0;
    FacadeSession m_bo;
    FakeFrameDataServices m_frameData;
    TZVFrameData m_session;
    TZVParty m_party;
    TzvDictationClient m_client{std::make_unique<NoDictationPlugins>(), std::make_unique<NoStoredDictationServer>()};
    // Declared after m_party and m_client, to which SetUp gives it pointers, so it is destroyed
    // before them.
    TZVDictateData m_module{nullptr};
    std::unique_ptr<TzvDictationClient> m_soundClient;
    QStringList m_executed;
    // Answers message boxes from a queue the test fills, and keeps the calls so they can be
    // counted and read.
    ScriptedDialogs m_dialogs;
    TestPartyContainer m_container{ContainerType::ctCasebook};
    QList<TPrintedReport> m_printed;
    bool m_printAnswer = true;
};

} // namespace qor::test
