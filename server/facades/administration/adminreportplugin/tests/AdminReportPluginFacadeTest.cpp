/*
 * Exercises the administration of plug-in reports through the facade's own call path: each test
 * calls operations through FacadeProxy with a session ticket, then reads the outcome back through
 * the facade or counts table rows directly. SetUp seeds two reports, one access level and three
 * users with different rights, and the tests start from those rows. An edit or deletion travels as
 * the delta of a fetched data set, whereas an import sends two whole data sets built by Imported.
 * Refusals are checked by error code, and several tests then confirm that the tables did not
 * change. The suite runs once for each backend the test library lists.
 */
#include "AdminAccessLevelStore.h"
#include "AdminReportPluginFacade.h"
#include "AdminReportPluginOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "Database.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "LookupRows.h"
#include "PatientSchema.h"
#include "ReportPluginSchema.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StoredLimitCases.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::CoreRows;
using test::FacadeErrorCodeOf;
namespace facade = AdminReportPluginFacade;

// Both ids are written in upper case with braces. Tests also pass them in lower case, to show that
// an id finds its report whatever its case, and once without braces, which is refused.
constexpr auto kGrowthId = "{6A1E1B6C-0D7B-4C43-9E31-0B5D1C1F0A01}";
constexpr auto kVisitsId = "{6A1E1B6C-0D7B-4C43-9E31-0B5D1C1F0A02}";

// Collects one field over all rows, in the order the set delivers them, and leaves the set at its
// end. A null becomes the text <null>, so a comparison can tell a missing value from an empty one.
QStringList Column(const FacadeDataSet& rows, const QString& field)
{
    QStringList values;
    for (rows->First(); !rows->Eof(); rows->Next())
        values.append(rows->FieldByName(field).IsNull() ? QStringLiteral("<null>") : rows->FieldByName(field).AsString());
    return values;
}

// Two plug-in reports, the first with a catalogued query and a user's setting; eva administers
// the system, dora Norrby, anna is a plain user.
class AdminReportPluginFacadeTest : public test::EmbeddedFacadeTest {
protected:
    // The order is one of dependency: the last area ties plug-in reports to access levels, so the
    // tables of both must be there before it.
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + ReportMigrations() + ReportPluginMigrations() +
               AdminReportPluginMigrations() + AdminAccessLevelMigrations() + AdminReportPluginAccessMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminReportPluginFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base class only returns from the base SetUp, so without this check the
        // seeding would go on for a test that is not going to run.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        const int norrby = rows.AddUnit("Norrby");
        const int anna = rows.AddUser({"anna", "pw"});
        m_anna = OpenSession(anna, norrby);
        // Dora gets the level of a unit administrator, which is enough for reading but not for
        // saving. Eva's level, on the next line, allows both.
        m_dora = OpenSession(rows.AddUser({"dora", "pw"}), norrby, kUnitAdminLevel);
        m_eva = OpenSession(rows.AddUser({"eva", "pw"}), norrby, kSystemAdminLevel);
        // Visits goes in before Growth, so a list that comes back as Growth, Visits cannot be in
        // order of insertion. Its empty description is the one the first test expects to read as
        // null.
        AddReport(kVisitsId, "Visits", "");
        AddReport(kGrowthId, "Growth", "Growth charts");
        m_nurses = SqlQuery(Db(), QStringLiteral("INSERT INTO access_levels (name) VALUES ('Nurses') RETURNING access_level_id"))
                       .ExecScalar()
                       .toInt();
        // Growth gets a dependent row in the queries table here and one in the settings table
        // below, so tests can see that an edit keeps the queries and that a deletion removes both.
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_plugin_queries (plugin_report_id, query_name, catalog_query) "
                                      "VALUES (:id, 'Heights', 'heights')"))
            .Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId))
            .Exec();
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_plugin_settings (plugin_report_id, user_id, setting) "
                                      "VALUES (:id, :user, 'x=1')"))
            .Bind(QStringLiteral("id"), QString::fromLatin1(kGrowthId))
            .Bind(QStringLiteral("user"), anna)
            .Exec();
    }

    void AddReport(const char* id, const QString& name, const QString& description)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_plugins (plugin_report_id, name, description) "
                                      "VALUES (:id, :name, :description)"))
            .Bind(QStringLiteral("id"), QString::fromLatin1(id))
            .Bind(QStringLiteral("name"), name)
            .Bind(QStringLiteral("description"), description)
            .Exec();
    }

    // Reads the table itself rather than asking the facade, so rows left behind by a deleted
    // report, which no list would show, are still noticed.
    int Count(const QString& table) { return CoreRows(Db()).Count(table); }

    // The ticket alone decides who is calling, so a test changes user by passing another session
    // and need not log in again.
    FacadeSession Session(const QString& ticket) const { return {kEmbeddedServerName, ticket}; }
    FacadeSession Admin() const { return Session(m_eva); }

    QString m_anna;
    QString m_dora;
    QString m_eva;
    // Key of the access level Nurses as the database assigned it; valid once SetUp has run.
    int m_nurses = 0;
};

