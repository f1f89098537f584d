/*
 * Wraps the delivery of each event in a try block; an exception that escapes is reported and the
 * event returns false.
 */
#include "GuardedApplication.h"

#include "CrashHandler.h"

namespace qor {

TGuardedApplication::TGuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TGuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportEscapedException();
        return false;
    }
}

} // namespace qor
