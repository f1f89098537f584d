/*
 * Drives the prescription operations through FacadeProxy as a signed-in user and checks the
 * answers, the error codes and the stored rows. The fixture's helpers make forms and medications.
 * A test that changes a form fetches its three recordsets (head, drug rows, articles), edits them
 * and sends all three back, because the lines sent replace the form's lines as a whole. One check
 * counts table rows by SQL, since leftovers of a refused form need not show in a facade answer.
 * The suite is parameterised and runs once for each backend.
 */
#include "PrescriptionWorld.h"

#include "DataRowEngine.h"
#include "DataRowMsgOut.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "PrescSVFacade.h"
#include "QtPrinters.h"
#include "SqlQuery.h"

#include <QUuid>

#include <gtest/gtest.h>

namespace qor {
namespace {

namespace presc = PrescSVFacade;
using namespace PrescSVFacade::Fields;
using test::CallError;

// The helpers act as Anna and fetch afresh on each call, so they show the stored state and not a
// recordset the test still holds.
class PrescriptionsTest : public test::PrescriptionWorld {
protected:
    // Saves the prescription again with these lines in place of its own.
    void Edit(int dataRowId, const QList<Line>& lines)
    {
        auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), presc::GetPrescription, dataRowId);
        // The head must be changed as well: the save takes its one head row from this recordset,
        // and that row makes the new version the lines belong to.
        prescription->Edit();
        prescription->FieldByName(kPrescribersComment).SetAsString(QStringLiteral("edited"));
        prescription->Post();
        for (DataSet* rows : {drugs.get(), articles.get()}) {
            // Delete leaves the cursor on a remaining row, so deleting until the set is empty
            // needs no Next.
            while (!rows->IsEmpty())
                rows->Delete();
        }
        // Just SortOrder and Name are written; the medication and packages of a Line are ignored
        // here, so an edited form ends up without articles.
        for (const Line& line : lines) {
            drugs->Append();
            drugs->FieldByName(kSortOrder).SetAsInteger(line.sortOrder);
            drugs->FieldByName(kName).SetAsString(line.name);
            drugs->Post();
        }
        FacadeProxy::Call(Anna(), presc::SavePrescription, *prescription, *drugs, *articles);
    }

    QString Tag(int dataRowId)
    {
        auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), presc::GetPrescription, dataRowId);
        return Value(*prescription, kTag).toString();
    }

    // Reads Märta's "Primary care" casebook; maxRows 0 asks for all lines.
    QStringList LineNames(int maxRows)
    {
        auto [lines, articles] = FacadeProxy::Call(Anna(), presc::GetPrescriptionLines, m_marta, m_primary, maxRows);
        QStringList names;
        for (lines->First(); !lines->Eof(); lines->Next())
            names << lines->FieldByName(kName).AsString();
        return names;
    }
};

// Version 1 holds two drugs and 1 + 2 = 3 articles. The edit makes version 2 with one drug and no
// article, and version 1 must still answer its own rows afterwards.
TEST_P(PrescriptionsTest, AFormKeepsItsDrugRowsAndArticlesPerVersion)
{
    const int medication = SaveMedication({.name = QStringLiteral("Metformin")});
    const int id = SavePrescription({.lines = {{QStringLiteral("Metformin"), 1, medication, {"1x100 tablets"}},
                                               {QStringLiteral("Paracetamol"), 2, 0, {"2x20 tablets", "1x50 tablets"}}}});
    EXPECT_FALSE(FacadeProxy::Call(Anna(), presc::IsMedication, id));
    EXPECT_EQ(StoredLines(id),
              (QStringList{"1 Metformin", "2 Paracetamol", "1 1x100 tablets", "2 2x20 tablets", "2 1x50 tablets"}));
    const QString tag = Tag(id);
    // QUuid::fromString gives a null id for text it can't parse, so this proves the tag is a
    // well-formed UUID without knowing its value.
    EXPECT_FALSE(QUuid::fromString(tag).isNull()) << tag.toStdString();

    Edit(id, {{QStringLiteral("Ibuprofen"), 1}});
    EXPECT_EQ(StoredLines(id), QStringList{"1 Ibuprofen"});
    EXPECT_EQ(Tag(id), tag) << "a changed prescription keeps its set id";
    auto [first, drugs, articles] = FacadeProxy::Call(Anna(), presc::GetPrescriptionVersion, id, 1);
    EXPECT_EQ(Column(*drugs, kName), (QStringList{"Metformin", "Paracetamol"}));
    EXPECT_EQ(articles->RecordCount(), 3);
    EXPECT_NE(Tag(SavePrescription({.lines = {{QStringLiteral("Other"), 1}}})), tag) << "each new form its own";
}

