#include "IntegrationBus.h"
#include "MainWindowFixture.h"
#include "MainWindowLink.h"
#include "ModalDialogs.h"
#include "VerifyMultiClose.h"
#include "XmlDocument.h"
#include "XmlNode.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>

namespace qor::test {
namespace {

constexpr auto kStandInConnection = "intsrv-stand-in";

// The integration server's side of the link as far as the client's state goes: it answers the
// client's calls and keeps the states the client sends. No event client listens unless told.
class StateRecorder final : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kavlen.Qor.IQorMainServer")

public:
    QStringList states;
    bool eventClientListens = false;

public slots:
    QString IntSrvVersion() { return IntegrationVersion(); }
    void Subscribe() {}
    void ShutDown() {}
    bool ClientConnected() { return eventClientListens; }
    void SetState(const QString& state) { states.append(state); }
};

// The main window logged in through the login dialog with its integration link on a session bus
// of the suite's own, where the stand-in holds the integration server's name.
class MainWindowLinkTest : public ModalDialogTest {
protected:
    static void SetUpTestSuite()
    {
        ModalDialogTest::SetUpTestSuite();
        s_bus.emplace();
        s_bus->start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (!s_bus->waitForStarted() || !s_bus->waitForReadyRead())
            return;
        s_address = QString::fromUtf8(s_bus->readLine()).trimmed();
        qputenv("DBUS_SESSION_BUS_ADDRESS", s_address.toUtf8());
    }
    static void TearDownTestSuite()
    {
        QDBusConnection::disconnectFromBus(QLatin1String(kStandInConnection));
        s_bus.reset();
        ModalDialogTest::TearDownTestSuite();
    }

    void SetUp() override
    {
        if (s_address.isEmpty())
            GTEST_SKIP() << "dbus-daemon could not be started";
        ModalDialogTest::SetUp();
        QDBusConnection standIn = QDBusConnection::connectToBus(s_address, QLatin1String(kStandInConnection));
        ASSERT_TRUE(standIn.registerService(QLatin1String(intbus::kIntSrvService)));
        ASSERT_TRUE(standIn.registerObject(QLatin1String(intbus::kMainServerPath), &m_recorder, QDBusConnection::ExportAllSlots));
    }
    void TearDown() override
    {
        m_link.reset();
        QDBusConnection standIn{QLatin1String(kStandInConnection)};
        standIn.unregisterObject(QLatin1String(intbus::kMainServerPath));
        standIn.unregisterService(QLatin1String(intbus::kIntSrvService));
        ModalDialogTest::TearDown();
    }

    // The link is made before the login, as the program makes it. The calls to the integration
    // server wait in a run loop of their own, hence the modal dialog test's base.
    void LinkAndLogIn()
    {
        m_link = std::make_unique<TMainWindowLink>(Window());
        ASSERT_TRUE(m_link->Link().IsConnected());
        ShowAndLogIn(QStringLiteral("anna"));
        QCoreApplication::sendPostedEvents();
    }

    QString LastState(const char* path) const
    {
        if (m_recorder.states.isEmpty())
            return QStringLiteral("<no state>");
        const XmlDocument state = XmlDocument::ParseText(m_recorder.states.last());
        return state.Root().EvaluateString(QString::fromLatin1(path));
    }

    // The kind and journal status of every state sent, "J:NEW" say.
    QStringList PartyStatuses() const
    {
        QStringList statuses;
        for (const QString& text : m_recorder.states) {
            const XmlDocument state = XmlDocument::ParseText(text);
            statuses.append(state.Root().EvaluateString(QStringLiteral("PARTY/@type")) + u':' +
                            state.Root().EvaluateString(QStringLiteral("PARTY/JOURNAL/STATUS")));
        }
        return statuses;
    }

    StateRecorder m_recorder;
    std::unique_ptr<TMainWindowLink> m_link;

