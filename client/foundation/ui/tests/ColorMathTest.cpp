/*
 * Pins down the colour arithmetic with worked values: conversion to and from TColor numbers, the
 * shift away from a reference colour, and the grey average.
 */
#include "ColorMath.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(TColorConversion, ReadsAndWritesWindowsByteOrder)
{
    // Red sits in the lowest byte, so 0x00336699 has red 0x99 and blue 0x33.
    EXPECT_EQ(ColorFromTColor(0x00336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(TColorFromColor(QColor(0x99, 0x66, 0x33)), 0x00336699);
    EXPECT_EQ(TColorFromColor(ColorFromTColor(0x00ABCDEF)), 0x00ABCDEF);
}

// The delta is raised for darker colours: grey 200 gives 165 / 30, rounded to 6, so a delta of 20
// reaches 26. A reference of 226 is just within it and the colour drops to 174; 227 leaves it
// alone.
struct ShiftCase {
    const char* name;
    QColor color;
    QColor reference;
    int delta;
    QColor expected;
};

class ShiftColorTest : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftColorTest, MovesOnlyColoursCloseToTheReference)
{
    const ShiftCase& c = GetParam();
    EXPECT_EQ(ShiftColor(c.color, c.reference, c.delta), c.expected) << c.name;
}

// White has no raise; silver is raised by round(189 / 30) = 6; black by round(25.5) = 26.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShiftColorTest,
    ::testing::Values(
        ShiftCase{"far colour unchanged", QColor(0xC0, 0xC0, 0xC0), QColor(255, 255, 255), 20, QColor(0xC0, 0xC0, 0xC0)},
        ShiftCase{"same colour darkens on light", QColor(255, 255, 255), QColor(255, 255, 255), 5, QColor(250, 250, 250)},
        ShiftCase{"raised delta reaches", QColor(200, 200, 200), QColor(226, 226, 226), 20, QColor(174, 174, 174)},
        ShiftCase{"just past raised delta", QColor(200, 200, 200), QColor(227, 227, 227), 20, QColor(200, 200, 200)},
        ShiftCase{"one part far keeps colour", QColor(250, 250, 100), QColor(255, 255, 255), 5, QColor(250, 250, 100)},
        ShiftCase{"dark reference lightens", QColor(0, 0, 0), QColor(10, 10, 10), 5, QColor(31, 31, 31)},
        ShiftCase{"clamped at zero", QColor(2, 250, 250), QColor(250, 250, 250), 250, QColor(0, 0, 0)}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "clamped at zero" becomes
        // "clamped_at_zero".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

TEST(ColorToGrayTest, AveragesTheParts)
{
    EXPECT_EQ(ColorToGray(QColor(30, 60, 90)), QColor(60, 60, 60));
    // The sum 256 divided by 3 is 85.33, which gives 85.
    EXPECT_EQ(ColorToGray(QColor(255, 0, 1)), QColor(85, 85, 85));
    EXPECT_EQ(ColorToGray(QColor(255, 255, 255)), QColor(255, 255, 255));
}

} // namespace
} // namespace qor
