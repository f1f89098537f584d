/*
 * Drives the measurement template facade through its proxy against an embedded server, once for
 * each test backend. The fixture builds the schema, opens one session without administrator level
 * and one as system administrator, and seeds two journal types and four terms. Its helpers
 * SaveTemplate and SetTerms edit record sets and send their deltas as a client would, so the tests
 * cover the whole path from edit to table. Results are checked through the facade again and, where
 * a refusal must leave no trace, by counting rows in the tables.
 */
#include "AdminEvents.h"
#include "AdminMeasurementTemplateFacade.h"
#include "AdminMeasurementTemplateOperations.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "FacadeProxy.h"
#include "MeasurementFacade.h"
#include "MeasurementFacadeOperations.h"
#include "MeasurementRows.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

using test::CoreRows;
using test::FacadeErrorCodeOf;
namespace facade = AdminMeasurementTemplateFacade;

// "name:sortorder" of each term row.
QStringList TermRows(const FacadeDataSet& terms)
{
    // First puts the cursor at the start, so the result does not depend on where earlier reads or
    // edits left it.
    QStringList rows;
    for (terms->First(); !terms->Eof(); terms->Next())
        rows << terms->FieldByName("TermName").AsString() + QLatin1Char(':') + terms->FieldByName("Sortorder").AsString();
    return rows;
}

QStringList Names(const FacadeDataSet& rows, const QString& field = QStringLiteral("Name"))
{
    QStringList names;
    for (rows->First(); !rows->Eof(); rows->Next())
        names << rows->FieldByName(field).AsString();
    return names;
}

// Pulse, Blood pressure and Weight are measurement terms, Letter is not.
class AdminMeasurementTemplateTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The measurement migrations are needed as well as the core and term ones, because the
        // facade under test has no tables of its own and works on those of the measurement area.
        return CoreMigrations() + TermMigrations() + DataRowHeadMigrations() + MeasurementEngine().TableMigrations() +
               MeasurementMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterAdminMeasurementTemplateFacade(dispatcher);
        MeasurementEngine().Register(dispatcher);
        // The client's facade is registered too, so that a test can read a saved template the way
        // the measurement editor does.
        RegisterMeasurementFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it must be tested here
        // before the database is used.
        if (IsSkipped())
            return;
        CoreRows rows(Db());
        const int norrby = rows.AddUnit("Norrby");
        // anna gets no administrator level and stands for the refused caller; eva is given the
        // system administrator level, which the saving operations demand.
        m_anna = {kEmbeddedServerName, OpenSession(rows.AddUser({"anna", "pw"}), norrby)};
        m_eva = {kEmbeddedServerName, OpenSession(rows.AddUser({"eva", "pw"}), norrby, kSystemAdminLevel)};
        m_primary = rows.AddJournalType("Primary care");
        m_school = rows.AddJournalType("School health");
        // These three enter the pool of measurement terms and are found by name later. Letter
        // exists as a term only, which makes it the case for refusals and for adding to the pool.
        for (const char* name : {"Pulse", "Blood pressure", "Weight"})
            m_terms.insert(name, AddTerm(name, true));
        m_letter = AddTerm("Letter", false);
    }

    // Writes straight to the tables, so the seed data does not rest on AddMeasurementTerm, which
    // is itself under test.
    int AddTerm(const QString& name, bool measurement)
    {
        const int id = SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (?) RETURNING term_id"))
                           .Bind(0, name)
                           .ExecScalar()
                           .toInt();
        if (measurement)
            SqlQuery(Db(), QStringLiteral("INSERT INTO measurement_item_terms (term_id) VALUES (?)")).Bind(0, id).Exec();
        return id;
    }

    // Adds one template as eva by filling the empty record set of NewMeasurementTemplate. The
    // result is the id the server reports for the new row.
    int SaveTemplate(int journalTypeId, const QString& name)
    {
        FacadeDataSet row = FacadeProxy::Call(m_eva, facade::NewMeasurementTemplate);
        row->Append();
        row->FieldByName("JournalTypeID").SetAsInteger(journalTypeId);
        row->FieldByName("Name").SetAsString(name);
        row->Post();
        return FacadeProxy::Call(m_eva, facade::UpdateMeasurementTemplates, FacadeDelta(*row));
    }

    // The template's terms replaced by these, in order, as the console writes them.
    void SetTerms(int templateId, const QList<int>& termIds)
    {
        // For an unknown template this read is expected to give no rows, so the delta then holds
        // inserts only and the refusal comes from the save.
        FacadeDataSet terms = FacadeProxy::Call(m_eva, facade::GetTemplateTerms, templateId);
        // Each Delete shrinks the count, so the loop ends when no row is left. The deleted rows
        // stay in the delta as deletions.
        while (terms->RecordCount() > 0) {
            terms->Last();
            terms->Delete();
        }
        // The list index becomes the sort order, starting at 0.
        for (int position = 0; position < termIds.size(); ++position) {
            terms->Append();
            terms->FieldByName("MeasurementTemplateID").SetAsInteger(templateId);
            terms->FieldByName("TermID").SetAsInteger(termIds[position]);
            terms->FieldByName("Sortorder").SetAsInteger(position);
            terms->Post();
        }
        // Deletions and new rows travel in one call. A term that stays is therefore deleted and
        // added in the same delta, which exercises the server's order of work.
        FacadeProxy::Call(m_eva, facade::UpdateTemplateTerms, FacadeDelta(*terms));
    }

    FacadeSession m_anna;
    FacadeSession m_eva;
    int m_primary = 0;
    int m_school = 0;
    QHash<QString, int> m_terms;
    int m_letter = 0;
};

