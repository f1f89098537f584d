/*
 * Checks the parts of group appointment planning that need neither a database nor a window: the
 * appointments document, the collision rule, the rounded start, the repeat dates and the times of
 * an occasion. The inputs are fixed dates and times, so the results do not depend on the day of
 * the run. Two of the tests run a table of cases and print the name of the one that fails.
 */
#include "GrAppointmentData.h"
#include "GroupAppointmentPlan.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace qor {
namespace {

QDateTime OccasionAt(int hour, int minute)
{
    return QDateTime(QDate(2009, 3, 2), QTime(hour, minute));
}

TEST(GrAppointmentsDocumentTest, WritesOneElementPerParticipantAndOccasionInTheOrderAdded)
{
    EXPECT_EQ(TGrAppointmentsDocument().Text(), QStringLiteral("<GrAppointments></GrAppointments>"));

    TGrAppointmentsDocument document;
    for (const int user : {7, 9})
        for (const QDateTime& start : {OccasionAt(10, 30), OccasionAt(12, 0), OccasionAt(14, 15)})
            document.AddUser(user, start, 45);
    document.AddResource(3, OccasionAt(10, 30), 45);
    // Each element's path and text, in document order.
    QStringList written;
    // Works as a stack: a start tag pushes its name and an end tag pops it, so a text is recorded
    // with the elements open around it.
    QStringList path;
    QXmlStreamReader reader(document.Text());
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            path << reader.name().toString();
        else if (reader.isEndElement())
            path.removeLast();
        else if (reader.isCharacters() && !reader.isWhitespace())
            written << path.join(u'/') + u'=' + reader.text().toString();
    }
    // The reader also reports its end after malformed XML, so without this check a broken document
    // would look like a short one.
    ASSERT_FALSE(reader.hasError());
    // Two users at three times and one resource at one time make 7 elements, each with an ID, a
    // start and a duration: 7 * 3 = 21.
    ASSERT_EQ(written.size(), 21);
    EXPECT_EQ(written.mid(0, 3),
              (QStringList{"GrAppointments/User/ID=7", "GrAppointments/User/Occasion/AppStart=2009-03-02T10:30:00.000",
                           "GrAppointments/User/Occasion/Duration=45"}));
    // An element fills three entries, so entry 4 is the start of user 7's second occasion, user 9
    // begins at 3 * 3 = 9 and the resource at 6 * 3 = 18.
    EXPECT_EQ(written[4], QStringLiteral("GrAppointments/User/Occasion/AppStart=2009-03-02T12:00:00.000"));
    EXPECT_EQ(written[9], QStringLiteral("GrAppointments/User/ID=9"));
    EXPECT_EQ(written[18], QStringLiteral("GrAppointments/Resource/ID=3"));
    EXPECT_FALSE(document.Text().startsWith(QStringLiteral("<?xml"))) << "no declaration";
}

TEST(GroupAppointmentPlanTest, AnOccasionCollidesWithEveryBookingItShares)
{
    struct Case {
        const char* name;
        QDateTime busyStart;
        QDateTime busyStop;
        bool collides;
    };
    // The occasion runs from 10:00 to 10:30.
    const Case cases[] = {
        {"EndsWhenItStarts", OccasionAt(9, 0), OccasionAt(10, 0), true},
        {"StartsWhenItEnds", OccasionAt(10, 30), OccasionAt(11, 0), true},
        {"Inside", OccasionAt(10, 5), OccasionAt(10, 10), true},
        {"SpansTheWholeOccasion", OccasionAt(8, 0), OccasionAt(12, 0), true},
        {"Before", OccasionAt(8, 0), OccasionAt(9, 59), false},
        {"After", OccasionAt(10, 31), OccasionAt(11, 0), false},
    };
    // Both ends count as shared: a booking that stops at 10:00 collides with an occasion starting
    // then, while one that stops at 9:59 does not.
    for (const Case& c : cases)
        EXPECT_EQ(Collides(OccasionAt(10, 0), OccasionAt(10, 30), c.busyStart, c.busyStop), c.collides) << c.name;
}

TEST(GroupAppointmentPlanTest, ANewPlanStartsAtTheNextFullTenMinutes)
{
    const QDate day(2026, 3, 31);
    EXPECT_EQ(NextFullTenMinutes(day, QTime(10, 27, 41)), QDateTime(day, QTime(10, 30)));
    // A time already on a full ten minutes moves on as well, from 10:20 to 10:30.
    EXPECT_EQ(NextFullTenMinutes(day, QTime(10, 20)), QDateTime(day, QTime(10, 30)));
    EXPECT_EQ(NextFullTenMinutes(day, QTime(10, 29, 59)), QDateTime(day, QTime(10, 30)));
    EXPECT_EQ(NextFullTenMinutes(day, QTime(23, 54)), QDateTime(QDate(2026, 4, 1), QTime(0, 0))) << "not back to the morning";
}

TEST(GroupAppointmentPlanTest, RepeatDatesStepFromTheDateBefore)
{
    struct Case {
        const char* name;
        QDate start;
        TRepeatInterval interval;
        int repeats;
        QList<QDate> dates;
    };
    // The start date is part of the result, so three repeats give four dates. A day lost to a
    // short month is not regained: 31 January gives 28 February, and the next step from there
    // gives 28 March.
    const Case cases[] = {
        {"Daily", {2026, 3, 1}, TRepeatInterval::Daily, 3, {{2026, 3, 1}, {2026, 3, 2}, {2026, 3, 3}, {2026, 3, 4}}},
        {"Weekly", {2026, 3, 1}, TRepeatInterval::Weekly, 1, {{2026, 3, 1}, {2026, 3, 8}}},
        {"MonthlyFromTheLastDay", {2026, 1, 31}, TRepeatInterval::Monthly, 2, {{2026, 1, 31}, {2026, 2, 28}, {2026, 3, 28}}},
        {"YearlyFromALeapDay", {2024, 2, 29}, TRepeatInterval::Yearly, 1, {{2024, 2, 29}, {2025, 2, 28}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RepeatDates(c.start, c.interval, c.repeats), c.dates) << c.name;
}

TEST(GroupAppointmentPlanTest, AnOccasionKeepsItsDayAndWholeMinutes)
{
    TGrAppRec occasion;
    // The 17:45 given with the date must not survive, nor the seconds of the start time; 9:15 plus
    // 50 minutes then ends at 10:05.
    occasion.SetDate(QDateTime(QDate(2026, 3, 2), QTime(17, 45)));
    occasion.SetStartTime(QTime(9, 15, 42, 500));
    occasion.Duration = 50;
    EXPECT_EQ(occasion.Start(), QDateTime(QDate(2026, 3, 2), QTime(9, 15)));
    EXPECT_EQ(occasion.Stop(), QDateTime(QDate(2026, 3, 2), QTime(10, 5)));
}

} // namespace
} // namespace qor
