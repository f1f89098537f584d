#pragma once

#include <QString>

namespace qor {

// Where the session's facade calls go: the server, the ticket (first argument of every call)
// and the login unit. Empty while nobody is logged in.
struct FacadeSession {
    QString serverName;
    QString ticket;
    int unitId = 0;
};

} // namespace qor
