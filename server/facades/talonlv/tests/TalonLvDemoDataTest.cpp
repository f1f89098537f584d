#include "CoreSchema.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "PatientSchema.h"
#include "SqlQuery.h"
#include "TalonLvDemoData.h"
#include "TalonLvFacade.h"
#include "TalonsLv.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace TalonLvFacade;
using namespace TalonLvFacade::Fields;

// The demo installation as "anna" at the Latvian unit meets it.
class TalonLvDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    QList<Migration> Migrations() const override
    {
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + TalonLvMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterTalonLvFacade(dispatcher); }

    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }
};

TEST_P(TalonLvDemoDataTest, TheLatvianPatientHasOneOpenTalonAtTheLatvianUnitWithItsRowsOnce)
{
    InitDemo(Db(), DemoOptions{"pw"});
    AddFoundationDemoData(Db());
    ASSERT_EQ(AddTalonLvDemoData(Db()), 1);
    EXPECT_EQ(AddTalonLvDemoData(Db()), 0);

    const int riga = IdOf("SELECT unit_id FROM units WHERE name = 'Rīgas ģimenes ārstu prakse'");
    const FacadeSession anna{kEmbeddedServerName,
                             OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"), riga), riga};
    const int patient = IdOf("SELECT patient_id FROM talons");
    EXPECT_EQ(patient, IdOf("SELECT patient_id FROM patients WHERE code_number = '11089012757'"));
    EXPECT_EQ(IdOf("SELECT unit_id FROM talons"), riga);
    EXPECT_EQ(FacadeProxy::Call(anna, GetOpenTalonCount, patient, riga), 1);
    const FacadeDataSet listed = FacadeProxy::Call(anna, GetPatientTalons, riga, patient);
    ASSERT_EQ(listed->RecordCount(), 1);
    listed->First();
    auto [talon, manipulations, groups, diagnoses] =
        FacadeProxy::Call(anna, GetTalon, listed->FieldByName(kTalonID).AsString(), riga);
    talon->First();
    EXPECT_EQ(talon->FieldByName(kDiagnoseCode).AsString(), QStringLiteral("J06.9"));
    EXPECT_EQ(manipulations->RecordCount(), 1);
    EXPECT_EQ(groups->RecordCount(), 1);
    FacadeDataSet info = FacadeProxy::Call(anna, GetPatientTalonInfo, patient);
    ASSERT_EQ(info->RecordCount(), 1);
    info->First();
    EXPECT_EQ(info->FieldByName(kPatientGroup).AsString(), QStringLiteral("11, "));
}

INSTANTIATE_TEST_SUITE_P(Backends, TalonLvDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
