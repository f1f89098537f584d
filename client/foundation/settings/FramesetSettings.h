#pragma once

#include "ColorSchemas.h"
#include "ZVCustomSettings.h"

#include <QString>

namespace qor {

// The main window's settings below "dbUser\Frameset" of a settings tree.
class TZVFramesetSettings : public TZVCustomSettings {
public:
    // settingsRoot is the root of the whole settings tree.
    explicit TZVFramesetSettings(TRegItem* settingsRoot);

    QString GetSlideState() const;
    void SetSlideState(const QString& state);
    int GetSlideWidth() const;
    void SetSlideWidth(int width);
    bool GetFMToolbar() const;
    bool GetLargeToolButtons() const;
    TColorSchema GetColorSchema() const;
    bool GetAddToolMenu() const;
    bool GetUseTablColor() const;
    // applicationValue is the application's own hint pause, the default.
    int GetHintHidePause(int applicationValue) const;
    int GetNavFontSiz() const;
    int GetMainAplhaBlend() const;
    QString GetTabPos() const;
    bool GetDropTabSplit() const;
    bool GetSaveOnExit() const;
};

// The user's module container settings below "dbUser\Module\Frameset" of a settings tree.
class TUserModFramesetSettings : public TZVCustomSettings {
public:
    // settingsRoot is the root of the whole settings tree.
    explicit TUserModFramesetSettings(TRegItem* settingsRoot);

    bool GetUseAutoTab() const;
    int GetDefaultModuleTab() const;
    void SetDefaultModuleTab(int tab);
    // The casebook opened by default in the unit; -1 when none is set.
    int GetDefaultCasebookID(int unitId) const;
    void SetDefaultCasebookID(int unitId, int casebookId);
    bool GetRunDefaultMacro() const;
    bool GetShowPictures() const;
};

} // namespace qor
