#pragma once

#include "ModuleFrameMakers.h"

#include <QLatin1StringView>

namespace qor {

class TZVSickListData;

// The frames of the sick-leave module, made through SickListFrameMakers; each frame's library
// installs its maker at start.
enum class TSickListFrame {
    Mini,     // mcMini: the recent certificates
    Settings, // mcSettings: the settings page
    OverView, // mcOverView: the casebook's certificates
    Edit,     // mcNew and mcEdit: the certificate editor (mcNew with "Extend" extends a certificate)
    View,     // mcView: the certificate rendered by its style sheet
};

// The parameter text of an mcNew command that extends the certificate the command names.
inline constexpr auto kExtendParameter = QLatin1StringView("Extend");

using SickListFrameMakers = TModuleFrameMakers<TZVSickListData, TSickListFrame>;

} // namespace qor
