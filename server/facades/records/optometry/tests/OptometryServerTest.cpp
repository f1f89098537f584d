/*
 * Tests the optometry facade on each backend from test::AllBackends, first with examinations the
 * test saves itself, then with the demo data. The first suite writes through AddOptometry and
 * reads back with GetDataRow, so it compares what went in with what the facade answers. The second
 * builds the schema and loads the demo data in SetUp, then opens a session at the Norrby unit; its
 * tests ask the facade through that session and count rows in SQL beside it.
 */
#include "AdminTermFacade.h"
#include "AdminTermFacadeOperations.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EditionDemoRows.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "Optometries.h"
#include "OptometryFacade.h"
#include "OptometryServer.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace OptometryFacade;
using namespace OptometryFacade::Fields;

using OptometryRowsTest = test::OptometryWorld;

TEST_P(OptometryRowsTest, ColourVisionKeepsDefectNormalAndNotExaminedApart)
{
    // Null must not be mistaken for false: {false} expects a field that is not null and reads
    // false, {nullopt} expects a null field whose value is not read at all.
    const struct {
        std::optional<bool> finding;
    } cases[] = {{true}, {false}, {std::nullopt}};
    for (const auto& c : cases) {
        const int id = AddOptometry({.withoutRight = 0.25, .colorDefect = c.finding});
        const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
        ASSERT_EQ(row->RecordCount(), 1);
        row->First();
        EXPECT_EQ(row->FieldByName(kColorDefect).IsNull(), !c.finding.has_value());
        if (c.finding) {
            EXPECT_EQ(row->FieldByName(kColorDefect).AsBoolean(), *c.finding);
        }
        // Only the right value was given, so the pair shows that 0.25 comes back unchanged and
        // that the absent left one stays null instead of turning into 0.
        EXPECT_DOUBLE_EQ(row->FieldByName(kWithoutGlassRight).AsFloat(), 0.25);
        EXPECT_TRUE(row->FieldByName(kWithoutGlassLeft).IsNull());
    }
}

// A TEST_P suite runs only where it is instantiated; BackendParamName puts the backend into each
// test's name.
INSTANTIATE_TEST_SUITE_P(Backends, OptometryRowsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

class OptometryDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OptometryEngine().TableMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        OptometryEngine().Register(dispatcher);
        // The tests fetch the method list with GetTermList, so the term facade is needed beside
        // the optometry one.
        RegisterAdminTermFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base SetUp only leaves that function, so it has to be asked for here
        // before the database is touched.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddOptometryDemoData(Db());
        // The lookups come after the demo data because they find the unit and the user by name.
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
    }

    // The first column of the first row as a number. No match gives a null value and so 0. The
    // text is read as UTF-8, which names such as 'Vårdcentralen Norrby' need.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
    int RowCount() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM optometry_rows")).ExecScalar().toInt(); }

    FacadeSession m_session;
};

TEST_P(OptometryDemoDataTest, BjornsExaminationsNameMethodsOfTheMethodList)
{
    const int bjorn = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    const int school = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'School health'");
    const FacadeDataSet rows = FacadeProxy::Call(m_session, kRows.GetDataRows, bjorn, school);
    ASSERT_EQ(rows->RecordCount(), 2);
    const FacadeDataSet methods = FacadeProxy::Call(m_session, AdminTermFacade::GetTermList, kMethodTermList);
    QHash<int, QString> listed;
    for (methods->First(); !methods->Eof(); methods->Next())
        listed.insert(methods->FieldByName(QStringLiteral("TermID")).AsInteger(),
                      methods->FieldByName(QStringLiteral("TermName")).AsString());
    int examinedColour = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // value() gives an empty string for an id the list lacks, so a row with an unlisted method
        // fails here unless its text is empty too.
        EXPECT_EQ(listed.value(rows->FieldByName(kMethod).AsInteger()), rows->FieldByName(kMethodText).AsString());
        // Counts rows with a finding, whether true or false; the other of the two rows must be
        // null.
        examinedColour += rows->FieldByName(kColorDefect).IsNull() ? 0 : 1;
    }
    EXPECT_EQ(examinedColour, 1) << "both groups of the overview have a row";
    AddOptometryDemoData(Db());
    EXPECT_EQ(RowCount(), 4) << "a second run adds nothing to Björn's two and one each of the Danish and the Latvian patient";
    // The methods were read before the second run, so equal counts mean that it added no method
    // term either.
    EXPECT_EQ(FacadeProxy::Call(m_session, AdminTermFacade::GetTermList, kMethodTermList)->RecordCount(), methods->RecordCount());
}

// A user reaches every demo examination: its casebook type offers the optometry module.
TEST_P(OptometryDemoDataTest, EveryExaminationStandsInACasebookTypeThatOffersOptometry)
{
    const QVariant unreachable =
        SqlQuery(Db(),
                 QStringLiteral("SELECT COUNT(*) FROM optometry_rows r WHERE NOT EXISTS (SELECT 1 FROM "
                                "journal_type_modules m WHERE m.journal_type_id = r.journal_type_id AND m.module_id = :module)"))
            .Bind(QStringLiteral("module"), OptometryEngine().Module().moduleId)
            .ExecScalar();
    // Without this count an empty table would pass, since it has no unreachable rows either.
    EXPECT_EQ(RowCount(), 4);
    EXPECT_EQ(unreachable.toInt(), 0);
}

TEST_P(OptometryDemoDataTest, TheDanishAndTheLatvianPatientHaveAnExaminationInTheirOwnCasebook)
{
    const DataRowTable table(OptometryEngine().Module());
    // Comparing with a list of one element checks the number of examinations along with the text.
    for (const DemoEdition edition : {DemoEdition::Danish, DemoEdition::Latvian})
        EXPECT_EQ(test::EditionDemoTexts(Db(), table, edition, Fields::kMethodText), QStringList{"Letter chart"});
    const QStringList danish = test::EditionDemoTexts(Db(), table, DemoEdition::Danish, Fields::kComment);
    // An assertion, not an expectation, because the next line reads element 0.
    ASSERT_EQ(danish.size(), 1);
    EXPECT_TRUE(danish[0].startsWith(QStringLiteral("Læsebriller"))) << danish[0].toStdString();
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kColorDefect), QStringList{"false"});
}

INSTANTIATE_TEST_SUITE_P(Backends, OptometryDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
