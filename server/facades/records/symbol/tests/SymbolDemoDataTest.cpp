/*
 * Runs the symbol demo data on each backend and reads it back, partly through the facade as anna
 * would and partly from the tables. SetUp prepares the database, the session, the journal type and
 * the patient that the first test asks for. The second test does without the session and looks up
 * the Danish and Latvian rows by edition.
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
#include "SymbolDemoData.h"
#include "SymbolFacade.h"
#include "Symbols.h"
#include "TermSchema.h"

#include <QImage>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SymbolFacade;

// The demo installation as a new user meets it: "anna" at Norrby opens the demo casebooks.
class SymbolDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // SymbolMigrations is needed besides the engine's tables: those hold the patients' rows,
        // these the catalogue and its links.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               SymbolEngine().TableMigrations() + SymbolMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        SymbolEngine().Register(dispatcher);
        RegisterSymbolFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip in the base class does not end this function, so it is asked for before the
        // database is used.
        if (IsSkipped())
            return;
        // Users and units come first, or AddSymbolDemoData returns without writing.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddSymbolDemoData(Db());
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), norrby)};
        m_primaryCare = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
        m_firstPatient = IdOf("SELECT MIN(patient_id) FROM patients WHERE deceased = FALSE");
    }

    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    FacadeSession m_session;
    int m_primaryCare = 0;
    int m_firstPatient = 0;
};

TEST_P(SymbolDemoDataTest, TheCatalogueHasPicturesAndTheFirstCasebookHasSymbols)
{
    const FacadeDataSet catalogue = FacadeProxy::Call(m_session, GetSymbolCatalogue, m_primaryCare);
    ASSERT_EQ(catalogue->RecordCount(), 6);
    for (catalogue->First(); !catalogue->Eof(); catalogue->Next()) {
        // Bytes that QImage cannot decode give a null image of size 0 by 0, so the size check also
        // shows that the bitmap headers are readable.
        const QImage picture = QImage::fromData(catalogue->FieldByName(Fields::kImage).AsBytes());
        EXPECT_EQ(picture.size(), QSize(32, 32)) << catalogue->FieldByName(Fields::kName).AsString().toStdString();
    }
    // The limit of 10 leaves room beyond the three demo rows, so a surplus row would show.
    const FacadeDataSet symbols = FacadeProxy::Call(m_session, GetLatestSymbols, m_firstPatient, m_primaryCare, 10);
    ASSERT_EQ(symbols->RecordCount(), 3);
    symbols->First();
    // Dated 30 days back, against 200 for Diabetes and 300 for Allergy.
    EXPECT_EQ(symbols->FieldByName(Fields::kName).AsString(), QStringLiteral("Hearing impaired")) << "the newest first";
    EXPECT_FALSE(symbols->FieldByName(QStringLiteral("SignedBy")).IsNull());

    AddSymbolDemoData(Db());
    // Three patients with three symbols each make nine, the two edition rows eleven.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM symbol_rows")).ExecScalar().toInt(), 11)
        << "a second run adds nothing to the nine at Norrby and one each of the Danish and the Latvian patient";
}

TEST_P(SymbolDemoDataTest, TheDanishAndTheLatvianPatientHaveTheAllergySymbolInTheirOwnCasebook)
{
    const DataRowTable table(SymbolEngine().Module());
    // The name is English in both editions, as it is copied from the catalogue; the comment
    // checked below is Latvian.
    for (const DemoEdition edition : {DemoEdition::Danish, DemoEdition::Latvian})
        EXPECT_EQ(test::EditionDemoTexts(Db(), table, edition, Fields::kName), QStringList{"Allergy"});
    EXPECT_EQ(test::EditionDemoTexts(Db(), table, DemoEdition::Latvian, Fields::kComment),
              QStringList{"Latekss: lietot nitrila cimdus."});
}

INSTANTIATE_TEST_SUITE_P(Backends, SymbolDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
