/*
 * Tests the settings around prescriptions: those of the patient and the prescriber, the message
 * receivers, warnings and attentions, the drug database addresses, dosage codes and the password
 * check. Data goes in through facade calls where a save is what is tested, and through SQL where a
 * test only needs rows to read. The answers are then read back through the facade, mostly as Anna
 * at Norrby, with Bo as the user who lacks some of the rights. Refusals are compared by error
 * code, and several tests read again afterwards to show that a refused call stored nothing.
 */
#include "PrescriptionWorld.h"

#include "AidProvFacade.h"
#include "DataSetField.h"
#include "EditPatientFacadeOperations.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "LoginThrottle.h"
#include "ManualClock.h"
#include "PrescSVFacade.h"
#include "PrescriptionSettingsLookups.h"
#include "QtPrinters.h"
#include "ServerSettings.h"
#include "SqlQuery.h"
#include "StoreError.h"
#include "WarningServer.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

namespace presc = PrescSVFacade;
using namespace PrescSVFacade::Fields;
using test::CallError;

class PrescriptionSettingsTest : public test::PrescriptionWorld {
protected:
    // Works like a client: fetches the patient's data set, edits the row in it or appends one if
    // there is none, and sends the set back. ApoDos and the language are always filled in, so a
    // row saved here counts as non-empty even with a blank location and no pharmacy. Without a
    // session in the last argument, Anna saves.
    void SaveSettings(int patientId, const QString& location, const QVariant& pharmacy, const FacadeSession* by = nullptr)
    {
        const FacadeSession session = by ? *by : Anna();
        FacadeDataSet settings = FacadeProxy::Call(session, presc::GetPatientSettings, patientId);
        // Appending when a row was fetched would send two rows for the patient, and editing needs
        // a row to stand on.
        if (settings->IsEmpty())
            settings->Append();
        else
            settings->Edit();
        settings->FieldByName(kPatientID).SetAsInteger(patientId);
        settings->FieldByName(kApoDos).SetAsBoolean(true);
        settings->FieldByName(kDeliveryLocation).SetAsString(location);
        settings->FieldByName(kPharmacyID).SetValue(pharmacy);
        settings->FieldByName(kLanguage).SetAsString(QStringLiteral("sv"));
        settings->Post();
        FacadeProxy::Call(session, presc::SavePatientSettings, *settings);
    }

    // Clears the offered modules of all casebook types, not just the primary one, so that no other
    // casebook can give the access a test wants gone.
    void OfferOnly(int moduleId)
    {
        SqlQuery(Db(), QStringLiteral("DELETE FROM journal_type_modules")).Exec();
        OfferModule(Db(), m_primary, moduleId);
    }

    int LoginFailures()
    {
        // The failures are summed over all login names, and the sum of an empty table is NULL,
        // which COALESCE turns into 0.
        return SqlQuery(Db(), QStringLiteral("SELECT COALESCE(SUM(failures), 0) FROM login_failures")).ExecScalar().toInt();
    }
};

TEST_P(PrescriptionSettingsTest, APatientHasOneSettingsRowThatSavingReplaces)
{
    const int pharmacy = AddPharmacy(QStringLiteral("Apotek Linden"), QStringLiteral("7350000000053"));
    EXPECT_TRUE(FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_marta)->IsEmpty());
    SaveSettings(m_marta, QStringLiteral("Ward 3"), pharmacy);
    // The second save drops the pharmacy of the first, which shows that old values don't survive
    // the replacement.
    SaveSettings(m_marta, QStringLiteral("Ward 4"), 0);

    FacadeDataSet settings = FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_marta);
    ASSERT_EQ(settings->RecordCount(), 1);
    EXPECT_EQ(Value(*settings, kDeliveryLocation).toString(), QStringLiteral("Ward 4"));
    EXPECT_TRUE(Value(*settings, kPharmacyID).isNull()) << "0 stands for no pharmacy";
    EXPECT_TRUE(Value(*settings, kApoDos).toBool());
    // Karl never had settings saved, so the row must belong to Märta alone.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_karl)->IsEmpty());
}

TEST_P(PrescriptionSettingsTest, SettingsSavedEmptyKeepNoRow)
{
    // Saved with pharmacy 0, so the pharmacy is already null. Clearing ApoDos, the location and
    // the language below then leaves nothing but the patient id in the row, and saving that
    // removes it.
    SaveSettings(m_marta, QStringLiteral("Ward 3"), 0);
    FacadeDataSet settings = FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_marta);
    settings->First();
    settings->Edit();
    settings->FieldByName(kApoDos).SetAsBoolean(false);
    settings->FieldByName(kDeliveryLocation).SetAsString(QString());
    settings->FieldByName(kLanguage).SetAsString(QString());
    settings->Post();
    FacadeProxy::Call(Anna(), presc::SavePatientSettings, *settings);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_marta)->IsEmpty());
}

