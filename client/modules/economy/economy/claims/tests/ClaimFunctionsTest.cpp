/*
 * Checks the reimbursement level, the claim summary and the claim list against data sets built in
 * memory. FillAgreement and FillClaims turn small structs into rows with their field definitions,
 * so that a case can be written as one line of numbers. Amounts travel as raw integers, which
 * keeps the comparisons exact. A summary needs InitClaimSummary first and then AddClaimToSummary
 * for each record, and SummaryOf keeps to that order.
 */
#include "ClaimFunctions.h"
#include "DataSet.h"
#include "DataSetField.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

// Raw currency counts ten-thousandths of a crown: 1 crown is 10'000, 0.01 is 100, and adding 1 is
// the smallest possible step above a limit.
constexpr qint64 kCrown = 1'0000;

// One agreement row, with raw amounts. A limit of 0 or less means that there is no such limit, and
// currentLevel counts only when manual is set: the first case has level 3 stored but not by hand,
// and yields 1.
struct Agreement {
    qint64 initial = 0;
    qint64 accumulated = 0;
    bool manual = false;
    int currentLevel = 0;
    qint64 limit1 = 0;
    qint64 limit2 = 0;
};

// Adds the field definitions itself, so the row has to be a new, empty data set. It is left
// posted, with the agreement as its only record.
void FillAgreement(DataSet& row, const Agreement& agreement)
{
    for (const char* name : {"AckReimbursement", "InitialReimbursement", "ReimbursementLimit1", "ReimbursementLimit2"})
        row.AddFieldDef({QString::fromLatin1(name), FieldType::Currency});
    row.AddFieldDef({QStringLiteral("ManualLevelShift"), FieldType::Boolean});
    row.AddFieldDef({QStringLiteral("CurrentReimbLevel"), FieldType::Integer});
    row.Append();
    row.FieldByName(QStringLiteral("InitialReimbursement")).SetAsCurrencyRaw(agreement.initial);
    row.FieldByName(QStringLiteral("AckReimbursement")).SetAsCurrencyRaw(agreement.accumulated);
    row.FieldByName(QStringLiteral("ManualLevelShift")).SetAsBoolean(agreement.manual);
    row.FieldByName(QStringLiteral("CurrentReimbLevel")).SetAsInteger(agreement.currentLevel);
    row.FieldByName(QStringLiteral("ReimbursementLimit1")).SetAsCurrencyRaw(agreement.limit1);
    row.FieldByName(QStringLiteral("ReimbursementLimit2")).SetAsCurrencyRaw(agreement.limit2);
    row.Post();
}

