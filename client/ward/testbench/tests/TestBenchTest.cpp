/*
 * Tests the message test bench: its registration behind a marker file, the questions its module
 * asks before a casebook is closed or changed, and the bus traffic between bench frames. The
 * fixture starts a casebook party, binds one module to it and opens frames on that module, with
 * everything sharing m_bus. Posts are queued on that bus, so a test has to call DrainBus before it
 * reads a log or the recorder. The registration test stands outside the fixture because it works
 * on the process's registry and environment.
 */
#include "CasebookPartySession.h"
#include "FrameSetFacadeOperations.h"
#include "FrameSetSchema.h"
#include "MSGTest_Data.h"
#include "MSGTest_OverView.h"
#include "MailWorld.h"
#include "ModuleRegistry.h"
#include "ScriptedDialogs.h"
#include "ZVApplicationEvents.h"
#include "ZVBusClient.h"
#include "ZVBusDispatcher.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace qor {
namespace {

// Searches the process-wide registry by class name, so a registration made earlier in the same
// process counts as well.
bool BenchRegistered()
{
    for (const ModuleClass& moduleClass : GlobalModuleRegistry().Classes())
        if (moduleClass.className == u"TZVMSGTestData")
            return true;
    return false;
}

TEST(TestBenchRegistration, TheBenchExistsOnlyWithTheMarkerFileAtStart)
{
    QTemporaryDir home;
    const QByteArray previous = qgetenv("QOR_HOME");
    // The home is a fresh temporary directory, so the first registration attempt finds no marker.
    qputenv("QOR_HOME", home.path().toUtf8());
    EXPECT_FALSE(RegisterMSGTestModule());
    EXPECT_FALSE(BenchRegistered());
    // QFile::open creates a file but not its directories, so the marker's path has to be made
    // first. The file stays empty; its presence alone is enough to register the module.
    QDir().mkpath(QFileInfo(TestBenchMarkerFile()).path());
    QFile marker(TestBenchMarkerFile());
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_TRUE(RegisterMSGTestModule());
    EXPECT_TRUE(BenchRegistered());
    qputenv("QOR_HOME", previous);
}

// What the bench module's endpoint heard: "notify:<v>".
class BenchBusRecorder final : public TZVBusClient {
public:
    explicit BenchBusRecorder(TZVBusDispatcher& bus) : m_events(*this, bus)
    {
        m_events.SetModuleId(TModuleID::miTest);
        m_events.SetEnabled(true);
    }
    TModuleID BusModuleID() const override { return TModuleID::miTest; }
    bool QueryPartyActive() const override { return true; }
    bool QueryCanFocus() const override { return true; }
    void DoModuleNotify(int value) override { messages << QStringLiteral("notify:%1").arg(value); }

    QStringList messages;

private:
    TZVApplicationEvents m_events;
};

// The bench module and its frames in Märta's casebook, Anna logged in.
class TestBenchTest : public test::MailWorld {
protected:
    QList<Migration> Migrations() const override { return MailWorld::Migrations() + FrameSetMigrations(); }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        MailWorld::RegisterFacades(dispatcher);
        RegisterFrameSetFacade(dispatcher);
    }

    void SetUp() override
    {
        MailWorld::SetUp();
        // A skip raised in the base's SetUp only leaves that function, so it has to be checked
        // here before the casebook is started.
        if (IsSkipped())
            return;
        m_casebook.Start({kEmbeddedServerName, m_anna, m_annaUserId, m_annaDataId, m_norrby, m_marta, m_primary});
        m_module = std::make_unique<TZVMSGTestData>(nullptr, m_bus);
        m_module->SetParty(&m_casebook.party);
        // Commands the module issues are collected as text in m_executed.
        m_module->SetOnExecuteCommand([this](QObject*, const QString& text) { m_executed << text; });
    }

    void TearDown() override
    {
        // The module was given a pointer to the casebook's party, so it goes before the casebook
        // ends.
        m_module.reset();
        m_casebook.End();
        MailWorld::TearDown();
    }

    // Party and module are handed over before the events are created and the frame is initialized.
    // The frame counts as an open bench until the returned pointer is released.
    std::unique_ptr<TfrmMSGTestOverView> OpenBench()
    {
        auto frame = std::make_unique<TfrmMSGTestOverView>(nullptr, m_bus);
        frame->SetParty(&m_casebook.party);
        frame->SetDataModule(m_module.get());
        frame->CreateEvents();
        frame->InitializeFrame();
        return frame;
    }

    // Delivers the events queued for m_bus alone, without running an event loop.
    void DrainBus() { QCoreApplication::sendPostedEvents(&m_bus); }

    test::CasebookPartySession m_casebook;
    TZVBusDispatcher m_bus;
    std::unique_ptr<TZVMSGTestData> m_module;
    QStringList m_executed;
    test::ScriptedDialogs m_dialogs;
};

TEST_P(TestBenchTest, TheContainerFlagsMakeLeavingAndClosingAsk)
{
    EXPECT_TRUE(m_module->CanCloseParty());
    EXPECT_TRUE(m_module->CanChangeParty());
    EXPECT_TRUE(m_dialogs.Calls().empty());

    m_module->DoModuleNotify(TZVMSGTestData::kForbidClose);
    m_module->DoModuleNotify(TZVMSGTestData::kForbidChange);
    // The answers are used in order: No goes to the close question and Yes to the change question,
    // so the first call returns false and the second true.
    m_dialogs.AnswerMessage(mrNo).AnswerMessage(mrYes);
    EXPECT_FALSE(m_module->CanCloseParty());
    EXPECT_TRUE(m_module->CanChangeParty());
    ASSERT_EQ(m_dialogs.Calls().size(), 2u);
    EXPECT_EQ(m_dialogs.Calls()[0].text, QStringLiteral("Close Container ?"));
    EXPECT_EQ(m_dialogs.Calls()[1].text, QStringLiteral("Change Container ?"));

    m_module->DoModuleNotify(TZVMSGTestData::kAllowClose);
    EXPECT_TRUE(m_module->CanCloseParty());
    // The count stays at 2 because the close flag is cleared again and no third question was
    // asked.
    EXPECT_EQ(m_dialogs.Calls().size(), 2u);
}

