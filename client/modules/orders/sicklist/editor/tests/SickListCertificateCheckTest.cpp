/*
 * Exercises the certificate check, the parsing of the point flags and the period rules with plain
 * field structs, so no form or widget is involved. Most certificate tests start from a complete
 * certificate, spoil chosen fields and compare the refusal, which pairs a message with the name of
 * the control to focus; no refusal means the certificate passes. The flags say which points are
 * required, while sending and the period rules add demands of their own. The period tests instead
 * hand arrays of four degrees to the rule for a changed date and to the rule that continues a
 * certificate.
 */
#include "SickListCertificateCheck.h"
#include "SickListTestCertificates.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qor;
using namespace qor::test;

namespace {

// Goes through PointFlagsOfText with one character per flag, so the tests that use it also rely on
// that parser. The text must keep thirteen characters, because positions it does not reach stay
// false.
TSickListFlags AllFlags()
{
    return PointFlagsOfText(QStringLiteral("1111111111111"));
}

// No point is required, so a refusal under these flags comes from sending, a period rule, a basis
// without its date or the memo limits.
TSickListFlags NoFlags()
{
    return PointFlagsOfText(QStringLiteral("0000000000000"));
}

// Messages are compared whole, so the space before the first line break counts. Missing lines
// follow directly, separated by line breaks and with none after the last.
const QString kListHead = QStringLiteral("Kontroll sjukintyg. \nFöljande ej ifyllda fält är angivna som obligatoriska:\n");

} // namespace

TEST(SickListFlagsTest, OnlyTheFirstThirteenOnesSetFlags)
{
    // Each character sets the flag at its own position: the ones at 0 and 3 give true, the x at 2
    // gives false but still takes up its place.
    const TSickListFlags flags = PointFlagsOfText(QStringLiteral("10x1"));
    EXPECT_TRUE(flags[0]);
    EXPECT_FALSE(flags[1]);
    EXPECT_FALSE(flags[2]) << "only \"1\" sets a flag";
    EXPECT_TRUE(flags[3]);
    EXPECT_FALSE(flags[4]) << "a shorter text leaves the rest false";
    EXPECT_FALSE(PointFlagsOfText(QStringLiteral("00000000000001"))[12]) << "a fourteenth character is ignored";
}

TEST(SickListCertificateCheckTest, ACompleteCertificatePassesEveryFlagAndSending)
{
    // The third argument is whether the certificate is sent, the fourth whether the point-9 memo
    // keeps its limits.
    EXPECT_EQ(CheckCertificate(Complete(), AllFlags(), true, true), std::nullopt);
}

// One way to spoil a complete certificate. The line is the expected text without the common head,
// and flags and send are the least that make the check ask for the field.
struct MissingCase {
    const char* name;
    std::function<void(TSickListCertificateFields&)> change;
    TSickListFlags flags;
    bool send;
    QString line;
    QString control;
};

