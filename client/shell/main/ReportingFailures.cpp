/*
 * Runs a request and catches its standard exceptions: the facade error handling is asked first,
 * and only what it declines becomes a message box.
 */
#include "ReportingFailures.h"

#include "FacadeErrors.h"
#include "MessageDialogs.h"

#include <exception>

namespace qor {

void RunReportingFailures(const std::function<void()>& run)
{
    try {
        run();
    } catch (const std::exception& error) {
        if (!HandleFacadeException(error))
            ShowMessageDlg(QString::fromUtf8(error.what()), MsgDlgType::mtError, mbOK);
    }
}

} // namespace qor
