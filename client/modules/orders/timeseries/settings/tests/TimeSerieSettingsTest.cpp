/*
 * Checks the defaults read from an empty settings tree, and that written values land in the
 * module's folder with a separate template list per casebook type.
 */
#include "RegItem.h"
#include "TimeSerieSettings.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

TEST(TimeSerieSettingsTest, MissingKeysReadAsTheirDefaults)
{
    TRegItem tree;
    const TZVTimeSerieSettings settings(TimeSerieSettingsRoot(tree));
    EXPECT_EQ(settings.GetDefaColMode(), TZVTimeSerieSettings::cmDate);
    EXPECT_EQ(settings.GetGridStartFrom(), 12);
    EXPECT_EQ(settings.GetDefaPrintOut(), TZVTimeSerieSettings::poPortrait);
    EXPECT_TRUE(settings.GetTemplatesPrechoosen(12).isEmpty());
}

TEST(TimeSerieSettingsTest, TheCheckedTemplatesAreKeptPerCasebookTypeUnderTheModulesFolder)
{
    TRegItem tree;
    TZVTimeSerieSettings settings(TimeSerieSettingsRoot(tree));
    settings.SetTemplatesPrechoosen(12, {kAllAnalysesGroupId, 7});
    settings.SetTemplatesPrechoosen(3, {9});
    settings.SetGridStartFrom(0);

    // A second object, found by its path, does the reading, so the values must come from the tree.
    const TZVTimeSerieSettings read(tree.Find(QStringLiteral("dbUser\\Module\\miTimeSerie")));
    EXPECT_EQ(read.GetTemplatesPrechoosen(12), QList<int>({-100, 7}));
    EXPECT_EQ(read.GetTemplatesPrechoosen(3), QList<int>({9}));
    EXPECT_EQ(read.GetGridStartFrom(), 0);
    // The ids are kept as one text, joined by semicolons in the order given.
    EXPECT_EQ(read.ReadString(QStringLiteral("TemplatesPrechoosen12"), QString()), QStringLiteral("-100;7"));
}

} // namespace
} // namespace qor
