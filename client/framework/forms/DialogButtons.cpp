/*
 * Adds the closing buttons to a dialog as one QDialogButtonBox, whose roles let the platform style
 * choose their order on screen. The variant with Help extends the box the plain one has built, so
 * OK and Cancel are set up in one place.
 */
#include "DialogButtons.h"

#include "HelpService.h"
#include "ZVStoredPosForm.h"

#include <QDialogButtonBox>
#include <QPushButton>

namespace qor {

TDialogButtons AddOkCancel(QDialog& dialog, const QString& okName, const QString& cancelName)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton(TZVStoredPosForm::tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(okName);
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(TZVStoredPosForm::tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(cancelName);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return {buttons, ok};
}

TDialogButtons AddOkCancelHelp(QDialog& dialog, const QString& okName, const QString& helpName, const QString& cancelName)
{
    const TDialogButtons buttons = AddOkCancel(dialog, okName, cancelName);
    QPushButton* help = buttons.box->addButton(TZVStoredPosForm::tr("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(helpName);
    // The help context is read at the click, so one assigned to the dialog later still counts.
    QObject::connect(help, &QPushButton::clicked, &dialog, [&dialog] { Help().ShowHelpTopic(HelpContextOf(&dialog)); });
    return buttons;
}

} // namespace qor
