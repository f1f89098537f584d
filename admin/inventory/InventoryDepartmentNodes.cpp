/*
 * Builds the tree nodes below a department of an inventory unit: its users, its locations, and the
 * inventory items at each location. Each node keeps the ids that lead to it and passes them with
 * its server calls, so a location's node needs unit, department and location. Populate reads names
 * and ids, adding lets the user pick entries and saves a row for each chosen one, and deleting
 * reads the matching row back and removes it. Failures in adding and deleting are shown here,
 * while those in Populate pass on to the caller.
 */
#include "InventoryDepartmentNodes.h"

#include "AdminLinkNodes.h"
#include "DataSetField.h"
#include "FacadeSession.h"
#include "InventoryAdminFacade.h"
#include "InventoryFacades.h"
#include "SelectUsers.h"

#include <QAction>
#include <QCoreApplication>

namespace qor {

namespace {

namespace facade = InventoryAdminFacade;

// Used for the node, closed and open, and for its user rows, so that they look alike.
constexpr int kUserImage = 4;

QString Tr(const char* text)
{
    return QCoreApplication::translate("InventoryDepartmentNodes", text);
}

// Sets the unit, department and the entry's id in the field of that name.
std::function<void(DataSet&, const TNamedId&)> DepartmentRowFill(int unitId, int departmentId, const QString& idField,
                                                                 const QList<std::pair<QString, int>>& further = {})
{
    // Captures by value, the list behind the reference included, because the function is called
    // after the arguments given here may be gone.
    return [=](DataSet& row, const TNamedId& entry) {
        row.FieldByName(QStringLiteral("UnitID")).SetAsInteger(unitId);
        row.FieldByName(QStringLiteral("DepartmentID")).SetAsInteger(departmentId);
        // Serves tables whose key has more parts than unit and department. For item 42 at location
        // 7 the list holds LocationID 7, and the entry then supplies InventoryID 42.
        for (const auto& [field, value] : further)
            row.FieldByName(field).SetAsInteger(value);
        row.FieldByName(idField).SetAsInteger(entry.id);
    };
}

} // namespace

TZVInventoryUnitsDepartmentUserItem::TZVInventoryUnitsDepartmentUserItem(TScopeItems& collection, int unitId, int departmentId)
    : TZVScopeItem(collection), m_unitId(unitId), m_departmentId(departmentId),
      m_module(std::make_unique<TZVInventoryCommand>(QStringLiteral("pmInventoryUnitsDeptUser"), QStringLiteral("miAddUser"),
                                                     Tr("Add user")))
{
    SetText(Tr("Users"));
    SetImageIndex(kUserImage);
    SetOpenImageIndex(kUserImage);
    Columns = {{Tr("User Name"), 250}};
    ContextMenu = m_module->PopupMenu();
    OnResultDelete = [this](TResultItem& row) { DeleteUser(row); };
    // The connection is tied to the module, which this node owns, so the captured pointer cannot
    // outlive the node through it.
    QObject::connect(m_module->Action, &QAction::triggered, m_module.get(), [this] { AddUsers(); });
}

TZVInventoryUnitsDepartmentUserItem::~TZVInventoryUnitsDepartmentUserItem() = default;

void TZVInventoryUnitsDepartmentUserItem::Populate()
{
    FacadeDataSet users = InventoryOf(*this).Call(GetSessionTicket(), facade::GetDepartmentUsers, m_unitId, m_departmentId);
    for (users->First(); !users->Eof(); users->Next()) {
        // The row's id is the UserID, which DeleteUser later reads back with MemberIdOf.
        auto& row = ResultItems().Add<TZVLinkResultItem>(users->FieldByName(QStringLiteral("UserID")).AsInteger());
        row.SetText(users->FieldByName(QStringLiteral("UserName")).AsString());
        row.SetImageIndex(kUserImage);
    }
}

void TZVInventoryUnitsDepartmentUserItem::AddUsers()
{
    try {
        const QString ticket = GetSessionTicket();
        QList<PickedUser> users;
        // The list goes into the selection holding the department's current users, read anew from
        // the server, and is read back below as the user's choice.
        for (const TNamedId& user :
             NamedIdsOf(*InventoryOf(*this).Call(ticket, facade::GetDepartmentUsers, m_unitId, m_departmentId),
                        QStringLiteral("UserName"), QStringLiteral("UserID")))
            users.append({user.name, user.id});
        if (SelectUsers(ticket, GetServerName(), users, m_unitId, true)) {
            TNamedIds chosen;
            for (const PickedUser& user : users)
                chosen.append({user.name, user.userId});
            // Unit and department are the same in each new row; only the UserID comes from the
            // chosen entry.
            SaveChosen(*this, chosen, facade::NewDepartmentUser, facade::SaveDepartmentUsers,
                       DepartmentRowFill(m_unitId, m_departmentId, QStringLiteral("UserID")));
        }
        // Runs after a cancelled selection too, unlike the adding of locations and items, which
        // refreshes only after a save.
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVInventoryUnitsDepartmentUserItem::DeleteUser(TResultItem& row)
{
    // Asked before anything is read, so a refusal leaves both the server and the list alone.
    if (!ConfirmInventoryDelete(Tr("Do you want to delete user %1?"), row.Text()))
        return;
    try {
        // The row is looked up by unit, department and user, which keeps the same user's
        // membership in other departments out of the deletion.
        DeleteRows(*this,
                   InventoryOf(*this).Call(GetSessionTicket(), facade::GetDepartmentUser, m_unitId, m_departmentId,
                                           MemberIdOf(row)),
                   facade::SaveDepartmentUsers);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        // Leaves without a refresh, so the user stays listed after a failed deletion.
        return;
    }
    Refresh();
}

TZVInventoryUnitsDepartmentLocationItem::TZVInventoryUnitsDepartmentLocationItem(TScopeItems& collection, int unitId,
                                                                                 int departmentId)
    : TZVScopeItem(collection), m_unitId(unitId), m_departmentId(departmentId),
      m_module(std::make_unique<TZVInventoryCommand>(QStringLiteral("pmInventoryUnitsDeptLocation"),
                                                     QStringLiteral("miAddLocation"), Tr("Add location")))
{
    SetText(Tr("Locations"));
    Columns = {{Tr("Location Name"), 250}};
    // The locations appear as child nodes rather than as rows, which is also why no OnResultDelete
    // handler is set here.
    SetHasChildren(true);
    ContextMenu = m_module->PopupMenu();
    QObject::connect(m_module->Action, &QAction::triggered, m_module.get(), [this] { AddLocations(); });
}

TZVInventoryUnitsDepartmentLocationItem::~TZVInventoryUnitsDepartmentLocationItem() = default;

void TZVInventoryUnitsDepartmentLocationItem::Populate()
{
    FacadeDataSet locations = InventoryOf(*this).Call(GetSessionTicket(), facade::GetDepartmentLocations, m_unitId,
                                                      m_departmentId);
    for (locations->First(); !locations->Eof(); locations->Next())
        ScopeItems()
            .Add<TZVLocationItem>(m_unitId, m_departmentId, locations->FieldByName(QStringLiteral("TermID")).AsInteger())
            .SetText(locations->FieldByName(QStringLiteral("TermName")).AsString());
}

void TZVInventoryUnitsDepartmentLocationItem::AddLocations()
{
    try {
        const TPickerKind picker{QStringLiteral("TZVAddItemList"), Tr("Location"), Tr("Location"),
                                 [](const FacadeSession& session) {
                                     return TermListNamedIds(session, facade::kLocationTermList);
                                 }};
        // Locations already attached are handed to the picker by TermID, the same id that is saved
        // as LocationID below. Using another id here would make the comparison with the term list
        // meaningless.
        const TNamedIds attached = NamedIdsOf(*InventoryOf(*this).Call(GetSessionTicket(), facade::GetDepartmentLocations,
                                                                       m_unitId, m_departmentId),
                                              QStringLiteral("TermName"), QStringLiteral("TermID"));
        if (PickAndSave(*this, picker, attached, facade::NewDepartmentLocation, facade::SaveDepartmentLocations,
                        DepartmentRowFill(m_unitId, m_departmentId, QStringLiteral("LocationID"))))
            Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

TZVLocationItem::TZVLocationItem(TScopeItems& collection, int unitId, int departmentId, int locationId)
    : TZVScopeItem(collection), m_unitId(unitId), m_departmentId(departmentId), m_locationId(locationId),
      m_module(std::make_unique<TZVInventoryCommand>(QStringLiteral("pmInventoryUnitsDeptLocationItem"),
                                                     QStringLiteral("miAddItem"), Tr("Add inventory")))
{
    // No text is set here; the parent's Populate names the node after the location once it has
    // been added.
    Columns = {{Tr("Brand name"), 250}};
    ContextMenu = m_module->PopupMenu();
    OnResultDelete = [this](TResultItem& row) { DeleteLocationItem(row); };
    QObject::connect(m_module->Action, &QAction::triggered, m_module.get(), [this] { AddInventoryItems(); });
}

TZVLocationItem::~TZVLocationItem() = default;

void TZVLocationItem::Populate()
{
    FacadeDataSet items = InventoryOf(*this).Call(GetSessionTicket(), facade::GetLocationItems, m_unitId, m_departmentId,
                                                  m_locationId);
    // Rows are identified by InventoryID within this location, and DeleteLocationItem combines
    // that id with the three ids held by the node.
    for (items->First(); !items->Eof(); items->Next())
        ResultItems()
            .Add<TZVLinkResultItem>(items->FieldByName(QStringLiteral("InventoryID")).AsInteger())
            .SetText(items->FieldByName(QStringLiteral("BrandName")).AsString());
}

void TZVLocationItem::AddInventoryItems()
{
    try {
        const TPickerKind picker{QStringLiteral("TZVAddItemList"), Tr("Inventory Item"), Tr("Inventory Item"),
                                 [](const FacadeSession& session) {
                                     return InventoryNamedIds(session, facade::GetInventoryItems, QStringLiteral("BrandName"),
                                                              QStringLiteral("InventoryID"), QStringLiteral("A"));
                                 }};
        // The items already at this location are left out: an item stands once at a location.
        const TNamedIds leftOut = NamedIdsOf(*InventoryOf(*this).Call(GetSessionTicket(), facade::GetLocationItems, m_unitId,
                                                                      m_departmentId, m_locationId),
                                             QStringLiteral("BrandName"), QStringLiteral("InventoryID"));
        // The location is the same for each picked item, so it is passed as a further fixed field,
        // while the InventoryID changes from row to row.
        if (PickAndSave(*this, picker, leftOut, facade::NewLocationItem, facade::SaveLocationItems,
                        DepartmentRowFill(m_unitId, m_departmentId, QStringLiteral("InventoryID"),
                                          {{QStringLiteral("LocationID"), m_locationId}})))
            Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

void TZVLocationItem::DeleteLocationItem(TResultItem& row)
{
    if (!ConfirmInventoryDelete(Tr("Do you want to delete inventoryItem %1?"), row.Text()))
        return;
    try {
        // All four ids take part in the lookup, so the same item at another location is not
        // touched.
        DeleteRows(*this,
                   InventoryOf(*this).Call(GetSessionTicket(), facade::GetLocationItem, m_unitId, m_departmentId, m_locationId,
                                           MemberIdOf(row)),
                   facade::SaveLocationItems);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
        // As with users, a failed deletion leaves the list as it was, and the refresh below is
        // reached only after success.
        return;
    }
    Refresh();
}

} // namespace qor
