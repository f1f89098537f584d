/*
 * Tests the worklist call GetUserSickLeaves: which certificates it lists, what patient details
 * come with them and whom it refuses. Write() takes a row from Certificate(), gives it an owner
 * and saves it under a session. Listed() reads the worklist for a fixed window of 4 to 14 May 2026
 * and reduces it to row ids, so that a single comparison checks both content and order.
 */
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "PatientSchema.h"
#include "ServerTestData.h"
#include "SickLeaveLvFacade.h"
#include "SickLeaveLvServer.h"
#include "TermSchema.h"
#include "TestPatients.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace SickLeaveLvFacade;
using namespace SickLeaveLvFacade::Fields;

// The certificates beside the patients, Bo writing at Norrby too.
class SickLeaveLvWorklistTest : public test::SickLeaveLvWorld {
protected:
    // The worklist shows the patient's name, code number and city, so this fixture needs the term
    // and patient tables on top of those of the base class.
    QList<Migration> Migrations() const override
    {
        return SickLeaveLvWorld::Migrations() + TermMigrations() + PatientMigrations();
    }

    void SetUp() override
    {
        SickLeaveLvWorld::SetUp();
        // A skip in the base SetUp() ends just that function, so this one must stop by itself
        // before it touches the database.
        if (IsSkipped())
            return;
        test::AddTestPatient(Db(), {.id = kPatient,
                                    .name = QStringLiteral("Ozola, Ilze"),
                                    .codeNumber = QStringLiteral("120380-11111"),
                                    .codeNumberType = QStringLiteral("LV"),
                                    .birthDate = QDate(1980, 3, 12),
                                    .city = QStringLiteral("Rīga")});
        // Bo() is a session at Söderby. This second one at Norrby lets a test have two owners
        // within one unit.
        m_boAtNorrby = {kEmbeddedServerName, OpenSession(m_boUserId, m_norrby, kNoAdminLevel, m_boDataId), m_norrby};
    }

    // A certificate written on the day by the session's user, numbered from 1 on.
    int Write(const FacadeSession& session, const QDate& day, bool open = true)
    {
        // The row is made in Anna's session whoever saves it. It comes back posted, hence the
        // Edit() before the owner is changed.
        FacadeDataSet row = Certificate(kPatient, day);
        row->Edit();
        // Any session whose ticket is not Anna's counts as Bo's here, so a third user would need a
        // case of their own.
        row->FieldByName(QStringLiteral("OwnedBy")).SetAsInteger(session.ticket == m_anna ? m_annaDataId : m_boDataId);
        // With `open` false the certificate loses its end date, which later leaves it without a
        // number of days.
        if (!open)
            row->FieldByName(kEndDate).Clear();
        row->Post();
        return FacadeProxy::Call(session, SaveSickLeave, *row, m_next++);
    }

    // The unit is fixed to Norrby; a test that asks for another unit has to call the facade
    // directly.
    QStringList Listed(const FacadeSession& session, int userId, bool allOfUnit)
    {
        const FacadeDataSet rows = FacadeProxy::Call(session, GetUserSickLeaves, m_norrby, userId, kMay4.startOfDay(),
                                                     kMay4.addDays(10).startOfDay(), allOfUnit);
        QStringList ids;
        for (rows->First(); !rows->Eof(); rows->Next())
            ids << rows->FieldByName(QStringLiteral("DataRowID")).AsString();
        return ids;
    }

    const QDate kMay4{2026, 5, 4};
    FacadeSession m_boAtNorrby;
    int m_next = 1;
};

// The window is 4 to 14 May with both days included: the certificates of 4 and 14 May are listed,
// those of 3 and 15 May are not. Bo's of 6 May appears for Anna when she asks for the whole unit.
// It then follows hers of 14 May, so the expected order is not by date.
TEST_P(SickLeaveLvWorklistTest, TheUsersCertificatesOfTheDaysComeWithTheirPatient)
{
    const int mine = Write(Anna(), kMay4);
    const int lastDay = Write(Anna(), kMay4.addDays(10), false);
    Write(Anna(), kMay4.addDays(11));
    Write(Anna(), kMay4.addDays(-1));
    const int bos = Write(m_boAtNorrby, kMay4.addDays(2));
    // A deletion is sent through the same save call as a change, on a row fetched from the server.
    // The row must stay in the list, marked as deleted.
    const FacadeDataSet deleted = FacadeProxy::Call(Anna(), GetSickLeave, mine);
    deleted->Delete();
    FacadeProxy::Call(Anna(), SaveSickLeave, *deleted, 0);

    EXPECT_EQ(Listed(Anna(), m_annaUserId, false), (QStringList{QString::number(mine), QString::number(lastDay)}));
    EXPECT_EQ(Listed(Anna(), m_annaUserId, true),
              (QStringList{QString::number(mine), QString::number(lastDay), QString::number(bos)}));
    EXPECT_EQ(Listed(m_boAtNorrby, m_boUserId, false), QStringList{QString::number(bos)});

    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetUserSickLeaves, m_norrby, m_annaUserId, kMay4.startOfDay(),
                                                 kMay4.addDays(10).startOfDay(), false);
    rows->First();
    EXPECT_TRUE(rows->FieldByName(QStringLiteral("Deleted")).AsBoolean()) << "a deleted one is listed";
    EXPECT_EQ(rows->FieldByName(kPatientName).AsString(), "Ozola, Ilze");
    EXPECT_EQ(rows->FieldByName(kCodeNumber).AsString(), "120380-11111");
    EXPECT_EQ(rows->FieldByName(kCity).AsString(), "Rīga");
    // The count takes in both ends: 4 to 10 May is 7 days.
    EXPECT_EQ(rows->FieldByName(kNumberOfDays).AsInteger(), 7);
    // Born on 12 March 1980, the patient is 46 on 4 May 2026; the check accepts higher ages too.
    EXPECT_GE(rows->FieldByName(kAgeInYears).AsInteger(), 46);
    rows->Next();
    EXPECT_TRUE(rows->FieldByName(kNumberOfDays).IsNull()) << "no end date, no count";
}

// Another user's list in the caller's own unit is refused, and so is another unit's list, even
// with the caller's own user id and the whole unit asked for. Bo's request for his own unit shows
// the contrast: no certificates there gives an empty list, not an error.
TEST_P(SickLeaveLvWorklistTest, OnlyTheCallersOwnUnitAndUserAreListed)
{
    Write(Anna(), kMay4);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Listed(Anna(), m_boUserId, false); }), kWorklistNotOwnCode);
    EXPECT_EQ(test::FacadeErrorCodeOf([&] {
                  FacadeProxy::Call(Anna(), GetUserSickLeaves, m_soderby, m_annaUserId, kMay4.startOfDay(), kMay4.startOfDay(),
                                    true);
              }),
              kWorklistNotOwnCode);
    EXPECT_TRUE(FacadeProxy::Call(Bo(), GetUserSickLeaves, m_soderby, m_boUserId, kMay4.startOfDay(),
                                  kMay4.addDays(10).startOfDay(), true)
                    ->IsEmpty())
        << "Söderby wrote none";
}

INSTANTIATE_TEST_SUITE_P(Backends, SickLeaveLvWorklistTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
