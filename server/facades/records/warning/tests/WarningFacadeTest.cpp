/*
 * Tests the warning operations through the facade proxy on each backend, with sessions from two
 * units that have different rights to the casebook. The tests cover what discontinuing writes to
 * both tables, whom it records, when it is refused, and how the list of current warnings is
 * ordered and limited. Rows are made through the helpers of WarningWorld, and the stored
 * discontinuations are read with plain SQL because no facade operation offers them.
 */
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "ServerTestData.h"
#include "SqlQuery.h"
#include "WarningFacade.h"
#include "WarningServer.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace WarningFacade;
using namespace WarningFacade::Fields;
using test::CallError;
using test::FacadeErrorCodeOf;

class WarningFacadeTest : public test::WarningWorld {
protected:
    int Count(const FacadeSession& session, int journalTypeId)
    {
        return FacadeProxy::Call(session, GetWarningCount, kPatient, journalTypeId);
    }

    // The session stays the same whatever careLiableUserId says, which lets a test name another
    // care provider than the user who makes the call.
    void Discontinue(int dataRowId, int version, int careLiableUserId, const QString& comment)
    {
        FacadeProxy::Call(Anna(), DiscontinueWarning, dataRowId, version, careLiableUserId, m_date, comment);
    }

    std::unique_ptr<DataSet> Row(int dataRowId) { return FacadeProxy::Call(Anna(), kRows.GetDataRow, dataRowId); }

    // A fixed time, so that the stored cancel date can be compared exactly.
    const QDateTime m_date{QDate(2024, 5, 6), QTime(11, 30)};
};

TEST_P(WarningFacadeTest, DiscontinuingWritesItsOwnRowAndMarksTheWarning)
{
    const int warning = AddWarningId({.text = QStringLiteral("Penicillin"), .comment = QStringLiteral("old")});
    AddWarningId({.text = QStringLiteral("Sulfa")});
    EXPECT_EQ(Count(Anna(), m_primary), 2);

    // The comment sent replaces the warning's whole comment, so the old text has to be part of it;
    // the row below holds exactly this string.
    Discontinue(warning, 1, m_annaUserId, QStringLiteral("old\r\n\r\nComment to discontinue: resolved"));

    const std::unique_ptr<DataSet> row = Row(warning);
    // Discontinuing saves a new version of the warning, here from 1 to 2, so a client that still
    // holds version 1 is out of date.
    EXPECT_EQ(row->FieldByName("Version").AsInteger(), 2);
    EXPECT_EQ(row->FieldByName(kCanceledBy).AsInteger(), m_annaDataId);
    EXPECT_EQ(row->FieldByName(kCanceledDate).AsDateTime(), m_date);
    EXPECT_EQ(row->FieldByName(kComment).AsString(), QStringLiteral("old\r\n\r\nComment to discontinue: resolved"));
    EXPECT_EQ(row->FieldByName(kText).AsString(), QStringLiteral("Penicillin"));
    const int discontinuation = row->FieldByName(kCancelDataRowID).AsInteger();
    SqlQuery stored(Db(), QStringLiteral("SELECT patient_id, journal_type_id, owned_by, m_warningid, m_comment "
                                         "FROM warning_discontinuations WHERE data_row_id = :id"));
    stored.Bind(QStringLiteral("id"), discontinuation).Exec();
    ASSERT_TRUE(stored.Next());
    EXPECT_EQ(stored.Value(0).toInt(), kPatient);
    EXPECT_EQ(stored.Value(1).toInt(), m_primary);
    EXPECT_EQ(stored.Value(2).toInt(), m_annaDataId);
    EXPECT_EQ(stored.Value(3).toInt(), warning);
    EXPECT_TRUE(stored.Value(4).toString().endsWith(QStringLiteral("resolved")));

    EXPECT_EQ(Count(Anna(), m_primary), 1) << "only current warnings count";
    // The other unit may read the same casebook and gets the same count; the warnings were saved
    // in the primary casebook, so the school one has none.
    EXPECT_EQ(Count(Bo(), m_primary), 1);
    EXPECT_EQ(Count(Anna(), m_school), 0);
}

