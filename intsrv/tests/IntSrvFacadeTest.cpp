/*
 * Runs the integration facade against an embedded server, once per database backend. SetUp builds
 * the unit, user, patient, codes and demo modules, opens a session and hands its ticket to the
 * facade object. The tests then reach the same rows by several ways: through the facade object,
 * through the template resolver, through direct proxy calls and through the main form. The last
 * three take the ticket and server name from a state text or a session value, so a wrong ticket
 * shows up as a failed tag.
 */
#include "CoreSchema.h"
#include "DataPars.h"
#include "DataSet.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "IntSrvDemoData.h"
#include "IntSrvFacadeOperations.h"
#include "IntSrvOperations.h"
#include "MainForm.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "QtPrinters.h"
#include "ServerSettings.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TestPatients.h"
#include "TermSchema.h"
#include "WebLinks.h"

#include <QDBusConnection>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CoreRows;

// A nurse of Norrby with a title and initial, a patient with a registered and an active address,
// and the demo external modules.
class IntSrvFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + ReportMigrations() + IntSrvMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterIntSrvFacade(dispatcher);
        RegisterWebBrowserFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // inserts below would run with no usable database.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        m_unitId = rows.AddUnit(QStringLiteral("Vårdcentralen Norrby"));
        m_userId = rows.AddUser({"nurse", "pw"});
        rows.AddMembership(m_userId, m_unitId);
        SqlQuery(Db(), QStringLiteral(
                           "INSERT INTO user_data (user_id, name, title, initial) VALUES (:user, 'Nina Sjö', 'Nurse', 'NS')"))
            .Bind(QStringLiteral("user"), m_userId)
            .Exec();
        m_ticket = OpenSession(m_userId, m_unitId);
        // The name has two given names and the mark "21". The city given here differs from that of
        // the active address added below, which lets a test tell the two apart.
        m_patientId = test::AddTestPatient(Db(), {.name = QStringLiteral("Smith, John Peter"),
                                                  .title = QStringLiteral("Dr"),
                                                  .nMark = QStringLiteral("21"),
                                                  .homePhone = QStringLiteral("0611-12345"),
                                                  .city = QStringLiteral("Härnösand"),
                                                  .interpreterNeeded = true});
        // One address is flagged domiciled and the other active. The tests expect the care-of line
        // of the first from GetPatient and the second from GetPatientAddress.
        for (const char* insert :
             {"INSERT INTO patient_addresses (patient_id, domiciled, care_of, district) VALUES (:id, TRUE, 'c/o Berg', 'Norr')",
              "INSERT INTO patient_addresses (patient_id, active, address1, city) VALUES (:id, TRUE, 'Sommarvägen 2', 'Ramvik')"})
            SqlQuery(Db(), QString::fromUtf8(insert)).Bind(QStringLiteral("id"), m_patientId).Exec();
        // Two of the patient's systems share the beginning "HSA-id", so a lookup by name has to
        // tell them apart. Each call adds a term of its own, which means the patient's and the
        // person's "HSA-id" are separate terms.
        AddCode("patient", "HSA-id", m_patientId, "P-1");
        AddCode("patient", "HSA-id 2", m_patientId, "P-2");
        AddCode("person", "HSA-id", m_userId, "U-1");
        AddCode("unit", "EAN", m_unitId, "7350");
        AddIntSrvDemoData(Db());
        // Both must be set before a test uses the facade object: the ticket identifies the session
        // and the server name selects the embedded server.
        m_facade.SetTicket(m_ticket);
        m_facade.SetServer(QString::fromLatin1(kEmbeddedServerName));
    }

    // A code system of the scope and the owner's code in it.
    void AddCode(const char* scope, const char* system, int ownerId, const char* code)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name)"))
            .Bind(QStringLiteral("name"), QString::fromLatin1(system))
            .Exec();
        // Finds the term just inserted by taking the highest id, which holds because nothing else
        // adds terms in between.
        const int termId = SqlQuery(Db(), QStringLiteral("SELECT MAX(term_id) FROM terms")).ExecScalar().toInt();
        // Ties the term to its scope, and the insert after it stores the owner's code under the
        // same scope and term. Owner ids come from different tables, so the scope is what keeps a
        // patient and a user with equal ids apart.
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_code_terms (scope, term_id) VALUES (:scope, :term)"))
            .Bind(QStringLiteral("scope"), QString::fromLatin1(scope))
            .Bind(QStringLiteral("term"), termId)
            .Exec();
        SqlQuery(Db(),
                 QStringLiteral(
                     "INSERT INTO report_code_values (scope, owner_id, term_id, code) VALUES (:scope, :owner, :term, :code)"))
            .Bind(QStringLiteral("scope"), QString::fromLatin1(scope))
            .Bind(QStringLiteral("owner"), ownerId)
            .Bind(QStringLiteral("term"), termId)
            .Bind(QStringLiteral("code"), QString::fromLatin1(code))
            .Exec();
    }

    QString m_ticket;
    int m_unitId = 0;
    int m_userId = 0;
    int m_patientId = 0;
    TZVIntSrvFacade m_facade;
};

