/*
 * Asks whether a refund goes to card or cash: each of the two buttons passes its constant to
 * Choose, which records it and closes the dialog as accepted.
 */
#include "EconomyRefundType.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace qor {

TFormRefundType::TFormRefundType(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormRefundType")), m_card(new QPushButton(tr("Car&d refund"), this)),
      m_cash(new QPushButton(tr("Cas&h refund"), this))
{
    setWindowTitle(tr("Refund"));
    SetHelpContext(kHelpContext);
    // No close button: the dialog ends with one of the two refunds.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_card->setObjectName(QStringLiteral("ButtonCardRefund"));
    // Enter picks the card refund unless the cash button has the focus.
    m_card->setDefault(true);
    m_cash->setObjectName(QStringLiteral("ButtonCashRefund"));
    auto* help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    // Help must not become the default button when it gets the focus.
    help->setAutoDefault(false);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_card);
    layout->addWidget(m_cash);
    layout->addWidget(help);
    connect(m_card, &QPushButton::clicked, this, [this] { Choose(kCardRefund); });
    connect(m_cash, &QPushButton::clicked, this, [this] { Choose(kCashRefund); });
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
}

void TFormRefundType::Choose(int refundType)
{
    // Stored before accept, so the choice is already in place when the dialog reports its result.
    m_refundType = refundType;
    accept();
}

} // namespace qor
