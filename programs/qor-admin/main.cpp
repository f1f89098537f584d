// qor-admin: the administration console.

#include "AdminViewLoader.h"
#include "ConsoleDialogService.h"
#include "CrashHandler.h"
#include "DialogService.h"
#include "FacadeConnections.h"
#include "ProgramStart.h"
#include "QorRegImport.h"
#include "SnapinConsole.h"
#include "SnapinMainModule.h"
#include "WidgetDialogService.h"

#include "GuardedApplication.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTextStream>
#include <QTreeWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    qor::TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qor-admin"));
    // Installed ahead of the dialog service, the embedded server and the import command, so those
    // steps already run under it.
    qor::InstallCrashHandler();

    qor::WidgetDialogService widgetDialogs;
    qor::ConsoleDialogService consoleDialogs;
    // Decided before the import command runs, since the installed service stays in place for
    // whatever that command does.
    const bool unattended = qor::NonInteractiveRequested() || qor::IsHiddenRegisterImportCommand(QApplication::arguments());
    // The cast gives both branches one pointer type; pointers to two different derived classes
    // would not compile here.
    qor::InstallDialogService(unattended ? static_cast<qor::DialogService*>(&consoleDialogs) : &widgetDialogs);
    qor::ApplyDefaultFont();
    qor::TrustWorkstationCaFile();
    qor::RegisterEmbeddedServer(qor::EmbeddedDemoPassword());

    QTextStream input(stdin);
    QTextStream errors(stderr);
    // An empty result lets the console open; a value becomes the exit code and no window is made.
    std::optional<int> status = qor::RunRegisterImportCommand(QApplication::arguments(), input, errors);
    if (!status) {
        QDBusConnection bus = QDBusConnection::sessionBus();
        // Without a session bus the console still opens, only without this registration.
        if (bus.isConnected())
            qor::RegisterQorRegImport(bus, &app);
        // Declared before the console, which is built on it and on the views, so both outlive it.
        qor::TZVSnapinMain snapin;
        qor::TAdminViewLoader views;
        qor::TSnapinConsole console(snapin.SnapinMain(), views);
        // Also while another top-level window of the console is open.
        QObject::connect(&console, &qor::TSnapinConsole::Closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
        console.setWindowTitle(QObject::tr("Qor Administration"));
        console.ScopeTree()->setCurrentItem(console.ScopeTree()->topLevelItem(0));
        console.ScopeTree()->expandItem(console.ScopeTree()->topLevelItem(0));
        console.show();
        status = app.exec();
    }
    qor::SetEmbeddedEndpointFactory(nullptr);
    // Both dialog services are locals of main, so the installed pointer is withdrawn before they
    // go.
    qor::InstallDialogService(nullptr);
    return *status;
}
