/*
 * Checks in one table which image index belongs to each combination of version, first signed
 * version, signer and draft flag.
 */
#include "SignState.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(SignStateTest, ImageIndexOfEachState)
{
    // A firstSigned of 0 means never signed, and one equal to the version means unchanged since.
    // The signer decides between 1 and 2 for a changed version, but a changed draft gives 5 either
    // way.
    const struct {
        const char* name;
        int version, firstSigned, signedBy;
        bool draft;
        int index;
    } cases[] = {
        {"never signed", 2, 0, 0, false, 3},
        {"never signed draft", 2, 0, 17, true, 4},
        {"signed, unchanged", 3, 3, 17, false, 0},
        {"signed, unchanged draft", 3, 3, 17, true, 6},
        {"changed after signing, signed again", 4, 2, 17, false, 1},
        {"changed after signing, unsigned", 4, 2, 0, false, 2},
        {"changed after signing draft, signer", 4, 2, 17, true, 5},
        {"changed after signing draft, no signer", 4, 2, 0, true, 5},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSignStateImageIndex(c.version, c.firstSigned, c.signedBy, c.draft), c.index) << c.name;
}

} // namespace
} // namespace qor
