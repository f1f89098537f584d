#pragma once

#include "ZVStoredPosForm.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace qor {

// "Open patient private casebook entries": the legal ground for opening entries the patient
// declared private, the patient's consent or an emergency reason with a free text. OK is
// possible once either is chosen; the reason text is not required.
class TfrmUnitPrivate : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TfrmUnitPrivate(QWidget* owner = nullptr);

    // A reason given before; shown greyed until "Emergency reason" is chosen.
    void SetComment(const QString& text);
    QString GetComment() const;
    // "E" for an emergency reason, else "C" (consent).
    QString GetReasonCode() const;

private:
    void UpdateControls();

    QRadioButton* m_consent;
    QRadioButton* m_emergency;
    QLabel* m_reasonLabel;
    QPlainTextEdit* m_comment;
    QPushButton* m_ok;
};

} // namespace qor
