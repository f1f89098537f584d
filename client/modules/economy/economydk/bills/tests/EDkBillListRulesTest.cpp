/*
 * Checks the rules behind the bill list without a window or a database: which state pictures a
 * bill gets, which buttons a set of rows enables, which dates a selection covers and how a caption
 * is put together. Rows are plain values built by Bill and go to BillListButtons as a checked list
 * plus an optional focused row. The table-driven tests print the case name on failure. The
 * expected dates are fixed, so nothing here depends on the current day.
 */
#include "DateUtils.h"
#include "EDkBillListRules.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace qor::economydk {
namespace {

// The defaults give two bills the same patient and agreement, so a test that needs a mismatch must
// pass another number itself.
TBillRowState Bill(int invoiceImage, int collectiveImage, bool selectable = true, int patient = 1, int agreement = 1)
{
    return {.holdsBill = true,
            .invoiceImage = invoiceImage,
            .collectiveImage = collectiveImage,
            .patientId = patient,
            .agreementId = agreement,
            .cardStatusSelectable = selectable};
}

TEST(EDkBillListRules, StateImagesFollowTheBillsFlags)
{
    // The first flag wins over the second: an invoiced bill shows kImageInvoiced even while the
    // second flag is still true.
    EXPECT_EQ(InvoiceImage(true, true), kImageInvoiced);
    EXPECT_EQ(InvoiceImage(false, true), kImageToDo);
    EXPECT_EQ(InvoiceImage(false, false), kImageNone);
    // The flags rank from left to right, and the first true one picks the picture. With false,
    // true, true the result is kImageToBeCollectivelyBilled, not kImageToDo.
    EXPECT_EQ(CollectiveImage(true, true, true), kImageCollectivelyBilled);
    EXPECT_EQ(CollectiveImage(false, true, true), kImageToBeCollectivelyBilled);
    EXPECT_EQ(CollectiveImage(false, false, true), kImageToDo);
    EXPECT_EQ(CollectiveImage(false, false, false), kImageNone);
}

TEST(EDkBillListRules, ButtonsOfCheckedAndFocusedRows)
{
    const TBillRowState open = Bill(kImageToDo, kImageToDo);
    const TBillRowState invoiced = Bill(kImageInvoiced, kImageNone);
    const TBillRowState collected = Bill(kImageNone, kImageCollectivelyBilled, false);
    const TBillRowState toCollect = Bill(kImageNone, kImageToBeCollectivelyBilled, false);
    // A default row has no holdsBill set, which is how a group row is told from a bill; it must
    // enable no button.
    const TBillRowState group{};
    struct Case {
        const char* name;
        QList<TBillRowState> checked;
        std::optional<TBillRowState> focused;
        bool canNew;
        TBillListButtons expected;
    };
    // The invoice buttons are left out of these expectations and are not compared below; they have
    // their own test. In the case with invoiced checked and open focused, the focused row would
    // have allowed Complete, Delete and Edit, so their being off proves that the checked rows
    // replace it.
    const Case cases[] = {
        {"focused open bill", {}, open, true, {.complete = true, .patientCard = true, .remove = true, .edit = true}},
        {"without New no Edit", {}, open, false, {.complete = true, .patientCard = true, .remove = true, .edit = false}},
        {"focused group row", {}, group, true, {}},
        {"nothing focused", {}, std::nullopt, true, {}},
        {"focused invoiced bill", {}, invoiced, true, {.complete = false, .patientCard = true}},
        {"to be collectively billed may complete", {}, toCollect, true, {.complete = true, .remove = true, .edit = true}},
        {"checked rows decide over the focused one", {invoiced}, open, true, {.patientCard = true}},
        {"one invoiced among checked stops Delete",
         {open, invoiced},
         std::nullopt,
         true,
         {.complete = false, .patientCard = true, .remove = false, .edit = false}},
        {"any selectable card status enables PatientCard",
         {collected, open},
         std::nullopt,
         true,
         {.complete = false, .patientCard = true, .remove = false}},
        {"collectively billed rows alone", {collected}, std::nullopt, true, {}},
    };
    for (const Case& c : cases) {
        const TBillListButtons buttons = BillListButtons(c.checked, c.focused, c.canNew);
        EXPECT_EQ(buttons.complete, c.expected.complete) << c.name;
        EXPECT_EQ(buttons.patientCard, c.expected.patientCard) << c.name;
        EXPECT_EQ(buttons.remove, c.expected.remove) << c.name;
        EXPECT_EQ(buttons.edit, c.expected.edit) << c.name;
    }
}

// Both buttons need rows that are all still to be invoiced. Patient invoice accepts several of
// them if patient and agreement agree, while send invoice takes exactly one: two equal rows give
// true and false.
TEST(EDkBillListRules, InvoiceButtonsWantBillsToInvoiceOfOnePatientAndAgreement)
{
    const TBillRowState toInvoice = Bill(kImageToDo, kImageNone);
    const TBillRowState otherPatient = Bill(kImageToDo, kImageNone, true, 2, 1);
    const TBillRowState otherAgreement = Bill(kImageToDo, kImageNone, true, 1, 2);
    const TBillRowState invoiced = Bill(kImageInvoiced, kImageNone);
    const TBillRowState notYet = Bill(kImageNone, kImageToDo);
    const struct {
        const char* name;
        QList<TBillRowState> checked;
        std::optional<TBillRowState> focused;
        bool patientInvoice;
        bool sendInvoice;
    } cases[] = {
        {"focused bill to invoice", {}, toInvoice, true, true},
        {"focused invoiced bill", {}, invoiced, false, false},
        {"focused bill not to be invoiced", {}, notYet, false, false},
        {"focused group row", {}, TBillRowState{}, false, false},
        {"one checked bill", {toInvoice}, invoiced, true, true},
        {"two of one patient and agreement", {toInvoice, toInvoice}, std::nullopt, true, false},
        {"another patient", {toInvoice, otherPatient}, std::nullopt, false, false},
        {"another agreement", {toInvoice, otherAgreement}, std::nullopt, false, false},
        {"an invoiced one among them", {toInvoice, invoiced}, std::nullopt, false, false},
    };
    for (const auto& c : cases) {
        const TBillListButtons buttons = BillListButtons(c.checked, c.focused, true);
        EXPECT_EQ(buttons.patientInvoice, c.patientInvoice) << c.name;
        EXPECT_EQ(buttons.sendInvoice, c.sendInvoice) << c.name;
    }
}

TEST(EDkBillListRules, PeriodsOfTheDateSelection)
{
    const QDate from(2026, 3, 4);
    const QDate to(2026, 5, 6);
    // The arguments after the two dates are year, month and week, and each selection uses just its
    // own. Week 1 of 2025 starts on Monday 30 December 2024, so a period may begin in the year
    // before. The open period has no start and ends a year and 20 days on: 20 December 2026
    // becomes 20 December 2027, then 9 January 2028.
    const std::pair<TBillPeriod, TBillPeriod> cases[] = {
        {SelectedBillPeriod(TDateSelection::Interval, from, to, 2024, 2, 9), {from, to}},
        {SelectedBillPeriod(TDateSelection::Month, from, to, 2024, 2, 9), {QDate(2024, 2, 1), QDate(2024, 2, 29)}},
        {SelectedBillPeriod(TDateSelection::Month, from, to, 2025, 12, 9), {QDate(2025, 12, 1), QDate(2025, 12, 31)}},
        {SelectedBillPeriod(TDateSelection::Week, from, to, 2025, 2, 1), {QDate(2024, 12, 30), QDate(2025, 1, 5)}},
        {SelectedBillPeriod(TDateSelection::Week, from, to, 2020, 1, 53), {QDate(2020, 12, 28), QDate(2021, 1, 3)}},
        {OpenBillPeriod(QDate(2026, 12, 20)), {QDate(), QDate(2028, 1, 9)}},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual.first, expected.first);
        EXPECT_EQ(actual.second, expected.second);
    }
}

