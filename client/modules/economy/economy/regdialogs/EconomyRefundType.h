#pragma once

#include "ZVStoredPosForm.h"

class QPushButton;

namespace qor {

// "Refund": how a card payment is paid back, card (3) or cash (1); 0 while neither is pressed.
class TFormRefundType final : public TZVStoredPosForm {
    Q_OBJECT

public:
    static constexpr int kHelpContext = 113025;
    static constexpr int kCardRefund = 3;
    static constexpr int kCashRefund = 1;

    explicit TFormRefundType(QWidget* owner = nullptr);

    int RefundType() const { return m_refundType; }

    QPushButton& CardButton() const { return *m_card; }
    QPushButton& CashButton() const { return *m_cash; }

private:
    void Choose(int refundType);

    int m_refundType = 0;
    QPushButton* m_card;
    QPushButton* m_cash;
};

} // namespace qor
