/*
 * Covers the life of a referral through the facade on each backend: listing, reading, saving and
 * deleting, along with the types offered for a speciality. SetUp stores three referrals of one
 * type, and the tests compare ids in row order against the ids it kept. Tests that save or delete
 * read the referral again or count the table afterwards, so a refused call is also shown to have
 * changed nothing. Calls made as Bo on Anna's agreements check that access follows the agreement's
 * unit.
 */
#include "DataSet.h"
#include "EDkClientFacade.h"
#include "EDkWorld.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeError.h"
#include "SqlQuery.h"
#include "TestPatients.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace economydk;

// Märta has referrals under Region (two) and Insurer of Norrby; Region's are of the second
// and the eighth of December.
class EDkReferralsTest : public test::EDkWorld {
protected:
    void SetUp() override
    {
        EDkWorld::SetUp();
        if (IsSkipped())
            return;
        // The type goes in first because each referral below refers to its id. The number 1 is the
        // type's own number, which is a different thing from the id returned here.
        m_general = AddReferralType(1, QStringLiteral("General practice"));
        // One referral has a careliable and no type text, the next has it the other way round, so
        // a mix-up of the two fields would be noticed.
        m_first = AddReferral({m_region, m_marta, QDate(2026, 12, 2), m_general, QString(), QStringLiteral("Dr. Holm")});
        m_second = AddReferral({m_region, m_marta, QDate(2026, 12, 8), m_general, QStringLiteral("Knee"), QString()});
        m_other = AddReferral({m_insurer, m_marta, QDate(2026, 12, 3), m_general, QString(), QString()});
    }

    static QList<int> Ids(TReferralList& referrals)
    {
        QList<int> ids;
        for (referrals.Rows().First(); !referrals.Rows().Eof(); referrals.Rows().Next())
            ids << referrals.Get(TReferrals::ReferralID);
        return ids;
    }

    // Asks as Anna for Märta's referrals from the start of the first day to 15:00 on the last.
    // With both days set to 2 December the period is 00:00 to 15:00 of that day.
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
    // Gives the second referral one bill, so the counts expected below are 0 and 1.
    SaveReferredBill(m_region, m_marta, m_second);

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
        // This is the type's number; the row refers to its type by ReferralTypeID, which holds
        // m_general.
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
    // The start date labels a failure, since these cases have no text of their own.
    for (const auto& c : cases)
        EXPECT_EQ(Listed(c.agreementId, c.from, c.to), c.expected) << c.from.toString().toStdString();
    // An open start with a far end must give the same two rows as the wide period in the first
    // case.
    auto list = Anna().GetReferralList(m_marta, m_region, QDateTime(), QDate(2046, 1, 1).startOfDay());
    ASSERT_EQ(Ids(*list), (QList<int>{m_first, m_second}));
    // Ids left the cursor past the last row, so it has to go back to a row before the patient is
    // read.
    list->Rows().First();
    EXPECT_EQ(list->Patient().Get(TPatientSet::Name), "Jensen, Marta");
}

TEST_P(EDkReferralsTest, ReferralsAreReadOnlyByMembersOfTheAgreementsUnit)
{
    const struct {
        const char* what;
        // Deferred, so that the error is raised inside FacadeErrorCodeOf and not while the table
        // is built.
        std::function<void()> call;
        int code;
    } cases[] = {
        {"referral of another unit", [&] { Bo().GetReferral(m_first); }, kNotUnitMemberCode},
        {"list of another unit", [&] { Bo().GetReferralList(m_marta, m_region, {}, {}); }, kNotUnitMemberCode},
        {"no such referral", [&] { Anna().GetReferral(m_other + 100); }, EDkClientFacade::kReferralNotFoundCode},
        {"no such agreement", [&] { Anna().GetReferralList(m_marta, m_south + 100, {}, {}); },
         EDkClientFacade::kAgreementNotFoundCode},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::FacadeErrorCodeOf(c.call), c.code) << c.what;
}

