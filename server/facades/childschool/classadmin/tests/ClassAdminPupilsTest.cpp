/*
 * Checks attendances, change marks, mentors and contacts of the class admin facade on each
 * backend. The fixture creates two classes as the nurse and one as the stranger, so a test can
 * cross the unit border by changing either the caller or the class. Tests place pupils with
 * AddAttendance, change data through the facade's own data sets and read the result back with
 * another call. The table-driven tests run their cases in order on one database, so what an
 * accepted case stores is still there for the cases and checks after it.
 */
#include "ClassAdminServerTest.h"

#include "FacadeError.h"
#include "ReportFacade.h"
#include "ReportFacadeOperations.h"
#include "SqlQuery.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace ClassAdminFacade;
using namespace ClassAdminFacade::Fields;
using test::FacadeErrorCodeOf;
using test::kNoFacadeError;

// The usual period of an attendance here. Cases just outside it are built from these days, such as
// 14 August as an end before the start.
const QDate kYearStart{2025, 8, 15};
const QDate kYearEnd{2026, 6, 12};

// Classes 3A and 3B of this school year at Norrby, 9X of Elsewhere.
class ClassAdminPupilsTest : public test::ClassAdminServerTest {
protected:
    // One test reads attendances through the report facade, so it is registered on top of what the
    // base fixture offers.
    void RegisterFacades(Dispatcher& dispatcher) const override
    {
        ClassAdminServerTest::RegisterFacades(dispatcher);
        RegisterReportFacade(dispatcher);
    }

    void SetUp() override
    {
        ClassAdminServerTest::SetUp();
        if (IsSkipped())
            return;
        m_3a = AddClass(Nurse(), QStringLiteral("3A"), QStringLiteral("2025/26"));
        m_3b = AddClass(Nurse(), QStringLiteral("3B"), QStringLiteral("2025/26"));
        // Created by the stranger, which makes it a class the nurse has no rights to.
        m_9x = AddClass(Stranger(), QStringLiteral("9X"), QStringLiteral("2025/26"));
    }

    // Each call fetches a fresh data set, so edits made to an earlier one are not seen here until
    // they have been saved.
    FacadeDataSet Attendance(int said) { return FacadeProxy::Call(Nurse(), GetPupilAttendance, said); }

    QStringList PupilsOn(int classId, const QDate& day)
    {
        auto pupils = FacadeProxy::Call(Nurse(), GetClassPupils, classId, day.startOfDay(), false);
        return Texts(*pupils, kName);
    }

    // A new mentor period of the pupil, saved by the nurse.
    void SaveMentor(const QString& pupil, const QString& person, const QDate& starts, const QDate& ends)
    {
        auto row = FacadeProxy::Call(Nurse(), NewPupilMentor);
        row->Append();
        row->FieldByName(kPatientId).SetAsInteger(Id(pupil));
        row->FieldByName(kPersonId).SetAsInteger(Id(person));
        row->FieldByName(kStartDate).SetAsDateTime(starts.startOfDay());
        // An invalid date leaves the end unset, which gives an open period.
        if (ends.isValid())
            row->FieldByName(kEndDate).SetAsDateTime(ends.startOfDay());
        row->Post();
        FacadeProxy::Call(Nurse(), SavePupilMentor, *row);
    }

    // Takes the session as a parameter because one case saves as a caller of another unit.
    void SaveContact(const FacadeSession& session, int classId, const QString& person)
    {
        auto row = FacadeProxy::Call(session, NewClassContact);
        row->Append();
        row->FieldByName(kClassId).SetAsInteger(classId);
        row->FieldByName(kPersonId).SetAsInteger(Id(person));
        row->FieldByName(kDescription).SetAsString(QStringLiteral("Form teacher"));
        row->Post();
        FacadeProxy::Call(session, SaveClassContact, *row);
    }

    int m_3a = 0;
    int m_3b = 0;
    int m_9x = 0;
};

TEST_P(ClassAdminPupilsTest, AnAttendanceCarriesItsPupilClassSchoolAndYear)
{
    const int said = AddAttendance(QStringLiteral("Alva"), m_3a, kYearStart, kYearEnd);
    auto row = Attendance(said);
    ASSERT_EQ(row->RecordCount(), 1);
    // The class and the school each come under two field names, and both must give the same text.
    const std::pair<QString, QString> expected[] = {
        {kPatientName, "Alva"},       {kName, "3A"}, {kClassName, "3A"}, {kSchoolName, "Ekskolan"}, {kAddressName, "Ekskolan"},
        {kSchoolYearName, "2025/26"}, {kSex, "F"},
    };
    for (const auto& [field, text] : expected)
        EXPECT_EQ(row->FieldByName(field).AsString(), text) << field.toStdString();
    EXPECT_EQ(row->FieldByName(kStartDate).AsDateTime().date(), kYearStart);
    // Year 0 asks for every school year; with a year given, attendances of other years drop out,
    // as the 2024/25 call shows.
    auto ofThePupil = FacadeProxy::Call(Nurse(), GetPupilAttendances, Id(QStringLiteral("Alva")), 0);
    EXPECT_EQ(Texts(*ofThePupil, kSAID), QStringList{QString::number(said)});
    EXPECT_TRUE(
        FacadeProxy::Call(Nurse(), GetPupilAttendances, Id(QStringLiteral("Alva")), Id(QStringLiteral("2024/25")))->IsEmpty());
}

