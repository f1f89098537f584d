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
inline constexpr FacadeOp<FacadeDataSet(int accessLevelId)> GetAccessLevelPluginReports{kCoClass, "GetAccessLevelPluginReports",
                                                                                        Read};
inline constexpr FacadeOp<void(QString pluginReportId, int accessLevelId)> AddAccessLevelPluginReport{
    kCoClass, "AddAccessLevelPluginReport", Write};
inline constexpr FacadeOp<void(QString pluginReportId, int accessLevelId)> RemoveAccessLevelPluginReport{
    kCoClass, "RemoveAccessLevelPluginReport", Write};
inline constexpr int kAccessLevelOrPluginReportUnknownCode = 1621;

// What travels with a plug-in report in a register exchange file: PluginReportID, RunParam, DLL
// (the library), Signature (its detached signature) and ExecSQL (the plug-in's query names, one
// "name=catalogue query" line each); no row for an unknown id.
inline constexpr FacadeOp<FacadeDataSet(QString pluginReportId)> GetPluginReportLibrary{kCoClass, "GetPluginReportLibrary", Read};
// TemplateName, Template of the plug-in report's layouts, by name.
inline constexpr FacadeOp<FacadeDataSet(QString pluginReportId)> GetPluginReportTemplates{kCoClass, "GetPluginReportTemplates",
                                                                                          Read};
// Stores an imported plug-in report (the first row: PluginReportID, Name, Description, Settings
// and the fields of GetPluginReportLibrary) in place of the one of its id, its queries and
// layouts (TemplateName, Template rows) replaced; a stored report keeps its description,
// settings, library with signature and queries where those fields are null. A system
// administrator only (197). 1187 for an id that is no GUID, 1840 for a blank name, 1841 for a
// query line that is not "name=query" or names no query of the catalogue, 1842 for a new report
// without a library, 1847 for a library and 1848 for a layout larger than the server stores.
inline constexpr FacadeOp<void(FacadeRows report, FacadeRows templates)> ImportPluginReport{kCoClass, "ImportPluginReport",
                                                                                            Write};
inline constexpr int kImportNameMissingCode = 1840;
inline constexpr int kImportQueryInvalidCode = 1841;
inline constexpr int kImportLibraryMissingCode = 1842;
inline constexpr int kImportLibraryTooLargeCode = 1847; // a library above kMaxPluginLibraryBytes
inline constexpr int kImportLayoutTooLargeCode = 1848;  // a layout above kMaxPluginLayoutBytes
inline constexpr qsizetype kMaxPluginLibraryBytes = 32 * 1024 * 1024;
inline constexpr qsizetype kMaxPluginLayoutBytes = 16 * 1024 * 1024;

inline constexpr FacadeOperationInfo kOperations[] = {GetPluginReports,           GetPluginReport,
                                                      SavePluginReports,          GetAccessLevelPluginReports,
                                                      AddAccessLevelPluginReport, RemoveAccessLevelPluginReport,
                                                      GetPluginReportLibrary,     GetPluginReportTemplates,
                                                      ImportPluginReport};

} // namespace qor::AdminReportPluginFacade
