/*
 * Builds a small dialog with two independent check boxes and the buttons OK and Cancel. The
 * constructor does all the work, and the buttons just end the dialog as accepted or rejected.
 */
#include "EcClaimBasisPrintOut.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TFormSelectClaimBasisPrintOut::TFormSelectClaimBasisPrintOut(QWidget* owner)
    : TZVStoredPosForm(owner, QStringLiteral("FormSelectClaimBasisPrintOut"))
{
    setWindowTitle(QStringLiteral("Print claim basis"));
    auto* group = new QGroupBox(QStringLiteral("Select print out type"), this);
    group->setObjectName(QStringLiteral("GroupBoxPrintOutType"));
    CheckBoxSummary = new QCheckBox(QStringLiteral("&Summary of claims"), group);
    CheckBoxSummary->setObjectName(QStringLiteral("CheckBoxSummary"));
    CheckBoxSummary->setChecked(true);
    CheckBoxList = new QCheckBox(QStringLiteral("&List of claims"), group);
    CheckBoxList->setObjectName(QStringLiteral("CheckBoxList"));
    // The boxes do not exclude each other and OK accepts any combination, so a caller must also be
    // ready for no mark at all.
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(CheckBoxSummary);
    groupLayout->addWidget(CheckBoxList);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonOK"));
    // The default button answers the Enter key.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // Holds the dialog at the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace qor
