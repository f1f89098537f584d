/*
 * Tests how open pages are turned into a command string that can reopen them. The parameterised
 * test covers the rule for a single frame; the others cover what leaving frames out does to the
 * split and to the closing Tab entry.
 */
#include "OpenFramesCommand.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

struct InclusionCase {
    const char* name;
    bool jobsOnly;
    bool all;
    const char* viewState;
    bool included;
};

class InclusionRuleTest : public ::testing::TestWithParam<InclusionCase> {};

TEST_P(InclusionRuleTest, FrameIsIncludedByItsViewState)
{
    // For "vsNew" this gives "miLab;mcEdit;vsNew:5:"; just the view state varies between the
    // cases.
    const QString command = QStringLiteral("miLab;mcEdit;%1:5:").arg(QLatin1String(GetParam().viewState));
    EXPECT_EQ(IncludeInOpenFramesCommand(command, GetParam().jobsOnly, GetParam().all), GetParam().included);
}

// With all set every view state is kept; with jobsOnly alone new frames drop out; with neither,
// new frames are the ones that stay.
INSTANTIATE_TEST_SUITE_P(JobsOnlyAndAll, InclusionRuleTest,
                         ::testing::Values(InclusionCase{"AllNew", false, true, "vsNew", true},
                                           InclusionCase{"AllView", false, true, "vsView", true},
                                           InclusionCase{"AllEdit", true, true, "vsEdit", true},
                                           InclusionCase{"JobsOnlyNew", true, false, "vsNew", false},
                                           InclusionCase{"JobsOnlyView", true, false, "vsView", true},
                                           InclusionCase{"JobsOnlyEdit", true, false, "vsEdit", true},
                                           InclusionCase{"NeitherNew", false, false, "vsNew", true},
                                           InclusionCase{"NeitherView", false, false, "vsView", false},
                                           InclusionCase{"NeitherEdit", false, false, "vsEdit", false}),
                         [](const auto& info) { return std::string(info.param.name); });

const QString kOverview = QStringLiteral("miLab;mcOverView;-1:");
const QString kNew = QStringLiteral("miLab;mcNew;vsNew:-1:");
const QString kEdit = QStringLiteral("miLab;mcEdit;vsEdit:5:");

TEST(OpenFramesCommandTest, LeftOutSideUndoesTheSplit)
{
    const QList<TOpenPageLayout> pages{{{kOverview, kNew}, true, 1}, {{kEdit}, true, 0}};
    // jobsOnly drops the new frame, so its page shrinks to the overview and both SplitH and the b
    // after the tab index disappear. With all set, both sides stay and the entry reads 0b.
    EXPECT_EQ(BuildOpenFramesCommand(pages, 0, true, false), kOverview + QStringLiteral("#") + kEdit + QStringLiteral("#Tab;0"));
    EXPECT_EQ(BuildOpenFramesCommand(pages, 0, false, true),
              kOverview + QStringLiteral("#SplitH#") + kNew + u'#' + kEdit + QStringLiteral("#Tab;0b"));
}

TEST(OpenFramesCommandTest, DroppedPagesShiftTheTabIndex)
{
    const QList<TOpenPageLayout> pages{{{kEdit}}, {{kOverview}}, {{kNew}}};
    // The edit page at index 0 is dropped, so current page 2 becomes tab 1. When the dropped page
    // is itself the current one, no Tab entry is written.
    EXPECT_EQ(BuildOpenFramesCommand(pages, 2, false, false), kOverview + u'#' + kNew + QStringLiteral("#Tab;1"));
    EXPECT_EQ(BuildOpenFramesCommand(pages, 0, false, false), kOverview + u'#' + kNew) << "the current page is left out";
    EXPECT_EQ(BuildOpenFramesCommand({}, -1, false, true), QString());
}

} // namespace
} // namespace qor
