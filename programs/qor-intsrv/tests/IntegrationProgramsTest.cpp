/*
 * Runs the integration server and the client as real processes on a private message bus and drives
 * them as an outside program would. One World serves the whole suite: it seeds the demo database,
 * then starts the bus, the server, the event sink and the client, in that order. The tests
 * therefore share the client's open casebook, its unit and the files written so far, and some rely
 * on what an earlier test left open. Effects that come after a call has returned are awaited with
 * WaitFor, then checked in the server's state, the database or the written files.
 */
#include "AppFolders.h"
#include "Database.h"
#include "IntSrvBusCalls.h"
#include "IntegrationBus.h"
#include "QtPrinters.h"
#include "ScopedEnv.h"
#include "SessionFacadeOperations.h"
#include "SilentDemoLogin.h"
#include "SqlQuery.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace qor {
namespace {

// Goes both into the prepared database and into the environment of the started programs; the two
// must agree for the silent login.
constexpr auto kPassword = "integration-pw";
// An upper limit, not a delay: WaitFor returns as soon as its condition holds.
constexpr int kWaitMSecs = 60000;
// The name Qt keeps the connection under, apart from the user's own session bus. Bus() finds the
// connection by it.
constexpr auto kTestBus = "integration-test-bus";

// Counts the events the integration server sends this program's sink.
class EventRecorder : public QObject {
    Q_OBJECT

public:
    // Only ever grows, so a test that waits for a new event compares it with the value it noted
    // beforehand.
    int stateChanges = 0;
    QStringList dataEvents;

public slots:
    // Found by the name and parameter types in ConnectSink's SLOT() texts. A slot renamed only
    // here still compiles, but its connection fails at run time.
    void OnStateChange() { ++stateChanges; }
    void OnNewData(int moduleId, int dataId) { dataEvents << QStringLiteral("new %1 %2").arg(moduleId).arg(dataId); }
};

// Runs the event loop until the condition holds; false when the time ran out first.
bool WaitFor(const std::function<bool()>& condition, int msecs = kWaitMSecs)
{
    const QDeadlineTimer deadline(msecs);
    // The condition is tested before the deadline, so one that already holds succeeds at once, and
    // one that comes true during the last round still counts.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Bus signals and the output of the child processes are delivered by the event loop; a
        // plain sleep here would leave the conditions waiting for them false.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// A private session bus with the integration server, the client logged in silently on its
// embedded server, and this program as an event client of the integration server.
class IntegrationProgramsTest : public ::testing::Test {
protected:
    // Made once for all tests, so what one test changes in the client or the database is still
    // there for the next.
    static void SetUpTestSuite() { s_world = std::make_unique<World>(); }
    // Left to static destruction, the processes and the bus connection would be taken down only
    // after main has returned.
    static void TearDownTestSuite() { s_world.reset(); }

    struct World {
        // Declared first and so destroyed last: the folder with the database and the programs'
        // files is removed after the process objects are gone.
        QTemporaryDir home;
        // Empty means that no bus came up. The constructor then stops early, the destructor asks
        // the bus nothing and SetUp skips the tests.
        QString busAddress;
        QProcess bus;
        QProcess intSrv;
        QProcess client;
        // Collected over the whole suite and never cleared, so a search in it also finds what an
        // earlier test provoked.
        QByteArray intSrvErrors;
        QByteArray clientErrors;
        EventRecorder events;
        // Stays 0 when the database has no living patient; the casebook test asserts on this
        // before it builds a command.
        int patientId = 0;
        QString patientName;
        QString userName;
        int journalTypeId = 0;
        QString journalTypeName;
        int otherUnitId = 0; // an active unit of the user besides the default one
        QString otherUnitName;
        // The number of rows the report query must return, counted once before the programs start.
        int reportPatients = 0;
        int addressId = 0;
        QString databaseUrl;
        // Module ids by name, both those of the demo database and those added here. A name not in
        // the map gives id 0.
        QMap<QString, int> modules;
        // Set only by the last step of the constructor, so it stays false whichever start-up step
        // failed or ran out of time.
        bool ready = false;

        World()
        {
            // The client logs in silently as it starts, so the account and the modules must be in
            // the database before any program runs.
            PrepareDatabase();
            StartBus();
            if (busAddress.isEmpty())
                return;
            Start(intSrv, QStringLiteral(QOR_INTSRV_PROGRAM));
            // Each call takes all that is buffered, so output that came before this connection is
            // picked up together with the next.
            QObject::connect(&intSrv, &QProcess::readyReadStandardError,
                             [this] { intSrvErrors += intSrv.readAllStandardError(); });
            // ConnectSink calls the server, so the server's name must be on the bus first. If it
            // does not appear in time, the client is never started.
            if (!WaitFor(
                    [this] { return Bus().interface()->isServiceRegistered(QLatin1String(intbus::kIntSrvService)).value(); }))
                return;
            // Connected before the client starts, so that the state changes of its login are
            // counted; the first test waits for one.
            ConnectSink();
            QObject::connect(&client, &QProcess::readyReadStandardError,
                             [this] { clientErrors += client.readAllStandardError(); });
            Start(client, QStringLiteral(QOR_PROGRAM));
            // Logged in with "My work" shown: the state holds the session's party.
            ready = WaitFor([this] {
                // The login flag alone is not enough, since tests read the state that the client
                // sends to the server. "U" as the party type shows that this state has arrived.
                return Call(intbus::kServerPath, intbus::kServerInterface, "QorLoggedIn").toBool() &&
                       Parse(QStringLiteral("<#PARTY_TYPE>")) == QLatin1String("U");
            });
        }

        ~World()
        {
            const QString runner = QLatin1String(intbus::kExtCommonService);
            // The runner is not a child process of this object, so its process id is asked of the
            // bus, and before the server is killed, as the runner may leave the bus after that. A
            // name nobody owns gives 0.
            const uint runnerPid = busAddress.isEmpty() ? 0 : Bus().interface()->servicePid(runner).value();
            for (QProcess* process : {&client, &intSrv}) {
                process->kill();
                process->waitForFinished(kWaitMSecs);
            }
            // The test for 0 matters: kill with process id 0 signals the caller's whole process
            // group, this test program included.
            if (runnerPid != 0)
                QProcess::execute(QStringLiteral("kill"), {QString::number(runnerPid)});
            // Qt keeps a named connection until it is disconnected. A World made later in the same
            // process would otherwise get this dead connection instead of one to its own bus.
            QDBusConnection::disconnectFromBus(QLatin1String(kTestBus));
            bus.kill();
            bus.waitForFinished(kWaitMSecs);
        }

        // Makes a handle to the connection StartBus opened under this name; it opens nothing
        // itself.
        QDBusConnection Bus() const { return QDBusConnection(QLatin1String(kTestBus)); }

        // Starts from this process's own environment, so the search path and the like still apply,
        // and then overrides what must differ. Call it after StartBus, as it copies the bus
        // address.
        QProcessEnvironment Environment() const
        {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("QOR_HOME"), home.path());
            // Temporary files land in the suite's folder as well and disappear with it.
            environment.insert(QStringLiteral("TMPDIR"), home.path());
            environment.insert(QStringLiteral("QOR_DEMO_PASSWORD"), QString::fromLatin1(kPassword));
            // Lets the programs create their windows on a machine without a display.
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            // Nobody can answer a dialog here. The visit note test relies on this: its question
            // takes the default answer.
            environment.insert(QStringLiteral("QOR_NONINTERACTIVE"), QStringLiteral("1"));
            environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
            // Turns on the information messages of the categories that begin with "qor.", so that
            // Log() can show how far the programs came.
            environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qor.*.info=true"));
            return environment;
        }

        void Start(QProcess& process, const QString& program) const
        {
            // A process takes its environment at the start, so this has to come before start().
            process.setProcessEnvironment(Environment());
            process.start(program, {});
            process.waitForStarted(kWaitMSecs);
        }

        void StartBus()
        {
            // Without --nofork the daemon would detach itself, and killing the child process in
            // the destructor would not stop it. The address goes to standard output, where it is
            // read below.
            bus.start(QStringLiteral("dbus-daemon"),
                      {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
            if (!bus.waitForStarted(kWaitMSecs) || !bus.waitForReadyRead(kWaitMSecs))
                return;
            // The line read includes its line end, which would spoil the address, hence the
            // trimming.
            busAddress = QString::fromUtf8(bus.readLine()).trimmed();
            QDBusConnection::connectToBus(busAddress, QLatin1String(kTestBus));
        }

        // The demo database with anna signed on as this account, a demo patient to open and
        // modules that must be refused.
        void PrepareDatabase()
        {
            // Kept in a member because some tests open the database themselves to check what the
            // programs wrote.
            databaseUrl = QStringLiteral("sqlite:") + test::PrepareSilentDemoLogin(home.path(), QString::fromLatin1(kPassword));
            Database database(databaseUrl);

            // Takes the lowest casebook type that the account's default unit has access to at
            // level 2 or above. No row gives 0, which the casebook test catches.
            journalTypeId = SqlQuery(database,
                                     QStringLiteral(
                                         "SELECT a.journal_type_id FROM journal_type_access a "
                                         "JOIN user_units u ON u.unit_id = a.unit_id JOIN users s ON s.user_id = u.user_id "
                                         "WHERE s.login_name = :account AND u.default_unit = TRUE AND a.access_level >= 2 "
                                         "ORDER BY a.journal_type_id LIMIT 1"))
                                .Bind(QStringLiteral("account"), ProcessAccountName())
                                .ExecScalar()
                                .toInt();
            // A user can have several rows here; the one with the highest id counts, and its name
            // is what <#USER_NAME> must be filled with.
            userName = SqlQuery(database, QStringLiteral("SELECT d.name FROM user_data d JOIN users u ON u.user_id = d.user_id "
                                                         "WHERE u.login_name = :account ORDER BY d.user_data_id DESC LIMIT 1"))
                           .Bind(QStringLiteral("account"), ProcessAccountName())
                           .ExecScalar()
                           .toString();
            // The order by id makes the choice the same in each run on the same data.
            SqlQuery patient(database, QStringLiteral("SELECT patient_id, name FROM patients WHERE deceased = FALSE "
                                                      "ORDER BY patient_id LIMIT 1"));
            patient.Exec();
            if (patient.Next()) {
                patientId = patient.Value(0).toInt();
                patientName = patient.Value(1).toString();
            }
            const QString runner = QLatin1String(intbus::kExtCommonClassID);
            // The CREATE element is never closed, so reading the template as XML fails before any
            // file name or script is looked at.
            AddModule(database, "Bad template", runner, "<QorINSCOMDOC><CREATE>");
            // The XML is well-formed, but the script breaks off inside its parameter list, so the
            // failure comes only when the script is compiled. The escaped &lt; and &gt; give the
            // parser back "<#Qor_APPDATAPATH>" as plain text instead of a tag.
            AddModule(database, "Bad script", runner,
                      "<QorINSCOMDOC><CREATE><FILENAME>&lt;#Qor_APPDATAPATH&gt;bad-script.txt</FILENAME>"
                      "<DATA>/*Broken(1)*/</DATA></CREATE><FUNCTIONS><FUNCTION><NAME>Broken</NAME>"
                      "<SC_CODE>&lt;SCRIPT LANGUAGE=JavaScript&gt; function Broken( {</SC_CODE></FUNCTION></FUNCTIONS>"
                      "</QorINSCOMDOC>");
            // The name is an absolute path outside the user's folder, so the refusal has to come
            // when the file is to be written.
            AddModule(database, "Forbidden file", runner,
                      "<QorINSCOMDOC><CREATE><FILENAME>/etc/qor-forbidden-&lt;#PATIENT_ID&gt;.txt</FILENAME>"
                      "<DATA>x</DATA></CREATE></QorINSCOMDOC>");
            // The template is well-formed; it is the class id, which belongs to no installed
            // module, that must stop this one.
            AddModule(database, "Not installed", QStringLiteral("{00000000-0000-0000-0000-000000000001}"), "<QorINSCOMDOC/>");
            // A script that runs the demo report plug-in's query through the integration server.
            AddModule(database, "Report query", runner,
                      "<QorINSCOMDOC><CREATE><FILENAME>&lt;#Qor_APPDATAPATH&gt;report-query.txt</FILENAME>"
                      "<DATA>/*Everybody()*/</DATA></CREATE><FUNCTIONS><FUNCTION><NAME>Everybody</NAME>"
                      "<SC_CODE>&lt;SCRIPT LANGUAGE=JavaScript&gt; function Everybody() {"
                      " var rows = ExecuteQuery('{5B0F1C52-8D7A-4E0B-9E43-2A61C0D7F3B9}', 'Patients',"
                      " 'FromYear=1800\\r\\nToYear=2200\\r\\nSex=A'); Succeeded();"
                      " return rows.length + ':' + rows[0].Name; }</SC_CODE></FUNCTION></FUNCTIONS></QorINSCOMDOC>");
            // Read by the id chosen above, so that a test can name the same casebook once by
            // number and once by name.
            journalTypeName = SqlQuery(database, QStringLiteral("SELECT name FROM journal_types WHERE journal_type_id = :id"))
                                  .Bind(QStringLiteral("id"), journalTypeId)
                                  .ExecScalar()
                                  .toString();
            // MIN over an empty table is NULL and reads as 0, which the message test rejects.
            addressId = SqlQuery(database, QStringLiteral("SELECT MIN(address_id) FROM addresses")).ExecScalar().toInt();
            // Only an active unit other than the default one will do, as the unit test has to see
            // the session really move. The id stays 0 if the user has no such unit.
            SqlQuery otherUnit(database,
                               QStringLiteral("SELECT n.unit_id, n.name FROM user_units u JOIN units n ON n.unit_id = u.unit_id "
                                              "JOIN users s ON s.user_id = u.user_id WHERE s.login_name = :account "
                                              "AND u.default_unit = FALSE AND n.active ORDER BY n.unit_id LIMIT 1"));
            otherUnit.Bind(QStringLiteral("account"), ProcessAccountName()).Exec();
            if (otherUnit.Next()) {
                otherUnitId = otherUnit.Value(0).toInt();
                otherUnitName = otherUnit.Value(1).toString();
            }
            SqlQuery(database, QStringLiteral("UPDATE unit_addresses SET eid = '7350000000011' WHERE eid = '' AND unit_id IN "
                                              "(SELECT u.unit_id FROM user_units u JOIN users s ON s.user_id = u.user_id "
                                              "WHERE s.login_name = :account)"))
                .Bind(QStringLiteral("account"), ProcessAccountName())
                .Exec();
            // Applies the conditions the report's result is compared against: patients with a
            // birth date, without the report's test patients. Adding patients after this point
            // would make the figure wrong.
            SqlQuery everybody(database, QStringLiteral("SELECT COUNT(*) FROM patients WHERE birth_date IS NOT NULL "
                                                        "AND patient_id NOT IN (SELECT patient_id FROM report_test_patients)"));
            reportPatients = everybody.ExecScalar().toInt();
            // Read after the inserts, because the database assigns the ids. It also collects the
            // demo's own modules, which tests run by name.
            SqlQuery ids(database, QStringLiteral("SELECT name, ext_module_id FROM ext_modules"));
            ids.Exec();
            while (ids.Next())
                modules.insert(ids.Value(0).toString(), ids.Value(1).toInt());
        }

        // The texts are bound, not pasted into the statement, so the quotes in the script
        // templates need no escaping.
        static void AddModule(Database& database, const char* name, const QString& classId, const char* templateText)
        {
            SqlQuery(database,
                     QStringLiteral("INSERT INTO ext_modules (name, class_id, template) VALUES (:name, :class, :template)"))
                .Bind(QStringLiteral("name"), QString::fromLatin1(name))
                .Bind(QStringLiteral("class"), classId)
                .Bind(QStringLiteral("template"), QString::fromLatin1(templateText))
                .Exec();
        }

        void ConnectSink()
        {
            const QString service = QLatin1String(intbus::kIntSrvService);
            const QString path = QLatin1String(intbus::kEvent2Path);
            const QString events = QLatin1String(intbus::kEventEvents2Interface);
            // The subscriptions come before the Connect call below, so an event sent right after
            // Connect is not lost. The local text "events" hides the member of that name, hence
            // this->events.
            Bus().connect(service, path, events, QStringLiteral("OnStateChange"), &this->events, SLOT(OnStateChange()));
            Bus().connect(service, path, events, QStringLiteral("OnNewData"), &this->events, SLOT(OnNewData(int, int)));
            Call(intbus::kEvent2Path, intbus::kEvent2Interface, "Connect");
        }

        // Gives back the whole reply, for tests that must see whether a call was refused and under
        // which error name.
        QDBusMessage CallMessage(const char* path, const char* interface, const char* member,
                                 const QVariantList& arguments = {}) const
        {
            QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(intbus::kIntSrvService), QLatin1String(path),
                                                               QLatin1String(interface), QLatin1String(member));
            call.setArguments(arguments);
            return CallServingEvents(Bus(), call, kWaitMSecs);
        }

        // Keeps only the first value of the reply. A reply without values gives an invalid
        // QVariant, which reads as 0, false or an empty text, so use CallMessage where a refusal
        // is expected.
        QVariant Call(const char* path, const char* interface, const char* member, const QVariantList& arguments = {}) const
        {
            return CallMessage(path, interface, member, arguments).arguments().value(0);
        }

        // Has the server fill the marks of a text from its current state:
        // "<#PATIENT_ID>|<#JOURNAL_ID>" comes back as two numbers when a casebook is open. Most
        // tests observe the client this way.
        QString Parse(const QString& text) const
        {
            return Call(intbus::kServerPath, intbus::kServerInterface, "Parse", {text}).toString();
        }
        // Returns the server's result code. The tests meet 0 for a command carried out, 1 for one
        // refused, 3 for a casebook that is already active and 5 for a casebook name that is not
        // found.
        int Execute(const QString& command) const
        {
            return Call(intbus::kServerPath, intbus::kServerInterface, "Execute", {command}).toInt();
        }
        // Uses the main server's Execute, which takes a module id instead of a command text. The
        // outcome is not returned; tests wait for the module's file or for an error in the log.
        void RunModule(const char* name) const
        {
            Call(intbus::kMainServerPath, intbus::kMainServerInterface, "Execute",
                 {modules.value(QLatin1String(name)), QString()});
        }
        // What the integration server and the client wrote, for a failure's report.
        std::string Log() const { return ("integration server:\n" + intSrvErrors + "\nclient:\n" + clientErrors).toStdString(); }

        QString UserFile(const QString& name) const
        {
            // The folder is worked out in this process, so QOR_HOME has to point at the suite's
            // folder for the moment, as it does for the started programs.
            test::ScopedEnv homeEnv("QOR_HOME", home.path().toUtf8());
            return GetUserAppDataDir() + name;
        }
    };

    void SetUp() override
    {
        // A machine without dbus-daemon skips the tests, whereas a server or client that did not
        // get ready fails them with the log.
        if (s_world->busAddress.isEmpty())
            GTEST_SKIP() << "dbus-daemon could not be started";
        ASSERT_TRUE(s_world->ready) << s_world->Log();
    }

    static inline std::unique_ptr<World> s_world;
};

TEST_F(IntegrationProgramsTest, TheClientsStateReachesTheEventClientAndFillsTemplates)
{
    World& world = *s_world;
    // The sink was connected before the client started, so the login alone must have raised the
    // count.
    EXPECT_TRUE(WaitFor([&world] { return world.events.stateChanges > 0; }));
    const QString filled = world.Parse(QStringLiteral("<#USER_NAME>|<#SOFTWARE_NAME>|<#DOCVER>|<#UNIT_NAME>|"
                                                      "<#FUNCTION.NAME_MARK.Smith; John Peter|21>"));
    // The last mark contains a "|" of its own. Filled in, it vanishes and five parts remain; left
    // unfilled, it would make a sixth.
    const QStringList parts = filled.split(u'|');
    ASSERT_EQ(parts.size(), 5) << filled.toStdString();
    EXPECT_EQ(parts[0], world.userName);
    EXPECT_EQ(parts[1], QStringLiteral("QorClient"));
    EXPECT_EQ(parts[2], QStringLiteral("1.04"));
    EXPECT_FALSE(parts[3].isEmpty()) << "the unit's name comes from the application server";
    // A mark that cannot be filled comes back as a text beginning with "Err:", which the check for
    // a non-empty name would let through.
    EXPECT_FALSE(parts[3].startsWith(QLatin1String("Err:"))) << world.Log();
    EXPECT_EQ(parts[4], QStringLiteral("Smith; John *Peter"));
}

TEST_F(IntegrationProgramsTest, AnExternalCommandOpensADemoPatientsCasebook)
{
    World& world = *s_world;
    ASSERT_GT(world.patientId, 0);
    ASSERT_GT(world.journalTypeId, 0);
    // Noted before the command is sent, as events from the login have been counted already.
    const int before = world.events.stateChanges;
    // With casebook type 3 and patient 17 the command reads [JOURNAL;3;I;17;N].
    EXPECT_EQ(world.Execute(QStringLiteral("[JOURNAL;%1;I;%2;N]").arg(world.journalTypeId).arg(world.patientId)), 0);
    EXPECT_TRUE(WaitFor([&world, before] { return world.events.stateChanges > before; }));
    // The casebook's state follows the states of its opening.
    const QString casebook = QStringLiteral("%1|J|%2|%3").arg(world.patientId).arg(world.journalTypeId).arg(world.patientName);
    const auto shown = [&world] { return world.Parse(QStringLiteral("<#PATIENT_ID>|<#PARTY_TYPE>|<#JOURNAL_ID>|<#P_NAME>")); };
    EXPECT_TRUE(WaitFor([&] { return shown() == casebook; })) << shown().toStdString() << "\n" << world.Log();
}

TEST_F(IntegrationProgramsTest, AnExternalModulesScriptRunsAndWritesItsFile)
{
    World& world = *s_world;
    // The file name holds the id of the open patient, so this test needs the casebook that the
    // test before it opened.
    const QString file = world.UserFile(QStringLiteral("Export/patient-%1.txt").arg(world.patientId));
    world.RunModule("Patient summary file");
    // The file can exist before its text is written, so the size is awaited too.
    ASSERT_TRUE(WaitFor([&file] { return QFile::exists(file) && QFileInfo(file).size() > 0; })) << world.intSrvErrors.constData();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Patient: ") + world.patientName + QStringLiteral(" ("))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("Err:"))) << text.toStdString();
    QString initials;
    // Builds the expected initials: "Smith, John Peter" loses its comma, splits into three words
    // and gives "SJP". The replacing is done on a copy, so the shared name stays as it is.
    for (const QString& word : QString(world.patientName).replace(u',', u' ').split(u' ', Qt::SkipEmptyParts))
        initials += word.left(1).toUpper();
    EXPECT_TRUE(text.contains(u'(' + initials + u')')) << "the script function makes the initials: " << text.toStdString();
    // No mark may be left over in the finished file.
    EXPECT_FALSE(text.contains(QLatin1String("<#"))) << text.toStdString();
    // The returned text has one more word after the patient's name; section() drops it, so "Smith,
    // John 17" gives "Smith, John".
    EXPECT_EQ(world
                  .Call(intbus::kMainServerPath, intbus::kMainServerInterface, "GetMiniModuleString",
                        {world.modules.value(QStringLiteral("Patient summary file"))})
                  .toString()
                  .section(u' ', 0, -2),
              world.patientName);
}

// The web browser module's "ExtID" runs the module; its script's report query reaches the
// application server with the link's session.
TEST_F(IntegrationProgramsTest, AnExternalModuleOpenedThroughTheWebBrowserRunsAReportQuery)
{
    World& world = *s_world;
    const QString file = world.UserFile(QStringLiteral("report-query.txt"));
    EXPECT_EQ(world.Execute(QStringLiteral("[OPEN;105;OV;ExtID=%1]").arg(world.modules.value(QStringLiteral("Report query")))),
              0);
    // A missing file has size 0, so this single check covers both its absence and its being empty.
    ASSERT_TRUE(WaitFor([&file] { return QFileInfo(file).size() > 0; })) << world.Log();
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(written.readAll()).trimmed();
    // The script returns the row count and the first name, as in "12:Smith, John", and the part
    // before the first colon must equal the count from the database. An "Err:" text fails here
    // too.
    EXPECT_EQ(text.section(u':', 0, 0), QString::number(world.reportPatients)) << text.toStdString() << world.Log();
    EXPECT_FALSE(text.section(u':', 1).isEmpty()) << text.toStdString();
}

// Outside programs reach the report plug-in object too; it sends in the name of the client's user.
TEST_F(IntegrationProgramsTest, TheReportPluginObjectSendsAMessageAndRefusesABadQueryId)
{
    World& world = *s_world;
    ASSERT_GT(world.addressId, 0);
    // The result is the id of the stored message, by which its row is looked up below.
    const QVariant sent = world.Call(intbus::kReportPluginPath, intbus::kReportPluginInterface, "SendMessage",
                                     {QStringLiteral("<QorMessage><Body><QorReport/></Body></QorMessage>"), world.addressId});
    ASSERT_GT(sent.toInt(), 0) << world.Log();
    // A piece of an id without braces must bring an error reply; an empty result would not tell a
    // bad id from a query that found nothing.
    const QDBusMessage badId = world.CallMessage(intbus::kReportPluginPath, intbus::kReportPluginInterface, "ExecuteQuery",
                                                 {QStringLiteral("5B0F1C52"), QStringLiteral("Patients"), QString()});
    EXPECT_EQ(badId.type(), QDBusMessage::ErrorMessage);
    world.Call(intbus::kReportPluginPath, intbus::kReportPluginInterface, "Release");

    Database database(world.databaseUrl);
    SqlQuery message(database, QStringLiteral("SELECT co_class, msg_type FROM out_messages WHERE message_id = :id"));
    message.Bind(QStringLiteral("id"), sent.toInt()).Exec();
    ASSERT_TRUE(message.Next());
    EXPECT_EQ(message.Value(0).toString(), QStringLiteral("IntSrv"));
    // The type equals the name of the element inside Body in the text sent above.
    EXPECT_EQ(message.Value(1).toString(), QStringLiteral("QorReport"));
}

// The summation export plug-in's path from the client's integration server: the demo summation's
// figures through the report plug-in object with the client's ticket, and its file handed to the
// client, whose economy module logs it with the summation.
TEST_F(IntegrationProgramsTest, TheSummationExportFileIsHandedToTheClientAndLogged)
{
    World& world = *s_world;
    Database database(world.databaseUrl);
    // MIN gives NULL, read as 0, if the module has no summation, and the assertion below then
    // stops the test.
    const int summation = SqlQuery(database,
                                   QStringLiteral("SELECT MIN(s.tr_summation_id) FROM tr_summations s JOIN ec_modules m "
                                                  "ON m.ec_module_id = s.ec_module_id WHERE m.name = 'Ekonomi Norrby'"))
                              .ExecScalar()
                              .toInt();
    ASSERT_GT(summation, 0) << "the demo's summation";
    const PluginQuery query = IntSrvPluginQuery(world.Bus(), QStringLiteral("{7D3E2A91-4C6B-4F0E-8B52-1E9A6C3D5F27}"));
    // The expected text is worked out from figures read over the same bus path, before the export
    // is made, and is compared with the logged file at the end.
    const QString file = SummationExportFileText(summation, ReadSummationFigures(query, summation));
    CreateSummationExport(summation, query, IntSrvClientCommand(world.Bus()));
    world.Call(intbus::kReportPluginPath, intbus::kReportPluginInterface, "Release");

    // Counts anew at each call, so WaitFor can poll it until the client has written its row.
    const auto logged = [&database, summation] {
        return SqlQuery(database, QStringLiteral("SELECT COUNT(*) FROM tr_file_export_logs WHERE tr_summation_id = :summation"))
            .Bind(QStringLiteral("summation"), summation)
            .ExecScalar()
            .toInt();
    };
    ASSERT_TRUE(WaitFor([&logged] { return logged() > 0; })) << world.Log();
    SqlQuery row(database,
                 QStringLiteral("SELECT description, export_file FROM tr_file_export_logs WHERE tr_summation_id = :summation"));
    row.Bind(QStringLiteral("summation"), summation).Exec();
    ASSERT_TRUE(row.Next());
    EXPECT_EQ(row.Value(0).toString(), QStringLiteral("Bankfil"));
    EXPECT_EQ(row.Value(1).toString(), file);
    // Exactly one row: the file must not be logged twice for one export.
    EXPECT_EQ(logged(), 1);
}

TEST_F(IntegrationProgramsTest, CasebooksByNameAndUnitsAreLookedUpInTheClient)
{
    World& world = *s_world;
    ASSERT_FALSE(world.journalTypeName.isEmpty());
    // Opens the casebook itself, so the codes expected below do not depend on which casebook an
    // earlier test left open.
    EXPECT_EQ(world.Execute(QStringLiteral("[JOURNAL;%1;I;%2;N]").arg(world.journalTypeId).arg(world.patientId)), 0);
    // The command returns before the new state has reached the server, and the next command counts
    // on this casebook being active.
    EXPECT_TRUE(
        WaitFor([&world] { return world.Parse(QStringLiteral("<#JOURNAL_ID>")) == QString::number(world.journalTypeId); }));
    EXPECT_EQ(world.Execute(QStringLiteral("[TRY_JOURNAL;%1;I;%2;N]").arg(world.journalTypeName).arg(world.patientId)), 3)
        << "the casebook named so is the active one";
    // A name that matches no casebook has its own code, 5, apart from the 1 of a refused command.
    EXPECT_EQ(world.Execute(QStringLiteral("[TRY_JOURNAL;No such casebook;I;%1;N]").arg(world.patientId)), 5);
    EXPECT_EQ(world.Execute(QStringLiteral("[SILENTMSG][UNIT;No such unit]")), 1);
    // Leaving a unit closes the casebooks, so an unchanged casebook id shows that the failed unit
    // command stopped before that.
    EXPECT_EQ(world.Parse(QStringLiteral("<#JOURNAL_ID>")), QString::number(world.journalTypeId)) << "nothing closed";
}

// The session moves to the unit named, the casebooks close, and the state tells the new unit;
// then back by the unit's id.
TEST_F(IntegrationProgramsTest, AUnitCommandMovesTheSessionToAnotherUnitOfTheUser)
{
    World& world = *s_world;
    ASSERT_GT(world.otherUnitId, 0) << "the demo user has a second unit";
    // Read from the state before the move, so the test can go back to the unit it found.
    const QString homeId = world.Parse(QStringLiteral("<#UNIT_ID>"));
    const QString homeName = world.Parse(QStringLiteral("<#UNIT_NAME>"));
    ASSERT_FALSE(homeName.isEmpty());
    EXPECT_EQ(world.Execute(QStringLiteral("[UNIT;%1]").arg(world.otherUnitName)), 0);
    // The unit arrives with a later state, so its id is awaited first; the name and the casebook
    // are then read from the state that holds it.
    EXPECT_TRUE(WaitFor([&world] { return world.Parse(QStringLiteral("<#UNIT_ID>")) == QString::number(world.otherUnitId); }));
    EXPECT_EQ(world.Parse(QStringLiteral("<#UNIT_NAME>")), world.otherUnitName);
    EXPECT_NE(world.Parse(QStringLiteral("<#JOURNAL_ID>")), QString::number(world.journalTypeId)) << "the casebook closed";

    // The id goes in the same place as the name did, so the command has to accept either.
    EXPECT_EQ(world.Execute(QStringLiteral("[UNIT;%1]").arg(homeId)), 0);
    EXPECT_TRUE(WaitFor([&world, &homeId] { return world.Parse(QStringLiteral("<#UNIT_ID>")) == homeId; }));
    EXPECT_EQ(world.Parse(QStringLiteral("<#UNIT_NAME>")), homeName);
    // The tests after this one work in the patient's casebook.
    EXPECT_EQ(world.Execute(QStringLiteral("[JOURNAL;%1;I;%2;N]").arg(world.journalTypeId).arg(world.patientId)), 0);
    // Waits until the casebook is really open again; otherwise the next test could start without a
    // patient.
    EXPECT_TRUE(
        WaitFor([&world] { return world.Parse(QStringLiteral("<#JOURNAL_ID>")) == QString::number(world.journalTypeId); }));
}

TEST_F(IntegrationProgramsTest, TheVisitNoteModuleAddsTheAnsweredNoteForTheOpenPatient)
{
    World& world = *s_world;
    const QString notes = world.UserFile(QStringLiteral("notes-%1.txt").arg(world.patientId));
    // Run twice on purpose: two lines in the file prove that a note is added and does not replace
    // the one before.
    world.RunModule("Visit note");
    world.RunModule("Visit note");
    // Counting line ends leaves out a half-written line. A file that cannot be opened yet gives
    // false and is tried again.
    ASSERT_TRUE(WaitFor([&notes] {
        QFile file(notes);
        return file.open(QIODevice::ReadOnly) && file.readAll().count("\r\n") == 2;
    })) << world.Log();
    QFile file(notes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The text ends with a line end, which would otherwise give an empty third part.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    // Without a user the note question takes its default answer.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral(" seen by ") + world.userName)) << lines[0].toStdString();
    // Patient, user and default answer are the same in both runs, so the lines must be equal.
    EXPECT_EQ(lines[0], lines[1]);
}

TEST_F(IntegrationProgramsTest, BadCommandsTemplatesAndScriptsAreRefusedWithoutHarm)
{
    World& world = *s_world;
    // Noted before the refused calls and compared in the last line, to show that none of them
    // moved the client.
    const QString casebook = world.Parse(QStringLiteral("<#PATIENT_ID>|<#JOURNAL_ID>"));

    // Among them are an unclosed bracket, an unknown command name and a program path; each must
    // give 1.
    for (const char* command :
         {"[OPEN;8;EDIT;]", "[JOURNAL;12", "[FOO;1]", "[JOURNAL;1;P;1#Close#;N]", "[CONTAINER;;;x;/bin/sh]"})
        EXPECT_EQ(world.Execute(QString::fromLatin1(command)), 1) << command;

    // One character above the limit, the smallest text that must be refused; it has to bring an
    // error, not a shortened text.
    const QDBusMessage tooLarge = world.CallMessage(intbus::kServerPath, intbus::kServerInterface, "Parse",
                                                    {QString(intbus::kMaxTextLength + 1, u'x')});
    EXPECT_EQ(tooLarge.type(), QDBusMessage::ErrorMessage);
    EXPECT_EQ(tooLarge.errorName(), QLatin1String(intbus::kErrorRefused));

    // The call itself is well-formed. It is refused because this program is not the client whose
    // state the server holds.
    const QDBusMessage notTheClient = world.CallMessage(intbus::kMainServerPath, intbus::kMainServerInterface, "SetState",
                                                        {QStringLiteral("<QorINSCOMDOC/>")});
    EXPECT_EQ(notTheClient.errorName(), QLatin1String(intbus::kErrorRefused));

    // This program's sink is connected to the second event object already.
    const QDBusMessage secondSink = world.CallMessage(intbus::kEvent2Path, intbus::kEvent2Interface, "Connect");
    EXPECT_EQ(secondSink.errorName(), QLatin1String(intbus::kErrorCannotConnect));

    world.RunModule("Bad template");
    // RunModule reports nothing back, so the refusal is read from the server's error output.
    // Either the module's name or the word XML will do.
    EXPECT_TRUE(WaitFor([&world] { return world.intSrvErrors.contains("Bad template") || world.intSrvErrors.contains("XML"); }))
        << world.intSrvErrors.constData();
    world.RunModule("Forbidden file");
    EXPECT_TRUE(WaitFor([&world] { return world.intSrvErrors.contains("may not write"); })) << world.intSrvErrors.constData();
    world.RunModule("Not installed");
    EXPECT_TRUE(WaitFor([&world] { return world.intSrvErrors.contains("External module not installed."); }))
        << world.intSrvErrors.constData();
    world.RunModule("Bad script");
    const QString badScript = world.UserFile(QStringLiteral("bad-script.txt"));
    // A script that does not compile still leaves a file, with the error mark in place of the
    // function's result.
    ASSERT_TRUE(WaitFor([&badScript] { return QFileInfo(badScript).size() > 0; })) << world.intSrvErrors.constData();
    QFile written(badScript);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Compared as bytes, and the file is opened without text mode, so the line end \r\n is checked
    // too.
    EXPECT_EQ(written.readAll(), QByteArray("Err:\r\n"));

    // The name is the one the template would give with the open patient's id filled in.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/etc/qor-forbidden-%1.txt").arg(world.patientId)));
    // After all the refusals the client must still run, still be connected to the server and still
    // show the same casebook.
    EXPECT_EQ(world.client.state(), QProcess::Running);
    EXPECT_TRUE(world.Call(intbus::kServerPath, intbus::kServerInterface, "QorConnected").toBool());
    EXPECT_EQ(world.Parse(QStringLiteral("<#PATIENT_ID>|<#JOURNAL_ID>")), casebook);
}

} // namespace
} // namespace qor

#include "IntegrationProgramsTest.moc"
