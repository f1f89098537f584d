#include "FramePrescriptionDkDelivery.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qor {

namespace {

constexpr int kZipCodeLength = 6;

template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

TfrmPrescriptionDkDelivery::TfrmPrescriptionDkDelivery(QWidget* owner)
    : QGroupBox(tr(" Delivery "), owner), m_rbCollected(Named(new QRadioButton(tr("Collected"), this), "rbCollected")),
      m_rbByPost(Named(new QRadioButton(tr("By post"), this), "rbByPost")),
      m_rbByMessenger(Named(new QRadioButton(tr("By messenger"), this), "rbByMessenger")),
      m_lblTo(Named(new QLabel(tr("To"), this), "lblTo")), m_rbPatient(Named(new QRadioButton(tr("Patient"), this), "rbPatient")),
      m_rbOtherAddress(Named(new QRadioButton(tr("Other address"), this), "rbOtherAddress"))
{
    setObjectName(QStringLiteral("frmPrescriptionDkDelivery"));
    auto* delivery = new QButtonGroup(this);
    auto* ways = new QHBoxLayout;
    for (QRadioButton* button : {m_rbCollected, m_rbByPost, m_rbByMessenger}) {
        delivery->addButton(button);
        ways->addWidget(button);
        connect(button, &QRadioButton::clicked, this, &TfrmPrescriptionDkDelivery::DeliveryChanged);
    }
    auto* to = new QButtonGroup(this);
    auto* receivers = new QHBoxLayout;
    receivers->addWidget(m_lblTo);
    for (QRadioButton* button : {m_rbPatient, m_rbOtherAddress}) {
        to->addButton(button);
        receivers->addWidget(button);
        connect(button, &QRadioButton::clicked, this, &TfrmPrescriptionDkDelivery::AddressChanged);
    }
    auto* address = new QFormLayout;
    const struct {
        const char* caption;
        const char* name;
    } edits[] = {{"Name:", "edDeliverToName"},
                 {"Adress:", "edDeliverToAdress"},
                 {"Zipcode:", "edDeliverToZipCode"},
                 {"City:", "edDeliverToCity"}};
    for (const auto& edit : edits) {
        auto* label = new QLabel(tr(edit.caption), this);
        auto* line = Named(new QLineEdit(this), edit.name);
        address->addRow(label, line);
        m_addressControls << label << line;
    }
    findChild<QLineEdit*>(QStringLiteral("edDeliverToZipCode"))->setMaxLength(kZipCodeLength);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(ways);
    layout->addLayout(receivers);
    layout->addLayout(address);
    m_rbCollected->setChecked(true);
    m_rbPatient->setChecked(true);
    DeliveryChanged();
}

QString TfrmPrescriptionDkDelivery::DeliveryLetter() const
{
    if (m_rbByPost->isChecked())
        return QStringLiteral("P");
    if (m_rbByMessenger->isChecked())
        return QStringLiteral("M");
    return QStringLiteral("C");
}

void TfrmPrescriptionDkDelivery::DeliveryChanged()
{
    const bool delivered = m_rbByPost->isChecked() || m_rbByMessenger->isChecked();
    for (QWidget* control :
         {static_cast<QWidget*>(m_lblTo), static_cast<QWidget*>(m_rbPatient), static_cast<QWidget*>(m_rbOtherAddress)})
        control->setEnabled(delivered);
    AddressChanged();
}

void TfrmPrescriptionDkDelivery::AddressChanged()
{
    const bool other = m_rbOtherAddress->isEnabled() && m_rbOtherAddress->isChecked();
    for (QWidget* control : m_addressControls)
        control->setEnabled(other);
}

} // namespace qor
