#include "Clock.h"

#include <atomic>

namespace qor {

namespace {
const SystemClock g_systemClock;
std::atomic<const Clock*> g_clock{&g_systemClock};
} // namespace

QDateTime SystemClock::Now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::MSecsSinceEpoch() const
{
    return QDateTime::currentMSecsSinceEpoch();
}

const Clock& CurrentClock()
{
    return *g_clock.load();
}

void InstallClock(const Clock* clock)
{
    g_clock.store(clock ? clock : &g_systemClock);
}

QDateTime Now()
{
    return CurrentClock().Now();
}

qint64 NowMSecsSinceEpoch()
{
    return CurrentClock().MSecsSinceEpoch();
}

QDate Today()
{
    return Now().date();
}

} // namespace qor
