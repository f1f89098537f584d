#pragma once

#include <QString>

namespace qor {

// Who a settings store works for: the facade server, the session and its user and unit.
// Per-user database settings are kept by user id; the server takes the session's own user
// from the ticket, and another id needs administrator rights.
struct TUserRec {
    QString server;
    QString ticket;
    int userDataId = 0;
    int unitId = 0;
    QString customerInfo;
    QString loginName;
    // 0: the ticket's own user.
    int userId = 0;
};

} // namespace qor
