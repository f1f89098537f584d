/*
 * Exercises the medication calls through the facade, once per database backend: saving,
 * discontinuing, changing a dose, listing and signing. The tests follow two kinds of marks on a
 * row, canceled and dose changed, and the OriginDataRowID that ties the rows of one chain
 * together. Most changes are made as Anna and then read back through the facade, so what is
 * checked is the stored row and not what the client sent. Bo's session serves to show the limits
 * for another unit.
 */
#include "PrescriptionWorld.h"

#include "Clock.h"
#include "DataSetField.h"
#include "DataRowEngine.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "PrescSVFacade.h"
#include "QtPrinters.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace presc = PrescSVFacade;
using namespace PrescSVFacade::Fields;
using test::CallError;

// Each helper makes its call as Anna; a refused call reaches the test as an error that CallError
// catches.
class MedicationsTest : public test::PrescriptionWorld {
protected:
    void Discontinue(int dataRowId, const QString& comment = QStringLiteral("Stopped"))
    {
        // Sends the version stored at this moment, so a second call on the same row is not refused
        // for an outdated version. The date is fixed so that tests can compare it.
        FacadeProxy::Call(Anna(), presc::DiscontinueMedication, dataRowId, Version(dataRowId), m_annaUserId,
                          QDateTime(QDate(2026, 3, 1), QTime(9, 0)), comment);
    }

    int Version(int dataRowId) { return Value(*Medication(dataRowId), kVersion).toInt(); }

    // Returns the id of the new row that takes the place of oldDataRowId.
    int DoseChange(int oldDataRowId, const Drug& drug)
    {
        const FacadeDataSet row = NewMedicationRow(drug);
        return FacadeProxy::Call(Anna(), presc::SaveDoseChange, *row, oldDataRowId);
    }

    QStringList CurrentNames()
    {
        FacadeDataSet rows = FacadeProxy::Call(Anna(), presc::GetCurrentDrugs, m_marta, m_primary);
        return Column(*rows, kName);
    }
};

TEST_P(MedicationsTest, ANewRowStartsItsChainAndKeepsNoMarksTheClientSent)
{
    FacadeDataSet row = NewMedicationRow({.name = QStringLiteral("Enalapril")});
    row->Edit();
    // Both values are the server's to set. The test sends a cancel date and a foreign origin to
    // show that neither is stored.
    row->FieldByName(kCanceledDate).SetAsDateTime(QDateTime(QDate(2026, 2, 1), QTime()));
    row->FieldByName(kOriginDataRowID).SetAsInteger(4711);
    row->Post();
    const int id = FacadeProxy::Call(Anna(), presc::SaveMedication, *row);

    const FacadeDataSet saved = Medication(id);
    EXPECT_EQ(Value(*saved, kName).toString(), QStringLiteral("Enalapril"));
    // The first row of a chain is its own origin.
    EXPECT_EQ(Value(*saved, kOriginDataRowID).toInt(), id);
    EXPECT_TRUE(Value(*saved, kCanceledDate).isNull());
    EXPECT_TRUE(FacadeProxy::Call(Anna(), presc::IsMedication, id));
}

