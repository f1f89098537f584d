#pragma once

#include "ZVSlideFrame.h"

#include <memory>

class QLineEdit;
class QListWidget;
class QToolButton;

namespace qor {
class TZVEconomyDkData;
class TZVTreeList;
class TfrmDataRowPreViewRich;
class TfrmPreViewRich;
} // namespace qor

namespace qor::economydk {

class TAgreements;
class TDataSetCombo;
class TEconomyDk;
class TPaymentList;

// The payments of one of the user's agreements, of bills and of invoices as checked under
// "Payments", with the focused payment's preview. Payments are only read here.
class TfrmEconomyDkMyWorkPayments : public TZVSlideFrame {
    Q_OBJECT

public:
    enum TColumn {
        colDate, colPatientCodeID, colPatientName, colAgreement, colType, colAmount, colCreated, colCreatedBy,
        colPaymentId, colFill, kColumnCount
    };
    enum TSelection { selBills, selInvoices };
    static constexpr int kHelpContext = 125018;

    explicit TfrmEconomyDkMyWorkPayments(TZVEconomyDkData& module, QWidget* owner = nullptr);
    ~TfrmEconomyDkMyWorkPayments() override;

    QString GetSettingsPrefix() const override { return QStringLiteral("MyWorkPayments"); }
    void InitializeFrame() override;
    void RefreshData() override;

    void LoadAgreements();
    void RefreshList();
    void UpdateButtons();
    void OpenPayment();
    // The focused row's payment; -1 without one.
    int SelectedPaymentID() const;

    TZVTreeList& List() const { return *m_list; }
    TDataSetCombo& AgreementCombo() const { return *cbxAgreement; }
    QLineEdit& SpecialityEdit() const { return *edtSpeciality; }
    QListWidget& PaymentSelection() const { return *clbPaymentSelection; }
    TfrmDataRowPreViewRich& Preview() const { return *m_preview; }

protected:
    void DoModuleNotify(int value) override;
    void DoWorkForChanged(const TZVParty* party) override;
    void DoStyleChanged(TModuleID moduleID) override;
    void DoDataRowChanged(TModuleID, int) override {}
    void DoDataRowSigned(TModuleID, int) override {}
    void DoDataRowAdded(TModuleID, int) override {}

private:
    TEconomyDk& GetEconomyDk() const;
    void BuildToolBar();
    void BuildSelection();
    void SetupColumns();
    void AgreementChanged(bool refresh);
    void LoadPayments();
    void FillList();
    void ShowPreview();
    bool IsChecked(TSelection selection) const;

    TZVEconomyDkData& m_module;
    TZVTreeList* m_list;
    TfrmDataRowPreViewRich* m_preview;
    QWidget* m_selection;
    std::unique_ptr<TAgreements> m_agreements;
    std::unique_ptr<TPaymentList> m_payments;
    QToolButton* btnView = nullptr;
    TDataSetCombo* cbxAgreement = nullptr;
    QLineEdit* edtSpeciality = nullptr;
    QListWidget* clbPaymentSelection = nullptr;
};

// Fills the preview with the payment's date and amount; nothing unless the text is an id above
// 0, DataError for a text that is no number.
void ShowPaymentPreview(const TEconomyDk& economy, TfrmPreViewRich& preview, const QString& paymentIdText);

} // namespace qor::economydk
