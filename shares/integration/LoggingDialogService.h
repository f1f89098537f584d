#pragma once

#include "DialogService.h"

#include <memory>

namespace qor {

// The dialogs of an integration program that runs without a user (QOR_NONINTERACTIVE): every
// text goes to the log, a message gets its default button, a question for text is cancelled.
class LoggingDialogService final : public DialogService {
public:
    ModalResult ShowMessage(const MessageRequest& request) override;
    std::optional<QString> AskText(const InputRequest& request) override;
    QStringList ChooseFiles(const FileRequest& request) override;
};

// True when QOR_NONINTERACTIVE asks for a run without a user.
bool NonInteractiveRun();

// Installs the integration program's dialogs for its run: the widget dialogs, or the logging
// ones without a user; removes them again when it ends.
class IntegrationDialogs {
public:
    IntegrationDialogs();
    ~IntegrationDialogs();
    IntegrationDialogs(const IntegrationDialogs&) = delete;
    IntegrationDialogs& operator=(const IntegrationDialogs&) = delete;

private:
    std::unique_ptr<DialogService> m_service;
};

} // namespace qor
