/*
 * Runs FormatReportValue over a table of values and formats in a US English locale, where grouping
 * commas appear only if a number format is given.
 */
#include "ReportValueFormat.h"

#include <QDate>
#include <QLocale>
#include <QVariant>
#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(ReportValueFormatTest, NumbersWithoutAFormatKeepNoGroupSeparators)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Without a format 1234567 keeps its bare digits, while number:0.00 turns 1234.5 into
    // 1,234.50. A null value gives empty text.
    const struct {
        QVariant value;
        const char* format;
        const char* text;
    } cases[] = {
        {QVariant(1930), "", "1930"},
        {QVariant(qlonglong(1234567)), "", "1234567"},
        {QVariant(12345.5), "", "12345.5"},
        {QVariant(1234.5), "number:0.00", "1,234.50"},
        {QVariant(7), "number:0.0", "7.0"},
        {QVariant(true), "", "True"},
        {QVariant(), "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatReportValue(c.value, QString::fromLatin1(c.format), english), QLatin1String(c.text))
            << c.value.toString().toStdString() << " " << c.format;
}

} // namespace
} // namespace qor
