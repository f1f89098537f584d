#pragma once

#include "EDkOverviewFrame.h"

#include <memory>

class QListWidget;
class QToolButton;

namespace qor {
class TfrmPreViewRich;
} // namespace qor

namespace qor::economydk {

class TAgreements;
class TEconomyDk;
class TPaymentList;

// The payments of one of the user's agreements, of bills and of invoices as checked under
// "Payments", with the focused payment's preview. Payments are only read here.
class TfrmEconomyDkMyWorkPayments : public TfrmEconomyDkOverview {
    Q_OBJECT

public:
    enum TColumn {
        colDate,
        colPatientCodeID,
        colPatientName,
        colAgreement,
        colType,
        colAmount,
        colCreated,
        colCreatedBy,
        colPaymentId,
        colFill,
        kColumnCount
    };
    enum TSelection { selBills, selInvoices };
    static constexpr int kHelpContext = 125018;

    explicit TfrmEconomyDkMyWorkPayments(TZVEconomyDkData& module, QWidget* owner = nullptr);
    ~TfrmEconomyDkMyWorkPayments() override;

    QString GetSettingsPrefix() const override { return QStringLiteral("MyWorkPayments"); }
    void InitializeFrame() override;
    // The View button stays off: payments have no view.
    void UpdateButtons() override;

    QListWidget& PaymentSelection() const { return *clbPaymentSelection; }

protected:
    void FillList() override;
    void ShowPreview() override;
    // Asks the module for the payment's view.
    void OpenFocused() override;
    void DoModuleNotify(int value) override;

private:
    void SetupColumns();
    bool IsChecked(TSelection selection) const;

    std::unique_ptr<TAgreements> m_agreements;
    std::unique_ptr<TPaymentList> m_payments;
    QToolButton* btnView = nullptr;
    QListWidget* clbPaymentSelection = nullptr;
};

// Fills the preview with the payment's date and amount; nothing unless the text is an id above
// 0, DataError for a text that is no number.
void ShowPaymentPreview(const TEconomyDk& economy, TfrmPreViewRich& preview, const QString& paymentIdText);

} // namespace qor::economydk
