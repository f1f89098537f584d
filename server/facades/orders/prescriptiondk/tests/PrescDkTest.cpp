/*
 * Tests the Danish prescription facade from the client's side, with calls made in the sessions of
 * two users with different rights. Prescriptions and forms are mostly built and saved through the
 * fixture's helpers, then read back through the facade, and refused calls are compared by their
 * error codes. Some tests reach into the database directly, to prepare rows or to count what a
 * refused call left behind. Each test runs once for each backend the test support lists.
 */
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "DataRowEngine.h"
#include "PrescDkWorld.h"
#include "PrescSVFacade.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace dk = PrescDkFacade;
using namespace PrescDkFacade::Fields;
using test::CallError;

using PrescDkTest = test::PrescDkWorld;

TEST_P(PrescDkTest, APrescriptionRowStartsItsChainAndIsDiscontinuedOnce)
{
    const int id = SavePrescription({QStringLiteral("Metformin")});
    EXPECT_TRUE(FacadeProxy::Call(Anna(), dk::IsPrescription, id));
    // A prescription that continues no other is its own origin; a later dose change carries this
    // id on.
    EXPECT_EQ(Field(id, kOriginDataRowID).toInt(), id);
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), dk::GetCurrentDrugs, m_soren, m_primary), kName), QStringList{"Metformin"});

    // The 1 is the version the client has seen. Cancelling stores a new version, so the row is at
    // version 2 afterwards.
    FacadeProxy::Call(Anna(), dk::CancelPrescription, id, 1, m_annaUserId, QDateTime(QDate(2026, 2, 1), QTime(9, 0)),
                      QStringLiteral("stopped"));
    EXPECT_EQ(Field(id, kVersion).toInt(), 2);
    // The call is given a user id, but the row keeps the user's data id, which is a different
    // number.
    EXPECT_EQ(Field(id, kCanceledBy).toInt(), m_annaDataId);
    EXPECT_EQ(Field(id, kComment).toString(), QStringLiteral("stopped"));
    EXPECT_TRUE(FacadeProxy::Call(Anna(), dk::GetCurrentDrugs, m_soren, m_primary)->IsEmpty());
    // Passes version 2, the current one, so the refusal comes from the prescription having ended
    // and not from an outdated version.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Anna(), dk::CancelPrescription, id, 2, m_annaUserId, QDateTime::currentDateTime(), QString());
              }),
              PrescSVFacade::kMedicationEndedCode);
}

TEST_P(PrescDkTest, TheCancellerIsTheSessionsUserNotTheUserTheClientNames)
{
    const int id = SavePrescription({QStringLiteral("Metformin")});
    // Bo's id is sent in Anna's session, and the row must still name Anna; otherwise a client
    // could record a cancellation under another user.
    FacadeProxy::Call(Anna(), dk::CancelPrescription, id, 1, m_boUserId, QDateTime(QDate(2026, 2, 1), QTime(9, 0)),
                      QStringLiteral("stopped"));
    EXPECT_EQ(Field(id, kCanceledBy).toInt(), m_annaDataId);
}

TEST_P(PrescDkTest, ADoseChangeKeepsTheChainAndIsListedAmongTheDoseChanges)
{
    const int first = SavePrescription({QStringLiteral("Simvastatin 20 mg")});
    const FacadeDataSet second = NewPrescriptionRow({QStringLiteral("Simvastatin 40 mg")});
    // Saving the 40 mg row with the 20 mg row's id links them both ways: the new row takes over
    // the origin, and the old one points forward to its successor.
    const int changed = FacadeProxy::Call(Anna(), dk::SaveDoseChange, *second, first);
    EXPECT_EQ(Field(changed, kOriginDataRowID).toInt(), first);
    EXPECT_EQ(Field(first, kDoseChangedDataRowID).toInt(), changed);

    // Asked from the newest row, the history lists the one it replaced and not the row itself.
    FacadeDataSet history = FacadeProxy::Call(Anna(), dk::GetDoseChanges, m_soren, m_primary, changed);
    EXPECT_EQ(Column(*history, kName), QStringList{"Simvastatin 20 mg"});
    // A row for Mette may not continue Søren's chain, even though it is valid in itself.
    const FacadeDataSet other = NewPrescriptionRow({QStringLiteral("Other"), {}, m_mette});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), dk::SaveDoseChange, *other, changed); }),
              PrescSVFacade::kMedicationOfOtherPatientCode);
}

