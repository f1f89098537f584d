/*
 * Shows a notification in the system tray and runs its command on a double-click. One icon, one
 * command and one tick counter are shared, so a new notification replaces the previous command and
 * restarts the ageing.
 */
#include "MainWindow.h"

#include "MessageDialogs.h"

#include <QApplication>
#include <QStyle>
#include <QSystemTrayIcon>
#include <utility>

namespace qor {

namespace {

constexpr auto kNotificationTitle = "Qor Notification:";

} // namespace

void TfrmMain::BuildTrayIcon()
{
    m_trayIcon = new QSystemTrayIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation), this);
    m_trayIcon->setObjectName(QStringLiteral("TrayIcon1"));
    connect(m_trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick)
            TrayIcon1DblClick();
    });
}

void TfrmMain::ShowNotification(const QString& text, const QString& commandText)
{
    const QString title = QString::fromLatin1(kNotificationTitle);
    m_trayTicks = 0;
    m_trayIcon->setToolTip(title + text);
    m_trayCommand = commandText;
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    m_trayIcon->show();
    m_trayIcon->showMessage(title, text, QSystemTrayIcon::Information);
}

void TfrmMain::TrayIcon1DblClick()
{
    if (m_trayCommand.isEmpty())
        return;
    // Emptied before it runs, so a second double-click does not repeat it.
    const QString command = std::exchange(m_trayCommand, QString());
    ReportingFailures([this, &command] { ExecuteCommand(command); });
}

void TfrmMain::AgeTrayNotification()
{
    // After ShowNotification sets 0, the first call raises the count to 1 and the second hides the
    // icon.
    if (m_trayTicks <= 0)
        ++m_trayTicks;
    else
        m_trayIcon->hide();
}

} // namespace qor
