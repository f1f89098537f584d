// qor: the client program.

#include "ClientModules.h"
#include "ConsoleDialogService.h"
#include "CrashHandler.h"
#include "DimmerForm.h"
#include "DialogService.h"
#include "FacadeConnections.h"
#include "INSConnect.h"
#include "InputComponentMenus.h"
#include "IntegrationLinkState.h"
#include "MainWindow.h"
#include "MainWindowLink.h"
#include "PrintDialogRegistration.h"
#include "ProgramStart.h"
#include "ReportLayoutDesigner.h"
#include "ReportManagerDialogsRegistration.h"
#include "SingleInstance.h"
#include "SystemPrinterOutput.h"
#include "WebBrowser_Data.h"
#include "WidgetDialogService.h"
#include "ZVReport.h"

#include "GuardedApplication.h"

#include <QApplication>
#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcProgram, "qor.program")

// What the modules may ask of the main window's link to the integration server.
class MainWindowLinkState final : public qor::IntegrationLinkState {
public:
    // Keeps a reference only, so the link must outlive this object; main declares the link first.
    explicit MainWindowLinkState(qor::TMainWindowLink& link) : m_link(link) {}
    bool IsConnected() const override { return m_link.Link().IsConnected(); }
    void ForwardDataMessage(unsigned msg, int moduleId, const QString& data) override
    {
        m_link.Link().ForwardDataMessage(msg, moduleId, data, 0);
    }

private:
    qor::TMainWindowLink& m_link;
};

// The integration server's external modules as the web browser module runs them ("ExtID", its
// menu, send-to actions and mini panels).
class LinkedExternalModules final : public qor::IExternalModules {
public:
    explicit LinkedExternalModules(qor::TMainWindowLink& link) : m_link(link) {}
    bool IsConnected() const override { return m_link.Link().IsConnected(); }
    void Execute(int extModuleId, const QString& data) override { m_link.Link().ExecuteExtModule(extModuleId, data); }
    QString MiniModuleString(int extModuleId) override { return m_link.Link().GetMiniModuleString(extModuleId); }

private:
    qor::TMainWindowLink& m_link;
};

} // namespace

int main(int argc, char** argv)
{
    // The web browser's engine shares its GL contexts with the windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Qt heeds the context sharing attribute only when it is set before the application object is
    // made.
    qor::TGuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qor"));
    qor::InstallCrashHandler();

    qor::WidgetDialogService widgetDialogs;
    qor::ConsoleDialogService consoleDialogs;
    // Just the pointer is installed, so both services live on main's stack until it is cleared at
    // the end. The cast gives the two branches of the conditional a common type.
    qor::InstallDialogService(qor::NonInteractiveRequested() ? static_cast<qor::DialogService*>(&consoleDialogs)
                                                             : &widgetDialogs);

    qor::SingleInstanceGuard instance(qor::SingleInstanceKey());
    // A second start leaves here with 0, before the embedded server, the reporting services or the
    // client's modules are registered.
    if (!instance.TryBecomePrimary(QApplication::arguments())) {
        qor::ShowAlreadyRunning();
        return 0;
    }
    // Logged only once this process holds the instance; QorProgramTest waits for this text before
    // it starts a second client.
    qCInfo(lcProgram) << "Running as the first instance";

    qor::ApplyDefaultFont();
    qor::TZVReport::SetLanguageFromLangID(qor::UserDefaultLangID());
    qor::TrustWorkstationCaFile();
    qor::RegisterEmbeddedServer(qor::EmbeddedDemoPassword());

    // The reporting services every print goes through, for the whole run.
    qor::PrintDialogRegistration printDialog;
    qor::ReportManagerDialogsRegistration reportDialogs;
    qor::PrinterOutputRegistration printerOutput;
    qor::ReportLayoutDesigner designer;
    qor::InstallReportDesigner(&designer);
    qor::RegisterInputComponentMenus();

    // The client's modules with the services they offer (the patient card's dialogs, ...).
    qor::RegisterClientModules();

    // Declared outside the block, so that the exit code outlasts the main window, which is
    // destroyed before the services installed above are withdrawn.
    int status = 0;
    {
        // The declaration order carries the lifetimes: the link is built on the window and the two
        // adapters on the link, and C++ destroys them in reverse, so no adapter outlives the link
        // it refers to.
        qor::TfrmMain mainWindow;
        qor::TDimmerForm dimmerForm;
        mainWindow.SetDimmerForm(&dimmerForm);
        qor::TMainWindowLink integrationLink(mainWindow);
        MainWindowLinkState linkState(integrationLink);
        qor::InstallIntegrationLinkState(&linkState);
        LinkedExternalModules externalModules(integrationLink);
        qor::InstallExternalModules(&externalModules);
        // The window is the connection's context object: Qt drops the connection when the window
        // is destroyed, so the guard, which lives longer, cannot run the lambda on a dead window.
        QObject::connect(&instance, &qor::SingleInstanceGuard::ActivationRequested, &mainWindow,
                         [&mainWindow] { qor::BringToFront(mainWindow); });
        // The path is empty when no screenshot is asked for. Otherwise the saving is arranged
        // before exec(), since nothing after that line runs until the event loop ends.
        const QString screenshot = qor::ScreenshotPathOf(QApplication::arguments());
        if (!screenshot.isEmpty())
            qor::SaveScreenshotAfterLogin(mainWindow, screenshot);
        mainWindow.show();
        status = app.exec();
        // Both pointers lead to locals of this block and are cleared while these still exist; left
        // installed, they would dangle from the closing brace on.
        qor::InstallExternalModules(nullptr);
        qor::InstallIntegrationLinkState(nullptr);
    }
    // The designer and the dialog services are locals too, so they are withdrawn before main
    // returns and destroys them.
    qor::InstallReportDesigner(nullptr);
    qor::SetEmbeddedEndpointFactory(nullptr);
    qor::InstallDialogService(nullptr);
    return status;
}
