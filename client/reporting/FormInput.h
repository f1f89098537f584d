#pragma once

#include "InstalledService.h"

class QWidget;

namespace qor {

class TZVReport;

// Builds the fill-in view of a document form into the window that shows it; the document module
// installs it at start-up.
class FormInput {
public:
    virtual ~FormInput() = default;
    virtual void ShowFormInWindow(QWidget& window, TZVReport& report) = 0;
};

// The installed form input; nullptr when none is.
inline FormInput* InstalledFormInput()
{
    return InstalledService<FormInput>::Get();
}
// Installs a form input for the process and returns the one it replaces. The caller keeps ownership.
inline FormInput* InstallFormInput(FormInput* input)
{
    return InstalledService<FormInput>::Install(input);
}

} // namespace qor
