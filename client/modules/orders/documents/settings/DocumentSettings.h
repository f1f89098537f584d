#pragma once

#include "ZVCustomSettings.h"

namespace qor {

// The document module's user settings: below the item the frames get in their load and save
// of settings (basePath empty), or below "dbUser\Module\miDocument" of the settings tree
// (basePath ModuleSettingsPath). A read gives the default while the value is missing.
class TZVDocumentSettings : public TZVCustomSettings {
public:
    explicit TZVDocumentSettings(TRegItem* root, QString basePath = QString());

    // The template group last used in the template chooser; 0.
    int GetDocGroupId() const;
    void SetDocGroupId(int value);
    // The editor's side panel is fixed; true.
    bool GetEditSlide() const;
    void SetEditSlide(bool value);
    // "Always focus first attachment"; false.
    bool GetFocusFirstAtta() const;
    void SetFocusFirstAtta(bool value);
    // The folder of the last picture opened; empty.
    QString GetImageDir() const;
    void SetImageDir(const QString& value);
    // Colours as their stored integer (red in the low byte): ink black, mask yellow ($00FFFF).
    int GetInkColor() const;
    void SetInkColor(int value);
    bool GetInkEnabled() const;
    void SetInkEnabled(bool value);
    // 1.
    int GetInkWidth() const;
    void SetInkWidth(int value);
    int GetMaskColor() const;
    void SetMaskColor(int value);
    // 10.
    int GetMaskWidth() const;
    void SetMaskWidth(int value);
    // The folder last used for "Multiple, from files"; empty.
    QString GetMultiFileDir() const;
    void SetMultiFileDir(const QString& value);
    // "New starts in 'Choose template'"; true.
    bool GetNewStarts() const;
    void SetNewStarts(bool value);
    // The rows the overview expands after loading; 0.
    int GetNodesToExp() const;
    void SetNodesToExp(int value);
    // "Always send on save"; false.
    bool GetSaveSend() const;
    void SetSaveSend(bool value);
    // The overview sorted by date descending; false.
    bool GetSortOrder() const;
    void SetSortOrder(bool value);
    // The overview's view: 0 by headline, 1 by date, 2 no headline; 0.
    int GetViewMode() const;
    void SetViewMode(int value);
    // The view's side panel is fixed; true.
    bool GetViewSlide() const;
    void SetViewSlide(bool value);
    // The scan resolution in dots per inch, stored as the number's text; 150, also for a text
    // that is no positive number (a damaged value does not stop the editor).
    double GetResolution() const;
    void SetResolution(double value);

    static constexpr int kDefaultMaskColor = 0x00FFFF;
    static constexpr double kDefaultResolution = 150;
};

} // namespace qor