// Follows a template from its first save through a reorder to what the client reads.
TEST_P(AdminMeasurementTemplateTest, ATemplateKeepsItsTermsInOrderAndTheClientReadsThem)
{
    const int vitals = SaveTemplate(m_primary, "Vitals");
    EXPECT_GT(vitals, 0);
    // This order is not alphabetical, so the check below can only pass if the stored sort order
    // decides.
    SetTerms(vitals, {m_terms["Weight"], m_terms["Pulse"], m_terms["Blood pressure"]});
    EXPECT_EQ(TermRows(FacadeProxy::Call(m_eva, facade::GetTemplateTerms, vitals)),
              (QStringList{"Weight:0", "Pulse:1", "Blood pressure:2"}));
    // Reordered, one left out: the deletes go first, so a term may change its place.
    SetTerms(vitals, {m_terms["Pulse"], m_terms["Weight"]});
    EXPECT_EQ(TermRows(FacadeProxy::Call(m_eva, facade::GetTemplateTerms, vitals)), (QStringList{"Pulse:0", "Weight:1"}));

    // The client's facade must show the same terms in the same order as the administrator's.
    const FacadeDataSet items = FacadeProxy::Call(m_eva, MeasurementFacade::GetTemplateItems, vitals);
    QList<int> clientTerms;
    for (items->First(); !items->Eof(); items->Next())
        clientTerms << items->FieldByName("TermID").AsInteger();
    EXPECT_EQ(clientTerms, (QList<int>{m_terms["Pulse"], m_terms["Weight"]}));

    // Growth belongs to the other journal type and must stay out of the list for the first one.
    SaveTemplate(m_school, "Growth");
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetMeasurementTemplates, m_primary)), QStringList{"Vitals"});
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetMeasurementTerms), "TermName"),
              (QStringList{"Blood pressure", "Pulse", "Weight"}));
}

// Follows one template through insert, change and delete, and checks the returned id, the tables
// and the event log.
TEST_P(AdminMeasurementTemplateTest, AChangedTemplateReportsItsIdAndADeletedOneLosesItsTerms)
{
    const int vitals = SaveTemplate(m_primary, "Vitals");
    SetTerms(vitals, {m_terms["Pulse"]});
    FacadeDataSet row = FacadeProxy::Call(m_eva, facade::GetMeasurementTemplate, vitals);
    ASSERT_EQ(row->RecordCount(), 1);
    row->Edit();
    row->FieldByName("Name").SetAsString("Vital signs");
    row->FieldByName("Description").SetAsString("Every visit");
    row->Post();
    // A modified row reports its own id, not a new one.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::UpdateMeasurementTemplates, FacadeDelta(*row)), vitals);
    row = FacadeProxy::Call(m_eva, facade::GetMeasurementTemplate, vitals);
    EXPECT_EQ(row->FieldByName("Description").AsString(), "Every visit");

    row->Delete();
    // A delta that only deletes has no saved row, so the answer is 0.
    EXPECT_EQ(FacadeProxy::Call(m_eva, facade::UpdateMeasurementTemplates, FacadeDelta(*row)), 0);
    EXPECT_EQ(CoreRows(Db()).Count("measurement_templates"), 0);
    // Pulse was listed in the template, so a count of 0 shows that the items went with it.
    EXPECT_EQ(CoreRows(Db()).Count("measurement_template_items"), 0);

    // The range runs from the epoch to tomorrow to take in whatever this test has logged.
    QStringList events;
    for (const AdminEvent& event :
         AdminEventsBetween(Db(), QDateTime::fromMSecsSinceEpoch(0), QDateTime::currentDateTimeUtc().addDays(1)))
        events << QStringList{event.eventCode, event.eventAction, event.name1, event.name2}.join(QLatin1Char('|'));
    // The delete event carries the new name because it is read from the table. SetTerms was called
    // as well but adds no event, hence three entries.
    EXPECT_EQ(events,
              (QStringList{"MTpl|I|Vitals|Primary care", "MTpl|M|Vital signs|Primary care", "MTpl|D|Vital signs|Primary care"}));
}