TEST_P(EDkReferralsTest, WithoutAPatientTheListHoldsEveryPatientsReferrals)
{
    const int ole = test::AddTestPatient(Db(), {.name = QStringLiteral("Hansen, Ole"),
                                                .codeNumber = QStringLiteral("0101801111"),
                                                .codeNumberType = QStringLiteral("C"),
                                                .birthDate = QDate(1980, 1, 1)});
    // Inserted last but dated 5 December, between Märta's two, so that order by date differs from
    // order of insertion and from grouping by patient.
    const int oles = AddReferral({m_region, ole, QDate(2026, 12, 5), m_general, QString(), QString()});
    // Patient 0 asks for all patients. By date the rows are 2, 5 and 8 December, hence first,
    // oles, second.
    EXPECT_EQ(Ids(*Anna().GetReferralList(0, m_region, QDate(2026, 1, 1).startOfDay(), QDate(2046, 1, 1).startOfDay())),
              (QList<int>{m_first, oles, m_second}));
    // With a patient given and both ends open, only that patient's row may come back.
    EXPECT_EQ(Ids(*Anna().GetReferralList(ole, m_region, {}, {})), QList<int>{oles});
}

TEST_P(EDkReferralsTest, ReferralTypesOfASpecialityComeByTheirNumber)
{
    // Number 9 is added before number 2, so sorting by id would give 1, 9, 2 and fail; the
    // expected order is 1, 2, 9.
    const int ninth = AddReferralType(9, QStringLiteral("Other"));
    const int second = AddReferralType(2, QStringLiteral("Specialist"));
    // A type of another speciality: it must be missing from the list for 80 and be the only one
    // for ABC-12, the text that joins speciality type and number with a hyphen.
    SqlQuery(Db(), QStringLiteral("INSERT INTO edk_referral_types (referraltype, description, specialitytype, "
                                  "specialitynr) VALUES (3, 'Dentist', 'ABC', '12')"))
        .Exec();
    auto types = Anna().GetReferralTypes(QStringLiteral("80"));
    QList<int> ids;
    for (types->Rows().First(); !types->Rows().Eof(); types->Rows().Next())
        ids << types->Get(TReferralTypes::ReferralTypeID);
    EXPECT_EQ(ids, (QList<int>{m_general, second, ninth}));
    EXPECT_EQ(Anna().GetReferralTypes(QStringLiteral("ABC-12"))->Rows().RecordCount(), 1);
}

TEST_P(EDkReferralsTest, ASavedReferralIsStoredWithTheServersCreation)
{
    auto referral = Anna().NewReferral();
    referral->Rows().Append();
    referral->Set(TReferrals::AgreementID, m_region);
    referral->Set(TReferrals::PatientID, m_marta);
    referral->Set(TReferrals::ReferralTypeID, m_general);
    referral->Set(TReferrals::AgreementNr, QStringLiteral("0815"));
    referral->Set(TReferrals::Received, QDateTime(QDate(2026, 12, 10), QTime(0, 0)));
    referral->Set(TReferrals::ReferralDate, QDateTime(QDate(2026, 12, 9), QTime(0, 0)));
    // Bo's id is written on purpose while Anna saves; the stored row must name Anna.
    referral->Set(TReferrals::CreatedBy, m_boDataId); // the server's
    referral->SetSpecialityText(QStringLiteral("ABC-12"));
    referral->Rows().Post();
    const int id = Anna().SaveReferrals(*referral);
    // Greater than the last id that SetUp created, so a new row was made and none of the old ones
    // was reused.
    ASSERT_GT(id, m_other);

    auto stored = Anna().GetReferral(id);
    ASSERT_EQ(stored->Rows().RecordCount(), 1);
    EXPECT_EQ(stored->Get(TReferrals::AgreementNr), "0815");
    EXPECT_EQ(stored->SpecialityText(), "ABC-12");
    EXPECT_EQ(stored->Get(TReferrals::CreatedBy), m_annaDataId);
    // Taken as a value before the row is edited, because the comparison at the end needs the
    // moment first stored.
    const QDateTime created = stored->Get(TReferrals::Created);
    EXPECT_TRUE(created.isValid());

    stored->Rows().Edit();
    stored->Set(TReferrals::Summary, QStringLiteral("Knee, left"));
    // A creation moment sent by the client must be ignored on an update too: the summary changes,
    // the year 2001 does not arrive.
    stored->Set(TReferrals::Created, QDateTime(QDate(2001, 1, 1), QTime(0, 0)));
    stored->Rows().Post();
    // Saving a row that was read back returns the same id, which shows an update in place of an
    // insert.
    EXPECT_EQ(Anna().SaveReferrals(*stored), id);
    auto again = Anna().GetReferral(id);
    EXPECT_EQ(again->Get(TReferrals::Summary), "Knee, left");
    EXPECT_EQ(QDateTime(again->Get(TReferrals::Created)), created);
}