TEST_P(PrescDkTest, AFormKeepsItsDrugsAndPackagesPerVersionAndListsThem)
{
    const int metformin = SavePrescription({QStringLiteral("Metformin")});
    // Each package text splits at its first x: "2x100 stk." is quantity 2 of "100 stk.". Ibuprofen
    // has prescription 0, so its record is saved without a link to one, and "0x50 stk." shows that
    // a quantity of 0 is accepted.
    const int form = SaveForm({{QStringLiteral("Metformin"), 1, metformin, {"2x100 stk."}},
                               {QStringLiteral("Ibuprofen"), 2, 0, {"1x20 stk.", "0x50 stk."}}});
    EXPECT_FALSE(FacadeProxy::Call(Anna(), dk::IsPrescription, form));

    auto [head, drugs, packages] = FacadeProxy::Call(Anna(), dk::GetPrescriptionForm, form);
    EXPECT_EQ(head->FieldByName(kDeliveryType).AsString(), QStringLiteral("P"));
    EXPECT_EQ(Column(*drugs, kName), (QStringList{"Metformin", "Ibuprofen"}));
    // The SortOrder is what ties a package to its drug: one package for Metformin under 1, two for
    // Ibuprofen under 2.
    EXPECT_EQ(Column(*packages, kSortOrder), (QStringList{"1", "2", "2"}));

    auto [lines, lineePackages] = FacadeProxy::Call(Anna(), dk::GetPrescriptionForms, m_soren, m_primary);
    EXPECT_EQ(Column(*lines, kName), (QStringList{"Metformin", "Ibuprofen"}));
    // DeliveryType belongs to the form's head and is repeated on each drug line of the list.
    EXPECT_EQ(Column(*lines, kDeliveryType), (QStringList{"P", "P"}));
    EXPECT_EQ(Column(*lineePackages, kPackage), (QStringList{"100 stk.", "20 stk.", "50 stk."}));
    // Only the Metformin record names this prescription, so the other drug of the same form is
    // left out.
    FacadeDataSet ofMetformin = FacadeProxy::Call(Anna(), dk::GetFormsOfPrescription, m_soren, m_primary, metformin);
    EXPECT_EQ(Column(*ofMetformin, kName), QStringList{"Metformin"});

    FacadeProxy::Call(Anna(), dk::SignDataRow, form, 1);
    auto [signedHead, unusedDrugs, unusedPackages] = FacadeProxy::Call(Anna(), dk::GetPrescriptionForm, form);
    EXPECT_EQ(signedHead->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
}

TEST_P(PrescDkTest, TheSwedishFacadeSignsDanishRowsAsTheOverviewAsks)
{
    const int id = SavePrescription({QStringLiteral("Metformin")});
    const int form = SaveForm({{QStringLiteral("Metformin"), 1, id}});
    // A prescription row and a form are both signed through the Swedish facade, then read back
    // through the Danish one.
    for (const int row : {id, form})
        FacadeProxy::Call(Anna(), PrescSVFacade::SignDataRow, row, 1);
    EXPECT_EQ(Field(id, QStringLiteral("SignedBy")).toInt(), m_annaDataId);
    auto [head, drugs, packages] = FacadeProxy::Call(Anna(), dk::GetPrescriptionForm, form);
    EXPECT_EQ(head->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    // A fresh row is used because the earlier ones are already signed; what stops Bo is his
    // missing right to sign.
    const int unsignedRow = SavePrescription({QStringLiteral("Ibuprofen")});
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), PrescSVFacade::SignDataRow, unsignedRow, 1); }),
              kNoSignAccessCode)
        << "rights stay the engine's";
}

