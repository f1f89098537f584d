#include "Timer.h"

#include <QTimer>

#include <algorithm>

namespace qor {

namespace {

// Ticks from Qt's event loop, through a QTimer child of each timer.
class EventLoopTimerService final : public TimerService {
public:
    void Start(Timer& timer) override
    {
        auto* qtimer = timer.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly);
        if (!qtimer) {
            qtimer = new QTimer(&timer);
            QObject::connect(qtimer, &QTimer::timeout, &timer, &Timer::Fire);
        }
        qtimer->start(timer.Interval());
    }

    // The QTimer stays for the next start: it may be the one whose tick is running.
    void Stop(Timer& timer) override
    {
        if (auto* qtimer = timer.findChild<QTimer*>(QString(), Qt::FindDirectChildrenOnly))
            qtimer->stop();
    }
};

EventLoopTimerService& EventLoopTimers()
{
    static EventLoopTimerService service;
    return service;
}

TimerService* g_installed = nullptr;

TimerService& CurrentTimerService()
{
    return g_installed ? *g_installed : static_cast<TimerService&>(EventLoopTimers());
}

} // namespace

void InstallTimerService(TimerService* service)
{
    g_installed = service;
}

Timer::Timer(QObject* parent) : QObject(parent) {}

Timer::~Timer()
{
    Stop();
}

void Timer::SetInterval(int msecs)
{
    m_interval = std::max(0, msecs);
    if (IsActive())
        Start();
}

void Timer::Start()
{
    Stop();
    m_service = &CurrentTimerService();
    m_service->Start(*this);
}

void Timer::Start(int msecs)
{
    m_interval = std::max(0, msecs);
    Start();
}

void Timer::Stop()
{
    if (!m_service)
        return;
    TimerService* service = m_service;
    m_service = nullptr;
    service->Stop(*this);
}

void Timer::Fire()
{
    if (!IsActive())
        return;
    if (m_singleShot)
        Stop();
    emit timeout();
}

} // namespace qor
