// qor-intsrv: the integration server on the user's session bus.

#include "FacadeConnections.h"
#include "IntSrvObjects.h"
#include "IntegrationBus.h"
#include "LoggingDialogService.h"
#include "MainForm.h"
#include "ServerAssembly.h"

#include "GuardedApplication.h"

#include <QApplication>
#include <QDBusConnection>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>

namespace {

Q_LOGGING_CATEGORY(lcProgram, "qor.intsrv.program")

// The client's embedded server is reached on its own database file; this program never makes
// one. The demo password is never used, since the file holds its users already.
void RegisterEmbeddedServerOfClient()
{
    qor::SetEmbeddedEndpointFactory([](const QString& path) {
        const QString file = path.isEmpty() ? qor::DefaultEmbeddedDatabasePath() : path;
        if (!QFileInfo::exists(file))
            throw std::runtime_error("The client's embedded database does not exist.");
        const QString unused = QString::number(QRandomGenerator::system()->generate64(), 36);
        return qor::OpenEmbeddedServer(file, unused);
    });
}

} // namespace

int main(int argc, char** argv)
{
    qor::TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qor-intsrv"));
    QApplication::setQuitOnLastWindowClosed(false);

    qor::IntegrationDialogs dialogs;
    RegisterEmbeddedServerOfClient();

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
