#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

namespace qor {

// Starts a program with its argument list (never through a shell) and tells its owner once when
// the program has ended.
class TShellCreateProcess : public QObject {
    Q_OBJECT

public:
    explicit TShellCreateProcess(QObject* parent = nullptr);

    void SetOnTerminate(std::function<void()> handler) { m_onTerminate = std::move(handler); }
    // False when the program text is empty or the program cannot be started.
    bool Start(const QString& program, const QStringList& arguments);

private:
    QProcess m_process;
    std::function<void()> m_onTerminate;
};

// A module's parameter text split into its arguments before anything is put into it: at blanks
// outside double quotes (which group and are dropped) and outside "/*...*/" function blocks
// (kept whole), so that a value filled in later stays inside its one argument.
QStringList ParameterTemplates(const QString& parameters);

} // namespace qor