QString Text(DataSet& rows, const char* field)
{
    return rows.FieldByName(QString::fromLatin1(field)).AsString();
}

TEST_P(IntSrvFacadeTest, RecordsOfTemplateVariablesComeByTheirIds)
{
    DataSet& patient = m_facade.GetPatient(m_patientId);
    EXPECT_EQ(Text(patient, "Title"), QStringLiteral("Dr"));
    EXPECT_EQ(Text(patient, "NMark"), QStringLiteral("21"));
    EXPECT_EQ(Text(patient, "HomePhone"), QStringLiteral("0611-12345"));
    // Comes from the domiciled address row, not from the patient's own fields.
    EXPECT_EQ(Text(patient, "CareOf"), QStringLiteral("c/o Berg"));
    EXPECT_TRUE(patient.FieldByName(QStringLiteral("InterpreterNeeded")).AsBoolean());
    DataSet& address = m_facade.GetPatientAddress(m_patientId);
    EXPECT_EQ(Text(address, "Address1"), QStringLiteral("Sommarvägen 2"));
    EXPECT_EQ(Text(address, "City"), QStringLiteral("Ramvik"));
    EXPECT_EQ(Text(m_facade.GetUnit(m_unitId), "Name"), QStringLiteral("Vårdcentralen Norrby"));
    DataSet& user = m_facade.GetUser(m_userId);
    EXPECT_EQ(Text(user, "Title"), QStringLiteral("Nurse"));
    EXPECT_EQ(Text(user, "Initial"), QStringLiteral("NS"));
    // An id that no patient has gives an empty data set, not an exception.
    EXPECT_EQ(m_facade.GetPatient(m_patientId + 1000).RecordCount(), 0);
}

