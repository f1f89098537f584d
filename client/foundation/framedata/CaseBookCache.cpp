/*
 * Answers questions about a journal type from a map that is filled on demand. The public getters
 * go through TypeOf(), which calls Load() for an id it has not yet stored. Asking for name, time
 * use and unit privacy of one type thus costs at most one facade call until Clear().
 */
#include "CaseBookCache.h"

#include "DataSet.h"
#include "FacadeSession.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"
#include "ZVParty.h"

namespace qor {

QString CaseBookCache::Name(int journalTypeId)
{
    return TypeOf(journalTypeId).name;
}

bool CaseBookCache::UseTime(int journalTypeId)
{
    return TypeOf(journalTypeId).useTime;
}

bool CaseBookCache::UnitPrivate(int journalTypeId)
{
    return TypeOf(journalTypeId).unitPrivate;
}

const CaseBookCache::CaseBookType& CaseBookCache::TypeOf(int journalTypeId)
{
    auto found = m_types.find(journalTypeId);
    // Load() runs before the insertion, so if it throws nothing is stored and the next question
    // tries again.
    if (found == m_types.end())
        found = m_types.emplace(journalTypeId, Load(journalTypeId)).first;
    return found->second;
}

CaseBookCache::CaseBookType CaseBookCache::Load(int journalTypeId) const
{
    if (journalTypeId == kPatientAdmJournalTypeId)
        return {QStringLiteral("Patientadministration")};
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call({m_session.serverName, m_session.ticket},
                                                            FrameSetFacade::GetJournalType, journalTypeId);
    if (rows->IsEmpty())
        return {};
    rows->First();
    return {rows->FieldByName(QStringLiteral("Name")).AsString(), rows->FieldByName(QStringLiteral("UseTime")).AsBoolean(),
            rows->FieldByName(QStringLiteral("UnitPrivate")).AsBoolean()};
}

} // namespace qor
