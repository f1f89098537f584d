/*
 * Exercises the diagnosis facade through client calls, from saving and editing to signing,
 * discontinuing and deleting, on every test backend. Most tests save a diagnosis, change it and
 * read it back, checking the version number together with the complements, since each change must
 * leave the right list on the new version. Refusals are checked by error code, and often by a
 * later step that succeeds only if the refused call changed nothing. The last test calls the
 * chronic year check directly and needs no database.
 */
#include "DataSetField.h"
#include "DiagnoseServer.h"
#include "Diagnoses.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"

#include <QDate>
#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace DiagnoseFacade;
using namespace DiagnoseFacade::Fields;
using test::CallError;
using test::FacadeErrorCodeOf;

class DiagnoseFacadeTest : public test::DiagnoseWorld {
protected:
    // Complements of several diagnoses can share one set, so they are picked by DataRowId. The
    // names keep the order of the set, which lets tests compare order as well as content.
    QStringList ComplementNames(const DataSet& complements, int dataRowId)
    {
        QStringList names;
        const std::unique_ptr<DataSet> rows = complements.Clone();
        for (rows->First(); !rows->Eof(); rows->Next())
            if (rows->FieldByName(kDataRowId).AsInteger() == dataRowId)
                names << rows->FieldByName(kName).AsString();
        return names;
    }

    // Edits the newest version of the row: a new name and the complements given.
    void Edit(int dataRowId, const QString& name, const QStringList& complementNames)
    {
        // Starting from the row as read gives the save the version it is based on; a row built
        // from nothing would be saved as a new diagnosis.
        auto [row, complements] = Read(dataRowId);
        row->Edit();
        row->FieldByName(kName).SetAsString(name);
        row->Post();
        // Last is called again after each deletion to put the cursor on a remaining row, until the
        // set is empty.
        for (complements->Last(); !complements->IsEmpty(); complements->Last())
            complements->Delete();
        for (const QString& complement : complementNames) {
            complements->Append();
            // The code is just the first three letters, so "Diabetic neuropathy" and "Diabetic
            // kidney disease" both get "Dia". That is allowed, because complements are keyed by
            // their order and not by code.
            complements->FieldByName(kCode).SetAsString(complement.left(3));
            complements->FieldByName(kName).SetAsString(complement);
            complements->Post();
        }
        // A save sends the full list of complements, which becomes the list of the new version;
        // nothing is merged with the earlier one.
        FacadeProxy::Call(Anna(), SaveDiagnose, *row, *complements);
    }

    // The version is the one the caller takes to be the newest, so a test can pass a wrong one to
    // provoke a conflict.
    void Cancel(int dataRowId, int version, int userId)
    {
        FacadeProxy::Call(Anna(), CancelDiagnose, dataRowId, version, userId, m_date, QStringLiteral("resolved"));
    }

    // A fixed time, so that the stored cancel date can be compared exactly.
    const QDateTime m_date{QDate(2024, 5, 6), QTime(11, 30)};
};

