/*
 * Fills the unit cache on demand: Get answers from the map, and on a miss stores what Load reads
 * through the facade. An unknown unit is stored too, so its id is not asked for again until Clear.
 */
#include "UnitCache.h"

#include "DataSet.h"
#include "FacadeSession.h"
#include "FacadeProxy.h"
#include "FrameSetFacade.h"

namespace qor {

const TZVUnit& UnitCache::Get(int unitId)
{
    auto found = m_units.find(unitId);
    // When Load throws, nothing is stored and the next Get tries again.
    if (found == m_units.end())
        found = m_units.emplace(unitId, Load(unitId)).first;
    return found->second;
}

TZVUnit UnitCache::Load(int unitId) const
{
    const std::unique_ptr<DataSet> rows = FacadeProxy::Call({m_session.serverName, m_session.ticket}, FrameSetFacade::GetUnit,
                                                            unitId);
    TZVUnit unit;
    // Set before the row check, so an unknown unit still carries its id.
    unit.unitId = unitId;
    if (rows->IsEmpty())
        return unit;
    rows->First();
    const auto text = [&rows](const char* field) { return rows->FieldByName(QString::fromLatin1(field)).AsString(); };
    unit.name = text("Name");
    unit.address1 = text("Address1");
    unit.address2 = text("Address2");
    unit.zipCode = text("ZipCode");
    unit.city = text("City");
    unit.state = text("State");
    unit.phoneNumber = text("PhoneNumber");
    unit.eid = text("Eid");
    return unit;
}

} // namespace qor
