#pragma once

#include <QtGlobal>

#include <map>
#include <utility>

namespace qor {

struct FacadeSession;

// Access bits of an id used as a journal type: no access 2, read 4, and so on.
inline constexpr quint8 kModuleNoAccess = 2;
inline constexpr quint8 kModuleReadAccess = 4;

// The access bits of a server access level (0 to 3); 1 for any other level.
quint8 ModuleAccessOfLevel(int level);

// The access of the session's unit to journal types, asked of the frameset facade once per
// unit and id.
class ModuleAccessCache {
public:
    explicit ModuleAccessCache(const FacadeSession& session) : m_session(session) {}

    quint8 Get(int journalTypeId);
    void Clear() { m_access.clear(); }

private:
    const FacadeSession& m_session;
    std::map<std::pair<int, int>, quint8> m_access; // by unit id and journal type id
};

} // namespace qor
