/*
 * Gives the SMS settings page its caption and help context; it adds no controls.
 */
#include "SMS_Settings.h"

#include "HelpService.h"

namespace qor {

namespace {

constexpr int kHelpContext = 132004;

} // namespace

TZVSMSSettingsFrame::TZVSMSSettingsFrame(QWidget* owner, TZVBusDispatcher& bus) : TZVSettingsFrame(owner, bus)
{
    SetCaption(tr("SMS"));
    SetHelpContext(this, kHelpContext);
}

} // namespace qor
