/*
 * Runs the measurement settings through one table: read the default, write another value, read it
 * back, then look the key up in the tree itself. The last step shows where a value is stored, not
 * just that getter and setter agree.
 */
#include "MeasurementSettings.h"
#include "RegItem.h"

#include <gtest/gtest.h>

#include <functional>

namespace qor {
namespace {

TEST(MeasurementSettingsTest, EachKeyReadsItsDefaultUntilWrittenAndThenWhatWasWritten)
{
    TRegItem tree(QStringLiteral("settings"));
    TRegItem* root = MeasurementSettingsRoot(tree);
    ASSERT_NE(root, nullptr);
    // Compares pointers, so the folder returned must be the very item at that path.
    EXPECT_EQ(root, tree.Find(QStringLiteral("dbUser\\Module\\miMeasurement")));
    TZVMeasurementSettings settings(root);
    const struct {
        const char* key;
        // Boolean settings pass through int as 0 and 1, so that one table holds both kinds.
        std::function<int()> read;
        std::function<void(int)> write;
        int defaultValue;
        // Must differ from defaultValue, or the read after the write would pass with nothing
        // written.
        int written;
    } cases[] = {
        {"GridStartFrom", [&] { return settings.GetGridStartFrom(); }, [&](int v) { settings.SetGridStartFrom(v); }, 1, 3},
        {"ItemSortOrder", [&] { return settings.GetItemSortOrder(); }, [&](int v) { settings.SetItemSortOrder(v); }, 2, 0},
        {"MeasuremSortOrder", [&] { return settings.GetMeasuremSortOrder(); }, [&](int v) { settings.SetMeasuremSortOrder(v); },
         0, 1},
        {"NodesToExpand", [&] { return settings.GetNodesToExpand(); }, [&](int v) { settings.SetNodesToExpand(v); }, 1, 4},
        {"RemoveEmpty", [&] { return int(settings.GetRemoveEmpty()); }, [&](int v) { settings.SetRemoveEmpty(v != 0); }, 0, 1},
        {"CatalogStarts", [&] { return settings.GetCatalogStarts(); }, [&](int v) { settings.SetCatalogStarts(v); }, 0, 1},
        {"TemplatesExp", [&] { return int(settings.GetTemplatesExp()); }, [&](int v) { settings.SetTemplatesExp(v != 0); }, 0, 1},
    };
    for (const auto& c : cases) {
        // Has to come before the write, since the key must still be missing for the default to
        // show.
        EXPECT_EQ(c.read(), c.defaultValue) << c.key;
        c.write(c.written);
        EXPECT_EQ(c.read(), c.written) << c.key;
        const TRegItem* stored = root->Find(QString::fromLatin1(c.key));
        ASSERT_NE(stored, nullptr) << c.key << " lies directly below the module's item";
        EXPECT_EQ(stored->Value().toInt(), c.written) << c.key;
    }
}

} // namespace
} // namespace qor
