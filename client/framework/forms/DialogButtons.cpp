#include "DialogButtons.h"

#include "ZVStoredPosForm.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace qor {

TDialogButtons AddOkCancelHelp(TZVStoredPosForm& form, const QString& okName)
{
    auto* buttons = new QDialogButtonBox(&form);
    QPushButton* ok = buttons->addButton(TZVStoredPosForm::tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(okName);
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(TZVStoredPosForm::tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    QPushButton* help = buttons->addButton(TZVStoredPosForm::tr("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("btnHelp"));
    QObject::connect(cancel, &QPushButton::clicked, &form, &QDialog::reject);
    QObject::connect(help, &QPushButton::clicked, &form, &TZVStoredPosForm::ShowHelp);
    return {buttons, ok};
}

} // namespace qor
