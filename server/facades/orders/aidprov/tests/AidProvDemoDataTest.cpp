/*
 * Checks that the demo data for aids and provisions fits together with the facades that read it.
 * SetUp builds a database from the migrations, fills it with the demo installation and opens a
 * session as one of its users. The test then goes from the registers to the patient's list, looks
 * each listed article up in its register, signs a set and finally adds the demo data once more.
 */
#include "AddressSchema.h"
#include "AidProvArea.h"
#include "AidProvFacade.h"
#include "CoreSchema.h"
#include "DataRowMsgOut.h"
#include "DataRowTable.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "PrescSVFacadeOperations.h"
#include "PrescriptionSchema.h"
#include "ReportSchema.h"
#include "SettingsFacadeOperations.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "WarningServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AidProvFacade;
using namespace AidProvFacade::Fields;
using namespace PrescSVFacade::Fields;

// Gives a column as text in row order and leaves the cursor at the end of the set; call First()
// before reading from the set again.
QStringList Column(DataSet& rows, const QString& field)
{
    QStringList values;
    for (rows.First(); !rows.Eof(); rows.Next())
        values << rows.FieldByName(field).AsString();
    return values;
}

// The demo installation as a new user meets it: "anna" at Norrby opens Märta's casebook.
class AidProvDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        // The complete list is put together here because this fixture does not build on
        // PrescriptionWorld.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + DataRowHeadMigrations() +
               OutboxMigrations() + ReportMigrations() + AddressMigrations() + SettingsMigrations() + PrescriptionMigrations() +
               test::WarningTables() + AidProvMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        RegisterPrescriptionFacades(dispatcher);
        RegisterAidProvFacade(dispatcher);
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // The base SetUp may have skipped the test; returning here keeps the demo data away from a
        // database that is not ready.
        if (IsSkipped())
            return;
        // The order matters: users, units and patients have to exist before the aids that refer to
        // them, and the lookups below read what these three calls have stored.
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        // The count is kept so that the test can tell data that was added from a call that did
        // nothing.
        m_added = AddAidProvDemoData(Db());
        const int anna = IdOf("SELECT user_id FROM users WHERE login_name = 'anna'");
        const int norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_session = {kEmbeddedServerName, OpenSession(anna, norrby)};
        // The patient with the lowest id is taken as Märta.
        m_marta = IdOf("SELECT MIN(patient_id) FROM patients");
        m_primary = IdOf("SELECT journal_type_id FROM journal_types WHERE name = 'Primary care'");
    }

    // A query without a row gives an invalid value and so the id 0. fromUtf8 is needed for names
    // with letters outside ASCII, such as "Vårdcentralen".
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    FacadeSession m_session;
    int m_added = 0;
    int m_marta = 0;
    int m_primary = 0;
};

TEST_P(AidProvDemoDataTest, MartaHasAnAidAndAProvisionFromTheRegisters)
{
    // Checked first, since everything below reads what that call added.
    EXPECT_GT(m_added, 0);
    const FacadeDataSet registers = FacadeProxy::Call(m_session, GetAidProvRegisters);
    EXPECT_EQ(Column(*registers, kRegType), (QStringList{QStringLiteral("A"), QStringLiteral("P")}));

    const FacadeDataSet list = FacadeProxy::Call(m_session, GetAidProvList, m_marta, m_primary);
    // One line per article, so two lines mean one article in each set; the provision comes first.
    EXPECT_EQ(Column(*list, kRegType), (QStringList{QStringLiteral("P"), QStringLiteral("A")}));
    for (list->First(); !list->Eof(); list->Next()) {
        // Looked up with the list line's own register and number. Exactly one hit with the same
        // name is expected, so a copied article that no longer matched its register would fail
        // here. The result is a set of its own and leaves the cursor of the list alone.
        const FacadeDataSet found = FacadeProxy::Call(m_session, SearchArticlesByArticleNo,
                                                      list->FieldByName(kAidProvRegID).AsInteger(),
                                                      list->FieldByName(kArticleNo).AsString());
        EXPECT_EQ(Column(*found, kName), QStringList{list->FieldByName(kName).AsString()});
    }
    // The provision waits for anna's signature.
    list->First();
    EXPECT_TRUE(list->FieldByName(kSignedBy).IsNull());
    // Signs version 1 of the provision. There is nothing to compare: a refusal would throw and
    // fail the test.
    FacadeProxy::Call(m_session, SignAidProv, list->FieldByName(kDataRowID).AsInteger(), 1);

    // A second run adds nothing and answers 0, so the demo data is not doubled.
    EXPECT_EQ(AddAidProvDemoData(Db()), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, AidProvDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
