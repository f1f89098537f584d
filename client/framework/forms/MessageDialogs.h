#pragma once

#include "DialogService.h"

#include <QString>

#include <functional>

namespace qor {

// Modal message dialogs through the dialog service. Without a default button (0, or one not
// offered) the default is OK when offered, else Yes, else Retry. When the buttons include Help
// and helpCtx is not 0, Help opens that help context (HelpService.h) and the dialog is asked again.
// The result is the modal result of the button pressed: 1 OK, 6 Yes, 7 No, ...

// Without a caption of its own (the program's title).
ModalResult ShowMessageDlg(const QString& msg, MsgDlgType dlgType, MsgDlgButtons buttons);
ModalResult MessageDlgDefault(const QString& msg, MsgDlgType dlgType, MsgDlgButtons buttons,
                              MsgDlgButtons defaultButton, int helpCtx);
// An empty caption gives the standard one.
ModalResult MessageDlgWithCaption(const QString& caption, const QString& msg, MsgDlgType dlgType,
                                  MsgDlgButtons buttons, MsgDlgButtons defaultButton, int helpCtx);

// Runs a user's command; a qor::Exception it throws is shown as an error message (OK).
void ReportingFailures(const std::function<void()>& command);

} // namespace qor
