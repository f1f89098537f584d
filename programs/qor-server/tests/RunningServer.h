#pragma once

#include "HttpFacadeChannel.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <optional>

namespace qor::test {

inline constexpr int kServerWaitMs = 60000;

// A qor-server serving the database on a free loopback port; the listening line read, so it
// takes calls. Killed when it goes.
class RunningServer {
public:
    explicit RunningServer(const QString& databaseUrl, const QStringList& moreArguments = {});
    ~RunningServer();
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

    bool Listening() const { return m_address.has_value(); }
    const HttpServerAddress& Address() const { return *m_address; }
    QProcess& Process() { return m_process; }

    // The ticket of a new session of the user.
    QString LogIn(const QString& user, const QString& password) const;

private:
    QProcess m_process;
    std::optional<HttpServerAddress> m_address;
};

} // namespace qor::test
