/*
 * Builds a dialog with two masked edits and lets Confirm accept it when the first is filled and
 * the second repeats it. The caller reads NewPassword() once the dialog was accepted. Nothing here
 * saves the password.
 */
#include "ZVNewPassword.h"

#include "DialogButtons.h"
#include "MessageDialogs.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qor {

TZVNewPassword::TZVNewPassword(QWidget* owner) : TZVStoredPosForm(owner, QStringLiteral("ZVNewPassword"))
{
    setWindowTitle(tr("New password"));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout();
    m_password1 = new QLineEdit(this);
    m_password1->setObjectName(QStringLiteral("EditPassword1"));
    m_password1->setEchoMode(QLineEdit::Password);
    m_password2 = new QLineEdit(this);
    m_password2->setObjectName(QStringLiteral("EditPassword2"));
    m_password2->setEchoMode(QLineEdit::Password);
    fields->addRow(tr("New password:"), m_password1);
    fields->addRow(tr("Confirm password:"), m_password2);
    layout->addLayout(fields);
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &TZVNewPassword::Confirm);
    // Has to follow the rows and buttons, since sizeHint() counts what the layout holds. Equal
    // minimum and maximum make IsSizeable() false, so a stored size is not applied.
    setFixedSize(sizeHint());
}

QString TZVNewPassword::NewPassword() const
{
    return m_password1->text();
}

void TZVNewPassword::Confirm()
{
    if (m_password1->text().isEmpty()) {
        ShowMessageDlg(tr("You must supply password"), MsgDlgType::mtCustom, mbOK);
        return;
    }
    // The comparison is exact: "Abc" confirmed as "abc" or "Abc " is refused.
    if (m_password1->text() != m_password2->text()) {
        ShowMessageDlg(tr("Wrong confirmation of password"), MsgDlgType::mtCustom, mbOK);
        return;
    }
    accept();
}

} // namespace qor
