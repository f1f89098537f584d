/*
 * Builds the demo installation in an embedded database and reads it back through the facade with
 * the session of a demo user. SetUp runs the steps in a fixed order: base demo, foundation data,
 * casebook data, then the session, whose user and unit must exist by then. The tests fetch notes,
 * templates and catalogues through FacadeProxy and use plain SQL for ids and row counts. Rows are
 * found by name or code number, so no test depends on the ids a backend hands out.
 */
#include "CaseBookMemoDemoData.h"
#include "CaseBookMemoFacade.h"
#include "CaseBookMemoFacadeOperations.h"
#include "CaseBookMemoSchema.h"
#include "CoreSchema.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace facade = CaseBookMemoFacade;
using namespace CaseBookMemoFacade::Fields;

// The demo installation as a new user meets it: "anna" at Norrby opens Märta Öberg's casebook.
class CaseBookMemoDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               CaseBookMemoMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterCaseBookMemoFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // GoogleTest goes on with SetUp after a skip in the base class, so this must return before
        // anything touches the database.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        // The number of added rows is kept because SetUp makes the first run; the test of a second
        // run needs both results.
        m_added = AddCaseBookMemoDemoData(Db());
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"),
                                                      IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"))};
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    }

    // Reads the first value of a query as a number, so it serves for ids and for counts. The text
    // is decoded as UTF-8 because names such as 'Vårdcentralen Norrby' hold letters outside ASCII.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    // A table name cannot be bound as a parameter, so it is put into the statement text; pass
    // literals only.
    int Count(const char* table)
    {
        return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).ExecScalar().toInt();
    }

    int m_added = 0;
    int m_primaryCare = 0;
    FacadeSession m_session;
};

TEST_P(CaseBookMemoDemoDataTest, ADemoPatientsCasebookHoldsSignedNotesWithKeywordsKeyValuesAndADraft)
{
    const int patientId = IdOf("SELECT patient_id FROM patients WHERE code_number = '194803122383'");
    const std::unique_ptr<DataSet> notes = FacadeProxy::Call(m_session, facade::GetNotes, patientId, m_primaryCare);
    ASSERT_EQ(notes->RecordCount(), 3);
    QStringList titles;
    int signedNotes = 0;
    for (notes->First(); !notes->Eof(); notes->Next()) {
        // Titles are collected in the order the server lists them, so the comparison below checks
        // the order as well.
        titles << notes->FieldByName(kTitle).AsString();
        // An empty SignedBy marks a draft: two signed notes out of three leave one.
        signedNotes += notes->FieldByName("SignedBy").IsNull() ? 0 : 1;
    }
    EXPECT_EQ(titles, (QStringList{"Annual check-up", "Blood pressure follow-up", "Telephone contact"}));
    EXPECT_EQ(signedNotes, 2);

    // The loop above left the cursor past the end; the note opened next is the first one, "Annual
    // check-up".
    notes->First();
    const auto [note, keywords, keyValues] = FacadeProxy::Call(m_session, facade::GetNote,
                                                               notes->FieldByName("DataRowID").AsInteger());
    ASSERT_TRUE(keywords->Locate(kTermName, QStringLiteral("Allergy")));
    // Key values point to their keyword by this id. It must be read now, before the next Locate
    // moves the cursor to another keyword.
    const int allergy = keywords->FieldByName(kCBMKeyID).AsInteger();
    EXPECT_FALSE(keywords->FieldByName(kTermID).IsNull());
    QStringList allergies;
    for (keyValues->First(); !keyValues->Eof(); keyValues->Next())
        if (keyValues->FieldByName(kCBMKeyID).AsInteger() == allergy)
            allergies << keyValues->FieldByName(kTermName).AsString();
    EXPECT_EQ(allergies, (QStringList{"Penicillin", "Pollen"}));
    ASSERT_TRUE(keywords->Locate(kTermName, QStringLiteral("Blood pressure")));
    EXPECT_FALSE(keywords->FieldByName(kParentCBMKeyID).IsNull()) << "under Status";
}

TEST_P(CaseBookMemoDemoDataTest, TemplatesAndCataloguesAreThereForEachJournalType)
{
    const std::unique_ptr<DataSet> templates = FacadeProxy::Call(m_session, facade::GetTemplates, m_primaryCare);
    ASSERT_EQ(templates->RecordCount(), 2);
    ASSERT_TRUE(templates->Locate(kTemplateName, QStringLiteral("Standard visit")));
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call(m_session, facade::GetTemplateTerms,
                                                            templates->FieldByName(kTemplateID).AsInteger());
    EXPECT_EQ(rows->RecordCount(), 7);
    EXPECT_EQ(FacadeProxy::Call(m_session, facade::GetAvailableKeywords)->RecordCount(), 10);
    EXPECT_EQ(FacadeProxy::Call(m_session, facade::GetJournalTypeKeywords, m_primaryCare)->RecordCount(), 10);
    const int school = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'School health'");
    // The two journal types differ here, which shows that the rule is kept per journal type.
    EXPECT_TRUE(FacadeProxy::Call(m_session, facade::OnlyPredefinedKeywords, school));
    EXPECT_FALSE(FacadeProxy::Call(m_session, facade::OnlyPredefinedKeywords, m_primaryCare));
}

TEST_P(CaseBookMemoDemoDataTest, EveryDemoPatientHasNotesAndASecondRunAddsNothing)
{
    EXPECT_GT(m_added, 0);
    EXPECT_EQ(IdOf("SELECT COUNT(DISTINCT patient_id) FROM casebook_note_rows"), 4);
    // The heads in data_rows are counted too, so a second run that added a head without a note
    // would show.
    const char* tables[] = {
        "casebook_note_rows",      "casebook_note_keywords", "casebook_note_key_values",       "casebook_templates",
        "casebook_template_terms", "casebook_keywords",      "casebook_journal_type_keywords", "data_rows"};
    QList<int> before;
    for (const char* table : tables)
        before << Count(table);
    // The returned count alone would not prove that nothing was written, so the tables are counted
    // again afterwards.
    EXPECT_EQ(AddCaseBookMemoDemoData(Db()), 0);
    for (qsizetype index = 0; index < before.size(); ++index)
        EXPECT_EQ(Count(tables[index]), before[index]) << tables[index];
}

INSTANTIATE_TEST_SUITE_P(Backends, CaseBookMemoDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