// Changes all three editable texts of Growth in one edit and fetches the report anew, so the
// expectations concern what was stored and not the client's copy.
TEST_P(AdminReportPluginFacadeTest, AnEditKeepsNameDescriptionAndSettingsAndAnEmptyTextIsNone)
{
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), facade::GetPluginReports), "Name"), (QStringList{"Growth", "Visits"}));
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), facade::GetPluginReports), "Description"),
              (QStringList{"Growth charts", "<null>"}));

    // The row was stored with an upper-case id, so finding exactly one record here shows that case
    // does not matter in the lookup.
    FacadeDataSet report = FacadeProxy::Call(Admin(), facade::GetPluginReport, QString::fromLatin1(kGrowthId).toLower());
    ASSERT_EQ(report->RecordCount(), 1);
    report->Edit();
    report->FieldByName("Name").SetAsString("Growth curves");
    // Clearing makes the field null, which is different from setting an empty text. The null has
    // to survive the save and be read back as null below.
    report->FieldByName("Description").Clear();
    report->FieldByName("Settings").SetAsString("Percentiles=3,50,97");
    report->Post();
    FacadeProxy::Call(Admin(), facade::SavePluginReports, FacadeDelta(*report));

    const FacadeDataSet stored = FacadeProxy::Call(Admin(), facade::GetPluginReport, QString::fromLatin1(kGrowthId));
    EXPECT_EQ(Column(stored, "Name"), QStringList{"Growth curves"});
    EXPECT_EQ(Column(stored, "Description"), QStringList{"<null>"});
    EXPECT_EQ(Column(stored, "Settings"), QStringList{"Percentiles=3,50,97"});
    // The seeded query is still there: saving the report's texts must leave its queries alone.
    EXPECT_EQ(Count("report_plugin_queries"), 1);
}

TEST_P(AdminReportPluginFacadeTest, ADeletedReportGoesWithItsQueriesAndSettings)
{
    // Without this link the access level table would be empty from the start, and the last count
    // of this test would prove nothing.
    FacadeProxy::Call(Admin(), facade::AddAccessLevelPluginReport, QString::fromLatin1(kGrowthId), m_nurses);
    FacadeDataSet report = FacadeProxy::Call(Admin(), facade::GetPluginReport, QString::fromLatin1(kGrowthId));
    report->Delete();
    FacadeProxy::Call(Admin(), facade::SavePluginReports, FacadeDelta(*report));
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), facade::GetPluginReports), "Name"), QStringList{"Visits"});
    // Each dependent table held one row, all of them for Growth, so zero means that the deletion
    // reached every one of the three.
    EXPECT_EQ(Count("report_plugin_queries"), 0);
    EXPECT_EQ(Count("report_plugin_settings"), 0);
    EXPECT_EQ(Count("access_level_plugin_reports"), 0);
}

