#pragma once

#include "ModuleFrameMakers.h"

namespace qor {

class TZVSickLeaveLvData;

// The frames of the Latvian sick-leave module, made through SickLeaveLvFrameMakers; each
// frame's library installs its maker at start.
enum class TSickLeaveLvFrame {
    Edit,         // mcNew and mcEdit: the certificate editor (mcNew with "Extend" extends a certificate)
    OverView,     // mcOverView in a casebook: the casebook's certificates
    OverViewUser, // mcOverView in "My work": the user's or the unit's certificates
    View,         // mcView: one certificate read-only
    Settings,     // mcSettings: the settings page
};

using SickLeaveLvFrameMakers = TModuleFrameMakers<TZVSickLeaveLvData, TSickLeaveLvFrame>;

} // namespace qor