    static inline std::optional<QProcess> s_bus;
    static inline QString s_address;
};

// The program test logs in without the dialog; after the dialog the last state must name the
// user and the unit too, although no event client listens yet.
TEST_F(MainWindowLinkTest, TheStateAfterADialogLoginNamesTheUserAndTheUnit)
{
    ASSERT_NO_FATAL_FAILURE(LinkAndLogIn());
    ASSERT_FALSE(m_recorder.states.isEmpty());
    EXPECT_EQ(LastState("HEAD/USER/NAME"), FrameData()->LoginUser().Name());
    EXPECT_FALSE(LastState("HEAD/USER/NAME").isEmpty());
    EXPECT_EQ(LastState("HEAD/USER/LOGINNAME"), QStringLiteral("anna"));
    EXPECT_EQ(LastState("HEAD/UNIT/ID"), QString::number(Window().UserRec().unitId));
    EXPECT_EQ(LastState("PARTY/@type"), QStringLiteral("U")) << "My work is the active party";
}

// A casebook shown for the first time goes to the integration server as a new one, a shown
// again one and a changed care provider as idle; My work is never new.
TEST_F(MainWindowLinkTest, ACasebookShownTheFirstTimeGoesAsNewAndLaterChangesAsIdle)
{
    ASSERT_NO_FATAL_FAILURE(LinkAndLogIn());
    m_recorder.eventClientListens = true;
    const auto run = [this](const std::function<void()>& act) {
        m_recorder.states.clear();
        act();
        QCoreApplication::sendPostedEvents();
        return PartyStatuses();
    };

    const QStringList opened = run([this] { Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta)); });
    EXPECT_EQ(opened, (QStringList{"J:NEW", "J:IDLE"})) << "shown, then switched to: in the order of the events";
    const QStringList switched = run([this] { Trigger("act03ToggleStart_patient"); });
    EXPECT_FALSE(switched.isEmpty());
    EXPECT_FALSE(switched.join(u',').contains(QStringLiteral("NEW"))) << switched.join(u',').toStdString();
    const QStringList back = run([this] { Trigger("act03ToggleStart_patient"); });
    EXPECT_FALSE(back.isEmpty());
    EXPECT_FALSE(back.join(u',').contains(QStringLiteral("NEW"))) << "the casebook was shown before";

    const QStringList careProvider = run([this] {
        ApplicationBus().Post(WM_WORKFOR_CHANGED, 200, reinterpret_cast<qintptr>(&Window().ActiveContainer()->Party()));
    });
    EXPECT_EQ(careProvider, QStringList{QStringLiteral("J:IDLE")});
}

// A closing casebook goes to the integration server with its own party as closed while the
// client stays idle, and the modules hear of it through 1062.
TEST_F(MainWindowLinkTest, AClosingCasebookGoesAsClosedWithItsParty)
{
    ASSERT_NO_FATAL_FAILURE(LinkAndLogIn());
    m_recorder.eventClientListens = true;
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    QCoreApplication::sendPostedEvents();
    m_recorder.states.clear();
    m_busPosts.clear();
    Window().ExecuteCommand(QStringLiteral("[CLOSE_JOURNAL]"));
    ASSERT_EQ(Window().ContainerCount(), 1);
    ASSERT_FALSE(m_recorder.states.isEmpty());
    const XmlDocument closing = XmlDocument::ParseText(m_recorder.states.first());
    EXPECT_EQ(closing.Root().EvaluateString(QStringLiteral("PARTY/JOURNAL/STATUS")), QStringLiteral("CLOSE"));
    EXPECT_EQ(closing.Root().EvaluateString(QStringLiteral("HEAD/QorSTATUS")), QStringLiteral("IDLE"));
    EXPECT_EQ(closing.Root().EvaluateString(QStringLiteral("PARTY/PATIENT/ID")), QString::number(m_maerta));
    EXPECT_EQ(closing.Root().EvaluateString(QStringLiteral("PARTY/JOURNAL/ID")), QString::number(m_primaryCare));
    QCoreApplication::sendPostedEvents();
    const auto told = std::find_if(m_busPosts.cbegin(), m_busPosts.cend(),
                                   [](const BusPost& post) { return post.msg == WM_INTSRV_PARTY_CHANGED; });
    ASSERT_NE(told, m_busPosts.cend());
    EXPECT_EQ(told->lParam, m_primaryCare) << "the closing party's casebook type";
    EXPECT_EQ(PartyStatuses(), (QStringList{"J:CLOSE", "U:IDLE"})) << "then My work is the party shown";
}

// "[UNIT]" arrives translated; the session moves and the state tells the new unit.
TEST_F(MainWindowLinkTest, AUnitCommandMovesTheSessionAndTheStateTellsTheUnit)
{
    ASSERT_NO_FATAL_FAILURE(LinkAndLogIn());
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    const int riga = IdOf("SELECT unit_id FROM units WHERE name = :name", QString::fromUtf8("Rīgas ģimenes ārstu prakse"));
    const int oesterby = IdOf("SELECT unit_id FROM units WHERE name = :name", QString::fromUtf8("Lægehuset Østerby"));
    struct Case {
        QString command;
        int result;
        int unitAfter;
    };
    const Case cases[] = {
        {QStringLiteral("UnitID=%1;UnitName=Riga;").arg(riga), 0, riga},
        {QStringLiteral("UnitID=%1;UnitName=Østerby;").arg(oesterby), 5, riga},
        {QStringLiteral("UnitID=x;UnitName=Riga;"), 1, riga},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(m_link->ExecuteLinkCommand(test.command), test.result) << test.command.toStdString();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(Window().UserRec().unitId, test.unitAfter) << test.command.toStdString();
        EXPECT_EQ(LastState("HEAD/UNIT/ID"), QString::number(test.unitAfter)) << test.command.toStdString();
    }
    EXPECT_EQ(Window().ContainerCount(), 1) << "the casebook closed";
}