TEST(SickListCertificateCheckTest, EachMissingFieldIsNamedAndFocused)
{
    // The reduced-capacity flag is always added so that a certificate without a period gets a line
    // in the list instead of the separate guard message. Cases that keep their period get no extra
    // line from it.
    const auto flagOnly = [](int position) {
        TSickListFlags flags{};
        flags[position] = true;
        flags[mfReducedCapacity] = true;
        return flags;
    };
    const QList<MissingCase> cases = {
        {"diagnosis", [](auto& f) { f.diagnosis.clear(); }, flagOnly(mfDiagnosis), false,
         QStringLiteral("2.  Diagnos/-er eller symptom."), QStringLiteral("memDiagnos")},
        {"diagnosis when sending", [](auto& f) { f.diagnosis.clear(); }, NoFlags(), true,
         QStringLiteral("2.  Diagnos/-er eller symptom."), QStringLiteral("memDiagnos")},
        {"code when sending", [](auto& f) { f.diagnosisCode.clear(); }, NoFlags(), true, QStringLiteral("2.  Diagnoskod."),
         QStringLiteral("edDiagnos")},
        {"anamnes", [](auto& f) { f.anamnes.clear(); }, flagOnly(mfAnamnes), false,
         QStringLiteral("3.  Anamnes (aktuell sjukdom)."), QStringLiteral("memAnamnes")},
        {"status", [](auto& f) { f.status.clear(); }, flagOnly(mfStatus), false,
         QStringLiteral("4.  Status, objektiva undersökningsfynd."), QStringLiteral("memStatus")},
        {"basis without date, whatever the flags", [](auto& f) { f.statusDates[0].clear(); }, NoFlags(), false,
         QStringLiteral("4.  Datum för valt alternativ i \"Uppgifterna baseras på\"."), QStringLiteral("chkStatus1")},
        {"no basis",
         [](auto& f) {
             // Checks and dates are emptied together: a basis left checked without its date would
             // give the other point-4 line, the one about the date.
             f.statusChecked = {};
             f.statusDates = {};
         },
         flagOnly(mfStatusBasis), false, QStringLiteral("4.  Alternativ för \"Uppgifterna baseras på\"."),
         QStringLiteral("chkStatus1")},
        {"begransning", [](auto& f) { f.begransning.clear(); }, flagOnly(mfBegransning), false,
         QStringLiteral("5.  Begränsning av patientens förmåga/aktivitet."), QStringLiteral("memBegransning")},
        {"rehab", [](auto& f) { f.rehab = 0; }, flagOnly(mfRehab), false,
         QStringLiteral("7.  Alternativ för \"Är arbetslivsinriktad rehabilitering aktuell\"."),
         QStringLiteral("rbtnRehabDummy")},
        {"work status", [](auto& f) { f.workStatus = 0; }, flagOnly(mfWorkStatus), false,
         QStringLiteral("8.  Ange om patienten arbetar, är arbetslös eller vårdar barn."), QStringLiteral("rbtnMedbedWorking")},
        {"work tasks", [](auto& f) { f.workingWith.clear(); }, flagOnly(mfWorkStatus), false,
         QStringLiteral("8.  Ange arbetsuppgifternas art."), QStringLiteral("memWorkingWith")},
        {"no degree with its flag", [](auto& f) { f.periods = {}; }, flagOnly(mfReducedCapacity), false,
         QStringLiteral("8.  Alternativ för \"Arbetsförmågan bedöms\"."), QStringLiteral("chkMedBed25")},
        {"work capacity", [](auto& f) { f.workCapacity.clear(); }, flagOnly(mfWorkCapacity), false,
         QStringLiteral("9.  Avvikelse från försäkringsmedicinska riktlinjer."), QStringLiteral("memWorkCapacity")},
        {"prognosis", [](auto& f) { f.prognosis = 0; }, flagOnly(mfPrognosis), false,
         QStringLiteral("10. Alternativ för \"Prognos\"."), QStringLiteral("rbtnPrognosDummy")},
        {"travel", [](auto& f) { f.travel = 0; }, flagOnly(mfTravelAndContact), false,
         QStringLiteral("11. Alternativ för \"Resor\"."), QStringLiteral("rbtnTravelDummy")},
        {"contact", [](auto& f) { f.contactFK = 0; }, flagOnly(mfTravelAndContact), false,
         QStringLiteral("12. Alternativ för \"Kontakt med FK\"."), QStringLiteral("rbtnContactFKDummy")},
        {"other info", [](auto& f) { f.otherInfo.clear(); }, flagOnly(mfOtherInfo), false,
         QStringLiteral("13. Alternativ för \"Övrigt\"."), QStringLiteral("memOtherInfo")},
    };
    for (const MissingCase& c : cases) {
        // A fresh copy for each case keeps the changes from adding up, so exactly one line is
        // expected.
        TSickListCertificateFields fields = Complete();
        c.change(fields);
        EXPECT_EQ(CheckCertificate(fields, c.flags, c.send, true), (TCertificateRefusal{kListHead + c.line, c.control}))
            << c.name;
        // Two cases focus chkStatus1, and the flags tell them apart: a checked basis without its
        // date is refused under any flags, while no basis at all is refused only with its flag.
        const bool requiredAnyway = c.control == QStringLiteral("chkStatus1") && c.flags == NoFlags();
        const bool periodGuard = c.control == QStringLiteral("chkMedBed25");
        // Only the presence of a refusal is compared, because the case without periods now fails
        // with the guard text and not with its list line.
        EXPECT_EQ(CheckCertificate(fields, NoFlags(), false, true).has_value(), requiredAnyway || periodGuard)
            << c.name << ": only sending or the flag requires it";
    }
}

