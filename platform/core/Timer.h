#pragma once

#include <QObject>

namespace qor {

class Timer;

// Where timers get their ticks: Qt's event loop unless a test installed a service it steps.
class TimerService {
public:
    virtual ~TimerService() = default;
    virtual void Start(Timer& timer) = 0;
    virtual void Stop(Timer& timer) = 0;
};

// Installs a service for the whole process; nullptr restores Qt's event loop. Timers running
// at that moment keep the service they were started on until they stop. The caller keeps the
// service alive while it is installed and while timers it started run.
void InstallTimerService(TimerService* service);

// A timer like QTimer whose ticks come from the timer service in use when it starts, so a test
// steps it without waiting. Repeating unless single-shot.
class Timer final : public QObject {
    Q_OBJECT

public:
    explicit Timer(QObject* parent = nullptr);
    ~Timer() override;

    int Interval() const { return m_interval; }
    void SetInterval(int msecs);
    bool IsSingleShot() const { return m_singleShot; }
    void SetSingleShot(bool singleShot) { m_singleShot = singleShot; }

    // Restarts the timer when it runs.
    void Start();
    void Start(int msecs);
    void Stop();
    bool IsActive() const { return m_service != nullptr; }

    // Called by a timer service for each tick; a single-shot timer stops first.
    void Fire();

signals:
    void timeout();

private:
    int m_interval = 0;
    bool m_singleShot = false;
    TimerService* m_service = nullptr;
};

} // namespace qor
