#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QRadioButton;

namespace qor {

// "Close sickleave": whether the disability continues or the patient goes to work, and whether
// the closed certificate is printed.
class TFormCloseSickleave : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TFormCloseSickleave(QWidget* owner = nullptr);

    // 2 when "Disability continues" is chosen, 1 for "Go to work".
    int WorkStatus() const;
    bool PrintChosen() const;

private:
    QRadioButton* m_radioDisabilityContinues;
    QRadioButton* m_radioGotowork;
    QCheckBox* m_checkPrint;
};

} // namespace qor
