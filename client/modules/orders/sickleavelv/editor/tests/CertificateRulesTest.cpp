/*
 * Checks the certificate rules by calling them directly with dates, text and an in-memory
 * recordset, without opening a frame or a dialog. The tests cover allowed date ranges and their
 * bold days, the warnings for a period, typed relative dates and the choice of current employers.
 * They share one fixed day near the end of a year and no other state, so they can run in any
 * order. The tables of cases name the running case with SCOPED_TRACE, so a failure tells which row
 * it came from.
 */
#include "CertificateRules.h"

#include "DataSet.h"
#include "DataSetField.h"
#include "SickLeaveLvFacade.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Nine days on from here is 6 January 2027, so a form A range crosses both a month and a year.
const QDate kDec28(2026, 12, 28);

TEST(CertificateRulesTest, FormAKeepsItsPeriodWithinNineDaysOfTheFirstDay)
{
    // Both ends of a range are allowed days. An invalid QDate as the last day means the range is
    // open, which is what form B gets.
    EXPECT_EQ(StartDateRange(true, kDec28), (TDateRange{kDec28, QDate(2027, 1, 6)}));
    EXPECT_EQ(StartDateRange(false, kDec28), (TDateRange{kDec28, QDate()}));
    // The start moves only the lower end. The upper end stays counted from the first day: starting
    // on 30 December still ends on 6 January, not on 8 January.
    EXPECT_EQ(EndDateRange(true, kDec28, kDec28.addDays(2)), (TDateRange{kDec28.addDays(2), QDate(2027, 1, 6)}));
    EXPECT_EQ(EndDateRange(false, kDec28, kDec28.addDays(2)), (TDateRange{kDec28.addDays(2), QDate()}));
}

TEST(CertificateRulesTest, TheBoldDaysOfFormARunAcrossTheYearEnd)
{
    // Both ends are bold: 30 and 31 December and 1 to 6 January make eight days.
    const QList<QDate> bold = BoldDays(true, EndDateRange(true, kDec28, QDate(2026, 12, 30)));
    ASSERT_EQ(bold.size(), 8);
    EXPECT_EQ(bold.first(), QDate(2026, 12, 30));
    EXPECT_EQ(bold.last(), QDate(2027, 1, 6));
    // An open range has no last day to run to, so form B gets an empty list.
    EXPECT_TRUE(BoldDays(false, StartDateRange(false, kDec28)).isEmpty());
}

