#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace qor::test {

// A PostgreSQL cluster of the test's own in a temporary folder, on 127.0.0.1 and a free port,
// trusting local connections, so that a test may restart it. Stopped and removed when destroyed.
class PrivatePostgres {
public:
    // The folder of initdb and pg_ctl; empty when they are not installed.
    static QString FindBinaries();

    // Throws qor::Exception with the server's log when the cluster cannot be made or started.
    explicit PrivatePostgres(const QString& binaries);
    ~PrivatePostgres();
    PrivatePostgres(const PrivatePostgres&) = delete;
    PrivatePostgres& operator=(const PrivatePostgres&) = delete;

    // postgresql://postgres@127.0.0.1:port/postgres
    QString Url() const;
    // A fast restart: the server ends every session, then accepts connections again.
    void Restart();

private:
    // Runs a server program (as the postgres user when the test runs as root); the output on failure.
    void Run(const QString& program, const QStringList& arguments) const;
    QStringList StartOptions() const;

    QString m_binaries;
    QTemporaryDir m_folder;
    QString m_data;
    int m_port = -1;
    bool m_started = false;
};

} // namespace qor::test
