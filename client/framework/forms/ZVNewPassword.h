#pragma once

#include "ZVStoredPosForm.h"

class QLineEdit;

namespace qor {

// "New password": the new password typed twice.
class TZVNewPassword : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVNewPassword(QWidget* owner = nullptr);

    QString NewPassword() const;

private:
    void Confirm();

    QLineEdit* m_password1 = nullptr;
    QLineEdit* m_password2 = nullptr;
};

} // namespace qor
