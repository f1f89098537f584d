/*
 * Exercises how the economy client facade reads patients as payers and how it reads and saves
 * their rebate cards, default payers and card codes. The tests put rows in place with fixture
 * helpers or direct SQL, call the facade as Anna or Bo, and check the returned data sets, the
 * error codes or the tables themselves. Saves follow one path: fetch a data set from the facade,
 * edit its rows locally, post them, and hand the whole set back to the matching save call. Access
 * follows the cash registers a user is listed on, so many tests first add a module and then a
 * register that makes Anna or Bo its user.
 */
#include "DataSetField.h"
#include "EcAdminFacade.h"
#include "EconomyWorld.h"
#include "ReportSchema.h"
#include "ServerTestData.h"
#include "SqlQuery.h"

#include <functional>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade;
using namespace EcClientFacade::Fields;

// With the report area, which keeps the patient card's codes.
class EconomyPatientsTest : public test::EconomyWorld {
protected:
    // The report migrations are appended after the economy ones. AddCardCode writes to
    // report_code_values, so it depends on them.
    QList<Migration> Migrations() const override { return EconomyWorld::Migrations() + ReportMigrations(); }

    // Returns the new term's id, which AddCardCode and LinkPatientCodeSystem take as the code
    // system.
    int AddTerm(const QString& name)
    {
        return SqlQuery(Db(), QStringLiteral("INSERT INTO terms (term_name) VALUES (:name) RETURNING term_id"))
            .Bind(QStringLiteral("name"), name)
            .ExecScalar()
            .toInt();
    }
    // The patient card's code of the patient in the code system.
    void AddCardCode(int patientId, int termId, const QString& code)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO report_code_values (scope, owner_id, term_id, code) VALUES "
                                      "('patient', :patient, :term, :code)"))
            .Bind(QStringLiteral("patient"), patientId)
            .Bind(QStringLiteral("term"), termId)
            .Bind(QStringLiteral("code"), code)
            .Exec();
    }
    // Makes the code system one of those whose codes GetPatientModuleCodes returns for this
    // module. A code on the patient card stays out of a module's answer until such a link exists.
    void LinkPatientCodeSystem(int ecModuleId, int termId, bool alert)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO ec_module_pat_code_systems (ec_module_id, patient_code_sys_id, alert) "
                                      "VALUES (:module, :term, :alert)"))
            .Bind(QStringLiteral("module"), ecModuleId)
            .Bind(QStringLiteral("term"), termId)
            .Bind(QStringLiteral("alert"), alert)
            .Exec();
    }
};

TEST_P(EconomyPatientsTest, APatientIsReadAsAPayerWithRelativesAndDefaultPayer)
{
    // Sven is added before Eva, while the list below is expected with "Andersson, Eva" first, so
    // the relatives come sorted by name and not in the order they were stored.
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
    // An unknown patient id gives an empty set and no error. The same holds below for a patient
    // without relatives or without a default payer.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetEcPatient, 9999)->RecordCount(), 0);

    const FacadeDataSet relatives = FacadeProxy::Call(Anna(), GetPatientRelatives, m_marta);
    EXPECT_EQ(Column(*relatives, kName), QStringList({"Andersson, Eva", "Öberg, Sven"}));
    EXPECT_EQ(Column(*relatives, kCity), QStringList({"Lund", "Uppsala"}));
    EXPECT_EQ(Column(*relatives, kCareOf), QStringList({"", ""}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientRelatives, m_karl)->RecordCount(), 0);

    const FacadeDataSet payer = FacadeProxy::Call(Anna(), GetPatientDefaultPayer, m_marta);
    EXPECT_EQ(Column(*payer, kPatientID), QStringList({QString::number(m_marta)}));
    EXPECT_EQ(Column(*payer, kRelativeID), QStringList({QString::number(sven)}));
    // The payer was set with address 0, and the field reads as "0" next to the relative's id. A
    // default payer can thus name a relative alone.
    EXPECT_EQ(Column(*payer, kAddressID), QStringList({"0"}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientDefaultPayer, m_karl)->RecordCount(), 0);
}

