#include "SignState.h"
#include "TimeSpans.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(SignStateTest, ImageIndexOfEachState)
{
    const struct {
        const char* name;
        int version, firstSigned, signedBy;
        bool draft;
        int index;
    } cases[] = {
        {"never signed", 2, 0, 0, false, 3},
        {"never signed draft", 2, 0, 17, true, 4},
        {"signed, unchanged", 3, 3, 17, false, 0},
        {"signed, unchanged draft", 3, 3, 17, true, 6},
        {"changed after signing, signed again", 4, 2, 17, false, 1},
        {"changed after signing, unsigned", 4, 2, 0, false, 2},
        {"changed after signing draft, signer", 4, 2, 17, true, 5},
        {"changed after signing draft, no signer", 4, 2, 0, true, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSignStateImageIndex(c.version, c.firstSigned, c.signedBy, c.draft), c.index) << c.name;
}

TEST(MinutesBetweenTest, WholeMinutesOfEachMomentAreSubtracted)
{
    const QDate day(2024, 5, 6);
    const struct {
        QDateTime a, b;
        qint64 minutes;
    } cases[] = {
        {QDateTime(day, QTime(10, 30)), QDateTime(day, QTime(9, 0)), 90},
        {QDateTime(day, QTime(9, 0)), QDateTime(day, QTime(10, 30)), -90},
        {QDateTime(day, QTime(10, 0, 5)), QDateTime(day, QTime(9, 59, 55)), 1},
        {QDateTime(day, QTime(10, 0, 59, 999)), QDateTime(day, QTime(10, 0, 0)), 0},
        {QDateTime(day.addDays(1), QTime(0, 10)), QDateTime(day, QTime(23, 50)), 20},
        {QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(8, 0)), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MinutesBetween(c.a, c.b), c.minutes) << c.a.toString(Qt::ISODateWithMs).toStdString();
}

TEST(MinutesBetweenTest, CountsTheWallClockAcrossAClockChange)
{
    const QTimeZone stockholm("Europe/Stockholm");
    ASSERT_TRUE(stockholm.isValid());
    const QDateTime before(QDate(2024, 3, 31), QTime(1, 30), stockholm);
    const QDateTime after(QDate(2024, 3, 31), QTime(3, 30), stockholm);
    EXPECT_EQ(MinutesBetween(after, before), 120);
}

} // namespace
} // namespace qor
