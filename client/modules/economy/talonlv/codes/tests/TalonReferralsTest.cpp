/*
 * Checks that referral presets survive a round trip through a settings item: WriteTalonReferrals
 * replaces the children of the "Referrals" folder, and ReadTalonReferrals turns them back into
 * presets.
 */
#include "RegItem.h"
#include "TalonReferrals.h"

#include <gtest/gtest.h>

namespace qor::test {
namespace {

TEST(TalonReferralsTest, WritingReplacesTheStoredPresetsByNumberedOnesInOrder)
{
    TRegItem item;
    // Stored first so that the second write has something to replace; if it appended instead, the
    // folder would hold four children and not three.
    WriteTalonReferrals(item, {{QStringLiteral("Old"), QStringLiteral("11111111111"), QStringLiteral("P01"),
                                QStringLiteral("999999999")}});
    const QList<TTalonReferral> presets{
        {QStringLiteral(" Dr Ozols "), QStringLiteral("12345678901"), QStringLiteral("P02 "), QStringLiteral("123456789")},
        {QStringLiteral("Dr Liepa"), QStringLiteral("23456789012"), QStringLiteral("A157"), QStringLiteral("234567890")},
        {QStringLiteral("Dr Berzs"), QStringLiteral("34567890123"), QStringLiteral("P02"), QStringLiteral("345678901")}};
    WriteTalonReferrals(item, presets);

    const TRegItem* folder = item.Find(QStringLiteral("Referrals"));
    ASSERT_NE(folder, nullptr);
    ASSERT_EQ(folder->Count(), 3);
    EXPECT_EQ(folder->GetChild(0)->Name(), QStringLiteral("Referral[0]"));
    EXPECT_EQ(folder->GetChild(2)->Name(), QStringLiteral("Referral[2]"));
    // The stored text puts the name last although it comes first in the struct. Surrounding spaces
    // are gone: " Dr Ozols " and "P02 " become "Dr Ozols" and "P02".
    EXPECT_EQ(folder->GetChild(0)->GetValueText(), QStringLiteral("12345678901;123456789;P02;Dr Ozols"));
    const QList<TTalonReferral> read = ReadTalonReferrals(&item);
    ASSERT_EQ(read.size(), 3);
    // Compared with a trimmed literal, because presets[0] still has its spaces and would not be
    // equal.
    EXPECT_EQ(read[0], (TTalonReferral{QStringLiteral("Dr Ozols"), QStringLiteral("12345678901"), QStringLiteral("P02"),
                                       QStringLiteral("123456789")}));
    EXPECT_EQ(read[1], presets[1]);
    // Neither a null item nor one without the folder is an error; both read as no presets.
    EXPECT_TRUE(ReadTalonReferrals(nullptr).isEmpty());
    TRegItem empty;
    EXPECT_TRUE(ReadTalonReferrals(&empty).isEmpty());
}

} // namespace
} // namespace qor::test
