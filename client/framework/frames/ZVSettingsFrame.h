#pragma once

#include "SettingsPage.h"
#include "ZVBusDispatcher.h"
#include "ZVModuleFrame.h"

namespace qor {

// One page of the settings dialog for its module. The page sets its modified flag when a value
// changes; the flag counts only once the page has been activated (loaded).
class TZVSettingsFrame : public TZVModuleFrame, public ISettingsPage {
    Q_OBJECT

public:
    // Neither modified nor loaded, one sub-page.
    explicit TZVSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    bool IsLoaded() const { return m_loaded; }
    // Ignored before the page is loaded.
    void SetModified(bool modified);
    // More than one gives the dialog a child entry per further sub-page; at least 1.
    void SetSubPageCount(int count);

    // Posts 1039 with the value as the page's module.
    void PostModuleNotify(int value);
    // Posts 1048 for the page's module: its settings were saved.
    void PostStyleChanged();

    // ISettingsPage
    QWidget* PageWidget() override { return this; }
    TModuleID SettingsModuleId() const override { return ModuleId(); }
    int SubPageCount() const override { return m_subPageCount; }

    // --- Overridables, in slot order. ---

    // The page's caption in the base.
    QString GetPageCaption(int index) const override;
    // Nothing in the base.
    void SelectSubPage(int index) override;
    virtual bool IsModified() const;
    // True in the base.
    virtual bool ValidatePage();
    void SavePage() override = 0;
    void CancelPage() override = 0;
    // Marks the page loaded; pages load their values first, then call it.
    void ActivatePage() override;
    // The help of the page's help context.
    virtual void ShowHelp();

private:
    TZVBusDispatcher& m_bus;
    bool m_modified = false;
    bool m_loaded = false;
    int m_subPageCount = 1;
};

} // namespace qor
