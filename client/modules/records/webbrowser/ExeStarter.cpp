/*
 * Runs one external program at a time through a QProcess it owns. Start checks the program against
 * the allowed list, connects the signals and launches; the outcome arrives later as OnStarted,
 * OnFinished or OnFailed.
 */
#include "ExeStarter.h"

#include <QFileInfo>

namespace qor {

namespace {

constexpr int kTerminateGraceMs = 3000;

} // namespace

TZVExeStarter::TZVExeStarter(QStringList allowedPrograms, QObject* parent)
    : QObject(parent), m_allowed(std::move(allowedPrograms))
{
}

TZVExeStarter::~TZVExeStarter()
{
    Terminate();
}

QStringList TZVExeStarter::SplitArguments(const QString& parameters)
{
    return QProcess::splitCommand(parameters);
}

bool TZVExeStarter::IsAllowed(const QString& program) const
{
    // Canonical paths resolve links and "..", so two spellings of one file match. A file that does
    // not exist has an empty canonical path and is refused.
    const QString canonical = QFileInfo(program).canonicalFilePath();
    if (canonical.isEmpty())
        return false;
    for (const QString& allowed : m_allowed)
        if (QFileInfo(allowed).canonicalFilePath() == canonical)
            return true;
    return false;
}

bool TZVExeStarter::Start(const QString& program, const QStringList& arguments)
{
    // Also false while an earlier program is still starting or running. True means the launch was
    // requested, not that it succeeded.
    if (!IsAllowed(program) || IsRunning())
        return false;
    m_process = std::make_unique<QProcess>();
    m_process->setProgram(QFileInfo(program).canonicalFilePath());
    m_process->setArguments(arguments);
    connect(m_process.get(), &QProcess::started, this, &TZVExeStarter::OnStarted);
    connect(m_process.get(), &QProcess::finished, this, [this](int exitCode) { emit OnFinished(exitCode); });
    connect(m_process.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors are left out here; a crash, for one, is followed by finished.
        if (error == QProcess::FailedToStart)
            emit OnFailed(m_process->errorString());
    });
    m_process->start();
    return true;
}

bool TZVExeStarter::IsRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 TZVExeStarter::ProcessId() const
{
    return m_process ? m_process->processId() : 0;
}

void TZVExeStarter::Terminate()
{
    if (!IsRunning())
        return;
    m_process->terminate();
    // Blocks the calling thread for up to 3 seconds before the kill.
    if (!m_process->waitForFinished(kTerminateGraceMs))
        m_process->kill();
    m_process->waitForFinished();
}

} // namespace qor
