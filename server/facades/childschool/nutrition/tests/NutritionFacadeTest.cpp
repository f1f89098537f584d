/*
 * Checks that a nutrition period survives saving, editing and reloading through the facade, and
 * that access to the casebook type decides who may read or write it. The tests store their periods
 * with AddPeriod and compare Anna's session at Norrby, which has access to both casebook types,
 * with Bo's at Söderby, which can only read primary care.
 */
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "NutritionFacade.h"
#include "NutritionServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace NutritionFacade;
using namespace NutritionFacade::Fields;
using test::FacadeErrorCodeOf;

class NutritionFacadeTest : public test::NutritionWorld {};

TEST_P(NutritionFacadeTest, APeriodKeepsItsDatesKindsOccasionAndTexts)
{
    const int id = AddPeriod(Anna(), kPatient, m_child,
                             {.from = QDate(2020, 1, 15), .to = QDate(2020, 3, 20), .kinds = {kBreastMilk, kADVitamines}});
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, id);
    row->First();
    row->Edit();
    row->FieldByName(kOccasion).SetAsString(QStringLiteral("12M"));
    // Exactly kOtherTextSize characters long, so a text cut short on the way shows in the size
    // check below.
    row->FieldByName(kOtherText).SetAsString(QString(kOtherTextSize, u'x'));
    row->FieldByName(kComment).SetAsString(QStringLiteral("Two\nlines"));
    row->Post();
    // Saving a row that was fetched by its id adds a version to it and not a second row, hence the
    // single record with Version 2 further down.
    FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);

    const FacadeDataSet rows = FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_child);
    ASSERT_EQ(rows->RecordCount(), 1);
    rows->First();
    EXPECT_EQ(rows->FieldByName(kFromDate).AsDateTime().date(), QDate(2020, 1, 15));
    EXPECT_EQ(rows->FieldByName(kToDate).AsDateTime().date(), QDate(2020, 3, 20));
    EXPECT_EQ(rows->FieldByName(kOccasion).AsString(), QStringLiteral("12M"));
    EXPECT_EQ(rows->FieldByName(kOtherText).AsString().size(), kOtherTextSize);
    EXPECT_EQ(rows->FieldByName(kComment).AsString(), QStringLiteral("Two\nlines"));
    EXPECT_EQ(rows->FieldByName(QStringLiteral("Version")).AsInteger(), 2);
    // Goes through the whole kind list, so a flag set by mistake fails as well as a lost one. The
    // edit did not touch the flags, so this also shows that they carry over to the second version.
    for (const QString& kind : kKinds)
        EXPECT_EQ(rows->FieldByName(kind).AsBoolean(), kind == kBreastMilk || kind == kADVitamines) << kind.toStdString();
}

TEST_P(NutritionFacadeTest, TheRowsAreReadAndWrittenOnlyWithTheUnitsAccessToTheCasebookType)
{
    const int id = AddPeriod(Anna(), kPatient, m_child, {.from = QDate(2020, 1, 15), .to = QDate(2020, 2, 1)});
    // The refusals are checked only for a code other than 0, not for a particular one.
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), kRows.GetDataRows, kPatient, m_child); }), 0)
        << "Söderby has no access to child health";
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), kRows.GetDataRow, id); }), 0);
    EXPECT_NE(FacadeErrorCodeOf(
                  [&] { AddPeriod(Bo(), kPatient, m_primary, {.from = QDate(2020, 1, 15), .to = QDate(2020, 2, 1)}); }),
              0)
        << "Söderby only reads primary care";
    // The same casebook opens for Anna and holds her row, so the refused reads above come from
    // Bo's session and not from a missing row.
    EXPECT_EQ(FacadeProxy::Call(Anna(), kRows.GetDataRows, kPatient, m_child)->RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, NutritionFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