TEST_P(EconomyPatientsTest, RebatesAndCodesAreThoseOfTheModule)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    // Anna becomes a user of Dental as well as the Clinic, so the different answers below come
    // from the module asked for and not from her rights. Bo gets no Dental register, which is why
    // his calls further down are refused.
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    const int freeCard = AddItem(m_clinic, QStringLiteral("Free card"));
    const int senior = AddItem(dental, QStringLiteral("Senior"));
    AddRebate(m_marta, m_clinic, freeCard, QStringLiteral("card"), QDateTime(QDate(2027, 1, 31), QTime(0, 0)));
    AddRebate(m_marta, dental, senior, QStringLiteral("65+"));
    const int region = AddTerm(QStringLiteral("Region"));
    AddCardCode(m_marta, region, QStringLiteral("AB"));
    // Region is linked to Dental only. The same card code "AB" is therefore returned for Dental
    // and left out for the Clinic.
    LinkPatientCodeSystem(dental, region, false);

    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientRebates, m_clinic, m_marta), kEcItemID),
              QStringList({QString::number(freeCard)}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientRebates, dental, m_marta), kEcItemID),
              QStringList({QString::number(senior)}));
    // Mind the argument order: GetPatientEcItems takes the patient first and the module second,
    // while GetPatientRebates and GetPatientModuleCodes take the module first. With plain integer
    // ids a swap would compile.
    const FacadeDataSet statuses = FacadeProxy::Call(Anna(), GetPatientEcItems, m_marta, m_clinic);
    EXPECT_EQ(Column(*statuses, kEcItemName), QStringList({"Free card"}));
    EXPECT_EQ(Column(*statuses, kData), QStringList({"card"}));
    statuses->First();
    EXPECT_EQ(statuses->FieldByName(kValidTo).AsDateTime().date(), QDate(2027, 1, 31));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetPatientEcItems, m_marta, dental); }),
              kNotEcModuleUserCode);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientModuleCodes, m_clinic, m_marta)->RecordCount(), 0);
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientModuleCodes, dental, m_marta), kCode), QStringList({"AB"}));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetPatientRebates, dental, m_marta); }),
              kNotEcModuleUserCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetPatientModuleCodes, dental, m_marta); }),
              kNotEcModuleUserCode);
}

TEST_P(EconomyPatientsTest, PatientsArePayersOnlyForUsersOfACashRegister)
{
    // Removes Bo from every cash register but leaves his session as it is. The refusals below
    // therefore depend on register use alone.
    SqlQuery(Db(), QStringLiteral("DELETE FROM ec_cash_register_users WHERE user_id = :user"))
        .Bind(QStringLiteral("user"), m_boUserId)
        .Exec();
    // The lambdas run later, in the loop, and capture by reference. A new payer call that needs a
    // register user can be covered by adding an entry here.
    const std::function<void()> calls[] = {
        [&] { FacadeProxy::Call(Bo(), GetEcPatient, m_marta); },
        [&] { FacadeProxy::Call(Bo(), GetPatientRelatives, m_marta); },
        [&] { FacadeProxy::Call(Bo(), GetPatientDefaultPayer, m_marta); },
        [&] { FacadeProxy::Call(Bo(), NewPatientDefaultPayer); },
        [&] {
            // Anna fetches the blank row because Bo would already be refused by
            // NewPatientDefaultPayer. That way the code from this entry is the answer of
            // SavePatientDefaultPayer.
            const FacadeDataSet blank = FacadeProxy::Call(Anna(), NewPatientDefaultPayer);
            blank->First();
            blank->Edit();
            blank->FieldByName(kPatientID).SetAsInteger(m_marta);
            blank->Post();
            FacadeProxy::Call(Bo(), SavePatientDefaultPayer, *blank);
        },
    };
    for (const auto& call : calls)
        EXPECT_EQ(test::FacadeErrorCodeOf(call), kNotEcModuleUserCode);
}

