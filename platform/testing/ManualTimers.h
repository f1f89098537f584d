#pragma once

#include "Timer.h"

#include <QtGlobal>

#include <map>

namespace qor::test {

class ManualClock;

// A timer service a test steps: Advance fires every tick that falls due, earliest first (ties in
// start order), and moves the clock along when one is given. Installed while it lives.
class ManualTimers final : public TimerService {
public:
    explicit ManualTimers(ManualClock* clock = nullptr);
    ~ManualTimers() override;
    ManualTimers(const ManualTimers&) = delete;
    ManualTimers& operator=(const ManualTimers&) = delete;

    void Start(Timer& timer) override;
    void Stop(Timer& timer) override;

    void Advance(qint64 msecs);
    // How many timers run on this service.
    int ActiveCount() const { return int(m_due.size()); }

private:
    struct Due {
        qint64 at;
        quint64 order;
    };

    ManualClock* m_clock;
    qint64 m_elapsed = 0;
    quint64 m_nextOrder = 0;
    std::map<Timer*, Due> m_due;
};

} // namespace qor::test