TEST_P(TestBenchTest, TicksPostThePrivateMessageOnlyWhileABenchIsOpen)
{
    BenchBusRecorder recorder(m_bus);
    m_module->NotifyTimer();
    DrainBus();
    EXPECT_TRUE(recorder.messages.isEmpty());
    {
        auto bench = OpenBench();
        EXPECT_EQ(m_module->OpenBenchCount(), 1);
        m_module->NotifyTimer();
        DrainBus();
        // One tick reaches both listeners: the recorder hears it as notify:1 and the bench logs
        // the same value with miNone as the sender.
        EXPECT_EQ(recorder.messages, QStringList{QStringLiteral("notify:1")});
        EXPECT_TRUE(bench->LogLines().contains(QStringLiteral("miNone|1|PrivateUpDate")));
    }
    EXPECT_EQ(m_module->OpenBenchCount(), 0);
    // If this surplus decrement took the count to -1, the next bench opened would only bring it
    // back to 0 and ticks would stay silent.
    m_module->AdjustBenchCount(false);
    EXPECT_EQ(m_module->OpenBenchCount(), 0) << "never below 0";
    m_module->NotifyTimer();
    DrainBus();
    // The one message is the earlier tick's; the tick after the bench closed added nothing.
    EXPECT_EQ(recorder.messages.size(), 1);
}

TEST_P(TestBenchTest, ABenchHearsItsOwnPostsOnlyWhenAskedAndEveryModuleWithMiAll)
{
    auto sender = OpenBench();
    auto listener = OpenBench();
    sender->DataRowField().setText(QStringLiteral("42"));
    sender->SendUpdate();
    DrainBus();
    EXPECT_EQ(listener->LogLines(), QStringList{QStringLiteral("miTest|42|Update")});
    EXPECT_TRUE(sender->LogLines().isEmpty()) << "its own post is not heard";

    // This option makes a bench hear its own posts. The log checked below holds one line, so the
    // update sent before the click is not delivered afterwards.
    sender->Option(QStringLiteral("CheckBox8")).click();
    sender->SendUpdate();
    DrainBus();
    EXPECT_EQ(sender->LogLines(), QStringList{QStringLiteral("miTest|42|Update")});

    // A further endpoint on the same bus that posts as miMail, so its rows come from a module the
    // listener is not set to hear.
    TZVApplicationEvents other(*listener, m_bus);
    other.SetModuleId(TModuleID::miMail);
    other.SetEnabled(true);
    // The sender's updates are in this log by now and would hide whether the mail row was heard.
    listener->ClearLog();
    other.PostDataRowChanged(7);
    DrainBus();
    EXPECT_TRUE(listener->LogLines().isEmpty()) << "another module's row is not heard";
    listener->ListenModule().setCurrentText(QStringLiteral("miAll"));
    listener->ApplyListeningOptions();
    EXPECT_EQ(listener->Caption(), QStringLiteral("MSG_TEST-miAll"));
    other.PostDataRowChanged(7);
    DrainBus();
    // Only the second post of row 7 is logged; the one sent before the switch to miAll stays
    // unheard.
    EXPECT_EQ(listener->LogLines(), QStringList{QStringLiteral("miMail|7|Update")});
}

TEST_P(TestBenchTest, TheModuleTableChecksEveryIdAndTheSettingsPathIsWritten)
{
    auto bench = OpenBench();
    bench->LoadModuleTable();
    // Column 2 holds the id's name, column 0 its number, column 1 the result of the check and
    // column 4 the data module found for it.
    const QList<QTreeWidgetItem*> mail = bench->ModuleTable().findItems(QStringLiteral("miMail"), Qt::MatchExactly, 2);
    ASSERT_EQ(mail.size(), 1);
    EXPECT_EQ(mail[0]->text(0), QStringLiteral("107"));
    EXPECT_EQ(mail[0]->text(1), QStringLiteral("OK"));
    EXPECT_EQ(mail[0]->text(4), QStringLiteral("TDataModule -- MISSING!!")) << "no mail module is open here";
    // miAll can be chosen for listening but gets no row in the table.
    EXPECT_TRUE(bench->ModuleTable().findItems(QStringLiteral("miAll"), Qt::MatchExactly, 2).isEmpty());

    // The fields are reached by object name, so renaming them in the frame makes findChild return
    // null here.
    bench->findChild<QLineEdit*>(QStringLiteral("edtRegistPath"))->setText(QStringLiteral("Bench\\Probe"));
    bench->findChild<QLineEdit*>(QStringLiteral("edtRegistData"))->setText(QStringLiteral("written"));
    bench->CreateRegistPath();
    const TRegItem* probe = nullptr;
    // This has to be an ASSERT, because probe is null until TryFind succeeds and is dereferenced
    // next.
    ASSERT_TRUE(m_casebook.session.Settings()->TryFind(QStringLiteral("Bench\\Probe"), probe));
    EXPECT_EQ(probe->Value().toString(), QStringLiteral("written"));
}

INSTANTIATE_TEST_SUITE_P(Backends, TestBenchTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
