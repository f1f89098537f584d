/*
 * Pins down the code-to-caption mappings and the split of cash events into two sums, using tables
 * of cases and no database. The event sums run over a small in-memory DataSet built anew for each
 * case.
 */
#include "DataSet.h"
#include "DataSetField.h"
#include "EcClientFacade.h"
#include "EconomyFunctions.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using namespace EcClientFacade::Fields;

TEST(EconomyFunctionsTest, CaptionsNameTheKnownTypesOnly)
{
    // One number means different things in the two mappings: 3 is "Card" as a payment and "Cash
    // removal for deposit" as an event. Unknown numbers such as 0, 9, 100 and 107 give empty
    // strings. The trailing space in "Opening cash register " is part of the expected text.
    const struct Case {
        int type;
        const char* payment;
        const char* event;
    } cases[] = {
        {0, "", ""},
        {1, "Cash", "Opening cash register "},
        {2, "Invoice", "Balance from previous session"},
        {3, "Card", "Cash removal for deposit"},
        {4, "Invoice basis", "Cash deficit"},
        {5, "", "Cash surplus"},
        {8, "", "Session log on for user"},
        {9, "", ""},
        {100, "", ""},
        {101, "", "Start up change"},
        {102, "", "Log on change amount for"},
        {103, "", "Alter cash register change amount"},
        {104, "", "Alter cash register change amount"},
        {105, "", "Alter personal change amount"},
        {106, "", "Alter personal change amount"},
        {107, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(PaymentTypeCaption(c.type), QString::fromLatin1(c.payment));
        EXPECT_EQ(CashEventCaption(c.type), QString::fromLatin1(c.event));
    }
}

TEST(EconomyFunctionsTest, EventSumsSeparateCashMovementsFromTheChangeFundExactly)
{
    // Type 99 counts for the register and 101 for the change fund, while 100 counts for neither.
    // In the deficit case the register gets 1234.5678 - 1000 - 0.0001 = 234.5677 and the change
    // fund 500 - 250 = 250. In the last case, near 900 billion, neighbouring doubles lie about
    // 0.00012 apart, so only integer arithmetic keeps the final 0.0001.
    const struct Case {
        const char* what;
        QList<std::pair<int, qint64>> events; // type, amount in ten-thousandths
        qint64 register_;
        qint64 change;
    } cases[] = {
        {"no events", {}, 0, 0},
        {"99, 100 and 101", {{99, 10'000}, {100, 20'000}, {101, 40'000}}, 10'000, 40'000},
        {"a day with a deficit",
         {{1, 0}, {2, 1'234'5678}, {3, -1'000'0000}, {4, -1}, {101, 500'0000}, {103, -250'0000}},
         1'234'5678 - 1'000'0000 - 1, 250'0000},
        {"amounts far beyond a double's exact cents", {{2, 900'000'000'000'000'1}, {2, 1}}, 900'000'000'000'000'2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataSet events;
        events.AddFieldDef({kEventType, FieldType::Integer});
        events.AddFieldDef({kAmount, FieldType::Currency});
        for (const auto& [type, amount] : c.events) {
            events.Append();
            events.FieldByName(kEventType).SetValue(type);
            events.FieldByName(kAmount).SetAsCurrencyRaw(amount);
            events.Post();
        }
        EXPECT_EQ(SumRegisterEvents(events), c.register_);
        // The first sum leaves the dataset at its end, so SumChangeEvents must go back to the
        // first row itself to find its events.
        EXPECT_TRUE(events.Eof());
        EXPECT_EQ(SumChangeEvents(events), c.change);
    }
}

} // namespace
} // namespace qor
