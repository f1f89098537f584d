/*
 * Gives the portal's empty settings page its module and caption.
 */
#include "cps_Settings.h"

#include "cps_Data.h"

namespace qor {

TZVcpsSettingsFrame::TZVcpsSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    SetModuleId(TZVcpsData::kModuleID);
    SetCaption(tr("CPS"));
}

} // namespace qor