TEST_P(IntSrvFacadeTest, TheResolverFillsFacadeTagsOfTheStatesIds)
{
    // Each arg() call fills the lowest markers still open, so the order of the calls matters:
    // ticket and server take %1 and %2 together, then user, unit and patient take %3, %4 and %5.
    // The care liable's id is 0, meaning the tags for that person have no record to draw on.
    const QString state = QStringLiteral(
                              "<QorINSCOMDOC><DOCVER>1.04</DOCVER><HEAD><TICKET>%1</TICKET><FACADE>%2</FACADE>"
                              "<USER><ID>%3</ID></USER><UNIT><ID>%4</ID></UNIT></HEAD><PARTY type=\"J\"><PATIENT><ID>%5</ID>"
                              "</PATIENT><CARELIABLE><ID>0</ID></CARELIABLE></PARTY></QorINSCOMDOC>")
                              .arg(m_ticket, QString::fromLatin1(kEmbeddedServerName))
                              .arg(m_userId)
                              .arg(m_unitId)
                              .arg(m_patientId);
    TdaDataPars resolver;
    ASSERT_TRUE(resolver.LoadState(state));
    // One text mixes tags of the patient, the patient's address, the unit and the user. The
    // brackets make the empty result of the care liable's title visible.
    EXPECT_EQ(resolver.Parse(
                  QStringLiteral("<#P_TITLE> <#PATIENT_INTERPRETERNEEDED> <#P_A_CITY> <#UNIT_NAME> <#U_INITIAL> [<#C_TITLE>]")),
              QStringLiteral("Dr True Ramvik Vårdcentralen Norrby NS []"));

    // "HSA" is enough to find "HSA-id" and gives P-1, while the full "HSA-id 2" gives P-2. A
    // system the unit does not have and a care liable with id 0 both give empty text, not an
    // error.
    EXPECT_EQ(resolver.Parse(QStringLiteral("<#PATIENT_CODESYS.HSA>|<#PATIENT_CODESYS.HSA-id 2>|<#USER_CODESYS.HSA>|"
                                            "<#UNIT_CODESYS.EAN>|<#UNIT_CODESYS.None>|<#CARELIABLE_CODESYS.HSA>")),
              QStringLiteral("P-1|P-2|U-1|7350||"));

    // Only the ticket differs from the state above. The state still loads, since the ticket is not
    // checked until a tag has to be fetched from the server.
    TdaDataPars stranger;
    ASSERT_TRUE(stranger.LoadState(QString(state).replace(m_ticket, QStringLiteral("not-a-ticket"))));
    EXPECT_EQ(stranger.Parse(QStringLiteral("<#P_TITLE>")), QStringLiteral("Err:P_TITLE"));
}

TEST_P(IntSrvFacadeTest, TheDemoModulesAreRunnerModulesWithWellFormedTemplates)
{
    const FacadeSession session{QString::fromLatin1(kEmbeddedServerName), m_ticket};
    const int count = SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM ext_modules")).ExecScalar().toInt();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(AddIntSrvDemoData(Db()), 0) << "a second run adds nothing";
    // Asks for the modules by number, which relies on the demo rows having the ids 1 to 3 without
    // gaps.
    for (int id = 1; id <= count; ++id) {
        const std::unique_ptr<DataSet> row = FacadeProxy::Call(session, IntSrvFacade::GetExtModule, id);
        ASSERT_EQ(row->RecordCount(), 1);
        EXPECT_EQ(Text(*row, "ClassID"), QStringLiteral("{A2252C08-AE4D-4482-9552-67EAC8C69E75}"));
        EXPECT_NO_THROW(XmlDocument::ParseText(Text(*row, "Template")));
    }
    // The first id past the last module gives no rows; the launcher's FetchRow returns false for
    // such an answer.
    EXPECT_EQ(FacadeProxy::Call(session, IntSrvFacade::GetExtModule, count + 1)->RecordCount(), 0);
}

TEST_P(IntSrvFacadeTest, ExternalModulesMayStartTheProgramsTheServerAllowsForTheClientsSession)
{
    // A connection name that was never opened gives a disconnected bus, so the form is used here
    // without any D-Bus traffic.
    TMainForm form{QDBusConnection(QStringLiteral("no-bus"))};
    EXPECT_THROW(form.AllowedPrograms(), EIntSrvError) << "no state from the client yet";
    // The setting is one text with a program on each line; the form is expected to return it as a
    // list in the same order.
    SetServerSetting(Db(), QString(kAllowedProgramsSetting), QStringLiteral("/opt/atlas/atlas\n/usr/bin/viewer"));
    form.Subscribe(QStringLiteral(":1.9"));
    // This state holds just the version, ticket and server, which is enough for the form to ask
    // the server about the session.
    form.SetState(QStringLiteral("<QorINSCOMDOC><DOCVER>1.04</DOCVER><HEAD><TICKET>%1</TICKET><FACADE>%2</FACADE></HEAD>"
                                 "</QorINSCOMDOC>")
                      .arg(m_ticket, QString::fromLatin1(kEmbeddedServerName)));
    EXPECT_EQ(form.AllowedPrograms(), (QStringList{"/opt/atlas/atlas", "/usr/bin/viewer"}));
}

// The TEST_P bodies above run only through this instantiation, once for each backend that
// AllBackends() lists.
INSTANTIATE_TEST_SUITE_P(Backends, IntSrvFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