TEST_P(EconomyPatientsTest, ModulesAndItemTypesAreThoseOfTheCallersCashRegisters)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_soderby, QStringLiteral("Chair"), {m_boUserId});
    // Anna uses a register of Archive that stays active. Clearing the active flag of the module
    // itself is enough to drop Archive from her list below.
    const int retired = AddEcModule(QStringLiteral("Archive"));
    AddCashRegister(retired, m_norrby, QStringLiteral("Old desk"), {m_annaUserId});
    SqlQuery(Db(), QStringLiteral("UPDATE ec_modules SET active = FALSE WHERE ec_module_id = :m"))
        .Bind(QStringLiteral("m"), retired)
        .Exec();
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetEcModules), kName), QStringList({"Clinic"}));
    // Dental appears for Bo because of his register there; Anna uses none of its registers and
    // gets the Clinic alone.
    EXPECT_EQ(Column(*FacadeProxy::Call(Bo(), GetEcModules), kName), QStringList({"Clinic", "Dental"}));

    const int visit = AddItemType(m_clinic, QStringLiteral("Visit"));
    AddItemType(m_clinic, QStringLiteral("Rebate"), 2);
    AddItemType(m_clinic, QStringLiteral("Old"), {}, false);
    const FacadeDataSet types = FacadeProxy::Call(Anna(), EcAdminFacade::GetEcItemTypes, m_clinic);
    // The item types come in the order they were added; sorted by name, "Old" would be first.
    // "Old", added with false as its last argument, is listed too, and a type without a value
    // reads as an empty string.
    EXPECT_EQ(Column(*types, EcAdminFacade::Fields::kName), QStringList({"Visit", "Rebate", "Old"}));
    EXPECT_EQ(Column(*types, EcAdminFacade::Fields::kType), QStringList({"", "2", ""}));
    EXPECT_EQ(Column(*types, EcAdminFacade::Fields::kEcItemTypeID).first(), QString::number(visit));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), EcAdminFacade::GetEcItemTypes, dental); }),
              kNotEcModuleUserCode);
}

// A free card issued at Desk 1 and one changed later; the issuer and time are the server's.
TEST_P(EconomyPatientsTest, RebateCardsAreIssuedAtACashRegisterAndChangedInTheirModule)
{
    const int freeCard = AddItem(m_clinic, QStringLiteral("Free card"));
    // Patient 0 has no rebates, so this call yields an empty set that still has the right columns.
    // New cards are appended to it, and the assertion makes sure that nothing else is sent along.
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetPatientRebates, m_clinic, 0);
    ASSERT_TRUE(rows->IsEmpty());
    rows->Append();
    rows->FieldByName(kEcCashRegID).SetValue(m_desk1);
    // The module 999 and the issuer 12345 below are deliberately wrong. The checks after the save
    // expect the Clinic, taken from Desk 1, and Anna's data id instead, which shows that the
    // values sent for these two fields are not stored.
    rows->FieldByName(kEcModuleID).SetValue(999);
    rows->FieldByName(kCreatedBy).SetValue(12345);
    rows->FieldByName(kPatientID).SetValue(m_marta);
    rows->FieldByName(kEcItemID).SetValue(freeCard);
    rows->FieldByName(kFuncID).SetValue(1);
    rows->FieldByName(kNew).SetValue(true);
    rows->FieldByName(kData).SetAsString(QStringLiteral("FK-1"));
    rows->FieldByName(kValidFrom).SetValue(QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    rows->Post();
    FacadeProxy::Call(Anna(), SavePatientEcItems, *rows);

    const FacadeDataSet stored = FacadeProxy::Call(Anna(), GetPatientRebates, m_clinic, m_marta);
    ASSERT_EQ(stored->RecordCount(), 1);
    stored->First();
    EXPECT_EQ(stored->FieldByName(kEcModuleID).AsInteger(), m_clinic) << "the cash register's module";
    EXPECT_EQ(stored->FieldByName(kCreatedBy).AsInteger(), m_annaDataId) << "the caller issued it";
    EXPECT_FALSE(stored->FieldByName(kCreated).IsNull());
    // No end date was sent, and it stays null and is not filled with a default. The later edit
    // sets it.
    EXPECT_TRUE(stored->FieldByName(kValidTo).IsNull());
    EXPECT_TRUE(stored->FieldByName(kNew).AsBoolean());
    EXPECT_EQ(stored->FieldByName(kFuncID).AsInteger(), 1);

    // Settles the rows as read, so that what goes back to the save is the edit made after it.
    stored->AcceptChanges();
    stored->Edit();
    stored->FieldByName(kData).SetAsString(QStringLiteral("FK-2"));
    stored->FieldByName(kValidTo).SetValue(QDateTime(QDate(2026, 12, 31), QTime(0, 0)));
    stored->Post();
    FacadeProxy::Call(Anna(), SavePatientEcItems, *stored);
    // The CASE turns the null check into 0 or 1, which compares as plain text on each backend. The
    // single row "FK-2|1" shows that the save changed the existing card and added no second one.
    EXPECT_EQ(Rows(QStringLiteral("SELECT data, CASE WHEN valid_to IS NULL THEN 0 ELSE 1 END FROM ec_patient_rebates")),
              QStringList({"FK-2|1"}));

    // The fee categories as the patient's status edits them: named, with their issuer, stored back.
    const FacadeDataSet items = FacadeProxy::Call(Anna(), GetPatientEcItems, m_marta, m_clinic);
    ASSERT_EQ(items->RecordCount(), 1);
    items->First();
    EXPECT_EQ(items->FieldByName(kEcItemName).AsString(), QStringLiteral("Free card"));
    EXPECT_EQ(items->FieldByName(kEcItemID).AsInteger(), freeCard);
    // The issuer's name is looked up from the stored issuer; the test never sends it.
    EXPECT_EQ(items->FieldByName(kCreatedByName).AsString(), QStringLiteral("Anna Berg"));
    EXPECT_EQ(items->FieldByName(kValidFrom).AsDateTime().date(), QDate(2026, 1, 1));
    EXPECT_TRUE(items->FieldByName(kNew).AsBoolean());
    items->AcceptChanges();
    items->Edit();
    items->FieldByName(kData).SetAsString(QStringLiteral("FK-3"));
    items->FieldByName(kNew).SetAsBoolean(false);
    items->Post();
    // The rows of GetPatientEcItems go back through the same save call as those of
    // GetPatientRebates, though they also carry names such as the item's.
    FacadeProxy::Call(Anna(), SavePatientEcItems, *items);
    // Reads data, issued_here and whether valid_from is set. In "FK-3|0|1" the 0 is the kNew value
    // just set to false, and the last 1 shows that the start date survived a save that did not
    // touch it.
    EXPECT_EQ(Rows(QStringLiteral(
                  "SELECT data, CASE WHEN issued_here THEN 1 ELSE 0 END, CASE WHEN valid_from IS NULL THEN 0 ELSE 1 "
                  "END FROM "
                  "ec_patient_rebates")),
              QStringList({"FK-3|0|1"}));
}

