/*
 * Runs the absence operations through FacadeProxy and checks what is stored, listed and refused.
 * Each test starts in the world AbsenceWorld builds, writes absences with SaveNew or
 * AddImportedAbsence, and reads them back as Anna of Norrby or Bo of Söderby. Refusals arrive as
 * EOleException, and ErrorCodeOf turns them into codes that compare like plain values. Expected
 * dates and totals rest on the fixture's school year and on its today, 2025-03-10.
 */
#include "AbsenceFacade.h"
#include "AbsenceFacadeOperations.h"
#include "AbsenceServer.h"
#include "DataSetField.h"
#include "FacadeErrors.h"
#include "FacadeProxy.h"
#include "FacadeError.h"
#include "SqlQuery.h"

#include <functional>

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace AbsenceFacade;
using namespace AbsenceFacade::Fields;

// Stands for a call that threw nothing, so a wrongly accepted call shows up as 0 against the
// expected code.
constexpr int kNoError = 0;

class AbsenceFacadeTest : public test::AbsenceWorld {
protected:
    // Runs the call and reduces its outcome to one number: the facade's code for an EOleException,
    // kNoError when it returns. Any other exception passes through and fails the test.
    static int ErrorCodeOf(const std::function<void()>& call)
    {
        try {
            call();
        } catch (const EOleException& error) {
            return FacadeErrorCode(error.ErrorCode());
        }
        return kNoError;
    }

    // Counts straight in the table, past the facade's unit filter, so imported absences and those
    // of both units are included.
    int StoredCount() { return SqlQuery(Db(), QStringLiteral("SELECT COUNT(*) FROM school_absences")).ExecScalar().toInt(); }

    // Each row as "start..end" (ISO dates, end empty while open).
    static QStringList Spans(DataSet& rows)
    {
        QStringList spans;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            const Field& ends = rows.FieldByName(kEndDate);
            // + binds tighter than <<, so each row adds one string. Times are dropped: 3 to 5
            // February 2025 reads "2025-02-03..2025-02-05", an open absence "2025-02-03..".
            spans << rows.FieldByName(kStartDate).AsDateTime().date().toString(Qt::ISODate) + QStringLiteral("..") +
                         (ends.IsNull() ? QString() : ends.AsDateTime().date().toString(Qt::ISODate));
        }
        return spans;
    }

    // The stored absence with its fields changed by edit, saved in the session.
    int SaveChanged(const FacadeSession& session, int absenceId, const std::function<void(DataSet&)>& edit)
    {
        // Read in the same session that saves, so that session must be able to see the absence; Bo
        // can use this on an imported absence but not on one of Norrby's.
        const FacadeDataSet row = FacadeProxy::Call(session, GetAbsence, absenceId);
        row->First();
        row->Edit();
        edit(*row);
        row->Post();
        return FacadeProxy::Call(session, SaveAbsence, *row);
    }

    void Delete(const FacadeSession& session, int absenceId)
    {
        // Read as Anna whatever session deletes. Bo gets no row for a Norrby absence, so reading
        // in his session would leave nothing to delete, and the refusal under test would not come
        // from DeleteAbsence.
        const FacadeDataSet row = FacadeProxy::Call(Anna(), GetAbsence, absenceId);
        row->First();
        row->Delete();
        FacadeProxy::Call(session, DeleteAbsence, *row);
    }
};