// Runs a table of bad saves and checks the error code of each, then that none of them left a row.
TEST_P(AdminMeasurementTemplateTest, UnsoundTermsAndUnknownOwnersAreRefused)
{
    const int vitals = SaveTemplate(m_primary, "Vitals");
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"a term that is no measurement", [&] { SetTerms(vitals, {m_letter}); }, facade::kTermUnknownCode},
        {"a term twice",
         [&] {
             // The first Pulse is accepted and inserted before the second is refused. The item
             // count of 0 at the end thus also shows that the refused call was undone as a whole.
             SetTerms(vitals, {m_terms["Pulse"], m_terms["Pulse"]});
         },
         facade::kTermRepeatedCode},
        {"an unknown template", [&] { SetTerms(vitals + 100, {m_terms["Pulse"]}); }, facade::kTemplateUnknownCode},
        {"an unknown casebook type", [&] { SaveTemplate(m_school + 100, "Stray"); }, 1035},
    };
    for (const auto& refused : cases)
        EXPECT_EQ(FacadeErrorCodeOf(refused.call), refused.code) << refused.what;
    // Only the template saved at the start may remain: no items and no Stray.
    EXPECT_EQ(CoreRows(Db()).Count("measurement_template_items"), 0);
    EXPECT_EQ(CoreRows(Db()).Count("measurement_templates"), 1);
}

// Sends each operation of the facade from the session without administrator level and expects the
// same refusal.
TEST_P(AdminMeasurementTemplateTest, EveryOperationNeedsAnAdministrator)
{
    const int vitals = SaveTemplate(m_primary, "Vitals");
    // Both deltas are prepared by eva, so anna's calls carry sound data and fail on her rights
    // alone. The deletion here is only local until its delta is sent.
    FacadeDataSet row = FacadeProxy::Call(m_eva, facade::GetMeasurementTemplate, vitals);
    row->Delete();
    FacadeDataSet terms = FacadeProxy::Call(m_eva, facade::GetTemplateTerms, vitals);
    terms->Append();
    terms->FieldByName("MeasurementTemplateID").SetAsInteger(vitals);
    terms->FieldByName("TermID").SetAsInteger(m_terms["Pulse"]);
    terms->FieldByName("Sortorder").SetAsInteger(0);
    terms->Post();
    // The calls are wrapped in lambdas so that they run inside FacadeErrorCodeOf, which needs to
    // see the error.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(m_anna, facade::GetMeasurementTemplates, m_primary); },
        [&] { FacadeProxy::Call(m_anna, facade::GetMeasurementTemplate, vitals); },
        [&] { FacadeProxy::Call(m_anna, facade::NewMeasurementTemplate); },
        [&] { FacadeProxy::Call(m_anna, facade::GetTemplateTerms, vitals); },
        [&] { FacadeProxy::Call(m_anna, facade::GetMeasurementTerms); },
        [&] { FacadeProxy::Call(m_anna, facade::UpdateMeasurementTemplates, FacadeDelta(*row)); },
        [&] { FacadeProxy::Call(m_anna, facade::UpdateTemplateTerms, FacadeDelta(*terms)); },
        [&] { FacadeProxy::Call(m_anna, facade::AddMeasurementTerm, m_letter); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(FacadeErrorCodeOf(call), kAdminRightsRequiredCode);
    // The counts are those of the setup plus one template, so no refused call changed a table.
    EXPECT_EQ(CoreRows(Db()).Count("measurement_templates"), 1);
    EXPECT_EQ(CoreRows(Db()).Count("measurement_template_items"), 0);
    EXPECT_EQ(CoreRows(Db()).Count("measurement_item_terms"), 3);
}

// Adds Letter twice and Pulse, which is already in the pool; neither repeat may fail or add a row.
TEST_P(AdminMeasurementTemplateTest, AnAddedMeasurementTermIsOfferedOnceAndAnUnknownTermIsRefused)
{
    FacadeProxy::Call(m_eva, facade::AddMeasurementTerm, m_letter);
    FacadeProxy::Call(m_eva, facade::AddMeasurementTerm, m_letter);
    FacadeProxy::Call(m_eva, facade::AddMeasurementTerm, m_terms["Pulse"]);
    EXPECT_EQ(Names(FacadeProxy::Call(m_eva, facade::GetMeasurementTerms), "TermName"),
              (QStringList{"Blood pressure", "Letter", "Pulse", "Weight"}));
    const int vitals = SaveTemplate(m_primary, "Vitals");
    // Once it is in the pool, Letter is accepted in a template, which the setup alone would not
    // allow.
    SetTerms(vitals, {m_letter});
    EXPECT_EQ(TermRows(FacadeProxy::Call(m_eva, facade::GetTemplateTerms, vitals)), QStringList{"Letter:0"});
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(m_eva, facade::AddMeasurementTerm, m_letter + 100); }),
              facade::kTermMissingCode);
    // Three terms from the setup and Letter make four.
    EXPECT_EQ(CoreRows(Db()).Count("measurement_item_terms"), 4);
}

// Makes one run of the tests above for each backend, named after it.
INSTANTIATE_TEST_SUITE_P(Backends, AdminMeasurementTemplateTest, ::testing::ValuesIn(test::AllBackends()),
                         test::BackendParamName);

} // namespace
} // namespace qor
