/*
 * Builds a small fixed-size form with a name field and a check box. It neither loads nor saves
 * anything: the caller fills the two widgets through the accessors, runs the dialog and reads them
 * back if it was accepted. TZVReportAdminDialog does this in AskProperties and trims the name
 * afterwards.
 */
#include "ZVRepoPropDlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qor {

TZVRepoPropDlg::TZVRepoPropDlg(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("ZVRepoPropDlg")), m_name(new QLineEdit(this)),
      m_active(new QCheckBox(QStringLiteral("Active"), this))
{
    setWindowTitle(QStringLiteral("Printouts"));
    SetHelpContext(101);
    m_name->setObjectName(QStringLiteral("edtRepoName"));
    m_name->setMinimumWidth(240);
    m_active->setObjectName(QStringLiteral("cbxActive"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    // Enter in the name field then accepts the dialog.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("btnHelp"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Name:"), this), 0, 0);
    layout->addWidget(m_name, 0, 1);
    layout->addWidget(m_active, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    // The dialog always takes the size its layout asks for, and the user can't resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &TZVStoredPosForm::ShowHelp);
    // Comes last, when the widgets and the layout exist, as it restores the stored placement.
    AfterConstruction();
}

} // namespace qor
