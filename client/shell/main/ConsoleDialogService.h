#pragma once

#include "DialogService.h"

#include <cstdio>

namespace qor {

// The dialog service of a client started without a user at the screen (scripts, tests): every
// message is written as one line to stream and answered with its default button, input and
// file requests are cancelled.
class ConsoleDialogService final : public DialogService {
public:
    explicit ConsoleDialogService(std::FILE* stream = stderr) : m_stream(stream) {}

    ModalResult ShowMessage(const MessageRequest& request) override;
    std::optional<QString> AskText(const InputRequest& request) override;
    QStringList ChooseFiles(const FileRequest& request) override;

private:
    void WriteLine(const QString& text) const;

    std::FILE* m_stream;
};

// True when the environment asks for the non-interactive client: QOR_NONINTERACTIVE set to
// anything but "" or "0".
bool NonInteractiveRequested();

} // namespace qor
