#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace qor::bench {

// Work left for the end of a bench run (a server to stop, a PostgreSQL schema to drop): the
// bench programs' main() runs it after the last bench, while the application object stands.
inline std::vector<std::function<void()>>& EndRoutines()
{
    static std::vector<std::function<void()>> routines;
    return routines;
}

inline void AtEnd(std::function<void()> routine)
{
    EndRoutines().push_back(std::move(routine));
}

// The routines in the reverse order of their registration.
inline void RunEndRoutines()
{
    std::vector<std::function<void()>> routines = std::move(EndRoutines());
    EndRoutines().clear();
    for (auto routine = routines.rbegin(); routine != routines.rend(); ++routine)
        (*routine)();
}

} // namespace qor::bench
