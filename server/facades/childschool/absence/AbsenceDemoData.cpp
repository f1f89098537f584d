/*
 * Adds demo absences for two pupils who must already be in the database with school attendances.
 * The terms for causes and reporters are ensured first, because the absences refer to them by
 * position. Each pupil then gets the absences of the table, tied to the latest or the earliest
 * attendance, and one pupil also gets an absence without any attendance. Rows go in through
 * DemoWriter's Ensure, which is given a query for an existing row along with each insert.
 */
#include "AbsenceDemoData.h"

#include "Clock.h"
#include "DataSetValue.h"
#include "DemoWriter.h"
#include "SqlQuery.h"

#include <QDate>
#include <QVariantHash>

#include <algorithm>
#include <iterator>

namespace qor {

namespace {

const char* const kBjorn = "201509014419";
const char* const kElsa = "201603122381";

// The position of a name matters: the absences below point to it by index, and its sort order is
// that index plus one. A name put in the middle would shift the absences that point past it.
const char* const kCauses[] = {"Illness", "Doctor's visit", "Dentist", "Holiday", "Unexplained"};
const char* const kReporters[] = {"Parent", "Pupil", "Teacher", "School nurse"};

// An absence of one attendance: its first day counted from today (this year's attendance) or
// from the attendance's first day (last year's), clamped into the attendance.
struct DemoAbsence {
    const char* pupil; // code number
    bool thisYear;
    // May be negative for this year: -20 is twenty days ago, 0 today and 10 a day still to come.
    int firstDay;
    int days; // 0: still open
    // An index into kCauses, as reporter is into kReporters; both must stay within their arrays.
    int cause;
    int reporter;
    int hours;
    const char* comment;
};

const DemoAbsence kAbsences[] = {
    {kBjorn, true, -20, 3, 0, 0, 18, "Influenza"},
    {kBjorn, true, 0, 0, 1, 1, 2, ""},
    {kBjorn, true, 10, 1, 2, 0, 3, "Check-up at the dental clinic"},
    {kBjorn, false, 30, 3, 0, 0, 20, ""},
    {kBjorn, false, 120, 1, 3, 0, 6, "Family journey"},
    {kElsa, true, -6, 2, 0, 2, 12, "Called in by the school nurse"},
};

struct DemoAttendance {
    QVariant id;
    QDate starts;
    QDate ends;