TEST_P(AbsenceFacadeTest, ASavedAbsenceKeepsItsValuesWithThePupilOfItsAttendanceAndTheNamesOfItsClass)
{
    // The pupil is never passed: SaveNew sends the attendance, and patient, name, class, school
    // and school year must come back from it. The blanks and line break around the comment show
    // that it is trimmed.
    const int id = SaveNew(Anna(), {.said = m_bjornIn3B,
                                    .starts = {2025, 2, 3},
                                    .ends = {2025, 2, 5},
                                    .hours = 14,
                                    .cause = m_illness,
                                    .comment = QStringLiteral("  Fever \n")});
    ASSERT_GT(id, 0);
    const auto row = Absence(id);
    ASSERT_EQ(row->RecordCount(), 1);
    EXPECT_EQ(row->FieldByName(kSchoolAbsenceId).AsInteger(), id);
    EXPECT_EQ(row->FieldByName(kSaid).AsInteger(), m_bjornIn3B);
    EXPECT_EQ(row->FieldByName(kPatientId).AsInteger(), m_bjorn);
    EXPECT_EQ(row->FieldByName(kStartDate).AsDateTime(), QDate(2025, 2, 3).startOfDay());
    EXPECT_EQ(row->FieldByName(kEndDate).AsDateTime(), QDate(2025, 2, 5).startOfDay());
    EXPECT_EQ(row->FieldByName(kCause).AsInteger(), m_illness);
    EXPECT_EQ(row->FieldByName(kCauseText).AsString(), "Illness");
    EXPECT_TRUE(row->FieldByName(kReportedBy).IsNull());
    EXPECT_EQ(row->FieldByName(kHours).AsInteger(), 14);
    EXPECT_EQ(row->FieldByName(QStringLiteral("comment")).AsString(), "Fever");
    EXPECT_EQ(row->FieldByName(kName).AsString(), "Björn Lindqvist");
    EXPECT_EQ(row->FieldByName(kCodeNumber).AsString(), "201509014419");
    EXPECT_EQ(row->FieldByName(kSchoolYear).AsString(), "2024/25");
    EXPECT_EQ(row->FieldByName(kClass).AsString(), "3B");
    EXPECT_EQ(row->FieldByName(kSchool).AsString(), "Norrbyskolan");
}

TEST_P(AbsenceFacadeTest, ARefusedAbsenceStoresNothing)
{
    // This absence is the baseline of the count below and the one whose start day the duplicate
    // case takes again.
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 1, 20}});
    const int otherUnitsAttendance = m_claraIn5C;
    struct Case {
        const char* what;
        test::AbsenceValues values;
        int code;
    };
    // Each case breaks one rule, so its code shows which check answered. The boundary cases miss
    // by a single day: 2024-08-14 and 2025-06-14 against an attendance of 2024-08-15 to
    // 2025-06-13. m_parent is a stored term, but in the reporters' list, not the causes'.
    const Case cases[] = {
        {"no attendance", {.said = 0, .starts = {2025, 2, 3}}, kAbsenceAttendanceMissingCode},
        {"an attendance that does not exist", {.said = 9999, .starts = {2025, 2, 3}}, kAbsenceAttendanceMissingCode},
        {"another unit's attendance", {.said = otherUnitsAttendance, .starts = {2025, 2, 3}}, kNotUnitMemberCode},
        {"ends before it starts", {.said = m_bjornIn3B, .starts = {2025, 2, 3}, .ends = {2025, 2, 2}}, kAbsenceDatesReversedCode},
        {"starts before the attendance",
         {.said = m_bjornIn3B, .starts = kYearStarts.addDays(-1)},
         kAbsenceStartOutsideAttendanceCode},
        {"starts after the attendance",
         {.said = m_bjornIn3B, .starts = kYearEnds.addDays(1)},
         kAbsenceStartOutsideAttendanceCode},
        {"ends after the attendance",
         {.said = m_bjornIn3B, .starts = {2025, 6, 12}, .ends = kYearEnds.addDays(1)},
         kAbsenceEndOutsideAttendanceCode},
        {"the same start day again",
         {.said = m_bjornIn3B, .starts = {2025, 1, 20}, .ends = {2025, 1, 22}},
         kAbsenceDuplicateStartCode},
        {"too many hours", {.said = m_bjornIn3B, .starts = {2025, 2, 3}, .hours = 1000}, kAbsenceHoursRangeCode},
        {"a reporter as cause", {.said = m_bjornIn3B, .starts = {2025, 2, 3}, .cause = m_parent}, kAbsenceTermNotListedCode},
    };
    for (const Case& refused : cases) {
        EXPECT_EQ(ErrorCodeOf([&] { SaveNew(Anna(), refused.values); }), refused.code) << refused.what;
        EXPECT_EQ(StoredCount(), 1) << refused.what;
    }
}

