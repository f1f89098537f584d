#pragma once

#include "DialogService.h"

class QWidget;

namespace qor {

// The dialog service of the programs with a screen: Qt's message box, input and file dialogs.
class WidgetDialogService final : public DialogService {
public:
    ModalResult ShowMessage(const MessageRequest& request) override;
    std::optional<QString> AskText(const InputRequest& request) override;
    QStringList ChooseFiles(const FileRequest& request) override;

private:
    static QWidget* Parent();
};

} // namespace qor