// Each refusal is matched by its own code, so a form turned down for the wrong reason fails too.
// The checks at the end then look for anything left behind by any of the attempts.
TEST_P(PrescriptionsTest, RefusedFormsLeaveNothingStored)
{
    const int karlsMedication = SaveMedication({.name = QStringLiteral("Karl's"), .patient = m_karl});
    QList<Line> tooMany;
    // One line more than the limit, each with its own name and SortOrder, so that nothing but the
    // number of lines can be the cause of the refusal.
    for (int i = 1; i <= presc::kMaxDrugRows + 1; ++i)
        tooMany << Line{QStringLiteral("Drug %1").arg(i), i};
    struct Case {
        const char* what;
        QList<Line> lines;
        int code;
    };
    // The name " " is a single blank, which counts as no name. Karl's medication exists but lies
    // in another casebook, while 9999 names no medication; both give the same code.
    const Case cases[] = {
        {"100 drugs", tooMany, presc::kTooManyDrugRowsCode},
        {"two drugs with one SortOrder", {{"A", 1}, {"B", 1}}, presc::kDrugRowRefusedCode},
        {"a drug without a name", {{" ", 1}}, presc::kDrugRowRefusedCode},
        {"another casebook's medication", {{"A", 1, karlsMedication}}, presc::kMedicationOfOtherPatientCode},
        {"a medication that is none", {{"A", 1, 9999}}, presc::kMedicationOfOtherPatientCode},
    };
    for (const Case& test : cases)
        EXPECT_EQ(CallError([&] { SavePrescription({.lines = test.lines}); }).ErrorCode(), kFacadeErrorBase + test.code)
            << test.what;

    // The rows are built by hand because SavePrescription of the fixture takes packages as part of
    // a drug line and so can't express an article without one. The drug has SortOrder 1 and the
    // article 2.
    auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), presc::NewPrescription);
    drugs->Append();
    drugs->FieldByName(kSortOrder).SetAsInteger(1);
    drugs->FieldByName(kName).SetAsString(QStringLiteral("A"));
    drugs->Post();
    articles->Append();
    articles->FieldByName(kSortOrder).SetAsInteger(2);
    articles->Post();
    const auto appendForm = [&] {
        prescription->Append();
        prescription->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_marta);
        prescription->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
        prescription->Post();
    };
    appendForm();
    EXPECT_EQ(CallError([&] {
                  FacadeProxy::Call(Anna(), presc::SavePrescription, *prescription, *drugs, *articles);
              }).ErrorCode(),
              kFacadeErrorBase + presc::kArticleWithoutDrugRowCode);
    // The refused save left the first head in the local recordset, so this append makes two. The
    // stray article is still there as well, and the expected code shows that the number of heads
    // is checked before the lines.
    appendForm();
    EXPECT_EQ(CallError([&] {
                  FacadeProxy::Call(Anna(), presc::SavePrescription, *prescription, *drugs, *articles);
              }).ErrorCode(),
              kFacadeErrorBase + presc::kPrescriptionRowsCode)
        << "two prescription rows";
    EXPECT_TRUE(LineNames(0).isEmpty());
    // LineNames covers one casebook of Märta's, while this count covers the whole table.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM presc_drug_rows")).ExecScalar().toInt(), 0);
}

// The older form is saved with its lines in reverse, so the expected order can't come from the
// order of insertion. Karl's form must not appear at all.
TEST_P(PrescriptionsTest, LinesComeNewestPrescriptionFirstInSortOrder)
{
    SavePrescription({.lines = {{QStringLiteral("old 2"), 2}, {QStringLiteral("old 1"), 1, 0, {"3x10 tablets"}}}});
    SavePrescription({.lines = {{QStringLiteral("new 1"), 1}, {QStringLiteral("new 2"), 2}}});
    SavePrescription({.lines = {{QStringLiteral("Karl's"), 1}}, .patient = m_karl});

    EXPECT_EQ(LineNames(0), (QStringList{"new 1", "new 2", "old 1", "old 2"}));
    // The limit counts lines, not forms: three lines take both of the new form and cut the old
    // form after its first.
    EXPECT_EQ(LineNames(3), (QStringList{"new 1", "new 2", "old 1"}));
    auto [lines, articles] = FacadeProxy::Call(Anna(), presc::GetPrescriptionLines, m_marta, m_primary, 0);
    // "3x10 tablets" is stored as a quantity and a package, so the package alone reads "10
    // tablets".
    EXPECT_EQ(Column(*articles, kPackage), QStringList{"10 tablets"});
    EXPECT_EQ(Column(*lines, kOwnedBy).first(), QString::number(m_annaDataId));
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Anna(), presc::GetPrescriptionLines, m_marta, m_primary, -1); }).ErrorCode(),
              kFacadeProtocolViolation);
}

TEST_P(PrescriptionsTest, ADeletedFormLeavesTheLinesAndKeepsItsRows)
{
    const int id = SavePrescription({.lines = {{QStringLiteral("Metformin"), 1, 0, {"1x100 tablets"}}}});
    auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), presc::GetPrescription, id);
    // Deleting the row locally turns the head into a deleted row of the recordset; the form is not
    // deleted until the save sends it.
    prescription->Delete();
    EXPECT_EQ(FacadeProxy::Call(Anna(), presc::SavePrescription, *prescription, *drugs, *articles), id);

    EXPECT_TRUE(LineNames(0).isEmpty());
    EXPECT_EQ(StoredLines(id), (QStringList{"1 Metformin", "1 1x100 tablets"})) << "the deleted version's rows";
}

