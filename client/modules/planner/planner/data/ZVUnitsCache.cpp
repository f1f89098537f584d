/*
 * Reads the planner units, and the users and resources of each, from the server on first need and
 * keeps them in lists keyed by the decimal text of an id. A query on the units cache loads the
 * unit list; a query on a unit loads its users and then its resources. A new entry is appended
 * with an empty key and can be found by id once SetID has passed its key to the unit.
 */
#include "ZVUnitsCache.h"

#include "DataSet.h"
#include "FacadeProxy.h"
#include "PlannerIds.h"
#include "TmClientFacade.h"
#include "TmTemplateAdminFacade.h"

namespace qor {

TzvPlannerResource::TzvPlannerResource(quint8 kind, TzvUnitCache* unit) : m_kind(kind), m_unit(unit) {}

int TzvPlannerResource::GetServerID() const
{
    switch (m_kind) {
    case kUser:
        return m_person.ID();
    case kResource:
        return ServerResourceId(m_id);
    default:
        return -1;
    }
}

QString TzvPlannerResource::GetName() const
{
    // A user's name lives in the person, a resource's in m_name.
    return m_kind == kUser ? m_person.Name() : m_name;
}

QString TzvPlannerResource::GetInitial() const
{
    return m_kind == kUser ? m_person.Initial() : QString();
}

QString TzvPlannerResource::GetTitle() const
{
    return m_kind == kUser ? m_person.Title() : QString();
}

int TzvPlannerResource::GetUnitID() const
{
    return m_unit ? m_unit->UnitID() : -1;
}

QString TzvPlannerResource::GetUnitName() const
{
    return m_unit ? m_unit->Name() : QString();
}

void TzvPlannerResource::SetName(const QString& text)
{
    m_name = text;
    // GetName reads the person for a user, so the person must follow m_name.
    if (m_kind == kUser)
        m_person.SetName(text);
}

void TzvPlannerResource::SetID(int serverId)
{
    // Server resource 7 gets planner id 100007, which keeps it apart from user 7 in the unit's one
    // list.
    const int plannerId = m_kind == kResource ? PlannerIdOfResource(serverId) : serverId;
    // FindResource looks entries up by this key, so the key must change together with m_id.
    if (m_unit)
        m_unit->SetKey(this, QString::number(plannerId));
    m_id = plannerId;
    if (m_kind == kUser)
        m_person.SetID(serverId);
}

TzvUnitCache::TzvUnitCache(TzvUnitsCache& owner, int unitId, QString name)
    : m_owner(owner), m_unitId(unitId), m_name(std::move(name))
{
}

int TzvUnitCache::ResourceCount()
{
    EnsureLoaded();
    return m_resources.Count();
}

TzvPlannerResource* TzvUnitCache::GetResource(int index)
{
    EnsureLoaded();
    return m_resources.At(index);
}

TzvPlannerResource* TzvUnitCache::FindResource(int plannerId)
{
    EnsureLoaded();
    return m_resources.Find(QString::number(plannerId));
}

void TzvUnitCache::EnsureLoaded()
{
    LoadUsers();
    LoadResources();
}

bool TzvUnitCache::IsPlannerUnit()
{
    if (!m_plannerChecked) {
        // Asks the server for the whole list itself, so the answer does not depend on the owner
        // having loaded its units.
        std::unique_ptr<DataSet> units = FacadeProxy::Call(m_owner.Session(), TmClientFacade::GetPlannerUnits);
        m_isPlanner = units->Locate(QStringLiteral("UnitID"), m_unitId);
        m_plannerChecked = true;
    }
    return m_isPlanner;
}

TzvPlannerResource* TzvUnitCache::AddResource(quint8 kind)
{
    // The list owns the new entry; the caller gets a plain pointer to fill in.
    return m_resources.Append(QString(), std::make_unique<TzvPlannerResource>(kind, this));
}

void TzvUnitCache::SetKey(const TzvPlannerResource* resource, const QString& key)
{
    m_resources.Rekey(resource, key);
}

void TzvUnitCache::LoadUsers()
{
    if (m_usersLoaded)
        return;
    std::unique_ptr<DataSet> users = FacadeProxy::Call(m_owner.Session(), TmTemplateAdminFacade::GetUnitUsers, m_unitId);
    for (users->First(); !users->Eof(); users->Next()) {
        TzvPlannerResource* user = AddResource(TzvPlannerResource::kUser);
        // Inactive users stay in the list with the flag cleared, while LoadResources leaves
        // inactive resources out.
        user->SetActive(users->FieldByName("Active").AsBoolean());
        TZVPerson& person = user->Person();
        person.SetTitle(users->FieldByName("Title").AsString());
        person.SetName(users->FieldByName("Name").AsString());
        person.SetID(users->FieldByName("UserID").AsInteger());
        person.SetInitial(users->FieldByName("Initial").AsString());
        // Name and id are set again through the entry, because these setters also fill m_name and
        // m_id and give the entry its key.
        user->SetName(users->FieldByName("Name").AsString());
        user->SetID(users->FieldByName("UserID").AsInteger());
    }
    // Set after the read, so a server call that throws is repeated by the next query.
    m_usersLoaded = true;
}

void TzvUnitCache::LoadResources()
{
    if (m_resourcesLoaded)
        return;
    std::unique_ptr<DataSet> resources = FacadeProxy::Call(m_owner.Session(), TmTemplateAdminFacade::GetUnitResources, m_unitId);
    for (resources->First(); !resources->Eof(); resources->Next()) {
        // An inactive resource gets no entry, so FindResource returns nullptr for its id.
        if (!resources->FieldByName("Active").AsBoolean())
            continue;
        TzvPlannerResource* resource = AddResource(TzvPlannerResource::kResource);
        resource->SetName(resources->FieldByName("Name").AsString());
        resource->SetID(resources->FieldByName("TMResourceID").AsInteger());
        resource->SetDescription(resources->FieldByName("description").AsString());
    }
    m_resourcesLoaded = true;
}

TzvUnitsCache::TzvUnitsCache(FacadeSession session) : m_session(std::move(session)) {}

int TzvUnitsCache::UnitCount()
{
    Load();
    return m_units.Count();
}

TzvUnitCache* TzvUnitsCache::GetUnit(int index)
{
    Load();
    return m_units.At(index);
}

TzvUnitCache* TzvUnitsCache::FindUnit(int unitId)
{
    Load();
    return m_units.Find(QString::number(unitId));
}

TzvPlannerResource* TzvUnitsCache::FindResource(int unitId, int plannerId)
{
    TzvUnitCache* unit = FindUnit(unitId);
    // An unknown unit ends here, before any users or resources are read.
    return unit ? unit->FindResource(plannerId) : nullptr;
}

void TzvUnitsCache::Load()
{
    if (m_loaded)
        return;
    std::unique_ptr<DataSet> units = FacadeProxy::Call(m_session, TmClientFacade::GetPlannerUnits);
    for (units->First(); !units->Eof(); units->Next()) {
        const int unitId = units->FieldByName("UnitID").AsInteger();
        // The unit keeps a reference to this cache and takes the session from it at each call, so
        // a renewed session also reaches units created earlier.
        m_units.Append(QString::number(unitId),
                       std::make_unique<TzvUnitCache>(*this, unitId, units->FieldByName("Name").AsString()));
    }
    m_loaded = true;
}

} // namespace qor
