#pragma once

#include "ModuleFrameMakers.h"

namespace qor {

class TZVMeasurementData;

// The frames of the measurement module, made through MeasurementFrameMakers; each frame's
// library installs its maker at start.
enum class TMeasurementFrame {
    Mini,     // mcMini: the newest items or measurements
    Settings, // mcSettings: the settings page
    OverView, // mcOverView: the casebook's measurements
    Edit,     // mcNew and mcEdit: the measurement editor
    View,     // mcView: one measurement by version
    Graph,    // mcCustom2: the values of an item term over time
};

using MeasurementFrameMakers = TModuleFrameMakers<TZVMeasurementData, TMeasurementFrame>;

} // namespace qor
