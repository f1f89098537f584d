#pragma once

#include "FacadeSession.h"
#include "ZVStoredPosForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {

// "Confirm password": the logged-in user types the password again before a prescription is
// sent; OK when the application server accepts it for the session's user. The password lives
// only in its edit and the one call.
class TZVCheckPassword : public TZVStoredPosForm {
    Q_OBJECT

public:
    TZVCheckPassword(QWidget* owner, FacadeSession session, const QString& loginName);

    QLineEdit* edtUserName = nullptr;
    QLineEdit* edtPassword = nullptr;
    QPushButton* btnOK = nullptr;

private:
    void CheckPassword();

    FacadeSession m_session;
};

} // namespace qor
