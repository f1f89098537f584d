#include "ManualClock.h"

namespace qor::test {

ManualClock::ManualClock(QDateTime now) : m_now(std::move(now))
{
    InstallClock(this);
}

ManualClock::~ManualClock()
{
    InstallClock(nullptr);
}

} // namespace qor::test
