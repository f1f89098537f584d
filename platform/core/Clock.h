#pragma once

#include <QDate>
#include <QDateTime>

namespace qor {

// The one source of the current time. Tests install a clock they set (ManualClock).
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime Now() const = 0;
    virtual qint64 MSecsSinceEpoch() const { return Now().toMSecsSinceEpoch(); }
};

// Wall-clock time of the machine.
class SystemClock final : public Clock {
public:
    QDateTime Now() const override;
    // Without the local zone, which costs a look at the zone file on every call.
    qint64 MSecsSinceEpoch() const override;
};

// The clock in use; the system clock unless a test installed another.
const Clock& CurrentClock();

// Installs a clock for the whole process; nullptr restores the system clock.
// The caller keeps ownership and keeps the clock alive while it is installed.
void InstallClock(const Clock* clock);

QDateTime Now();
QDate Today();
qint64 NowMSecsSinceEpoch(); // Now() as milliseconds since the epoch (UTC)

} // namespace qor