// The first medication is replaced by the second through a dose change. Asking for the forms of
// the first must also find the form written for the second, newest first, and leave out the line
// "Other", which names no medication.
TEST_P(PrescriptionsTest, FormsOfAMedicationFollowItsDoseChanges)
{
    const int first = SaveMedication({.name = QStringLiteral("Enalapril 5")});
    SavePrescription({.lines = {{QStringLiteral("Enalapril 5"), 1, first}}});
    const FacadeDataSet changed = NewMedicationRow({.name = QStringLiteral("Enalapril 10")});
    const int second = FacadeProxy::Call(Anna(), presc::SaveDoseChange, *changed, first);
    SavePrescription({.lines = {{QStringLiteral("Other"), 1}, {QStringLiteral("Enalapril 10"), 2, second}}});

    FacadeDataSet forms = FacadeProxy::Call(Anna(), presc::GetPrescriptionsOfMedication, m_marta, m_primary, first);
    EXPECT_EQ(Column(*forms, kName), (QStringList{"Enalapril 10", "Enalapril 5"}));
}

// Prescriptions and medications share the DataRowID numbering, so SignDataRow gets just an id and
// must find the right kind of row. An id that belongs to neither is answered as not found.
TEST_P(PrescriptionsTest, SigningAndSentVersionsTellTheRowKinds)
{
    const int prescription = SavePrescription({.lines = {{QStringLiteral("Metformin"), 1}}});
    const int medication = SaveMedication({.name = QStringLiteral("Metformin")});
    FacadeProxy::Call(Anna(), presc::SignDataRow, prescription, 1);
    FacadeProxy::Call(Anna(), presc::SignDataRow, medication, 1);
    auto [signedForm, drugs, articles] = FacadeProxy::Call(Anna(), presc::GetPrescription, prescription);
    EXPECT_EQ(Value(*signedForm, kSignedBy).toInt(), m_annaDataId);
    EXPECT_EQ(Value(*Medication(medication), kSignedBy).toInt(), m_annaDataId);
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Anna(), presc::SignDataRow, 9999, 1); }).ErrorCode(),
              kFacadeErrorBase + kDataRowNotFoundCode);
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Anna(), presc::IsMedication, 9999); }).ErrorCode(),
              kFacadeErrorBase + kDataRowNotFoundCode);

    // The message row is inserted directly, so the test needs no real sending. It names the
    // prescription and version 1, which is what GetSentVersions is expected to answer; the
    // medication has no such row.
    InsertOutMessage(Db(), {.state = QStringLiteral("S"),
                            .coClass = QStringLiteral("PrescSV"),
                            .type = QStringLiteral("QorPrescriptionSv"),
                            .unitId = m_norrby,
                            .patientId = m_marta,
                            .ownerId = m_annaUserId,
                            .stagedBy = m_annaUserId,
                            .dataRowId = prescription,
                            .version = 1,
                            .sent = 5});
    FacadeDataSet sent = FacadeProxy::Call(Anna(), presc::GetSentVersions, prescription);
    EXPECT_EQ(Column(*sent, kVersion), QStringList{"1"});
    FacadeDataSet none = FacadeProxy::Call(Anna(), presc::GetSentVersions, medication);
    EXPECT_TRUE(none->IsEmpty());
}

// Bo's unit may read "Primary care", so the refusals come from the private mark and not from
// missing access to the casebook.
TEST_P(PrescriptionsTest, AnotherUnitsPrivateFormIsNotRead)
{
    const int id = SavePrescription({.lines = {{QStringLiteral("Metformin"), 1}}});
    auto [prescription, drugs, articles] = FacadeProxy::Call(Anna(), presc::GetPrescription, id);
    prescription->Edit();
    prescription->FieldByName(QStringLiteral("Private")).SetAsBoolean(true);
    prescription->Post();
    FacadeProxy::Call(Anna(), presc::SavePrescription, *prescription, *drugs, *articles);

    // Calls that name the form raise an error, while the list of lines below just leaves the form
    // out.
    for (const auto& call :
         std::initializer_list<std::function<void()>>{[&] { FacadeProxy::Call(Bo(), presc::GetPrescription, id); },
                                                      [&] { FacadeProxy::Call(Bo(), presc::GetSentVersions, id); },
                                                      [&] { FacadeProxy::Call(Bo(), presc::IsMedication, id); }})
        EXPECT_EQ(CallError(call).ErrorCode(), kFacadeErrorBase + kNoReadAccessCode);
    auto [lines, packages] = FacadeProxy::Call(Bo(), presc::GetPrescriptionLines, m_marta, m_primary, 0);
    EXPECT_TRUE(lines->IsEmpty());
}

// Without this instantiation the TEST_P bodies have no parameter and none of them runs.
INSTANTIATE_TEST_SUITE_P(Backends, PrescriptionsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
