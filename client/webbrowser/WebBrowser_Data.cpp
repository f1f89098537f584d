/*
 * Connects the web browser module to its frames, its stored links and the runner of external
 * modules. The menu action and a chosen viewable file both lead to an mcOverView command. For that
 * command OpenBrowser decides between the system's browser, an external module and a new browser
 * frame. The facade calls take their session from the party, so they need a party with frame data.
 */
#include "WebBrowser_Data.h"

#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleClassRegistration.h"
#include "OpenModuleCommand.h"
#include "WebAddresses.h"
#include "WebBrowserFacade.h"
#include "WebBrowserSettings.h"
#include "WebBrowser_OverView.h"
#include "WebBrowser_Settings.h"
#include "Webbrowser_Container.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"

#include <QAction>
#include <QDesktopServices>

namespace qor {

namespace {

// The static inside the function is built at the first call, so it does not depend on the order in
// which other static objects are set up. It holds an empty function until a runner is installed.
TExternalModuleRunner& ExternalModuleRunner()
{
    static TExternalModuleRunner runner;
    return runner;
}

} // namespace

void SetExternalModuleRunner(TExternalModuleRunner runner)
{
    ExternalModuleRunner() = std::move(runner);
}

TZVWebBrowserData::TZVWebBrowserData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus),
      m_viewBrowser(AddModuleAction(QStringLiteral("act0BViewBrowser"), tr("Webbrowser"), -1,
                                    [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_openFile(AddModuleAction(QStringLiteral("act0BOpenFile"), tr("Open file..."), -1,
                                 [this] { ReportingFailures([this] { OpenFile(); }); }))
{
    SetCaption(tr("Webbrowser"));
    // This command gets a function instead of a frame class because OpenBrowser may finish the
    // work without a frame and then returns null.
    Frames().AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return OpenBrowser(owner, command);
    });
    Frames().AddFrame<TfrmWebbrowserContainer>(TModuleCommand::mcCustom1);
    Frames().AddFrame<TZVWebBrowser_SettingsFrame>(TModuleCommand::mcSettings);
}

TZVWebBrowserData::~TZVWebBrowserData() = default;

FacadeSession TZVWebBrowserData::Session() const
{
    IFrameDataServices* frameData = Party() ? Party()->FrameData() : nullptr;
    if (!frameData)
        throw Exception(QStringLiteral("The web browser module has no session"));
    return {frameData->ServerName(), frameData->Ticket(), frameData->UnitID()};
}

std::unique_ptr<DataSet> TZVWebBrowserData::GetLinks() const
{
    return FacadeProxy::Call(Session(), WebBrowserFacade::GetWebLinks);
}

void TZVWebBrowserData::SaveLinks(DataSet& links) const
{
    FacadeProxy::Call(Session(), WebBrowserFacade::SaveWebLinks, links);
}

DataSet& TZVWebBrowserData::ExtModules()
{
    // The first call fetches the modules for the unit of that moment, and later calls return the
    // same data set. If the fetch throws, m_extModules stays empty and the next call tries again.
    if (!m_extModules) {
        const FacadeSession session = Session();
        m_extModules = FacadeProxy::Call(session, WebBrowserFacade::GetUnitExtModules, session.unitId);
    }
    return *m_extModules;
}

QWidget* TZVWebBrowserData::OpenBrowser(QWidget* owner, const TZVOpenModuleCommand& command)
{
    const TZVParamList& params = command.ParamCommand().ParamList();
    const QString url = params.GetParam(QStringLiteral("url"));
    TZVFrameData* frameData = FrameData();
    // Without frame data or a settings tree this is false, and the address goes to the browser
    // frame.
    const bool defaultBrowser = frameData && frameData->Settings() &&
                                TZVWebBrowserSettings(WebBrowserSettingsRoot(*frameData->Settings())).GetDefaultBrowser();
    // A command without an address passes this branch even when the default browser is set, so it
    // can still run an external module or open an empty frame.
    if (defaultBrowser && !url.isEmpty()) {
        const TWebAddress address = WebAddressOf(url);
        if (address.target == TWebTarget::SystemHandler)
            QDesktopServices::openUrl(address.url);
        else
            ShowMessageDlg(tr("This address is not opened: %1").arg(url), MsgDlgType::mtWarning, mbOK);
        return nullptr;
    }
    const QString extId = params.GetParam(QStringLiteral("ExtID"));
    if (!extId.isEmpty()) {
        // "12" runs module 12 with empty data. Text that is no number, or a missing runner, runs
        // nothing, and no browser frame opens in its place.
        bool isNumber = false;
        const int id = extId.toInt(&isNumber);
        if (isNumber && ExternalModuleRunner())
            ExternalModuleRunner()(id, QString());
        return nullptr;
    }
    return new TfrmWebBrowserOverView(owner);
}

void TZVWebBrowserData::RunBrowserCommand(const QString& url)
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(TModuleCommand::mcOverView);
    // OpenBrowser and the browser frame's ApplyParams look the address up under this same name, so
    // the three must change together.
    command.ParamCommand().ParamList().AddParam(QStringLiteral("url"), url);
    ExecuteCommand(this, command.ToString());
}

void TZVWebBrowserData::OpenFile()
{
    // An empty list means that no file was chosen; of several files the first is used.
    const QStringList chosen = Dialogs().ChooseFiles({.caption = tr("Open file...")});
    if (chosen.isEmpty())
        return;
    if (!IsViewableFile(chosen.first())) {
        ShowMessageDlg(tr("Can´t load the file"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    RunBrowserCommand(chosen.first());
}

TZVWebBrowserData& WebBrowserModuleOf(const TZVModuleFrame& frame)
{
    // qobject_cast gives null for a missing module as well as for one of another class, so both
    // end in the exception.
    auto* module = qobject_cast<TZVWebBrowserData*>(frame.DataModule());
    if (!module)
        throw Exception(QStringLiteral("The web browser frame belongs to no web browser module"));
    return *module;
}

bool RegisterWebBrowserModule()
{
    return RegisterModuleClass<TZVWebBrowserData>();
}

} // namespace qor