TEST_P(AbsenceFacadeTest, TheAttendancesFirstAndLastDayBoundAnAbsenceAndAnOpenOneChecksOnlyItsStart)
{
    EXPECT_GT(SaveNew(Anna(), {.said = m_bjornIn3B, .starts = kYearStarts, .ends = kYearStarts}), 0);
    EXPECT_GT(SaveNew(Anna(), {.said = m_bjornIn3B, .starts = kYearEnds.addDays(-2), .ends = kYearEnds}), 0);
    // Open and starting on 2025-06-13, the last day of the absence saved before it. The overlap is
    // accepted, because the duplicate check compares start days.
    EXPECT_GT(SaveNew(Anna(), {.said = m_bjornIn3B, .starts = kYearEnds}), 0);
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetPatientAbsences, m_bjorn);
    EXPECT_EQ(Spans(*rows), (QStringList{"2025-06-13..", "2025-06-11..2025-06-13", "2024-08-15..2024-08-15"})) << "newest first";
}

TEST_P(AbsenceFacadeTest, AChangedAbsenceMayKeepItsStartDayButNotTakeAnothersOne)
{
    const int first = SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 1, 20}});
    const int second = SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}});
    EXPECT_EQ(SaveChanged(Anna(), first, [](DataSet& row) { row.FieldByName(kHours).SetAsInteger(4); }), first);
    EXPECT_EQ(Absence(first)->FieldByName(kHours).AsInteger(), 4);

    EXPECT_EQ(ErrorCodeOf([&] {
                  SaveChanged(Anna(), second, [](DataSet& row) {
                      // The stored start is midnight, this one 13:00 on the same day, so a
                      // comparison of full timestamps would let it through.
                      row.FieldByName(kStartDate).SetAsDateTime(QDateTime(QDate(2025, 1, 20), QTime(13, 0)));
                  });
              }),
              kAbsenceDuplicateStartCode)
        << "the day counts, not the time";
    EXPECT_EQ(Absence(second)->FieldByName(kStartDate).AsDateTime().date(), QDate(2025, 2, 3));
}

TEST_P(AbsenceFacadeTest, AnotherUnitNeitherSeesNorWritesTheUnitsAbsences)
{
    const int bjorns = SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}});
    const int imported = AddImportedAbsence(m_bjorn, QDate(2024, 5, 2), QStringLiteral("2023/24"));
    // Bo's list leaves out Björn's Norrby absence without an error and keeps the imported one,
    // which hangs on no attendance.
    const FacadeDataSet seenByBo = FacadeProxy::Call(Bo(), GetPatientAbsences, m_bjorn);
    EXPECT_EQ(Spans(*seenByBo), QStringList{"2024-05-02..2024-05-02"}) << "imported absences are seen by every unit";
    // Another unit's absence read by id gives an empty dataset, whereas asking by class or
    // attendance below is refused with a code.
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetAbsence, bjorns)->RecordCount(), 0);
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetAbsence, imported)->RecordCount(), 1);
    EXPECT_EQ(ErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetClassAbsences, m_class3B, kToday); }), kNotUnitMemberCode);
    EXPECT_EQ(ErrorCodeOf([&] { FacadeProxy::Call(Bo(), GetAbsencesByStartDate, m_bjornIn3B, QDate(2025, 2, 3)); }),
              kNotUnitMemberCode);
    // Bo can read the imported absence, so this refusal comes from the save itself.
    EXPECT_EQ(ErrorCodeOf([&] { SaveChanged(Bo(), imported, [](DataSet& row) { row.FieldByName(kHours).SetAsInteger(1); }); }),
              kAbsenceImportedCode);
    EXPECT_EQ(ErrorCodeOf([&] { Delete(Bo(), bjorns); }), kNotUnitMemberCode);
    EXPECT_EQ(StoredCount(), 2);
}