TEST_P(MedicationsTest, AChangedRowKeepsTheMarksOfTheVersionBefore)
{
    const int id = SaveMedication({.name = QStringLiteral("Enalapril")});
    Discontinue(id);
    // This is version 2, which carries the cancel mark. Clearing the date in the client's copy
    // must not revive the medication.
    FacadeDataSet row = Medication(id);
    row->Edit();
    row->FieldByName(kCanceledDate).Clear();
    row->FieldByName(kComment).SetAsString(QStringLiteral("Typo fixed"));
    row->Post();
    FacadeProxy::Call(Anna(), presc::SaveMedication, *row);

    const FacadeDataSet saved = Medication(id);
    // Saving made version 1, discontinuing version 2 and the edit version 3.
    EXPECT_EQ(Value(*saved, kVersion).toInt(), 3);
    EXPECT_EQ(Value(*saved, kComment).toString(), QStringLiteral("Typo fixed"));
    EXPECT_EQ(Value(*saved, kCanceledDate).toDateTime(), QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    EXPECT_EQ(Value(*saved, kOriginDataRowID).toInt(), id);
}

TEST_P(MedicationsTest, CurrentDrugsAreThoseInForceToday)
{
    // The end dates are set relative to today because the server judges by the current date; fixed
    // dates would make the test fail in time.
    const QDate today = Now().date();
    SaveMedication({.name = QStringLiteral("no end")});
    SaveMedication({.name = QStringLiteral("ends today"), .end = today});
    SaveMedication({.name = QStringLiteral("ended yesterday"), .end = today.addDays(-1)});
    SaveMedication({.name = QStringLiteral("when necessary"), .whenNecessary = true});
    Discontinue(SaveMedication({.name = QStringLiteral("discontinued")}));
    // The old row would still run for 30 days, so its absence below comes from the dose change and
    // not from its end date.
    const int changed = SaveMedication({.name = QStringLiteral("dose changed"), .end = today.addDays(30)});
    DoseChange(changed, {.name = QStringLiteral("new dose")});

    QStringList names = CurrentNames();
    // The test is about which drugs are current, not their order.
    names.sort();
    EXPECT_EQ(names, (QStringList{"ends today", "new dose", "no end", "when necessary"}));
    FacadeDataSet all = FacadeProxy::Call(Anna(), presc::GetMedications, m_marta, m_primary);
    // Six rows were saved directly and the dose change added the seventh; ended and replaced rows
    // count too.
    EXPECT_EQ(all->RecordCount(), 7) << "every row is on the medication list";
}

TEST_P(MedicationsTest, DiscontinuingMarksTheNextVersionOnce)
{
    const int id = SaveMedication({.name = QStringLiteral("Enalapril")});
    Discontinue(id, QStringLiteral("Cough"));

    const FacadeDataSet row = Medication(id);
    EXPECT_EQ(Value(*row, kVersion).toInt(), 2);
    EXPECT_EQ(Value(*row, kComment).toString(), QStringLiteral("Cough"));
    EXPECT_EQ(Value(*row, kCanceledBy).toInt(), m_annaDataId) << "the user's data id, as the previews look it up";
    // The helper sends the current version 2, so the refusal is about the medication having ended
    // and not about concurrency.
    EXPECT_EQ(CallError([&] { Discontinue(id); }).ErrorCode(), kFacadeErrorBase + presc::kMedicationEndedCode);
}

TEST_P(MedicationsTest, WhoEndsOrChangesAMedicationIsTheSessionsUserWhateverUserTheClientNames)
{
    const int ended = SaveMedication({.name = QStringLiteral("Enalapril")});
    // One id belongs to another user and the other is made up; the call succeeds with both, and
    // the mark names Anna.
    for (const int named : {m_boUserId, 9999}) {
        const int id = SaveMedication({.name = QStringLiteral("Enalapril")});
        FacadeProxy::Call(Anna(), presc::DiscontinueMedication, id, Version(id), named, QDateTime(QDate(2026, 3, 1), QTime(9, 0)),
                          QStringLiteral("x"));
        EXPECT_EQ(Value(*Medication(id), kCanceledBy).toInt(), m_annaDataId) << named;
    }
    FacadeDataSet changed = NewMedicationRow({.name = QStringLiteral("Enalapril 10")});
    changed->Edit();
    // For a dose change the client could name someone else through OwnedBy of the new row, so that
    // is set to Bo.
    changed->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(m_boDataId);
    changed->Post();
    FacadeProxy::Call(Anna(), presc::SaveDoseChange, *changed, ended);
    EXPECT_EQ(Value(*Medication(ended), kDoseChangedBy).toInt(), m_annaDataId);
}

TEST_P(MedicationsTest, DiscontinuingIsRefusedForWrongArguments)
{
    const int id = SaveMedication({.name = QStringLiteral("Enalapril")});
    const int prescription = SavePrescription({.lines = {{QStringLiteral("Enalapril"), 1}}});
    const QDateTime when(QDate(2026, 3, 1), QTime());
    struct Case {
        const char* what;
        int dataRowId;
        int version;
        int userId;
        QDateTime date;
        quint32 error;
    };
    // Each case has one wrong argument and is otherwise valid, so the error can be traced to it.
    // The stored version is 1, which makes 0 outdated.
    const Case cases[] = {
        {"a prescription", prescription, 1, m_annaUserId, when, kFacadeErrorBase + presc::kNotAMedicationCode},
        {"no data row", 9999, 1, m_annaUserId, when, kFacadeErrorBase + kDataRowNotFoundCode},
        {"an old version", id, 0, m_annaUserId, when, kConcurrencyViolation},
        {"no date", id, 1, m_annaUserId, QDateTime(), kFacadeProtocolViolation},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(CallError([&] {
                      FacadeProxy::Call(Anna(), presc::DiscontinueMedication, test.dataRowId, test.version, test.userId,
                                        test.date, QStringLiteral("x"));
                  }).ErrorCode(),
                  test.error)
            << test.what;
    }
    // The refused calls must leave the row without a mark.
    EXPECT_TRUE(Value(*Medication(id), kCanceledDate).isNull());
}

TEST_P(MedicationsTest, ADoseChangeReplacesTheOldRowInItsChain)
{
    const int first = SaveMedication({.name = QStringLiteral("Enalapril 5")});
    // The second change starts from the row the first one made, giving a chain of three rows.
    const int second = DoseChange(first, {.name = QStringLiteral("Enalapril 10"), .dataDate = QDate(2026, 2, 1)});
    const int third = DoseChange(second, {.name = QStringLiteral("Enalapril 20"), .dataDate = QDate(2026, 3, 1)});

    const FacadeDataSet old = Medication(first);
    EXPECT_EQ(Value(*old, kDoseChangedDataRowID).toInt(), second);
    // The old row ends on the DataDate of the new one, at the start of that day, and not at the
    // time of the call.
    EXPECT_EQ(Value(*old, kDoseChangedDate).toDateTime(), QDate(2026, 2, 1).startOfDay()) << "the new row's date";
    EXPECT_EQ(Value(*old, kDoseChangedBy).toInt(), m_annaDataId);
    // The origin is passed along the chain: the third row names the first, not the second it
    // replaced.
    EXPECT_EQ(Value(*Medication(third), kOriginDataRowID).toInt(), first);

    // Asked for the newest row, the history gives the replaced ones before it: the first pointing
    // to the second, and the second to the third.
    FacadeDataSet history = FacadeProxy::Call(Anna(), presc::GetDoseHistory, m_marta, m_primary, third);
    history->SetSort(QStringLiteral("DataRowID"));
    EXPECT_EQ(Column(*history, kDataRowID), (QStringList{QString::number(first), QString::number(second)}));
    EXPECT_EQ(Column(*history, kDoseChangedDataRowID), (QStringList{QString::number(second), QString::number(third)}));
    EXPECT_EQ(CallError([&] { DoseChange(first, {.name = QStringLiteral("again")}); }).ErrorCode(),
              kFacadeErrorBase + presc::kMedicationEndedCode)
        << "a replaced row is changed no more";
}

TEST_P(MedicationsTest, ADoseChangeStaysInItsCasebook)
{
    const int old = SaveMedication({.name = QStringLiteral("Enalapril")});
    // The old row is Marta's and the new one Karl's, so the change is refused as a whole.
    EXPECT_EQ(CallError([&] { DoseChange(old, {.name = QStringLiteral("Karl's"), .patient = m_karl}); }).ErrorCode(),
              kFacadeErrorBase + presc::kMedicationOfOtherPatientCode);
    EXPECT_TRUE(Value(*Medication(old), kDoseChangedDate).isNull());
    // Looking at Karl's list as well shows that the new row was not left behind when the old one
    // could not be marked.
    FacadeDataSet karls = FacadeProxy::Call(Anna(), presc::GetMedications, m_karl, m_primary);
    EXPECT_TRUE(karls->IsEmpty()) << "nothing of the refused change stays";
}

TEST_P(MedicationsTest, SavingSignedSignsAtOnce)
{
    const int id = SaveMedication({.name = QStringLiteral("Enalapril"), .sign = true});
    const FacadeDataSet row = Medication(id);
    // The signer is stored as the user's data id, and the version first signed is the one just
    // saved, without a separate signing call.
    EXPECT_EQ(Value(*row, kSignedBy).toInt(), m_annaDataId);
    EXPECT_EQ(Value(*row, kFirstSignedVersion).toInt(), 1);
}

TEST_P(MedicationsTest, RightsAreThoseOfTheCasebook)
{
    // Two rows in the same casebook, one of them private, give Bo's listing at the end something
    // to show and something to hide.
    const int id = SaveMedication({.name = QStringLiteral("Enalapril")});
    SaveMedication({.name = QStringLiteral("private"), .isPrivate = true});
    const Drug schoolDrug{.name = QStringLiteral("school"), .journalType = m_school};
    const FacadeSession bo = Bo();

    EXPECT_EQ(CallError([&] { SaveMedication({.name = QStringLiteral("x")}, &bo); }).ErrorCode(),
              kFacadeErrorBase + kNoWriteAccessCode)
        << "Söderby only reads";
    // Write access is tied to the journal type: Anna writes in the primary casebook but not in the
    // school one.
    EXPECT_EQ(CallError([&] { SaveMedication(schoolDrug); }).ErrorCode(), kFacadeErrorBase + kNoWriteAccessCode);
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Anna(), presc::GetMedications, m_marta, m_child); }).ErrorCode(),
              kFacadeErrorBase + kNoReadAccessCode);
    // Reading the row does not include the right to sign it.
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(bo, presc::SignDataRow, id, 1); }).ErrorCode(),
              kFacadeErrorBase + kNoSignAccessCode);
    // The single name also shows that Bo's refused save left no row.
    FacadeDataSet seen = FacadeProxy::Call(bo, presc::GetMedications, m_marta, m_primary);
    EXPECT_EQ(Column(*seen, kName), QStringList{"Enalapril"}) << "another unit's private row stays hidden";
}

// Runs every test above once for each backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, MedicationsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
