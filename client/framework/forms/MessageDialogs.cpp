/*
 * Builds message requests for the dialog service and turns failures of user actions into messages.
 * The shorter message functions all end in MessageDlgWithCaption, which settles the default button
 * and repeats the dialog until the answer is final.
 */
#include "MessageDialogs.h"

#include "FailureReport.h"
#include "HelpService.h"

namespace qor {

namespace {

MsgDlgButtons DefaultButtonOf(MsgDlgButtons buttons, MsgDlgButtons requested)
{
    // Clearing the lowest set bit leaves 0 only for a single button: 4 & 3 is 0, but 6 & 5 is 4,
    // so a combination is not taken as a default.
    const bool oneButton = requested != 0 && (requested & (requested - 1)) == 0;
    if (oneButton && (buttons & requested))
        return requested;
    for (const MsgDlgBtn preferred : {mbOK, mbYes, mbRetry})
        if (buttons & preferred)
            return preferred;
    return 0;
}

} // namespace

ModalResult ShowMessageDlg(const QString& msg, MsgDlgType dlgType, MsgDlgButtons buttons)
{
    return MessageDlgWithCaption(QString(), msg, dlgType, buttons, 0, 0);
}

ModalResult MessageDlgDefault(const QString& msg, MsgDlgType dlgType, MsgDlgButtons buttons, MsgDlgButtons defaultButton,
                              int helpCtx)
{
    return MessageDlgWithCaption(QString(), msg, dlgType, buttons, defaultButton, helpCtx);
}

ModalResult MessageDlgWithCaption(const QString& caption, const QString& msg, MsgDlgType dlgType, MsgDlgButtons buttons,
                                  MsgDlgButtons defaultButton, int helpCtx)
{
    MessageRequest request;
    request.caption = caption;
    request.text = msg;
    request.type = dlgType;
    request.buttons = buttons;
    request.defaultButton = DefaultButtonOf(buttons, defaultButton);
    const bool helpOpensTopic = (buttons & mbHelp) && helpCtx != 0;
    for (;;) {
        const ModalResult result = Dialogs().ShowMessage(request);
        // Help is no answer while there is a topic to show. Without one mrHelp goes back to the
        // caller, as asking again would change nothing.
        if (result != mrHelp || !helpOpensTopic)
            return result;
        Help().ShowHelpTopic(helpCtx);
    }
}

bool ConfirmDiscard(const QString& question, MsgDlgType dlgType)
{
    return MessageDlgDefault(question, dlgType, mbYesNo, mbNo, 0) == mrYes;
}

bool ReportingFailures(const std::function<void()>& command)
{
    try {
        // The command has finished when this function returns, so it may capture the caller's
        // locals by reference, as GuardedSlot does.
        command();
        return true;
    } catch (const std::exception& error) {
        ShowActionFailure(error);
        return false;
    }
}

} // namespace qor
