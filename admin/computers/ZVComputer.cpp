/*
 * Asks for the name of a computer to add, offering the registered ones and the embedded server in
 * an editable box. Storing the name is left to the caller, who reads it through ComputerName after
 * the dialog has closed.
 */
#include "ZVComputer.h"

#include "AdminImages.h"
#include "AdminRegistry.h"
#include "DialogButtons.h"
#include "SnapinImages.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

QStringList OfferedComputers()
{
    QStringList offered = RegisteredComputers();
    // Letter case is ignored, so a registered "Embedded" keeps the default from being offered
    // twice.
    if (!offered.contains(kEmbeddedComputer, Qt::CaseInsensitive))
        offered.append(QString(kEmbeddedComputer));
    return offered;
}

TZVComputer::TZVComputer(const TSnapinImages& images, QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVComputer"))
{
    setWindowTitle(tr("Add computer"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout();
    m_computer = new QComboBox(this);
    m_computer->setObjectName(QStringLiteral("CBComputer"));
    m_computer->setEditable(true);
    m_computer->setMinimumWidth(260);
    for (const QString& name : OfferedComputers())
        m_computer->addItem(images.Icon(kImageServer), name);
    // Adding the first item to an empty combo box selects it; -1 clears that, so the field starts
    // empty.
    m_computer->setCurrentIndex(-1);
    auto* label = new QLabel(tr("&Computername:"), this);
    label->setBuddy(m_computer);
    fields->addRow(label, m_computer);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &QDialog::accept);
}

QString TZVComputer::ComputerName() const
{
    // Cancelling gives an empty name, and so does a text of spaces only.
    return result() == QDialog::Accepted ? m_computer->currentText().trimmed() : QString();
}

} // namespace qor
