#include "ShellCreateProcess.h"

namespace qor {

TShellCreateProcess::TShellCreateProcess(QObject* parent) : QObject(parent)
{
    connect(&m_process, &QProcess::finished, this, [this] {
        if (m_onTerminate)
            m_onTerminate();
    });
}

QStringList CommandArguments(const QString& parameters)
{
    return QProcess::splitCommand(parameters);
}

bool TShellCreateProcess::Start(const QString& program, const QString& parameters)
{
    const QString name = program.trimmed();
    if (name.isEmpty())
        return false;
    m_process.setProgram(name);
    m_process.setArguments(CommandArguments(parameters));
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start();
    return m_process.waitForStarted();
}

} // namespace qor
