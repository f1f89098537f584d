#pragma once

#include "ModuleFrameBinding.h"
#include "SettingsPage.h"
#include "ZVBusDispatcher.h"
#include "ZVModuleFrame.h"

#include <functional>
#include <memory>
#include <vector>

namespace qor {

// One setting a settings page shows: how its control is filled from the stored value and how the
// control's value is written back, and whether the user changed it since the page loaded.
class TBoundSetting {
public:
    TBoundSetting(std::function<void()> load, std::function<void()> save) : m_load(std::move(load)), m_save(std::move(save)) {}

    // The control's signal that marks the setting changed; more than one may be given.
    template <typename Sender, typename Signal>
    TBoundSetting& ChangedBy(Sender* sender, Signal signal);

    bool Changed() const { return m_changed; }

private:
    friend class TZVSettingsFrame;

    std::function<void()> m_load;
    std::function<void()> m_save;
    std::function<void()> m_onChange;
    bool m_changed = false;
};

// One page of the settings dialog for its module. The page sets its modified flag when a value
// changes; the flag counts only once the page has been activated (loaded). A page binds each
// control to its setting (BindSetting); LoadBoundSettings and SaveBoundSettings then load all and
// write only those the user changed. The module that makes the page binds it to itself.
class TZVSettingsFrame : public TZVModuleFrame, public ISettingsPage, public IModuleFrameBinding {
    Q_OBJECT

public:
    // Neither modified nor loaded, one sub-page.
    explicit TZVSettingsFrame(QWidget* owner = nullptr, TZVBusDispatcher& bus = ApplicationBus());

    bool IsLoaded() const { return m_loaded; }
    // Ignored before the page is loaded.
    void SetModified(bool modified);
    // More than one gives the dialog a child entry per further sub-page; at least 1.
    void SetSubPageCount(int count);

    // A setting of the page, loaded and saved in the order bound; kept by the page.
    TBoundSetting& BindSetting(std::function<void()> load, std::function<void()> save);
    // Loads every bound setting without counting it as a change; then nothing is changed and the
    // page is not modified.
    void LoadBoundSettings();
    // Writes the changed settings in the order bound; an error from one stops the rest.
    void SaveBoundSettings();

    // Posts 1039 with the value as the page's module.
    void PostModuleNotify(int value);
    // Posts 1048 for the page's module: its settings were saved.
    void PostStyleChanged();

    // Takes the party, parameters and data module, and the module id when the page names none.
    void BindToModule(const TModuleFrameBinding& binding) override;

    // ISettingsPage
    QWidget* PageWidget() override { return this; }
    TModuleID SettingsModuleId() const override { return ModuleId(); }
    int SubPageCount() const override { return m_subPageCount; }
    QString PageCaption() const override { return Caption(); }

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
    void MarkChanged(TBoundSetting& setting);

    TZVBusDispatcher& m_bus;
    std::vector<std::unique_ptr<TBoundSetting>> m_settings;
    bool m_loadingSettings = false;
    bool m_modified = false;
    bool m_loaded = false;
    int m_subPageCount = 1;
};

template <typename Sender, typename Signal>
TBoundSetting& TBoundSetting::ChangedBy(Sender* sender, Signal signal)
{
    QObject::connect(sender, signal, sender, [this] { m_onChange(); });
    return *this;
}

} // namespace qor
