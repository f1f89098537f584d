// qor-extcommon: the external-module runner on the user's session bus.

#include "ExtCommonMain.h"
#include "IntegrationBus.h"
#include "LoggingDialogService.h"

#include "GuardedApplication.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcProgram, "qor.extcommon.program")

} // namespace

int main(int argc, char** argv)
{
    qor::TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qor-extcommon"));
    // The form is usually hidden, and closing it must not end a runner that still serves calls on
    // the bus.
    QApplication::setQuitOnLastWindowClosed(false);

    qor::IntegrationDialogs dialogs;

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCCritical(lcProgram) << "There is no session bus.";
        return 1;
    }
    int status = 1;
    {
        qor::extcommon::TfrmMain form(bus);
        // Registration fails when another runner holds the objects; this one then ends with status
        // 1 before it enters the event loop.
        if (!qor::extcommon::RegisterExtCommonObjects(bus, form)) {
            qCCritical(lcProgram) << "The external-module runner runs already.";
            return 1;
        }
        const QStringList arguments = QApplication::arguments();
        // Only the loss of the integration server's name is watched, and it ends the runner only
        // if the option was given; otherwise the runner stays.
        QDBusServiceWatcher intSrvWatcher(QLatin1String(qor::intbus::kIntSrvService), bus,
                                          QDBusServiceWatcher::WatchForUnregistration);
        if (arguments.contains(QLatin1String(qor::intbus::kExitWhenUnusedOption)))
            QObject::connect(&intSrvWatcher, &QDBusServiceWatcher::serviceUnregistered, &app, &QCoreApplication::quit);
        // The count includes the program name, so the window shows only when -s is the sole
        // argument.
        if (arguments.size() == 2 && arguments[1] == QLatin1String("-s"))
            form.show();
        qCInfo(lcProgram) << "The external-module runner is on the session bus";
        status = app.exec();
    }
    return status;
}