TEST_P(ClassAdminPupilsTest, TheClassesPupilsAreThoseAttendingOnTheDay)
{
    AddAttendance(QStringLiteral("Alva"), m_3a, kYearStart, kYearEnd);
    // Bo's last day is the day before Cid's first, so the two neighbouring days show that both
    // ends of a period count as attended.
    AddAttendance(QStringLiteral("Bo"), m_3a, kYearStart, {2025, 10, 5});
    AddAttendance(QStringLiteral("Cid"), m_3a, {2025, 10, 6}, kYearEnd);
    struct Case {
        const char* name;
        QDate day;
        QStringList pupils;
    };
    // On 5 October Bo still counts and Cid does not; on 6 October it is the other way round. The
    // empty date becomes an invalid date and time, which lifts the day filter and gives all three
    // pupils.
    const Case cases[] = {
        {"BoEndedYesterday", {2025, 10, 6}, {"Alva", "Cid"}},
        {"BoOnHisLastDay", {2025, 10, 5}, {"Alva", "Bo"}},
        {"BeforeTheYear", {2025, 8, 14}, {}},
        {"AnyDay", {}, {"Alva", "Bo", "Cid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pupils = FacadeProxy::Call(Nurse(), GetClassPupils, m_3a, c.day.startOfDay(), false);
        EXPECT_EQ(Texts(*pupils, kName), c.pupils);
    }
    // Class 0 counts across the school's classes. On 6 October that is Alva and Cid, so 2.
    auto count = FacadeProxy::Call(Nurse(), CountPupils, 0, Id(QStringLiteral("Ekskolan")), Id(QStringLiteral("2025/26")),
                                   QDateTime(QDate(2025, 10, 6), QTime(0, 0)), false);
    EXPECT_EQ(count->FieldByName(kNumberOfPupils).AsInteger(), 2);
}

TEST_P(ClassAdminPupilsTest, MovingAPupilChangesTheClassOfTheAttendanceForEveryReader)
{
    const int said = AddAttendance(QStringLiteral("Alva"), m_3a, kYearStart, kYearEnd);
    auto row = Attendance(said);
    // A move is an edit of the same attendance, not an end and a new start, so its id stays valid
    // for the reads below.
    row->Edit();
    row->FieldByName(kClassId).SetAsInteger(m_3b);
    row->FieldByName(kGrade).SetAsString(QStringLiteral("3"));
    row->Post();
    // The set holds one changed row, and the save answers 1.
    EXPECT_EQ(FacadeProxy::Call(Nurse(), SavePupilAttendances, *row), 1);
    EXPECT_EQ(PupilsOn(m_3a, kToday), QStringList{});
    EXPECT_EQ(PupilsOn(m_3b, kToday), QStringList{"Alva"});
    EXPECT_EQ(Attendance(said)->FieldByName(kGrade).AsString(), "3");
    // The report's attendance of the patient names the class it moved to.
    auto report = FacadeProxy::Call(Nurse(), ReportFacade::GetSchoolAttendance, Id(QStringLiteral("Alva")));
    EXPECT_EQ(Texts(*report, QStringLiteral("ClassName")), QStringList{"3B"});
}

TEST_P(ClassAdminPupilsTest, AttendancesAreKeptInTheCallersClassesOnly)
{
    const int said = AddAttendance(QStringLiteral("Alva"), m_3a, kYearStart, kYearEnd);
    struct Case {
        const char* name;
        std::function<void(DataSet&)> change;
        FacadeSession session;
        int errorCode;
    };
    // The first two cases reach the same refusal from opposite sides: the nurse may not move a
    // pupil into a foreign class, and the stranger may not touch a row of the nurse's class. An
    // end on the start day is allowed, one day earlier is not.
    const Case cases[] = {
        {"IntoAnotherUnitsClass", [&](DataSet& row) { row.FieldByName(kClassId).SetAsInteger(m_9x); }, Nurse(),
         kNotUnitMemberCode},
        {"ByAnotherUnit", [&](DataSet& row) { row.FieldByName(kGrade).SetAsString(QStringLiteral("4")); }, Stranger(),
         kNotUnitMemberCode},
        {"EndBeforeStart", [&](DataSet& row) { row.FieldByName(kEndDate).SetAsDateTime(kYearStart.addDays(-1).startOfDay()); },
         Nurse(), kPeriodEndsBeforeStartCode},
        {"OneDay", [&](DataSet& row) { row.FieldByName(kEndDate).SetAsDateTime(kYearStart.startOfDay()); }, Nurse(),
         kNoFacadeError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fetched anew for each case, so a refused change does not slip into the next save.
        auto row = Attendance(said);
        row->Edit();
        c.change(*row);
        row->Post();
        EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(c.session, SavePupilAttendances, *row); }), c.errorCode);
    }
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Stranger(), GetPupilAttendance, said); }), kNotUnitMemberCode);
    // Asking for one attendance by id is an error for a stranger, but asking for a pupil's
    // attendances gives an empty list.
    EXPECT_TRUE(FacadeProxy::Call(Stranger(), GetPupilAttendances, Id(QStringLiteral("Alva")), 0)->IsEmpty());
    auto deleted = Attendance(said);
    deleted->Delete();
    // The same marked row is sent twice. The stranger's call must leave the stored row alone, or
    // the nurse's call after it would have nothing to delete.
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Stranger(), DeletePupilAttendance, *deleted); }), kNotUnitMemberCode);
    FacadeProxy::Call(Nurse(), DeletePupilAttendance, *deleted);
    EXPECT_TRUE(Attendance(said)->IsEmpty());
}

