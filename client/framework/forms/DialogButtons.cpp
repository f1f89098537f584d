#include "DialogButtons.h"

#include "ZVStoredPosForm.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace qor {

TDialogButtons AddOkCancel(TZVStoredPosForm& form, const QString& okName)
{
    auto* buttons = new QDialogButtonBox(&form);
    QPushButton* ok = buttons->addButton(TZVStoredPosForm::tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(okName);
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(TZVStoredPosForm::tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    QObject::connect(cancel, &QPushButton::clicked, &form, &QDialog::reject);
    return {buttons, ok};
}

TDialogButtons AddOkCancelHelp(TZVStoredPosForm& form, const QString& okName, const QString& helpName)
{
    const TDialogButtons buttons = AddOkCancel(form, okName);
    QPushButton* help = buttons.box->addButton(TZVStoredPosForm::tr("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(helpName);
    QObject::connect(help, &QPushButton::clicked, &form, &TZVStoredPosForm::ShowHelp);
    return buttons;
}

} // namespace qor
