/*
 * Pins the bus message numbers and their sorting into kinds. Literal numbers are used, so
 * renumbering a constant fails here.
 */
#include "BusMessages.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(BusMessages, NumbersFollowTheApplicationMessageBase)
{
    EXPECT_EQ(WM_SETTINGS_LOADED, 1036u);
    EXPECT_EQ(WM_WORKFOR_CHANGED, 1037u);
    EXPECT_EQ(WM_DATAROW_ADDED, 1042u);
    EXPECT_EQ(WM_LINK_CLIPBOARD_CHANGED, 1046u);
    EXPECT_EQ(WM_NEW_WITH_DATA, 1058u);
    EXPECT_EQ(WM_INTSRV_PARTY_CHANGED, 1062u);
}

TEST(BusMessages, OnlyTheTableIsBusTraffic)
{
    const uint bus[] = {1036, 1037, 1038, 1039, 1040, 1041, 1042, 1043, 1044, 1046, 1048, 1050,
                        1051, 1052, 1053, 1054, 1055, 1056, 1057, 1058, 1059, 1061, 1062};
    for (uint msg : bus)
        EXPECT_TRUE(IsBusMessage(msg)) << msg;
    // Covers the gaps inside the range (1045, 1047, 1049, 1060) as well as its neighbours 1035 and
    // 1063, so a plain range check would not pass.
    const uint others[] = {0, 1034, 1035, 1045, 1047, 1049, 1060, 1063, 0xC000};
    for (uint msg : others)
        EXPECT_FALSE(IsBusMessage(msg)) << msg;
}

TEST(BusMessages, PayloadAndFocusedControlKinds)
{
    // Walks the gaps too, and no number may belong to both kinds.
    for (uint msg = 1036; msg <= 1062; ++msg) {
        EXPECT_EQ(IsPayloadMessage(msg), msg == 1054 || msg == 1055 || msg == 1058) << msg;
        EXPECT_EQ(IsFocusedControlMessage(msg), msg == 1056 || msg == 1057 || msg == 1059) << msg;
    }
}

} // namespace
} // namespace qor
