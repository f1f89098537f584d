/*
 * Tests the examination operations through the facade on each backend: storing and versions,
 * signing, listing, the rules of a save, and rights. Rows are prepared with NewExamination and
 * AddExamination, and the outcome is read back or compared as a facade error code. Anna's session
 * at Norrby may write and sign, while Bo's at Söderby may only read "Primary care". The last test
 * repeats the save rules under the general data-row names.
 */
#include "ChildDevelopServer.h"

#include "ChildDevelopmentFacade.h"
#include "ChildDevelopmentXSD.h"
#include "DataRowEngine.h"
#include "DataSetField.h"
#include "FacadeError.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ChildDevelopmentFacade;
using namespace ChildDevelopmentFacade::Fields;
using test::FacadeErrorCodeOf;

class ChildDevelopFacadeTest : public test::ChildDevelopWorld {
protected:
    // Sorts the types, so the expectations do not depend on the order in which the rows come back.
    QList<int> ExamTypes(DataSet& rows)
    {
        QList<int> types;
        for (rows.First(); !rows.Eof(); rows.Next())
            types << rows.FieldByName(kExamType).AsInteger();
        std::sort(types.begin(), types.end());
        return types;
    }

    FacadeDataSet Newest(int dataRowId) { return FacadeProxy::Call(Anna(), GetExamination, dataRowId); }

    // A delete travels as a delta like any other change: the newest version is fetched, its row is
    // deleted in the record set, and the set is sent to SaveExamination.
    void Delete(int dataRowId)
    {
        const FacadeDataSet row = Newest(dataRowId);
        row->First();
        row->Delete();
        FacadeProxy::Call(Anna(), SaveExamination, *row);
    }

    // Gives kNoFacadeError when the save goes through. The examination then stays stored and
    // counts against the saves that follow in the same test.
    int SaveCode(const Examination& examination)
    {
        return FacadeErrorCodeOf([&] { AddExamination(examination); });
    }
};

TEST_P(ChildDevelopFacadeTest, AnExaminationIsStoredReadAndSignedByVersion)
{
    const QByteArray document = NewExaminationDocument(6).ToBytes();
    // The comment has a line break of two characters to show that it comes back unaltered.
    const int id = AddExamination({.examType = 6, .comment = QStringLiteral("rad 1\r\nrad 2"), .development = document});

    const FacadeDataSet row = Newest(id);
    ASSERT_EQ(row->RecordCount(), 1);
    EXPECT_EQ(row->FieldByName(kExamType).AsInteger(), 6);
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("rad 1\r\nrad 2"));
    EXPECT_EQ(row->FieldByName(kDevelopment).AsString().toUtf8(), document);

    // Saving a changed row adds version 2 and leaves version 1 readable with its old comment.
    // Version 3 does not exist and gives an empty set, not an error.
    row->Edit();
    row->FieldByName(kComment).SetAsString(QStringLiteral("ändrad"));
    row->Post();
    FacadeProxy::Call(Anna(), SaveExamination, *row);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetExaminationVersion, id, 1)->FieldByName(kComment).AsString(),
              QStringLiteral("rad 1\r\nrad 2"));
    EXPECT_EQ(Newest(id)->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetExaminationVersion, id, 3)->IsEmpty());

    // Only the newest version can be signed, and only once: version 1 is refused because version 2
    // exists, and the second signing of version 2 is refused too.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SignExamination, id, 1); }), kNotLatestVersionCode);
    FacadeProxy::Call(Anna(), SignExamination, id, 2);
    // SignedBy is compared with Anna's user data id, which is another number than the user id her
    // session is opened with.
    EXPECT_EQ(Newest(id)->FieldByName(QStringLiteral("SignedBy")).AsInteger(), m_annaDataId);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SignExamination, id, 2); }), kDataRowSignedAlreadyCode);
}

TEST_P(ChildDevelopFacadeTest, TheExaminationsOfACasebookAreListedWithoutOtherCasebooks)
{
    AddExamination({.examType = 1});
    AddExamination({.examType = 4});
    // The same type as in the first casebook, which is allowed and shows that each list keeps to
    // its own journal type.
    AddExamination({.examType = 1, .journalTypeId = m_school});
    EXPECT_EQ(ExamTypes(*FacadeProxy::Call(Anna(), GetExaminations, kPatient, m_primary)), (QList<int>{1, 4}));
    EXPECT_EQ(ExamTypes(*FacadeProxy::Call(Anna(), GetExaminations, kPatient, m_school)), (QList<int>{1}));
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetExaminations, kPatient + 1, m_primary)->IsEmpty());
}