TEST_P(AbsenceFacadeTest, DeletingRemovesTheAbsenceAndRefusesImportedAndMissingOnes)
{
    const int kept = SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}});
    const int deleted = SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 10}});
    const int imported = AddImportedAbsence(m_bjorn, QDate(2024, 5, 2), QStringLiteral("2023/24"));
    Delete(Anna(), deleted);
    EXPECT_EQ(Absence(deleted)->RecordCount(), 0);
    EXPECT_EQ(Absence(kept)->RecordCount(), 1);
    EXPECT_EQ(ErrorCodeOf([&] { Delete(Anna(), imported); }), kAbsenceImportedCode);

    // The row is read once and sent twice: the first call deletes it, the second finds nothing
    // left and must say so instead of passing silently.
    const FacadeDataSet stale = FacadeProxy::Call(Anna(), GetAbsence, kept);
    stale->First();
    stale->Delete();
    FacadeProxy::Call(Anna(), DeleteAbsence, *stale);
    EXPECT_EQ(ErrorCodeOf([&] { FacadeProxy::Call(Anna(), DeleteAbsence, *stale); }), kAbsenceMissingCode);
    EXPECT_EQ(StoredCount(), 1);
}

TEST_P(AbsenceFacadeTest, AClassListsTheAbsencesOfTheAttendancesRunningOnTheDayByPupil)
{
    // Saved in neither name nor date order, so the expected list proves the sorting by pupil and
    // then start day. Alva's March absence ended before kToday and is still listed: the day
    // selects attendances, not absences.
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}});
    SaveNew(Anna(), {.said = m_alvaIn3B, .starts = {2025, 3, 1}, .ends = {2025, 3, 4}});
    SaveNew(Anna(), {.said = m_alvaIn3B, .starts = {2024, 9, 1}});
    SaveNew(Bo(), {.said = m_claraIn5C, .starts = {2025, 2, 3}});
    const FacadeDataSet rows = FacadeProxy::Call(Anna(), GetClassAbsences, m_class3B, kToday);
    QStringList listed;
    for (rows->First(); !rows->Eof(); rows->Next())
        listed << rows->FieldByName(kName).AsString() + u' ' +
                      rows->FieldByName(kStartDate).AsDateTime().date().toString(Qt::ISODate) + u' ' +
                      rows->FieldByName(kClassName).AsString() + u' ' + rows->FieldByName(kSchoolName).AsString() + u' ' +
                      rows->FieldByName(kSchoolYearName).AsString();
    EXPECT_EQ(listed, (QStringList{"Alva Berg 2024-09-01 3B Norrbyskolan 2024/25", "Alva Berg 2025-03-01 3B Norrbyskolan 2024/25",
                                   "Björn Lindqvist 2025-02-03 3B Norrbyskolan 2024/25"}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetClassAbsences, m_class3B, kYearEnds.addDays(1))->RecordCount(), 0)
        << "a day after the attendances";

    // Class 4A has no attendance and no absence here, yet it is listed; what counts is that the
    // day falls in the school year of the class.
    const FacadeDataSet classes = FacadeProxy::Call(Anna(), GetSchoolAbsenceClasses, m_norrbyskolan, kToday);
    QStringList names;
    for (classes->First(); !classes->Eof(); classes->Next())
        names << classes->FieldByName(kClassName).AsString() + u'=' + classes->FieldByName(kClassId).AsString();
    EXPECT_EQ(names, (QStringList{QStringLiteral("3B=%1").arg(m_class3B), QStringLiteral("4A=%1").arg(m_class4A)}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetSchoolAbsenceClasses, m_norrbyskolan, kYearStarts.addDays(-1))->RecordCount(), 0)
        << "before the school year";
    EXPECT_EQ(FacadeProxy::Call(Bo(), GetSchoolAbsenceClasses, m_norrbyskolan, kToday)->RecordCount(), 0)
        << "Söderby keeps no class there";
}

