#pragma once

#include "SessionFacade.h"
#include "ZVStoredPosForm.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {

// What the login dialog asks the server with.
struct LoginCredentials {
    QString server;
    QString userName;
    QString password;
    int unitId = 0; // 0: the user's default unit
};

// The login dialog: server, user name, password and unit. OK hands the credentials to the login
// handler and closes the dialog only when it reports success; otherwise the dialog stays for
// another try with the password emptied. The password is never kept beyond the dialog.
class TfrmLogin : public TZVStoredPosForm {
    Q_OBJECT

public:
    // The user's units for the credentials typed so far; throws when the server refuses them.
    using UnitSource = std::function<QList<LoginUnit>(const LoginCredentials&)>;
    // Logs in; false when the login failed and the user was told why.
    using LoginHandler = std::function<bool(const LoginCredentials&)>;

    TfrmLogin(UnitSource units, LoginHandler login, QWidget* owner = nullptr);

    // The servers offered, the one selected (added when not offered).
    void SetServers(const QStringList& servers, const QString& selected);
    void SetUserName(const QString& userName);
    // Shown in red above the fields; the cancel button then reads "Exit Qor".
    void SetMessage(const QString& message);
    // Keeps the user, the unit and the server of a session that is to be resumed.
    void LockUserAndUnit(int unitId);

private:
    LoginCredentials Credentials() const;
    void BuildControls();
    void LoadUnits();
    void SelectUnit(int unitId);
    void ConfirmLogin();

    UnitSource m_units;
    LoginHandler m_login;
    int m_lockedUnitId = 0;
    QLabel* m_message = nullptr;
    QComboBox* m_server = nullptr;
    QLineEdit* m_userName = nullptr;
    QLineEdit* m_password = nullptr;
    QComboBox* m_unit = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace qor
