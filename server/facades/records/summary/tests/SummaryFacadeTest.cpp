/*
 * Checks through the facade that one call gathers a patient's summaries from the casebooks the
 * caller's unit may read. SummaryWorld supplies the users, units and journal types, and Texts
 * reduces an answer to its texts in the order received.
 */
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "SummaryFacade.h"
#include "SummaryServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SummaryFacade;

class SummaryFacadeTest : public test::SummaryWorld {
protected:
    QStringList Texts(const FacadeSession& session)
    {
        const FacadeDataSet rows = FacadeProxy::Call(session, GetPatientSummaries, kPatient);
        QStringList texts;
        for (rows->First(); !rows->Eof(); rows->Next())
            texts << rows->FieldByName(Fields::kText).AsString();
        return texts;
    }
};

TEST_P(SummaryFacadeTest, ThePatientsSummariesOfEveryReadableCasebookComeTogether)
{
    // The school summary is saved first but expected last, so an answer in order of saving would
    // fail.
    AddSummary(Anna(), m_school, QStringLiteral("school"));
    const int primary = AddSummary(Anna(), m_primary, QStringLiteral("primary"));
    AddSummary(Bo(), m_child, QStringLiteral("child"));
    EXPECT_EQ(Texts(Anna()), (QStringList{"primary", "school"})) << "by journal type; Norrby may not read child health";
    EXPECT_EQ(Texts(Bo()), (QStringList{"primary", "child"})) << "Söderby may not read school health";

    // Deleting goes through the recordset: the row is fetched, deleted locally, and left out for
    // readers once SaveRecordset has sent it.
    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, primary);
    row->First();
    row->Delete();
    FacadeProxy::Call(Anna(), kRows.SaveRecordset, *row);
    EXPECT_EQ(Texts(Anna()), (QStringList{"school"})) << "a deleted summary is left out";
}

INSTANTIATE_TEST_SUITE_P(Backends, SummaryFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
