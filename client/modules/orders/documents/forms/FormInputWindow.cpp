#include "FormInputWindow.h"

#include "frZVDocForm.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qor {

void TFormInputWindow::ShowFormInWindow(QWidget& window, TZVReport& report)
{
    auto* form = new TfrZVDocForm(&window);
    form->NameEdit()->hide();
    form->NameLabel()->hide();
    QLayout* layout = window.layout();
    if (!layout) {
        layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->addWidget(form);
    form->SetReport(&report);
    form->SetHasStoredValues(false);
    form->LoadForm(QString());
}

bool RegisterFormInput()
{
    static TFormInputWindow input;
    return InstallFormInput(&input) == nullptr;
}

} // namespace qor
