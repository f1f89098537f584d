/*
 * Checks how action names carry flags in the two hexadecimal digits after "act", and how those
 * flags become context bits and menu groups. The cases are tables of literal values, so a change
 * to the encoding shows up as a named failing row.
 */
#include "ActionNames.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(ActionNamesTest, ContextBitsOfTheEightContexts)
{
    // The bits do not rise with the context number: context 5 has 0x80, while 6 to 8 have 0x10 to
    // 0x40. Numbers outside 1 to 8 give 0.
    const std::pair<int, unsigned> cases[] = {{0, 0},    {1, 0x01}, {2, 0x02}, {3, 0x04}, {4, 0x08}, {5, 0x80},
                                              {6, 0x10}, {7, 0x20}, {8, 0x40}, {9, 0},    {-1, 0}};
    for (const auto& [context, bit] : cases)
        EXPECT_EQ(ActionContextBit(context), bit) << context;
}

TEST(ActionNamesTest, HasContextReadsTheFlagDigits)
{
    const struct {
        const char* name;
        unsigned bit;
        bool has;
    } cases[] = {
        {"act0CNewNote", 0x04, true},  {"act0CNewNote", 0x08, true},  {"act0CNewNote", 0x01, false},
        {"act0CNewNote", 0x80, false}, {"act41SendNote", 0x40, true}, {"act41SendNote", 0x01, true},
        {"act41SendNote", 0x80, true}, {"act04Print", 0x80, false},   {"act08Print", 0x80, false},
        {"act7FAll", 0x0C, false},     {"act7FAll", 0x100, false},    {"act7FAll", 0, false},
        {"act0cLower", 0x04, false},   {"actXYBad", 0x80, false},     {"act0", 0x80, false},
        {"btn0CNewNote", 0x04, false},
    };
    // Both functions must agree on every row. Bit 0x80 is expected for act41SendNote, whose digits
    // hold neither 0x04 nor 0x08, but not for names with one of those. Lower-case or missing
    // digits fail for every bit tried.
    for (const auto& c : cases) {
        EXPECT_EQ(ActionHasContext(c.name, c.bit), c.has) << c.name << " 0x" << std::hex << c.bit;
        EXPECT_EQ(IsActionInContext(c.name, c.bit), c.has) << c.name << " 0x" << std::hex << c.bit;
    }
}

TEST(ActionNamesTest, HasContextWithEveryContextBit)
{
    for (int context = 1; context <= 8; ++context) {
        const unsigned bit = ActionContextBit(context);
        EXPECT_EQ(ActionHasContext("act7FAll", bit), bit != 0x80) << context;
        EXPECT_EQ(ActionHasContext("act00None", bit), bit == 0x80) << context;
    }
}

TEST(ActionNamesTest, MenuGroupsOfTheFlags)
{
    // Each flag adds one group, and 0x20 is added when neither 0x04 nor 0x08 is set: 0x01 gives
    // 0x02 + 0x20 = 0x22, but 0x0C gives 0x08 + 0x10 = 0x18.
    const std::pair<const char*, unsigned> cases[] = {
        {"act00Plain", 0x20},
        {"act01ShortCut", 0x22},
        {"act02Button", 0x24},
        {"act04Patient", 0x08},
        {"act08User", 0x10},
        {"act0CBoth", 0x18},
        {"act10Component", 0x60},
        {"act20Panel", 0xA0},
        {"act40SendTo", 0x120},
        {"act7FAll", 0x1DE},
        {"actFFHigh", 0x3DE},
        {"act0aLower", 0},
        {"act", 0},
        {"Action0C", 0},
        {"", 0},
    };
    for (const auto& [name, groups] : cases)
        EXPECT_EQ(ActionNameToMenuGroups(name), groups) << name;
}

} // namespace
} // namespace qor
