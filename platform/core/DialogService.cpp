#include "DialogService.h"

#include "Error.h"

#include <atomic>

namespace qor {

namespace {
std::atomic<DialogService*> g_service{nullptr};
} // namespace

ModalResult ResultOfButton(MsgDlgBtn button)
{
    switch (button) {
    case mbYes:
        return mrYes;
    case mbNo:
        return mrNo;
    case mbOK:
        return mrOk;
    case mbCancel:
        return mrCancel;
    case mbAbort:
        return mrAbort;
    case mbRetry:
        return mrRetry;
    case mbIgnore:
        return mrIgnore;
    case mbAll:
        return mrAll;
    case mbNoToAll:
        return mrNoToAll;
    case mbYesToAll:
        return mrYesToAll;
    case mbHelp:
        return mrHelp;
    case mbClose:
        return mrClose;
    }
    return mrNone;
}

DialogService& Dialogs()
{
    DialogService* service = g_service.load();
    if (!service)
        throw Exception(QStringLiteral("No dialog service is installed to show a dialog."));
    return *service;
}

DialogService* InstallDialogService(DialogService* service)
{
    return g_service.exchange(service);
}

} // namespace qor
