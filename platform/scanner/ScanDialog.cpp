#include "ScanDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

namespace {

QPushButton* AddButton(QDialogButtonBox& buttons, const char* name, const QString& caption,
                       QDialogButtonBox::ButtonRole role)
{
    QPushButton* button = buttons.addButton(caption, role);
    button->setObjectName(QLatin1String(name));
    return button;
}

} // namespace

bool AskToScan(const QString& deviceName)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("ScanDialog"));
    dialog.setWindowTitle(QStringLiteral("Scan"));
    auto* device = new QLabel(deviceName);
    device->setObjectName(QStringLiteral("lblDevice"));
    auto* buttons = new QDialogButtonBox;
    AddButton(*buttons, "btnScan", QStringLiteral("Scan"), QDialogButtonBox::AcceptRole)->setDefault(true);
    AddButton(*buttons, "btnCancel", QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(device);
    layout->addWidget(buttons);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace qor
