/*
 * Tracks which settings of a page the user changed and saves only those. A page binds load and
 * save callbacks, calls LoadBoundSettings and then ActivatePage; from then on a control's signal
 * marks its setting and the page through MarkChanged. Notices about saved settings go out on the
 * bus under the page's module id.
 */
#include "ZVSettingsFrame.h"

#include "BusMessages.h"
#include "HelpService.h"

#include <QScopeGuard>

#include <algorithm>

namespace qor {

TZVSettingsFrame::TZVSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVModuleFrame(owner), m_bus(bus) {}

void TZVSettingsFrame::BindToModule(const TModuleFrameBinding& binding)
{
    StoreParty(binding.party);
    StoreParams(binding.params);
    SetDataModule(binding.module);
    // A page that has already set its own module id keeps it.
    if (ModuleId() == TModuleID::miNone)
        SetModuleId(binding.moduleId);
}

void TZVSettingsFrame::SetModified(bool modified)
{
    // SetModified(true) before ActivatePage is dropped rather than remembered, because the flag is
    // stored as false.
    m_modified = modified && m_loaded;
}

void TZVSettingsFrame::SetSubPageCount(int count)
{
    // A count of 0 or -3 becomes 1.
    m_subPageCount = std::max(count, 1);
}

TBoundSetting& TZVSettingsFrame::BindSetting(std::function<void()> load, std::function<void()> save)
{
    // Each setting is held by pointer, so the reference captured below and returned to the page
    // stays valid when the vector grows.
    auto& setting = *m_settings.emplace_back(std::make_unique<TBoundSetting>(std::move(load), std::move(save)));
    setting.m_onChange = [this, &setting] { MarkChanged(setting); };
    return setting;
}

void TZVSettingsFrame::MarkChanged(TBoundSetting& setting)
{
    // Filling a control from its stored value can fire its change signal, which must not count as
    // the user's edit.
    if (m_loadingSettings)
        return;
    setting.m_changed = true;
    SetModified(true);
}

void TZVSettingsFrame::LoadBoundSettings()
{
    m_loadingSettings = true;
    // The guard clears the flag even when a load throws; otherwise MarkChanged would go on
    // ignoring real edits.
    const auto loaded = qScopeGuard([this] { m_loadingSettings = false; });
    for (const auto& setting : m_settings) {
        setting->m_load();
        setting->m_changed = false;
    }
    SetModified(false);
}

void TZVSettingsFrame::SaveBoundSettings()
{
    for (const auto& setting : m_settings) {
        // The marks stay set after saving; LoadBoundSettings is what clears them.
        if (setting->m_changed)
            setting->m_save();
    }
}

void TZVSettingsFrame::PostModuleNotify(int value)
{
    m_bus.Post(WM_MODULE_NOTIFY, ModuleIDToInt(ModuleId()), value);
}

void TZVSettingsFrame::PostStyleChanged()
{
    m_bus.Post(WM_STYLE_CHANGED, ModuleIDToInt(ModuleId()), 0);
}

QString TZVSettingsFrame::GetPageCaption(int index) const
{
    return Caption();
}

void TZVSettingsFrame::SelectSubPage(int index) {}

bool TZVSettingsFrame::IsModified() const
{
    return m_loaded && m_modified;
}

bool TZVSettingsFrame::ValidatePage()
{
    return true;
}

void TZVSettingsFrame::ActivatePage()
{
    m_loaded = true;
}

void TZVSettingsFrame::ShowHelp()
{
    Help().ShowHelpTopic(HelpContextOf(this));
}

} // namespace qor
