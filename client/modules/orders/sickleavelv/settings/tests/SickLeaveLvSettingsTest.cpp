/*
 * Takes each setting through the same round trip: default, write, look at the raw item, then read
 * again through the module's item. Pairs of member pointers let one loop body serve every key.
 */
#include "SickLeaveLvSettings.h"

#include "RegItem.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using TGetter = bool (TZVSickLeaveLvSettings::*)() const;
using TSetter = void (TZVSickLeaveLvSettings::*)(bool);

TEST(SickLeaveLvSettingsTest, EachSettingDefaultsToTrueAndIsStoredAsOneOrZeroUnderTheModule)
{
    struct Case {
        const char* key;
        TGetter get;
        TSetter set;
    };
    for (const Case& c :
         {Case{"SavePrint", &TZVSickLeaveLvSettings::GetSavePrint, &TZVSickLeaveLvSettings::SetSavePrint},
          Case{"WarnNoDiagnosis", &TZVSickLeaveLvSettings::GetWarnNoDiagnosis, &TZVSickLeaveLvSettings::SetWarnNoDiagnosis},
          Case{"WarnNoEmployer", &TZVSickLeaveLvSettings::GetWarnNoEmployer, &TZVSickLeaveLvSettings::SetWarnNoEmployer}}) {
        SCOPED_TRACE(c.key);
        // A new tree for each key, so the default is read before anything has been stored.
        TRegItem root(QStringLiteral("settings"));
        TZVSickLeaveLvSettings settings(&root);
        EXPECT_TRUE((settings.*c.get)());
        (settings.*c.set)(false);
        EXPECT_FALSE((settings.*c.get)());
        // Searched from the root by full path, independently of the getter, so a wrong path or key
        // cannot hide behind a matching setter.
        TRegItem* stored = root.Find(QStringLiteral("dbUser\\Module\\miSickLeaveLv\\") + QString::fromLatin1(c.key));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->Value().toInt(), 0);
        (settings.*c.set)(true);
        // The item found earlier is read again: the second write must change it in place.
        EXPECT_EQ(stored->Value().toInt(), 1);
        TRegItem* module = root.Find(QStringLiteral("dbUser\\Module\\miSickLeaveLv"));
        ASSERT_NE(module, nullptr);
        EXPECT_TRUE((TZVSickLeaveLvSettings::InModuleItem(*module).*c.get)()) << "the frame's view of the same item";
        (settings.*c.set)(false);
        EXPECT_FALSE((TZVSickLeaveLvSettings::InModuleItem(*module).*c.get)());
    }
}

} // namespace
} // namespace qor
