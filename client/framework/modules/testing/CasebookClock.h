#pragma once

#include "ManualClock.h"

namespace qor::test {

// A manual clock for a casebook fixture to list as its first base: it is set before the
// casebook's party is made, which takes its data date from the clock.
struct CasebookClock {
    explicit CasebookClock(const QDateTime& now) : m_clock(now) {}

    ManualClock m_clock;
};

} // namespace qor::test
