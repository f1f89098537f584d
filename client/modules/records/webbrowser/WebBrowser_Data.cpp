/*
 * Joins web links, external modules and local files into one module and offers them in the menu,
 * the navigator, the mini variants and the command list. Links become commands with a "url",
 * external modules commands with an "ExtID", and OpenBrowser decides from these whether a frame is
 * needed. Link rows are fetched anew for each use, while the external modules are loaded once and
 * shared through one cursor, so each loop over them starts with First(). After the links change,
 * RefreshLinks rebuilds the navigator items and the menu, as far as they were built before.
 */
#include "WebBrowser_Data.h"

#include "ComponentNames.h"
#include "DataRowLinks.h"
#include "DataSet.h"
#include "DataSetField.h"
#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "SendToLines.h"
#include "WebAddresses.h"
#include "WebBrowserFacade.h"
#include "WebBrowserSettings.h"
#include "WebBrowser_Mini.h"
#include "WebBrowser_OverView.h"
#include "WebBrowser_Settings.h"
#include "Webbrowser_Container.h"
#include "X11WindowEmbedder.h"
#include "ZVFrameData.h"
#include "ZVModuleFrame.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QDesktopServices>

namespace qor {

namespace {

using namespace WebBrowserFacade::Fields;

// Returns a reference so that InstallExternalModules can set the pointer. It is null until then,
// so users test it, and IsConnected(), before each Execute.
IExternalModules*& InstalledExternalModules()
{
    static IExternalModules* modules = nullptr;
    return modules;
}

// The external modules' flag for the container kind: My work or the casebook containers.
// Programs (".exe", or a file one may run) and text files start in the program container,
// a text file with its associated program.
bool OpensInProgramContainer(const QString& file)
{
    const QFileInfo info(file);
    const QString suffix = info.suffix().toLower();
    // An ".exe" counts by its suffix alone, even without execute permission. isFile() keeps out
    // folders, which can carry that permission too.
    return suffix == u"exe" || suffix == u"txt" || (info.isFile() && info.isExecutable());
}

QString ShownInField(ContainerType kind)
{
    // Each kind other than ctUser, ctNone included, counts as casebook.
    return kind == ContainerType::ctUser ? kMywork : kCasebook;
}

} // namespace

void InstallExternalModules(IExternalModules* modules)
{
    InstalledExternalModules() = modules;
}

IExternalModules* ExternalModules()
{
    return InstalledExternalModules();
}

TZVWebBrowserData::TZVWebBrowserData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus), m_viewBrowser(AddModuleAction(QStringLiteral("act0BViewBrowser"), tr("Webbrowser"), -1,
                                                               [this] { RunModuleCommand(TModuleCommand::mcOverView); })),
      m_openFile(AddModuleAction(QStringLiteral("act0BOpenFile"), tr("Open file..."), -1,
                                 [this] { ReportingFailures([this] { OpenFile(); }); }))
{
    SetCaption(tr("Webbrowser"));
    Frames().AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand& command) {
        return OpenBrowser(owner, command);
    });
    Frames().AddFrame(TModuleCommand::mcCustom1, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) {
        // Made with the first container frame and kept by the module for later ones; the frames
        // get a bare pointer to it.
        if (!m_embedder)
            m_embedder = TX11WindowEmbedder::ForApplication();
        auto* container = new TfrmWebbrowserContainer(owner);
        container->SetEmbedder(m_embedder.get());
        return static_cast<QWidget*>(container);
    });
    Frames().AddFrame<TZVWebBrowser_SettingsFrame>(TModuleCommand::mcSettings);
    Frames().AddFrame<TfrmWebBrowserMini>(TModuleCommand::mcMini);
}

TZVWebBrowserData::~TZVWebBrowserData() = default;

FacadeSession TZVWebBrowserData::Session() const
{
    return PartySession(Party());
}

QStringList TZVWebBrowserData::AllowedPrograms() const
{
    // One path per line; blank lines are dropped so that they do not become empty paths.
    return FacadeProxy::Call(Session(), WebBrowserFacade::GetAllowedPrograms).split(u'\n', Qt::SkipEmptyParts);
}

std::unique_ptr<DataSet> TZVWebBrowserData::GetLinks() const
{
    return FacadeProxy::Call(Session(), WebBrowserFacade::GetWebLinks);
}

void TZVWebBrowserData::SaveLinks(DataSet& links) const
{
    FacadeProxy::Call(Session(), WebBrowserFacade::SaveWebLinks, links);
}