// Follows the reports of one access level from none, through adding and refused calls, to removal.
TEST_P(AdminReportPluginFacadeTest, AnAccessLevelRunsThePluginReportsAddedToIt)
{
    const auto ofNurses = [&] {
        return Column(FacadeProxy::Call(Admin(), facade::GetAccessLevelPluginReports, m_nurses), "Name");
    };
    EXPECT_TRUE(ofNurses().isEmpty());
    // Visits is added twice, first with its id in lower case. Together with Growth that makes
    // three calls but two rows, so adding a report again is accepted and changes nothing, and the
    // two spellings count as one id.
    FacadeProxy::Call(Admin(), facade::AddAccessLevelPluginReport, QString::fromLatin1(kVisitsId).toLower(), m_nurses);
    FacadeProxy::Call(Admin(), facade::AddAccessLevelPluginReport, QString::fromLatin1(kVisitsId), m_nurses);
    FacadeProxy::Call(Admin(), facade::AddAccessLevelPluginReport, QString::fromLatin1(kGrowthId), m_nurses);
    EXPECT_EQ(ofNurses(), (QStringList{"Growth", "Visits"}));
    EXPECT_EQ(Count("access_level_plugin_reports"), 2);

    // Either half of the pair may be unknown: first a level that does not exist, then a report
    // that does not. The second id is well formed, so it passes the check of its form and fails
    // only because no such report is stored. Both cases answer with the same code.
    const std::function<void()> refused[] = {
        [&] { FacadeProxy::Call(Admin(), facade::AddAccessLevelPluginReport, QString::fromLatin1(kVisitsId), 9999); },
        [&] {
            FacadeProxy::Call(Admin(), facade::AddAccessLevelPluginReport,
                              QStringLiteral("{00000000-0000-0000-0000-000000000042}"), m_nurses);
        },
    };
    for (const auto& call : refused)
        EXPECT_EQ(FacadeErrorCodeOf(call), facade::kAccessLevelOrPluginReportUnknownCode);
    // Dora may read but not change the link, and Anna may not even read it. The refused removal
    // must have no effect, since the successful one comes only afterwards.
    EXPECT_EQ(FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Session(m_dora), facade::RemoveAccessLevelPluginReport, QString::fromLatin1(kVisitsId),
                                    m_nurses);
              }),
              kAdminRightsRequiredCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Session(m_anna), facade::GetAccessLevelPluginReports, m_nurses); }),
              kAdminRightsRequiredCode);

    FacadeProxy::Call(Admin(), facade::RemoveAccessLevelPluginReport, QString::fromLatin1(kVisitsId), m_nurses);
    EXPECT_EQ(ofNurses(), QStringList{"Growth"});
}

TEST_P(AdminReportPluginFacadeTest, ANewReportAnUnnamedOneAndAnIdThatIsNoGuidAreRefused)
{
    // The appended row has a well-formed id and a name, so what gets it refused is that it is new.
    // Saving accepts changes to stored reports, while new ones come in through ImportPluginReport.
    FacadeDataSet rows = FacadeProxy::Call(Admin(), facade::GetPluginReports);
    rows->Append();
    rows->FieldByName("PluginReportID").SetAsString("{6A1E1B6C-0D7B-4C43-9E31-0B5D1C1F0A09}");
    rows->FieldByName("Name").SetAsString("Smuggled");
    rows->Post();
    EXPECT_EQ(test::CallError([&] { FacadeProxy::Call(Admin(), facade::SavePluginReports, FacadeDelta(*rows)); }).ErrorCode(),
              kFacadeProtocolViolation);

    rows = FacadeProxy::Call(Admin(), facade::GetPluginReport, QString::fromLatin1(kVisitsId));
    rows->Edit();
    // A single space and not an empty text, so the name has to be judged after trimming.
    rows->FieldByName("Name").SetAsString(" ");
    rows->Post();
    EXPECT_EQ(test::CallError([&] { FacadeProxy::Call(Admin(), facade::SavePluginReports, FacadeDelta(*rows)); }).ErrorCode(),
              kFacadeProtocolViolation);
    EXPECT_EQ(Count("report_plugins"), 2);

    // The first id is that of Visits without its braces, so the braces belong to the accepted
    // form. The second shows that text meant as SQL is turned away as no id, and the third that a
    // missing id is refused and does not simply find nothing.
    for (const QString& id : {QStringLiteral("6A1E1B6C-0D7B-4C43-9E31-0B5D1C1F0A02"), QStringLiteral("' OR 1=1 --"), QString()})
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Admin(), facade::GetPluginReport, id); }),
                  facade::kNotAPluginReportIdCode)
            << id.toStdString();
}

