#pragma once

#include "ZVdaModule.h"

#include <QDateTime>
#include <optional>

class QAction;

namespace qor {

class TZVActionManager;

// The ZA billing module, miEconomyZA: no views of its own. Opening it, a new bill, sending a
// journal row to billing and closing the casebook are forwarded as ZA requests (kind, ":" and the
// data) to the billing program behind the integration server; without a link nothing happens,
// so the casebook offers the module only while the client is linked.
class TZVEconomyZAData : public TZVdaModuleOf<TZVEconomyZAData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miEconomyZA;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMyWork | kContextCasebook;
    // The kinds of ZA requests.
    enum TZARequest { zaPartyClosed = 0, zaOpenPatient = 1, zaSendRow = 2, zaOpen = 3 };

    explicit TZVEconomyZAData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVEconomyZAData() override;

    // The request text kind ":" data, forwarded as message 1058 of the module.
    static void ForwardZARequest(int kind, const QString& data);
    void SendRowToZA(int patientId, TModuleID moduleId, int dataRowId);
    // "Bill (ZA)": the first link of the link list, when the active casebook has an active frame.
    void SendActiveLinkToZA();

    QAction& PatientNewBillAction() const { return *m_patientNewBill; }
    QAction& PatientOverviewAction() const { return *m_patientOverview; }
    QAction& PatientSendToAction() const { return *m_patientSendTo; }
    QAction& MyWorkOverviewAction() const { return *m_myWorkOverview; }
    QAction& MyWorkSendToAction() const { return *m_myWorkSendTo; }

    // TZVdaModule
    // Makes no frame: an mcOverView command is forwarded, with its patient when it names one.
    void CreateFrame(QWidget* owner, QWidget*& frame, const TZVOpenModuleCommand& command) override;
    TZVActionManager* GetActionManager(ContainerType kind) override;
    // The overview of the casebook is shown while the client is linked.
    QMenu* GetMainMenu() override;
    void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items) override;
    // The casebook's entry while the client is linked; none in My work.
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    // None: the module offers no commands of its own.
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;
    // TZVBusClient
    void DoPartyClosed() override;

private:
    QAction* AddAction(TZVActionManager& actions, const QString& name, const QString& caption, TActionCategory category,
                       bool visible, std::function<void()> onTrigger);
    void OpenOverview(bool withPatient);

    std::unique_ptr<TZVActionManager> m_patientActions;
    std::unique_ptr<TZVActionManager> m_myWorkActions;
    std::unique_ptr<QMenu> m_myWorkMenu;
    QAction* m_patientNewBill;
    QAction* m_patientOverview;
    QAction* m_patientSendTo;
    QAction* m_myWorkOverview;
    QAction* m_myWorkSendTo;
};

// The start time "AppStart" as written: a number of days since 30 December 1899 with the locale's
// decimal separator; none when it is no number.
std::optional<QDateTime> ZAStartTime(const QString& appStart);

bool RegisterEconomyZAModule();

} // namespace qor
