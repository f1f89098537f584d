#pragma once

#include "DataSet.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace qor {

// The user properties page: name, contact data, login name, rights marks, a new password and
// the link to a computer account. The caller sets ServerName, SessionTicket and UserID first.
class TZVFrameEditUser : public QWidget {
public:
    explicit TZVFrameEditUser(QWidget* parent = nullptr);

    QString ServerName;
    QString SessionTicket;
    int UserID = 0; // 0 or less: a new user
    int MinPasswordLength = 0;
    bool IsNew = false;

    // The policy's minimum length, then the user's record or a new one; errors pass on
    // ("Selected user not found" for an id without user).
    void LoadUser();
    // The first failing check's message is shown; false then.
    bool Validate();
    // Saves the record and, when "Change password" is checked, the password; a new user's id
    // becomes UserID and the user is no longer new. False with the error shown.
    bool SaveUser();

private:
    void LoadPasswordPolicy();
    void ShowRecord();
    void StoreRecord();
    void ChangePasswordClick();
    void UpdateControls();
    void PickWindowsAccount();
    bool UserNameExists();

    std::unique_ptr<DataSet> m_user;
    QLineEdit* edtName;
    QLineEdit* edtTitle;
    QLineEdit* edtInitial;
    QLineEdit* edtPhone;
    QLineEdit* edtMobilePhone;
    QLineEdit* edtEmail;
    QLineEdit* edtPager;
    QLineEdit* edtUserName;
    QCheckBox* cbActive;
    QCheckBox* cbSystemAdmin;
    QCheckBox* cbWinUser;
    QCheckBox* cbPwNeverExpires;
    QCheckBox* cbPwMustChange;
    QCheckBox* cbSSO;
    QCheckBox* cbChangePassword;
    QLabel* lblPassword1;
    QLineEdit* EditPassword1;
    QLabel* lblPassword2;
    QLineEdit* EditPassword2;
    QLabel* LabelRandomPwd1;
    QLineEdit* LabelRandomPwd2;
    QToolButton* sbGetWinUser;
};

} // namespace qor
