/*
 * Asks a question with OK and Cancel through the dialog service.
 */
#include "ZVMsgBox.h"

#include "DialogService.h"

namespace qor {

bool TZVMsgBox::Execute(const QString& message)
{
    MessageRequest request;
    request.caption = QString::fromLatin1(kCaption);
    request.text = message;
    request.type = MsgDlgType::mtConfirmation;
    request.buttons = mbOKCancel;
    request.defaultButton = mbOK;
    // Any result but mrOk counts as a refusal.
    return Dialogs().ShowMessage(request) == mrOk;
}

} // namespace qor
