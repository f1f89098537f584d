#pragma once

#include <utility>

namespace qor {

// The one instance of a service that the program (or a test) installs for the whole process;
// nullptr until then. The installer keeps ownership and keeps the instance alive while installed.
template <class Service>
class InstalledService {
public:
    static Service* Get() { return s_current; }
    // Returns the instance it replaces.
    static Service* Install(Service* service) { return std::exchange(s_current, service); }

private:
    inline static Service* s_current = nullptr;
};

} // namespace qor
