#pragma once

#include <QString>

namespace qor {

class ErrorReportContext;

class TZVError {
public:
    // Appends one entry, stamped with qor::Now(), to the current user's error log
    // (ErrorLogFile::ForCurrentUser). Throws qor::Exception when the log cannot be written.
    static void WriteLog(const QString& text);

    // The report of the client's state as name=value lines in the sections "-Customer info-",
    // "-Server Info-", "-Session info-" and "-Party Info-". Line breaks in values become spaces.
    static QString ReportText(const ErrorReportContext& context);
};

} // namespace qor
