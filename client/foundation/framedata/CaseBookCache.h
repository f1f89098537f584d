#pragma once

#include <QString>

#include <map>

namespace qor {

struct FacadeSession;

// The casebook (journal) types of the session, each loaded through the frameset facade on first
// use. The patient administration (-100) is answered without a call; an unknown id is kept as a
// type with an empty name.
class CaseBookCache {
public:
    explicit CaseBookCache(const FacadeSession& session) : m_session(session) {}

    QString Name(int journalTypeId);
    bool UseTime(int journalTypeId);
    bool UnitPrivate(int journalTypeId);
    void Clear() { m_types.clear(); }

private:
    struct CaseBookType {
        QString name;
        bool useTime = false;
        bool unitPrivate = false;
    };

    const CaseBookType& TypeOf(int journalTypeId);
    CaseBookType Load(int journalTypeId) const;

    const FacadeSession& m_session;
    std::map<int, CaseBookType> m_types;
};

} // namespace qor
