#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QLineEdit;

namespace qor {

// Asks for a printout's name and whether it is active ("Printouts"); any name is accepted.
class TZVRepoPropDlg : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVRepoPropDlg(QWidget* owner = nullptr);

    QLineEdit* NameEdit() const { return m_name; }
    QCheckBox* ActiveBox() const { return m_active; }

private:
    QLineEdit* m_name;
    QCheckBox* m_active;
};

} // namespace qor
