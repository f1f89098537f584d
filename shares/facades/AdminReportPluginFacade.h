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

// The plug-in reports an access level may run, in the fields of GetPluginReports, and their
// links (1621 for an unknown access level or plug-in report); changing them needs a system
// administrator.
inline constexpr FacadeOp<FacadeDataSet(int accessLevelId)> GetAccessLevelPluginReports{
    kCoClass, "GetAccessLevelPluginReports", Read};
inline constexpr FacadeOp<void(QString pluginReportId, int accessLevelId)> AddAccessLevelPluginReport{
    kCoClass, "AddAccessLevelPluginReport", Write};
inline constexpr FacadeOp<void(QString pluginReportId, int accessLevelId)> RemoveAccessLevelPluginReport{
    kCoClass, "RemoveAccessLevelPluginReport", Write};
inline constexpr int kAccessLevelOrPluginReportUnknownCode = 1621;

inline constexpr FacadeOperationInfo kOperations[] = {GetPluginReports,           GetPluginReport,
                                                      SavePluginReports,          GetAccessLevelPluginReports,
                                                      AddAccessLevelPluginReport, RemoveAccessLevelPluginReport};

} // namespace qor::AdminReportPluginFacade
