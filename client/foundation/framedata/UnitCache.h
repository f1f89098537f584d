#pragma once

#include "ZVUnit.h"

#include <map>

namespace qor {

struct FacadeSession;

// The units of the session, loaded through the frameset facade on first use. A unit the server
// does not know is kept with its id and empty texts.
class UnitCache {
public:
    explicit UnitCache(const FacadeSession& session) : m_session(session) {}

    const TZVUnit& Get(int unitId);
    void Clear() { m_units.clear(); }

private:
    TZVUnit Load(int unitId) const;

    const FacadeSession& m_session;
    std::map<int, TZVUnit> m_units;
};

} // namespace qor