TEST_P(PrescriptionSettingsTest, PatientSettingsAreRefusedForWrongRows)
{
    // This error code is compared as it stands, while the facade's own codes are added to
    // kFacadeErrorBase.
    EXPECT_EQ(CallError([&] { SaveSettings(m_marta, QStringLiteral("x"), 9999); }).ErrorCode(), kFacadeProtocolViolation)
        << "a pharmacy that is no register address";
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Anna(), presc::GetPatientSettings, 9999); }).ErrorCode(),
              kFacadeErrorBase + kPatientNotFoundCode);
    // Märta has no settings yet, so the fetched set is empty and the loop makes it hold exactly
    // two rows, one for each patient. The save takes one row at a time and must refuse the set as
    // a whole.
    FacadeDataSet two = FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_marta);
    for (int patient : {m_marta, m_karl}) {
        two->Append();
        two->FieldByName(kPatientID).SetAsInteger(patient);
        two->Post();
    }
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Anna(), presc::SavePatientSettings, *two); }).ErrorCode(),
              kFacadeErrorBase + presc::kPatientSettingsRowsCode);
    // Karl's row was the second of the two, and it must not have been stored either.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_karl)->IsEmpty());
}

TEST_P(PrescriptionSettingsTest, ADeletedOrPatientlessSettingsRowIsRefusedAndKeepsTheStoredRow)
{
    SaveSettings(m_marta, QStringLiteral("Ward 3"), 0);
    struct Case {
        const char* what;
        std::function<void(DataSet&)> change;
        quint32 code;
    };
    // The two cases fail with different kinds of error: a deleted row gives the code for a wrong
    // set of rows, a missing patient id counts as a breach of the protocol.
    const Case cases[] = {
        {"a deleted row",
         [](DataSet& rows) {
             rows.First();
             rows.Delete();
         },
         kFacadeErrorBase + presc::kPatientSettingsRowsCode},
        {"a row without PatientID",
         [](DataSet& rows) {
             rows.First();
             rows.Edit();
             rows.FieldByName(kPatientID).Clear();
             rows.Post();
         },
         kFacadeProtocolViolation},
    };
    for (const Case& refused : cases) {
        // Every case changes a newly fetched copy, so the change made by one case doesn't reach
        // the next.
        FacadeDataSet settings = FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_marta);
        refused.change(*settings);
        EXPECT_EQ(CallError([&] { FacadeProxy::Call(Anna(), presc::SavePatientSettings, *settings); }).ErrorCode(), refused.code)
            << refused.what;
        EXPECT_EQ(Value(*FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_marta), kDeliveryLocation).toString(),
                  QStringLiteral("Ward 3"))
            << refused.what;
    }
}

TEST_P(PrescriptionSettingsTest, PatientSettingsNeedAccessToACasebookOfferingPrescriptions)
{
    SaveSettings(m_marta, QStringLiteral("Ward 3"), 0);
    // Kept in a variable because SaveSettings takes the address of the session.
    const FacadeSession bo = Bo();
    EXPECT_EQ(FacadeProxy::Call(bo, presc::GetPatientSettings, m_marta)->RecordCount(), 1) << "Söderby reads the casebook";
    // FacadeErrorCodeOf gives the code without kFacadeErrorBase, unlike
    // CallError(...).ErrorCode(), so the base isn't added here.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { SaveSettings(m_marta, QStringLiteral("Bo's"), 0, &bo); }), kNoWriteAccessCode);

    // From here the primary casebook offers aid provisions but no prescriptions. Reading is still
    // allowed, while saving asks for the prescription module itself.
    OfferOnly(AidProvFacade::kAidProvisionModuleID);
    EXPECT_EQ(FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_marta)->RecordCount(), 1)
        << "the aid provisions read the settings";
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { SaveSettings(m_marta, QStringLiteral("Ward 4"), 0); }), kNoWriteAccessCode);

    // With no module offered in any casebook type even reading is refused, also for Anna, who
    // could read a moment ago.
    SqlQuery(Db(), QStringLiteral("DELETE FROM journal_type_modules")).Exec();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), presc::GetPatientSettings, m_marta); }), kNoReadAccessCode)
        << "no casebook of Norrby offers them";
}

