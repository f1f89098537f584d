#pragma once

#include <QPushButton>

namespace qor {

// The "Help" push button of dialogs. A click, after the button's other click handlers, opens the
// help of the form it sits on (HelpContextOf the button) through the help service.
class TZVHelpButton : public QPushButton {
    Q_OBJECT

public:
    explicit TZVHelpButton(QWidget* parent = nullptr);

private:
    void ShowFormHelp();
};

} // namespace qor
