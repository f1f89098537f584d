#pragma once

#include "EDkDataSetCombo.h"
#include "EconomyDk.h"
#include "ModuleFrameMakers.h"
#include "ZVdaModule.h"

#include <QHash>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

class QAction;

namespace qor {

// The frames of the Danish economy module, each made by the library that builds it.
enum class TEconomyDkFrame {
    MiniBillsToDo,
    MiniTurnOver,
    Settings,
    PatientAttributes,
    PatientBills,
    MyWorkBills,
    EditBill,
    BillPreview,
    MyWorkArticles,
    EditArticle,
    ViewArticle,
    ArticlePreview,
    MyWorkInvoices,
    ViewInvoice,
    InvoicePreview,
    CollectiveBills,
    ViewCollectiveBill,
    MyWorkPayments,
    MyWorkReferrals,
    EditReferral,
    ViewReferral,
    ReferralPreview,
};

// The two shared default-agreement drop-downs: of the My work and of the casebook tool bar.
enum class TDefaultAgreementBox { User, Patient };

// The Danish economy module, miEconomyDk: its bill, article, invoice, collective bill, payment
// and referral views by command, and the process-wide facade of the edition.
class TZVEconomyDkData : public TZVdaModuleOf<TZVEconomyDkData> {
    Q_OBJECT

public:
    static constexpr TModuleID kModuleID = TModuleID::miEconomyDk;
    static constexpr qor::ModuleContexts kModuleContexts = kContextMiniPanels | kContextSettings | kContextMyWork |
                                                           kContextCasebook | kContextPatientAttributes;
    using TFrameMakers = TModuleFrameMakers<TZVEconomyDkData, TEconomyDkFrame>;

    explicit TZVEconomyDkData(QObject* owner, TZVBusDispatcher& bus = ApplicationBus());
    ~TZVEconomyDkData() override;

    // The edition's facade; made for the party's session when there is none.
    economydk::TEconomyDk& GetEconomyDk();

    // Puts the shared drop-down on the tool bar control, making and filling it first; the width
    // of a made box that was waiting for a parent, else 0. Nothing without a control.
    int HostDefaultAgreementBox(QWidget* toolBarControl, TDefaultAgreementBox which);
    // Opens the bill editor on the patient's bill; a new bill for a billId below 0.
    void OpenBillEditor(int patientId, int billId);
    // Asks which of the patient's open bills to take: its id, -1 for a new bill, -2 for none.
    using TOpenBillChooser = std::function<int(TZVEconomyDkData&, int patientId, economydk::TBillList& bills)>;
    // Installed by the library that builds the choice dialog.
    static void InstallOpenBillChooser(TOpenBillChooser chooser);
    // The bill a planner request opens for the patient: the only bill to complete, the one chosen
    // among several, -1 for a new bill, -2 when the choice was cancelled.
    int ChooseOpenBill(int patientId);
    // Opens the collective bill, to be sent when send is set.
    void OpenCollectiveBill(int collectiveBillId, bool send);
    // Keeps the invoices of a batch just made and opens the invoice list on them.
    void OpenInvoiceBatch(std::unique_ptr<economydk::TInvoiceList> invoices);
    // The batch kept for the invoice list, forgotten then; null when none is kept.
    std::unique_ptr<economydk::TInvoiceList> TakeInvoiceBatch() { return std::move(m_invoiceBatch); }

    // Fills the box with the login user's agreements and selects the stored default.
    void FillDefaultAgreementBox(economydk::TDataSetCombo& box);
    // Fills the box with the party's login user's agreements and selects the stored default, else
    // the only one.
    void FillUserAgreementBox(economydk::TDataSetCombo& box, const TZVParty* party);
    // Stores the box's selected agreement as the default; false without a selection.
    bool StoreDefaultAgreement(economydk::TDataSetCombo& box);
    // Refills both default-agreement drop-downs and tells the module's views.
    void RefreshDefaultAgreementBoxes();
    // The drop-downs of the My work and casebook tool bars; null until first hosted.
    static economydk::TDataSetCombo* DefaultAgreementBoxUser();
    static economydk::TDataSetCombo* DefaultAgreementBoxPatient();

    // TZVdaModule
    void StartMessages() override;
    TZVActionManager* GetActionManager(ContainerType kind) override;
    void GetMiniVariants(ContainerType framesetKind, QString& caption, bool& visible, QStringList& items) override;
    QSize GetMiniDefaultSize(const QString& miniName) const override;
    TZVNavigatorItem* AddNavigatorItems(TZVCustomTreeNavigator* navigator, ContainerType context) override;
    void GetModuleCommands(ContainerType kind, TZVOpenModuleCommandList& list) override;

private:
    void AddFrames();
    void AddActions();
    void BuildMenus();
    QAction* AddCommandAction(const QString& name, const QString& caption, int imageIndex, TModuleCommand kind,
                              const QString& moduleName);
    // "Bill (DK)": opens a new bill for the Module value only when the validation library is there.
    QAction* AddNewBillAction(const QString& name, const QString& moduleName);
    // Hands the command for the Module value, with the further parameters, to the container.
    void RunCommand(TModuleCommand kind, TViewState viewState, int dataRowId, const QString& moduleName,
                    std::initializer_list<std::pair<QString, QString>> params = {});
    void RunCommand(TModuleCommand kind, const QString& moduleName);
    void RenewEconomyDk();
    // A planner overview request names a patient: opens the patient's open or a new bill.
    void ContinuePlannerRequest(const TZVOpenModuleCommand& command);
    void DefaultAgreementSelected(economydk::TDataSetCombo& box);

    std::unique_ptr<economydk::TEconomyDk> m_ownEconomyDk;
    std::unique_ptr<economydk::TInvoiceList> m_invoiceBatch;
    std::unique_ptr<QMenu> m_myWorkMenu;
    QAction* m_newBill = nullptr;
    QAction* m_patientBills = nullptr;
    QList<QAction*> m_myWorkNew;             // bill, referral
    QList<QAction*> m_myWorkOverview;        // articles, bills, collective bills, invoices, payments, referrals
    QHash<QAction*, QAction*> m_myWorkNewOf; // the new action of a My work overview that has one
};

bool RegisterEconomyDkModule();

} // namespace qor