TEST_P(AdminReportPluginFacadeTest, ReadingNeedsAnAdministratorAndSavingTheSystemAdministrator)
{
    // Fetches before it saves, both in the same session. Dora's fetch is allowed, so the refusal
    // expected for her comes from the save.
    const auto deleteVisits = [](const FacadeSession& session) {
        FacadeDataSet report = FacadeProxy::Call(session, facade::GetPluginReport, QString::fromLatin1(kVisitsId));
        report->Delete();
        FacadeProxy::Call(session, facade::SavePluginReports, FacadeDelta(*report));
    };
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Session(m_anna), facade::GetPluginReports); }), kAdminRightsRequiredCode);
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Session(m_anna), facade::GetPluginReport, QString::fromLatin1(kVisitsId)); }),
              kAdminRightsRequiredCode);
    EXPECT_EQ(FacadeProxy::Call(Session(m_dora), facade::GetPluginReports)->RecordCount(), 2);
    EXPECT_EQ(FacadeErrorCodeOf([&] { deleteVisits(Session(m_dora)); }), kAdminRightsRequiredCode);
    // Counted between the two attempts, so the drop to one row afterwards is due to the system
    // administrator's call alone.
    EXPECT_EQ(Count("report_plugins"), 2);
    deleteVisits(Admin());
    EXPECT_EQ(Count("report_plugins"), 1);
}

// An imported report as the console sends it: the record and its layouts.
struct ImportedReport {
    // Holds one row with the report's texts, library, signature and queries.
    FacadeDataSet report;
    // Holds one row for each layout, with its name and its content.
    FacadeDataSet templates;
};

// Builds the two data sets of an import. Each layout is given as name, colon and version: "Wide:1"
// yields the TemplateName "Wide" and the content "Wide:1", so the content tells which import it
// came from. Every layout needs a colon, because the name is cut off there. Settings and
// CustomSettings stay null, and a test that needs them edits the row afterwards.
ImportedReport Imported(const QString& id, const QString& name, const QString& queries, const QList<QByteArray>& layouts)
{
    ImportedReport imported{std::make_unique<DataSet>(), std::make_unique<DataSet>()};
    for (const FieldDef& def :
         {TextField("PluginReportID", 38), TextField("Name", 200), MemoField("Description"), MemoField("Settings"),
          IntegerField("RunParam"), BlobField("DLL"), BlobField("Signature"), MemoField("ExecSQL"), BlobField("CustomSettings")})
        imported.report->AddFieldDef(def);
    imported.report->Append();
    imported.report->FieldByName("PluginReportID").SetAsString(id);
    imported.report->FieldByName("Name").SetAsString(name);
    imported.report->FieldByName("Description").SetAsString("Imported");
    imported.report->FieldByName("RunParam").SetAsInteger(2);
    // Library and signature are derived from the report's name, so reading "library of Heights 2"
    // proves that the bytes came from the import of that name.
    imported.report->FieldByName("DLL").SetAsBytes("library of " + name.toUtf8());
    imported.report->FieldByName("Signature").SetAsBytes("signature of " + name.toUtf8());
    // The queries are one text with a line for each, the query's name before the equals sign and
    // the catalogue's name for it after.
    imported.report->FieldByName("ExecSQL").SetAsString(queries);
    imported.report->Post();
    for (const FieldDef& def : {TextField("TemplateName", 100), BlobField("Template")})
        imported.templates->AddFieldDef(def);
    for (const QByteArray& layout : layouts) {
        imported.templates->Append();
        imported.templates->FieldByName("TemplateName").SetAsString(QString::fromLatin1(layout.left(layout.indexOf(':'))));
        imported.templates->FieldByName("Template").SetAsBytes(layout);
        imported.templates->Post();
    }
    return imported;
}

