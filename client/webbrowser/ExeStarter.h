#pragma once

#include <QObject>
#include <QProcess>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

namespace qor {

// Takes a started program's main window into a host widget where the display allows it.
class IWindowEmbedder {
public:
    virtual ~IWindowEmbedder() = default;
    // True when the window of the process was taken into the host.
    virtual bool Embed(qint64 processId, QWidget& host) = 0;
};

// Starts an external program as a program and an argument list, never through a shell, and only
// when it is one of the allowed programs (absolute paths an administrator listed). Reports the
// start, the end and failures; ends the program when asked or when it is destroyed.
class TZVExeStarter : public QObject {
    Q_OBJECT

public:
    explicit TZVExeStarter(QStringList allowedPrograms, QObject* parent = nullptr);
    ~TZVExeStarter() override;

    // The text of the parameters split as a command line splits them (quotes group words), no
    // shell expansion.
    static QStringList SplitArguments(const QString& parameters);
    bool IsAllowed(const QString& program) const;
    // False, and nothing started, for a program that is not allowed.
    bool Start(const QString& program, const QStringList& arguments);
    bool IsRunning() const;
    qint64 ProcessId() const;
    // Asks the program to end, and kills it when it does not within the grace the process gives.
    void Terminate();

signals:
    void OnStarted();
    void OnFinished(int exitCode);
    void OnFailed(const QString& text);

private:
    QStringList m_allowed;
    std::unique_ptr<QProcess> m_process;
};

} // namespace qor