// A unit change is refused before anything closes while a casebook holds unsaved changes: the
// casebooks after it stay open and nobody is asked about the changed frame.
TEST_F(MainWindowLinkTest, AUnitCommandWhileAFrameHoldsUnsavedChangesIsRefusedAndClosesNothing)
{
    ASSERT_NO_FATAL_FAILURE(LinkAndLogIn());
    OpenModifiedFrame(m_primaryCare, m_maerta);
    Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));
    const int containers = Window().ContainerCount();
    const int unitBefore = Window().UserRec().unitId;
    const int riga = IdOf("SELECT unit_id FROM units WHERE name = :name", QString::fromUtf8("Rīgas ģimenes ārstu prakse"));
    ASSERT_NE(riga, unitBefore);

    EXPECT_EQ(m_link->ExecuteLinkCommand(QStringLiteral("UnitID=%1;UnitName=Riga;").arg(riga)), ecRefused);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Window().ContainerCount(), containers);
    EXPECT_EQ(Window().UserRec().unitId, unitBefore);
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no question about the changed frame";
    EXPECT_TRUE(Window().ContainerAt(1)->HasModifiedFrames());
}

// A module command from outside runs in the party the integration server was told of: in My work
// or in the casebook shown, without asking for a patient.
TEST_F(MainWindowLinkTest, AModuleCommandFromOutsideRunsInTheShownPartyWithoutAskingForAPatient)
{
    ASSERT_NO_FATAL_FAILURE(LinkAndLogIn());
    const QString command = QStringLiteral("[OPEN;%1;OV;]").arg(ModuleIDToInt(TModuleID::miLab));
    for (const bool casebook : {false, true}) {
        if (casebook)
            Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
        QCoreApplication::sendPostedEvents();
        const int shown = Window().ActiveIndex();
        const int containers = Window().ContainerCount();
        int answer = ecNothingDone;
        EXPECT_FALSE(ShowsModal([&] { answer = m_link->Link().HandleExecute(command); })) << casebook;
        EXPECT_EQ(answer, ecDone) << casebook;
        EXPECT_EQ(Window().ActiveIndex(), shown) << casebook;
        EXPECT_EQ(Window().ContainerCount(), containers) << casebook;
    }
}

TEST_F(MainWindowLinkTest, AJournalCommandAnswersWhetherTheCasebookCouldBeOpened)
{
    ASSERT_NO_FATAL_FAILURE(LinkAndLogIn());
    const struct {
        const char* name;
        QString command;
        int answer;
        int containers; // added
    } cases[] = {
        {"no such patient", QStringLiteral("[JOURNAL;%1;I;999999;N]").arg(m_primaryCare), ecInvalid, 0},
        {"a casebook type the unit has no access to", QStringLiteral("[JOURNAL;%1;I;%2;N]").arg(m_almenPraksis).arg(m_maerta),
         ecRefused, 0},
        {"a casebook that opens", QStringLiteral("[JOURNAL;%1;I;%2;N]").arg(m_primaryCare).arg(m_maerta), ecDone, 1},
        {"the same casebook again", QStringLiteral("[JOURNAL;%1;I;%2;N]").arg(m_primaryCare).arg(m_maerta), ecDone, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int containers = Window().ContainerCount();
        int answer = ecNothingDone;
        EXPECT_FALSE(ShowsModal([&] { answer = m_link->Link().HandleExecute(c.command); }));
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(Window().ContainerCount(), containers + c.containers);
        EXPECT_TRUE(m_dialogs.Calls().empty());
    }
}

TEST_F(MainWindowLinkTest, ACommandWhileTheCloseCasebookDialogIsOpenAnswersBusyAndShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(LinkAndLogIn());
    Window().ExecuteCommand(OpenCommand(m_primaryCare, m_maerta));
    Window().ExecuteCommand(OpenCommand(m_childHealth, m_maerta));
    const int containers = Window().ContainerCount();
    const QString casebook = QStringLiteral("%1;I;%2;N]").arg(m_schoolHealth).arg(m_maerta);
    const QStringList commands{QStringLiteral("[JOURNAL;") + casebook, QStringLiteral("[TRY_JOURNAL;") + casebook,
                               QStringLiteral("[NO_SUCH_COMMAND]")};
    QList<int> answers;
    OnNextModal<TfrmVerifyMultiClose>([&](TfrmVerifyMultiClose& dialog) {
        for (const QString& command : commands)
            answers << m_link->Link().HandleExecute(command);
        dialog.reject();
    });
    Window().ExecuteCommand(QStringLiteral("[CLOSE_JOURNAL]"));

    EXPECT_EQ(answers, (QList<int>{ecBusy, ecBusy, ecBusy}));
    EXPECT_TRUE(m_dialogs.Calls().empty()) << "no message while the dialog is open";
    EXPECT_EQ(Window().ContainerCount(), containers);
}

} // namespace
} // namespace qor::test

#include "MainWindowLinkTest.moc"
