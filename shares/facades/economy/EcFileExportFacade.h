#pragma once

#include "DataSetTypes.h"
#include "FacadeOp.h"

#include <QString>

// The report definitions and file exports of an economy module on the co-class EcAdmin
// (docs/protocol.md, EcAdmin file exports): a file export binds a plug-in report, which writes the
// export file, to the module with a description and the key=value settings handed to the plug-in.
// Reads: 197 unless the caller has administration rights; saves: 197 unless the caller is a system
// administrator.
namespace qor::EcFileExportFacade {

inline constexpr FacadeCoClass kCoClass{"EcAdmin"};
using enum FacadeAccess;

// A file export whose plug-in report the server does not keep, or whose plug-in report changed.
inline constexpr int kUnknownPluginReportCode = 2080;

inline constexpr int kDescriptionSize = 200;
inline constexpr int kPluginReportIDSize = 38;

namespace Fields {
inline const QString kEcFileExportID = QStringLiteral("EcFileExportID");
inline const QString kEcModuleID = QStringLiteral("EcModuleID");
inline const QString kPluginReportID = QStringLiteral("PluginReportID");
inline const QString kPluginReportName = QStringLiteral("PluginReportName");
inline const QString kDescription = QStringLiteral("Description");
inline const QString kSettings = QStringLiteral("Settings");
inline const QString kActive = QStringLiteral("Active");
inline const QString kEcReportID = QStringLiteral("EcReportID");
inline const QString kName = QStringLiteral("Name");
inline const QString kType = QStringLiteral("Type");
} // namespace Fields

// The module's report definitions by name: EcReportID, Name, Type (1 report, 2 list).
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcReports{kCoClass, "GetEcReports", Read};
// The module's file exports by description: EcFileExportID, Description, PluginReportName, Active.
inline constexpr FacadeOp<FacadeDataSet(int ecModuleId)> GetEcFileExports{kCoClass, "GetEcFileExports", Read};
// One file export: EcFileExportID, EcModuleID, PluginReportID, Description, Settings (one
// key=value a line), Active; no row for an unknown id (0 gives the empty recordset to append to).
inline constexpr FacadeOp<FacadeDataSet(int ecFileExportId)> GetEcFileExport{kCoClass, "GetEcFileExport", Read};
// The id of the saved row; 1382 for an unknown module, 2080 for a plug-in report the server does
// not keep or a stored export's plug-in report changed.
inline constexpr FacadeOp<int(FacadeDelta fileExports)> SaveEcFileExport{kCoClass, "SaveEcFileExport", Write};
// The plug-in reports an export can use, by name: PluginReportID, Name.
inline constexpr FacadeOp<FacadeDataSet()> GetPluginReports{kCoClass, "GetPluginReports", Read};

inline constexpr FacadeOperationInfo kOperations[] = {GetEcReports, GetEcFileExports, GetEcFileExport, SaveEcFileExport,
                                                      GetPluginReports};

} // namespace qor::EcFileExportFacade
