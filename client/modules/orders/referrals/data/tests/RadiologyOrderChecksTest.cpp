/*
 * Checks what a radiology order must contain, how location codes and captions map to each other,
 * and how costs add up. The mandatory checks run as a table of cases against a fixed time, so the
 * age limits don't depend on the day the tests run.
 */
#include "RadiologyLocation.h"
#include "RadiologyOrderChecks.h"

#include <gtest/gtest.h>

namespace qor::Referrals {
namespace {

// Noon, not midnight, so that a creatinine date counted at midnight falls before the limit on the
// day of the limit itself.
const QDateTime kNow(QDate(2026, 12, 27), QTime(12, 0));

// Starts with the caption "None" and requires nothing, so each case switches on just what it is
// about.
SelectedExamination Exam(const char* name)
{
    SelectedExamination examination;
    examination.name = QString::fromUtf8(name);
    examination.locationCaption = LocationCaption(QStringLiteral("N"));
    return examination;
}

TEST(RadiologyOrderChecksTest, EachExaminationIsCheckedForWhatItRequires)
{
    SelectedExamination side = Exam("Knee");
    side.locationRequired = true;
    SelectedExamination emptySide = side;
    emptySide.locationCaption.clear();
    SelectedExamination left = side;
    left.locationCaption = LocationCaption(QStringLiteral("L"));
    SelectedExamination creatinine = Exam("CT");
    creatinine.creatininRequired = true;
    creatinine.creatininDays = 60;
    SelectedExamination measure = Exam("Dose");
    measure.measureRequired = true;

    // Satisfies each requirement used below; the variants after it change one value each, so a
    // reported line can only come from that change.
    OrderPatientValues complete{170, 70, QStringLiteral("80"), kNow.date().addDays(-10)};
    OrderPatientValues noCreatinine = complete;
    noCreatinine.creatininValue.clear();
    OrderPatientValues noDate = complete;
    noDate.creatininDate = QDate();
    OrderPatientValues halfLength = complete;
    halfLength.length = 0.5;
    OrderPatientValues sixtyDays = complete;
    // Sixty days before 27 December is 28 October. The date counts from 00:00 and the limit is 28
    // October 12:00, so it is twelve hours too old; 29 October, 59 days back, passes.
    sixtyDays.creatininDate = kNow.date().addDays(-60);
    OrderPatientValues fiftyNine = complete;
    fiftyNine.creatininDate = kNow.date().addDays(-59);

    struct Case {
        const char* what;
        QList<SelectedExamination> examinations;
        OrderPatientValues values;
        QStringList lines;
    };
    const Case cases[] = {
        {"complete", {left, creatinine, measure}, complete, {}},
        {"two sides missing give one line", {side, emptySide}, complete, {QStringLiteral("Location required")}},
        {"no name", {Exam("")}, complete, {QStringLiteral("Examination name required")}},
        {"no creatinine", {creatinine}, noCreatinine, {QStringLiteral("Creatinin required")}},
        {"no creatinine date", {creatinine}, noDate, {QStringLiteral("Creatinin date missing")}},
        {"a creatinine exactly the days old is too old after midnight",
         {creatinine},
         sixtyDays,
         {QStringLiteral("Examination CT. Creatinin date older than 60 days")}},
        {"a day younger passes", {creatinine}, fiftyNine, {}},
        {"both measures must be at least one", {measure}, halfLength, {QStringLiteral("Length and Weight required")}},
    };
    // A failed case prints its description and the loop goes on with the rest.
    for (const Case& test : cases)
        EXPECT_EQ(MandatoryProblems(test.examinations, test.values, kNow), test.lines) << test.what;

    // Same requirement and same date under another name: the age line carries the examination's
    // name, so the two lines differ and both are kept.
    SelectedExamination other = creatinine;
    other.name = QStringLiteral("MR");
    EXPECT_EQ(MandatoryProblems({creatinine, other}, sixtyDays, kNow).size(), 2) << "one age line per examination";
}

TEST(RadiologyOrderChecksTest, LocationsTurnUnknownCodesAndCaptionsIntoNone)
{
    EXPECT_EQ(LocationCaptions(),
              (QStringList{QStringLiteral("None"), QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Both")}));
    // Each known code must survive the way to its caption and back.
    for (const char* code : {"N", "L", "R", "B"})
        EXPECT_EQ(LocationCode(LocationCaption(QString::fromLatin1(code))), QString::fromLatin1(code));
    EXPECT_EQ(LocationCaption(QStringLiteral("X")), QStringLiteral("None"));
    EXPECT_EQ(LocationCaption(QString()), QStringLiteral("None"));
    // Unlike LocationCaption, this one answers an unknown code with an empty text, so a caller can
    // tell it from a real "None".
    EXPECT_EQ(KnownLocationCaption(QStringLiteral("X")), QString());
    EXPECT_EQ(LocationCode(QStringLiteral("Sideways")), QStringLiteral("N"));
}

TEST(RadiologyOrderChecksTest, TheTotalCostAddsOnlyTheCostsThatAreSet)
{
    SelectedExamination priced = Exam("A");
    // In ten-thousandths, 6505000 is 650.50. The row without a cost adds nothing, and the smallest
    // unit, 1, must still show in the sum: 6505001.
    priced.cost = 6505000;
    SelectedExamination typed = Exam("B");
    SelectedExamination cheap = Exam("C");
    cheap.cost = 1;
    EXPECT_EQ(TotalCost({priced, typed, cheap}), 6505001);
    EXPECT_EQ(TotalCost({}), 0);
}

} // namespace
} // namespace qor::Referrals