TEST(EDkBillListRules, IsoWeeksAndTheirDates)
{
    // An ISO year has 53 weeks when it starts on a Thursday, as 2026 does, or is a leap year
    // starting on a Wednesday, as 2020 is.
    EXPECT_EQ(IsoWeeksInYear(2020), 53);
    EXPECT_EQ(IsoWeeksInYear(2021), 52);
    EXPECT_EQ(IsoWeeksInYear(2026), 53);
    const QString week1 = WeekDatesText(2025, 1);
    EXPECT_EQ(week1, DateToShortStr(QDate(2024, 12, 30)) + QStringLiteral(" - ") + DateToShortStr(QDate(2025, 1, 5)));
    // 2021 has 52 weeks, so week 53 gives an empty text and does not run over into 2022.
    EXPECT_TRUE(WeekDatesText(2021, 53).isEmpty());
}

TEST(EDkBillListRules, SelectionCaptionNamesTheCheckedStatusesUnlessAll)
{
    const QList<std::pair<QString, bool>> some{{"To be invoiced", true}, {"Invoiced", false}, {"Collectively billed", true}};
    EXPECT_EQ(BillSelectionCaption("Region", some), QStringLiteral("Region, To be invoiced, Collectively billed"));
    // The separator goes before each status, so an empty name leaves a leading comma in the
    // caption.
    EXPECT_EQ(BillSelectionCaption(QString(), some), QStringLiteral(", To be invoiced, Collectively billed"));
    // With all statuses checked the list of them is dropped and the name stands alone; with an
    // empty name too, nothing is left.
    EXPECT_EQ(BillSelectionCaption("Region", {{"To be invoiced", true}, {"Invoiced", true}}), QStringLiteral("Region"));
    EXPECT_TRUE(BillSelectionCaption(QString(), {{"Invoiced", true}}).isEmpty());
}

} // namespace
} // namespace qor::economydk
