#pragma once

#include <QString>

namespace qor {

class ErrorReportContext;

// Installs a terminate handler and a Qt message handler that write the crash report into the
// error log (TZVError::WriteLog) before the program ends; other Qt messages go on to the handler
// installed before. For the programs' main(); installing again changes nothing.
void InstallCrashHandler();

// For the catch block of a program's last guard (its event loop): writes the report of the
// exception being handled into the error log as a crash does, then shows the failure to the user
// (ShowActionFailure) and returns, so the program carries on.
void ReportEscapedException() noexcept;

// The client state a crash report describes; nullptr (before login) reports the failure alone.
// The caller keeps the context alive while it is set.
void SetCrashReportContext(const ErrorReportContext* context);

// The failure, then, with a context, a blank line and TZVError::ReportText.
QString CrashReportText(const QString& failure, const ErrorReportContext* context);

} // namespace qor
