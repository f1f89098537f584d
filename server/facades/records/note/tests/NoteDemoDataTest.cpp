/*
 * Fills a fresh database with the core, foundation and note demo data, in that order, and reads
 * the notes back through the facade as anna. It checks that a second run adds nothing and that her
 * casebook view holds the right mix of notes. It runs once for each backend.
 */
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "NoteFacade.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "YellowNoteDemoData.h"
#include "YellowNotes.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// The demo installation as a new user meets it: "anna" at Norrby opens Märta Öberg's
// "Primary care" casebook.
class NoteDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The note migrations come last because their table refers to units, journal types and
        // patients.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + NoteMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterNoteFacade(dispatcher); }

    // A query that finds nothing gives 0, not an error, so a misspelt name shows up in the later
    // expectations.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
};

TEST_P(NoteDemoDataTest, MartasCasebookOpensWithUnitAndCasebookNotesOnce)
{
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    // The list holds four notes; the second call finds each by its patient and text and adds none.
    ASSERT_EQ(AddNoteDemoData(Db()), 4);
    EXPECT_EQ(AddNoteDemoData(Db()), 0);

    const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
    const FacadeSession anna{kEmbeddedServerName,
                             OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby), norrby};
    const int marta = IdOf("SELECT patient_id FROM patients WHERE code_number = '194803122383'");
    const int primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    const FacadeDataSet notes = FacadeProxy::Call(anna, NoteFacade::GetNotes, marta, primaryCare, norrby);

    // Three of the four notes belong to this patient: one for the unit and two for "Primary care".
    // The fourth is on another patient.
    ASSERT_EQ(notes->RecordCount(), 3);
    int unitNotes = 0;
    for (notes->First(); !notes->Eof(); notes->Next())
        unitNotes += notes->FieldByName(NoteFacade::Fields::kJournalTypeID).IsNull() ? 1 : 0;
    EXPECT_EQ(unitNotes, 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, NoteDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
