/*
 * Checks what the economy facade tells a cashier about patients as payers, their rebates and
 * codes, and the modules and item types open to the caller. Each test adds its own rows to the
 * shared world, calls the facade as Anna or Bo and compares whole columns, so the order of rows is
 * tested along with their content. Access follows the cash registers: a user reaches a module
 * through a register of that module which lists the user.
 */
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EconomyWorld.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <functional>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

class EconomyPatientsTest : public test::EconomyWorld {};

TEST_P(EconomyPatientsTest, APatientIsReadAsAPayerWithRelativesAndDefaultPayer)
{
    // Sven is added before Eva, yet the relatives are expected as Eva, Sven: the order is that of
    // the names, not of insertion.
    const int sven = AddRelative(m_marta, QStringLiteral("Öberg, Sven"), QStringLiteral("Uppsala"));
    AddRelative(m_marta, QStringLiteral("Andersson, Eva"), QStringLiteral("Lund"));
    SetDefaultPayer(m_marta, sven, 0);

    const FacadeDataSet patient = FacadeProxy::Call(Anna(), GetEcPatient, m_marta);
    ASSERT_EQ(patient->RecordCount(), 1);
    patient->First();
    EXPECT_EQ(patient->FieldByName(kPatientID).AsInteger(), m_marta);
    EXPECT_EQ(patient->FieldByName(kName).AsString(), QStringLiteral("Öberg, Märta"));
    EXPECT_EQ(patient->FieldByName(kCodeNumber).AsString(), QStringLiteral("194803122383"));
    EXPECT_EQ(patient->FieldByName(kCodeNumberType).AsString(), QStringLiteral("C"));
    EXPECT_EQ(patient->FieldByName(kBirthDate).AsDateTime().date(), QDate(1948, 3, 12));
    EXPECT_EQ(patient->FieldByName(kPhoneNumber).AsString(), QStringLiteral("08-123 45"));
    // An unknown patient gives an empty data set, not an error; the same holds below for a patient
    // without relatives or default payer.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetEcPatient, 9999)->RecordCount(), 0);

    const FacadeDataSet relatives = FacadeProxy::Call(Anna(), GetPatientRelatives, m_marta);
    EXPECT_EQ(Column(*relatives, kName), QStringList({"Andersson, Eva", "Öberg, Sven"}));
    EXPECT_EQ(Column(*relatives, kCity), QStringList({"Lund", "Uppsala"}));
    EXPECT_EQ(Column(*relatives, kCareOf), QStringList({"", ""}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientRelatives, m_karl)->RecordCount(), 0);

    const FacadeDataSet payer = FacadeProxy::Call(Anna(), GetPatientDefaultPayer, m_marta);
    EXPECT_EQ(Column(*payer, kRelativeID), QStringList({QString::number(sven)}));
    // The payer was set as a relative with address 0, and that 0 comes back as a value rather than
    // as an empty field.
    EXPECT_EQ(Column(*payer, kAddressID), QStringList({"0"}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientDefaultPayer, m_karl)->RecordCount(), 0);
}

