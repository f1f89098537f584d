#include "ManualTimers.h"

#include "ManualClock.h"

#include <QPointer>

namespace qor::test {

ManualTimers::ManualTimers(ManualClock* clock) : m_clock(clock)
{
    InstallTimerService(this);
}

ManualTimers::~ManualTimers()
{
    InstallTimerService(nullptr);
    while (!m_due.empty())
        m_due.begin()->first->Stop();
}

void ManualTimers::Start(Timer& timer)
{
    m_due[&timer] = {m_elapsed + std::max(1, timer.Interval()), m_nextOrder++};
}

void ManualTimers::Stop(Timer& timer)
{
    m_due.erase(&timer);
}

void ManualTimers::Advance(qint64 msecs)
{
    const qint64 end = m_elapsed + msecs;
    for (;;) {
        auto next = m_due.end();
        for (auto it = m_due.begin(); it != m_due.end(); ++it) {
            if (it->second.at <= end && (next == m_due.end() || it->second.at < next->second.at ||
                                         (it->second.at == next->second.at && it->second.order < next->second.order)))
                next = it;
        }
        if (next == m_due.end())
            break;
        if (m_clock)
            m_clock->AdvanceMSecs(next->second.at - m_elapsed);
        m_elapsed = next->second.at;
        QPointer<Timer> timer = next->first;
        if (!timer->IsSingleShot())
            next->second = {m_elapsed + std::max(1, timer->Interval()), m_nextOrder++};
        timer->Fire();
    }
    if (m_clock)
        m_clock->AdvanceMSecs(end - m_elapsed);
    m_elapsed = end;
}

} // namespace qor::test
