/*
 * Builds three modal Qt dialogs in code and turns the user's answer into a plain return value.
 * Each dialog function keeps its dialog on the stack, connects the button box's signals to accept
 * and reject, and blocks in exec() until the dialog closes. The controls made with new are adopted
 * by the dialog through its layout, so they live exactly as long as the function runs and have to
 * be read before it returns.
 */
#include "ScanDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

namespace qor {

namespace {

// The box owns the button, and the role decides whether a click emits accepted or rejected. The
// object name is what findChild looks up.
QPushButton* AddButton(QDialogButtonBox& buttons, const char* name, const QString& caption, QDialogButtonBox::ButtonRole role)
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
    // Closing the window or pressing Escape also rejects the dialog, so both answer false like
    // "Cancel".
    return dialog.exec() == QDialog::Accepted;
}

bool AskScanOptions(const QString& deviceName, QList<ScanOption>& options)
{
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("ScanOptionsDialog"));
    dialog.setWindowTitle(QStringLiteral("Scan"));
    auto* device = new QLabel(deviceName);
    device->setObjectName(QStringLiteral("lblDevice"));
    auto* form = new QFormLayout;
    // One reader per option, appended in the order of the options, so readers.at(i) belongs to
    // options[i] whichever kind of control was made.
    QList<std::function<QString()>> readers;
    for (const ScanOption& option : std::as_const(options)) {
        const QString name = QStringLiteral("opt") + option.name;
        if (!option.choices.isEmpty()) {
            auto* box = new QComboBox;
            box->setObjectName(name);
            box->addItems(option.choices);
            // A value that is not among the choices leaves the first choice selected.
            box->setCurrentText(option.value);
            form->addRow(option.title, box);
            readers.append([box] { return box->currentText(); });
        } else {
            auto* spin = new QDoubleSpinBox;
            spin->setObjectName(name);
            spin->setDecimals(0);
            // The range has to come before the value, because setValue clamps to the current
            // range: with the default upper limit of about 100, a value of 150 would be cut down.
            spin->setRange(option.minimum, option.maximum);
            spin->setValue(option.value.toDouble());
            form->addRow(option.title, spin);
            readers.append([spin] { return QString::number(spin->value()); });
        }
    }
    auto* buttons = new QDialogButtonBox;
    AddButton(*buttons, "btnScan", QStringLiteral("Scan"), QDialogButtonBox::AcceptRole)->setDefault(true);
    AddButton(*buttons, "btnCancel", QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(device);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // Leaving here keeps the options untouched; values are written back only after "Scan".
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The readers hold bare pointers to the controls, which are still alive because the dialog is
    // destroyed only on return.
    for (qsizetype index = 0; index < options.size(); ++index)
        options[index].value = readers.at(index)();
    return true;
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
    // "OK" without a selected row, as with an empty list, counts as no choice.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return -1;
    // The row is only a position in the list; the answer is the source's own index. With sources
    // indexed 4 and 7, row 1 gives 7.
    return sources.at(list->currentRow()).index;
}

} // namespace qor
