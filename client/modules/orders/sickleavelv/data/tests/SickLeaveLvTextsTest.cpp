/*
 * Checks the certificate texts against their tables and the rule for a current employer against a
 * filtered record set. The text tests walk lists of inputs with the expected words, including
 * values just outside each range. The employer test writes its cases as rows and lets
 * IsCurrentEmployer act as the filter, so the names left over are the result.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "DataSetRecord.h"
#include "SickLeaveLvEmployers.h"
#include "SickLeaveLvTexts.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(SickLeaveLvTextsTest, NamesByValueAndNothingOutsideTheRange)
{
    // 0 and 4 lie directly outside the range and must give an empty text, not a neighbour's name.
    const std::pair<int, QString> statuses[] = {
        {0, ""}, {1, "Go to work"}, {2, "Disability continues"}, {3, "Cannot decide"}, {4, ""}};
    for (const auto& [value, name] : statuses)
        EXPECT_EQ(WorkStatusName(value), name) << value;

    // The first and last entries and the run 7, 8, 9 would show a table shifted by one or missing
    // an entry.
    const std::pair<int, QString> causes[] = {{0, ""},      {1, "Tuberculosis"},         {7, "Professional disability"},
                                              {8, "Other"}, {9, "Outpatient childcare"}, {12, "Delivery"},
                                              {13, ""}};
    for (const auto& [value, name] : causes)
        EXPECT_EQ(SickLeaveCauseName(value), name) << value;
}

TEST(SickLeaveLvTextsTest, DatesInWordsTakeTheirCasesTables)
{
    struct Case {
        QDate date;
        DateCase wordCase;
        const char* words;
    };
    // 1 January and 31 December reach the first and last entries of the day and month tables, and
    // the default QDate is invalid and gives no words.
    const Case cases[] = {
        {{2008, 3, 5}, DateCase::Dative, "2008 g. piektajam martam"},
        {{2008, 3, 6}, DateCase::Genitive, "2008 g. sesta marta"},
        {{2009, 1, 1}, DateCase::Genitive, "2009 g. pirma janvara"},
        {{2008, 12, 31}, DateCase::Dative, "2008 g. trisdesmit pirmajam decembrim"},
        {{2010, 2, 14}, DateCase::Dative, "2010 g. cetrpadmitajam februarim"},
        {{2010, 9, 23}, DateCase::Genitive, "2010 g. divdesmit treša septembra"},
        {{}, DateCase::Dative, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateInWords(c.date, c.wordCase), QString::fromUtf8(c.words)) << c.words;
}

TEST(SickLeaveLvEmployersTest, OnlyAnEmploymentBegunBeforeAndEndingAfterTodayIsCurrent)
{
    // A fixed day keeps the cases independent of the clock.
    const QDate today(2026, 6, 10);
    struct Case {
        const char* name;
        QDate from;
        QDate to;
        bool current;
    };
    // An invalid date stands for an empty field. Both bounds are exclusive, so "hired today" and
    // "ends today" fail while a day's distance on the open side passes.
    const Case cases[] = {
        {"no dates", {}, {}, true},
        {"hired yesterday", today.addDays(-1), {}, true},
        {"hired today", today, {}, false},
        {"hired tomorrow", today.addDays(1), {}, false},
        {"ends tomorrow", {}, today.addDays(1), true},
        {"ends today", {}, today, false},
        {"ended yesterday", today.addDays(-30), today.addDays(-1), false},
        {"a year around today", today.addYears(-1), today.addYears(1), true},
    };
    DataSet employers;
    employers.AddFieldDef({QStringLiteral("Name"), FieldType::String});
    employers.AddFieldDef({QStringLiteral("HiredFrom"), FieldType::DateTime});
    employers.AddFieldDef({QStringLiteral("HiredTo"), FieldType::DateTime});
    for (const Case& c : cases) {
        employers.Append();
        employers.FieldByName(QStringLiteral("Name")).SetAsString(QString::fromUtf8(c.name));
        // A time of day does not count.
        if (c.from.isValid())
            employers.FieldByName(QStringLiteral("HiredFrom")).SetAsDateTime(QDateTime(c.from, QTime(23, 0)));
        // At 01:00 "ends today" would still lie ahead of midnight today, so comparing with the
        // time would wrongly count it as current. An invalid date leaves the field null.
        if (c.to.isValid())
            employers.FieldByName(QStringLiteral("HiredTo")).SetAsDateTime(QDateTime(c.to, QTime(1, 0)));
        employers.Post();
    }
    // The lambda holds today by reference, which works because today is declared before the set
    // and outlives it.
    employers.SetFilter([&](const Record& record) { return IsCurrentEmployer(record, today); });
    employers.SetFiltered(true);
    QStringList current;
    // Appending has moved the set to its last row, so the walk starts again from First and meets
    // only rows that pass the filter.
    for (employers.First(); !employers.Eof(); employers.Next())
        current << employers.FieldByName(QStringLiteral("Name")).AsString();
    // Built in the order the rows were appended, so the comparison also covers the order.
    QStringList expected;
    for (const Case& c : cases)
        if (c.current)
            expected << QString::fromUtf8(c.name);
    EXPECT_EQ(current, expected);
}

} // namespace
} // namespace qor
