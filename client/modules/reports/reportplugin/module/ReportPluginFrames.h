#pragma once

#include "ModuleFrameMakers.h"

namespace qor {

class TZVReportPluginData;

// The frames of the report plug-in module, each built in its own library, which installs its
// maker at start (ReportPluginFrameMakers::SetClass<...>(...)).
enum class TReportPluginFrame {
    Settings, // mcSettings: the test patients
    OverView, // mcOverView: the server's plug-ins
    Report,   // mcEdit: one plug-in's report frame
    View,     // mcView: an archived report
};

using ReportPluginFrameMakers = TModuleFrameMakers<TZVReportPluginData, TReportPluginFrame>;

} // namespace qor
