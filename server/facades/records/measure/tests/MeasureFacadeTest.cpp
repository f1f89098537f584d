/*
 * Tests the measure operations as clients call them, on the lists and users that MeasureWorld sets
 * up before each test. The first three tests only read: lists by casebook type, the item tree and
 * the search. The last one saves procedures through AddProcedure and then reads and signs them as
 * two users with different rights.
 */
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MeasureServer.h"
#include "ServerTestData.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace MeasureFacade;

const QDateTime kMarch2(QDate(2026, 3, 2), QTime(10, 0));

class MeasureFacadeTest : public test::MeasureWorld {};

TEST_P(MeasureFacadeTest, EachCasebookTypeIsOfferedItsOwnLists)
{
    const FacadeDataSet primary = FacadeProxy::Call(Anna(), GetMeasureLists, m_primary);
    // SetUp adds "Wound register" first, so this order shows sorting by name. The inactive list is
    // answered too, with its flag, and is not filtered out.
    EXPECT_EQ(test::ColumnTexts(*primary, ListFields::kName), (QStringList{"Old register", "Wound register"}));
    EXPECT_EQ(test::ColumnTexts(*primary, ListFields::kActive), (QStringList{"False", "True"}));
    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), GetMeasureLists, m_school), ListFields::kName),
              QStringList{"School register"});
    // No list is offered for this type, which gives an empty set and not an error; an unknown list
    // id below does the same.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetMeasureLists, m_child)->IsEmpty());

    EXPECT_EQ(test::ColumnTexts(*FacadeProxy::Call(Anna(), GetMeasureList, m_schoolList), ListFields::kName),
              QStringList{"School register"});
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetMeasureList, m_schoolList + 100)->IsEmpty());
}

TEST_P(MeasureFacadeTest, TheItemsFormTheListsTreeWithTopLevelItemsUnderMinusOne)
{
    const FacadeDataSet items = FacadeProxy::Call(Anna(), GetMeasureListItems, m_wounds);
    // The items are not sorted by name, as "Suture" stands before "Dressing".
    EXPECT_EQ(test::ColumnTexts(*items, ItemFields::kName),
              (QStringList{"Wounds", "Suture of wound", "Dressing of wound", "ECG recording"}));
    const QString folder = QString::number(m_woundsFolder);
    // The database holds a null parent for the two top-level items; the answer turns it into -1.
    EXPECT_EQ(test::ColumnTexts(*items, ItemFields::kParentMeasureItemId), (QStringList{"-1", folder, folder, "-1"}));
    EXPECT_EQ(test::ColumnTexts(*items, ItemFields::kFolder), (QStringList{"True", "False", "False", "False"}));
    EXPECT_TRUE(FacadeProxy::Call(Anna(), GetMeasureListItems, m_old)->IsEmpty());
}

TEST_P(MeasureFacadeTest, FindMatchesTheCodeFirstThenTheNameFromItsStartOrAnywhere)
{
    struct Case {
        QString code;
        QString name;
        bool fullText;
        QStringList found;
    };
    // Codes match from their start in either case, so "qb" finds two. With both texts given the
    // code decides: "QB002" with "ECG" finds only QB002. The folder "Wounds" is never found,
    // though its name starts with "wound". A "%" is an ordinary character, and two empty texts
    // find nothing.
    for (const Case& c :
         {Case{"qb", "", false, {"QB001", "QB002"}}, Case{"QB002", "ECG", true, {"QB002"}}, Case{"", "wound", false, {}},
          Case{"", "wound", true, {"QB001", "QB002"}}, Case{"", "ecg", false, {"QT020"}}, Case{"", "Wounds", true, {}},
          Case{"", "%", true, {}}, Case{"", "", true, {}}}) {
        const FacadeDataSet found = FacadeProxy::Call(Anna(), FindMeasures, m_wounds, c.code, c.name, c.fullText);
        EXPECT_EQ(test::ColumnTexts(*found, ItemFields::kCode), c.found) << c.code.toStdString() << "/" << c.name.toStdString();
        for (found->First(); !found->Eof(); found->Next())
            EXPECT_EQ(found->FieldByName(ItemFields::kMeasureListId).AsInteger(), m_wounds);
    }
    // "Suture" exists in the wound register only, so a search of another list must not reach it.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), FindMeasures, m_schoolList, QString(), QStringLiteral("Suture"), true)->IsEmpty());
}

TEST_P(MeasureFacadeTest, AProcedureIsAVersionedRowSignedByTheSessionsUser)
{
    using namespace Fields;
    const int listed = AddProcedure({kMarch2, "Suture of wound", "QB001", "left arm", m_wounds});
    // A week later than the first, which fixes the order after the sort by date.
    const int typed = AddProcedure({kMarch2.addDays(7), "Ear irrigation"});
    const FacadeDataSet rows = FacadeProxy::Call(Bo(), kRows.GetDataRows, kPatient, m_primary);
    rows->SetSort(QStringLiteral("DataDate ASC"));
    EXPECT_EQ(test::ColumnTexts(*rows, kName), (QStringList{"Suture of wound", "Ear irrigation"}));
    EXPECT_EQ(test::ColumnTexts(*rows, kMeasureListId), (QStringList{QString::number(m_wounds), ""}));

    FacadeProxy::Call(Anna(), kRows.SignDataRow, listed, 1);
    const FacadeDataSet signedRow = FacadeProxy::Call(Anna(), kRows.GetDataRow, listed);
    // The signature holds the id of Anna's user data, not her login's id.
    EXPECT_EQ(signedRow->FieldByName(QStringLiteral("Signedby")).AsInteger(), m_annaDataId);
    EXPECT_THROW(FacadeProxy::Call(Bo(), kRows.SignDataRow, typed, 1), std::exception) << "Söderby only reads";
    // The refused call must also leave the row as it was.
    EXPECT_TRUE(FacadeProxy::Call(Anna(), kRows.GetDataRow, typed)->FieldByName(QStringLiteral("Signedby")).IsNull());
}

INSTANTIATE_TEST_SUITE_P(Backends, MeasureFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