TEST_P(PrescDkTest, RefusedFormsLeaveNothingStored)
{
    // This prescription exists but belongs to Mette, while SaveForm writes forms for Søren.
    const int mettes = SavePrescription({QStringLiteral("Mette's"), {}, m_mette});
    QList<Record> tooMany;
    // One record more than the limit, with distinct names and SortOrders, so that the count is the
    // only rule broken.
    for (int i = 1; i <= dk::kMaxDrugRecords + 1; ++i)
        tooMany << Record{QStringLiteral("Drug %1").arg(i), i};
    // A packageSortOrder of 0 leaves the packages under their own drug's SortOrder; another value
    // moves them all there.
    struct Case {
        const char* what;
        QList<Record> records;
        int packageSortOrder;
        int code;
    };
    // Each case breaks one rule. A name of one blank counts as no name, and the package case puts
    // its package under SortOrder 7 while the only drug has 1. Mette's prescription and the absent
    // 9999 give the same code, so the answer does not tell whether the row exists.
    const Case cases[] = {
        {"100 drugs", tooMany, 0, dk::kTooManyDrugRecordsCode},
        {"two drugs with one SortOrder", {{"A", 1}, {"B", 1}}, 0, dk::kDrugRecordRefusedCode},
        {"a drug without a name", {{" ", 1}}, 0, dk::kDrugRecordRefusedCode},
        {"a package of no drug", {{"A", 1, 0, {"1xbox"}}}, 7, dk::kPackageWithoutDrugCode},
        {"another casebook's prescription", {{"A", 1, mettes}}, 0, dk::kPrescriptionOfOtherPatientCode},
        {"a prescription that is none", {{"A", 1, 9999}}, 0, dk::kPrescriptionOfOtherPatientCode},
    };
    for (const Case& test : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { SaveForm(test.records, test.packageSortOrder); }), test.code) << test.what;
    // The list alone could miss drug records stored without a form head, so the table is counted
    // too.
    auto [lines, packages] = FacadeProxy::Call(Anna(), dk::GetPrescriptionForms, m_soren, m_primary);
    EXPECT_TRUE(lines->IsEmpty());
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM prescdk_drugs")).ExecScalar().toInt(), 0);
}

TEST_P(PrescDkTest, RightsAreReadPerCall)
{
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  // Kept in a named variable because SavePrescription takes a pointer to the
                  // session. The row itself is built in Anna's session, so only the save is
                  // refused.
                  const FacadeSession bo = Bo();
                  SavePrescription({QStringLiteral("Bo's")}, &bo);
              }),
              kNoWriteAccessCode);
    const int id = SavePrescription({QStringLiteral("Metformin")});
    // Bo may read the casebook he cannot write in, so Anna's row is visible to him.
    EXPECT_EQ(FacadeProxy::Call(Bo(), dk::GetPrescriptions, m_soren, m_primary)->RecordCount(), 1);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), dk::SignDataRow, id, 1); }), kNoSignAccessCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), dk::GetPrescriptionSettings, -1, m_norrby); }),
              kNotUnitMemberCode);
    // Anna has the rights here, so the error is about the missing row.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), dk::IsPrescription, 9999); }), kDataRowNotFoundCode);
}