// Imports the same id twice. The second file has a new name, one query fewer and one layout fewer,
// so anything left over from the first would show.
TEST_P(AdminReportPluginFacadeTest, AnImportedReportComesBackWithItsLibraryQueriesAndLayoutsAndReplacesItsEarlierSelf)
{
    // Deliberately in lower case: the report is read back below with the id in upper case, and the
    // id it returns must be in upper case as well.
    constexpr auto kNewId = "{6a1e1b6c-0d7b-4c43-9e31-0b5d1c1f0a05}";
    const auto import = [&](const QString& name, const QString& queries, const QList<QByteArray>& layouts) {
        const ImportedReport imported = Imported(QString::fromLatin1(kNewId), name, queries, layouts);
        FacadeProxy::Call(Admin(), facade::ImportPluginReport, *imported.report, *imported.templates);
    };
    // The first text below has spaces around one equals sign and the second starts with an empty
    // line. Both are accepted, and the library's query text later comes back without the empty
    // line.
    const QString id = QString::fromLatin1(kNewId).toUpper();
    import("Heights", "Born=PatientsByBirthYear\nAll = PatientsByBirthYear\n", {"Default:1", "Wide:1"});
    import("Heights 2", "\nBorn=PatientsByBirthYear\n", {"Default:2"});

    // Three reports and not four, as the second import took the place of the first. Heights 2
    // stands between the others although its id is the highest, so the list is sorted by name and
    // not by id.
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), facade::GetPluginReports), "Name"),
              (QStringList{"Growth", "Heights 2", "Visits"}));
    // Read as Dora, which shows that the library, like the lists, needs no more than a unit
    // administrator.
    const FacadeDataSet library = FacadeProxy::Call(Session(m_dora), facade::GetPluginReportLibrary, id);
    ASSERT_EQ(library->RecordCount(), 1);
    EXPECT_EQ(library->FieldByName("PluginReportID").AsString(), id);
    EXPECT_EQ(library->FieldByName("RunParam").AsInteger(), 2);
    EXPECT_EQ(library->FieldByName("DLL").AsBytes(), "library of Heights 2");
    EXPECT_EQ(library->FieldByName("Signature").AsBytes(), "signature of Heights 2");
    EXPECT_TRUE(library->FieldByName("CustomSettings").IsNull()) << "none imported";
    EXPECT_EQ(library->FieldByName("ExecSQL").AsString(), "Born=PatientsByBirthYear\n") << "the earlier queries replaced";
    const FacadeDataSet layouts = FacadeProxy::Call(Session(m_dora), facade::GetPluginReportTemplates, id);
    EXPECT_EQ(Column(layouts, "TemplateName"), QStringList{"Default"}) << "the earlier layouts replaced";
    // Column has already walked this set to its end, so this reads the row the set still stands
    // on, which is its only one.
    EXPECT_EQ(layouts->FieldByName("Template").AsBytes(), "Default:2");
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), facade::GetPluginReport, id), "Description"), QStringList{"Imported"});
    // Visits was seeded without a library, and asking for it gives a null field and no error.
    EXPECT_TRUE(
        FacadeProxy::Call(Admin(), facade::GetPluginReportLibrary, QString::fromLatin1(kVisitsId))->FieldByName("DLL").IsNull());
}

