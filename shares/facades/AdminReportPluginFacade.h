#pragma once

#include "FacadeOp.h"

// The console's list of plug-in reports: their names, descriptions and settings, edited and
// deleted (docs/protocol.md, AdminReportPlugin). A plug-in report enters only by import.
namespace qor::AdminReportPluginFacade {

inline constexpr FacadeCoClass kCoClass{"AdminReportPlugin"};
using enum FacadeAccess;

// A plug-in report id that is no GUID in braces.
inline constexpr int kNotAPluginReportIdCode = 1187;

inline constexpr FacadeOp<FacadeDataSet()> GetPluginReports{kCoClass, "GetPluginReports", Read};
inline constexpr FacadeOp<FacadeDataSet(QString pluginReportId)> GetPluginReport{kCoClass, "GetPluginReport", Read};
inline constexpr FacadeOp<void(FacadeDelta reports)> SavePluginReports{kCoClass, "SavePluginReports", Write};

inline constexpr FacadeOperationInfo kOperations[] = {GetPluginReports, GetPluginReport, SavePluginReports};

} // namespace qor::AdminReportPluginFacade