TEST_P(EDkReferralsTest, AReferralThatBillsReferToIsNotDeleted)
{
    SaveReferredBill(m_region, m_marta, m_second);

    // Being referred to by a bill is answered with false and raises no error, and the referral can
    // still be read. A referral without bills gives true and is then not found.
    EXPECT_FALSE(Anna().DeleteReferral(m_second));
    EXPECT_EQ(Anna().GetReferral(m_second)->Rows().RecordCount(), 1);
    EXPECT_TRUE(Anna().DeleteReferral(m_first));
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().GetReferral(m_first); }), EDkClientFacade::kReferralNotFoundCode);
    // A missing right, in contrast, is an error and not a false result.
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().DeleteReferral(m_other); }), kNotUnitMemberCode);
}

TEST_P(EDkReferralsTest, ASaveIsRefusedWholeForAReferralItMayNotStore)
{
    const struct {
        const char* what;
        // Spoils one field of a row that is otherwise valid, so each code can be traced to that
        // single change.
        std::function<void(TReferrals&)> change;
        int code;
    } cases[] = {
        {"agreement of another unit", [&](TReferrals& r) { r.Set(TReferrals::AgreementID, m_south); }, kNotUnitMemberCode},
        {"no such agreement", [&](TReferrals& r) { r.Set(TReferrals::AgreementID, m_south + 100); },
         EDkClientFacade::kAgreementNotFoundCode},
        {"no patient", [&](TReferrals& r) { r.Rows().FieldByName(QStringLiteral("PatientID")).Clear(); },
         EDkClientFacade::kReferralWithoutPatientCode},
        {"no such patient", [&](TReferrals& r) { r.Set(TReferrals::PatientID, m_marta + 100); },
         EDkClientFacade::kReferralWithoutPatientCode},
        {"no such type", [&](TReferrals& r) { r.Set(TReferrals::ReferralTypeID, m_general + 100); },
         EDkClientFacade::kReferralTypeNotFoundCode},
    };
    for (const auto& c : cases) {
        auto referrals = Anna().NewReferral();
        referrals->Rows().Append();
        referrals->Set(TReferrals::AgreementID, m_region);
        referrals->Set(TReferrals::PatientID, m_marta);
        referrals->Set(TReferrals::ReferralTypeID, m_general);
        referrals->Rows().Post();
        // A good row first: the refusal of the second leaves it unstored too.
        referrals->Rows().Append();
        referrals->Set(TReferrals::AgreementID, m_region);
        referrals->Set(TReferrals::PatientID, m_marta);
        referrals->Set(TReferrals::ReferralTypeID, m_general);
        // Runs between Append and Post, while the second row can still be written.
        c.change(*referrals);
        referrals->Rows().Post();
        EXPECT_EQ(test::FacadeErrorCodeOf([&] { Anna().SaveReferrals(*referrals); }), c.code) << c.what;
        // The three rows are those from SetUp. Had the good first row been kept, the count would
        // be 4, and it is checked after each case.
        EXPECT_EQ(RowCount(QStringLiteral("edk_referrals")), 3) << c.what;
    }
    // Read as Anna, since Bo's read would already fail; this way the refusal is that of the save.
    // The agreement is left as it was, so an ordinary edit of an existing row is what gets
    // refused.
    auto foreign = Anna().GetReferral(m_first);
    foreign->Rows().Edit();
    foreign->Set(TReferrals::Summary, QStringLiteral("changed"));
    foreign->Rows().Post();
    EXPECT_EQ(test::FacadeErrorCodeOf([&] { Bo().SaveReferrals(*foreign); }), kNotUnitMemberCode);
}

INSTANTIATE_TEST_SUITE_P(Backends, EDkReferralsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
