#pragma once

#include "FacadeSession.h"
#include "ZVdaModule.h"

#include <functional>
#include <memory>
#include <vector>

class QAction;

namespace qor {

class DataSet;
class TZVModuleFrame;

// Runs an external module through the integration server with its data; installed by the
// program that holds the link, none while there is no link.
using TExternalModuleRunner = std::function<void(int extModuleId, const QString& data)>;
void SetExternalModuleRunner(TExternalModuleRunner runner);

// The web browser module: the user's stored links (the WebBrowser facade), the browser frame
// (mcOverView), the program container (mcCustom1) and the external modules of the unit. Opening:
// with "DefaultBrowser" a web address goes to the system's browser and no frame opens; "ExtID"
// runs that external module; otherwise the browser frame opens.
class TZVWebBrowserData : public TZVdaModuleOf<TZVWebBrowserData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miWebBrowser;
    static constexpr qor::ModuleContexts kModuleContexts =
        kContextMiniPanels | kContextSettings | kContextMyWork | kContextCasebook | kContextPatientAdm;

    explicit TZVWebBrowserData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVWebBrowserData() override;

    // The party's session; qor::Exception without a party or session.
    FacadeSession Session() const;
    // The user's links, fetched anew; callers change them in place and hand them to SaveLinks.
    std::unique_ptr<DataSet> GetLinks() const;
    void SaveLinks(DataSet& links) const;
    // The external modules of the session's unit, fetched once.
    DataSet& ExtModules();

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

    QAction* m_viewBrowser;
    QAction* m_openFile;
    std::unique_ptr<DataSet> m_extModules;
    std::vector<std::unique_ptr<QAction>> m_linkActions;
};

// The web browser module of the frame; qor::Exception for a frame of another module.
TZVWebBrowserData& WebBrowserModuleOf(const TZVModuleFrame& frame);

bool RegisterWebBrowserModule();

} // namespace qor
