#pragma once

#include "ZVStoredPosForm.h"

class QFrame;
class QPushButton;

namespace qor {

// The standard dialog: a framed area for the dialog's controls above the buttons "OK" (default,
// accepts) and "Cancel" (rejects, also on Escape); keeps its placement under its name.
class TOKBottomDlg : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TOKBottomDlg(QWidget* parent = nullptr, const QString& name = QString());

    QFrame* Bevel() const { return m_bevel; }
    QPushButton* OKBtn() const { return m_ok; }
    QPushButton* CancelBtn() const { return m_cancel; }

private:
    QFrame* m_bevel;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace qor
