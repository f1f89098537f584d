#include "ScanDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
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

int ChooseScanSource(const QList<ScanSource>& sources, int current, QWidget* parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SelectSourceDialog"));
    dialog.setWindowTitle(QStringLiteral("Select source"));
    auto* list = new QListWidget;
    list->setObjectName(QStringLiteral("lstSources"));
    for (const ScanSource& source : sources)
        list->addItem(source.productName);
    list->setCurrentRow(current);
    auto* buttons = new QDialogButtonBox;
    AddButton(*buttons, "btnOK", QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    AddButton(*buttons, "btnCancel", QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return -1;
    return sources.at(list->currentRow()).index;
}

} // namespace qor
