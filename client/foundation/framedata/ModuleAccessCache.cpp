/*
 * Turns the server's access levels into access bits and remembers them by unit and journal type.
 */
#include "ModuleAccessCache.h"

#include "FacadeSession.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"

namespace qor {

quint8 ModuleAccessOfLevel(int level)
{
    switch (level) {
    case 0:
        return kModuleNoAccess;
    case 1:
        return kModuleReadAccess;
    case 2:
        // 12 is 8 + 4 and 60 is 32 + 16 + 8 + 4, so both still contain the read bit.
        return 12;
    case 3:
        return 60;
    default:
        return 1;
    }
}

quint8 ModuleAccessCache::Get(int journalTypeId)
{
    // The unit is read at each call, so after a unit change the old unit's access is not reused.
    const std::pair key{m_session.unitId, journalTypeId};
    auto found = m_access.find(key);
    if (found == m_access.end()) {
        const int level = FacadeProxy::Call({m_session.serverName, m_session.ticket}, FrameSetFacade::GetAccessLevel,
                                            m_session.unitId, journalTypeId);
        found = m_access.emplace(key, ModuleAccessOfLevel(level)).first;
    }
    return found->second;
}

} // namespace qor
