/*
 * Checks the medical advice operations through the facade, as a client calls them, on each
 * backend. Anna may write in both casebooks of the patient, while Bo only reads primary care, and
 * the tests use the pair to tell rights from other errors. They cover the entries kept per
 * version, the casebook-wide lists, the order of the terms and the refusals of a save. Entries and
 * issues are compared as text@DataRowID/Version, so a right text under a wrong version fails too.
 */
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "HealthIssueFacade.h"
#include "MedicalAdviceFacade.h"
#include "MedicalAdviceRows.h"
#include "MedicalAdviceServer.h"
#include "TermSchema.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MedicalAdviceFacade;
using namespace MedicalAdviceFacade::Fields;
using test::FacadeErrorCodeOf;

// Adds the term and entry tables to the shared world and gives both lists two terms, so that each
// test can send listed terms or deliberately mix up the lists.
class MedicalAdviceFacadeTest : public test::MedicalAdviceWorld {
protected:
    QList<Migration> Migrations() const override
    {
        return MedicalAdviceWorld::Migrations() + TermMigrations() + MedicalAdviceMigrations();
    }

    void SetUp() override
    {
        MedicalAdviceWorld::SetUp();
        if (IsSkipped())
            return;
        m_mother = AddListTerm(kGivenToTermList, QStringLiteral("Mother"));
        m_father = AddListTerm(kGivenToTermList, QStringLiteral("Father"));
        // Telephone is added before Leaflet, and the test of the term order relies on this.
        m_phone = AddListTerm(kGivenByTermList, QStringLiteral("Telephone"));
        m_leaflet = AddListTerm(kGivenByTermList, QStringLiteral("Leaflet"));
    }

    // text@DataRowID/Version of each entry, in order.
    static QStringList Entries(DataSet& entries, const QString& textField)
    {
        QStringList texts;
        for (entries.First(); !entries.Eof(); entries.Next())
            texts << QStringLiteral("%1@%2/%3")
                         .arg(entries.FieldByName(textField).AsString())
                         .arg(entries.FieldByName(QStringLiteral("DataRowID")).AsInteger())
                         .arg(entries.FieldByName(QStringLiteral("Version")).AsInteger());
        return texts;
    }
    static QString At(const QString& text, int id, int version)
    {
        return QStringLiteral("%1@%2/%3").arg(text).arg(id).arg(version);
    }

    // Term ids, not positions in a list; they are 0 until SetUp has run.
    int m_mother = 0;
    int m_father = 0;
    int m_phone = 0;
    int m_leaflet = 0;
};