TEST_P(WarningFacadeTest, TheDiscontinuationIsTheNamedCareProvidersButWhoDiscontinuedIsTheSessionsUser)
{
    // Without this membership the call would be refused with kCareProviderNotInUnitCode, since the
    // named care provider has to belong to the session's unit.
    test::CoreRows(Db()).AddMembership(m_boUserId, m_norrby);
    const int warning = AddWarningId({.text = QStringLiteral("Penicillin")});
    Discontinue(warning, 1, m_boUserId, QStringLiteral("resolved"));
    const std::unique_ptr<DataSet> row = Row(warning);
    EXPECT_EQ(row->FieldByName(kCanceledBy).AsInteger(), m_annaDataId);
    SqlQuery owner(Db(), QStringLiteral("SELECT owned_by FROM warning_discontinuations WHERE data_row_id = :id"));
    owner.Bind(QStringLiteral("id"), row->FieldByName(kCancelDataRowID).AsInteger()).Exec();
    ASSERT_TRUE(owner.Next());
    EXPECT_EQ(owner.Value(0).toInt(), m_boDataId);
}

TEST_P(WarningFacadeTest, DiscontinuingIsRefusedForStaleDiscontinuedUnknownOrForeignRows)
{
    const int warning = AddWarningId({.text = QStringLiteral("Penicillin")});
    // The row is still at version 1, so a number that is too high is refused just like one that is
    // too old.
    EXPECT_EQ(CallError([&] { Discontinue(warning, 2, m_annaUserId, {}); }).ErrorCode(), kConcurrencyViolation);
    EXPECT_EQ(FacadeErrorCodeOf([&] { Discontinue(warning, 1, m_boUserId, {}); }), kCareProviderNotInUnitCode);
    EXPECT_EQ(FacadeErrorCodeOf([&] { Discontinue(warning + 100, 1, m_annaUserId, {}); }), 250);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), DiscontinueWarning, warning, 1, m_boUserId, m_date, QString()); }),
              242)
        << "Söderby only reads the casebook";
    // Succeeds with version 1 only because the refused calls above left the row unchanged.
    Discontinue(warning, 1, m_annaUserId, {});
    // Version 2 is the right one by now, so it is the discontinued state that refuses the call and
    // not a stale version.
    EXPECT_EQ(FacadeErrorCodeOf([&] { Discontinue(warning, 2, m_annaUserId, {}); }), kWarningDiscontinuedCode);
    // Six calls were made and one went through, so the refused ones must not leave a
    // discontinuation row behind.
    EXPECT_EQ(SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM warning_discontinuations")).ExecScalar().toInt(), 1);
}

TEST_P(WarningFacadeTest, TheNewestCurrentWarningsComeFirstUpToMaxRows)
{
    const QDate day(2024, 1, 10);
    // Saved oldest first, w0 on 10 January to w3 on 13 January, so the expected order is the
    // reverse of the order of saving.
    for (int i = 0; i < 4; ++i)
        AddWarningId({.text = QStringLiteral("w%1").arg(i), .dataDate = QDateTime(day.addDays(i), QTime(9, 0))});
    FacadeProxy::Call(Anna(), DiscontinueWarning, AddWarningId({.text = QStringLiteral("gone")}), 1, m_annaUserId, m_date,
                      QString());

    // The limit has to apply after discontinued rows are left out; applied before, it would spend
    // one of the two places on the discontinued warning and return w3 alone.
    const std::unique_ptr<DataSet> two = FacadeProxy::Call(Anna(), GetWarnings, kPatient, m_primary, 2);
    QStringList texts;
    for (two->First(); !two->Eof(); two->Next())
        texts << two->FieldByName(kText).AsString();
    EXPECT_EQ(texts, (QStringList{"w3", "w2"})) << "the discontinued newest is left out";
    // Zero is a valid limit that gives an empty set, a limit above the four current warnings
    // returns them all, and a negative one is refused.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetWarnings, kPatient, m_primary, 0)->RecordCount(), 0);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetWarnings, kPatient, m_primary, 10)->RecordCount(), 4);
    EXPECT_EQ(CallError([&] { FacadeProxy::Call(Anna(), GetWarnings, kPatient, m_primary, -1); }).ErrorCode(),
              kFacadeProtocolViolation);
    // Only the refusal is checked here, not which error code it carries.
    EXPECT_NE(FacadeErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetWarnings, kPatient, m_school, 5); }), test::kNoFacadeError);
}

INSTANTIATE_TEST_SUITE_P(Backends, WarningFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
