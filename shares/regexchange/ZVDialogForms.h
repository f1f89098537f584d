#pragma once

#include <QDialog>
#include <QString>

class QShowEvent;

namespace qor {

// Base of the small dialogs of the client and the console.
class TZVFixCaptionForm : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
};

// A small dialog that the user may resize while it is shown modally; it keeps its caption.
class TZVResizeForm : public TZVFixCaptionForm {
    Q_OBJECT
public:
    using TZVFixCaptionForm::TZVFixCaptionForm;

    int ShowModal();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_caption;
};

} // namespace qor
