/*
 * Gives plug-in libraries C entry points to the client's message functions. A library registers a
 * name to get its number, recognises an arriving event with QorMessageOf and answers it with
 * QorSetMessageResult. The client looks its numbers up through the same registration, which is how
 * both sides come to use the same ones.
 */
#include "PluginMessage.h"

#include "Error.h"

#include <QWidget>

namespace qor {

QorMessageId RegisteredMessage(const char* name)
{
    return RegisterWindowMessage(QString::fromLatin1(name));
}

} // namespace qor

// The client's message functions for plug-in libraries, exported by the program.
extern "C" {

__attribute__((visibility("default"))) QorMessageId QorRegisterWindowMessage(const char* name)
{
    if (!name || !*name)
        return 0;
    // No qor::Exception may leave this C function, so a failed registration returns 0, the same as
    // a missing or empty name.
    try {
        return qor::RegisterWindowMessage(QString::fromUtf8(name));
    } catch (const qor::Exception&) {
        return 0;
    }
}

__attribute__((visibility("default"))) bool QorPostMessage(QWidget* target, QorMessageId message, QorMessageParam wParam,
                                                           QorMessageParam lParam)
{
    return qor::PostMessage(target, message, quintptr(wParam), lParam);
}

__attribute__((visibility("default"))) QorMessageParam QorSendMessage(QWidget* target, QorMessageId message,
                                                                      QorMessageParam wParam, QorMessageParam lParam)
{
    return qor::SendMessage(target, message, quintptr(wParam), lParam);
}

__attribute__((visibility("default"))) bool QorMessageOf(const QEvent* event, QorMessageId* message, QorMessageParam* wParam,
                                                         QorMessageParam* lParam)
{
    // On false the three outputs stay as the caller left them, so they may be read only after
    // true.
    const qor::WinMessageEvent* received = qor::AsWinMessage(const_cast<QEvent*>(event));
    if (!received)
        return false;
    *message = received->Msg();
    *wParam = QorMessageParam(received->WParam());
    *lParam = received->LParam();
    return true;
}

__attribute__((visibility("default"))) void QorSetMessageResult(QEvent* event, QorMessageParam result)
{
    if (qor::WinMessageEvent* received = qor::AsWinMessage(event))
        received->SetResult(result);
}

} // extern "C"
