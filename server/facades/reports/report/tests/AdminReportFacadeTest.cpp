/*
 * Drives the administrators' report operations through FacadeProxy against an embedded server,
 * once for each backend. SetUp seeds one report item with two definitions and two forms and opens
 * two sessions, m_eva at system administrator level and m_anna without it; the tests read or
 * change those rows through a session. Saves follow one path: fetch a dataset, change and post a
 * row, then send its FacadeDelta. What was stored is then read back through the facade or directly
 * by SQL.
 */
#include "AdminReportFacade.h"
#include "AdminReportOperations.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "StoredLimits.h"
#include "TermSchema.h"

#include <functional>
#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FacadeErrorCodeOf;
namespace facade = AdminReportFacade;

// Written here as a number, so a change of the code the server answers with makes the rights test
// fail.
constexpr int kAdminRightsRequired = 197;

// Flattens a dataset to one string per row, the cells joined by '|', so a single comparison covers
// row order and content. An inactive definition comes out as "Lab|Lab answer|False". The cursor is
// moved to the first row before reading and stands at the end afterwards.
QStringList Texts(const FacadeDataSet& rows, const QStringList& fields)
{
    QStringList texts;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        QStringList cells;
        for (const QString& field : fields)
            cells << rows->FieldByName(field).AsString();
        texts << cells.join('|');
    }
    return texts;
}

// Two definitions and two forms, one of each inactive; eva administers the system, anna nothing.
class AdminReportFacadeTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + ReportMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAdminReportFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be tested here;
        // otherwise the seeding below would run without a prepared database.
        if (IsSkipped())
            return;
        test::CoreRows rows(Db());
        const int unit = rows.AddUnit(QStringLiteral("Norrby"));
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), unit, kSystemAdminLevel)};
        // Differs from eva's session only in the level argument, which is left out, so a refusal
        // for anna comes from her level and not from the unit.
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), unit)};
        // The one item this fixture inserts. Both definitions refer to it, and the save test
        // relies on "X-ray" not being among the items.
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_items (ReportName) VALUES ('Lab')")).Exec();
        // "Lab order" goes in before "Lab answer", the reverse of the order by name, so a list
        // returned in insertion order fails the listing test. The content carries the name, as in
        // "layout of Lab order", which shows when the wrong row is read.
        for (const auto& [name, active] : {std::pair{"Lab order", true}, std::pair{"Lab answer", false}}) {
            SqlQuery(Db(), QStringLiteral("INSERT INTO report_definitions (ReportName, Name, Active, Template) "
                                          "VALUES ('Lab', :name, :active, :template)"))
                .Bind(QStringLiteral("name"), QString::fromLatin1(name))
                .Bind(QStringLiteral("active"), active)
                .Bind(QStringLiteral("template"), QByteArray("layout of ") + name)
                .Exec();
            SqlQuery(Db(), QStringLiteral("INSERT INTO doc_forms (FormName, Active, Form) VALUES (:name, :active, :form)"))
                .Bind(QStringLiteral("name"), QStringLiteral("%1 form").arg(QLatin1String(name)))
                .Bind(QStringLiteral("active"), active)
                .Bind(QStringLiteral("form"), QByteArray("form of ") + name)
                .Exec();
        }
    }

    // Finds a row's key by its name, since generated ids are not assumed. Returns 0 when no row
    // has the name; the callers then fail on their RecordCount assertion.
    int IdOf(const FacadeDataSet& rows, const char* keyField, const char* nameField, const QString& name)
    {
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName(nameField).AsString() == name)
                return rows->FieldByName(keyField).AsInteger();
        return 0;
    }

    FacadeSession m_eva;
    FacadeSession m_anna;
};

TEST_P(AdminReportFacadeTest, DefinitionsAndFormsAreListedByNameActiveOrNotAndReadWithTheirContent)
{
    const FacadeDataSet definitions = FacadeProxy::Call(m_eva, facade::GetReportDefs);
    EXPECT_EQ(Texts(definitions, {"ReportName", "Name", "Active"}), (QStringList{"Lab|Lab answer|False", "Lab|Lab order|True"}));
    // The list leaves the layouts out; only reading a single definition brings the Template.
    EXPECT_FALSE(definitions->FindField(QStringLiteral("Template")));
    const FacadeDataSet forms = FacadeProxy::Call(m_eva, facade::GetDocForms);
    EXPECT_EQ(Texts(forms, {"FormName", "Active"}), (QStringList{"Lab answer form|False", "Lab order form|True"}));

    const FacadeDataSet definition = FacadeProxy::Call(m_eva, facade::GetReportDef,
                                                       IdOf(definitions, "ReportDefID", "Name", "Lab order"));
    ASSERT_EQ(definition->RecordCount(), 1);
    EXPECT_EQ(definition->FieldByName("Template").AsBytes(), QByteArray("layout of Lab order"));
    const FacadeDataSet form = FacadeProxy::Call(m_eva, facade::GetDocForm,
                                                 IdOf(forms, "DocFormID", "FormName", "Lab answer form"));
    ASSERT_EQ(form->RecordCount(), 1);
    EXPECT_EQ(form->FieldByName("Form").AsBytes(), QByteArray("form of Lab answer"));
    // An id without a row gives an empty dataset, not an error.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetDocForm, 999999)->RecordCount(), 0);
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetReportDef, 999999)->RecordCount(), 0);
}

