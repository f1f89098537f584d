/*
 * Calls the report plug-in operations through FacadeProxy and checks the returned rows, the error
 * codes and the stored data. ReportPluginWorld supplies the demo plug-in, the demo patients and a
 * nurse; the fixture here adds an administrator, so that both sides of the rights check can be
 * tried. The expected names depend on the demo data: one woman and two men show up in the reports,
 * and one more patient is on the test list. The suite runs once for each database backend.
 */
#include "ReportFacade.h"
#include "ReportPluginFacade.h"
#include "ReportPluginWorld.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "LayoutXml.h"
#include "ServerTestData.h"
#include "SignedLibrary.h"
#include "SqlQuery.h"
#include "StoredLimits.h"

#include <QFile>
#include <QUuid>

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
using test::kNoFacadeError;
namespace facade = ReportPluginFacade;

// Names exactly as the demo data stores them: PatientId looks patients up by them, and results are
// compared with them.
const auto kMarta = QStringLiteral("Öberg, Märta Åsa");
const auto kBjorn = QStringLiteral("Lindqvist, Björn");
const auto kSoren = QStringLiteral("Kjærgaard, Søren");
const auto kLiga = QStringLiteral("Bērziņa, Līga");

// Reads the rows in the order they came, so comparisons check the sorting too. The cursor stands
// at the end afterwards; a test that needs the first of several rows has to go back to it.
QStringList Names(DataSet& rows)
{
    QStringList names;
    for (rows.First(); !rows.Eof(); rows.Next())
        names << rows.FieldByName(QStringLiteral("Name")).AsString();
    return names;
}

// The demo patients and the demo plug-in; a nurse and an administrator of Norrby.
class ReportPluginFacadeTest : public test::ReportPluginWorld {
protected:
    void SetUp() override
    {
        ReportPluginWorld::SetUp();
        // Without this check a skipped backend would go on to use a database that was not set up.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        m_admin = OpenSession(rows.AddUser({"chief", "pw"}), m_norrby, kUnitAdminLevel);
    }

    FacadeSession As(const QString& ticket) const { return {kEmbeddedServerName, ticket}; }

    // Gives 0 for a name the demo data lacks, so a misspelt name shows up only in the call that
    // uses the id.
    int PatientId(const QString& name)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT patient_id FROM patients WHERE name = :name"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }

    // Runs as the nurse, so the queries are tried without administrator rights.
    QStringList Query(const QString& queryName, const QString& parameters)
    {
        const FacadeDataSet rows = FacadeProxy::Call(m_nurse, facade::RunPluginQuery, kDemoPlugin, queryName, parameters);
        return Names(*rows);
    }

    QString m_admin;
};

TEST_P(ReportPluginFacadeTest, TheDemoPluginIsListedWithItsLibrarySignedByTheDemoKey)
{
    const FacadeDataSet plugins = FacadeProxy::Call(m_nurse, facade::GetPluginReports);
    // The fields below are read from the current row, so the test stops here unless there is
    // exactly one.
    ASSERT_EQ(plugins->RecordCount(), 1);
    EXPECT_EQ(plugins->FieldByName(QStringLiteral("PluginReportID")).AsString(), kDemoPlugin);
    EXPECT_EQ(Names(*plugins), QStringList{QStringLiteral("Patients by birth year")});

    const FacadeDataSet library = FacadeProxy::Call(m_nurse, facade::GetPluginLibrary, kDemoPlugin);
    ASSERT_EQ(library->RecordCount(), 1);
    EXPECT_EQ(library->FieldByName(QStringLiteral("RunParam")).AsInteger(), 1);
    // The macro gives the path of a file holding the key as hex text; trimming drops a line break
    // at its end.
    QFile key(QStringLiteral(QOR_REPORTDEMO_TEST_KEY));
    ASSERT_TRUE(key.open(QIODevice::ReadOnly));
    // Verifies the bytes that came back through the facade, so a library or signature altered by
    // storage or transfer would fail here too.
    EXPECT_TRUE(VerifyDetachedSignature(PluginRole::ReportPlugin, library->FieldByName(QStringLiteral("DLL")).AsBytes(),
                                        library->FieldByName(QStringLiteral("Signature")).AsBytes(),
                                        QByteArray::fromHex(key.readAll().trimmed())));

    // The report frame asks for the layout by the plug-in's GUID in the form QUuid writes.
    const FacadeDataSet layout = FacadeProxy::Call(m_nurse, ReportFacade::GetTemplate,
                                                   QUuid(kDemoPlugin).toString(QUuid::WithBraces),
                                                   QStringLiteral("QorReportPluginDemo"));
    // One row shows that the demo data stored the layout under the same lower-case GUID that QUuid
    // gives here.
    ASSERT_EQ(layout->RecordCount(), 1);
    EXPECT_EQ(LoadLayout(layout->FieldByName(QStringLiteral("Template")).AsBytes()).report.mainPipeline,
              QStringLiteral("Patients"));

    const FacadeDataSet unknown = FacadeProxy::Call(m_nurse, facade::GetPluginLibrary,
                                                    QStringLiteral("{00000000-0000-0000-0000-000000000001}"));
    // An unknown id is no error: the result just has no rows.
    EXPECT_TRUE(unknown->IsEmpty());
}