TEST_P(EconomyPatientsTest, RebatesAndCodesAreThoseOfTheModule)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    // Only Anna is listed at the dental register, so Bo is refused for this module in the calls
    // below.
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    const int freeCard = AddItem(m_clinic, QStringLiteral("Free card"));
    const int senior = AddItem(dental, QStringLiteral("Senior"));
    // The patient gets one rebate in each module, so a query that ignored the module would return
    // two rows instead of one.
    AddRebate(m_marta, m_clinic, freeCard, QStringLiteral("card"), QDateTime(QDate(2027, 1, 31), QTime(0, 0)));
    AddRebate(m_marta, dental, senior, QStringLiteral("65+"));
    SqlQuery(Db(), QStringLiteral("INSERT INTO ec_patient_module_codes (patient_id, ec_module_id, code_type, code) VALUES "
                                  "(:patient, :module, 'Region', 'AB')"))
        .Bind(QStringLiteral("patient"), m_marta)
        .Bind(QStringLiteral("module"), dental)
        .Exec();

    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientRebates, m_clinic, m_marta), kEcItemID),
              QStringList({QString::number(freeCard)}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientRebates, dental, m_marta), kEcItemID),
              QStringList({QString::number(senior)}));
    // The arguments run patient, module here, but module, patient in GetPatientRebates and
    // GetPatientModuleCodes. All are plain integers, so the compiler does not notice a swap.
    const FacadeDataSet statuses = FacadeProxy::Call(Anna(), GetPatientEcItems, m_marta, m_clinic);
    EXPECT_EQ(Column(*statuses, kEcItemName), QStringList({"Free card"}));
    EXPECT_EQ(Column(*statuses, kData), QStringList({"card"}));
    statuses->First();
    EXPECT_EQ(statuses->FieldByName(kValidTo).AsDateTime().date(), QDate(2027, 1, 31));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetPatientEcItems, m_marta, dental); }),
              kNotEcModuleUserCode);
    // The only code was stored for the dental module, so the clinic answers with no rows even
    // though Anna may ask.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientModuleCodes, m_clinic, m_marta)->RecordCount(), 0);
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientModuleCodes, dental, m_marta), kCode), QStringList({"AB"}));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetPatientRebates, dental, m_marta); }),
              kNotEcModuleUserCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetPatientModuleCodes, dental, m_marta); }),
              kNotEcModuleUserCode);
}

TEST_P(EconomyPatientsTest, PatientsArePayersOnlyForUsersOfACashRegister)
{
    // Removes Bo from every register at once. He still has his session and unit, so the refusals
    // below can only come from the missing register.
    SqlQuery(Db(), QStringLiteral("DELETE FROM ec_cash_register_users WHERE user_id = :user"))
        .Bind(QStringLiteral("user"), m_boUserId)
        .Exec();
    // These three calls name no module, so the right to them rests on being a user of some
    // register.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(Bo(), GetEcPatient, m_marta); },
        [&] { FacadeProxy::Call(Bo(), GetPatientRelatives, m_marta); },
        [&] { FacadeProxy::Call(Bo(), GetPatientDefaultPayer, m_marta); },
    };
    for (const auto& call : calls)
        EXPECT_EQ(test::FacadeErrorCodeOf(call), kNotEcModuleUserCode);
}

TEST_P(EconomyPatientsTest, ModulesAndItemTypesAreThoseOfTheCallersCashRegisters)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_soderby, QStringLiteral("Chair"), {m_boUserId});
    const int retired = AddEcModule(QStringLiteral("Archive"));
    // Anna is a user of this register, so only the inactive module keeps "Archive" out of her
    // list.
    AddCashRegister(retired, m_norrby, QStringLiteral("Old desk"), {m_annaUserId});
    SqlQuery(Db(), QStringLiteral("UPDATE ec_modules SET active = FALSE WHERE ec_module_id = :m"))
        .Bind(QStringLiteral("m"), retired)
        .Exec();
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetEcModules), kName), QStringList({"Clinic"}));
    // Bo sees "Dental" through his register at Söderby; Anna, who has none in that module, does
    // not.
    EXPECT_EQ(Column(*FacadeProxy::Call(Bo(), GetEcModules), kName), QStringList({"Clinic", "Dental"}));

    const int visit = AddItemType(m_clinic, QStringLiteral("Visit"));
    AddItemType(m_clinic, QStringLiteral("Rebate"), 2);
    // An inactive item type is still listed, unlike an inactive module.
    AddItemType(m_clinic, QStringLiteral("Old"), {}, false);
    const FacadeDataSet types = FacadeProxy::Call(Anna(), EcAdminFacade::GetEcItemTypes, m_clinic);
    // The types come in the order they were added; by name, "Old" would be first.
    EXPECT_EQ(Column(*types, EcAdminFacade::Fields::kName), QStringList({"Visit", "Rebate", "Old"}));
    // A type stored without a number reads as an empty string, not as 0.
    EXPECT_EQ(Column(*types, EcAdminFacade::Fields::kType), QStringList({"", "2", ""}));
    EXPECT_EQ(Column(*types, EcAdminFacade::Fields::kEcItemTypeID).first(), QString::number(visit));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), EcAdminFacade::GetEcItemTypes, dental); }),
              kNotEcModuleUserCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyPatientsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
