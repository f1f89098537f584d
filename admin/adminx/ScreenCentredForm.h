#pragma once

#include <QDialog>

namespace qor {

// Moves the form to the middle of the screen it opens on, whoever owns it.
void CentreOnScreen(QWidget& form);

// A dialog of the views that opens in the middle of the screen each time it is shown; it keeps
// no placement of its own.
class TZVScreenCentredForm : public QDialog {
    Q_OBJECT
public:
    // name becomes the objectName.
    TZVScreenCentredForm(QWidget* owner, const QString& name);

    void setVisible(bool visible) override;
};

} // namespace qor
