/*
 * Runs the timer hooks of the containers in turn and sorts their failures: one that ended the
 * session stops the round, any other is logged and the next container follows.
 */
#include "NotifyPolling.h"

#include "FacadeErrors.h"
#include "ZVFramesetContainer.h"

#include <QLoggingCategory>
#include <QPointer>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcPolling, "qor.main.polling")

} // namespace

// A module's hook may close containers: those gone meanwhile are skipped.
void PollContainerModules(const QList<TZVFramesetContainer*>& containers)
{
    // The guarded pointers turn null when their container is destroyed, and the copy keeps the
    // loop independent of changes a hook causes in the caller's list.
    const QList<QPointer<TZVFramesetContainer>> polled(containers.begin(), containers.end());
    for (const QPointer<TZVFramesetContainer>& container : polled) {
        if (!container)
            continue;
        try {
            container->NotifyModulesTimer();
        } catch (const std::exception& error) {
            if (HandlePollingFailure(error))
                return;
        }
    }
}

bool HandlePollingFailure(const std::exception& error)
{
    if (EndsSession(error)) {
        HandleFacadeException(error);
        return true;
    }
    qCWarning(lcPolling).noquote() << "Polling the modules failed:" << QString::fromUtf8(error.what());
    return false;
}

} // namespace qor
