#pragma once

#include "EmbeddedFacadeFixture.h"

#include <concepts>
#include <optional>

namespace qor::test {

// What one unit may do in each journal type of the casebook world; a type without a level has
// no access row.
struct UnitJournalAccess {
    std::optional<int> primary = std::nullopt;
    std::optional<int> school = std::nullopt;
    std::optional<int> child = std::nullopt;
};

struct CasebookAccess {
    UnitJournalAccess norrby = {};
    UnitJournalAccess soderby = {};
};

// The ids of the casebook world's rows.
class CasebookWorldRows {
protected:
    // The units Norrby and Söderby, the journal types "Primary care", "School health" and
    // "Child health" with the access given, and the users anna (Anna Berg) and bo (Bo Ek).
    void AddWorldRows(Database& database, const CasebookAccess& access);
    // The journal type offers the module (journal_type_modules, a table of the frameset migrations).
    static void OfferModule(Database& database, int journalTypeId, int moduleId);

    int m_norrby = 0;
    int m_soderby = 0;
    int m_primary = 0;
    int m_school = 0;
    int m_child = 0;
    int m_annaUserId = 0;
    int m_boUserId = 0;
    int m_annaDataId = 0;
    int m_boDataId = 0;
};

// A server fixture with the casebook world on its database, Anna's session at Norrby and Bo's
// at Söderby. The test gives the units' access to the journal types.
template <std::derived_from<EmbeddedFacadeTest> Server>
class CasebookWorld : public Server, protected CasebookWorldRows {
protected:
    explicit CasebookWorld(const CasebookAccess& access) : m_access(access) {}

    void SetUp() override
    {
        Server::SetUp();
        if (Server::IsSkipped())
            return;
        AddWorldRows(this->Db(), m_access);
        m_anna = this->OpenSession(m_annaUserId, m_norrby, kNoAdminLevel, m_annaDataId);
        m_bo = this->OpenSession(m_boUserId, m_soderby, kNoAdminLevel, m_boDataId);
    }

    QString m_anna;
    QString m_bo;

private:
    CasebookAccess m_access;
};

} // namespace qor::test