// A file that leaves out the library, the queries, the description and the settings of a stored
// report leaves them as they are; its name and run parameter are taken.
TEST_P(AdminReportPluginFacadeTest, AnImportWithoutLibraryOrQueriesKeepsThoseOfTheStoredReport)
{
    constexpr auto kNewId = "{6A1E1B6C-0D7B-4C43-9E31-0B5D1C1F0A07}";
    const QString id = QString::fromLatin1(kNewId);
    const ImportedReport full = Imported(id, "Heights", "Born=PatientsByBirthYear\n", {"Default:1"});
    // Imported leaves these two fields null. They are filled here so that the second import has
    // something to keep.
    full.report->Edit();
    full.report->FieldByName("Settings").SetAsString("wide");
    full.report->FieldByName("CustomSettings").SetAsBytes("custom of Heights");
    full.report->Post();
    FacadeProxy::Call(Admin(), facade::ImportPluginReport, *full.report, *full.templates);

    const ImportedReport lean = Imported(id, "Heights again", "", {"Default:2"});
    lean.report->Edit();
    // Imported fills most of these fields itself, so they are cleared to null to count as left
    // out. CustomSettings needs no clearing, because Imported never sets it.
    for (const char* field : {"DLL", "Signature", "ExecSQL", "Description", "Settings"})
        lean.report->FieldByName(field).Clear();
    // Imported sets 2, so reading 5 below can only come from this second file.
    lean.report->FieldByName("RunParam").SetAsInteger(5);
    lean.report->Post();
    FacadeProxy::Call(Admin(), facade::ImportPluginReport, *lean.report, *lean.templates);

    const FacadeDataSet library = FacadeProxy::Call(Admin(), facade::GetPluginReportLibrary, id);
    ASSERT_EQ(library->RecordCount(), 1);
    EXPECT_EQ(library->FieldByName("DLL").AsBytes(), "library of Heights");
    EXPECT_EQ(library->FieldByName("Signature").AsBytes(), "signature of Heights");
    EXPECT_EQ(library->FieldByName("ExecSQL").AsString(), "Born=PatientsByBirthYear\n");
    EXPECT_EQ(library->FieldByName("RunParam").AsInteger(), 5);
    EXPECT_EQ(library->FieldByName("CustomSettings").AsBytes(), "custom of Heights");
    const FacadeDataSet report = FacadeProxy::Call(Admin(), facade::GetPluginReport, id);
    EXPECT_EQ(Column(report, "Name"), QStringList{"Heights again"});
    EXPECT_EQ(Column(report, "Description"), QStringList{"Imported"});
    EXPECT_EQ(Column(report, "Settings"), QStringList{"wide"});
    // Both files bring a layout named Default, and a single one remains, so a second import does
    // not pile up layouts of the same name.
    EXPECT_EQ(Column(FacadeProxy::Call(Admin(), facade::GetPluginReportTemplates, id), "TemplateName"), QStringList{"Default"});
}

TEST_P(AdminReportPluginFacadeTest, AnImportThatIsNotWholeOrNotTheSystemAdministratorsStoresNothing)
{
    // No report is stored under this id, so the case without a library has no earlier one to fall
    // back on. For a stored report the same omission is accepted, as the test above shows.
    constexpr auto kNewId = "{6A1E1B6C-0D7B-4C43-9E31-0B5D1C1F0A06}";
    // Each case departs in one respect from an import that would be accepted, so the expected code
    // points to that one check. The two sizes default to 0, which leaves the short library and
    // layout made by Imported as they are.
    const struct {
        const char* what;
        QString id;
        QString name;
        QString queries;
        bool withLibrary;
        QString ticket;
        int code;
        qsizetype libraryBytes = 0; // a library of that size instead
        qsizetype layoutBytes = 0;  // a layout of that size instead
    } cases[] = {
        {"a unit administrator", kNewId, "New", "", true, m_dora, kAdminRightsRequiredCode},
        {"an id that is no GUID", "' OR 1=1 --", "New", "", true, m_eva, facade::kNotAPluginReportIdCode},
        {"a blank name", kNewId, "  ", "", true, m_eva, facade::kImportNameMissingCode},
        {"a query of no catalogue", kNewId, "New", "Born=DROP TABLE users", true, m_eva, facade::kImportQueryInvalidCode},
        {"a line without its query", kNewId, "New", "Born", true, m_eva, facade::kImportQueryInvalidCode},
        {"no library", kNewId, "New", "", false, m_eva, facade::kImportLibraryMissingCode},
        {"a library too large", kNewId, "New", "", true, m_eva, facade::kImportLibraryTooLargeCode,
         facade::kMaxPluginLibraryBytes + 1},
        {"a layout too large", kNewId, "New", "", true, m_eva, facade::kImportLayoutTooLargeCode, 0,
         facade::kMaxPluginLayoutBytes + 1},
    };
    // The cases share one database, so a case that stored something by mistake would show up in
    // the counts after the loop.
    for (const auto& c : cases) {
        ImportedReport imported = Imported(c.id, c.name, c.queries, {"Default:1"});
        if (!c.withLibrary) {
            imported.report->Edit();
            imported.report->FieldByName("DLL").Clear();
            imported.report->Post();
        }
        // The size is the limit plus one byte, the smallest that has to be refused.
        if (c.libraryBytes > 0) {
            imported.report->Edit();
            imported.report->FieldByName("DLL").SetAsBytes(QByteArray(c.libraryBytes, 'x'));
            imported.report->Post();
        }
        if (c.layoutBytes > 0) {
            // Moves to the single layout before editing it, so that the oversized content replaces
            // that layout's and no second layout is involved.
            imported.templates->First();
            imported.templates->Edit();
            imported.templates->FieldByName("Template").SetAsBytes(QByteArray(c.layoutBytes, 'x'));
            imported.templates->Post();
        }
        EXPECT_EQ(FacadeErrorCodeOf([&] {
                      FacadeProxy::Call(Session(c.ticket), facade::ImportPluginReport, *imported.report, *imported.templates);
                  }),
                  c.code)
            << c.what;
    }
    // The two seeded reports are all there is, and no layout was stored, so the refused imports
    // left neither a report nor parts of one.
    EXPECT_EQ(Count("report_plugins"), 2);
    EXPECT_EQ(Count("report_templates"), 0);
    // A plain user is refused the library and the layouts too, even for a report that exists.
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Session(m_anna), facade::GetPluginReportLibrary, QString::fromLatin1(kGrowthId)); }),
              kAdminRightsRequiredCode);
    EXPECT_EQ(FacadeErrorCodeOf(
                  [&] { FacadeProxy::Call(Session(m_anna), facade::GetPluginReportTemplates, QString::fromLatin1(kGrowthId)); }),
              kAdminRightsRequiredCode);
}

