/*
 * Asks for a password and closes as accepted only after the application server has confirmed it.
 * The edit's text switches the OK button, and OK runs the check with the fixed user name. A
 * refusal keeps the dialog open for another try, while Cancel rejects it, so callers need just the
 * dialog result.
 */
#include "FormCheckPassword.h"

#include "FacadeProxy.h"
#include "MessageDialogs.h"
#include "PrescSVFacade.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace qor {

TZVCheckPassword::TZVCheckPassword(QWidget* owner, FacadeSession session, const QString& loginName)
    : TZVStoredPosForm(owner, QStringLiteral("ZVCheckPassword")), m_session(std::move(session))
{
    setWindowTitle(tr("Confirm password"));
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgWarning"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    auto* text = new QLabel(tr("Please confirm your password."), this);
    edtUserName = new QLineEdit(loginName, this);
    edtUserName->setObjectName(QStringLiteral("edtUserName"));
    // The name is shown but cannot be changed: the password is checked for the login name the
    // caller passed in.
    edtUserName->setEnabled(false);
    edtPassword = new QLineEdit(this);
    edtPassword->setObjectName(QStringLiteral("edtPassword"));
    edtPassword->setEchoMode(QLineEdit::Password);
    btnOK = new QPushButton(tr("OK"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    // The edit starts empty and sends no textChanged until something is typed, so the button has
    // to start disabled here.
    btnOK->setEnabled(false);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    connect(edtPassword, &QLineEdit::textChanged, this,
            [this](const QString& password) { btnOK->setEnabled(!password.isEmpty()); });
    connect(btnOK, &QPushButton::clicked, this, &TZVCheckPassword::CheckPassword);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(text, 0, 1, 1, 2);
    layout->addWidget(new QLabel(tr("Username:"), this), 1, 1);
    layout->addWidget(edtUserName, 1, 2);
    layout->addWidget(new QLabel(tr("Password:"), this), 2, 1);
    layout->addWidget(edtPassword, 2, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(cancel);
    layout->addLayout(buttons, 3, 0, 1, 3);
}

// The way to accept() runs through a true answer from the server; a false one leaves the dialog
// open with an empty, focused edit.
void TZVCheckPassword::CheckPassword()
{
    // Repeats the condition of the OK button, so an empty password is not sent to the server even
    // if this is reached another way.
    if (edtPassword->text().isEmpty())
        return;
    if (FacadeProxy::Call(m_session, PrescSVFacade::CheckUserPassword, edtUserName->text(), edtPassword->text())) {
        accept();
        return;
    }
    ShowMessageDlg(tr("The password is incorrect. Please retype your password."), MsgDlgType::mtError, mbOK);
    // Clearing fires textChanged, which disables OK again until the user types.
    edtPassword->clear();
    edtPassword->setFocus();
}

} // namespace qor
