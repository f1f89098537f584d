/*
 * Checks the day's bookings and contacts through the facade, as Anna at Norrby calls them.
 * Bookings are written by the fixture's AddBooking and contacts saved through the contact facade,
 * all placed around one fixed day. Entries then flattens the answer to texts of time and name, so
 * a single comparison covers the choice of rows, their names and their order.
 */
#include "ContactFacade.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "GrowthFacade.h"
#include "GrowthServer.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace GrowthFacade;
using test::FacadeErrorCodeOf;

const QDate kDay(2026, 3, 2);

class DayEntriesTest : public test::GrowthWorld {
protected:
    // A time on the test day or some days from it: At(9, 0, 1) is 09:00 on 3 March, At(23, 59, -1)
    // is 23:59 on 1 March.
    QDateTime At(int hour, int minute, int dayOffset = 0) const { return {kDay.addDays(dayOffset), QTime(hour, minute)}; }

    int AddCode(const QString& name)
    {
        SqlQuery(Db(), QStringLiteral("INSERT INTO tm_codes (name) VALUES (:name)")).Bind(QStringLiteral("name"), name).Exec();
        // Reads the new code's id back as the highest one, which holds while ids grow with each
        // insert.
        return SqlQuery(Db(), QStringLiteral("SELECT MAX(tm_code_id) FROM tm_codes")).ExecScalar().toInt();
    }

    // Saved by Anna through the contact facade, so the contact is stored the way DayContacts will
    // read it, through the contact engine.
    void AddContact(const QDateTime& date, const QString& name, int journalTypeId)
    {
        FacadeDataSet rs = FacadeProxy::Call(Anna(), ContactFacade::kRows.NewRecordset);
        rs->Append();
        rs->FieldByName(QStringLiteral("PatientID")).SetAsInteger(m_patient);
        rs->FieldByName(QStringLiteral("JournalTypeID")).SetAsInteger(journalTypeId);
        rs->FieldByName(QStringLiteral("DataDate")).SetAsDateTime(date);
        rs->FieldByName(ContactFacade::Fields::kName).SetAsString(name);
        rs->Post();
        FacadeProxy::Call(Anna(), ContactFacade::kRows.SaveRecordset, *rs);
    }

    // Keeps the order of the rows, as in "09:15 Child health visit"; sorting here would hide a
    // wrong order.
    static QStringList Entries(DataSet& rows)
    {
        QStringList entries;
        for (rows.First(); !rows.Eof(); rows.Next())
            entries << rows.FieldByName(Fields::kDataDate).AsDateTime().toString(QStringLiteral("HH:mm ")) +
                           rows.FieldByName(Fields::kName).AsString();
        return entries;
    }
};

TEST_P(DayEntriesTest, TheBookingsAreThePatientsWithTheUserThatDayByStartTime)
{
    const int code = AddCode(QStringLiteral("Child health visit"));
    const int other = AddPatient(kPatient + 1, QStringLiteral("Lund, Karin"), QDate(2016, 1, 1), QStringLiteral("F"));
    // The later booking is added first, so the expected order can't come from the order of
    // insertion.
    AddBooking({.start = At(14, 30), .description = QStringLiteral("Vaccination")});
    // With an empty description the entry has to show the code's name.
    AddBooking({.start = At(9, 15), .description = QString(), .codeId = code});
    // This booking and the four after it each miss one condition: deleted, another user, another
    // patient, the day after and the day before.
    AddBooking({.start = At(10, 0), .description = QStringLiteral("deleted"), .deleted = true});
    AddBooking({.start = At(11, 0), .description = QStringLiteral("Bo's"), .userId = m_boUserId});
    AddBooking({.start = At(12, 0), .description = QStringLiteral("Karin's"), .patientId = other});
    AddBooking({.start = At(9, 0, 1), .description = QStringLiteral("next day")});
    AddBooking({.start = At(23, 59, -1), .description = QStringLiteral("day before")});

    // Asked for at 16:00, later than both expected bookings: only the day of the date counts, not
    // its time.
    const FacadeDataSet bookings = FacadeProxy::Call(Anna(), GetDayBookings, m_annaUserId, m_norrby, m_patient, At(16, 0));
    EXPECT_EQ(Entries(*bookings), (QStringList{"09:15 Child health visit", "14:30 Vaccination"}));
}

TEST_P(DayEntriesTest, TheContactsAreThePatientsInTheJournalTypeThatDayByTime)
{
    // Again the later one first, so 08:30 before 13:00 shows the sorting.
    AddContact(At(13, 0), QStringLiteral("Phone"), m_child);
    AddContact(At(8, 30), QStringLiteral("Visit"), m_child);
    AddContact(At(8, 0, 1), QStringLiteral("next day"), m_child);
    const FacadeDataSet contacts = FacadeProxy::Call(Anna(), GetDayContacts, m_annaUserId, m_norrby, m_patient, At(0, 0),
                                                     m_child);
    EXPECT_EQ(Entries(*contacts), (QStringList{"08:30 Visit", "13:00 Phone"}));
    // Same patient and day, but the contacts were saved in the child health journal type, so the
    // primary care one gives none.
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetDayContacts, m_annaUserId, m_norrby, m_patient, At(0, 0), m_primary)->RecordCount(),
              0);
}

TEST_P(DayEntriesTest, AnotherUserOrUnitThanTheSessionsIsRefused)
{
    AddBooking({.start = At(9, 0), .description = QStringLiteral("Visit")});
    // Each case changes one argument and keeps the other at the session's value, so both halves of
    // the check are tried separately.
    const struct {
        const char* name;
        int userId;
        int unitId;
    } cases[] = {{"another user", m_boUserId, m_norrby}, {"another unit", m_annaUserId, m_soderby}};
    for (const auto& c : cases) {
        // The error code is compared, so a call that fails for another reason doesn't pass as a
        // refusal.
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Anna(), GetDayBookings, c.userId, c.unitId, m_patient, At(9, 0)); }),
                  kOtherUserCode)
            << c.name;
        EXPECT_EQ(FacadeErrorCodeOf(
                      [&] { FacadeProxy::Call(Anna(), GetDayContacts, c.userId, c.unitId, m_patient, At(9, 0), m_child); }),
                  kOtherUserCode)
            << c.name;
    }
}

// Runs every test above once for each backend that AllBackends gives.
INSTANTIATE_TEST_SUITE_P(Backends, DayEntriesTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
