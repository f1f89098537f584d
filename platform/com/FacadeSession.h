#pragma once

#include <QString>

namespace qor {

// Who calls: the server the facade calls go to, the session ticket they carry (the first
// argument of every call that takes one; empty before login) and the login unit.
struct FacadeSession {
    QString serverName;
    QString ticket;
    int unitId = 0;
};

} // namespace qor
