// qor-intsrv: the integration server on the user's session bus.

#include "ClientFacadeEndpoint.h"
#include "FacadeConnections.h"
#include "IntSrvObjects.h"
#include "IntegrationBus.h"
#include "LoggingDialogService.h"
#include "MainForm.h"

#include "GuardedApplication.h"

#include <QApplication>
#include <QDBusConnection>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcProgram, "qor.intsrv.program")

} // namespace

int main(int argc, char** argv)
{
    qor::TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qor-intsrv"));
    QApplication::setQuitOnLastWindowClosed(false);

    qor::IntegrationDialogs dialogs;

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qCCritical(lcProgram) << "There is no session bus.";
        return 1;
    }
    qor::TMainForm form(bus);
    if (!qor::RegisterIntSrvObjects(bus, form, &form)) {
        qCCritical(lcProgram) << "The integration server runs already.";
        return 1;
    }
    // An embedded server of the client's state is the client's own, reached through the client
    // whatever path the state names: the client answers for the server its session runs on only.
    auto clientServer = std::make_shared<qor::TClientFacadeEndpoint>(bus, form);
    qor::SetEmbeddedEndpointFactory([clientServer](const QString&) { return clientServer; });
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 2 && arguments[1] == QLatin1String("-s"))
        form.ShowWindow();
    if (arguments.contains(QLatin1String(qor::intbus::kExitWhenUnusedOption)))
        QObject::connect(&form, &qor::TMainForm::ClientGone, &app, &QCoreApplication::quit);
    qCInfo(lcProgram) << "The integration server is on the session bus";
    const int status = app.exec();
    qor::SetEmbeddedEndpointFactory(nullptr);
    return status;
}