    // std::clamp needs starts to be no later than ends. For an attendance from 20 August to 10
    // June, a day in July after it becomes 10 June.
    QDate Clamped(const QDate& day) const { return std::clamp(day, starts, ends); }
};

// The order by start date is what makes first() the earliest and last() the latest attendance for
// the caller.
QList<DemoAttendance> PupilAttendances(Database& database, const QVariant& pupilId)
{
    SqlQuery query(database, QStringLiteral("SELECT attendance_id, start_date, end_date FROM school_attendance "
                                            "WHERE patient_id = :pupil ORDER BY start_date"));
    query.Bind(QStringLiteral("pupil"), pupilId).Exec();
    QList<DemoAttendance> attendances;
    while (query.Next())
        attendances.append({query.Value(0), FromWallClockMs(query.Value(1).toLongLong()).date(),
                            FromWallClockMs(query.Value(2).toLongLong()).date()});
    return attendances;
}

// Returns the term ids in the order of the names, so that one index serves for both the name and
// its id.
QList<QVariant> EnsureTermList(DemoWriter& rows, int list, const auto& names)
{
    QList<QVariant> ids;
    int order = 0;
    for (const char* name : names) {
        const QVariant termId = rows.EnsureTerm(QString::fromUtf8(name));
        // The order is counted up for existing terms too, so the third name gets 3 even if the
        // first two were already listed.
        rows.Ensure(QStringLiteral("SELECT term_id FROM absence_terms WHERE list = :list AND term_id = :term"),
                    QStringLiteral("INSERT INTO absence_terms (list, term_id, sort_order) VALUES (:list, :term, :order)"),
                    {{QStringLiteral("list"), list}, {QStringLiteral("term"), termId}, {QStringLiteral("order"), ++order}});
        ids << termId;
    }
    return ids;
}

struct DemoTerms {
    QList<QVariant> causes;
    QList<QVariant> reporters;
};

// An absence is recognised by its attendance and start date. If clamping moves two entries of the
// table onto the same day, the first one is kept and the second finds it there.
void AddAbsence(DemoWriter& rows, const QVariant& pupilId, const DemoAttendance& attendance, const DemoAbsence& demo,
                const DemoTerms& terms)
{
    // Counts from today or from the first day of the attendance: 30 with an attendance starting on
    // 20 August gives 19 September.
    const QDate from = demo.thisYear ? Today().addDays(demo.firstDay) : attendance.starts.addDays(demo.firstDay);
    const QDate starts = attendance.Clamped(from);
    // The first day counts as one of the days, so three days from 1 March end on 3 March. Zero
    // days gives a null end, an absence still open. The end is clamped as well, since a start near
    // the end of the attendance could otherwise run past it.
    const QVariant ends = demo.days == 0 ? QVariant() : QVariant(attendance.Clamped(starts.addDays(demo.days - 1)).startOfDay());
    rows.Ensure(QStringLiteral("SELECT school_absence_id FROM school_absences WHERE attendance_id = :said "
                               "AND start_date = :starts"),
                QStringLiteral("INSERT INTO school_absences (attendance_id, patient_id, start_date, end_date, cause, "
                               "cause_text, reported_by, reported_by_text, comment, hours) VALUES (:said, :pupil, "
                               ":starts, :ends, :cause, :causetext, :reporter, :reportertext, :comment, :hours)"),
                {{QStringLiteral("said"), attendance.id},
                 {QStringLiteral("pupil"), pupilId},
                 {QStringLiteral("starts"), starts.startOfDay()},
                 {QStringLiteral("ends"), ends},
                 {QStringLiteral("cause"), terms.causes[demo.cause]},
                 {QStringLiteral("causetext"), QString::fromUtf8(kCauses[demo.cause])},
                 {QStringLiteral("reporter"), terms.reporters[demo.reporter]},
                 {QStringLiteral("reportertext"), QString::fromUtf8(kReporters[demo.reporter])},
                 {QStringLiteral("comment"), QString::fromUtf8(demo.comment)},
                 {QStringLiteral("hours"), demo.hours}});
}

// An absence another system reported, before the pupil's first attendance here.
void AddImportedAbsence(DemoWriter& rows, const QVariant& pupilId, const DemoAttendance& first)
{
    // Lies forty days before the earliest attendance, so it falls outside that and any later one;
    // a start on 20 August 2023 gives 11 July 2023.
    const QDate starts = first.starts.addDays(-40);
    // The insert leaves out attendance_id, which stays null as the query expects. With no
    // attendance to take them from, the school year, class and school are written as text, and so
    // are the cause and the reporter. The year name is made from the start: 2023 gives "2022/23",
    // and the padding keeps 2009 as "2008/09".
    rows.Ensure(QStringLiteral("SELECT school_absence_id FROM school_absences WHERE patient_id = :pupil "
                               "AND attendance_id IS NULL AND start_date = :starts"),
                QStringLiteral("INSERT INTO school_absences (patient_id, start_date, end_date, cause_text, "
                               "reported_by_text, hours, school_year_name, class_name, school_name) VALUES (:pupil, "
                               ":starts, :ends, :causetext, :reportertext, :hours, :year, :class, :school)"),
                {{QStringLiteral("pupil"), pupilId},
                 {QStringLiteral("starts"), starts.startOfDay()},
                 {QStringLiteral("ends"), starts.addDays(1).startOfDay()},
                 {QStringLiteral("causetext"), QStringLiteral("Illness")},
                 {QStringLiteral("reportertext"), QStringLiteral("Parent")},
                 {QStringLiteral("hours"), 12},
                 {QStringLiteral("year"),
                  QStringLiteral("%1/%2").arg(starts.year() - 1).arg(starts.year() % 100, 2, 10, QLatin1Char('0'))},
                 {QStringLiteral("class"), QStringLiteral("1B")},
                 {QStringLiteral("school"), QStringLiteral("Ekbackens skola")}});
}

} // namespace

int AddAbsenceDemoData(Database& database)
{
    DemoWriter rows(database);
    // The list numbers 1 and 2 keep causes and reporters apart in absence_terms, and AddAbsence
    // relies on both being complete.
    const DemoTerms terms{EnsureTermList(rows, 1, kCauses), EnsureTermList(rows, 2, kReporters)};
    for (const char* pupil : {kBjorn, kElsa}) {
        const QVariant pupilId = rows.Find(QStringLiteral("SELECT patient_id FROM patients WHERE code_number = :code"),
                                           {{QStringLiteral("code"), QString::fromLatin1(pupil)}});
        // A pupil who is not found is treated like one without attendances and skipped below,
        // which also keeps first() and last() from being called on an empty list.
        const QList<DemoAttendance> attendances = pupilId.isNull() ? QList<DemoAttendance>()
                                                                   : PupilAttendances(database, pupilId);
        if (attendances.isEmpty())
            continue;
        // The code numbers are wrapped to compare their characters; two plain char pointers would
        // be compared by address. A pupil with a single attendance gets the absences of both years
        // on it, as first() and last() are then the same.
        for (const DemoAbsence& demo : kAbsences)
            if (QLatin1String(demo.pupil) == QLatin1String(pupil))
                AddAbsence(rows, pupilId, demo.thisYear ? attendances.last() : attendances.first(), demo, terms);
        if (QLatin1String(pupil) == QLatin1String(kBjorn))
            AddImportedAbsence(rows, pupilId, attendances.first());
    }
    return rows.Added();
}

} // namespace qor
