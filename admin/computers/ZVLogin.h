#pragma once

#include "ZVStoredPosForm.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace qor {

// "Login": user name and password, or single sign-on as the account running the console.
class TZVLogin : public TZVStoredPosForm {
    Q_OBJECT

public:
    explicit TZVLogin(QWidget* owner = nullptr);

    QString UserName() const;
    QString Password() const;
    bool SingleSignOn() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildControls();
    void SingleSignOnClicked();
    void ConfirmLogin();

    QLineEdit* m_userName = nullptr;
    QLineEdit* m_password = nullptr;
    QCheckBox* m_singleSignOn = nullptr;
    QLabel* m_image = nullptr;
};

} // namespace qor