TEST_P(ReportPluginFacadeTest, CatalogedQueriesTakeTheirParametersAndLeaveTestPatientsOut)
{
    struct Case {
        const char* name;
        const char* queryName;
        const char* parameters;
        QStringList patients;
    };
    // Results come in order of birth date. The span 1948 to 1972 drops the last of the three, who
    // was born after 1972, and 1990 holds only the test patient, so that list is empty. The third
    // case also puts Sex first, showing that the order of the lines does not matter.
    const Case cases[] = {
        {"everybody by birth date", "PatientsByBirthYear", "FromYear=1900\r\nToYear=2100\r\nSex=A", {kMarta, kSoren, kBjorn}},
        {"men under the library's other name", "Patients", "FromYear=1900\r\nToYear=2100\r\nSex=M", {kSoren, kBjorn}},
        {"women, lower case sex", "Patients", "Sex=f\r\nFromYear=1900\r\nToYear=2100", {kMarta}},
        {"span of years", "Patients", "FromYear=1948\r\nToYear=1972\r\nSex=A", {kMarta, kSoren}},
        {"only a test patient in the span", "Patients", "FromYear=1990\r\nToYear=1990\r\nSex=A", {}},
    };
    // The loop checks all cases on one line, so the case name is printed to tell which one failed.
    for (const Case& test : cases)
        EXPECT_EQ(Query(QString::fromLatin1(test.queryName), QString::fromLatin1(test.parameters)), test.patients) << test.name;
}

// Tells two refusals apart: a query name that is not found, which ends the call before the
// parameters are parsed, and bad parameters for a known query.
TEST_P(ReportPluginFacadeTest, QueriesOutsideTheCatalogOrWithBadParametersAreRefused)
{
    struct Case {
        const char* name;
        QString pluginId;
        const char* queryName;
        const char* parameters;
        int errorCode;
    };
    const QString other = QStringLiteral("{00000000-0000-0000-0000-000000000001}");
    // The third case has valid parameters and a name the demo plug-in knows, so only the plug-in
    // id can cause the refusal. In the fifth, the value after the first equals sign is "1900 OR
    // 1=1", which does not convert to a number.
    const Case cases[] = {
        {"SQL text as the query", kDemoPlugin, "SELECT name FROM patients", "", facade::kNoSuchQueryCode},
        {"a name the plug-in did not catalogue", kDemoPlugin, "AllPatients", "", facade::kNoSuchQueryCode},
        {"another plug-in's query", other, "Patients", "FromYear=1900\r\nToYear=2100\r\nSex=A", facade::kNoSuchQueryCode},
        {"a year missing", kDemoPlugin, "Patients", "FromYear=1900\r\nSex=A", facade::kParametersRefusedCode},
        {"a year that is no number", kDemoPlugin, "Patients", "FromYear=1900 OR 1=1\r\nToYear=2100\r\nSex=A",
         facade::kParametersRefusedCode},
        {"an unknown sex", kDemoPlugin, "Patients", "FromYear=1900\r\nToYear=2100\r\nSex=' OR ''='",
         facade::kParametersRefusedCode},
    };
    for (const Case& test : cases) {
        // FacadeErrorCodeOf runs the call and gives the code of the error it threw, so one
        // comparison covers both that it failed and why.
        EXPECT_EQ(FacadeErrorCodeOf([&] {
                      FacadeProxy::Call(m_nurse, facade::RunPluginQuery, test.pluginId, QString::fromLatin1(test.queryName),
                                        QString::fromLatin1(test.parameters));
                  }),
                  test.errorCode)
            << test.name;
    }
}

