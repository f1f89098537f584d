#pragma once

#include <QList>
#include <exception>

namespace qor {

class TZVFramesetContainer;

// The minute tick of the main window (tmrNotify) for a logged-in user: every container's
// module timer hooks, from "My work" on. A failure that passes out of a container is handled
// by HandlePollingFailure; when it ended the session the other containers are left for this
// tick.
void PollContainerModules(const QList<TZVFramesetContainer*>& containers);

// A session the server ended (codes 12 and 13) goes to the facade error handling, which ends
// the session once and asks the main window for a new login: true. Any other failure is only
// logged, so that the polling goes on: false.
bool HandlePollingFailure(const std::exception& error);

} // namespace qor
