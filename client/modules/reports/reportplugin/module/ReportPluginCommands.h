#pragma once

#include <QString>

namespace qor {

// The plug-in id that opens the report frame empty, to load a library from a file.
inline constexpr char kLoadFromFileDllId[] = "-1";

// The command of the report frame of one plug-in (its id as GUID text in braces, or
// kLoadFromFileDllId): mcEdit, vsEdit, data row -1, "DllID".
QString ReportFrameCommand(const QString& dllId);
// The command of the view frame of an archived report: mcView, vsView, "RepFile", "RepName"
// and "RepTemplName".
QString ReportViewCommand(const QString& archiveFile, const QString& reportName, const QString& templateText);
// The module's overview: mcOverView without parameters.
QString ReportOverviewCommand();

} // namespace qor
