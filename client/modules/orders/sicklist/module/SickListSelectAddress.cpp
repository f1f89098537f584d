/*
 * Shows a modal list of receiver addresses and returns the ID of the one picked.
 * ChooseSickListReceiver fills the dialog, runs it and reads the choice. The enabled state of the
 * OK button doubles as the record that the user has clicked an entry, and SelectedAddressId relies
 * on it.
 */
#include "SickListSelectAddress.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

// Each list item carries its address ID under this role, so receivers with equal names stay
// distinct.
constexpr int kAddressIdRole = Qt::UserRole;

} // namespace

TFormSickListSelectAddress::TFormSickListSelectAddress(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormSickListSelectAddress")), m_lbAddress(new QListWidget(this)),
      m_btnOK(new QPushButton(tr("OK"), this))
{
    setWindowTitle(tr("Select address"));
    SetHelpContext(kHelpContext);
    m_lbAddress->setObjectName(QStringLiteral("lbAddress"));
    m_btnOK->setObjectName(QStringLiteral("btnOK"));
    m_btnOK->setEnabled(false);
    // As the default button OK answers the Enter key, but while it is disabled Enter accepts
    // nothing.
    m_btnOK->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* help = new QPushButton(tr("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    // Only a mouse click on an entry enables OK; moving the current item with the keyboard does
    // not by itself.
    connect(m_lbAddress, &QListWidget::itemClicked, m_btnOK, [this] { m_btnOK->setEnabled(true); });
    connect(m_btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOK);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Multiple addresses are available. Select one in the list below."), this));
    layout->addWidget(m_lbAddress);
    layout->addLayout(buttons);
    AfterConstruction();
}

void TFormSickListSelectAddress::FillAddresses(const QList<TSickListReceiver>& receivers)
{
    m_lbAddress->clear();
    for (const TSickListReceiver& receiver : receivers) {
        // Passing the list as parent appends the item and gives the list ownership, so clear()
        // above also deletes the old items.
        auto* item = new QListWidgetItem(receiver.name, m_lbAddress);
        item->setData(kAddressIdRole, receiver.addressId);
    }
}

std::optional<int> TFormSickListSelectAddress::SelectedAddressId() const
{
    const QListWidgetItem* item = m_lbAddress->currentItem();
    // A list can have a current item without any click, for example after keyboard movement, so a
    // current item alone does not count as a choice.
    if (!item || !m_btnOK->isEnabled())
        return std::nullopt;
    return item->data(kAddressIdRole).toInt();
}

std::optional<int> ChooseSickListReceiver(const QList<TSickListReceiver>& receivers)
{
    TFormSickListSelectAddress dialog;
    dialog.FillAddresses(receivers);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.SelectedAddressId();
}

} // namespace qor
