#pragma once

#include "FormInput.h"

namespace qor {

// The fill-in view of a document form in the report administration's window: the form input
// engine fills the window, without its name edit, from the layout's own content.
class TFormInputWindow final : public FormInput {
public:
    void ShowFormInWindow(QWidget& window, TZVReport& report) override;
};

// Installs the fill-in view for the process at start-up.
bool RegisterFormInput();

} // namespace qor
