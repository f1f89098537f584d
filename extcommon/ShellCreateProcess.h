#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <functional>

namespace qor {

// Starts a program with its parameters as an argument list (split like a command line, never
// through a shell) and tells its owner once when the program has ended.
class TShellCreateProcess : public QObject {
    Q_OBJECT

public:
    explicit TShellCreateProcess(QObject* parent = nullptr);

    void SetOnTerminate(std::function<void()> handler) { m_onTerminate = std::move(handler); }
    // False when the program text is empty or the program cannot be started.
    bool Start(const QString& program, const QString& parameters);

private:
    QProcess m_process;
    std::function<void()> m_onTerminate;
};

// The program and its arguments: the program text, then the parameter text split at blanks
// (double quotes group).
QStringList CommandArguments(const QString& parameters);

} // namespace qor