TEST_P(EconomyPatientsTest, RebateCardsOutsideTheCallersCashRegistersOrModulesAreRefused)
{
    const int dental = AddEcModule(QStringLiteral("Dental"));
    const int dentalItem = AddItem(dental, QStringLiteral("Senior"));
    const int freeCard = AddItem(m_clinic, QStringLiteral("Free card"));
    // Tries to issue one card and returns the error code of the save. Anna fetches the empty rows
    // whoever the caller is, so only the save runs with the caller's rights. The module is not
    // set, as the save takes it from the cash register.
    const auto issue = [&](const FacadeSession& caller, int ecCashRegId, int ecItemId) {
        const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetPatientRebates, m_clinic, 0);
        rows->Append();
        rows->FieldByName(kEcCashRegID).SetValue(ecCashRegId);
        rows->FieldByName(kPatientID).SetValue(m_marta);
        rows->FieldByName(kEcItemID).SetValue(ecItemId);
        rows->Post();
        return test::FacadeErrorCodeOf([&] { FacadeProxy::Call(caller, SavePatientEcItems, *rows); });
    };
    // Desk 1 belongs to the Clinic and the item to Dental. Anna may use the desk, so it is the
    // mismatch between the two that is refused.
    EXPECT_EQ(issue(Anna(), m_desk1, dentalItem), kRebateItemOfAnotherModuleCode);
    EXPECT_EQ(issue(Anna(), m_deskS, freeCard), 244) << "a cash register of another unit";
    EXPECT_EQ(issue(Bo(), m_desk1, freeCard), 244);
    // Covers the three attempts together: a refused card must leave no row behind.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM ec_patient_rebates")), QStringList({"0"}));

    AddRebate(m_marta, m_clinic, freeCard, QStringLiteral("FK-9"));
    const FacadeDataSet stored = FacadeProxy::Call(Anna(), GetPatientRebates, m_clinic, m_marta);
    stored->AcceptChanges();
    stored->First();
    stored->Delete();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SavePatientEcItems, *stored); }), kRebateNotDeletedCode);
    // The set above now holds a deleted row, so the card is read again for the remaining cases.
    // That it can be read also shows the refused deletion left it in place.
    const FacadeDataSet gone = FacadeProxy::Call(Anna(), GetPatientRebates, m_clinic, m_marta);
    gone->AcceptChanges();
    gone->First();
    gone->Edit();
    gone->FieldByName(kData).SetAsString(QStringLiteral("X"));
    gone->Post();
    // Moves the card to Dental in the table while the edited rows still name the Clinic. The
    // expected refusal means the save checks the module of the stored card, not the one in the
    // rows sent. The UPDATE has no WHERE clause and relies on this being the sole card.
    SqlQuery(Db(), QStringLiteral("UPDATE ec_patient_rebates SET ec_module_id = :module, ec_item_id = :item"))
        .Bind(QStringLiteral("module"), dental)
        .Bind(QStringLiteral("item"), dentalItem)
        .Exec();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SavePatientEcItems, *gone); }), kNotEcModuleUserCode)
        << "a card of a module the caller does not use";
    // With the card gone, the same edited rows match nothing and the code changes to not found.
    // This has to come after the module check, which needs the stored card.
    SqlQuery(Db(), QStringLiteral("DELETE FROM ec_patient_rebates")).Exec();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SavePatientEcItems, *gone); }), kRebateNotFoundCode);
}

