#pragma once

#include <QPushButton>

#include <functional>

class QLineEdit;

namespace qor {

struct FacadeSession;

// "ATC..." of the drug searches: the code the user picks becomes the search text; no search is
// started. The button is shown only while it has a chooser.
class TAtcCodeButton : public QPushButton {
    Q_OBJECT

public:
    // The ATC code the user picks; empty when none is picked.
    using Chooser = std::function<QString()>;

    TAtcCodeButton(QLineEdit* searchText, QWidget* parent);

    // An empty chooser hides the button.
    void SetChooser(Chooser chooser);

private:
    void Choose();

    QLineEdit* m_searchText;
    Chooser m_chooser;
};

// The ATC code dialog on the session's server, owned by owner; facade errors pass out.
TAtcCodeButton::Chooser AtcDialogChooser(QWidget* owner, const FacadeSession& session);

} // namespace qor
