#include "FramesetSettings.h"

#include "SettingsPaths.h"

namespace qor {

namespace {

QString DefaultCasebookKey(int unitId)
{
    return QStringLiteral("\\UnitID_%1\\DefaultCasebookID").arg(unitId);
}

} // namespace

TZVFramesetSettings::TZVFramesetSettings(TRegItem* settingsRoot) : TZVCustomSettings(settingsRoot, FramesetSettingsPath()) {}

QString TZVFramesetSettings::GetSlideState() const
{
    return ReadString(QStringLiteral("SlideState"), QStringLiteral("spFixed"));
}

void TZVFramesetSettings::SetSlideState(const QString& state)
{
    WriteString(QStringLiteral("SlideState"), state);
}

int TZVFramesetSettings::GetSlideWidth() const
{
    return ReadInteger(QStringLiteral("SlideWidth"), 170);
}

void TZVFramesetSettings::SetSlideWidth(int width)
{
    WriteInteger(QStringLiteral("SlideWidth"), width);
}

bool TZVFramesetSettings::GetFMToolbar() const
{
    return ReadBool(QStringLiteral("FMToolbar"), false);
}

bool TZVFramesetSettings::GetLargeToolButtons() const
{
    return ReadBool(QStringLiteral("LargeToolButtons"), false);
}

TColorSchema TZVFramesetSettings::GetColorSchema() const
{
    const int schema = ReadInteger(QStringLiteral("ColorSchema"), int(TColorSchema::csQor));
    if (schema < int(TColorSchema::csWindow) || schema > int(TColorSchema::csNone))
        return TColorSchema::csQor;
    return TColorSchema(schema);
}

bool TZVFramesetSettings::GetAddToolMenu() const
{
    return ReadBool(QStringLiteral("AddToolMenu"), false);
}

bool TZVFramesetSettings::GetUseTablColor() const
{
    return ReadBool(QStringLiteral("UseTablColor"), true);
}

int TZVFramesetSettings::GetHintHidePause(int applicationValue) const
{
    return ReadInteger(QStringLiteral("HintHidePause"), applicationValue);
}

int TZVFramesetSettings::GetNavFontSiz() const
{
    return ReadInteger(QStringLiteral("NavFontSiz"), 10);
}

int TZVFramesetSettings::GetMainAplhaBlend() const
{
    return ReadInteger(QStringLiteral("MainAplhaBlend"), 100);
}

QString TZVFramesetSettings::GetTabPos() const
{
    return ReadString(QStringLiteral("TabPos"), QStringLiteral("Up"));
}

bool TZVFramesetSettings::GetDropTabSplit() const
{
    return ReadBool(QStringLiteral("DropTabSplit"), true);
}

bool TZVFramesetSettings::GetSaveOnExit() const
{
    return ReadBool(QStringLiteral("SaveOnExit"), true);
}

TUserModFramesetSettings::TUserModFramesetSettings(TRegItem* settingsRoot)
    : TZVCustomSettings(settingsRoot, ModuleFramesetSettingsPath())
{
}

bool TUserModFramesetSettings::GetUseAutoTab() const
{
    return ReadBool(QStringLiteral("UseAutoTab"), true);
}

int TUserModFramesetSettings::GetDefaultModuleTab() const
{
    return ReadInteger(QStringLiteral("DefaultModuleTab"), 0);
}

void TUserModFramesetSettings::SetDefaultModuleTab(int tab)
{
    WriteInteger(QStringLiteral("DefaultModuleTab"), tab);
}

int TUserModFramesetSettings::GetDefaultCasebookID(int unitId) const
{
    return ReadInteger(DefaultCasebookKey(unitId), -1);
}

void TUserModFramesetSettings::SetDefaultCasebookID(int unitId, int casebookId)
{
    WriteInteger(DefaultCasebookKey(unitId), casebookId);
}

bool TUserModFramesetSettings::GetRunDefaultMacro() const
{
    return ReadBool(QStringLiteral("RunDefaultMacro"), true);
}

bool TUserModFramesetSettings::GetShowPictures() const
{
    return ReadBool(QStringLiteral("ShowPictures"), true);
}

} // namespace qor