TEST(SickListCertificateCheckTest, MissingFieldsAreListedInPointOrderAndTheFirstIsFocused)
{
    // The fields are cleared in the order 13, 3, 7 but expected as 3, 7, 13, so the order must
    // come from the check itself.
    TSickListCertificateFields fields = Complete();
    fields.otherInfo.clear();
    fields.anamnes.clear();
    fields.rehab = 0;
    const auto refusal = CheckCertificate(fields, AllFlags(), false, true);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message,
              kListHead + QStringLiteral("3.  Anamnes (aktuell sjukdom).\n"
                                         "7.  Alternativ för \"Är arbetslivsinriktad rehabilitering aktuell\".\n"
                                         "13. Alternativ för \"Övrigt\"."));
    EXPECT_EQ(refusal->control, QStringLiteral("memAnamnes"));
}

TEST(SickListCertificateCheckTest, CompanyHealthCareAloneAnswersTheRehabilitationPoint)
{
    // With rehab at 0 alone, point 7 would be listed; the company health care box is enough to
    // answer it.
    TSickListCertificateFields fields = Complete();
    fields.rehab = 0;
    fields.companyHealthCare = true;
    EXPECT_EQ(CheckCertificate(fields, AllFlags(), false, true), std::nullopt);
}

TEST(SickListCertificateCheckTest, SmLReleasesPointsTwoToSevenEvenWhenSendingButNotEight)
{
    // Starts from empty fields, so points 2 to 7 are all unanswered. One full period gets past the
    // period guard and points 9 to 13 are filled in, which leaves the work status as the only gap.
    // The work tasks are empty too, but the exact match shows that they get no line while no
    // status is chosen.
    TSickListCertificateFields fields;
    fields.sml = true;
    fields.periods[0] = {true, Day(2026, 3, 1), Day(2026, 3, 3)};
    fields.workCapacity = QStringLiteral("x");
    fields.prognosis = 1;
    fields.travel = 1;
    fields.contactFK = 1;
    fields.otherInfo = QStringLiteral("x");
    const auto refusal = CheckCertificate(fields, AllFlags(), true, true);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->message, kListHead + QStringLiteral("8.  Ange om patienten arbetar, är arbetslös eller vårdar barn."));
}

TEST(SickListCertificateCheckTest, PeriodRulesComeBeforeTheList)
{
    const QString guard = QStringLiteral("Oavsett obligatoriska inställningar måste minst ett datumintervall anges för \n"
                                         "8.  Alternativ för \"Arbetsförmågan bedöms\".");
    TSickListCertificateFields none;
    EXPECT_EQ(CheckCertificate(none, NoFlags(), false, true), (TCertificateRefusal{guard, QStringLiteral("chkMedBed25")}))
        << "without the flag at least one period is required anyway";
    // Only position 8, the reduced-capacity flag, is set, so the other empty fields add no lines.
    const auto withFlag = CheckCertificate(none, PointFlagsOfText(QStringLiteral("0000000010000")), false, true);
    ASSERT_TRUE(withFlag);
    EXPECT_EQ(withFlag->message, kListHead + QStringLiteral("8.  Alternativ för \"Arbetsförmågan bedöms\"."))
        << "with the flag the same case is a line of the list";

    // The reduced-capacity flag is on here as well, yet the answer is the guard and not the list:
    // the list line is for no degree being chosen, the guard for a chosen one with an incomplete
    // interval.
    TSickListCertificateFields open = Complete();
    open.periods[3].to.clear();
    EXPECT_EQ(CheckCertificate(open, AllFlags(), false, true), (TCertificateRefusal{guard, QStringLiteral("chkMedBed25")}))
        << "a checked degree without its to-date fails at the guard";

    // The empty anamnes would be listed under these flags, so getting the period message proves
    // that the period rule runs first. The same fields then pass without flags and without
    // sending.
    TSickListCertificateFields two = Complete();
    two.anamnes.clear();
    two.periods[0] = {true, Day(2026, 2, 1), Day(2026, 2, 10)};
    const auto sent = CheckCertificate(two, AllFlags(), true, true);
    ASSERT_TRUE(sent);
    EXPECT_TRUE(sent->message.startsWith(QStringLiteral("Kontroll eletroniskt sjukintyg. \n8.  Endast ett datumintervall")))
        << "sending two periods is refused before any other check";
    EXPECT_EQ(CheckCertificate(two, NoFlags(), false, true), std::nullopt) << "two periods are fine on paper";
}

TEST(SickListCertificateCheckTest, APointNineMemoOverItsLimitsIsListed)
{
    // The certificate is complete and no flag is set, so the false last argument is the only cause
    // of the refusal.
    const auto refusal = CheckCertificate(Complete(), NoFlags(), false, false);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->control, QStringLiteral("memWorkCapacity"));
}

