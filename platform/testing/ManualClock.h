#pragma once

#include "Clock.h"

namespace qor::test {

// A clock a test sets. Installed for the process while it lives.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime now);
    ~ManualClock() override;
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    QDateTime Now() const override { return m_now; }
    void Set(const QDateTime& now) { m_now = now; }
    void AdvanceMSecs(qint64 msecs) { m_now = m_now.addMSecs(msecs); }

private:
    QDateTime m_now;
};

} // namespace qor::test