TEST_P(PrescriptionSettingsTest, PrescriberSettingsAreReadByMembersOfTheUnit)
{
    // The row is written with SQL, as the test is about reading only. The pharmacy list holds a
    // real line break and has to come back with it.
    SqlQuery(Db(), QStringLiteral("INSERT INTO presc_prescriber_settings (user_id, unit_id, prescriber_code, "
                                  "central_pharmacy_list, password_required) VALUES (:user, :unit, '1234567', '12\n13', "
                                  "TRUE)"))
        .Bind(QStringLiteral("user"), m_annaUserId)
        .Bind(QStringLiteral("unit"), m_norrby)
        .Exec();
    FacadeDataSet settings = FacadeProxy::Call(Anna(), presc::GetPrescriberSettings, m_annaUserId, m_norrby);
    EXPECT_EQ(Value(*settings, kPrescriberCode).toString(), QStringLiteral("1234567"));
    EXPECT_EQ(Value(*settings, kCentralPharmacyList).toString(), QStringLiteral("12\n13"));
    EXPECT_TRUE(Value(*settings, kPasswordRequired).toBool());
    // It is the caller's membership that counts: Anna may ask about Bo at her unit and gets an
    // empty set, whereas Bo is refused at Norrby even before a row that exists.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), presc::GetPrescriberSettings, m_boUserId, m_norrby)->IsEmpty());
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Bo(), presc::GetPrescriberSettings, m_annaUserId, m_norrby); }).ErrorCode(),
              kFacadeErrorBase + kNotUnitMemberCode);
}

TEST_P(PrescriptionSettingsTest, ReceiversAreTheActiveAddressesTakingTheActiveType)
{
    // Svanen is added before Linden, so the expected order shows sorting by name and not by
    // insertion.
    AddPharmacy(QStringLiteral("Svanen"), QStringLiteral("7350000000060"));
    AddPharmacy(QStringLiteral("Linden"), QStringLiteral("7350000000053"));
    AddPharmacy(QStringLiteral("Closed"), QStringLiteral("7350000000077"), false);
    // An active address that takes no message type, which must stay out of the list just as the
    // inactive pharmacy does.
    SqlQuery(Db(), QStringLiteral("INSERT INTO addresses (name, active) VALUES ('No prescriptions', TRUE)")).Exec();

    const QString type(presc::kPrescriptionMessageType);
    FacadeDataSet receivers = FacadeProxy::Call(Anna(), presc::GetMessageReceivers, type);
    EXPECT_EQ(Column(*receivers, kName), (QStringList{"Linden", "Svanen"}));
    EXPECT_EQ(Column(*receivers, kEID), (QStringList{"7350000000053", "7350000000060"}));
    // Switching off the message type empties the list although the addresses themselves are still
    // active.
    SqlQuery(Db(), QStringLiteral("UPDATE msg_types SET active = FALSE WHERE msg_type = :type"))
        .Bind(QStringLiteral("type"), type)
        .Exec();
    EXPECT_TRUE(FacadeProxy::Call(Anna(), presc::GetMessageReceivers, type)->IsEmpty());
}

TEST_P(PrescriptionSettingsTest, CurrentWarningsAndAttentionsCarryTheirAtcCodeAndCancellation)
{
    // Warnings go through the warning facade's helpers, whereas the attention below is inserted
    // directly with a cancelling row id of 42.
    test::SaveNewWarning(
        Anna(),
        {.patientId = m_marta, .journalTypeId = m_primary, .text = "Penicillin allergy", .atcCode = "J01C", .comment = "Rash"});
    test::SaveDiscontinuedWarning(Anna(), m_annaUserId,
                                  {.patientId = m_marta, .journalTypeId = m_primary, .text = "Old", .atcCode = "N02"});
    SqlQuery(Db(), QStringLiteral("INSERT INTO patient_attentions (patient_id, journal_type_id, text, category, atc_code, "
                                  "cancel_data_row_id) VALUES (:patient, :type, 'Pregnant', 'P', '', 42)"))
        .Bind(QStringLiteral("patient"), m_marta)
        .Bind(QStringLiteral("type"), m_primary)
        .Exec();
    FacadeDataSet warnings = FacadeProxy::Call(Anna(), presc::GetPatientWarnings, m_marta, m_primary);
    EXPECT_EQ(Column(*warnings, kATCCode), QStringList{"J01C"}) << "the discontinued warning is left out";
    EXPECT_EQ(Column(*warnings, kText), QStringList{"Penicillin allergy"});
    EXPECT_EQ(Column(*warnings, kComment), QStringList{"Rash"});
    EXPECT_EQ(Column(*warnings, kCancelDataRowID), QStringList{"0"}) << "in force";
    FacadeDataSet attentions = FacadeProxy::Call(Anna(), presc::GetPatientAttentions, m_marta, m_primary);
    EXPECT_EQ(Column(*attentions, kCategory), QStringList{"P"});
    // A cancelled attention is still listed and carries the id of the row that cancelled it,
    // unlike a discontinued warning, which disappears from its list.
    EXPECT_EQ(Column(*attentions, kCancelDataRowID), QStringList{"42"});
    // The same patient in another casebook type has no warnings, so the filter is on both keys.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), presc::GetPatientWarnings, m_marta, m_school)->IsEmpty());
    EXPECT_THROW(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM patient_warnings")).ExecScalar(), StoreError)
        << "the older warnings table is dropped after the migrations that made and widened it";
    // Anna may not read this casebook type, and the answer is an error and not an empty set.
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Anna(), presc::GetPatientAttentions, m_marta, m_child); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
}

