#include "FramesetSettings.h"
#include "SettingsPaths.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

namespace qor {
namespace {

TEST(SettingsPaths, ModulesFormsAndFramesetHaveTheirBranches)
{
    EXPECT_EQ(ModuleSettingsPath(TModuleID::miPatAttributes), QStringLiteral("dbUser\\Module\\miPatAttributes"));
    EXPECT_EQ(ModuleSettingsPath(TModuleID::micaseplan), QStringLiteral("dbUser\\Module\\micaseplan"));
    EXPECT_EQ(LocalModuleSettingsPath(TModuleID::miEconomy), QStringLiteral("IniUser\\Module\\miEconomy"));
    EXPECT_EQ(FormSettingsPath("TfrmLogin"), QStringLiteral("IniUser\\Forms\\TfrmLogin"));
    EXPECT_EQ(FramesetSettingsPath(), QStringLiteral("dbUser\\Frameset"));
    EXPECT_EQ(ModuleFramesetSettingsPath(), QStringLiteral("dbUser\\Module\\Frameset"));
}

TEST(FramesetSettings, AnEmptyTreeGivesTheDefaults)
{
    TRegItem root("settings");
    const TZVFramesetSettings frameset(&root);
    EXPECT_EQ(frameset.GetSlideState(), QStringLiteral("spFixed"));
    EXPECT_EQ(frameset.GetSlideWidth(), 170);
    EXPECT_FALSE(frameset.GetFMToolbar());
    EXPECT_FALSE(frameset.GetLargeToolButtons());
    EXPECT_EQ(frameset.GetColorSchema(), TColorSchema::csQor);
    EXPECT_FALSE(frameset.GetAddToolMenu());
    EXPECT_TRUE(frameset.GetUseTablColor());
    EXPECT_EQ(frameset.GetHintHidePause(2500), 2500);
    EXPECT_EQ(frameset.GetNavFontSiz(), 10);
    EXPECT_EQ(frameset.GetMainAplhaBlend(), 100);
    EXPECT_EQ(frameset.GetTabPos(), QStringLiteral("Up"));
    EXPECT_TRUE(frameset.GetDropTabSplit());
    EXPECT_TRUE(frameset.GetSaveOnExit());
    EXPECT_EQ(root.Count(), 0);
}

TEST(FramesetSettings, StoredValuesAreReadFromTheirKeys)
{
    TRegItem root("settings");
    TZVCustomSettings stored(&root, "dbUser\\Frameset");
    stored.WriteString("SlideState", "spSlide");
    stored.WriteInteger("SlideWidth", 240);
    stored.WriteBool("FMToolbar", true);
    stored.WriteBool("LargeToolButtons", true);
    stored.WriteInteger("ColorSchema", int(TColorSchema::csQor_Flat));
    stored.WriteBool("AddToolMenu", true);
    stored.WriteBool("UseTablColor", false);
    stored.WriteInteger("HintHidePause", 9000);
    stored.WriteInteger("NavFontSiz", 12);
    stored.WriteInteger("MainAplhaBlend", 80);
    stored.WriteString("TabPos", "Down");
    stored.WriteBool("DropTabSplit", false);
    stored.WriteBool("SaveOnExit", false);

    const TZVFramesetSettings frameset(&root);
    EXPECT_EQ(frameset.GetSlideState(), QStringLiteral("spSlide"));
    EXPECT_EQ(frameset.GetSlideWidth(), 240);
    EXPECT_TRUE(frameset.GetFMToolbar());
    EXPECT_TRUE(frameset.GetLargeToolButtons());
    EXPECT_EQ(frameset.GetColorSchema(), TColorSchema::csQor_Flat);
    EXPECT_TRUE(frameset.GetAddToolMenu());
    EXPECT_FALSE(frameset.GetUseTablColor());
    EXPECT_EQ(frameset.GetHintHidePause(2500), 9000);
    EXPECT_EQ(frameset.GetNavFontSiz(), 12);
    EXPECT_EQ(frameset.GetMainAplhaBlend(), 80);
    EXPECT_EQ(frameset.GetTabPos(), QStringLiteral("Down"));
    EXPECT_FALSE(frameset.GetDropTabSplit());
    EXPECT_FALSE(frameset.GetSaveOnExit());
}

TEST(FramesetSettings, AColorSchemaOutOfRangeReadsAsTheDefault)
{
    for (const int stored : {-1, 6, 255}) {
        SCOPED_TRACE(stored);
        TRegItem root("settings");
        TZVCustomSettings(&root, "dbUser\\Frameset").WriteInteger("ColorSchema", stored);
        EXPECT_EQ(TZVFramesetSettings(&root).GetColorSchema(), TColorSchema::csQor);
    }
}

TEST(FramesetSettings, SettersWriteTheSlideKeys)
{
    TRegItem root("settings");
    TZVFramesetSettings frameset(&root);
    frameset.SetSlideState("spSlide");
    frameset.SetSlideWidth(200);
    EXPECT_EQ(root.Find("dbUser\\Frameset\\SlideState")->Value(), QVariant(QStringLiteral("spSlide")));
    EXPECT_EQ(root.Find("dbUser\\Frameset\\SlideWidth")->Value(), QVariant(200));
    EXPECT_TRUE(root.Changed());
}

TEST(ModuleFramesetSettings, AnEmptyTreeGivesTheDefaults)
{
    TRegItem root("settings");
    const TUserModFramesetSettings modules(&root);
    EXPECT_TRUE(modules.GetUseAutoTab());
    EXPECT_EQ(modules.GetDefaultModuleTab(), 0);
    EXPECT_EQ(modules.GetDefaultCasebookID(5), -1);
    EXPECT_TRUE(modules.GetRunDefaultMacro());
    EXPECT_TRUE(modules.GetShowPictures());
}

TEST(ModuleFramesetSettings, ValuesAreKeptPerUnitBelowTheModuleFrameset)
{
    TRegItem root("settings");
    TUserModFramesetSettings modules(&root);
    modules.SetDefaultCasebookID(5, 31);
    modules.SetDefaultCasebookID(7, 44);
    modules.SetDefaultModuleTab(3);
    TZVCustomSettings stored(&root, "dbUser\\Module\\Frameset");
    stored.WriteBool("UseAutoTab", false);
    stored.WriteBool("RunDefaultMacro", false);
    stored.WriteBool("ShowPictures", false);

    EXPECT_EQ(root.Find("dbUser\\Module\\Frameset\\UnitID_5\\DefaultCasebookID")->Value(), QVariant(31));
    EXPECT_EQ(modules.GetDefaultCasebookID(5), 31);
    EXPECT_EQ(modules.GetDefaultCasebookID(7), 44);
    EXPECT_EQ(modules.GetDefaultCasebookID(6), -1);
    EXPECT_EQ(root.Find("dbUser\\Module\\Frameset\\DefaultModuleTab")->Value(), QVariant(3));
    EXPECT_EQ(modules.GetDefaultModuleTab(), 3);
    EXPECT_FALSE(modules.GetUseAutoTab());
    EXPECT_FALSE(modules.GetRunDefaultMacro());
    EXPECT_FALSE(modules.GetShowPictures());
}

} // namespace
} // namespace qor
