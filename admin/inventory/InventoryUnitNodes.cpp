/*
 * Builds the inventory unit branch of the tree, from the list of units down to their departments,
 * items, prices and code systems, and runs the commands that add and delete them. Each node hands
 * its unit id, and below a department the department id too, to its children, which use the ids in
 * facade reads or as start arguments of a view control. Add commands pick entries, save a row for
 * each and refresh the node; delete commands ask first and then remove dependent rows before the
 * row they hang on. Both show a failed facade call to the user.
 */
#include "InventoryUnitNodes.h"

#include "AdminImages.h"
#include "DataSetField.h"
#include "FacadeSession.h"
#include "InventoryAdminFacade.h"
#include "InventoryCodeSysNodes.h"
#include "InventoryDepartmentNodes.h"
#include "EditInventoryUnitSettings.h"
#include "InventoryFacades.h"
#include "InventoryNodes.h"
#include "SelectUnits.h"

#include <QAction>
#include <QCoreApplication>

namespace qor {

namespace {

namespace facade = InventoryAdminFacade;

QString Tr(const char* text)
{
    return QCoreApplication::translate("InventoryUnitNodes", text);
}

// These views set neither module type nor flag, so their nodes do not use ViewArguments but pass
// ids directly. For unit 7 and department 3 the unit items get (7) and the reorder view gets (7,
// 3); a price view gets (0, category id, 7). The order is what the control is given and must not
// change on one side only.
const TInventoryView kUnitItemView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Inventory item"),
                                   "{E50E51E5-4B12-40AD-95CC-38311A92D8FB}",
                                   "pmInventoryUnitsItem",
                                   "miAddInventoryItem",
                                   QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Add inventory item"),
                                   "AddInventoryItem"};
const TInventoryView kReorderView{QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Reorder items"),
                                  "{60A01850-1360-436A-A137-A9F0384F762D}",
                                  "pmInventoryUnitsDepartmentReorder",
                                  "miAddInventory",
                                  QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Add inventory"),
                                  "AddInventory"};
// Its caption is the price category's name.
const TInventoryView kPriceView{"",
                                "{98016A91-4652-4210-A82E-7C07D8CC1776}",
                                "PopupMenu",
                                "miAddInventoryItem",
                                QT_TRANSLATE_NOOP("TZVInventoryViewItem", "Add inventory item"),
                                "AddInventoryItems"};

} // namespace

// The base class is built before Action, so the menu exists by the time the command is added to
// it.
TZVInventoryCommand::TZVInventoryCommand(const QString& menuName, const QString& actionName, const QString& caption)
    : TZVCommandModule(menuName), Action(AddCommand(actionName, caption))
{
}

TZVInventoryUnitsRootItem::TZVInventoryUnitsRootItem(TScopeItems& collection)
    : TZVScopeItem(collection), m_module(std::make_unique<TZVInventoryCommand>(QStringLiteral("pmInventoryUnits"),
                                                                               QStringLiteral("miAddunit"), Tr("Add unit")))
{
    SetText(Tr("Inventory units"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Tr("Name"), 300}};
    SetHasChildren(true);
    ContextMenu = m_module->PopupMenu();
    // Using the module as context ties the connection to an object the node owns, so the captured
    // this is not used after the node is gone.
    QObject::connect(m_module->Action, &QAction::triggered, m_module.get(), [this] { AddUnit(); });
}

TZVInventoryUnitsRootItem::~TZVInventoryUnitsRootItem() = default;

void TZVInventoryUnitsRootItem::Populate()
{
    // The nodes come from the units the facade returns here, the same read AddUnit uses to learn
    // which units are already listed.
    FacadeDataSet units = InventoryOf(*this).Call(GetSessionTicket(), facade::GetInventoryUnits);
    for (units->First(); !units->Eof(); units->Next())
        ScopeItems()
            .Add<TZVInventoryUnitsUnitRootItem>(units->FieldByName(QStringLiteral("UnitID")).AsInteger())
            .SetText(units->FieldByName(QStringLiteral("UnitName")).AsString());
}