TEST_P(ChildDevelopFacadeTest, ASecondCurrentExaminationOfATypeIsRefused)
{
    const int first = AddExamination({.examType = 3});
    EXPECT_EQ(SaveCode({.examType = 3}), kExamTypeTakenCode);
    // This examination has to be stored, as the change of type further down runs into it.
    EXPECT_EQ(SaveCode({.examType = 5}), test::kNoFacadeError);
    EXPECT_EQ(SaveCode({.examType = 3, .journalTypeId = m_school}), test::kNoFacadeError) << "another casebook";

    // The search for a taken type leaves out the row being saved, so a changed comment does not
    // collide with the row's own type.
    const FacadeDataSet changed = Newest(first);
    changed->Edit();
    changed->FieldByName(kComment).SetAsString(QStringLiteral("same type, same row"));
    changed->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveExamination, *changed); }), test::kNoFacadeError);

    // Fetched again because the save above made a new version. The document is changed along with
    // the type, so the refusal can only come from type 5 being taken.
    const FacadeDataSet retyped = Newest(first);
    retyped->Edit();
    retyped->FieldByName(kExamType).SetAsInteger(5);
    retyped->FieldByName(kDevelopment).SetAsString(QString::fromUtf8(NewExaminationDocument(5).ToBytes()));
    retyped->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveExamination, *retyped); }), kExamTypeTakenCode)
        << "changed into a type the patient has";

    Delete(first);
    // Type 3 is free again once its only holder in this casebook is deleted.
    EXPECT_EQ(SaveCode({.examType = 3}), test::kNoFacadeError) << "a deleted examination does not count";
}

TEST_P(ChildDevelopFacadeTest, TwoNewExaminationsOfOneTypeInOneSaveAreRefusedTogether)
{
    const std::unique_ptr<DataSet> rows = NewExamination({.examType = 2});
    rows->First();
    // The values are copied before Append, which moves the record set on to the new, empty row.
    QVariantList values;
    for (Field* field : rows->Fields())
        values << field->Value();
    rows->Append();
    for (int index = 0; index < values.size(); ++index)
        rows->FieldByIndex(index).SetValue(values[index]);
    rows->Post();
    // Without both rows in the delta the refusal below would prove nothing about two rows in one
    // save.
    ASSERT_EQ(rows->DeltaRows().size(), 2);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), SaveExamination, *rows); }), kExamTypeTakenCode);
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetExaminations, kPatient, m_primary)->IsEmpty()) << "nothing of the save stays";
}

TEST_P(ChildDevelopFacadeTest, AnExaminationNeedsItsTypeAndAValidDocument)
{
    // The wrong types come with the bare root element, which the last case shows to be a valid
    // document, so only the type can be refused. The wrong documents come with type 1, which is in
    // range. Only the last case stores anything, so the cases do not disturb each other.
    const struct {
        int examType;
        QByteArray development;
        int code;
    } cases[] = {
        {0, "<ChildDevelopmentXSD/>", kExamTypeInvalidCode},
        {10, "<ChildDevelopmentXSD/>", kExamTypeInvalidCode},
        {-1, "<ChildDevelopmentXSD/>", kExamTypeInvalidCode},
        {1, "no xml", kDocumentInvalidCode},
        {1, "<Examination/>", kDocumentInvalidCode},
        {1, "<ChildDevelopmentXSD><RU><Value>+</Value></RU></ChildDevelopmentXSD>", kDocumentInvalidCode},
        {1, "<ChildDevelopmentXSD><Height/></ChildDevelopmentXSD>", kDocumentInvalidCode},
        {9, "<ChildDevelopmentXSD/>", test::kNoFacadeError},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaveCode({.examType = c.examType, .development = c.development}), c.code) << c.development.constData();
}

TEST_P(ChildDevelopFacadeTest, RightsAreThoseOfTheJournalType)
{
    const int id = AddExamination({.examType = 1});
    EXPECT_EQ(Newest(id)->RecordCount(), 1);
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetExaminations, kPatient, m_primary)->RecordCount(), 1) << "Söderby reads";
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetExaminations, kPatient, m_school); }), kNoReadAccessCode);
    // Reading a casebook does not bring the right to sign in it: Bo has just listed this
    // examination.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), SignExamination, id, 1); }), kNoSignAccessCode);

    // NewExamination fills in Norrby as the unit and posts the row, so the row is reopened and
    // moved to Söderby, the unit of Bo's session. What is refused is then the write itself, not a
    // row of a foreign unit.
    std::unique_ptr<DataSet> bo = NewExamination({.examType = 2});
    bo->Edit();
    bo->FieldByName(QStringLiteral("UnitID")).SetAsInteger(m_soderby);
    bo->Post();
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), SaveExamination, *bo); }), kNoWriteAccessCode);
}

TEST_P(ChildDevelopFacadeTest, TheDataRowOperationsKeepTheExaminationRules)
{
    const FacadeDataSet saved = FacadeProxy::Call(Anna(), kRows.SaveRecordset, *NewExamination({.examType = 7}));
    saved->First();
    const int id = saved->FieldByName(QStringLiteral("DataRowID")).AsInteger();
    EXPECT_EQ(FacadeProxy::Call(Anna(), kRows.GetDataRow, id)->FieldByName(kExamType).AsInteger(), 7);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), kRows.SaveRecordset, *NewExamination({.examType = 7})); }),
              kExamTypeTakenCode);
    // Type 8 is still free, so the document is the only thing that can be refused.
    EXPECT_EQ(FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Anna(), kRows.SaveRecordset, *NewExamination({.examType = 8, .development = "<x/>"}));
              }),
              kDocumentInvalidCode);
    // One row, although up to five were asked for: the two refused saves left nothing behind.
    EXPECT_EQ(FacadeProxy::Call(Anna(), kRows.GetMiniDataRows, kPatient, m_primary, 5)->RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, ChildDevelopFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
