/*
 * Seeds a database with the demo data and reads it back the way a client does, through facade
 * calls in anna's session, with direct SQL where no call answers the question. SetUp runs the
 * seeding steps in order and then looks up the ids the session and the tests need. One test walks
 * from Primary care's templates to their items and on to a patient's checks, then seeds again to
 * show that nothing doubles. The other looks at the Danish and the Latvian casebook. Both run once
 * per database backend.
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
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "StatusCheckDemoData.h"
#include "StatusCheckFacade.h"
#include "StatusCheckRows.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace StatusCheckFacade;

// The demo installation as a new user meets it: "anna" at Norrby opens the demo casebooks.
class StatusCheckDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The order matters: the status checks' own tables come last because they build on the
        // term tables and the data-row heads.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               StatusCheckEngine().TableMigrations() + StatusCheckMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        StatusCheckEngine().Register(dispatcher);
        RegisterStatusCheckFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip raised in the base SetUp only leaves that function, so without this test the
        // seeding would go on without a usable database.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddStatusCheckDemoData(Db());
        // The lookups have to follow the seeding: on a fresh database the unit, the user and the
        // casebook type have no rows before it.
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby),
                     norrby};
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    }

    // A query that finds nothing gives a null value and so 0, which means a misspelt name shows up
    // later as a failing call rather than here. The text is read as UTF-8 because names such as
    // Vårdcentralen carry non-ASCII letters.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    FacadeSession m_session;
    int m_primaryCare = 0;
};

TEST_P(StatusCheckDemoDataTest, PrimaryCareOffersTemplatesOfEveryInputKindAndTheFirstPatientsHaveChecks)
{
    const FacadeDataSet templates = FacadeProxy::Call(m_session, GetTemplates, m_primaryCare);
    ASSERT_EQ(templates->RecordCount(), 3);
    QSet<QChar> inputKinds;
    bool someDefault = false;
    for (templates->First(); !templates->Eof(); templates->Next()) {
        // A template is identified by its term id, so the TermID of the template row is what the
        // item call takes.
        const FacadeDataSet items = FacadeProxy::Call(m_session, GetTemplateItems,
                                                      templates->FieldByName(TemplateFields::kTermID).AsInteger());
        EXPECT_FALSE(items->IsEmpty()) << templates->FieldByName(TemplateFields::kTermName).AsString().toStdString();
        for (items->First(); !items->Eof(); items->Next()) {
            someDefault = someDefault || !items->FieldByName(TemplateFields::kDefaultValue).IsNull();
            // The item recordset is not asked for the input kind; it is read from the shared term.
            // front() needs a non-empty text, so a term without an input type must not be used in
            // a template.
            inputKinds << SqlQuery(Db(), QStringLiteral("SELECT input_type FROM terms WHERE term_id = :term"))
                              .Bind(QStringLiteral("term"), items->FieldByName(TemplateFields::kTermID).AsInteger())
                              .ExecScalar()
                              .toString()
                              .front();
        }
    }
    // Sets drop duplicates, so this holds when each of the six kinds occurs at least once over the
    // three templates and no other kind does.
    EXPECT_EQ(inputKinds, (QSet<QChar>{'T', 'R', 'M', 'S', 'N', 'D'}));
    EXPECT_TRUE(someDefault);

    // The living patient with the lowest id stands for the first patients, who are the ones given
    // several checks.
    const int patient = IdOf("SELECT MIN(patient_id) FROM patients WHERE deceased = FALSE");
    const FacadeDataSet checks = FacadeProxy::Call(m_session, GetPatientStatusChecks, patient, m_primaryCare);
    ASSERT_EQ(checks->RecordCount(), 3);
    checks->First();
    EXPECT_FALSE(checks->FieldByName(QStringLiteral("SignedBy")).IsNull());
    auto [row, items] = FacadeProxy::Call(m_session, GetStatusCheck,
                                          checks->FieldByName(QStringLiteral("DataRowID")).AsInteger());
    EXPECT_EQ(items->RecordCount(), 4);
    EXPECT_TRUE(items->Locate(ItemFields::kRemark, true)) << "a remarked finding";

    // Counted before the second run, so the comparison below holds whatever number of items the
    // demo data has.
    const int before = IdOf("SELECT COUNT(*) FROM status_check_items");
    AddStatusCheckDemoData(Db());
    EXPECT_EQ(IdOf("SELECT COUNT(*) FROM status_check_rows"), 11)
        << "a second run adds nothing to the nine at Norrby and one each of the Danish and the Latvian patient";
    EXPECT_EQ(IdOf("SELECT COUNT(*) FROM status_check_items"), before);
    // Items hang on the template's term and not on the casebook type, so offering a template in
    // several casebooks does not multiply them.
    EXPECT_EQ(IdOf("SELECT COUNT(*) FROM status_template_items"), 12);
}

TEST_P(StatusCheckDemoDataTest, TheDanishAndTheLatvianCasebookOfferTheTemplatesAndHoldACheck)
{
    const DataRowTable table(StatusCheckEngine().Module());
    // Joining over the casebook type's name means that a missing casebook counts 0 and fails, just
    // as one without templates does.
    for (const char* journalType : {kDanishGeneralCasebook, kLatvianGeneralCasebook})
        EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM status_templates s JOIN journal_types t ON "
                                                "t.journal_type_id = s.journal_type_id WHERE t.name = :name"))
                      .Bind(QStringLiteral("name"), QString::fromUtf8(journalType))
                      .ExecScalar()
                      .toInt(),
                  3)
            << journalType;
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Danish, Fields::kSectionName), QStringList{"Heart status"});
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kComment),
              QStringList{"Klepus un iesnas četras dienas, temperatūra 37,6."});
}

INSTANTIATE_TEST_SUITE_P(Backends, StatusCheckDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
