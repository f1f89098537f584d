#include "FrameDataServerFixture.h"

#include "Database.h"
#include "FacadeConnections.h"
#include "FacadeProxy.h"
#include "FacadeWire.h"
#include "ServerAssembly.h"
#include "ServerVersion.h"
#include "SqlQuery.h"
#include "ZVParty.h"

#include <optional>

namespace qor::test {

namespace {

struct SuiteServer {
    QTemporaryDir folder;
    QString databasePath = folder.filePath(QStringLiteral("framedata.db"));
    QString serverName = QStringLiteral("embedded:") + databasePath;
    std::shared_ptr<CountingEndpoint> endpoint;
    DemoIds ids;
};

std::optional<SuiteServer>& Suite()
{
    static std::optional<SuiteServer> suite;
    return suite;
}

int IdOf(Database& database, const char* statement, const QString& name)
{
    return SqlQuery(database, QString::fromLatin1(statement)).Bind(QStringLiteral("name"), name).ExecScalar().toInt();
}

DemoIds PrepareDemoIds(const QString& databasePath)
{
    Database database(QStringLiteral("sqlite:") + databasePath);
    DemoIds ids;
    const char* journalType = "SELECT journal_type_id FROM journal_types WHERE name = :name";
    ids.primaryCareJournalTypeId = IdOf(database, journalType, QStringLiteral("Primary care"));
    ids.almenPraksisJournalTypeId = IdOf(database, journalType, QStringLiteral("Almen praksis"));
    ids.schoolHealthJournalTypeId = IdOf(database, journalType, QStringLiteral("School health"));
    ids.madsUserId = IdOf(database, "SELECT user_id FROM users WHERE login_name = :name", QStringLiteral("mads"));
    ids.madsFirstDataId = IdOf(database,
                               "SELECT MAX(d.user_data_id) FROM user_data d JOIN users u ON u.user_id = d.user_id "
                               "WHERE u.login_name = :name",
                               QStringLiteral("mads"));
    SqlQuery(database, QStringLiteral("INSERT INTO user_data (user_id, name, title, initial) "
                                      "VALUES (:user, 'Mads Kjærgaard-Holm', 'Overlæge', 'MKH')"))
        .Bind(QStringLiteral("user"), ids.madsUserId)
        .Exec();
    ids.madsNewestDataId = IdOf(database, "SELECT MAX(user_data_id) FROM user_data WHERE name = :name",
                                QStringLiteral("Mads Kjærgaard-Holm"));
    const char* term = "SELECT term_id FROM terms WHERE term_name = :name";
    ids.smokingTermId = IdOf(database, term, QStringLiteral("Smoking"));
    ids.bloodPressureTermId = IdOf(database, term, QStringLiteral("Blood pressure"));
    ids.obergPatientId = IdOf(database, "SELECT patient_id FROM patients WHERE name = :name", QStringLiteral("Öberg, Märta Åsa"));
    return ids;
}

const char* const kPatientUnitAndCodeCard = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="landscape" margins="38 38 38 38"/>
  <report>
    <band kind="detail" height="80">
      <label name="PatientCaption" left="0" top="0" width="140" height="20">Patient:</label>
      <dbText name="PatientName" left="140" top="0" width="360" height="20" pipeline="Patient" field="Name"/>
      <dbText name="CodeNumber" left="140" top="20" width="360" height="20" pipeline="Patient" field="DisplayCodeNumber"/>
      <label name="UnitCaption" left="0" top="40" width="140" height="20">Unit:</label>
      <dbText name="UnitName" left="140" top="40" width="360" height="20" pipeline="Unit" field="Name"/>
      <label name="ProviderCaption" left="0" top="60" width="140" height="20">Provider number:</label>
      <dbText name="ProviderNumber" left="140" top="60" width="360" height="20" pipeline="UnitCodes" field="Provider_number"/>
    </band>
  </report>
</qor-layout>
)";

} // namespace

QByteArray CountingEndpoint::Handle(const QByteArray& request)
{
    m_operations.append(DecodeRequest(request).operation);
    return m_server->Handle(request);
}

void FrameDataServerTest::SetUpTestSuite()
{
    SuiteServer& suite = Suite().emplace();
    suite.endpoint = std::make_shared<CountingEndpoint>(OpenEmbeddedServer(suite.databasePath, QString::fromLatin1(kPassword)));
    suite.ids = PrepareDemoIds(suite.databasePath);
    std::shared_ptr<FacadeEndpoint> endpoint = suite.endpoint;
    SetEmbeddedEndpointFactory([endpoint](const QString&) { return endpoint; });
}

void FrameDataServerTest::TearDownTestSuite()
{
    SetEmbeddedEndpointFactory(nullptr);
    Suite().reset();
}

void FrameDataServerTest::SetUp()
{
    Calls().Forget();
}

LoginResult FrameDataServerTest::Login(const QString& user)
{
    return FacadeProxy::Call({.serverName = ServerName()}, SessionFacade::Login, user, QString::fromLatin1(kPassword),
                             QStringLiteral("QorClient"), ServerVersion().section('.', 0, 1), std::nullopt);
}

void FrameDataServerTest::UsePatientUnitAndCodeCard()
{
    Database database(QStringLiteral("sqlite:") + Suite()->databasePath);
    SqlQuery(database, QStringLiteral("UPDATE report_definitions SET Template = :layout "
                                      "WHERE ReportName = 'Patient_Card' AND Active = :active"))
        .Bind(QStringLiteral("layout"), QByteArray(kPatientUnitAndCodeCard))
        .Bind(QStringLiteral("active"), true)
        .Exec();
}

void FrameDataServerTest::StartSessionAs(const QString& user)
{
    m_frameData.StartSession(ServerName(), Login(user));
    Calls().Forget();
}

void FrameDataServerTest::EndServerSession()
{
    FacadeProxy::Call(m_frameData.Facade(), SessionFacade::Logout);
    Calls().Forget();
}

void FrameDataServerTest::OpenObergsPrimaryCare(TZVParty& party)
{
    party.SetFrameData(&m_frameData);
    party.Patient().Assign(m_frameData.GetPatient(Ids().obergPatientId));
    party.SetJournalTypeID(Ids().primaryCareJournalTypeId);
}

const QString& FrameDataServerTest::ServerName()
{
    return Suite()->serverName;
}

CountingEndpoint& FrameDataServerTest::Calls()
{
    return *Suite()->endpoint;
}

const DemoIds& FrameDataServerTest::Ids()
{
    return Suite()->ids;
}

} // namespace qor::test