// The index and the end name the date that was just changed; an empty error means the change is
// accepted. Degrees left out of the braces are unchecked and without dates.
struct PeriodCase {
    const char* name;
    std::array<TSickListPeriod, 4> periods;
    int changed;
    TPeriodEnd end;
    std::optional<QString> error;
};

TEST(SickListPeriodCheckTest, PeriodsNeitherRunBackwardsNorOverlap)
{
    const QString backwards = QStringLiteral("T.o.m-datum måste vara större än Fr.o.m-datum");
    const QString overlap = QStringLiteral("Felaktigt datum. Perioder överlappar varandra.");
    // The overlap cases place this period, 1 to 10 March, at index 1. Both ends belong to it: a
    // start on 11 March is accepted, one on 10 March overlaps. The enclosing case, 20 February to
    // 20 March, has neither end inside it, so testing only the changed date against the period
    // would miss the overlap.
    const TSickListPeriod half{true, Day(2026, 3, 1), Day(2026, 3, 10)};
    const QList<PeriodCase> cases = {
        {"same day", {TSickListPeriod{true, Day(2026, 3, 5), Day(2026, 3, 5)}}, 0, TPeriodEnd::To, std::nullopt},
        {"a day earlier", {TSickListPeriod{true, Day(2026, 3, 5), Day(2026, 3, 4)}}, 0, TPeriodEnd::To, backwards},
        {"backwards but unchecked", {TSickListPeriod{false, Day(2026, 3, 5), Day(2026, 3, 4)}}, 0, TPeriodEnd::To, std::nullopt},
        {"after",
         {TSickListPeriod{}, half, TSickListPeriod{}, TSickListPeriod{true, Day(2026, 3, 11), {}}},
         3,
         TPeriodEnd::From,
         std::nullopt},
        {"touching on the last day",
         {TSickListPeriod{}, half, TSickListPeriod{}, TSickListPeriod{true, Day(2026, 3, 10), {}}},
         3,
         TPeriodEnd::From,
         overlap},
        {"touching on the first day", {TSickListPeriod{true, {}, Day(2026, 3, 1)}, half}, 0, TPeriodEnd::To, overlap},
        {"enclosing", {TSickListPeriod{true, Day(2026, 2, 20), Day(2026, 3, 20)}, half}, 0, TPeriodEnd::To, overlap},
        {"overlapping an unchecked degree",
         {TSickListPeriod{}, TSickListPeriod{false, Day(2026, 3, 1), Day(2026, 3, 10)}, TSickListPeriod{},
          TSickListPeriod{true, Day(2026, 3, 5), {}}},
         3,
         TPeriodEnd::From,
         std::nullopt},
    };
    for (const PeriodCase& c : cases)
        EXPECT_EQ(CheckPeriodChange(c.periods, c.changed, c.end), c.error) << c.name;
}

TEST(SickListPeriodCheckTest, AnExtensionContinuesTheDegreeThatEndedLast)
{
    // Index 3 ends on 20 March, later than index 1 on 10 March, so it alone stays checked and
    // starts the day after, 21 March, with its to-date left open. The whole array is compared, so
    // the dates of the other degrees must be cleared too, not just their checks.
    std::array<TSickListPeriod, 4> periods{};
    periods[1] = {true, Day(2026, 3, 1), Day(2026, 3, 10)};
    periods[3] = {true, Day(2026, 3, 11), Day(2026, 3, 20)};
    ContinuePeriods(periods);
    EXPECT_EQ(periods, (std::array<TSickListPeriod, 4>{TSickListPeriod{}, TSickListPeriod{}, TSickListPeriod{},
                                                       TSickListPeriod{true, Day(2026, 3, 21), {}}}));

    std::array<TSickListPeriod, 4> equal{};
    equal[0] = {true, Day(2026, 3, 1), Day(2026, 3, 10)};
    equal[2] = {true, Day(2026, 3, 1), Day(2026, 3, 10)};
    ContinuePeriods(equal);
    EXPECT_TRUE(equal[0].checked) << "of equal to-dates the first degree wins";
    EXPECT_FALSE(equal[2].checked);

    // With no degree checked there is no last to-date to count from, and the array must come back
    // unchanged.
    std::array<TSickListPeriod, 4> none{};
    ContinuePeriods(none);
    EXPECT_EQ(none, (std::array<TSickListPeriod, 4>{})) << "nothing to continue";
}