TEST_P(ClassAdminPupilsTest, ChangeMarksAreCountedAndResetPerClass)
{
    AddAttendance(QStringLiteral("Alva"), m_3a, kYearStart, kYearEnd);
    AddAttendance(QStringLiteral("Bo"), m_3b, kYearStart, kYearEnd);
    // Sets the marks directly in the table, so the counts do not depend on which saves set them.
    SqlQuery(Db(), QStringLiteral("UPDATE school_attendance SET changed = TRUE")).Exec();
    const int school = Id(QStringLiteral("Ekskolan"));
    const int year = Id(QStringLiteral("2025/26"));
    // The last argument limits the count to marked attendances, and the null date and time leaves
    // the day open. Class 0 stands for all classes of the school and year.
    const auto changed = [&](int classId) {
        return FacadeProxy::Call(Nurse(), CountPupils, classId, school, year, QDateTime(), true)
            ->FieldByName(kNumberOfPupils)
            .AsInteger();
    };
    EXPECT_EQ(changed(0), 2);
    EXPECT_EQ(Texts(*FacadeProxy::Call(Nurse(), GetClasses, year, school, true), kName), (QStringList{"3A", "3B"}));
    // Clearing 3A must leave Bo's mark in 3B, so the total falls from 2 to 1 and GetClasses, asked
    // for changed classes, drops 3A.
    FacadeProxy::Call(Nurse(), ResetChanges, m_3a, school, year);
    EXPECT_EQ(changed(m_3a), 0);
    EXPECT_EQ(changed(m_3b), 1);
    EXPECT_EQ(Texts(*FacadeProxy::Call(Nurse(), GetClasses, year, school, true), kName), QStringList{"3B"});
    FacadeProxy::Call(Nurse(), ResetChanges, 0, school, year);
    EXPECT_EQ(changed(0), 0);
}

TEST_P(ClassAdminPupilsTest, MentorPeriodsAreUniqueByPupilMentorAndStartDay)
{
    AddAttendance(QStringLiteral("Alva"), m_3a, kYearStart, kYearEnd);
    // The period the first case collides with.
    SaveMentor(QStringLiteral("Alva"), QStringLiteral("Lena Lind"), kYearStart, kYearEnd);
    struct Case {
        const char* name;
        const char* pupil;
        const char* person;
        QDate starts;
        QDate ends;
        int errorCode;
    };
    // Uniqueness looks at the start day, not at overlap: a period from 8 January 2026 is accepted
    // although the first one with the same mentor runs until 12 June. Bo has no attendance here,
    // so no class ties him to the nurse's unit.
    const Case cases[] = {
        {"SameMentorAndStart", "Alva", "Lena Lind", kYearStart, {}, kMentorPeriodExistsCode},
        {"SameMentorLaterStart", "Alva", "Lena Lind", {2026, 1, 8}, {}, kNoFacadeError},
        {"EndsOnItsStartDay", "Alva", "Olle Ek", kYearStart, kYearStart, kNoFacadeError},
        {"EndsBeforeItStarts", "Alva", "Per Persson", kYearStart, kYearStart.addDays(-1), kPeriodEndsBeforeStartCode},
        {"PupilOfNoClass", "Bo", "Lena Lind", kYearStart, {}, kNotUnitMemberCode},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FacadeErrorCodeOf(
                      [&] { SaveMentor(QString::fromLatin1(c.pupil), QString::fromLatin1(c.person), c.starts, c.ends); }),
                  c.errorCode);
    }
    auto mentors = FacadeProxy::Call(Nurse(), GetPupilMentors, Id(QStringLiteral("Alva")));
    // Three periods are stored: the one saved first and the two accepted cases.
    EXPECT_EQ(Texts(*mentors, kName), (QStringList{"Olle Ek", "Lena Lind", "Lena Lind"}));
    // The stored start is midnight and the call asks for 13:00, so the period is found by day and
    // not by exact time.
    auto one = FacadeProxy::Call(Nurse(), GetPupilMentor, Id(QStringLiteral("Alva")), Id(QStringLiteral("Lena Lind")),
                                 QDateTime(kYearStart, QTime(13, 0)));
    ASSERT_EQ(one->RecordCount(), 1);
    // The end date tells this period from the open one that Lena Lind also has with Alva.
    EXPECT_EQ(one->FieldByName(kEndDate).AsDateTime().date(), kYearEnd);
    one->Delete();
    FacadeProxy::Call(Nurse(), DeletePupilMentor, *one);
    EXPECT_EQ(FacadeProxy::Call(Nurse(), GetPupilMentors, Id(QStringLiteral("Alva")))->RecordCount(), 2);
    EXPECT_EQ(FacadeErrorCodeOf([&] { FacadeProxy::Call(Stranger(), GetPupilMentors, Id(QStringLiteral("Alva"))); }),
              kNotUnitMemberCode)
        << "a pupil of no class of the caller's units";
}

