#include "PrivatePostgres.h"

#include "Error.h"
#include "LoopbackPorts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <pwd.h>
#include <unistd.h>

namespace qor::test {

namespace {

constexpr int kStartAttempts = 5;

// initdb refuses to run as root: the cluster then belongs to the postgres user.
bool AsServerUser()
{
    return ::geteuid() == 0;
}

void HandToServerUser(const QString& folder)
{
    const passwd* user = ::getpwnam("postgres");
    if (!user || ::chown(QFile::encodeName(folder).constData(), user->pw_uid, user->pw_gid) != 0)
        throw Exception(QStringLiteral("The folder %1 cannot be given to the postgres user").arg(folder));
}

} // namespace

QString PrivatePostgres::FindBinaries()
{
    QStringList candidates{QStringLiteral("/usr/lib/postgresql/15/bin")};
    QProcess config;
    config.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
    if (config.waitForFinished() && config.exitCode() == 0)
        candidates.append(QString::fromLocal8Bit(config.readAllStandardOutput()).trimmed());
    for (const QString& folder : candidates) {
        if (QFileInfo(folder + QStringLiteral("/initdb")).isExecutable() &&
            QFileInfo(folder + QStringLiteral("/pg_ctl")).isExecutable())
            return folder;
    }
    return QString();
}

PrivatePostgres::PrivatePostgres(const QString& binaries)
    : m_binaries(binaries), m_data(m_folder.filePath(QStringLiteral("data")))
{
    if (!m_folder.isValid())
        throw Exception(QStringLiteral("No temporary folder for the test's PostgreSQL"));
    if (AsServerUser())
        HandToServerUser(m_folder.path());
    Run(QStringLiteral("initdb"),
        {QStringLiteral("-D"), m_data, QStringLiteral("-U"), QStringLiteral("postgres"), QStringLiteral("-E"),
         QStringLiteral("UTF8"), QStringLiteral("--locale=C"), QStringLiteral("--auth=trust")});
    // The server refuses a port taken meanwhile: try another.
    for (int attempt = 1; !m_started; ++attempt) {
        m_port = FreeLoopbackPort();
        try {
            Run(QStringLiteral("pg_ctl"), QStringList{QStringLiteral("start")} + StartOptions());
            m_started = true;
        } catch (const Exception&) {
            if (attempt == kStartAttempts)
                throw;
        }
    }
}

PrivatePostgres::~PrivatePostgres()
{
    if (!m_started)
        return;
    try {
        Run(QStringLiteral("pg_ctl"), {QStringLiteral("stop"), QStringLiteral("-D"), m_data, QStringLiteral("-m"),
                                       QStringLiteral("immediate"), QStringLiteral("-w")});
    } catch (const Exception&) {
        // The folder goes all the same.
    }
}

QString PrivatePostgres::Url() const
{
    return QStringLiteral("postgresql://postgres@127.0.0.1:%1/postgres").arg(m_port);
}

void PrivatePostgres::Restart()
{
    Run(QStringLiteral("pg_ctl"),
        QStringList{QStringLiteral("restart"), QStringLiteral("-m"), QStringLiteral("fast")} + StartOptions());
}

QStringList PrivatePostgres::StartOptions() const
{
    return {QStringLiteral("-D"),
            m_data,
            QStringLiteral("-l"),
            m_folder.filePath(QStringLiteral("server.log")),
            QStringLiteral("-w"),
            QStringLiteral("-t"),
            QStringLiteral("30"),
            QStringLiteral("-o"),
            QStringLiteral("-c listen_addresses=127.0.0.1 -p %1 -k %2 -c fsync=off").arg(m_port).arg(m_folder.path())};
}

void PrivatePostgres::Run(const QString& program, const QStringList& arguments) const
{
    const QString path = m_binaries + QLatin1Char('/') + program;
    QProcess process;
    process.setWorkingDirectory(m_folder.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (AsServerUser())
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), path} + arguments);
    else
        process.start(path, arguments);
    const bool finished = process.waitForFinished(60'000);
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return;
    QFile log(m_folder.filePath(QStringLiteral("server.log")));
    const QString logText = log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    throw Exception(QStringLiteral("%1 failed: %2\n%3").arg(program, QString::fromLocal8Bit(process.readAll()), logText));
}

} // namespace qor::test
