/*
 * Checks that BuildLabResultList splits the results into two data sets, one record per result and
 * one per analysis, joined by the running number AnaKey.
 */
#include "LabCasebookTest.h"
#include "LabResultListPrint.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

using namespace LabFacade::Fields;

class LabResultListPrintTest : public LabCasebookTest {};

TEST_P(LabResultListPrintTest, EachResultRecordCarriesItsAnalysesUnderItsKey)
{
    const int first = SaveResult(QVariant(), {QStringLiteral("P-Glukos=7.9"), QStringLiteral("B-Hb=138")});
    const int second = SaveResult(QVariant(), {QStringLiteral("P-Glukos=6.1")});
    const FacadeDataSet results = FacadeProxy::Call(Anna(), LabFacade::GetResults, m_marta, m_primary);
    // AnaKey follows the order of the records handed in, so sorting by id makes the first saved
    // result key 0 and the second key 1.
    results->SetSort(QStringLiteral("DataRowID ASC"));
    TLabResultList list = BuildLabResultList(Anna(), *results);
    EXPECT_EQ(Column(*list.results, QStringLiteral("AnaKey")), QStringList({"0", "1"}));
    EXPECT_EQ(Column(*list.results, QStringLiteral("DataRowId")), QStringList({QString::number(first), QString::number(second)}));
    EXPECT_EQ(Column(*list.results, kStatus), QStringList({"CO", "CO"}));
    EXPECT_EQ(Column(*list.results, kSpecimen), QStringList({"Plasma", "Plasma"}));
    // The first result has two analyses and the second has one, hence the keys 0, 0, 1. The order
    // within a result is the order in which they were saved.
    EXPECT_EQ(Column(*list.analyses, QStringLiteral("AnaKey")), QStringList({"0", "0", "1"}));
    EXPECT_EQ(Column(*list.analyses, kAnalysis), QStringList({"P-Glukos", "B-Hb", "P-Glukos"}));
    EXPECT_EQ(Column(*list.analyses, kResult), QStringList({"7.9", "138", "6.1"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, LabResultListPrintTest, ::testing::ValuesIn(AllBackends()), BackendParamName);

} // namespace
} // namespace qor::test
