/*
 * Runs the recent-patients calls of GetPatientFacade through FacadeProxy, once for each backend,
 * and checks their order, row limit, upkeep and membership rule. SetUp builds on the patient
 * search fixture, which supplies the units and the ticket, and adds three patients of its own. The
 * tests record openings with Open, which moves the manual clock on, and read them back with Recent
 * when only the ids matter or as a whole data set when the fields do.
 */
#include "DataSet.h"
#include "FacadeError.h"
#include "ManualClock.h"
#include "PatientSearchFixture.h"
#include "QtPrinters.h"
#include "RecentPatients.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::FailureOf;
using test::FieldShape;
using test::PatientIds;
using test::ServerCode;
using test::ShapeOf;

class RecentPatientsTest : public test::PatientSearchTest {
protected:
    void SetUp() override
    {
        PatientSearchTest::SetUp();
        // A skip in the base SetUp only ends that function, so it has to be asked for again here
        // before the database is used.
        if (IsSkipped())
            return;
        m_first = AddPerson("Lind, Ola", "111111-1111", QDate(1961, 1, 1));
        m_second = AddPerson("Berg, Eva", "222222-2222");
        m_third = AddPerson("Ahl, Per", "333333-3333");
    }

    // Opens the patient in the unit a minute after the one opened before.
    void Open(int patientId, int unitId)
    {
        // Moving the clock first gives each opening a time of its own, so the newest-first order
        // never rests on a tie.
        m_clock.AdvanceMSecs(60 * 1000);
        FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::RegisterRecentPatient, patientId, unitId);
    }

    QList<int> Recent(int count)
    {
        return PatientIds(*FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::GetRecentPatientList, count, m_unit));
    }

    test::ManualClock m_clock{QDateTime(QDate(2026, 12, 21), QTime(9, 30))};
    int m_first = 0, m_second = 0, m_third = 0;
};

TEST_P(RecentPatientsTest, NewestFirstWithWhenTheyWereOpened)
{
    Open(m_first, m_unit);
    // The clock stands still until the next Open, so this is the time of the first opening: 9:31,
    // a minute after the clock's start.
    const QDateTime firstOpened = m_clock.Now();
    Open(m_second, m_unit);
    Open(m_third, m_unit);

    const auto recent = FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::GetRecentPatientList, 20, m_unit);
    EXPECT_EQ(ShapeOf(*recent), (FieldShape{{"PatientID", FieldType::Integer},
                                            {"Name", FieldType::String},
                                            {"CodeNumberType", FieldType::String},
                                            {"CodeNumber", FieldType::String},
                                            {"BirthDate", FieldType::DateTime},
                                            {"DoubleReg", FieldType::Boolean},
                                            {"Created", FieldType::DateTime}}));
    EXPECT_EQ(PatientIds(*recent), (QList<int>{m_third, m_second, m_first}));
    // Newest first puts the patient who was opened first on the last row.
    recent->Last();
    EXPECT_EQ(recent->FieldByName("Name").AsString(), "Lind, Ola");
    EXPECT_EQ(recent->FieldByName("CodeNumber").AsString(), "111111-1111");
    EXPECT_EQ(recent->FieldByName("BirthDate").AsDateTime(), QDate(1961, 1, 1).startOfDay());
    EXPECT_EQ(recent->FieldByName("Created").AsDateTime(), firstOpened);
}

TEST_P(RecentPatientsTest, AtMostCountRows)
{
    Open(m_first, m_unit);
    Open(m_second, m_unit);
    Open(m_third, m_unit);
    // Zero and negative counts give an empty list rather than an error or all rows, and a count
    // equal to the number of openings gives all of them.
    const struct {
        int count;
        QList<int> patients;
    } cases[] = {{2, {m_third, m_second}}, {1, {m_third}}, {0, {}}, {-1, {}}, {3, {m_third, m_second, m_first}}};
    for (const auto& c : cases)
        EXPECT_EQ(Recent(c.count), c.patients) << c.count;
}

TEST_P(RecentPatientsTest, OpeningAgainMovesThePatientToTheTop)
{
    Open(m_first, m_unit);
    Open(m_second, m_unit);
    Open(m_first, m_unit);
    // Three openings of two patients leave two rows, as a second opening replaces the patient's
    // earlier one.
    EXPECT_EQ(Recent(20), (QList<int>{m_first, m_second}));
    const auto recent = FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::GetRecentPatientList, 1, m_unit);
    EXPECT_EQ(recent->FieldByName("Created").AsDateTime(), m_clock.Now());
}

TEST_P(RecentPatientsTest, AnUnknownPatientIsNotRecorded)
{
    Open(m_first, m_unit);
    // m_third was added last, so the id after it belongs to no patient.
    Open(m_third + 1, m_unit);
    EXPECT_EQ(Recent(20), (QList<int>{m_first}));
}

TEST_P(RecentPatientsTest, EachUnitKeepsItsNewest)
{
    QList<int> opened;
    // The <= makes one opening more than are kept, so the oldest has to go. Prepending keeps the
    // expected ids newest first, and asking for one row more than are kept shows that the missing
    // row is gone and not just cut off by the count.
    for (int i = 0; i <= kKeptRecentPatients; ++i) {
        opened.prepend(AddPerson(QStringLiteral("Patient, Nr %1").arg(i)));
        Open(opened.constFirst(), m_unit);
    }
    EXPECT_EQ(Recent(kKeptRecentPatients + 1), opened.first(kKeptRecentPatients));
}

TEST_P(RecentPatientsTest, OnlyForMembersOfTheUnit)
{
    const struct {
        const char* operation;
        std::function<void(int unitId)> call;
    } cases[] = {
        {"GetRecentPatientList",
         [&](int unitId) {
             FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::GetRecentPatientList, 20, unitId);
         }},
        {"RegisterRecentPatient",
         [&](int unitId) {
             FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::RegisterRecentPatient, m_first, unitId);
         }},
        {"GetJournalTypes",
         [&](int unitId) {
             FacadeProxy::Call({ServerName(), m_ticket}, GetPatientFacade::GetJournalTypes, unitId);
         }},
    };
    for (const auto& c : cases) {
        // The refused call comes first for each operation; the 0 below stands for a call that went
        // through.
        EXPECT_EQ(FailureOf([&] { c.call(m_otherUnit); }), ServerCode(kNotUnitMemberCode)) << c.operation;
        EXPECT_EQ(FailureOf([&] { c.call(m_unit); }), 0u) << c.operation;
    }
    // Of the six calls only the registration for m_unit may leave a row. A refused registration
    // that still wrote would make it two.
    EXPECT_EQ(Rows().Count("recent_patients"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, RecentPatientsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
