/*
 * Answers dialog requests by logging them and returning fixed results, and picks at construction
 * whether these or the widget dialogs are installed for the run.
 */
#include "LoggingDialogService.h"

#include "WidgetDialogService.h"

#include <QLoggingCategory>

namespace qor {

namespace {

Q_LOGGING_CATEGORY(lcDialogs, "qor.integration.dialogs")

} // namespace

ModalResult LoggingDialogService::ShowMessage(const MessageRequest& request)
{
    qCInfo(lcDialogs).noquote() << "Message:" << request.text;
    // A request without a default button is answered as if OK were pressed.
    const unsigned button = request.defaultButton != 0 ? request.defaultButton : unsigned(mbOK);
    return ResultOfButton(MsgDlgBtn(button));
}

std::optional<QString> LoggingDialogService::AskText(const InputRequest& request)
{
    qCInfo(lcDialogs).noquote() << "Question:" << request.caption << request.prompt;
    return std::nullopt;
}

QStringList LoggingDialogService::ChooseFiles(const FileRequest& request)
{
    qCInfo(lcDialogs).noquote() << "File choice:" << request.caption;
    return {};
}

bool NonInteractiveRun()
{
    const QByteArray value = qgetenv("QOR_NONINTERACTIVE");
    // Unset, empty and exactly "0" mean a user is present; another value, even "false", means
    // none.
    return !value.isEmpty() && value != "0";
}

IntegrationDialogs::IntegrationDialogs()
{
    if (NonInteractiveRun())
        m_service = std::make_unique<LoggingDialogService>();
    else
        m_service = std::make_unique<WidgetDialogService>();
    InstallDialogService(m_service.get());
}

IntegrationDialogs::~IntegrationDialogs()
{
    // Runs before m_service is destroyed, so the installed pointer does not outlive its object.
    InstallDialogService(nullptr);
}

} // namespace qor