void TZVInventoryUnitsRootItem::AddUnit()
{
    try {
        const QString ticket = GetSessionTicket();
        TNamedIds units = NamedIdsOf(*InventoryOf(*this).Call(ticket, facade::GetInventoryUnits), QStringLiteral("UnitName"),
                                     QStringLiteral("UnitID"));
        // units goes in as the units already present and comes back as the selection, so after
        // this call it no longer describes the list on the server.
        if (!SelectUnits(ticket, GetServerName(), units, true))
            return;
        TNamedIds lacking;
        // Asks the server once for each selected unit and keeps those without a setting row, so a
        // unit is not given a second one. If units 4 and 9 are selected and 4 has a setting, only
        // 9 is saved.
        for (const TNamedId& unit : units)
            if (InventoryOf(*this).Call(ticket, facade::GetUnitSetting, unit.id)->IsEmpty())
                lacking.append(unit);
        // UnitID ties the row to its unit. The costing method and the five numeric fields get
        // fixed starting values, which can be changed later through the unit's properties.
        SaveChosen(*this, lacking, facade::NewUnitSetting, facade::SaveUnitSetting, [](DataSet& setting, const TNamedId& unit) {
            setting.FieldByName(QStringLiteral("UnitID")).SetAsInteger(unit.id);
            setting.FieldByName(QStringLiteral("CostingMethod")).SetAsString(QStringLiteral("F"));
            for (const char* field :
                 {"GRNDefDepartmentID", "ReqQuoDefExpireMonths", "ReqQuoOverviewDays", "QuoOverviewDays", "PODefExpireMonths"})
                setting.FieldByName(QString::fromLatin1(field)).SetAsInteger(0);
        });
        // Reached also when no selected unit lacked a setting; only a cancelled selection leaves
        // the list unread.
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

TZVInventoryUnitsUnitRootItem::TZVInventoryUnitsUnitRootItem(TScopeItems& collection, int unitId)
    : TZVScopeItem(collection), m_unitId(unitId)
{
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Tr("Name"), 150}};
    SetHasChildren(true);
    // The result tells the caller whether the deletion went ahead; a No to the question gives
    // false.
    OnScopeDelete = [this] { return DeleteUnit(); };
    OnScopeProperties = [this] { ShowProperties(); };
}

void TZVInventoryUnitsUnitRootItem::ShowProperties()
{
    // The refresh follows only when the dialog reports true, so a dismissed dialog costs no new
    // read.
    if (EditUnitSetting(GetSessionTicket(), GetServerName(), m_unitId))
        Refresh();
}

void TZVInventoryUnitsUnitRootItem::Populate()
{
    // No facade call is made here: the children are fixed, and each reads its own data by the unit
    // id when it is opened.
    ScopeItems().Add<TZVInventoryUnitsDepartmentRoot>(m_unitId);
    ScopeItems().Add<TZVInventoryViewItem>(kUnitItemView, QVariantList{m_unitId});
    ScopeItems().Add<TZVInventoryPriceRoot>(m_unitId);
    ScopeItems().Add<TZVInventoryCodeSysRootItem>(m_unitId);
}