void TZVWebBrowserData::RefreshLinks()
{
    if (m_navigator) {
        // The old items must go first: AddLinkNavigatorItems destroys the actions they were
        // created with.
        m_navigator->DeleteModuleItems(ModuleIDToInt(kModuleID), ngLinks);
        AddLinkNavigatorItems();
        m_navigator->SortItems();
    }
    if (m_menuBuilt) {
        MenuVisa().clear();
        // clear() takes the submenu's entry out of the menu but leaves the QMenu object as a
        // child. It is found here by the name BuildMainMenu gave it; without the delete, one more
        // would remain after each refresh.
        qDeleteAll(MenuVisa().findChildren<QMenu*>(QStringLiteral("muWebBrowser"), Qt::FindDirectChildrenOnly));
        BuildMainMenu(Party() ? Party()->GetContainerType() : ContainerType::ctNone);
        NotifyMenuChanged();
    }
}

DataSet& TZVWebBrowserData::ExtModules()
{
    // The rows belong to the unit of the session at the first call; while they are held, later
    // calls do not ask for the unit again.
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
    const bool defaultBrowser = frameData && frameData->Settings() &&
                                TZVWebBrowserSettings(WebBrowserSettingsRoot(*frameData->Settings())).GetDefaultBrowser();
    // With the default browser set, a url is finished here without a frame, even when its address
    // is refused. Otherwise the url is left to the browser frame created at the end, unless an
    // "ExtID" comes with it.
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
        bool isNumber = false;
        const int id = extId.toInt(&isNumber);
        if (isNumber && ExternalModules() && ExternalModules()->IsConnected())
            ExternalModules()->Execute(id, QString());
        // No frame in any case: an ID that is not a number, or modules that are not connected, end
        // here without a message.
        return nullptr;
    }
    return new TfrmWebBrowserOverView(owner);
}

void TZVWebBrowserData::RunBrowserCommand(const QString& url, const QString& caption)
{
    TZVOpenModuleCommand command;
    // Module ID and mcOverView lead to the frame factory that calls OpenBrowser, which reads "url"
    // back from the parameters.
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(TModuleCommand::mcOverView);
    command.ParamCommand().ParamList().AddParam(QStringLiteral("url"), url);
    if (!caption.isEmpty())
        command.ParamCommand().ParamList().AddParam(QStringLiteral("ca"), caption);
    ExecuteCommand(this, command.ToString());
}

QMenu* TZVWebBrowserData::GetMainMenu()
{
    if (!m_menuBuilt) {
        m_menuBuilt = true;
        // Built at the first request, for the container kind of the party at that time, or ctNone
        // without a party.
        BuildMainMenu(Party() ? Party()->GetContainerType() : ContainerType::ctNone);
    }
    return &MainMenu();
}

void TZVWebBrowserData::BuildMainMenu(ContainerType kind)
{
    const bool myWork = kind == ContainerType::ctUser;
    auto* item = new QMenu(myWork ? tr("WWW-Links") : tr("Integrated software and links"), &MenuVisa());
    item->setObjectName(QStringLiteral("muWebBrowser"));
    DataSet& modules = ExtModules();
    bool menuModules = false;
    // Stops at the first module that is not for sending. Whether that module is shown in this
    // container kind is not asked, so it can bring in the browser's own items without getting an
    // entry itself.
    for (modules.First(); !modules.Eof() && !menuModules; modules.Next())
        menuModules = !modules.FieldByName(kSendTo).AsBoolean();
    if (myWork) {
        const std::unique_ptr<DataSet> links = GetLinks();
        // The browser's own items only beside links or external modules.
        if (!links->IsEmpty() || menuModules) {
            item->addAction(m_viewBrowser);
            item->addAction(m_openFile);
        }
        for (links->First(); !links->Eof(); links->Next()) {
            const QString name = links->FieldByName(kName).AsString();
            const QString url = links->FieldByName(kURL).AsString();
            // Name and url are captured by value, since the data set is gone when the user picks
            // the entry.
            item->addAction(name, this, [this, url, name] { RunBrowserCommand(url, name); });
        }
    }
    // The state at building time sets whether the entries are enabled. The handler asks again when
    // it runs, because the connection may have changed by then.
    const bool connected = ExternalModules() && ExternalModules()->IsConnected();
    for (modules.First(); !modules.Eof(); modules.Next()) {
        if (modules.FieldByName(kSendTo).AsBoolean() || !modules.FieldByName(ShownInField(kind)).AsBoolean())
            continue;
        const int id = modules.FieldByName(kExtModuleID).AsInteger();
        QAction* run = item->addAction(modules.FieldByName(kName).AsString(), this, [id] {
            if (IExternalModules* installed = ExternalModules(); installed && installed->IsConnected())
                ReportingFailures([installed, id] { installed->Execute(id, QString()); });
        });
        run->setEnabled(connected);
    }
    // Happens in My work without links or modules for the menu, and in a casebook without modules
    // to show. The browser action then stands directly in the menu instead of an empty submenu.
    if (item->isEmpty()) {
        delete item;
        MenuVisa().addAction(m_viewBrowser);
        return;
    }
    MenuVisa().addMenu(item);
}

