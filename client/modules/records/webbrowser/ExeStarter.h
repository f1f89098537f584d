#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class QWindow;

namespace qor {

// A program's window taken into a host widget: the window and the widget of the host that shows it.
struct TEmbeddedWindow {
    QWindow* window = nullptr;
    QWidget* view = nullptr;
    QString title; // the window's title when it was taken in
};

// Takes a started program's main window into a host widget where the display allows it.
class IWindowEmbedder {
public:
    virtual ~IWindowEmbedder() = default;
    // The window with windowTitle, or without a title the window of the process, taken into the
    // host; nothing (no view) while there is no such window.
    virtual TEmbeddedWindow Embed(qint64 processId, const QString& windowTitle, QWidget& host) = 0;
    // Whether the embedded window still exists and shows.
    virtual bool IsShown(const TEmbeddedWindow& embedded) = 0;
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
