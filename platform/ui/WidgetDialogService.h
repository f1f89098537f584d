#pragma once

#include "DialogService.h"

class QFileDialog;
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

// The dates of the file dialog's detail list show whole (the year too) once a folder is read; for
// a program's own file dialog too.
void FitDateColumnOnLoad(QFileDialog& dialog);

} // namespace qor
