#pragma once

#include "ZVPerson.h"

#include <map>
#include <optional>

namespace qor {

class DataSet;
struct FacadeSession;

// The users of the session, loaded through the frameset facade on first use: by data id (one
// version row of a user) and by user id (the row with the highest data id). A user the server
// does not know is kept as the empty person (ID -1).
class UserCache {
public:
    explicit UserCache(const FacadeSession& session) : m_session(session) {}

    // Ids below 1 give the empty person without a call.
    const TZVPerson& ByDataID(int dataId);
    const TZVPerson& ByUserID(int userId);
    std::optional<TZVPerson> TryByUserID(int userId);
    // The newest data id of the user of dataId; dataId itself when that user is unknown.
    int CurrentDataID(int dataId);
    void Clear();

private:
    static TZVPerson FirstUserOf(DataSet& rows);

    const FacadeSession& m_session;
    const TZVPerson m_empty;
    std::map<int, TZVPerson> m_byDataId;
    std::map<int, TZVPerson> m_byUserId;
};

} // namespace qor
