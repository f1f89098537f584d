#pragma once

#include "ReportPluginAbi.h"
#include "WinMessages.h"

namespace qor {

// The number of a registered message name, as QorRegisterWindowMessage gives it to libraries.
QorMessageId RegisteredMessage(const char* name);

} // namespace qor