TEST_P(MedicalAdviceFacadeTest, EachVersionKeepsItsOwnEntries)
{
    // No health issue is added here. The save takes the number as it is, and the test only expects
    // to read 77 back.
    const int id = AddAdvice(
        {.healthIssue = 77, .givenTo = {m_mother, m_father}, .givenBy = {m_phone}, .comment = QStringLiteral("Fluids")});
    {
        auto [row, givenTo, givenBy] = FacadeProxy::Call(Anna(), GetMedicalAdvice, id);
        ASSERT_EQ(row->RecordCount(), 1);
        row->First();
        EXPECT_EQ(row->FieldByName(kHealthIssuesDataRowId).AsInteger(), 77);
        EXPECT_EQ(Entries(*givenTo, kGivenToText), (QStringList{At("Mother", id, 1), At("Father", id, 1)}));
        EXPECT_EQ(Entries(*givenBy, kGivenByText), QStringList{At("Telephone", id, 1)});

        // The row has to change as well, because a save with an empty row delta is refused.
        row->Edit();
        row->FieldByName(kComment).SetAsString(QStringLiteral("Fluids and rest"));
        row->Post();
        // Only the two empty lists are used; the existing row is sent with them. One gets "Father"
        // and the other stays empty, so version 2 should have one recipient and no means, with
        // nothing carried over from version 1.
        auto [fresh, newTo, newBy] = FacadeProxy::Call(Anna(), GetNewMedicalAdvice);
        newTo->Append();
        newTo->FieldByName(kGivenTo).SetAsInteger(m_father);
        newTo->FieldByName(kGivenToText).SetAsString(QStringLiteral("Father"));
        newTo->Post();
        const FacadeDataSet saved = FacadeProxy::Call(Anna(), SaveMedicalAdvice, *row, *newTo, *newBy);
        saved->First();
        EXPECT_EQ(saved->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    }
    auto [row, givenTo, givenBy] = FacadeProxy::Call(Anna(), GetMedicalAdvice, id);
    EXPECT_EQ(Entries(*givenTo, kGivenToText), QStringList{At("Father", id, 2)}) << "exactly the entries sent";
    EXPECT_TRUE(givenBy->IsEmpty());
    // Version 1 still has both recipients and the telephone, so the second save added entries
    // without touching the old ones.
    auto [first, firstTo, firstBy] = FacadeProxy::Call(Anna(), GetMedicalAdviceVersion, id, 1);
    EXPECT_EQ(Entries(*firstTo, kGivenToText), (QStringList{At("Mother", id, 1), At("Father", id, 1)}));
    EXPECT_EQ(Entries(*firstBy, kGivenByText), QStringList{At("Telephone", id, 1)});
    // An id without a row is no error: the advice comes back empty, together with empty lists.
    auto [none, noneTo, noneBy] = FacadeProxy::Call(Anna(), GetMedicalAdvice, id + 100);
    EXPECT_TRUE(none->IsEmpty());
    EXPECT_TRUE(noneTo->IsEmpty());
}

TEST_P(MedicalAdviceFacadeTest, TheCasebooksEntriesAreThoseOfItsNewestRowsNotDeleted)
{
    // One advice to be found and two to be left out, the first because it is deleted and the
    // second because it is in the child health casebook.
    const int kept = AddAdvice({.givenTo = {m_mother}, .givenBy = {m_leaflet}});
    const int deleted = AddAdvice({.givenTo = {m_father}, .givenBy = {m_phone}});
    AddAdvice({.givenTo = {m_father}, .journalTypeId = m_child});
    auto [row, givenTo, givenBy] = FacadeProxy::Call(Anna(), GetMedicalAdvice, deleted);
    row->First();
    row->Delete();
    // Save does not read the lists when the row is deleted, so the row itself can fill both
    // places.
    const FacadeDataSet saved = FacadeProxy::Call(Anna(), SaveMedicalAdvice, *row, *row, *row);
    saved->First();
    // The delete made version 2, and its "Father" was copied from version 1 by the server, since
    // no entries were sent.
    auto [gone, goneTo, goneBy] = FacadeProxy::Call(Anna(), GetMedicalAdviceVersion, deleted, 2);
    EXPECT_EQ(Entries(*goneTo, kGivenToText), QStringList{At("Father", deleted, 2)}) << "a deleted row keeps its entries";

    EXPECT_EQ(Entries(*FacadeProxy::Call(Anna(), GetPatientGivenTo, kPatient, m_primary), kGivenToText),
              QStringList{At("Mother", kept, 1)});
    EXPECT_EQ(Entries(*FacadeProxy::Call(Anna(), GetPatientGivenBy, kPatient, m_primary), kGivenByText),
              QStringList{At("Leaflet", kept, 1)});
}

TEST_P(MedicalAdviceFacadeTest, TheCasebooksHealthIssuesAreTheNewestVersionsOfItsRows)
{
    const int cough = AddHealthIssue(QStringLiteral("Cough"));
    const int rash = AddHealthIssue(QStringLiteral("Rash"));
    const int gone = AddHealthIssue(QStringLiteral("Fever"));
    AddHealthIssue(QStringLiteral("Otitis"), m_child);
    // Fetches the newest version, applies the edit to its record and saves it, which adds a
    // version to the issue. The edit has to post its own changes.
    const auto change = [this](int id, const auto& edit) {
        const FacadeDataSet row = FacadeProxy::Call(Anna(), HealthIssueFacade::kRows.GetDataRow, id);
        row->First();
        edit(*row);
        FacadeProxy::Call(Anna(), HealthIssueFacade::kRows.SaveRecordset, *row);
    };
    // The rename creates version 2, so the list has to show "Eczema" at version 2 and no longer
    // "Rash" at version 1.
    change(rash, [](DataSet& row) {
        row.Edit();
        row.FieldByName(HealthIssueFacade::Fields::kName).SetAsString(QStringLiteral("Eczema"));
        row.Post();
    });
    change(gone, [](DataSet& row) { row.Delete(); });

    const FacadeDataSet issues = FacadeProxy::Call(Anna(), GetPatientHealthIssues, kPatient, m_primary);
    QStringList listed;
    for (issues->First(); !issues->Eof(); issues->Next())
        listed << At(issues->FieldByName(kName).AsString(), issues->FieldByName(QStringLiteral("DataRowID")).AsInteger(),
                     issues->FieldByName(QStringLiteral("Version")).AsInteger());
    // Sorted because the test does not rely on the order of the rows, only on which ones are
    // there.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{At("Cough", cough, 1), At("Eczema", rash, 2)}));
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetPatientHealthIssues, kPatient, m_primary)->RecordCount(), 2);
    // Any facade error will do here, as the refusal comes from the engine and not from a code of
    // the medical advice facade.
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetPatientHealthIssues, kPatient, m_child); }),
              test::kNoFacadeError)
        << "Söderby does not read child health";
}

