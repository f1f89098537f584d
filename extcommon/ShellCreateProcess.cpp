#include "ShellCreateProcess.h"

#include <utility>

namespace qor {

TShellCreateProcess::TShellCreateProcess(QObject* parent) : QObject(parent)
{
    connect(&m_process, &QProcess::finished, this, [this] {
        if (m_onTerminate)
            m_onTerminate();
    });
}

QStringList ParameterTemplates(const QString& parameters)
{
    QStringList arguments;
    QString current;
    bool inArgument = false;
    bool quoted = false;
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        const QChar c = parameters.at(i);
        if (!quoted && parameters.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = parameters.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype stop = end < 0 ? parameters.size() : end + 2;
            current += parameters.mid(i, stop - i);
            inArgument = true;
            i = stop - 1;
        } else if (c == u'"') {
            quoted = !quoted;
            inArgument = true;
        } else if (c.isSpace() && !quoted) {
            if (inArgument)
                arguments.append(std::exchange(current, QString()));
            inArgument = false;
        } else {
            current += c;
            inArgument = true;
        }
    }
    if (inArgument)
        arguments.append(current);
    return arguments;
}

bool TShellCreateProcess::Start(const QString& program, const QStringList& arguments)
{
    const QString name = program.trimmed();
    if (name.isEmpty())
        return false;
    m_process.setProgram(name);
    m_process.setArguments(arguments);
    m_process.setProcessChannelMode(QProcess::ForwardedChannels);
    m_process.start();
    return m_process.waitForStarted();
}

} // namespace qor
