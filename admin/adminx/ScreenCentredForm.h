#pragma once

#include <QDialog>

namespace qor {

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
