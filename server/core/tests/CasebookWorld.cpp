/*
 * Fills a database with the units, journal types and users that casebook tests share, and keeps
 * their ids in members. The fixture built on it opens its sessions with these ids, so the rows
 * have to be added first.
 */
#include "CasebookWorld.h"

#include "ServerTestData.h"
#include "SqlQuery.h"

namespace qor::test {

namespace {

// Pairs levels and journal types by position, so both arrays must run primary, school, child. A
// level of 0 still writes a row; only a missing one writes none. The reference to an array of
// three makes the compiler refuse any other length.
void SetAccess(CoreRows& rows, int unitId, const UnitJournalAccess& access, const int (&journalTypes)[3])
{
    const std::optional<int> levels[] = {access.primary, access.school, access.child};
    for (int i = 0; i < 3; ++i) {
        if (levels[i])
            rows.SetAccess(unitId, journalTypes[i], *levels[i]);
    }
}

} // namespace

// Units and journal types come before the access rows, and users before their data, because the
// later rows need the ids of the earlier ones.
void CasebookWorldRows::AddWorldRows(Database& database, const CasebookAccess& access)
{
    CoreRows rows(database);
    m_norrby = rows.AddUnit("Norrby");
    m_soderby = rows.AddUnit("Söderby");
    m_primary = rows.AddJournalType("Primary care");
    m_school = rows.AddJournalType("School health");
    m_child = rows.AddJournalType("Child health");
    const int journalTypes[] = {m_primary, m_school, m_child};
    SetAccess(rows, m_norrby, access.norrby, journalTypes);
    SetAccess(rows, m_soderby, access.soderby, journalTypes);
    m_annaUserId = rows.AddUser({"anna", "pw"});
    m_boUserId = rows.AddUser({"bo", "pw"});
    m_annaDataId = rows.AddUserData(m_annaUserId, "Anna Berg");
    m_boDataId = rows.AddUserData(m_boUserId, "Bo Ek");
}

// Adds just the link between the two ids. It needs none of the members, so it also serves for
// journal types outside the world.
void CasebookWorldRows::OfferModule(Database& database, int journalTypeId, int moduleId)
{
    SqlQuery(database, QStringLiteral("INSERT INTO journal_type_modules (journal_type_id, module_id) VALUES (:type, :module)"))
        .Bind(QStringLiteral("type"), journalTypeId)
        .Bind(QStringLiteral("module"), moduleId)
        .Exec();
}

} // namespace qor::test