// A plug-in report's description and settings are stored up to 5 MiB, by an edit and by an
// import; beyond that the call is refused and stores nothing.
TEST_P(AdminReportPluginFacadeTest, DescriptionsAndSettingsAreStoredUpToTheirLimit)
{
    // Writes one field of the stored Growth through fetch, edit and save. The text is made of a
    // plain ASCII letter, so its length is the same counted in characters or in UTF-8 bytes.
    const auto edited = [this](const char* field, qsizetype size) {
        FacadeDataSet report = FacadeProxy::Call(Admin(), facade::GetPluginReport, QString::fromLatin1(kGrowthId));
        report->Edit();
        report->FieldByName(QLatin1String(field)).SetAsString(QString(size, QLatin1Char('e')));
        report->Post();
        FacadeProxy::Call(Admin(), facade::SavePluginReports, FacadeDelta(*report));
    };
    // Imports onto the id of Growth, so repeated calls replace one report and do not add more. The
    // field under test is set after Imported has run, because Imported writes a short description
    // of its own.
    const auto imported = [this](const char* field, qsizetype size) {
        ImportedReport file = Imported(QString::fromLatin1(kGrowthId), QStringLiteral("Growth"), {}, {"Default:1"});
        file.report->Edit();
        file.report->FieldByName(QLatin1String(field)).SetAsString(QString(size, QLatin1Char('i')));
        file.report->Post();
        FacadeProxy::Call(Admin(), facade::ImportPluginReport, *file.report, *file.templates);
    };
    // Sums up the stored state in one text: the total length of all descriptions and settings, a
    // slash and the number of layouts. With only the 13 characters of "Growth charts" and no
    // layouts stored, it reads "13/0". The inner COALESCE calls matter because a null text would
    // otherwise make the whole sum of its row null.
    const auto stored = [this] {
        return SqlQuery(Db(), QStringLiteral("SELECT COALESCE(SUM(LENGTH(COALESCE(description, '')) + "
                                             "LENGTH(COALESCE(settings, ''))), 0) || '/' || "
                                             "(SELECT COUNT(*) FROM report_templates) FROM report_plugins"))
            .ExecScalar()
            .toString();
    };
    // Each entry pairs a label with a call that writes a text of the size it is handed, so both
    // fields are tried by both ways of storing them against the same limit.
    test::ExpectStoredUpToLimit(kReportDefinitionLimit,
                                {{"SavePluginReports, Description", [&](qsizetype size) { edited("Description", size); }},
                                 {"SavePluginReports, Settings", [&](qsizetype size) { edited("Settings", size); }},
                                 {"ImportPluginReport, Description", [&](qsizetype size) { imported("Description", size); }},
                                 {"ImportPluginReport, Settings", [&](qsizetype size) { imported("Settings", size); }}},
                                stored);
}

INSTANTIATE_TEST_SUITE_P(Backends, AdminReportPluginFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
