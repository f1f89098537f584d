/*
 * Fills a database with the demo data, opens a session for a demo user and calls the absence
 * operations through FacadeProxy, as a client would. One test counts what the demo data holds, the
 * other saves one more absence.
 */
#include "AbsenceDemoData.h"
#include "AbsenceFacade.h"
#include "AbsenceFacadeOperations.h"
#include "AbsenceSchema.h"
#include "AddressDemoData.h"
#include "ClassAdminDemoData.h"
#include "ClassAdminSchema.h"
#include "CoreSchema.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "DemoData.h"
#include "EmbeddedFacadeFixture.h"
#include "FacadeProxy.h"
#include "FoundationDemoData.h"
#include "FrameSetSchema.h"
#include "AddressSchema.h"
#include "DataRowMsgOut.h"
#include "ManualClock.h"
#include "PatientSchema.h"
#include "ReportSchema.h"
#include "SqlQuery.h"
#include "TermSchema.h"
#include "DataRowTable.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AbsenceFacade;
using namespace AbsenceFacade::Fields;

// The demo installation on a day of the spring term, seen by "anna" at Norrby.
class AbsenceDemoDataTest : public test::EmbeddedFacadeTest {
protected:
    // Fixed, because the demo dates follow today: the counts below hold for this day and might not
    // for another.
    static inline const QDate kToday = QDate(2025, 3, 10);

    QList<Migration> Migrations() const override
    {
        // The absence tables refer to patients and terms, so their migrations come last.
        return CoreMigrations() + TermMigrations() + PatientMigrations() + FrameSetMigrations() + ClassAdminMigrations() +
               ReportMigrations() + DataRowHeadMigrations() + OutboxMigrations() + AddressMigrations() + SchoolMigrations() +
               AbsenceMigrations();
    }
    void RegisterFacades(Dispatcher& dispatcher) const override { RegisterAbsenceFacade(dispatcher); }

    void SetUp() override
    {
        EmbeddedFacadeTest::SetUp();
        // The base class may have skipped the test; without this return the set-up would go on
        // regardless.
        if (IsSkipped())
            return;
        InitDemo(Db(), DemoOptions{"pw"});
        AddFoundationDemoData(Db());
        AddClassAdminDemoData(Db());
        AddAddressDemoData(Db());
        // Has to run before AddAbsenceDemoData, which adds nothing for a pupil without
        // attendances.
        AddSchoolDemoData(Db());
        m_added = AddAbsenceDemoData(Db());
        m_session = {kEmbeddedServerName, OpenSession(IdOf("SELECT user_id FROM users WHERE login_name = 'anna'"),
                                                      IdOf("SELECT unit_id FROM units WHERE name = 'Vårdcentralen Norrby'"))};
        m_pupilId = IdOf("SELECT patient_id FROM patients WHERE code_number = '201509014419'");
    }

    // Gives 0 when the query finds nothing, so a wrong name shows up later as an id that fits no
    // row.
    int IdOf(const char* select) { return SqlQuery(Db(), QString::fromUtf8(select)).ExecScalar().toInt(); }

    // As a member it is set before SetUp runs, so the demo data is already dated from kToday.
    test::ManualClock m_clock{QDateTime(kToday, QTime(9, 0))};
    FacadeSession m_session;
    int m_added = 0;
    int m_pupilId = 0;
};

TEST_P(AbsenceDemoDataTest, ThePupilHasEndedCurrentAndComingAbsencesInBothAttendancesAndAnImportedOne)
{
    const FacadeDataSet absences = FacadeProxy::Call(m_session, GetPatientAbsences, m_pupilId);
    int ended = 0, current = 0, coming = 0, imported = 0;
    QSet<int> attendances;
    for (absences->First(); !absences->Eof(); absences->Next()) {
        const QDate starts = absences->FieldByName(kStartDate).AsDateTime().date();
        const Field& ends = absences->FieldByName(kEndDate);
        // Taken out first, since an imported absence has no attendance to collect and is counted
        // apart from the three dated groups.
        if (absences->FieldByName(kSaid).IsNull()) {
            ++imported;
            continue;
        }
        attendances << absences->FieldByName(kSaid).AsInteger();
        // The coming ones must be sorted out first: an open absence that starts tomorrow would
        // pass the next test as current.
        if (starts > kToday)
            ++coming;
        else if (ends.IsNull() || ends.AsDateTime().date() >= kToday)
            ++current;
        else
            ++ended;
        EXPECT_FALSE(absences->FieldByName(kCauseText).AsString().isEmpty());
        EXPECT_EQ(absences->FieldByName(kSchool).AsString(), "Norrby skola");
    }
    // Together the counts make 6 rows for the pupil: 3 ended, 1 current, 1 coming and 1 imported.
    EXPECT_EQ(attendances.size(), 2);
    EXPECT_EQ(imported, 1);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(coming, 1);
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(FacadeProxy::Call(m_session, GetCauseTerms)->RecordCount(), 5);
    EXPECT_EQ(FacadeProxy::Call(m_session, GetReportedByTerms)->RecordCount(), 4);

    const int elsa = IdOf("SELECT patient_id FROM patients WHERE code_number = '201603122381'");
    EXPECT_EQ(FacadeProxy::Call(m_session, GetPatientAbsences, elsa)->RecordCount(), 1) << "a classmate's";

    // SetUp has already added the data once, so this call is the second run.
    EXPECT_EQ(AddAbsenceDemoData(Db()), 0) << "a second run adds nothing";
    EXPECT_GT(m_added, 0);
}

TEST_P(AbsenceDemoDataTest, AnnaRecordsANewAbsenceOfTheDemoPupil)
{
    // ExecScalar takes the first row, so the descending order picks the attendance that starts
    // last.
    const int attendance = SqlQuery(Db(), QStringLiteral("SELECT attendance_id FROM school_attendance WHERE patient_id = :pupil "
                                                         "ORDER BY start_date DESC"))
                               .Bind(QStringLiteral("pupil"), m_pupilId)
                               .ExecScalar()
                               .toInt();
    const int before = FacadeProxy::Call(m_session, GetPatientAbsences, m_pupilId)->RecordCount();
    const FacadeDataSet row = FacadeProxy::Call(m_session, NewAbsence);
    row->Append();
    row->FieldByName(kSaid).SetAsInteger(attendance);
    // The day after kToday has to lie within that attendance and must not be the start of an
    // absence already there, or the save would be refused.
    row->FieldByName(kStartDate).SetAsDateTime(kToday.addDays(1).startOfDay());
    const FacadeDataSet causes = FacadeProxy::Call(m_session, GetCauseTerms);
    causes->First();
    row->FieldByName(kCause).SetAsInteger(causes->FieldByName(kTermId).AsInteger());
    row->FieldByName(kCauseText).SetAsString(causes->FieldByName(kTermName).AsString());
    row->Post();
    // SaveAbsence returns the id of the row it wrote and 0 if it wrote none, so a positive number
    // shows the insert took place.
    EXPECT_GT(FacadeProxy::Call(m_session, SaveAbsence, *row), 0);
    EXPECT_EQ(FacadeProxy::Call(m_session, GetPatientAbsences, m_pupilId)->RecordCount(), before + 1);
}

// Runs both tests once for each database backend that AllBackends lists.
INSTANTIATE_TEST_SUITE_P(Backends, AbsenceDemoDataTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
