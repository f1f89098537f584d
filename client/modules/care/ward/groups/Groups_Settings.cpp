/*
 * Gives the settings page the groups module's id and its translated caption.
 */
#include "Groups_Settings.h"

namespace qor {

TZVGroupsSettingsFrame::TZVGroupsSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    SetModuleId(TModuleID::miGroups);
    SetCaption(tr("Groups"));
}

} // namespace qor