QString TZVWebBrowserData::GetCommandCaption(const QString& commandText) const
{
    TZVOpenModuleCommand command;
    command.Parse(commandText);
    const TZVParamList& params = command.ParamCommand().ParamList();
    const auto named = [](DataSet& rows, const QString& idField, const QString& id) {
        bool isNumber = false;
        const int value = id.toInt(&isNumber);
        // The ID must be a number and match a row; otherwise the name is empty and the caller
        // falls back to a general caption.
        return isNumber && rows.Locate(idField, value) ? rows.FieldByName(kName).AsString() : QString();
    };
    QString caption;
    if (const QString linkId = params.GetParam(QStringLiteral("URLID")); !linkId.isEmpty())
        if (const QString name = named(*GetLinks(), kWebAddressID, linkId); !name.isEmpty())
            caption = tr("Webbrowser") + u'-' + name;
    if (const QString extId = params.GetParam(QStringLiteral("ExtID")); !extId.isEmpty()) {
        const FacadeSession session = Session();
        // Fetches rows of its own: ExtModules() is not const, and Locate would move the cursor
        // that its loops share.
        const std::unique_ptr<DataSet> modules = FacadeProxy::Call(session, WebBrowserFacade::GetUnitExtModules, session.unitId);
        const QString name = named(*modules, kExtModuleID, extId);
        // An "ExtID" overrides the caption found for a "URLID", even when its module is unknown:
        // the caption is then emptied and ends as plain "Webbrowser".
        caption = name.isEmpty() ? QString() : tr("External") + u'-' + name;
    }
    return caption.isEmpty() ? tr("Webbrowser") : caption;
}

TZVActionManager* TZVWebBrowserData::GetActionManager(ContainerType kind)
{
    if (kind != ContainerType::ctUser)
        return TZVdaModuleOf::GetActionManager(kind);
    // My work gets one action for each module marked for sending, made at the first call and
    // reused afterwards. Enabling follows the connection at that moment; SendToExtModule checks it
    // again.
    if (!m_sendToActions) {
        m_sendToActions = std::make_unique<TZVActionManager>(this);
        const bool connected = ExternalModules() && ExternalModules()->IsConnected();
        DataSet& modules = ExtModules();
        for (modules.First(); !modules.Eof(); modules.Next()) {
            if (!modules.FieldByName(kSendTo).AsBoolean())
                continue;
            QAction* action = m_sendToActions->AddAction(MakeUniqueComponentName(QStringLiteral("act48")),
                                                         modules.FieldByName(kName).AsString());
            const int id = modules.FieldByName(kExtModuleID).AsInteger();
            action->setProperty("Tag", id);
            action->setEnabled(connected);
            connect(action, &QAction::triggered, this, [this, id] { ReportingFailures([this, id] { SendToExtModule(id); }); });
        }
    }
    return m_sendToActions.get();
}

void TZVWebBrowserData::SendToExtModule(int extModuleId)
{
    IExternalModules* modules = ExternalModules();
    const auto* links = dynamic_cast<const TZVDataRowLinkList*>(SessionFrameData().GetLinkList(1));
    if (!modules || !modules->IsConnected() || !links || links->Count() == 0)
        return;
    // Just the first link of the list is sent, and the patient is looked up from that link, so
    // both parts of the text describe the same data row.
    const TZVDataRowLink& link = links->GetLink(0);
    modules->Execute(extModuleId, SendToLines(SessionFrameData().GetPatientPerson(link.PatientID), link));
}