TEST_P(AbsenceFacadeTest, AnAbsenceIsFoundByItsAttendanceAndStartDay)
{
    const int id = SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}});
    SaveNew(Anna(), {.said = m_alvaIn3B, .starts = {2025, 2, 3}});
    const FacadeDataSet found = FacadeProxy::Call(Anna(), GetAbsencesByStartDate, m_bjornIn3B, QDate(2025, 2, 3));
    ASSERT_EQ(found->RecordCount(), 1);
    found->First();
    EXPECT_EQ(found->FieldByName(kSchoolAbsenceId).AsInteger(), id);
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetAbsencesByStartDate, m_bjornIn3B, QDate(2025, 2, 4))->RecordCount(), 0);
}

TEST_P(AbsenceFacadeTest, SchoolYearTotalsCountTheDaysAndHoursOfEachYear)
{
    // 2024/25 adds up to 6 days: 3 for 3 to 5 February, 2 for the open absence from 9 March to
    // today, 10 March, and 1 for the one not begun. Hours are 14 + 3 = 17; an absence without
    // hours adds none.
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = {2025, 2, 3}, .ends = {2025, 2, 5}, .hours = 14});
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = kToday.addDays(-1), .hours = 3}); // open: until today
    SaveNew(Anna(), {.said = m_bjornIn3B, .starts = kToday.addDays(7)});              // not begun: its first day
    // Gives 2023/24 its single day. No hours are stored for it, so the total is null and prints as
    // "-" rather than 0.
    AddImportedAbsence(m_bjorn, QDate(2024, 5, 2), QStringLiteral("2023/24"));
    const FacadeDataSet totals = FacadeProxy::Call(Anna(), GetSchoolYearTotals, m_bjorn);
    QStringList lines;
    for (totals->First(); !totals->Eof(); totals->Next())
        lines << totals->FieldByName(kName).AsString() + u' ' + totals->FieldByName(kCount).AsString() + u' ' +
                     (totals->FieldByName(kHours).IsNull() ? QStringLiteral("-") : totals->FieldByName(kHours).AsString());
    EXPECT_EQ(lines, (QStringList{"2023/24 1 -", "2024/25 6 17"}));
    EXPECT_EQ(FacadeProxy::Call(Anna(), GetSchoolYearTotals, m_alva)->RecordCount(), 0);
}

TEST_P(AbsenceFacadeTest, TheTermListsComeInTheirOrder)
{
    const FacadeDataSet causes = FacadeProxy::Call(Anna(), GetCauseTerms);
    QStringList names;
    for (causes->First(); !causes->Eof(); causes->Next())
        names << causes->FieldByName(kTermName).AsString() + u'=' + causes->FieldByName(kTermId).AsString();
    // Sorted by the order given to AddTerm, 1 for Illness and 2 for Dentist; by name Dentist would
    // lead.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Illness=%1").arg(m_illness), QStringLiteral("Dentist=%1").arg(m_dentist)}));
    const FacadeDataSet reporters = FacadeProxy::Call(Anna(), GetReportedByTerms);
    ASSERT_EQ(reporters->RecordCount(), 1);
    reporters->First();
    EXPECT_EQ(reporters->FieldByName(kTermId).AsInteger(), m_parent);
}

// Runs each test once per backend. gtest has no parameters for a TEST_P suite until it is
// instantiated, so the tests would not run without this.
INSTANTIATE_TEST_SUITE_P(Backends, AbsenceFacadeTest, ::testing::ValuesIn(test::AllBackends()), test::BackendParamName);

} // namespace
} // namespace qor
