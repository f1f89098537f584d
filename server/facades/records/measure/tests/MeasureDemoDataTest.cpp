/*
 * Fills a new database with the demo data and checks what a signed-in user then reads through the
 * facade, once per backend. The fixture supplies the schema and the operations, lets the demo
 * writers run from the general rows to the measure rows, and only then looks up the user and unit
 * for m_session. One test goes through FacadeProxy with that session; the other reads the tables
 * directly, with no session at all.
 */
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EditionDemoRows.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "MeasureDemoData.h"
#include "MeasureFacade.h"
#include "MeasureRows.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasureFacade;

// The demo installation as a new user meets it: "anna" at Norrby opens the demo casebooks.
class MeasureDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // Joining the lists keeps their order, so the core tables come first and the measure lists
        // last.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               MeasureEngine().TableMigrations() + MeasureMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        MeasureEngine().Register(dispatcher);
        RegisterMeasureFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp ends only that function, so this one must stop by itself before
        // it touches the database.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddMeasureDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        // Both ids are looked up by name, which works only after the demo writers have run.
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
    }

    // Takes the statement as UTF-8 because the unit name in SetUp has a letter outside ASCII. A
    // null result turns into 0.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
    int TypeId(const char* name)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT journal_type_id FROM journal_types WHERE name = :name"))
            .Bind(QStringLiteral("name"), QString::fromUtf8(name))
            .ExecScalar()
            .toInt();
    }
    int Count(const char* table)
    {
        // A table name cannot be a bound parameter, so it is put into the text; pass literals
        // only.
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(table))).ExecScalar().toInt();
    }

    FacadeSession m_session;
};

TEST_P(MeasureDemoDataTest, EveryCasebookTypeHasARegisterAndTheFirstPatientTwoProcedures)
{
    for (const char* type : {"Primary care", "Child health", "School health"}) {
        const int typeId = TypeId(type);
        const FacadeDataSet lists = FacadeProxy::Call(m_session, GetMeasureLists, typeId);
        // ASSERT leaves the test here when the count is wrong, so the next line never reads a
        // field of an empty set.
        ASSERT_EQ(lists->RecordCount(), 1) << type;
        const int listId = lists->FieldByName(ListFields::kMeasureListId).AsInteger();
        EXPECT_GT(FacadeProxy::Call(m_session, GetMeasureListItems, listId)->RecordCount(), 1) << type;
    }
    const int primaryCare = TypeId("Primary care");
    // The lowest id among the living is the patient meant by "first" in the test's name.
    const int patient = IdOf("SELECT MIN(patient_id) FROM patients WHERE deceased = FALSE");
    const FacadeDataSet rows = FacadeProxy::Call(m_session, kRows.GetDataRows, patient, primaryCare);
    // The expected codes are in date order: the older procedure has QB001, the later one no code,
    // which reads as an empty text.
    rows->SetSort(QStringLiteral("DataDate ASC"));
    EXPECT_EQ(test::ColumnTexts(*rows, Fields::kCode), (QStringList{"QB001", ""}));
    // Puts the cursor back on the oldest row, whose list is looked up next.
    rows->First();
    EXPECT_EQ(FacadeProxy::Call(m_session, GetMeasureList, rows->FieldByName(Fields::kMeasureListId).AsInteger())
                  ->FieldByName(ListFields::kName)
                  .AsString(),
              QStringLiteral("Primary care procedures"));
    EXPECT_FALSE(rows->FieldByName(QStringLiteral("Signedby")).IsNull()) << "the demo rows are signed";

    // Counted before the second run, so that the comparison holds however many items the lists
    // have.
    const int items = Count("measure_items");
    AddMeasureDemoData(Db());
    EXPECT_EQ(Count("measure_items"), items) << "a second run adds nothing";
    // This count also follows the second run, so procedures written twice would show here as more
    // than 2 + 2 + 1.
    EXPECT_EQ(Count("measure_rows"), 5) << "the first patient's two, the Danish patient's two and the Latvian one";
}

TEST_P(MeasureDemoDataTest, TheDanishAndTheLatvianPatientsProceduresNameTheServedRegister)
{
    // Gives the direct reads the engine's own table description, so they need no facade call.
    const DataRowTable table(MeasureEngine().Module());
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, Fields::kCode), (QStringList{"QT020", ""}));
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kCode), QStringList{"QI011"});
    const QStringList lists = test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kMeasureListId);
    // Guards lists[0] below, which must not be read from an empty list.
    ASSERT_EQ(lists.size(), 1);
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT name FROM measure_lists WHERE measure_list_id = :id"))
                  .Bind(QStringLiteral("id"), lists[0].toInt())
                  .ExecScalar()
                  .toString(),
              QStringLiteral("Primary care procedures"));
}

INSTANTIATE_TEST_SUITE_P(Backends, MeasureDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
