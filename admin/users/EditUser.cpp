#include "EditUser.h"

#include "DialogButtons.h"
#include "FrameEditUser.h"
#include "QorAdminUtils.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

TZVEditUser::TZVEditUser(int userId, const QString& ticket, const QString& serverName, QWidget* parent)
    : TZVStoredPosForm(parent, QStringLiteral("ZVEditUser")), m_userFrame(new TZVFrameEditUser(this))
{
    setWindowTitle(QStringLiteral("Edit user"));
    m_userFrame->ServerName = serverName;
    m_userFrame->SessionTicket = ticket;
    m_userFrame->UserID = userId;
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pcUser"));
    pages->addTab(m_userFrame, QStringLiteral("User properties"));
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OkClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons.box);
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
