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
ModalResult MessageDlgDefault(const QString& msg, MsgDlgType dlgType, MsgDlgButtons buttons, MsgDlgButtons defaultButton,
                              int helpCtx);
// An empty caption gives the standard one.
ModalResult MessageDlgWithCaption(const QString& caption, const QString& msg, MsgDlgType dlgType, MsgDlgButtons buttons,
                                  MsgDlgButtons defaultButton, int helpCtx);

// Asks a question whose Yes throws away what the user entered (Yes and No); No is the default,
// so Enter keeps the work. True on Yes.
bool ConfirmDiscard(const QString& question, MsgDlgType dlgType = MsgDlgType::mtWarning);

// The guard of every user action that calls the server or reads a file: runs command and tells
// whether it ended without an exception. A failure is shown (ShowActionFailure: a facade error
// as its message, an ended session by the re-login, any other exception with its text) and goes
// no further.
bool ReportingFailures(const std::function<void()>& command);

// A slot that runs object's member function under ReportingFailures, for connect.
template <typename Object, typename... Args>
auto GuardedSlot(Object* object, void (Object::*method)(Args...))
{
    return [object, method](Args... args) { ReportingFailures([&] { (object->*method)(args...); }); };
}

} // namespace qor
