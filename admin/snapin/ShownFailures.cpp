/*
 * Turns a caught exception into the text of a message box and can run a command so that its
 * failure ends in that box instead of reaching the caller.
 */
#include "ShownFailures.h"

#include "Error.h"
#include "MessageDialogs.h"

namespace qor {

QString FailureText(const std::exception& failure)
{
    // The pointer form of the cast gives null for other exception types instead of throwing.
    if (const auto* exception = dynamic_cast<const Exception*>(&failure))
        return exception->Message();
    return QString::fromLocal8Bit(failure.what());
}

void ShowFailure(const std::exception& failure)
{
    ShowMessageDlg(FailureText(failure), MsgDlgType::mtCustom, mbOK);
}

void RunShowingFailure(const std::function<void()>& command)
{
    try {
        // Exceptions not derived from std::exception still pass through to the caller.
        command();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

} // namespace qor
