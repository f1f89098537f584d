#pragma once

#include "FacadeSession.h"
#include "KeyedObjectList.h"
#include "ZVPerson.h"

#include <QString>
#include <memory>

namespace qor {

class TzvUnitCache;

// A user (kind 0) or a bookable resource (kind 1) of a planner unit. ID is the planner id: the
// user id, or the server's resource id plus 100000.
class TzvPlannerResource {
public:
    static constexpr quint8 kUser = 0;
    static constexpr quint8 kResource = 1;

    TzvPlannerResource(quint8 kind, TzvUnitCache* unit);

    quint8 Kind() const { return m_kind; }
    TzvUnitCache* Unit() const { return m_unit; }
    // For a user, the user's title, name, id and initials; empty for a resource.
    TZVPerson& Person() { return m_person; }
    const TZVPerson& Person() const { return m_person; }

    int GetID() const { return m_id; }
    // The id the server knows: the user id, the resource id less 100000; -1 for another kind.
    int GetServerID() const;
    QString GetName() const;
    QString GetInitial() const;
    QString GetTitle() const;
    int GetUnitID() const;
    QString GetUnitName() const;
    const QString& Description() const { return m_description; }
    bool Active() const { return m_active; }

    void SetName(const QString& text);
    // Takes the server's id: the planner id becomes it for a user, it plus 100000 for a resource,
    // and so does the resource's key in its unit.
    void SetID(int serverId);
    void SetDescription(const QString& text) { m_description = text; }
    void SetActive(bool active) { m_active = active; }

private:
    TZVPerson m_person;
    int m_id = 0;
    QString m_name;
    quint8 m_kind;
    TzvUnitCache* m_unit;
    QString m_description;
    bool m_active = true;
};

class TzvUnitsCache;

// One planner unit: its users, then its active resources, each in server order, read on the
// first query.
class TzvUnitCache {
public:
    TzvUnitCache(TzvUnitsCache& owner, int unitId, QString name);

    int UnitID() const { return m_unitId; }
    const QString& Name() const { return m_name; }

    int ResourceCount();
    // Nullptr out of range.
    TzvPlannerResource* GetResource(int index);
    // By planner id; nullptr when unknown.
    TzvPlannerResource* FindResource(int plannerId);
    // Reads the users and then the resources, each once; a failed read is tried again next time.
    void EnsureLoaded();
    // Whether the unit is in the server's list of planner units; asked once.
    bool IsPlannerUnit();
    // A resource of that kind owned by the unit, with an empty key until its SetID.
    TzvPlannerResource* AddResource(quint8 kind);

private:
    friend class TzvPlannerResource;
    void SetKey(const TzvPlannerResource* resource, const QString& key);
    void LoadUsers();
    void LoadResources();

    TzvUnitsCache& m_owner;
    bool m_usersLoaded = false;
    bool m_resourcesLoaded = false;
    KeyedObjectList<TzvPlannerResource> m_resources;
    int m_unitId;
    QString m_name;
    bool m_plannerChecked = false;
    bool m_isPlanner = false;
};

// The client's planner units with their users and resources, each list read on first use and
// kept for the session.
class TzvUnitsCache {
public:
    explicit TzvUnitsCache(FacadeSession session);
    TzvUnitsCache(const TzvUnitsCache&) = delete;
    TzvUnitsCache& operator=(const TzvUnitsCache&) = delete;

    const FacadeSession& Session() const { return m_session; }
    // The same user's session after a new login: later reads carry its ticket, what was read stays.
    void RenewSession(const FacadeSession& session) { m_session = session; }

    int UnitCount();
    // Nullptr out of range.
    TzvUnitCache* GetUnit(int index);
    // Nullptr for a unit that has no planner.
    TzvUnitCache* FindUnit(int unitId);
    // Nullptr for an unknown unit or resource.
    TzvPlannerResource* FindResource(int unitId, int plannerId);
    // Reads the unit list once.
    void Load();

private:
    FacadeSession m_session;
    bool m_loaded = false;
    KeyedObjectList<TzvUnitCache> m_units;
};

} // namespace qor
