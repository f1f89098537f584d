/*
 * Tests how a client reads referrals: one with its type and bill count, a list bounded by days,
 * and the refusals. The fixture adds three referrals for one patient under two agreements, and the
 * tests compare the ids they get back with the ids kept at set-up. Anna is the caller who may read
 * them, while Bo stands outside the agreement's unit.
 */
#include "DataSet.h"
#include "EDkClientFacade.h"
#include "EDkWorld.h"
#include "EmbeddedFacadeFixture.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;

// The error code expected when the caller does not belong to the unit of the agreement.
constexpr int kNotUnitMember = 244;

// Märta has referrals under Region (two) and Insurer of Norrby; Region's are of the second
// and the eighth of December.
class EDkReferralsTest : public test::EDkWorld {
protected:
    void SetUp() override
    {
        // The base class must run first, as the agreements and the patient used below come from
        // it. A skip raised there ends just that function, so it is asked for here before anything
        // is stored.
        EDkWorld::SetUp();
        if (IsSkipped())
            return;
        m_general = AddReferralType(1, QStringLiteral("General practice"));
        // The last two values are the type text and the careliable: the first referral has just a
        // careliable, the second just a type text, so a mix-up of the two would show.
        m_first = AddReferral({m_region, m_marta, QDate(2026, 12, 2), m_general, QString(), QStringLiteral("Dr. Holm")});
        m_second = AddReferral({m_region, m_marta, QDate(2026, 12, 8), m_general, QStringLiteral("Knee"), QString()});
        m_other = AddReferral({m_insurer, m_marta, QDate(2026, 12, 3), m_general, QString(), QString()});
    }

    static QList<int> Ids(TReferralList& referrals)
    {
        // Walks the set's own cursor and leaves it at the end, so a caller that reads a row
        // afterwards must move it back.
        QList<int> ids;
        for (referrals.Rows().First(); !referrals.Rows().Eof(); referrals.Rows().Next())
            ids << referrals.Get(TReferrals::ReferralID);
        return ids;
    }

    // The end is given as 15:00 on the last day, while the server compares by whole days.
    QList<int> Listed(int agreementId, const QDate& from, const QDate& to)
    {
        return Ids(*Anna().GetReferralList(m_marta, agreementId, from.startOfDay(), QDateTime(to, QTime(15, 0))));
    }

    int m_general = 0;
    int m_first = 0;
    int m_second = 0;
    int m_other = 0;
};

TEST_P(EDkReferralsTest, AReferralComesWithItsTypeAndTheBillsThatReferToIt)
{
    // The bill refers to the second referral alone, so the expected counts are 0 and 1. It has to
    // be saved before the reads, since the count is taken from stored bills.
    auto bill = Anna().NewBill();
    bill->Rows().Append();
    bill->Set(TBillSet::AgreementID, m_region);
    bill->Set(TBillSet::PatientID, m_marta);
    bill->Set(TBillSet::ReferralID, m_second);
    bill->Rows().Post();
    Anna().SaveBill(*bill, nullptr);

    const struct {
        int referralId;
        int billCount;
        QString typeText;
        QString careliable;
    } cases[] = {{m_first, 0, "", "Dr. Holm"}, {m_second, 1, "Knee", ""}};
    for (const auto& c : cases) {
        auto referral = Anna().GetReferral(c.referralId);
        ASSERT_EQ(referral->Rows().RecordCount(), 1);
        EXPECT_EQ(referral->Get(TReferrals::ReferralID), c.referralId);
        EXPECT_EQ(referral->Get(TReferrals::ReferralType), 1);
        EXPECT_EQ(referral->Get(TReferrals::ReferralTypeDescription), "General practice");
        EXPECT_EQ(referral->Get(TReferrals::ReferralTypeText), c.typeText);
        EXPECT_EQ(referral->Get(TReferrals::Careliable), c.careliable);
        EXPECT_EQ(referral->Get(TReferrals::ReferralBillCount), c.billCount);
        EXPECT_EQ(referral->SpecialityText(), "80");
    }
}

TEST_P(EDkReferralsTest, TheListHoldsTheAgreementsReferralsOnTheDaysAskedFor)
{
    // The second and the eighth of December lie just outside the last span, the third to the
    // seventh, so that list is empty. The insurer's referral of the third falls inside it but
    // belongs to another agreement.
    const struct {
        int agreementId;
        QDate from;
        QDate to;
        QList<int> expected;
    } cases[] = {
        {m_region, QDate(2026, 1, 1), QDate(2046, 1, 1), {m_first, m_second}},
        {m_insurer, QDate(2026, 1, 1), QDate(2046, 1, 1), {m_other}},
        // The last day counts whole, whatever the time asked for.
        {m_region, QDate(2026, 12, 2), QDate(2026, 12, 2), {m_first}},
        {m_region, QDate(2026, 12, 3), QDate(2026, 12, 7), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Listed(c.agreementId, c.from, c.to), c.expected) << c.from.toString().toStdString();
    // An invalid start sets no lower bound, so both of the region's referrals are listed.
    auto list = Anna().GetReferralList(m_marta, m_region, QDateTime(), QDate(2046, 1, 1).startOfDay());
    ASSERT_EQ(Ids(*list), (QList<int>{m_first, m_second}));
    // Ids left the cursor behind the last row, and the patient is read from the current row.
    list->Rows().First();
    EXPECT_EQ(list->Patient().Get(TPatientSet::Name), "Jensen, Marta");
}

TEST_P(EDkReferralsTest, ReferralsAreReadOnlyByMembersOfTheAgreementsUnit)
{
    // The ids raised by 100 belong to no row, so these calls must fail as not found, not as a lack
    // of membership. The empty dates do not matter, as the list checks the agreement before it
    // uses them.
    const struct {
        const char* what;
        std::function<void()> call;
        int code;
    } cases[] = {
        {"referral of another unit", [&] { Bo().GetReferral(m_first); }, kNotUnitMember},
        {"list of another unit", [&] { Bo().GetReferralList(m_marta, m_region, {}, {}); }, kNotUnitMember},
        {"no such referral", [&] { Anna().GetReferral(m_other + 100); }, EDkClientFacade::kReferralNotFoundCode},
        {"no such agreement", [&] { Anna().GetReferralList(m_marta, m_south + 100, {}, {}); },
         EDkClientFacade::kAgreementNotFoundCode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkReferralsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