TEST_P(DiagnoseFacadeTest, EachVersionKeepsItsOwnComplements)
{
    // The first save makes version 1 with one complement, which the edit below replaces with two
    // others.
    const int id = Save({.patientId = kPatient,
                         .journalTypeId = m_primary,
                         .code = QStringLiteral("E11"),
                         .name = QStringLiteral("Type 2 diabetes"),
                         .diaItemId = ItemId(QStringLiteral("E11")),
                         .chronic = true,
                         .chronicYear = QStringLiteral("2019"),
                         .complements = {QStringLiteral("Diabetic eye disease")}});

    Edit(id, QStringLiteral("Type 2 diabetes, insulin"),
         {QStringLiteral("Diabetic neuropathy"), QStringLiteral("Diabetic kidney disease")});

    const auto [newest, complements] = Read(id);
    // The edit touched only the name and the complements, so the chronic year must come over from
    // version 1 unchanged.
    EXPECT_EQ(newest->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_EQ(newest->FieldByName(kChronicYear).AsString(), QStringLiteral("2019"));
    // The names come back in the order given, which was stored as 0 and 1.
    EXPECT_EQ(ComplementNames(*complements, id),
              (QStringList{QStringLiteral("Diabetic neuropathy"), QStringLiteral("Diabetic kidney disease")}));
    // Version 1 must still have its old name and its single complement, which shows that the edit
    // added a version and did not overwrite one.
    const auto [first, firstComplements] = FacadeProxy::Call(Anna(), GetDiagnoseVersion, id, 1);
    EXPECT_EQ(first->FieldByName(kName).AsString(), QStringLiteral("Type 2 diabetes"));
    EXPECT_EQ(ComplementNames(*firstComplements, id), QStringList{QStringLiteral("Diabetic eye disease")});
}

TEST_P(DiagnoseFacadeTest, SavingRefusesWhatNoDiagnosisMayHold)
{
    // Taken from the clock, so the limit cases stay right whatever year the test runs in.
    const int thisYear = QDate::currentDate().year();
    // Each case breaks one rule and leaves the others satisfied, so the code returned shows which
    // check refused it. Patient and journal type are left out here and filled in by the loop.
    const struct {
        const char* what;
        test::NewDiagnose diagnose;
        int code;
    } cases[] = {
        {"blank name", {.code = QStringLiteral("J06"), .name = QStringLiteral("  ")}, kDiagnoseNameEmptyCode},
        {"three digits",
         {.name = QStringLiteral("x"), .chronic = true, .chronicYear = QStringLiteral("985")},
         kChronicYearInvalidCode},
        {"before 1800",
         {.name = QStringLiteral("x"), .chronic = true, .chronicYear = QStringLiteral("1799")},
         kChronicYearInvalidCode},
        {"next year",
         {.name = QStringLiteral("x"), .chronic = true, .chronicYear = QString::number(thisYear + 1)},
         kChronicYearInvalidCode},
        {"not a number",
         {.name = QStringLiteral("x"), .chronic = true, .chronicYear = QStringLiteral("19a0")},
         kChronicYearInvalidCode},
        {"rule A without complement",
         {.name = QStringLiteral("Atrial fibrillation"), .diaItemId = ItemId(QStringLiteral("I48"))},
         kComplementMissingCode},
        {"rule L without complement",
         {.name = QStringLiteral("Heart failure"), .diaItemId = ItemId(QStringLiteral("I50"))},
         kComplementMissingCode},
        {"unknown item", {.name = QStringLiteral("x"), .diaItemId = 99999}, kRegisterItemUnknownCode},
    };
    // The array is const, but plain auto copies each case, so the copy can be given its patient
    // and journal type.
    for (auto [what, diagnose, code] : cases) {
        diagnose.patientId = kPatient;
        diagnose.journalTypeId = m_primary;
        EXPECT_EQ(FacadeErrorCodeOf([&] { Save(diagnose); }), code) << what;
    }
    // The checks run after the engine has written the row, so an empty list proves that each
    // refused save was undone.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary)->IsEmpty()) << "nothing was stored";

    // Both ends of the range are accepted, 1800 and the current year, and so is no year at all,
    // even for a chronic diagnosis.
    for (const QString& year : {QStringLiteral("1800"), QString::number(thisYear), QString()})
        EXPECT_GT(Save({.patientId = kPatient,
                        .journalTypeId = m_primary,
                        .name = QStringLiteral("Hypertension"),
                        .chronic = true,
                        .chronicYear = year}),
                  0)
            << year.toStdString();
    // Same kind of save as the refused I48 and I50, with a register item and no complement; only
    // the item's rule differs.
    EXPECT_GT(Save({.patientId = kPatient,
                    .journalTypeId = m_primary,
                    .name = QStringLiteral("Hypertension"),
                    .diaItemId = ItemId(QStringLiteral("I10"))}),
              0)
        << "rule N may go without complements";
}

TEST_P(DiagnoseFacadeTest, ASignedSaveIsSignedByTheSessionUser)
{
    // The sign option makes the client fill in SignedBy, which the server reads only as a request
    // to sign.
    const int id = Save({.patientId = kPatient, .journalTypeId = m_primary, .name = QStringLiteral("Headache"), .sign = true});
    const auto [row, complements] = Read(id);
    EXPECT_EQ(row->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId)
        << "the SignedBy the client sent names nobody";

    // The same result in two steps: the save leaves SignedBy null, and the separate call then
    // signs version 1, the only one there is.
    const int unsignedId = Save({.patientId = kPatient, .journalTypeId = m_primary, .name = QStringLiteral("Oedema")});
    EXPECT_TRUE(std::get<0>(Read(unsignedId))->FieldByName(QStringLiteral("SignedBy")).IsNull());
    FacadeProxy::Call(Anna(), SignDiagnose, unsignedId, 1);
    EXPECT_EQ(std::get<0>(Read(unsignedId))->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(FacadeErrorCodeOf([&] {
                  test::SaveNewDiagnose(Bo(), {.patientId = kPatient, .journalTypeId = m_primary, .name = QStringLiteral("x")});
              }),
              242)
        << "Söderby only reads the casebook";
}

TEST_P(DiagnoseFacadeTest, DiscontinuingKeepsTheComplementsAndIsRefusedTwice)
{
    // I48 demands a complement, so one is given; it also serves to show below that discontinuing
    // carries complements along.
    const int id = Save({.patientId = kPatient,
                         .journalTypeId = m_primary,
                         .name = QStringLiteral("Atrial fibrillation"),
                         .diaItemId = ItemId(QStringLiteral("I48")),
                         .chronic = true,
                         .complements = {QStringLiteral("Palpitations")}});
    // Two refusals come first: a user from another unit, and version 2, which does not exist yet.
    // Neither may leave a trace, or the valid call with version 1 after them would no longer name
    // the newest version.
    EXPECT_EQ(FacadeErrorCodeOf([&] { Cancel(id, 1, m_boUserId); }), kCareProviderNotInUnitCode);
    EXPECT_EQ(CallError([&] { Cancel(id, 2, m_annaUserId); }).ErrorCode(), kConcurrencyViolation);

    Cancel(id, 1, m_annaUserId);

    const auto [row, complements] = Read(id);
    // Discontinuing stored version 2, and the fields and the copied complement are checked on that
    // version.
    EXPECT_EQ(row->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_GT(row->FieldByName(kCancelDataRowID).AsInteger(), 0);
    EXPECT_EQ(row->FieldByName(kCanceledBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(kCanceledDate).AsDateTime(), m_date);
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("resolved"));
    EXPECT_EQ(ComplementNames(*complements, id), QStringList{QStringLiteral("Palpitations")});
    // Version 2 is the newest by now, so this refusal comes from the diagnosis being discontinued
    // already and not from a version conflict.
    EXPECT_EQ(FacadeErrorCodeOf([&] { Cancel(id, 2, m_annaUserId); }), kDiagnoseDiscontinuedCode);
}

TEST_P(DiagnoseFacadeTest, TheLatestAreTheNewestCurrentOfTheirKind)
{
    // Dates count back from 1 January 2024, so a larger daysAgo is an older diagnosis. They are
    // saved out of date order, so sorting by id alone would give a different result.
    const auto save = [this](const char* name, bool chronic, int daysAgo) {
        return Save({.patientId = kPatient,
                     .journalTypeId = m_primary,
                     .name = QString::fromUtf8(name),
                     .chronic = chronic,
                     .dataDate = QDateTime(QDate(2024, 1, 1).addDays(-daysAgo), QTime(8, 0))});
    };
    save("old contact", false, 30);
    const int newContact = save("new contact", false, 1);
    save("middle contact", false, 10);
    const int chronic = save("chronic", true, 5);
    const int canceled = save("canceled chronic", true, 2);
    // This is the newer of the two chronic diagnoses, so it would come first below if discontinued
    // ones were not left out.
    Cancel(canceled, 1, m_annaUserId);

    const auto names = [this](int maxRows, bool isChronic) {
        const auto [rows, complements] = FacadeProxy::Call(Anna(), GetLatestDiagnoses, kPatient, m_primary, maxRows, isChronic);
        QStringList found;
        for (rows->First(); !rows->Eof(); rows->Next())
            found << rows->FieldByName(kName).AsString();
        return found;
    };
    // Newest first, the rows lie 1, 2, 5, 10 and 30 days back. The first is kept, the two chronic
    // ones are dropped, the one at 10 days is the second kept, and the oldest is over the limit.
    EXPECT_EQ(names(2, false), (QStringList{QStringLiteral("new contact"), QStringLiteral("middle contact")}));
    // The limit is five but only one row qualifies, so the limit is a maximum and the list is not
    // filled up with others.
    EXPECT_EQ(names(5, true), QStringList{QStringLiteral("chronic")});
    // Zero is a valid limit that gives an empty list, while a negative one is refused as a
    // protocol error.
    EXPECT_TRUE(names(0, false).isEmpty());
    EXPECT_EQ(CallError([&] { names(-1, false); }).ErrorCode(), kFacadeProtocolViolation);

    const auto [all, complements] = FacadeProxy::Call(Anna(), GetPatientDiagnoses, kPatient, m_primary);
    // All five saved rows, because only the list of the latest filters by kind and state.
    EXPECT_EQ(all->RecordCount(), 5) << "discontinued ones included";
    all->First();
    EXPECT_EQ(all->FieldByName(kName).AsString(), QStringLiteral("old contact")) << "oldest first";
    ASSERT_TRUE(all->Locate(QStringLiteral("DataRowID"), chronic));
    ASSERT_TRUE(all->Locate(QStringLiteral("DataRowID"), newContact));
}

TEST_P(DiagnoseFacadeTest, DeletingRemovesAnUnsignedRowAndMarksASignedOne)
{
    // Deletion has no call of its own: the row is read, deleted in the client's set and saved, and
    // the server recognises it by its status. What the save returns is passed on, as it differs
    // between the two cases.
    const auto remove = [this](int id) {
        auto [row, complements] = Read(id);
        row->Delete();
        return FacadeProxy::Call(Anna(), SaveDiagnose, *row, *complements);
    };
    // The two rows differ in name and signature only, so the different outcome of deleting them
    // comes from the signature.
    const int draft = Save({.patientId = kPatient,
                            .journalTypeId = m_primary,
                            .name = QStringLiteral("Draft"),
                            .complements = {QStringLiteral("Oedema")}});
    const int signedId = Save({.patientId = kPatient,
                               .journalTypeId = m_primary,
                               .name = QStringLiteral("Signed"),
                               .complements = {QStringLiteral("Oedema")},
                               .sign = true});

    // The removed draft has no version left to return, so the set is empty; the signed row returns
    // its new version 2.
    EXPECT_TRUE(remove(draft)->IsEmpty());
    EXPECT_EQ(remove(signedId)->FieldByName(QStringLiteral("Version")).AsInteger(), 2);

    EXPECT_TRUE(std::get<0>(Read(draft))->IsEmpty());
    // Counted in the table itself, because complements left behind would not show in a read, which
    // looks them up only for rows it finds.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM diagnose_complements WHERE data_row_id = :id"))
                  .Bind(QStringLiteral("id"), draft)
                  .ExecScalar()
                  .toInt(),
              0);
    const auto [deleted, complements] = Read(signedId);
    // The signed row can still be read by its id, marked as deleted and with the complement copied
    // to its new version.
    EXPECT_TRUE(deleted->FieldByName(QStringLiteral("Deleted")).AsBoolean());
    EXPECT_EQ(ComplementNames(*complements, signedId), QStringList{QStringLiteral("Oedema")});
    // The patient's list shows neither: the draft is gone and the signed row is left out because
    // it is marked as deleted.
    EXPECT_TRUE(std::get<0>(FacadeProxy::Call(Anna(), GetPatientDiagnoses, kPatient, m_primary))->IsEmpty());
}

TEST(DiagnoseChronicYear, IsEmptyOrFourDigitsUpToThisYear)
{
    // The current year is passed in as 2024, so 2024 is the last valid year and 2025 the first one
    // refused, whatever the clock says. "0985" and "+202" are four characters long and convert to
    // numbers, so they test the lower limit and not the length.
    const struct {
        const char* year;
        bool valid;
    } cases[] = {{"", true},     {"1800", true},  {"2024", true},  {"2025", false}, {"1799", false},
                 {"985", false}, {"0985", false}, {"20a4", false}, {"+202", false}};
    for (const auto& [year, valid] : cases)
        EXPECT_EQ(Diagnoses::IsValidChronicYear(QString::fromLatin1(year), 2024), valid) << year;
}

// Runs each TEST_P above once per backend; the chronic year test is a plain TEST and runs once.
INSTANTIATE_TEST_SUITE_P(Backends, DiagnoseFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