TEST_P(ReportPluginFacadeTest, ASessionWhoseUnitMembershipEndedRunsNoQuery)
{
    // The session was opened in SetUp and the nurse keeps its ticket; only the membership goes, so
    // the refusal shows that membership is checked at the call and not just at login.
    SqlQuery(Db(), QStringLiteral("DELETE FROM user_units WHERE user_id = :user")).Bind(QStringLiteral("user"), m_nurseId).Exec();
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { Query(QStringLiteral("Patients"), QStringLiteral("FromYear=1900\r\nToYear=2100\r\nSex=A")); }),
              kSessionNotFoundCode);
}

TEST_P(ReportPluginFacadeTest, AdministratorsKeepTheTestPatients)
{
    const FacadeDataSet before = FacadeProxy::Call(m_nurse, facade::GetTestPatients);
    // The demo data put this one patient on the list, and the code number shows that it is the one
    // looked up there.
    EXPECT_EQ(Names(*before), QStringList{kLiga});
    EXPECT_EQ(before->FieldByName(QStringLiteral("CodeNumber")).AsString(), QStringLiteral("11089012757"));

    const int marta = PatientId(kMarta);
    EXPECT_EQ(FacadeProxy::Call(As(m_admin), facade::AddTestPatient, marta), 1);
    // The second call finds the patient listed already and answers 0, not an error.
    EXPECT_EQ(FacadeProxy::Call(As(m_admin), facade::AddTestPatient, marta), 0);
    EXPECT_EQ(Names(*FacadeProxy::Call(m_nurse, facade::GetTestPatients)), (QStringList{kLiga, kMarta}));
    // She is the only woman the query returns, so once she is a test patient the result is empty.
    EXPECT_EQ(Query(QStringLiteral("Patients"), QStringLiteral("FromYear=1900\r\nToYear=2100\r\nSex=F")), QStringList());

    EXPECT_EQ(FacadeProxy::Call(As(m_admin), facade::RemoveTestPatient, marta), 1);
    // Removing twice works the same way: 1 for the change, then 0 with nothing left to remove.
    EXPECT_EQ(FacadeProxy::Call(As(m_admin), facade::RemoveTestPatient, marta), 0);
    // Removal takes away only the mark; the patient herself is still stored, and the report shows
    // her again.
    EXPECT_EQ(Query(QStringLiteral("Patients"), QStringLiteral("FromYear=1900\r\nToYear=2100\r\nSex=F")), QStringList{kMarta});
}

TEST_P(ReportPluginFacadeTest, TestPatientsAreChangedOnlyByAdministratorsAndOnlyForPatients)
{
    const int marta = PatientId(kMarta);
    struct Case {
        const char* name;
        std::function<void()> call;
        int errorCode;
    };
    // The calls are kept as functions and run in the loop below, while the marta they capture by
    // reference is still alive. The last case has the rights but an id that no demo patient has,
    // so it gets past the rights check and fails on the patient.
    const Case cases[] = {
        {"a nurse adds", [&] { FacadeProxy::Call(m_nurse, facade::AddTestPatient, marta); }, kAdminRightsRequiredCode},
        {"a nurse removes", [&] { FacadeProxy::Call(m_nurse, facade::RemoveTestPatient, PatientId(kLiga)); },
         kAdminRightsRequiredCode},
        {"no patient", [&] { FacadeProxy::Call(As(m_admin), facade::AddTestPatient, 999999); }, facade::kUnknownPatientCode},
    };
    for (const Case& test : cases)
        EXPECT_EQ(FacadeErrorCodeOf(test.call), test.errorCode) << test.name;
    // The refused calls must leave the list as it was, with nobody added and nobody removed.
    EXPECT_EQ(Names(*FacadeProxy::Call(m_nurse, facade::GetTestPatients)), QStringList{kLiga});
}

