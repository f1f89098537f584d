#pragma once

#include "INSConnect.h"

#include <QProcess>
#include <QString>

namespace qor::test {

// A main window that carries out nothing: for links that only connect and answer.
class IdleLinkHost final : public ILinkHost {
public:
    int ExecuteLinkCommand(const QString&) override { return 0; }
    int TryJournal(const QString&) override { return 0; }
    int BusyState() override { return 0; }
    void FirstClient() override {}
    TExternalCommandLookups Lookups() override { return {}; }
};

// A session bus of the test's own, ended with the object; Address() is empty when dbus-daemon
// could not be started.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const QString& Address() const { return m_address; }

private:
    QProcess m_daemon;
    QString m_address;
};

} // namespace qor::test