TEST_P(EconomyPatientsTest, ADefaultPayerIsAddedThenReplacedAndAZeroStoresNone)
{
    const int sven = AddRelative(m_marta, QStringLiteral("Öberg, Sven"), QStringLiteral("Uppsala"));
    // The blank set already holds one row, so it is edited and not appended to.
    const FacadeDataSet blank = FacadeProxy::Call(Anna(), NewPatientDefaultPayer);
    ASSERT_EQ(blank->RecordCount(), 1);
    blank->First();
    blank->Edit();
    blank->FieldByName(kPatientID).SetAsInteger(m_marta);
    blank->FieldByName(kAddressID).SetAsInteger(77);
    blank->Post();
    FacadeProxy::Call(Anna(), SavePatientDefaultPayer, *blank);
    // Reads the payer through the facade on each call, so it can be compared after each save. It
    // expects a row for the patient to exist.
    const auto stored = [&] {
        const FacadeDataSet payer = FacadeProxy::Call(Anna(), GetPatientDefaultPayer, m_marta);
        payer->First();
        return QStringList({payer->FieldByName(kPatientID).AsString(), payer->FieldByName(kRelativeID).AsString(),
                            payer->FieldByName(kAddressID).AsString()});
    };
    EXPECT_EQ(stored(), QStringList({QString::number(m_marta), "0", "77"}));

    const FacadeDataSet payer = FacadeProxy::Call(Anna(), GetPatientDefaultPayer, m_marta);
    payer->First();
    payer->Edit();
    payer->FieldByName(kRelativeID).SetAsInteger(sven);
    // Clears the address while setting the relative, so the second save has to remove the 77
    // stored by the first. An address left over would show in both checks below.
    payer->FieldByName(kAddressID).Clear();
    payer->Post();
    FacadeProxy::Call(Anna(), SavePatientDefaultPayer, *payer);
    EXPECT_EQ(stored(), QStringList({QString::number(m_marta), QString::number(sven), "0"}));
    // COUNT(address_id) skips nulls, so "1|0" means one row whose address is null, although the
    // facade reads it as 0. The count of 1 also shows that the second save replaced the first
    // payer.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*), COUNT(address_id) FROM ec_patient_default_payers")), QStringList({"1|0"}));
}