void TZVWebBrowserData::GetMiniVariants(ContainerType framesetKind, QString&, bool&, QStringList& items)
{
    const std::unique_ptr<DataSet> links = GetLinks();
    // Each item is "value;name": a link gives its url, a module "Ext" and its ID. Module 12 named
    // "Lab" becomes "Ext12;Lab".
    for (links->First(); !links->Eof(); links->Next())
        items << links->FieldByName(kURL).AsString() + u';' + links->FieldByName(kName).AsString();
    DataSet& modules = ExtModules();
    for (modules.First(); !modules.Eof(); modules.Next())
        if (modules.FieldByName(kMinimodule).AsBoolean() && modules.FieldByName(ShownInField(framesetKind)).AsBoolean())
            items << QStringLiteral("Ext") + modules.FieldByName(kExtModuleID).AsString() + u';' +
                         modules.FieldByName(kName).AsString();
}

TZVNavigatorItem* TZVWebBrowserData::AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context)
{
    if (context != ContainerType::ctUser)
        return nullptr;
    // Remembered for RefreshLinks, which leaves the navigator alone until My work has asked for
    // its items.
    m_navigator = navigator;
    return AddLinkNavigatorItems();
}

TZVNavigatorItem* TZVWebBrowserData::AddLinkNavigatorItems()
{
    // Needs m_navigator set, and the items of earlier actions already removed, because this
    // destroys those actions. The result is the last item added, or null without links.
    m_linkActions.clear();
    const std::unique_ptr<DataSet> links = GetLinks();
    TZVNavigatorItem* item = nullptr;
    for (links->First(); !links->Eof(); links->Next()) {
        const QString name = links->FieldByName(kName).AsString();
        const QString url = links->FieldByName(kURL).AsString();
        auto& action = m_linkActions.emplace_back(std::make_unique<QAction>(name));
        connect(action.get(), &QAction::triggered, this, [this, url, name] { RunBrowserCommand(url, name); });
        item = m_navigator->AddModuleItem(ngLinks, ModuleIDToInt(kModuleID), name, action.get(),
                                          links->FieldByName(kWebAddressID).AsInteger(), nullptr);
    }
    return item;
}

void TZVWebBrowserData::GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list)
{
    if (kind == ContainerType::ctUser) {
        const std::unique_ptr<DataSet> links = GetLinks();
        for (links->First(); !links->Eof(); links->Next()) {
            const int index = list.Add(tr("Webbrowser") + u'-' + links->FieldByName(kName).AsString(),
                                       TModuleCommand::mcOverView);
            TZVParamList& params = list.GetItem(index).command->ParamCommand().ParamList();
            // "URLID" lets GetCommandCaption find the link's name, while "url" is what OpenBrowser
            // opens.
            params.AddParam(QStringLiteral("URLID"), links->FieldByName(kWebAddressID).AsString());
            params.AddParam(QStringLiteral("url"), links->FieldByName(kURL).AsString());
        }
    }
    const QString shownIn = ShownInField(kind);
    DataSet& modules = ExtModules();
    for (modules.First(); !modules.Eof(); modules.Next()) {
        // Modules marked for sending are listed as well; OpenBrowser then runs them with an empty
        // text.
        if (!modules.FieldByName(shownIn).AsBoolean())
            continue;
        const int index = list.Add(tr("External") + u'-' + modules.FieldByName(kName).AsString(), TModuleCommand::mcOverView);
        list.GetItem(index).command->ParamCommand().ParamList().AddParam(QStringLiteral("ExtID"),
                                                                         modules.FieldByName(kExtModuleID).AsString());
    }
}

void TZVWebBrowserData::OpenFile()
{
    const QStringList chosen = Dialogs().ChooseFiles({.caption = tr("Open file...")});
    if (chosen.isEmpty())
        return;
    const QString file = chosen.first();
    // Tested before IsViewableFile, so a text file goes to the program container even if the
    // browser could show it. "NOTES.TXT" counts too, as the suffix is compared in lower case.
    if (OpensInProgramContainer(file)) {
        TZVOpenModuleCommand command;
        command.SetModuleID(ModuleIDToInt(kModuleID));
        command.SetCommand(TModuleCommand::mcCustom1);
        command.ParamCommand().ParamList().AddParam(QStringLiteral("exe"), file);
        ExecuteCommand(this, command.ToString());
        return;
    }
    if (!IsViewableFile(file)) {
        ShowMessageDlg(tr("Can´t load the file"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    RunBrowserCommand(file);
}

TZVWebBrowserData& WebBrowserModuleOf(const TZVModuleFrame& frame)
{
    return RequireDataModule<TZVWebBrowserData>(frame);
}

bool RegisterWebBrowserModule()
{
    return RegisterModule<TZVWebBrowserData>();
}

} // namespace qor
