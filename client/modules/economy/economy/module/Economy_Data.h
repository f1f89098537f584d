#pragma once

#include "EconomyCashRegisters.h"
#include "ModuleFrameMakers.h"
#include "ZVdaModule.h"

#include <QMenu>
#include <QPointer>

class QAction;

namespace qor {

class IFrameDataServices;

// The frames of the economy module, each made by the library that builds it.
enum class TEconomyFrame {
    PatientStatus,
    Settings,
    CashRegister,
    PeriodSummationOverView,
    PeriodSummationView,
    SessionReport,
    CustReports,
    CompanyInvoice,
    CompanyOverview,
    EcReportDisplay,
    SessionHistory,
    ClaimBasisOverView,
    ClaimBasisView,
    PendingArticle,
    ClaimList,
    ExportFileView,
    PeriodSummationNew,
    NewClaimBasis,
    ClaimView,
};

// The Swedish economy module, miEconomy: the entry to every economy view. It keeps the cash
// registers the logged-in user may use at the unit (reloaded when the login's settings are
// loaded) and offers them as actions, menu items, navigator items and module commands.
class TZVEconomyData : public TZVdaModuleOf<TZVEconomyData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miEconomy;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextMyWork |
                                                           kContextCasebook | kContextPatientAdm | kContextPatientAttributes;
    using TFrameMakers = TModuleFrameMakers<TZVEconomyData, TEconomyFrame>;

    explicit TZVEconomyData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());

    // Rebuilds the shared cash register list for the unit of the party's session.
    void LoadCashRegisterList();
    // The shared list, loaded first when it is another session's or unit's (a new login's
    // menus are built before its settings are loaded); a failed load is shown.
    const TEconomyCashRegisters& SessionCashRegisters();
    // Opens the cash register view on the list entry at the position (from 0).
    void OpenCashRegisterAt(int position, bool payment);
    // A diagnosis the casebook's diagnosis module saved, offered for the patient's claims when a
    // module of the list puts diagnoses on its claimed lines.
    void HandleDiagnosisMessage(TModuleID sender, const QString& text);

    QAction& NewPaymentDefaultAction() const { return *m_newPaymentDefault; }
    QAction& OpenCashRegDefaultAction() const { return *m_openCashRegDefault; }
    // The claim submenu of the overview menu, null once removed.
    QMenu* ClaimMenu() const { return m_claimMenu; }

    // TZVdaModule
    void StartMessages() override;
    TZVActionManager* GetActionManager(ContainerType kind) override;
    QMenu* GetMainMenu() override;
    void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items) override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

private:
    void AddFrames();
    void AddActions();
    QAction* AddViewAction(const QString& name, const QString& caption, int imageIndex, TModuleCommand kind,
                           const QString& viewName);
    void RunView(TModuleCommand kind, const QString& viewName, const QString& reportType = QString());
    // The command that opens the cash register view on the entry.
    QString CashRegisterCommand(const TModuleAndCashRegItem& entry, bool payment) const;
    void BuildCashRegisterMenus();
    // The default action of the kind with one cash register, else a submenu of the cash registers.
    void AddCashRegisterItem(QMenu& parent, const QString& caption, bool payment);
    ContainerType PartyKind() const;

    QAction* m_newPaymentDefault = nullptr;
    QAction* m_openCashRegDefault = nullptr;
    QPointer<QMenu> m_claimMenu;
    std::unique_ptr<QMenu> m_patientMenu; // the main menu of casebook and patient-administration framesets
    QMenu* m_patientMenuNew = nullptr;
    bool m_cashRegisterMenusBuilt = false;
};

bool RegisterEconomyModule();

// The frame data of the module's party, the session's when the party has none.
IFrameDataServices& EconomyFrameData(TZVEconomyData& module);
// Installs the maker of a frame class built on the module's frame data and the command.
template <typename FrameClass>
void SetEconomyFrameClass(TEconomyFrame frame)
{
    TZVEconomyData::TFrameMakers::Set(
        frame, [](TZVEconomyData& module, QWidget* owner, const TZVOpenModuleCommand& command) -> QWidget* {
            return new FrameClass(EconomyFrameData(module), command, owner);
        });
}

} // namespace qor
