/*
 * Fills an embedded server with the demo data and reads it back through the facade, as a signed-in
 * user would. SetUp runs the three demo fillers in order, looks up the generated ids and opens the
 * session that the facade calls use. One test compares wards, lists and summary with the demo
 * stays; the other repeats the inpatient filler and compares row counts.
 */
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "InPatientStore.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "TermSchema.h"

#include "Clock.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace InPatientFacade;
using namespace InPatientFacade::Fields;

// The demo installation as a new user meets it: "anna" at Norrby opens the ward board.
class InPatientDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + InPatientMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        // Maps each table to module 0; no test here reads an attachment, so a real mapping would
        // change nothing.
        RegisterInPatientFacade(dispatcher, [](const QString&) { return 0; });
    }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // A skip raised in the base SetUp returns from that function only, so without this check
        // the fillers would still run on a fixture that was not set up.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        // Comes last because its stays belong to a unit and patients of the demo installation,
        // which must exist by then.
        AddInPatientDemoData(Db());
        m_norrby = IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'");
        m_anna = IdOf("SELECT user_id FROM users WHERE login_name = 'anna'");
        m_session = {kEmbeddedServerName, OpenSession(m_anna, m_norrby), m_norrby};
    }

    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    // Moves the cursor past the last row, so a caller must position the set again before reading
    // single fields. AsString turns flags into "True" and "False".
    static QStringList Column(DataSet& rows, const QString& field)
    {
        QStringList values;
        for (rows.First(); !rows.Eof(); rows.Next())
            values << rows.FieldByName(field).AsString();
        return values;
    }

    FacadeSession m_session;
    int m_norrby = 0;
    int m_anna = 0;
};

TEST_P(InPatientDemoDataTest, NorrbysWardHasTwoCurrentStaysAndBjornADischargedOne)
{
    const FacadeDataSet wards = FacadeProxy::Call(m_session, GetWards, m_norrby);
    ASSERT_EQ(wards->RecordCount(), 1);
    wards->First();
    const FacadeDataSet rooms = FacadeProxy::Call(m_session, GetRooms, wards->FieldByName(kWardID).AsInteger());
    EXPECT_EQ(Column(*rooms, kName), QStringList({"Rum 1", "Rum 2"}));

    const FacadeDataSet board = FacadeProxy::Call(m_session, GetUnitStays, m_norrby, Now());
    // The expected order is not by name: Ö stands before B.
    EXPECT_EQ(Column(*board, kName), QStringList({"Öberg, Märta Åsa", "Bērziņa, Līga"}));
    EXPECT_EQ(Column(*board, kOutPatient), QStringList({"False", "True"}));
    // Each name is followed by a comma, even a single one.
    EXPECT_EQ(Column(*board, kUserStr), QStringList({"Anna Lindqvist,", "Anna Lindqvist,"}));

    const int bjorn = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    const FacadeDataSet bjornsStays = FacadeProxy::Call(m_session, GetPatientStays, m_norrby, bjorn);
    ASSERT_EQ(bjornsStays->RecordCount(), 1);
    bjornsStays->First();
    EXPECT_FALSE(bjornsStays->FieldByName(kEndDate).IsNull());

    const FacadeDataSet summary = FacadeProxy::Call(m_session, GetWardSummary, m_norrby, m_anna, Now());
    // One element means one ward row: both current stays lie in it and both have anna as care
    // provider.
    EXPECT_EQ(Column(*summary, kPatientCount), QStringList({"2"}));
    EXPECT_EQ(Column(*summary, kMyPatientCount), QStringList({"2"}));
}

TEST_P(InPatientDemoDataTest, ASecondRunAddsNothing)
{
    const auto counts = [this] {
        QStringList rows;
        for (const char* table : {"ip_wards", "ip_rooms", "ip_beds", "ip_stays", "ip_stay_care_providers"})
            rows << QString::number(test::CoreRows(Db()).Count(QString::fromLatin1(table)));
        return rows;
    };
    // The counts keep the order of the table names, so a failure shows which table grew.
    const QStringList first = counts();
    AddInPatientDemoData(Db());
    EXPECT_EQ(counts(), first);
}

INSTANTIATE_TEST_SUITE_P(Backends, InPatientDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
