#include "EditUser.h"

#include "FrameEditUser.h"
#include "QorAdminUtils.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

TZVEditUser::TZVEditUser(int userId, const QString& ticket, const QString& serverName, QWidget* parent)
    : QDialog(parent), m_userFrame(new TZVFrameEditUser(this))
{
    setObjectName(QStringLiteral("ZVEditUser"));
    setWindowTitle(QStringLiteral("Edit user"));
    m_userFrame->ServerName = serverName;
    m_userFrame->SessionTicket = ticket;
    m_userFrame->UserID = userId;
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pcUser"));
    pages->addTab(m_userFrame, QStringLiteral("User properties"));
    auto* buttons = new QDialogButtonBox(this);
    const auto addButton = [buttons](const char* name, const QString& caption, QDialogButtonBox::ButtonRole role) {
        QPushButton* button = buttons->addButton(caption, role);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    addButton("btnOK", QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    addButton("btnCancel", QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    addButton("btnHelp", QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OkClick(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons);
    setFocusProxy(m_userFrame->findChild<QWidget*>(QStringLiteral("edtName")));
}

void TZVEditUser::OkClick()
{
    try {
        if (!m_userFrame->Validate())
            return;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return;
    }
    if (m_userFrame->SaveUser())
        accept();
}

bool EditUser(int& userId, const QString& ticket, const QString& serverName)
{
    TZVEditUser dialog(userId, ticket, serverName);
    try {
        dialog.UserFrame().LoadUser();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    userId = dialog.UserFrame().UserID;
    return true;
}

} // namespace qor
