#pragma once

#include "DataSet.h"
#include "QorAdminUtils.h"

#include <QObject>
#include <memory>

class QAction;
class QMenu;

namespace qor {

struct TInPatientLevel;

// The wards' menus; each command works on the node of the menu's tag.
class TZVInPatientModule : public QObject {
    Q_OBJECT

public:
    TZVInPatientModule();
    ~TZVInPatientModule() override;

    std::unique_ptr<QMenu> PopupMenuWard;
    std::unique_ptr<QMenu> PopupMenuRoom;
    std::unique_ptr<QMenu> PopupMenuBed;
    QAction* miNewWard = nullptr;
    QAction* miNewRoom = nullptr;
    QAction* miNewBed = nullptr;

private:
    QAction* AddNewCommand(QMenu& menu, const QString& name, const char* caption);
    void miNewClick(const QAction* action);
};

// A node listing the members of one level below its own id, active or inactive ones.
class TZVInPatientListItem : public TZVScopeItem {
public:
    TZVInPatientListItem(TScopeItems& collection, const TInPatientLevel& members, int id, bool active,
                         std::shared_ptr<TZVInPatientModule> module);

    int ID() const { return m_id; }
    TZVInPatientModule& Module() const { return *m_module; }
    const std::shared_ptr<TZVInPatientModule>& SharedModule() const { return m_module; }
    void Populate() override;
    // The dialog for a new member; OK refreshes the node. Failures are shown.
    void NewMember();

protected:
    // The node of the inactive members, made first by a node of active ones.
    virtual void AddInactiveNode() = 0;
    virtual void AddMember(DataSet& row) = 0;

private:
    const TInPatientLevel& m_members;
    int m_id;
    bool m_active;
    std::shared_ptr<TZVInPatientModule> m_module;
};

// "Wards" below a unit node: "Inactive wards", then the unit's active wards.
class TZVWardRoot : public TZVInPatientListItem {
public:
    TZVWardRoot(TScopeItems& collection, int unitId);

    int UnitID() const { return ID(); }

protected:
    TZVWardRoot(TScopeItems& collection, int unitId, bool active, std::shared_ptr<TZVInPatientModule> module);
    void AddInactiveNode() override;
    void AddMember(DataSet& row) override;
};

// "Inactive wards": the unit's inactive wards.
class TZVInActiveWard : public TZVWardRoot {
public:
    TZVInActiveWard(TScopeItems& collection, int unitId, std::shared_ptr<TZVInPatientModule> module);
};

// A ward: "Inactive rooms", then its active rooms; edited and deleted as the ward.
class TZVWardItem : public TZVInPatientListItem {
public:
    TZVWardItem(TScopeItems& collection, int wardId, std::shared_ptr<TZVInPatientModule> module);

    int WardID() const { return ID(); }

protected:
    TZVWardItem(TScopeItems& collection, int wardId, bool active, std::shared_ptr<TZVInPatientModule> module);
    void AddInactiveNode() override;
    void AddMember(DataSet& row) override;
};

// "Inactive rooms": the ward's inactive rooms.
class TZVInActiveRoom : public TZVWardItem {
public:
    TZVInActiveRoom(TScopeItems& collection, int wardId, std::shared_ptr<TZVInPatientModule> module);
};

// A room: "Inactive bedplaces", then one row per active bedplace; edited and deleted as the
// room, its rows as bedplaces.
class TZVRoomItem : public TZVInPatientListItem {
public:
    TZVRoomItem(TScopeItems& collection, int roomId, std::shared_ptr<TZVInPatientModule> module);

    int RoomID() const { return ID(); }

protected:
    TZVRoomItem(TScopeItems& collection, int roomId, bool active, std::shared_ptr<TZVInPatientModule> module);
    void AddInactiveNode() override;
    void AddMember(DataSet& row) override;
};

// "Inactive bedplaces": rows of the room's inactive bedplaces.
class TZVInActiveBed : public TZVRoomItem {
public:
    TZVInActiveBed(TScopeItems& collection, int roomId, std::shared_ptr<TZVInPatientModule> module);
};

// A bedplace row.
class TZVBedItem : public TZVResultItem {
public:
    TZVBedItem(TResultItems& collection, int bedId);

    int BedID() const { return m_bedId; }

private:
    int m_bedId;
};

// The dialog on a stored member; true when it closed with OK. Failures are passed on.
bool EditInPatientMember(const TInPatientLevel& level, int id, const TZVScopeItem& node);
// Delete after the question; when the server refuses, the offer to make an active member
// inactive. True when the member left the list it was shown in.
bool DeleteInPatientMember(const TInPatientLevel& level, int id, const QString& caption, const TZVScopeItem& node);

} // namespace qor
