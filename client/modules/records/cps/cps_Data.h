#pragma once

#include "ZVdaModule.h"

class QAction;

namespace qor {

// The patient-overview portal module: no data of its own, one action and menu item that open the
// outside portal for the casebook's patient (the portal view), a mini panel and an empty settings
// page. The portal's address comes from the CPS facade each time the container asks for the menu;
// without one the module shows no menu. It never has a navigator item.
class TZVcpsData : public TZVdaModuleOf<TZVcpsData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miCPS;
    static constexpr qor::ModuleContexts kModuleContexts = kContextCasebook;
    static constexpr int kImageIndex = 18;
    static constexpr int kOverviewHelpContext = 118001;

    // Caption "Patient overview".
    explicit TZVcpsData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    QAction* ViewAction() const { return m_view; }
    // The portal's base address as read last; empty when none is configured.
    const QString& PortalUrl() const { return m_portalUrl; }
    // Reads it from the CPS facade; its errors pass out.
    void RefreshPortalUrl();
    // The portal's page for the party's patient with the Info encrypted with the session unit's
    // ticket; empty after the warning "No authentication ticket is available, action will be
    // aborted" when the unit has none, and empty without a portal address. Facade and encryption
    // errors (an initialisation vector not configured) pass out.
    QString BuildAuthentTicketUrl();

    // TZVdaModule
    QMenu* GetMainMenu() override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

private:
    void AddFrames();
    QString InfoDocument() const;

    QAction* m_view;
    QString m_portalUrl;
};

// Adds the module's class to the process's registry once; true when it was added.
bool RegisterCpsModule();

} // namespace qor