TEST_P(PrescriptionSettingsTest, TheDrugDatabaseAddressesAreOffUntilConfigured)
{
    // One row is returned even when nothing is configured, so a client can read the fields without
    // checking for an empty set first.
    FacadeDataSet unset = FacadeProxy::Call(Anna(), presc::GetServerList);
    ASSERT_EQ(unset->RecordCount(), 1);
    EXPECT_EQ(Value(*unset, kURLList).toString(), QString());
    EXPECT_FALSE(Value(*unset, kRandomize).toBool());

    // The addresses are separated by a line break within one setting and are returned unchanged,
    // in the same order.
    SetServerSetting(Db(), QString(PrescriptionSettings::kDrugDatabaseURLsSetting),
                     QStringLiteral("http://127.0.0.1:8080/a\nhttp://127.0.0.1:8081/b"));
    SetServerSetting(Db(), QString(PrescriptionSettings::kDrugDatabaseRandomizeSetting), QStringLiteral("1"));
    FacadeDataSet set = FacadeProxy::Call(Anna(), presc::GetServerList);
    EXPECT_EQ(Value(*set, kURLList).toString(), QStringLiteral("http://127.0.0.1:8080/a\nhttp://127.0.0.1:8081/b"));
    EXPECT_TRUE(Value(*set, kRandomize).toBool());
}

TEST_P(PrescriptionSettingsTest, DosageCodesComeInTheirOrder)
{
    // Alphabetical order would put #vb before #x#, so the expected result shows that the codes
    // keep the order in which they were inserted.
    for (const char* code : {"#x#", "#vb"})
        SqlQuery(Db(), QStringLiteral("INSERT INTO presc_dosage_codes (short_dosage, mask_text) VALUES (:code, 'mask')"))
            .Bind(QStringLiteral("code"), QString::fromLatin1(code))
            .Exec();
    FacadeDataSet codes = FacadeProxy::Call(Anna(), presc::GetDosageCodes);
    EXPECT_EQ(Column(*codes, kShortDosage), (QStringList{"#x#", "#vb"}));
}

TEST_P(PrescriptionSettingsTest, ThePasswordCheckIsTheSessionUsersOwnAndCountsFailures)
{
    struct Case {
        const char* what;
        QString userName;
        QString password;
        bool answer;
        int failuresAfter;
    };
    // The order of the cases matters because the failures add up: 1 after the wrong password, 2
    // after the other user's login, back to 0 after the right one, then 1 again. Anna's session
    // makes all the calls, so Bo's name is refused and counted as a failure, and so is her own
    // name in capitals.
    const Case cases[] = {
        {"a wrong password", QStringLiteral("anna"), QStringLiteral("wrong"), false, 1},
        {"another user's login", QStringLiteral("bo"), QStringLiteral("pw"), false, 2},
        {"the own login", QStringLiteral("anna"), QStringLiteral("pw"), true, 0},
        {"the name in other case", QStringLiteral("ANNA"), QStringLiteral("pw"), false, 1},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(FacadeProxy::Call(Anna(), presc::CheckUserPassword, test.userName, test.password), test.answer) << test.what;
        EXPECT_EQ(LoginFailures(), test.failuresAfter) << test.what;
    }
}

TEST_P(PrescriptionSettingsTest, RefusedPasswordsThrottleTheCheckLikeLogins)
{
    test::ManualClock clock(QDateTime(QDate(2026, 3, 2), QTime(8, 0)));
    // Each wrong guess comes a minute after the one before, so all of them are answered with a
    // plain false and not with the throttling error. The loop ends right at the limit.
    for (int i = 0; i < kLoginNameRule.slowAfter; ++i) {
        clock.AdvanceMSecs(60'000);
        EXPECT_FALSE(FacadeProxy::Call(Anna(), presc::CheckUserPassword, QStringLiteral("anna"), QStringLiteral("guess")));
    }
    // The clock hasn't moved since the last guess, so the check is refused before the password can
    // decide.
    EXPECT_EQ(CallError([&] {
                  FacadeProxy::Call(Anna(), presc::CheckUserPassword, QStringLiteral("anna"), QStringLiteral("pw"));
              }).ErrorCode(),
              kFacadeErrorBase + kLoginThrottledCode)
        << "the right password waits too";
    // One second on the hand-moved clock is enough to end the wait, and the test never sleeps.
    clock.AdvanceMSecs(1000);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), presc::CheckUserPassword, QStringLiteral("anna"), QStringLiteral("pw")));
}

// Every test above runs once for each database backend.
INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionSettingsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
