#pragma once

#include "ZvTerm.h"

#include <map>
#include <memory>

namespace qor {

class DataSet;
struct FacadeSession;

// The terms of the session, loaded through the term facade: one by one on a miss, or a term
// group at a time. A term's values are loaded through its own loader on first use.
class TermCache {
public:
    explicit TermCache(const FacadeSession& session) : m_session(session) {}

    // nullptr only when the server has no such term.
    TzvTerm* Get(int termId);
    // Adds the terms of both groups that are not cached yet.
    void LoadGroups(int firstGroupId, int secondGroupId);
    void Clear() { m_terms.clear(); }

private:
    void AddRows(DataSet& rows);
    TermValuesLoader ValuesLoader() const;

    const FacadeSession& m_session;
    std::map<int, std::unique_ptr<TzvTerm>> m_terms;
};

} // namespace qor
