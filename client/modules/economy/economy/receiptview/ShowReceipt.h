#pragma once

#include "ShowTransaction.h"
#include "ZVStoredPosForm.h"

#include <memory>

class QGroupBox;
class QFormLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace qor {

class TTrArticle;
class TTrMain;

// "Previous registration": a stored receipt or refund with its paying party, state, totals and
// lines, the items and details of the current line; it prints a copy, and refunds, cancels or
// opens the line's claim through the hooks.
class TFormShowReceipt final : public TZVStoredPosForm {
    Q_OBJECT

public:
    // The receipt (a TTrMain or TTrRefund, owned) is loaded by ShowReceipt.
    TFormShowReceipt(IFrameDataServices& frameData, std::unique_ptr<TTrMain> receipt, const TZVParty* party,
                     QWidget* owner = nullptr);
    ~TFormShowReceipt() override;

    IXMLEcModuleCommonSettings Settings;
    TReceiptHooks Hooks;
    bool Changed = false; // a refund or cancellation was done from the dialog

    // Loads the receipt and shows it; false when the server has no such receipt (or it is not the
    // refund the receipt object expects).
    bool ShowReceipt(int trMainId);
    const TTrMain& Receipt() const { return *m_receipt; }
    // The state text: "Refunding", "Refunded", "Cancelling", "Cancelled" or empty.
    QString StateText() const;
    void SelectLine(int row);
    void ToggleMore();

protected:
    // "Close" takes the focus.
    void showEvent(QShowEvent* event) override;

private:
    QLabel* AddValue(QFormLayout& rows, const QString& prompt, const QString& name);
    void ShowState();
    void ShowPayment();
    void ShowPayer();
    void ShowArticleDetails();
    const TTrArticle* CurrentLine() const;
    // "Show article code" and "Show item code": the code values of the current line or item.
    void ShowArticleCodes();
    void ShowItemCodes();
    void Undo(const std::function<bool(const TTrMain&)>& hook, const QString& state, const QString& done);

    IFrameDataServices& m_frameData;
    std::unique_ptr<TTrMain> m_receipt;
    const TZVParty* m_party;
    bool m_busy = false;
    QLabel* m_payerPrompt = nullptr;
    QLabel* m_payer = nullptr;
    QLabel* m_number = nullptr;
    QLabel* m_session = nullptr;
    QLabel* m_cashRegister = nullptr;
    QLabel* m_date = nullptr;
    QLabel* m_cashier = nullptr;
    QLabel* m_paymentType = nullptr;
    QLabel* m_invoiceStatus = nullptr;
    QLabel* m_creditStatus = nullptr;
    QLabel* m_fee = nullptr;
    QLabel* m_vat = nullptr;
    QLabel* m_state = nullptr;
    QLabel* m_original = nullptr;
    QTreeWidget* m_articles = nullptr;
    QTreeWidget* m_items = nullptr;
    QPushButton* m_close = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_refund = nullptr;
    QPushButton* m_more = nullptr;
    QPushButton* m_showArticleCode = nullptr;
    QPushButton* m_showItemCode = nullptr;
    QPushButton* m_viewClaim = nullptr;
    QWidget* m_morePanel = nullptr;
    QLabel* m_visitDate = nullptr;
    QLabel* m_careProvider = nullptr;
    QLabel* m_createdBy = nullptr;
    QLabel* m_unitPrompt = nullptr;
    QLabel* m_unit = nullptr;
    QLabel* m_qorUnit = nullptr;
    QLabel* m_account = nullptr;
    QLabel* m_articleVat = nullptr;
    QGroupBox* m_patientGroup = nullptr;
    QLabel* m_patientName = nullptr;
    QLabel* m_patientCode = nullptr;
    QPlainTextEdit* m_comment = nullptr;
};

} // namespace qor