TEST_P(PrescDkTest, PatientInformationIsOneCheckedRowPerPatient)
{
    const int pharmacy = AddPharmacy(QStringLiteral("Aarhus Løve Apotek"));
    // Saves through a fetched data set: the first call appends a row, a later one edits the stored
    // row. With twoRows it appends two rows, whatever was fetched, to break the rule of one row
    // per save.
    const auto save = [&](const QString& information, int addressId, bool twoRows = false) {
        FacadeDataSet info = FacadeProxy::Call(Anna(), dk::GetPatientInfo, m_soren);
        for (int row = 0; row < (twoRows ? 2 : 1); ++row) {
            if (info->IsEmpty() || twoRows)
                info->Append();
            else
                info->Edit();
            info->FieldByName(kPatientID).SetAsInteger(m_soren);
            info->FieldByName(kInformation).SetAsString(information);
            info->FieldByName(kAddressID).SetAsInteger(addressId);
            info->Post();
        }
        FacadeProxy::Call(Anna(), dk::SavePatientInfo, *info);
    };
    save(QStringLiteral("Ønsker billigste"), pharmacy);
    // Replaces the first save completely: the pharmacy stored before is cleared as well, because
    // the address is now 0.
    save(QStringLiteral("Ring før levering"), 0);
    FacadeDataSet info = FacadeProxy::Call(Anna(), dk::GetPatientInfo, m_soren);
    ASSERT_EQ(info->RecordCount(), 1);
    EXPECT_EQ(info->FieldByName(kInformation).AsString(), QStringLiteral("Ring før levering"));
    EXPECT_TRUE(info->FieldByName(kAddressID).IsNull()) << "0 is no pharmacy";

    // An address that is not in the register is a protocol violation, which is why this checks the
    // general error code and not a facade code.
    EXPECT_EQ(CallError([&] { save(QStringLiteral("x"), 9999); }).ErrorCode(), kFacadeProtocolViolation);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { save(QStringLiteral("x"), 0, true); }), dk::kPatientInfoRowsCode);
    // Neither refused save has changed or removed the row stored before.
    EXPECT_EQ(FacadeProxy::Call(Anna(), dk::GetPatientInfo, m_soren)->FieldByName(kInformation).AsString(),
              QStringLiteral("Ring før levering"));
}

TEST_P(PrescDkTest, PatientInformationNeedsACasebookOfferingTheModule)
{
    // Always appends, even when a row was fetched. It also reads before it saves, so a session
    // without read access fails at the read.
    const auto save = [&](const FacadeSession& session, const QString& information) {
        FacadeDataSet info = FacadeProxy::Call(session, dk::GetPatientInfo, m_soren);
        info->Append();
        info->FieldByName(kPatientID).SetAsInteger(m_soren);
        info->FieldByName(kInformation).SetAsString(information);
        info->Post();
        FacadeProxy::Call(session, dk::SavePatientInfo, *info);
    };
    save(Anna(), QStringLiteral("Ønsker billigste"));
    EXPECT_EQ(FacadeProxy::Call(Bo(), dk::GetPatientInfo, m_soren)->FieldByName(kInformation).AsString(),
              QStringLiteral("Ønsker billigste"))
        << "Söderby reads the casebook";
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { save(Bo(), QStringLiteral("Bo's")); }), kNoWriteAccessCode);

    // Takes the modules away from all journal types, then offers only the Swedish one, so that
    // Anna's rights in the casebook no longer reach the Danish patient information.
    SqlQuery(Db(), QStringLiteral("DELETE FROM journal_type_modules")).Exec();
    OfferModule(Db(), m_primary, PrescSVFacade::kPrescriptionModuleID);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), dk::GetPatientInfo, m_soren); }), kNoReadAccessCode)
        << "Norrby's casebooks offer the Swedish edition only";
    // The code is the one for reading because the helper's fetch is refused before the save is
    // tried.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { save(Anna(), QStringLiteral("x")); }), kNoReadAccessCode);
}

TEST_P(PrescDkTest, PrescribersAreReadForOneUserOrTheWholeUnit)
{
    // The rows are inserted directly, both under Norrby. The authorization ids are made from the
    // user ids, so the check below can tell whose row came back.
    for (const int user : {m_annaUserId, m_boUserId})
        SqlQuery(Db(), QStringLiteral("INSERT INTO prescdk_prescribers (user_id, unit_id, authorization_id) "
                                      "VALUES (:user, :unit, :id)"))
            .Bind(QStringLiteral("user"), user)
            .Bind(QStringLiteral("unit"), m_norrby)
            .Bind(QStringLiteral("id"), QStringLiteral("A%1").arg(user))
            .Exec();
    EXPECT_EQ(Column(*FacadeProxy::Call(Anna(), dk::GetPrescriptionSettings, m_annaUserId, m_norrby), kAuthorizationID),
              QStringList{QStringLiteral("A%1").arg(m_annaUserId)});
    EXPECT_EQ(FacadeProxy::Call(Anna(), dk::GetPrescriptionSettings, -1, m_norrby)->RecordCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, PrescDkTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
