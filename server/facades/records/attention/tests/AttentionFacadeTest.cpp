/*
 * Tests discontinuing and counting attention signals through the facade, on each backend, with
 * Anna who may sign and Bo who may only read. AttentionWorld provides the sessions and saves the
 * signals, and the helpers here wrap the two operations. Where the facade's answer isn't enough,
 * the tests read attention_discontinuations directly.
 */
#include "AttentionFacade.h"
#include "AttentionServer.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AttentionFacade;
using namespace AttentionFacade::Fields;
using test::CallError;
using test::FacadeErrorCodeOf;

class AttentionFacadeTest : public test::AttentionWorld {
protected:
    int Count(const FacadeSession& session, int journalTypeId)
    {
        return FacadeProxy::Call(session, GetAttentionCount, kPatient, journalTypeId);
    }

    // Takes the version from the caller, so a test can pass a stale one; the world's
    // DiscontinueAttention reads the newest version itself.
    void Discontinue(int dataRowId, int version, int userId, const QString& comment = {})
    {
        FacadeProxy::Call(Anna(), AttentionFacade::DiscontinueAttention, dataRowId, version, userId, m_date, comment);
    }

    // A fixed time, so that the stored date can be compared exactly.
    const QDateTime m_date{QDate(2024, 5, 6), QTime(11, 30)};
};

TEST_P(AttentionFacadeTest, DiscontinuingMarksTheSignalAndLeavesItOutOfTheCount)
{
    const int signal = AddAttentionId({.category = "A", .text = "Penicillin", .atcCode = "J01CE"});
    AddAttentionId({.category = "P", .text = "Week 20"});
    EXPECT_EQ(Count(Anna(), m_primary), 2);

    Discontinue(signal, 1, m_annaUserId, QStringLiteral("Tolerated amoxicillin"));

    const FacadeDataSet row = FacadeProxy::Call(Anna(), kRows.GetDataRow, signal);
    row->First();
    // The signal was saved as version 1, and discontinuing it wrote version 2 with the category
    // and ATC code carried over.
    EXPECT_EQ(row->FieldByName("Version").AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(kCategory).AsString(), QStringLiteral("A"));
    EXPECT_EQ(row->FieldByName(kATCCode).AsString(), QStringLiteral("J01CE"));
    // The call names the care provider by user id, but the row holds the data id, so the two must
    // not be mixed up.
    EXPECT_EQ(row->FieldByName(kCanceledBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(kCanceledDate).AsDateTime(), m_date);
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("Tolerated amoxicillin"));
    SqlQuery stored(Db(), QStringLiteral("SELECT m_attentionid FROM attention_discontinuations WHERE data_row_id = :id"));
    stored.Bind(QStringLiteral("id"), row->FieldByName(kCancelDataRowID).AsInteger()).Exec();
    ASSERT_TRUE(stored.Next());
    EXPECT_EQ(stored.Value(0).toInt(), signal);

    EXPECT_EQ(Count(Anna(), m_primary), 1);
    EXPECT_EQ(Count(Bo(), m_primary), 1) << "Söderby reads the casebook";
    // Anna may read this journal type, so a casebook without signals gives 0 and not an error.
    EXPECT_EQ(Count(Anna(), m_school), 0);
}

TEST_P(AttentionFacadeTest, DiscontinuingIsRefusedForStaleDiscontinuedUnknownOrForeignRows)
{
    const int signal = AddAttentionId({.category = "B", .text = "Hepatitis B"});
    // The signal is at version 1, so 2 doesn't match. The refused calls leave it unchanged, which
    // is why the later ones can still pass 1.
    EXPECT_EQ(CallError([&] { Discontinue(signal, 2, m_annaUserId); }).ErrorCode(), kConcurrencyViolation);
    // The session is Anna's at Norrby, and Bo is not a care provider of that unit.
    EXPECT_EQ(FacadeErrorCodeOf([&] { Discontinue(signal, 1, m_boUserId); }), kCareProviderNotInUnitCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { Discontinue(signal + 100, 1, m_annaUserId); }), 250);
    EXPECT_EQ(FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Bo(), AttentionFacade::DiscontinueAttention, signal, 1, m_boUserId, m_date, QString());
              }),
              242)
        << "Söderby only reads the casebook";
    Discontinue(signal, 1, m_annaUserId);
    // Version 2 is now the current one, so the refusal is due to the earlier discontinuation and
    // not to a stale version.
    EXPECT_EQ(FacadeErrorCodeOf([&] { Discontinue(signal, 2, m_annaUserId); }), kAttentionDiscontinuedCode);
    // One row in all shows that none of the refused calls left a discontinuation behind.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM attention_discontinuations")).ExecScalar().toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, AttentionFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