TEST_P(ReportPluginFacadeTest, EveryOperationRefusesATicketWithoutSession)
{
    const FacadeSession stranger = As(QStringLiteral("00000000000000000000000000000000"));
    // One entry for each operation that RegisterReportPluginFacade registers; a new operation
    // needs its own. With a valid session, RunPluginQuery without parameters would give
    // kParametersRefusedCode, so the session error shows that the session is checked before the
    // arguments.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"GetPluginReports", [&] { FacadeProxy::Call(stranger, facade::GetPluginReports); }},
        {"GetPluginLibrary", [&] { FacadeProxy::Call(stranger, facade::GetPluginLibrary, kDemoPlugin); }},
        {"RunPluginQuery",
         [&] { FacadeProxy::Call(stranger, facade::RunPluginQuery, kDemoPlugin, QStringLiteral("Patients"), QString()); }},
        {"GetTestPatients", [&] { FacadeProxy::Call(stranger, facade::GetTestPatients); }},
        {"AddTestPatient", [&] { FacadeProxy::Call(stranger, facade::AddTestPatient, 1); }},
        {"RemoveTestPatient", [&] { FacadeProxy::Call(stranger, facade::RemoveTestPatient, 1); }},
        {"SaveCustomSetting", [&] { FacadeProxy::Call(stranger, facade::SaveCustomSetting, kDemoPlugin, QString()); }},
    };
    for (const auto& [name, call] : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kSessionNotFoundCode) << name;
}

// Each user keeps one setting per plug-in; saving again replaces it.
TEST_P(ReportPluginFacadeTest, ASavedSettingIsTheUsersOwnAndReplacesTheEarlierOne)
{
    FacadeProxy::Call(m_nurse, facade::SaveCustomSetting, kDemoPlugin, QStringLiteral("FromYear=1950"));
    FacadeProxy::Call(m_nurse, facade::SaveCustomSetting, kDemoPlugin, QStringLiteral("FromYear=1960"));
    FacadeProxy::Call(As(m_admin), facade::SaveCustomSetting, kDemoPlugin, QStringLiteral("Sex=F"));
    // Read straight from the table, since the facade registers no operation that returns settings.
    // The nurse was added before the administrator, so her row is expected first.
    SqlQuery stored(Db(), QStringLiteral("SELECT user_id, setting FROM report_plugin_settings ORDER BY user_id"));
    stored.Exec();
    QStringList settings;
    // The user id is turned into a word, so the expected text does not depend on its value.
    while (stored.Next())
        settings << QStringLiteral("%1:%2").arg(stored.Value(0).toInt() == m_nurseId ? "nurse" : "other",
                                                stored.Value(1).toString());
    EXPECT_EQ(settings, (QStringList{QStringLiteral("nurse:FromYear=1960"), QStringLiteral("other:Sex=F")}));

    // The plug-in is looked up before the insert, so the client gets this code and not a foreign
    // key failure.
    EXPECT_EQ(FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(m_nurse, facade::SaveCustomSetting, QStringLiteral("{00000000-0000-0000-0000-000000000001}"),
                                    QStringLiteral("x"));
              }),
              facade::kUnknownPluginCode);
}

// A user's setting is stored up to 5 MiB; a larger one is refused and the earlier one stays.
TEST_P(ReportPluginFacadeTest, ASettingIsStoredUpToItsLimit)
{
    // Gives the error code, or kNoFacadeError when the save went through. The text is plain ASCII,
    // so its length is the same in characters and in UTF-8 bytes.
    const auto save = [this](qsizetype size) {
        return FacadeErrorCodeOf(
            [&] { FacadeProxy::Call(m_nurse, facade::SaveCustomSetting, kDemoPlugin, QString(size, QLatin1Char('s'))); });
    };
    // Gives 0 when the user has no stored setting, as a null scalar converts to 0.
    const auto stored = [this] {
        return SqlQuery(Db(), QStringLiteral("SELECT LENGTH(setting) FROM report_plugin_settings WHERE user_id = :user"))
            .Bind(QStringLiteral("user"), m_nurseId)
            .ExecScalar()
            .toLongLong();
    };
    // A small setting goes in first, so that there is an earlier one for the refused save to leave
    // alone.
    EXPECT_EQ(save(10), kNoFacadeError);
    // One more than the limit is refused, and the stored length stays 10, so the text was neither
    // written nor cut to fit.
    EXPECT_EQ(save(kReportDefinitionLimit.maxSize + 1), kReportDefinitionLimit.code);
    EXPECT_EQ(stored(), 10);
    // Exactly the limit is still accepted and stored in full, replacing the ten characters.
    EXPECT_EQ(save(kReportDefinitionLimit.maxSize), kNoFacadeError);
    EXPECT_EQ(stored(), kReportDefinitionLimit.maxSize);
}

// TEST_P tests run only once they are instantiated; this gives each backend its own run, with the
// test name built by BackendParamName.
INSTANTIATE_TEST_SUITE_P(Backends, ReportPluginFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
