#include "FailureReport.h"

#include "DialogService.h"
#include "Error.h"
#include "FacadeErrors.h"

namespace qor {

namespace {

QString TextOf(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return own->Message();
    return QString::fromLocal8Bit(error.what());
}

} // namespace

void ShowActionFailure(const std::exception& error)
{
    if (HandleFacadeException(error))
        return;
    MessageRequest request;
    request.text = TextOf(error);
    request.type = MsgDlgType::mtError;
    request.buttons = mbOK;
    Dialogs().ShowMessage(request);
}

} // namespace qor