TEST_P(AdminReportFacadeTest, EveryOperationNeedsAnAdministrator)
{
    // Each entry is run separately below, so one operation that lets anna through does not hide
    // the others.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_anna, facade::GetReportDefs); },
        [&] { FacadeProxy::Call(m_anna, facade::GetDocForms); },
        [&] { FacadeProxy::Call(m_anna, facade::GetReportDef, 1); },
        [&] { FacadeProxy::Call(m_anna, facade::GetDocForm, 1); },
        [&] { FacadeProxy::Call(m_anna, facade::GetReportDefsByName, QStringLiteral("Lab"), QStringLiteral("Lab order")); },
        [&] { FacadeProxy::Call(m_anna, facade::GetNewReportDef); },
        [&] {
            // Eva fetches the dataset because anna may not. Nothing is changed in it, so the delta
            // is empty and the refusal must still be the one about rights.
            const FacadeDataSet rows = FacadeProxy::Call(m_eva, facade::GetNewReportDef);
            FacadeProxy::Call(m_anna, facade::SaveReportDef, FacadeDelta(*rows));
        },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequired);
}

TEST_P(AdminReportFacadeTest, ADefinitionIsFoundByItemAndNameAndSavedWithItsTemplateOrRefusedForAnUnknownItem)
{
    const FacadeDataSet found = FacadeProxy::Call(m_eva, facade::GetReportDefsByName, QStringLiteral("Lab"),
                                                  QStringLiteral("Lab answer"));
    ASSERT_EQ(found->RecordCount(), 1);
    const int answer = found->FieldByName("ReportDefId").AsInteger();
    // The row is posted before FacadeDelta is taken, so the delta holds the finished edit. Saving
    // an existing row returns its own id, which the comparison with answer checks.
    found->Edit();
    found->FieldByName("Active").SetAsBoolean(true);
    found->FieldByName("Template").SetAsBytes("new layout");
    found->Post();
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::SaveReportDef, FacadeDelta(*found)), answer);
    const FacadeDataSet stored = FacadeProxy::Call(m_eva, facade::GetReportDef, answer);
    EXPECT_EQ(stored->FieldByName("Template").AsBytes(), QByteArray("new layout"));
    EXPECT_TRUE(stored->FieldByName("Active").AsBoolean());
    // Neither the fixture nor this edit gives Modified a value, so it has to be filled in on the
    // server's side.
    EXPECT_FALSE(stored->FieldByName("Modified").IsNull());
    // "Lab" is the start of both stored names but equal to neither, so no row shows that the name
    // is matched as a whole.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetReportDefsByName, QStringLiteral("Lab"), QStringLiteral("Lab"))->RecordCount(),
              0);

    // Both rounds append the same row except for the item: "Lab" exists and is saved, "X-ray" does
    // not and is refused. The difference in outcome can therefore only come from the item.
    for (const auto& [item, refused] : {std::pair{"Lab", false}, std::pair{"X-ray", true}}) {
        const FacadeDataSet added = FacadeProxy::Call(m_eva, facade::GetNewReportDef);
        added->Append();
        added->FieldByName("ReportName").SetAsString(QString::fromLatin1(item));
        added->FieldByName("Name").SetAsString(QStringLiteral("Referral"));
        added->FieldByName("Active").SetAsBoolean(true);
        added->Post();
        if (refused) {
            EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::SaveReportDef, FacadeDelta(*added)); }),
                      facade::kUnknownReportItemCode);
            continue;
        }
        // For a new row the save returns the generated id, checked against the one found by item
        // and name.
        const int id = FacadeProxy::Call(m_eva, facade::SaveReportDef, FacadeDelta(*added));
        EXPECT_EQ(FacadeProxy::Call(m_eva, facade::GetReportDefsByName, QStringLiteral("Lab"), QStringLiteral("Referral"))
                      ->FieldByName("ReportDefId")
                      .AsInteger(),
                  id);
    }
    // The error code alone would not show that the refused row was kept out of the table.
    EXPECT_FALSE(
        SqlQuery(Db(), QStringLiteral("SELECT 1 FROM report_definitions WHERE ReportName = 'X-ray'")).ExecScalar().isValid());
}

// The console's definitions keep the layout limit of the report facade's.
TEST_P(AdminReportFacadeTest, ADefinitionsLayoutIsStoredUpToItsLimit)
{
    // Replaces the layout of "Lab order" with size bytes and returns the error code, or
    // kNoFacadeError when the save goes through. The row is fetched anew each time, so a refused
    // edit does not carry over into the next attempt.
    const auto save = [this](qsizetype size) {
        const FacadeDataSet found = FacadeProxy::Call(m_eva, facade::GetReportDefsByName, QStringLiteral("Lab"),
                                                      QStringLiteral("Lab order"));
        found->First();
        found->Edit();
        found->FieldByName("Template").SetAsBytes(QByteArray(size, 'l'));
        found->Post();
        return FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::SaveReportDef, FacadeDelta(*found)); });
    };
    // Measures the stored layout in the database itself, independent of what the facade reports.
    const auto layout = [this] {
        return SqlQuery(Db(), QStringLiteral("SELECT LENGTH(Template) FROM report_definitions WHERE Name = 'Lab order'"))
            .ExecScalar()
            .toLongLong();
    };
    // The oversized save comes first, while the seeded layout is still there: after the refusal
    // the length must still be the 19 bytes of "layout of Lab order". The limit itself is allowed,
    // one byte more is not.
    EXPECT_EQ(save(kReportDefinitionLimit.maxSize + 1), kReportDefinitionLimit.code);
    EXPECT_EQ(layout(), qsizetype(QByteArray("layout of Lab order").size()));
    EXPECT_EQ(save(kReportDefinitionLimit.maxSize), test::kNoFacadeError);
    EXPECT_EQ(layout(), kReportDefinitionLimit.maxSize);
}

// Without an instantiation the parameterized tests above would have no backend to run on.
INSTANTIATE_TEST_SUITE_P(Backends, AdminReportFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