// The total is the initial sum plus the accumulated one, and a level is reached only when the
// total is strictly above its limit. With 15'000 + 5'001 = 20'001 against a second limit of 20'000
// the level is 3, while exactly 20'000 stays at 2. A level set by hand overrides the total, and
// one outside 1 to 3 falls back to 1.
TEST(ClaimFunctionsTest, TheReimbursementLevelFollowsTheLimitsOrTheLevelSetByHand)
{
    const struct Case {
        const char* what;
        Agreement agreement;
        int level;
    } cases[] = {
        {"below both limits", {0, 9'000 * kCrown, false, 3, 10'000 * kCrown, 20'000 * kCrown}, 1},
        {"equal to limit 1 stays below", {0, 10'000 * kCrown, false, 0, 10'000 * kCrown, 20'000 * kCrown}, 1},
        {"above limit 1", {0, 10'000 * kCrown + 1, false, 0, 10'000 * kCrown, 20'000 * kCrown}, 2},
        {"equal to limit 2 stays below", {0, 20'000 * kCrown, false, 0, 10'000 * kCrown, 20'000 * kCrown}, 2},
        {"0.01 above limit 2", {0, 20'000 * kCrown + 100, false, 0, 10'000 * kCrown, 20'000 * kCrown}, 3},
        {"the initial sum counts", {15'000 * kCrown, 5'001 * kCrown, false, 0, 10'000 * kCrown, 20'000 * kCrown}, 3},
        {"no limit 2", {0, 90'000 * kCrown, false, 0, 10'000 * kCrown, 0}, 2},
        {"no limits at all", {0, 90'000 * kCrown, false, 0, 0, -1}, 1},
        {"only limit 2", {0, 5 * kCrown, false, 0, 0, 4 * kCrown}, 3},
        {"by hand 2 whatever the total", {0, 90'000 * kCrown, true, 2, 10'000 * kCrown, 20'000 * kCrown}, 2},
        {"by hand 3", {0, 0, true, 3, 10'000 * kCrown, 20'000 * kCrown}, 3},
        {"by hand 0 is 1", {0, 90'000 * kCrown, true, 0, 10'000 * kCrown, 20'000 * kCrown}, 1},
        {"by hand 4 is 1", {0, 90'000 * kCrown, true, 4, 10'000 * kCrown, 20'000 * kCrown}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSet row;
        FillAgreement(row, c.agreement);
        // Starts at -1, which no case expects, so the check on the sum also fails if the function
        // leaves the argument alone in a case where the sum is 0.
        qint64 accumulated = -1;
        EXPECT_EQ(ReimbursementLevel(row, accumulated), c.level);
        EXPECT_EQ(accumulated, c.agreement.initial + c.agreement.accumulated);
        // The function leaves the row in edit state, so a caller has to post or cancel before it
        // treats the row as settled.
        EXPECT_EQ(row.State(), DataSetState::Edit);
    }
}

// The unposted 11 crowns exceed the limit of 10, so level 2 shows that the new amount was read.
// The Cancel that follows drops only the edit opened by the function: the amount stays at 11
// crowns because it was posted before that.
TEST(ClaimFunctionsTest, TheReimbursementLevelPostsAPendingChangeBeforeReadingTheRow)
{
    DataSet row;
    FillAgreement(row, {0, 0, false, 0, 10 * kCrown, 0});
    row.Edit();
    row.FieldByName(QStringLiteral("AckReimbursement")).SetAsCurrencyRaw(11 * kCrown);
    qint64 accumulated = 0;
    EXPECT_EQ(ReimbursementLevel(row, accumulated), 2);
    EXPECT_EQ(accumulated, 11 * kCrown);
    row.Cancel();
    EXPECT_EQ(row.FieldByName(QStringLiteral("AckReimbursement")).AsCurrencyRaw(), 11 * kCrown);
}

// Input for one claim row, with comp and fee as raw amounts. The unit name has blanks around it by
// default, so that a test can tell where names are trimmed and where they are copied as they are.
struct Claim {
    int unit;
    int owner;
    int version;
    bool ackumulate;
    bool net;
    int cancelled;
    qint64 comp;
    qint64 fee;
    double units;
    QDateTime created;
    QString unitName = QStringLiteral(" Ortopedi ");
};

// A time in March 2026 at half past the hour: At(4, 9) is 4 March 09:30. The time is never
// midnight, so a summary date at 00:00 shows that the time of day was cut off.
QDateTime At(int day, int hour)
{
    return {QDate(2026, 3, day), QTime(hour, 30)};
}

// Ids and texts follow from the position of the claim, counted from 1: the second row gets code
// A2, claim id 20 and article id 200, and is preliminary because 2 is even. ConfirmedBy is the
// owner plus 100, so that a mix-up of the two users would show. The data set must come without
// field definitions.
void FillClaims(DataSet& claims, const QList<Claim>& rows)
{
    const QList<FieldDef> defs = {
        {QStringLiteral("EcArticleCode"), FieldType::String}, {QStringLiteral("ArticleName"), FieldType::String},
        {QStringLiteral("PatientName"), FieldType::String},   {QStringLiteral("CodeNumber"), FieldType::String},
        {QStringLiteral("OwnedBy"), FieldType::Integer},      {QStringLiteral("ConfirmedBy"), FieldType::Integer},
        {QStringLiteral("EcUnitName"), FieldType::String},    {QStringLiteral("TrArticleClaimID"), FieldType::Integer},
        {QStringLiteral("Version"), FieldType::Integer},      {QStringLiteral("Ackumulate"), FieldType::Boolean},
        {QStringLiteral("SubComp"), FieldType::Currency},     {QStringLiteral("SubFee"), FieldType::Currency},
        {QStringLiteral("ClaimedComp"), FieldType::Currency}, {QStringLiteral("SubUnits"), FieldType::Float},
        {QStringLiteral("Created"), FieldType::DateTime},     {QStringLiteral("ArticleDate"), FieldType::DateTime},
        {QStringLiteral("TrArticleID"), FieldType::Integer},  {QStringLiteral("EcUnitID"), FieldType::Integer},
        {QStringLiteral("Preliminary"), FieldType::Boolean},  {QStringLiteral("NetCompensation"), FieldType::Boolean},
        {QStringLiteral("Cancelled"), FieldType::Integer}};
    for (const FieldDef& def : defs)
        claims.AddFieldDef(def);
    int id = 0;
    for (const Claim& claim : rows) {
        ++id;
        claims.Append();
        const auto set = [&claims](const char* name, const QVariant& value) {
            claims.FieldByName(QString::fromLatin1(name)).SetValue(value);
        };
        set("EcArticleCode", QStringLiteral("A%1").arg(id));
        set("ArticleName", QStringLiteral("Besök %1").arg(id));
        set("PatientName", QStringLiteral("Patient %1").arg(id));
        set("CodeNumber", QStringLiteral("19700101-%1").arg(id, 4, 10, QLatin1Char('0')));
        set("OwnedBy", claim.owner);
        set("ConfirmedBy", claim.owner + 100);
        set("EcUnitName", claim.unitName);
        set("TrArticleClaimID", id * 10);
        set("Version", claim.version);
        set("Ackumulate", claim.ackumulate);
        // The amounts bypass the helper above, since SetAsCurrencyRaw takes the raw integer while
        // the helper goes through a QVariant.
        claims.FieldByName(QStringLiteral("SubComp")).SetAsCurrencyRaw(claim.comp);
        claims.FieldByName(QStringLiteral("SubFee")).SetAsCurrencyRaw(claim.fee);
        // A net claim claims the whole reimbursement, any other the reimbursement less the fee:
        // 500 with a fee of 100 gives 400, but a net 200 with a fee of 80 stays 200.
        claims.FieldByName(QStringLiteral("ClaimedComp")).SetAsCurrencyRaw(claim.net ? claim.comp : claim.comp - claim.fee);
        set("SubUnits", claim.units);
        set("Created", claim.created);
        set("ArticleDate", claim.created.addDays(-1));
        set("TrArticleID", id * 100);
        set("EcUnitID", claim.unit);
        set("Preliminary", id % 2 == 0);
        set("NetCompensation", claim.net);
        set("Cancelled", claim.cancelled);
        claims.Post();
    }
}

// With no rows the loop does not run and the result is just what InitClaimSummary sets, which the
// test of the empty summary relies on.
TClaimSummary SummaryOf(const QList<Claim>& rows, bool countCancelledApart)
{
    DataSet claims;
    FillClaims(claims, rows);
    TClaimSummary summary;
    InitClaimSummary(summary);
    for (claims.First(); !claims.Eof(); claims.Next())
        AddClaimToSummary(claims, summary, countCancelledApart);
    return summary;
}

// The start values form a reversed range, with the first date far ahead and the last date far
// back, so that any ordinary claim date replaces both. For a summary with Count 0 the dates are
// therefore no real period.
TEST(ClaimFunctionsTest, AnEmptySummaryKeepsTheLargestFirstDateAndTheEmptyLastDate)
{
    const TClaimSummary summary = SummaryOf({}, true);
    EXPECT_EQ(summary.FirstDate, QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999)));
    EXPECT_EQ(summary.LastDate, QDateTime(QDate(100, 1, 1), QTime(0, 0)));
    EXPECT_EQ(summary.Count, 0);
    EXPECT_EQ(summary.ClaimTotal, 0);
    EXPECT_EQ(summary.Units, 0.0);
}

// The fourth claim is cancelled. Counted apart it only raises the cancelled count: accumulated is
// 500 + 200 = 700, units are 1.5 + 1.0 + 0.5 = 3.0 and the last day is the 20th. Counted like the
// others it adds 1'000, 2.0 units, a new version and the 25th, and the cancelled count stays 0.
// Versions above 1 count as new versions.
TEST(ClaimFunctionsTest, TheSummaryAddsEachClaimByItsKind)
{
    const QList<Claim> rows = {
        {1, 7, 1, true, false, 0, 500 * kCrown, 100 * kCrown, 1.5, At(10, 15)},
        {1, 7, 2, false, false, 0, 300 * kCrown, 50 * kCrown, 1.0, At(4, 9)},
        {2, 8, 1, true, true, 0, 200 * kCrown, 80 * kCrown, 0.5, At(20, 23)},
        {2, 8, 3, true, false, 1, 1'000 * kCrown, 1 * kCrown, 2.0, At(25, 8)},
    };
    const struct Case {
        const char* what;
        bool apart;
        qint64 accumulated, notAccumulated, total;
        int count, newVersions, cancelled;
        double units;
        int lastDay;
    } cases[] = {
        // A net claim claims the whole reimbursement, any other the reimbursement less the fee.
        {"cancelled apart", true, 700 * kCrown, 300 * kCrown, (400 + 250 + 200) * kCrown, 3, 1, 1, 3.0, 20},
        {"cancelled like any other", false, 1'700 * kCrown, 300 * kCrown, (400 + 250 + 200 + 999) * kCrown, 4, 2, 0, 5.0, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TClaimSummary summary = SummaryOf(rows, c.apart);
        EXPECT_EQ(summary.ReimbAccumulated, c.accumulated);
        EXPECT_EQ(summary.ReimbNotAccumulated, c.notAccumulated);
        EXPECT_EQ(summary.ClaimTotal, c.total);
        EXPECT_EQ(summary.Count, c.count);
        EXPECT_EQ(summary.NewVersionCount, c.newVersions);
        EXPECT_EQ(summary.CancelledCount, c.cancelled);
        EXPECT_DOUBLE_EQ(summary.Units, c.units);
        // The 4th comes from the second row, so the first date is the smallest one and not that of
        // the first record.
        EXPECT_EQ(summary.FirstDate, QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
        EXPECT_EQ(summary.LastDate, QDateTime(QDate(2026, 3, c.lastDay), QTime(0, 0)));
    }
}

// The blanks on both sides show which results trim the name: the joined care providers do, the
// name in each list row does not.
QString UserName(int id)
{
    return QStringLiteral(" User %1 ").arg(id);
}

// The third claim is cancelled and the only one of its unit and owner. Its unit, its owner and its
// new version are still reported when it is split off, so these results cover all claims and not
// just the listed ones.
TEST(ClaimFunctionsTest, TheClaimListCopiesEachClaimAndNamesEachUnitAndCareProviderOnce)
{
    DataSet claims;
    FillClaims(claims, {{1, 7, 1, true, false, 0, 500 * kCrown, 100 * kCrown, 1.5, At(10, 15)},
                        {1, 7, 2, false, false, 0, 300 * kCrown, 50 * kCrown, 1.0, At(4, 9)},
                        {2, 8, 3, true, false, 1, 200 * kCrown, 80 * kCrown, 0.5, At(20, 23), QStringLiteral("Hud")}});
    const struct Case {
        const char* what;
        bool split;
        int listed, cancelled;
    } cases[] = {{"cancelled split off", true, 2, 1}, {"cancelled kept in the list", false, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old text must be gone afterwards: the function replaces both strings. Each name is
        // preceded by a comma and a blank, the first one too, so a caller who wants a plain list
        // has to drop two characters.
        QString specialties = QStringLiteral("old");
        QString careProviders = QStringLiteral("old");
        int newVersions = -1;
        DataSet cancelled;
        const auto list = BuildClaimList(claims, UserName, specialties, careProviders, c.split, cancelled, newVersions);
        EXPECT_EQ(list->RecordCount(), c.listed);
        EXPECT_EQ(cancelled.RecordCount(), c.cancelled);
        // The set for cancelled claims gets the same fields as the list even when no claim is
        // moved to it.
        EXPECT_EQ(cancelled.FieldDefs().size(), list->FieldDefs().size());
        EXPECT_EQ(specialties, QStringLiteral(", Ortopedi, Hud"));
        EXPECT_EQ(careProviders, QStringLiteral(", User 7, User 8"));
        EXPECT_EQ(newVersions, 2);

        // The second claim is not cancelled, so it is the second record in both cases.
        list->First();
        list->Next();
        // Looks the field up in the current record at each call, so the same helper reads the
        // first claim after the later First().
        const auto field = [&list](const char* name) -> const Field& { return list->FieldByName(QString::fromLatin1(name)); };
        EXPECT_EQ(field("ArticleCode").AsString(), QStringLiteral("A2"));
        EXPECT_EQ(field("CareProviderName").AsString(), UserName(7));
        EXPECT_EQ(field("ConfirmedByName").AsString(), UserName(107));
        EXPECT_EQ(field("Specialty").AsString(), QStringLiteral(" Ortopedi "));
        EXPECT_EQ(field("TrArticleClaimID").AsInteger(), 20);
        EXPECT_EQ(field("Version").AsInteger(), 2);
        // A claim that is not accumulated leaves this field null, not 0, and has its 300 crowns in
        // the other one.
        EXPECT_TRUE(field("ReimbAkumulated").IsNull());
        EXPECT_EQ(field("ReimbNotAkumulated").AsCurrencyRaw(), 300 * kCrown);
        EXPECT_DOUBLE_EQ(field("Units").AsFloat(), 1.0);
        EXPECT_EQ(field("ClaimedAmount").AsCurrencyRaw(), 250 * kCrown);
        EXPECT_EQ(field("Fee").AsCurrencyRaw(), 50 * kCrown);
        EXPECT_EQ(field("VersionCreatedDate").AsDateTime(), At(4, 9));
        // FillClaims dates the article one day before the claim version was created, which keeps
        // the two date columns apart.
        EXPECT_EQ(field("VisitDate").AsDateTime(), At(3, 9));
        EXPECT_EQ(field("TrArticleID").AsInteger(), 200);
        EXPECT_EQ(field("EcUnitID").AsInteger(), 1);
        EXPECT_EQ(field("OwnedBy").AsInteger(), 7);
        EXPECT_TRUE(field("Preliminary").AsBoolean());
        list->First();
        EXPECT_EQ(field("ReimbAkumulated").AsCurrencyRaw(), 500 * kCrown);
    }
}

} // namespace
} // namespace qor
