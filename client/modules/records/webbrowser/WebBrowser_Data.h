#pragma once

#include "FacadeSession.h"
#include "ZVActionManager.h"
#include "ZVdaModule.h"

#include <QPointer>

#include <memory>
#include <vector>

class QAction;

namespace qor {

class DataSet;
class IWindowEmbedder;
class TZVModuleFrame;

// The integration server's external modules as the module reaches them; installed by the
// program that holds the link to the integration server, none while there is no link.
class IExternalModules {
public:
    virtual ~IExternalModules() = default;
    virtual bool IsConnected() const = 0;
    // Runs the external module with its data.
    virtual void Execute(int extModuleId, const QString& data) = 0;
    // The address the external module's mini panel shows.
    virtual QString MiniModuleString(int extModuleId) = 0;
};
// Kept, not owned; nullptr removes it.
void InstallExternalModules(IExternalModules* modules);
IExternalModules* ExternalModules();

// The web browser module: the user's stored links (the WebBrowser facade), the browser frame
// (mcOverView), the program container (mcCustom1) and the external modules of the unit. Opening:
// with "DefaultBrowser" a web address goes to the system's browser and no frame opens; "ExtID"
// runs that external module; otherwise the browser frame opens.
class TZVWebBrowserData : public TZVdaModuleOf<TZVWebBrowserData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miWebBrowser;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextMyWork |
                                                           kContextCasebook | kContextPatientAdm;

    explicit TZVWebBrowserData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVWebBrowserData() override;

    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;
    // The user's links, fetched anew; callers change them in place and hand them to SaveLinks.
    std::unique_ptr<DataSet> GetLinks() const;
    void SaveLinks(DataSet& links) const;
    // The programs an administrator allows the program container to start (absolute paths).
    QStringList AllowedPrograms() const;
    // After the links changed: the navigator's link items and the menu item are built again, and
    // the module reports its menu changed.
    void RefreshLinks();
    // The external modules of the session's unit, fetched once.
    DataSet& ExtModules();

    // The module's menu with its "Webbrowser" item, built once: in My work "WWW-Links" with the
    // browser, "Open file..." and one entry per link; the external modules not offered as
    // send-to targets, shown in the container, each enabled while the integration server is
    // connected; the plain "Webbrowser" entry when neither gave an entry.
    QMenu* GetMainMenu() override;
    // "Webbrowser-" and the link's name for a command naming a stored link ("URLID"), "External-" and
    // the module's name for one naming an external module of the unit ("ExtID"); "Webbrowser"
    // otherwise.
    QString GetCommandCaption(const QString& commandText) const override;
    // In My work the send-to actions, one per external module offered as a send-to target (built
    // once); the module's own actions elsewhere.
    TZVActionManager* GetActionManager(ContainerType kind) override;
    // Sends the first row of the link clipboard with its patient to the external module; nothing
    // without a row or without the integration server.
    void SendToExtModule(int extModuleId);

    // One variant per link ("URL;Name"), then one per external module offered as a mini view
    // in the container ("Ext" + its id + ";Name").
    void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items) override;
    // In My work one item per link under "Links", each opening the browser on its link.
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // In My work "Webbrowser-" and the name of each link; in every container "External-" and the
    // name of each external module shown there.
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

    // Asks for a file; pages, pictures and text open in the browser frame, any other file gives
    // "Can´t load the file".
    void OpenFile();

private:
    QWidget* OpenBrowser(QWidget* owner, const TZVOpenModuleCommand& command);
    void RunBrowserCommand(const QString& url, const QString& caption = QString());
    void BuildMainMenu(ContainerType kind);
    TZVNavigatorItem* AddLinkNavigatorItems();

    QAction* m_viewBrowser;
    QAction* m_openFile;
    std::unique_ptr<DataSet> m_extModules;
    std::vector<std::unique_ptr<QAction>> m_linkActions;
    QPointer<TZVCustomTreeNavigator> m_navigator;
    std::unique_ptr<TZVActionManager> m_sendToActions;
    std::unique_ptr<IWindowEmbedder> m_embedder;
    bool m_menuBuilt = false;
};

// The web browser module of the frame; qor::Exception for a frame of another module.
TZVWebBrowserData& WebBrowserModuleOf(const TZVModuleFrame& frame);

bool RegisterWebBrowserModule();

} // namespace qor
