#include "MainWindow.h"

#include "StartList.h"

#include "MessageDialogs.h"
#include "SplashScreen.h"
#include "Timer.h"
#include "ZVFramesetContainer.h"

#include <QCloseEvent>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace qor {

void TfrmMain::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery()) {
        FormClose();
        event->accept();
    } else {
        event->ignore();
    }
}

// A second request while one is handled is ignored; tmrRemoveDblClik then lets the next one in.
// A request that only stopped running macros is refused and leaves the guard set.
bool TfrmMain::FormCloseQuery()
{
    m_tmrRemoveDblClik->Stop();
    if (PopupMenuOpen())
        return false;
    if (m_closing) {
        m_tmrRemoveDblClik->Start();
        return false;
    }
    m_closing = true;
    if (IsLoggedIn() && !StopAllMacros())
        return false;
    const bool canClose = CloseAllContainers();
    m_closing = canClose;
    return canClose;
}

bool TfrmMain::PopupMenuOpen() const
{
    return m_mainPopupMenu->isVisible() || m_navigatorPopupMenu->isVisible();
}

void TfrmMain::FormClose()
{
    if (!IsLoggedIn()) {
        m_tmrNotify->Stop();
        return;
    }
    EndSession();
}

bool TfrmMain::StopAllMacros()
{
    m_pendingSteps.clear();
    if (m_startList)
        m_startList->Clear();
    bool noneDropped = true;
    for (TZVFramesetContainer* container : std::as_const(m_containers)) {
        if (container->StopMacro() > 0)
            noneDropped = false;
    }
    return noneDropped;
}

bool TfrmMain::AnyContainerModified() const
{
    return std::any_of(m_containers.begin(), m_containers.end(),
                       [](const TZVFramesetContainer* container) { return container->HasModifiedFrames(); });
}

// The same user logs in again into the same unit; the containers stay open. When that fails the
// program ends, unless unsaved changes make the user try the login once more.
qintptr TfrmMain::TicketExpired()
{
    for (;;) {
        m_tmrNotify->Stop();
        hide();
        const bool loggedIn = Login(QString::fromLatin1(kTicketExpiredMessage), true, true);
        if (loggedIn) {
            show();
            SaveCasebookUnitsAfterReLogin();
            CloseSplashScreen();
            return 1;
        }
        CloseSplashScreen();
        if (!AnyContainerModified() || ConfirmCloseWhileEditing()) {
            EndProgram();
            return 0;
        }
    }
}

bool TfrmMain::ConfirmCloseWhileEditing()
{
    const QString question = QString::fromLatin1(kEditingCloseWarning) + QLatin1Char('\n') +
                             QString::fromLatin1(kEditingCloseQuestion);
    return MessageDlgDefault(question, MsgDlgType::mtInformation, mbOK | mbNo, mbOK, 0) == mrOk;
}

} // namespace qor
