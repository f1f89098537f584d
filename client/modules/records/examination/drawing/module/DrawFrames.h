#pragma once

#include "ModuleFrameMakers.h"

namespace qor {

class TZVDrawData;

// The frames of the drawing module, made through DrawFrameMakers; each frame's library installs
// its maker at start.
enum class TDrawFrame {
    Settings, // mcSettings: the settings page
    OverView, // mcOverView: the casebook's drawings
    Edit,     // mcNew and mcEdit: the drawing editor
    View,     // mcView: one drawing by version
};

using DrawFrameMakers = TModuleFrameMakers<TZVDrawData, TDrawFrame>;

} // namespace qor