bool TZVInventoryUnitsUnitRootItem::DeleteUnit()
{
    if (!ConfirmInventoryDelete(Tr("Do you want to delete unit %1?"), Text()))
        return false;
    try {
        const QString ticket = GetSessionTicket();
        // Goes from the innermost rows outwards: users of the unit's departments, then the unit's
        // departments, then its setting. Each step reads and saves by itself, so an exception in
        // one keeps the later ones from running, and a setting is not removed while an earlier
        // step has failed.
        DeleteRows(*this, InventoryOf(*this).Call(ticket, facade::GetUnitUserRows, m_unitId), facade::SaveDepartmentUsers);
        DeleteRows(*this, InventoryOf(*this).Call(ticket, facade::GetUnitDepartmentRows, m_unitId), facade::SaveUnitDepartments);
        DeleteRows(*this, InventoryOf(*this).Call(ticket, facade::GetUnitSetting, m_unitId), facade::SaveUnitSetting);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    return true;
}

TZVInventoryUnitsDepartmentRoot::TZVInventoryUnitsDepartmentRoot(TScopeItems& collection, int unitId)
    : TZVScopeItem(collection), m_unitId(unitId),
      m_module(std::make_unique<TZVInventoryCommand>(QStringLiteral("pmInventoryUnitsDepartment"),
                                                     QStringLiteral("miAddDepartment"), Tr("Add department")))
{
    SetText(Tr("Department"));
    Columns = {{Tr("Department name"), 250}, {Tr("Department code"), 100}};
    SetHasChildren(true);
    ContextMenu = m_module->PopupMenu();
    QObject::connect(m_module->Action, &QAction::triggered, m_module.get(), [this] { AddDepartments(); });
}

TZVInventoryUnitsDepartmentRoot::~TZVInventoryUnitsDepartmentRoot() = default;

void TZVInventoryUnitsDepartmentRoot::Populate()
{
    // The read is limited to this unit's departments, while the picker in AddDepartments draws on
    // the full department list.
    FacadeDataSet departments = InventoryOf(*this).Call(GetSessionTicket(), facade::GetUnitDepartments, m_unitId);
    for (departments->First(); !departments->Eof(); departments->Next()) {
        auto& node = ScopeItems().Add<TZVInventoryUnitsDepartmentItem>(
            m_unitId, departments->FieldByName(QStringLiteral("DepartmentID")).AsInteger());
        node.SetText(departments->FieldByName(QStringLiteral("DepartmentName")).AsString());
        // The code fills the second column; the node's text fills the first.
        node.SetSubItems({departments->FieldByName(QStringLiteral("Code")).AsString()});
    }
}

void TZVInventoryUnitsDepartmentRoot::AddDepartments()
{
    try {
        const QString ticket = GetSessionTicket();
        // These are the departments the unit already has, passed on as the ones the picker leaves
        // out.
        const TNamedIds departments = NamedIdsOf(*InventoryOf(*this).Call(ticket, facade::GetUnitDepartments, m_unitId),
                                                 QStringLiteral("DepartmentName"), QStringLiteral("DepartmentID"));
        // The picker calls the lambda with its own session to get the full list. The name field
        // differs between the two reads: "Name" here, "DepartmentName" for the unit's departments.
        // The key is "DepartmentID" in both, so entries can be matched.
        const TPickerKind picker{
            QStringLiteral("TZVAddDepartment"), Tr("Select Department"), Tr("Departments:"), [](const FacadeSession& session) {
                return InventoryNamedIds(session, facade::GetDepartments, QStringLiteral("Name"), QStringLiteral("DepartmentID"));
            }};
        // Runs once for each chosen department on a freshly appended row: choosing 3 and 5 for
        // unit 7 saves (7, 3) and (7, 5).
        const auto fill = [unitId = m_unitId](DataSet& row, const TNamedId& department) {
            row.FieldByName(QStringLiteral("UnitID")).SetAsInteger(unitId);
            row.FieldByName(QStringLiteral("DepartmentID")).SetAsInteger(department.id);
        };
        // False means the picker was cancelled, so nothing was saved and the list needs no new
        // read.
        if (!PickAndSave(*this, picker, departments, facade::NewUnitDepartment, facade::SaveUnitDepartments, fill))
            return;
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

TZVInventoryUnitsDepartmentItem::TZVInventoryUnitsDepartmentItem(TScopeItems& collection, int unitId, int departmentId)
    : TZVScopeItem(collection), m_unitId(unitId), m_departmentId(departmentId)
{
    SetHasChildren(true);
    OnScopeDelete = [this] { return DeleteDepartment(); };
}

void TZVInventoryUnitsDepartmentItem::Populate()
{
    // All three children need both ids, since a department's users, reorder items and locations
    // are kept per unit: the same department under another unit has its own.
    ScopeItems().Add<TZVInventoryUnitsDepartmentUserItem>(m_unitId, m_departmentId);
    ScopeItems().Add<TZVInventoryViewItem>(kReorderView, QVariantList{m_unitId, m_departmentId});
    ScopeItems().Add<TZVInventoryUnitsDepartmentLocationItem>(m_unitId, m_departmentId);
}

bool TZVInventoryUnitsDepartmentItem::DeleteDepartment()
{
    if (!ConfirmInventoryDelete(Tr("Do you want to delete department %1?"), Text()))
        return false;
    try {
        const QString ticket = GetSessionTicket();
        // The users go before the row tying the department to the unit. Both reads take the unit
        // id, so the department's rows under other units are not touched.
        DeleteRows(*this, InventoryOf(*this).Call(ticket, facade::GetDepartmentUserRows, m_unitId, m_departmentId),
                   facade::SaveDepartmentUsers);
        FacadeDataSet tie = InventoryOf(*this).Call(ticket, facade::GetUnitDepartment, m_unitId, m_departmentId);
        // DeleteRows removes whatever it is given, so the count is checked first; with no row or
        // several the tie is left alone.
        if (tie->RecordCount() == 1)
            DeleteRows(*this, tie, facade::SaveUnitDepartments);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    return true;
}

TZVInventoryPriceRoot::TZVInventoryPriceRoot(TScopeItems& collection, int unitId) : TZVScopeItem(collection), m_unitId(unitId)
{
    SetText(Tr("Inventory price category"));
    Columns = {{Tr("Name"), 250}};
    SetHasChildren(true);
}

void TZVInventoryPriceRoot::Populate()
{
    // The categories are read without the unit id, so each unit lists the same ones. The unit
    // comes in only as the last start argument of the view, and the category name replaces the
    // view's empty caption.
    FacadeDataSet categories = InventoryOf(*this).Call(GetSessionTicket(), facade::GetPriceCategories);
    for (categories->First(); !categories->Eof(); categories->Next())
        ScopeItems()
            .Add<TZVInventoryViewItem>(kPriceView,
                                       QVariantList{0, categories->FieldByName(QStringLiteral("TermID")).AsInteger(), m_unitId})
            .SetText(categories->FieldByName(QStringLiteral("TermName")).AsString());
}

} // namespace qor
