// qor-pupil-import-demo: our demo pupil-import program, kept at the server and started by the
// class overview as "<program> N N N <server>", with the session ticket in the environment
// variable QOR_SESSION_TICKET (never on the command line, where every user could read it).

#include "FacadeConnections.h"
#include "PupilImportDialog.h"
#include "ServerAssembly.h"
#include "WidgetDialogService.h"

#include <QApplication>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace {

constexpr char kTicketVariable[] = "QOR_SESSION_TICKET";

// The client's embedded server is reached on its own database file; this program never makes
// one, so the demo password is never used.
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
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qor-pupil-import-demo"));
    const QStringList arguments = QApplication::arguments();
    const QString ticket = qEnvironmentVariable(kTicketVariable);
    qunsetenv(kTicketVariable);
    if (arguments.size() != 5 || ticket.isEmpty()) {
        std::fprintf(stderr, "usage: %s N N N <server>, with the session ticket in %s\n", argv[0], kTicketVariable);
        return 2;
    }
    qor::WidgetDialogService dialogs;
    qor::DialogService* previous = qor::InstallDialogService(&dialogs);
    RegisterEmbeddedServerOfClient();
    int status = 1;
    try {
        qor::TPupilImportDialog dialog({arguments.at(4), ticket});
        dialog.exec();
        status = 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
    }
    qor::SetEmbeddedEndpointFactory(nullptr);
    qor::InstallDialogService(previous);
    return status;
}
