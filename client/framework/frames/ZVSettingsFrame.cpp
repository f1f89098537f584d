#include "ZVSettingsFrame.h"

#include "BusMessages.h"
#include "HelpService.h"

#include <algorithm>

namespace qor {

TZVSettingsFrame::TZVSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVModuleFrame(owner), m_bus(bus) {}

void TZVSettingsFrame::SetModified(bool modified)
{
    m_modified = modified && m_loaded;
}

void TZVSettingsFrame::SetSubPageCount(int count)
{
    m_subPageCount = std::max(count, 1);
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
