/*
 * Checks how BuildPatientDiagnosisLines turns contact and chronic data sets into one flat list,
 * and how each line is worded. The helpers build expected records that are compared whole, so a
 * wrong date, code, name, kind or position fails the test.
 */
#include "DateUtils.h"
#include "DiagnosisTestSets.h"
#include "PatientDiagnosisLines.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using test::CodeSet;
using test::DiagnosisSet;
using Kind = TPatDiaKind;

TPatDiaRec Caption(const char* text, Kind kind)
{
    TPatDiaRec line;
    line.Caption = QString::fromUtf8(text);
    line.Kind = kind;
    return line;
}

// The arguments are decoded as UTF-8 and copied into QStrings, so callers may pass temporaries
// such as marchText.toUtf8().
TPatDiaRec Coded(const char* date, const char* code, const char* name, Kind kind)
{
    TPatDiaRec line;
    line.DateText = QString::fromUtf8(date);
    line.Code = QString::fromUtf8(code);
    line.Name = QString::fromUtf8(name);
    line.Kind = kind;
    return line;
}

TEST(PatientDiagnosisLinesTest, APatientWithoutDiagnosesGetsOnlyThePrompt)
{
    const auto noDiagnoses = DiagnosisSet({});
    const auto noCodes = CodeSet({});
    const QList<TPatDiaRec> expected{Caption("[Choose from patient´s diagnoses]", Kind::pdkPrompt)};
    EXPECT_EQ(BuildPatientDiagnosisLines({noDiagnoses.get(), noCodes.get()}, {noDiagnoses.get(), noCodes.get()}), expected);
    // Pairs without any data set must give the same result as pairs of empty sets.
    EXPECT_EQ(BuildPatientDiagnosisLines({}, {}), expected);
}

TEST(PatientDiagnosisLinesTest, ChronicDiagnosesComeFirstEachFollowedByItsOwnCodesWithoutDate)
{
    const QDate march(2026, 3, 5);
    const QDate june(2026, 6, 1);
    const auto chronic = DiagnosisSet({{7, march, " E11 ", " Diabetes "}, {8, june, "I10", "Hypertension"}});
    // The codes are out of order on purpose: row 8 comes before the two of row 7. Each must still
    // land under the diagnosis with its own row id, and the codes of row 7 must keep their order.
    const auto chronicCodes = CodeSet({{8, "Z1", "Other"}, {7, "E11.9", " Without complications "}, {7, "Y2", "Diet"}});
    const auto contact = DiagnosisSet({{20, june, "J06", "Common cold"}});
    // Row id 7 exists only among the chronic diagnoses, so this code must appear nowhere: contact
    // codes are matched against contact diagnoses alone.
    const auto contactCodes = CodeSet({{7, "X", "Not this diagnosis"}});

    // The expected dates come from DateToShortStr itself, so the test does not depend on its
    // format.
    const QString marchText = DateToShortStr(false, QDateTime(march, QTime()));
    const QString juneText = DateToShortStr(false, QDateTime(june, QTime()));
    const QList<TPatDiaRec> lines = BuildPatientDiagnosisLines({contact.get(), contactCodes.get()},
                                                               {chronic.get(), chronicCodes.get()});
    const QList<TPatDiaRec> expected{
        Caption("[Choose from patient´s diagnoses]", Kind::pdkPrompt),
        Caption("Chronic diagnoses", Kind::pdkHeading),
        Coded(marchText.toUtf8(), "E11", "Diabetes", Kind::pdkDiagnosis),
        Coded("", "E11.9", "Without complications", Kind::pdkCode),
        Coded("", "Y2", "Diet", Kind::pdkCode),
        Coded(juneText.toUtf8(), "I10", "Hypertension", Kind::pdkDiagnosis),
        Coded("", "Z1", "Other", Kind::pdkCode),
        Caption("Contact diagnoses", Kind::pdkHeading),
        Coded(juneText.toUtf8(), "J06", "Common cold", Kind::pdkDiagnosis),
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(chronic->RecNo(), 1) << "the sets' cursors stay where they were";
}

TEST(PatientDiagnosisLinesTest, ALineReadsItsCaptionOrItsCodeAndNameAsShowCodeSays)
{
    // The date never shows up in the text. Prompt and heading lines read as their caption even
    // when showCode is true, because they have no code to put in front.
    const struct {
        TPatDiaRec line;
        bool showCode;
        const char* text;
    } cases[] = {
        {Coded("05.03.26", "E11", "Diabetes", Kind::pdkDiagnosis), true, "E11 - Diabetes"},
        {Coded("05.03.26", "E11", "Diabetes", Kind::pdkDiagnosis), false, "Diabetes"},
        {Coded("", "E11.9", "Without", Kind::pdkCode), true, "E11.9 - Without"},
        {Coded("", "E11.9", "Without", Kind::pdkCode), false, "Without"},
        {Caption("Chronic diagnoses", Kind::pdkHeading), true, "Chronic diagnoses"},
        {Caption("[Choose]", Kind::pdkPrompt), true, "[Choose]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line.Text(c.showCode), QString::fromUtf8(c.text)) << c.text;
}

} // namespace
} // namespace qor