TEST_P(MedicalAdviceFacadeTest, TheTermListsAreServedInTheirOrder)
{
    QStringList names;
    const FacadeDataSet terms = FacadeProxy::Call(Anna(), GetGivenByTerms);
    for (terms->First(); !terms->Eof(); terms->Next())
        names << terms->FieldByName(kTermName).AsString();
    // This is the order in which the terms were added; an alphabetical list would begin with
    // "Leaflet".
    EXPECT_EQ(names, (QStringList{"Telephone", "Leaflet"}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetGivenToTerms)->RecordCount(), 2);
}

TEST_P(MedicalAdviceFacadeTest, SavesAreCheckedAndRightsAreReadPerCall)
{
    // Sends the given number of new advice rows with one recipient and returns the error code of
    // the save. The text "x" matches no term name, which does no harm, as only the id is checked.
    const auto save = [this](const FacadeSession& session, int rows, int givenTo) {
        auto [row, to, by] = FacadeProxy::Call(session, GetNewMedicalAdvice);
        for (int i = 0; i < rows; ++i) {
            row->Append();
            row->FieldByName(QStringLiteral("PatientID")).SetAsInteger(kPatient);
            row->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(m_primary);
            row->Post();
        }
        to->Append();
        to->FieldByName(kGivenTo).SetAsInteger(givenTo);
        to->FieldByName(kGivenToText).SetAsString(QStringLiteral("x"));
        to->Post();
        return FacadeErrorCodeOf([&] { FacadeProxy::Call(session, SaveMedicalAdvice, *row, *to, *by); });
    };
    // The telephone is a listed term, but of the other list, so each list has to be checked
    // against its own terms.
    EXPECT_EQ(save(Anna(), 1, m_phone), kEntryNotInListCode) << "a means is no recipient";
    // The recipient is valid in this call and the next, which leaves the number of rows, two and
    // none, as the only reason to refuse.
    EXPECT_EQ(save(Anna(), 2, m_mother), kOneAdvicePerSaveCode);
    EXPECT_EQ(save(Anna(), 0, m_mother), kOneAdvicePerSaveCode);
    // One row and a listed term pass both checks in Save, so the error can only come from the
    // engine's rights.
    EXPECT_NE(save(Bo(), 1, m_mother), test::kNoFacadeError) << "Söderby only reads primary care";
    // Zero rows also shows that the refused term was caught before the engine wrote its row.
    EXPECT_EQ(FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_primary)->RecordCount(), 0) << "nothing stored";

    // The advice is in child health, which Bo may not read; he is refused both the single advice
    // and the casebook's entries.
    const int child = AddAdvice({.givenTo = {m_mother}, .journalTypeId = m_child});
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetMedicalAdvice, child); }), test::kNoFacadeError);
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetPatientGivenTo, kPatient, m_child); }), test::kNoFacadeError);
}

INSTANTIATE_TEST_SUITE_P(Backends, MedicalAdviceFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