TEST_P(EconomyPatientsTest, ADefaultPayerIsRefusedForAnUnknownPatientAnotherPatientsRelativeOrADeletion)
{
    const int karlsSon = AddRelative(m_karl, QStringLiteral("Berg, Nils"), QStringLiteral("Lund"));
    // Each case is one refused payer: the ids sent and the code expected. Relative 0 stands for no
    // relative, so the first case fails on the patient alone; in the second the patient exists but
    // the relative is Karl's.
    const struct Case {
        const char* what;
        int patientId;
        int relativeId;
        int code;
    } cases[] = {
        {"an unknown patient", 9999, 0, kDefaultPayerPatientNotFoundCode},
        {"a relative of another patient", m_marta, karlsSon, kDefaultPayerRelativeOfAnotherPatientCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a new blank row, so no values carry over from the case before.
        const FacadeDataSet blank = FacadeProxy::Call(Anna(), NewPatientDefaultPayer);
        blank->First();
        blank->Edit();
        blank->FieldByName(kPatientID).SetAsInteger(c.patientId);
        blank->FieldByName(kRelativeID).SetAsInteger(c.relativeId);
        blank->Post();
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SavePatientDefaultPayer, *blank); }), c.code);
    }
    SetDefaultPayer(m_marta, 0, 77);
    const FacadeDataSet payer = FacadeProxy::Call(Anna(), GetPatientDefaultPayer, m_marta);
    payer->First();
    payer->Delete();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SavePatientDefaultPayer, *payer); }),
              kDefaultPayerNotDeletedCode);
    // The refused deletion must leave the payer stored. A new payer replaces an old one, but the
    // row is not removed through this call.
    EXPECT_EQ(Rows(QStringLiteral("SELECT COUNT(*) FROM ec_patient_default_payers")), QStringList({"1"}));
}

// The codes of the patient card in the code systems the module links, by name, with their alert;
// the card's other codes and other patients' codes stay out.
TEST_P(EconomyPatientsTest, TheModulesCodesAreThePatientCardsCodesInItsLinkedCodeSystems)
{
    const int blood = AddTerm(QStringLiteral("Blood group"));
    const int insurance = AddTerm(QStringLiteral("Insurance number"));
    const int shoe = AddTerm(QStringLiteral("Shoe size"));
    AddCardCode(m_marta, blood, QStringLiteral("0 RhD-"));
    AddCardCode(m_marta, insurance, QStringLiteral("SE-4471"));
    AddCardCode(m_marta, shoe, QStringLiteral("38"));
    AddCardCode(m_karl, blood, QStringLiteral("A RhD+"));
    // Insurance is linked before blood group, yet the codes are expected with "Blood group" first,
    // so the order comes from the term names. Shoe size is linked to Dental only and must not show
    // up for the Clinic.
    LinkPatientCodeSystem(m_clinic, insurance, false);
    LinkPatientCodeSystem(m_clinic, blood, true);
    const int dental = AddEcModule(QStringLiteral("Dental"));
    AddCashRegister(dental, m_norrby, QStringLiteral("Chair"), {m_annaUserId});
    LinkPatientCodeSystem(dental, shoe, true);

    const FacadeDataSet codes = FacadeProxy::Call(Anna(), GetPatientModuleCodes, m_clinic, m_marta);
    EXPECT_EQ(Column(*codes, kTermName), QStringList({"Blood group", "Insurance number"}));
    EXPECT_EQ(Column(*codes, kCode), QStringList({"0 RhD-", "SE-4471"}));
    // Collected in row order, so each alert lines up with the names and codes above: true for the
    // blood group, false for the insurance number.
    QList<bool> alerts;
    for (codes->First(); !codes->Eof(); codes->Next())
        alerts << codes->FieldByName(kAlert).AsBoolean();
    EXPECT_EQ(alerts, QList<bool>({true, false}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientModuleCodes, dental, m_marta), kCode), QStringList({"38"}));
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), GetPatientModuleCodes, m_clinic, m_karl), kCode), QStringList({"A RhD+"}));
    const int empty = AddEcModule(QStringLiteral("Empty"));
    // Anna needs a register here; without one the call would be refused with kNotEcModuleUserCode
    // and could not show the empty answer.
    AddCashRegister(empty, m_norrby, QStringLiteral("Desk"), {m_annaUserId});
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetPatientModuleCodes, empty, m_marta)->RecordCount(), 0) << "no code system linked";
}

INSTANTIATE_TEST_SUITE_P(Backends, EconomyPatientsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