TEST(CertificateRulesTest, ThePeriodChecksGiveTheirFirstWarning)
{
    // The end is exactly nine days after the first day, the latest that form A accepts. Each case
    // spoils or varies this valid period, so a warning can come only from what the case changed.
    const TCertificatePeriod fine{.formA = true, .cause = 8, .firstDay = kDec28, .start = kDec28, .end = kDec28.addDays(9)};
    struct Case {
        const char* what;
        std::function<void(TCertificatePeriod&)> change;
        std::optional<QString> warning;
    };
    const Case cases[] = {
        {"nine days on form A", [](TCertificatePeriod&) {}, std::nullopt},
        {"ten days on form A", [](TCertificatePeriod& p) { p.end = p.end.addDays(1); },
         "Warning: Length of sickleave period exceeds 9 days"},
        {"ten days on form B",
         [](TCertificatePeriod& p) {
             p.formA = false;
             p.end = p.end.addDays(1);
         },
         std::nullopt},
        {"an end before the start", [](TCertificatePeriod& p) { p.start = p.end.addDays(1); }, "Warning: Wrong date period."},
        {"an end before the first day", [](TCertificatePeriod& p) { p.firstDay = p.end.addDays(1); },
         "Warning: Wrong date period."},
        {"an open delivery on form B",
         [](TCertificatePeriod& p) {
             // An invalid QDate sorts before every valid one, so a plain comparison of end and
             // start would reject this open period.
             p.formA = false;
             p.cause = 12;
             p.end = QDate();
         },
         std::nullopt},
        {"outpatient childcare on form A", [](TCertificatePeriod& p) { p.cause = 9; },
         "Wrong reason of disability for Lapa A - Outpatient childcare"},
        {"a continuation without its form",
         [](TCertificatePeriod& p) {
             p.continuation = true;
             p.continuedSequence = "7";
         },
         "Continuation requires SequenceID and Lapa."},
        {"a continuation with both",
         [](TCertificatePeriod& p) {
             p.continuation = true;
             p.continuedSequence = "7";
             p.continuedForm = "A";
         },
         std::nullopt},
        {"a wrong period before a wrong reason",
         [](TCertificatePeriod& p) {
             // Both the period and the reason are wrong here, and only the period's warning may
             // come back.
             p.cause = 10;
             p.start = p.end.addDays(1);
         },
         "Warning: Wrong date period."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case works on its own copy, so no change carries over to the next.
        TCertificatePeriod period = fine;
        c.change(period);
        EXPECT_EQ(PeriodProblem(period), c.warning);
    }
}

TEST(CertificateRulesTest, RelativeDatesAreSignedWholeNumbers)
{
    struct Case {
        QString text;
        std::optional<int> days;
        bool isNumber;
    };
    // Spaces around the number are accepted. A sign followed by something else still returns a
    // value but clears the flag, while text without a sign returns no value and clears the flag
    // too.
    for (const Case& c : {Case{"+30", 30, true}, Case{"-2", -2, true}, Case{" +4 ", 4, true}, Case{"+x", 0, false},
                          Case{"28.12.2026", std::nullopt, false}}) {
        SCOPED_TRACE(c.text.toStdString());
        bool isNumber = true;
        const std::optional<int> days = RelativeDays(c.text, isNumber);
        EXPECT_EQ(days.has_value(), c.days.has_value());
        EXPECT_EQ(isNumber, c.isNumber);
        // For "+x" only the presence of a value is checked, not the number in it.
        if (days && c.isNumber) {
            EXPECT_EQ(*days, *c.days);
        }
    }
}

TEST(CertificateRulesTest, OnlyEmploymentsCurrentTodayAreOffered)
{
    using namespace SickLeaveLvFacade;
    DataSet employers;
    for (const FieldDef& field : EmployerFields())
        employers.AddFieldDef(field);
    struct Row {
        const char* name;
        int id;
        bool main;
        QDate from;
        QDate to;
    };
    // Measured on 28 December, the employment that ends that day and the one that starts that day
    // both drop out. "Main" has no end and "Side job" no start, and a missing bound does not
    // exclude them.
    for (const Row& r : {Row{"Ended", 1, false, QDate(2020, 1, 1), kDec28}, Row{"Main", 2, true, QDate(2020, 1, 1), {}},
                         Row{"Starts today", 3, false, kDec28, {}}, Row{"Side job", 4, false, {}, kDec28.addDays(1)}}) {
        employers.Append();
        employers.FieldByName(Fields::kName).SetAsString(QString::fromUtf8(r.name));
        employers.FieldByName(Fields::kEmployerID).SetAsInteger(r.id);
        employers.FieldByName(Fields::kMainEmployer).SetAsBoolean(r.main);
        // An invalid date leaves the field unset, which is how an open bound gets into the
        // recordset.
        if (r.from.isValid())
            employers.FieldByName(Fields::kHiredFrom).SetAsDateTime(r.from.startOfDay());
        if (r.to.isValid())
            employers.FieldByName(Fields::kHiredTo).SetAsDateTime(r.to.startOfDay());
        employers.Post();
    }
    const QList<TCertificateEmployer> current = CurrentEmployers(employers, kDec28);
    ASSERT_EQ(current.size(), 2);
    EXPECT_EQ(current[0].name, "Main");
    EXPECT_TRUE(current[0].main);
    EXPECT_EQ(current[1].employerId, 4);
    EXPECT_EQ(employers.RecordCount(), 4) << "the recordset is left unfiltered";
}

} // namespace
} // namespace qor