TEST_P(ClassAdminPupilsTest, AContactIsAPersonOfTheSchoolOncePerClass)
{
    SaveContact(Nurse(), m_3a, QStringLiteral("Lena Lind"));
    struct Case {
        const char* name;
        FacadeSession session;
        int classId;
        const char* person;
        int errorCode;
    };
    // Twice runs against the contact saved above. A person of another address is reported as not
    // existing, not as forbidden.
    const Case cases[] = {
        {"Twice", Nurse(), m_3a, "Lena Lind", kContactExistsCode},
        {"PersonOfAnotherAddress", Nurse(), m_3a, "Per Persson", kNoSuchPersonCode},
        {"ClassOfAnotherUnit", Stranger(), m_3a, "Olle Ek", kNotUnitMemberCode},
        {"SecondContact", Nurse(), m_3a, "Olle Ek", kNoFacadeError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FacadeErrorCodeOf([&] { SaveContact(c.session, c.classId, QString::fromLatin1(c.person)); }), c.errorCode);
    }
    auto contacts = FacadeProxy::Call(Nurse(), GetClassContacts, m_3a);
    EXPECT_EQ(Texts(*contacts, kName), (QStringList{"Lena Lind", "Olle Ek"}));
    // The title belongs to the person and is not the description given to the contact.
    EXPECT_EQ(Texts(*contacts, kTitle), (QStringList{"Lärare", "Lärare"}));
    auto one = FacadeProxy::Call(Nurse(), GetClassContact, m_3a, Id(QStringLiteral("Olle Ek")));
    ASSERT_EQ(one->RecordCount(), 1);
    one->Delete();
    FacadeProxy::Call(Nurse(), DeleteClassContact, *one);
    EXPECT_EQ(Texts(*FacadeProxy::Call(Nurse(), GetClassContacts, m_3a), kName), QStringList{"Lena Lind"});
}

TEST_P(ClassAdminPupilsTest, AContactsPupilsAreHisMenteesOfTheClassInItsYear)
{
    // Each pupil has Lena Lind as mentor, and Bo and Cid each miss one further condition: Bo's
    // period lies outside the year of the class, and Cid attends 3B. That leaves Alva.
    AddAttendance(QStringLiteral("Alva"), m_3a, kYearStart, kYearEnd);
    AddAttendance(QStringLiteral("Bo"), m_3a, kYearStart, kYearEnd);
    AddAttendance(QStringLiteral("Cid"), m_3b, kYearStart, kYearEnd);
    SaveMentor(QStringLiteral("Alva"), QStringLiteral("Lena Lind"), kYearStart, kYearEnd);
    SaveMentor(QStringLiteral("Bo"), QStringLiteral("Lena Lind"), {2023, 8, 15}, {2024, 6, 14}); // an earlier year
    SaveMentor(QStringLiteral("Cid"), QStringLiteral("Lena Lind"), kYearStart, kYearEnd);        // another class
    auto pupils = FacadeProxy::Call(Nurse(), GetContactPupils, Id(QStringLiteral("Lena Lind")), m_3a);
    EXPECT_EQ(Texts(*pupils, kPatientID), QStringList{QString::number(Id(QStringLiteral("Alva")))});
}

// Runs every test above once per backend, with the backend in the test's name.
INSTANTIATE_TEST_SUITE_P(Backends, ClassAdminPupilsTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
