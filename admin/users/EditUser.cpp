/*
 * Runs the user dialog: two pages that share one server, ticket and user id are loaded together,
 * then checked and saved in a fixed order. EditUser loads before it shows the dialog, and OkClick
 * decides whether the dialog may close.
 */
#include "EditUser.h"

#include "DialogButtons.h"
#include "FrameEditUser.h"
#include "FrameEditUserCode.h"
#include "QorAdminUtils.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qor {

// Just hands the session and the id to both frames and builds the window; nothing is fetched until
// Load.
TZVEditUser::TZVEditUser(int userId, const QString& ticket, const QString& serverName, QWidget* parent)
    : TZVStoredPosForm(parent, QStringLiteral("ZVEditUser")), m_userFrame(new TZVFrameEditUser(this)),
      m_codeFrame(new TZVFrameEditUserCode(this))
{
    setWindowTitle(QStringLiteral("Edit user"));
    m_userFrame->ServerName = serverName;
    m_userFrame->SessionTicket = ticket;
    m_userFrame->UserID = userId;
    m_codeFrame->ServerName = serverName;
    m_codeFrame->SessionTicket = ticket;
    m_codeFrame->UserID = userId;
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("pcUser"));
    pages->addTab(m_userFrame, QStringLiteral("User properties"));
    pages->addTab(m_codeFrame, QStringLiteral("User codes"));
    const TDialogButtons buttons = AddOkCancelHelp(*this);
    // OK goes to OkClick and not straight to accept, so a failed check or save keeps the dialog
    // open.
    connect(buttons.ok, &QPushButton::clicked, this, [this] { OkClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addWidget(buttons.box);
    setFocusProxy(m_userFrame->findChild<QWidget*>(QStringLiteral("edtName")));
}

void TZVEditUser::Load()
{
    m_userFrame->LoadUser();
    m_codeFrame->LoadCodes();
}

void TZVEditUser::OkClick()
{
    try {
        if (!m_userFrame->Validate() || !m_codeFrame->ValidateCodes())
            return;
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return;
    }
    if (!m_userFrame->SaveUser())
        return;
    // For a new user the id exists only after SaveUser, so the codes frame must receive it before
    // SaveCodes.
    m_codeFrame->UserID = m_userFrame->UserID;
    if (m_codeFrame->SaveCodes())
        accept();
}

bool EditUser(int& userId, const QString& ticket, const QString& serverName)
{
    TZVEditUser dialog(userId, ticket, serverName);
    try {
        dialog.Load();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        return false;
    }
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // Reads the id from the frame, since a new user got it during the save; on the other paths
    // userId stays as it was.
    userId = dialog.UserFrame().UserID;
    return true;
}

} // namespace qor
