#include "InventoryUnitNodes.h"

#include "AdminImages.h"
#include "DataSetField.h"
#include "FacadeSession.h"
#include "InventoryAdminFacade.h"
#include "InventoryNodes.h"
#include "MessageDialogs.h"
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

TRemoteFacade InventoryOf(const TZVScopeItem& node)
{
    return CoInventoryAdmin::CreateRemote(node.GetServerName());
}

// Deletes every row read and saves the deletions with the operation.
template <typename Op>
void DeleteRows(const TZVScopeItem& node, const FacadeDataSet& rows, const Op& save)
{
    while (!rows->IsEmpty()) {
        rows->First();
        rows->Delete();
    }
    InventoryOf(node).Call(node.GetSessionTicket(), save, FacadeDelta(*rows));
}

bool ConfirmDelete(const char* question, const QString& caption)
{
    return ShowMessageDlg(Tr(question).arg(QStringLiteral("<%1>").arg(caption)), MsgDlgType::mtConfirmation, mbYesNo) == mrYes;
}

} // namespace

TZVInventoryCommand::TZVInventoryCommand(const QString& menuName, const QString& actionName, const QString& caption)
    : TZVCommandModule(menuName), Action(AddCommand(actionName, caption))
{
}

TZVInventoryUnitsRootItem::TZVInventoryUnitsRootItem(TScopeItems& collection)
    : TZVScopeItem(collection),
      m_module(std::make_unique<TZVInventoryCommand>(QStringLiteral("pmInventoryUnits"), QStringLiteral("miAddunit"), Tr("Add unit")))
{
    SetText(Tr("Inventory units"));
    SetImageIndex(kImageFolder);
    SetOpenImageIndex(kImageFolder);
    Columns = {{Tr("Name"), 300}};
    SetHasChildren(true);
    ContextMenu = m_module->PopupMenu();
    QObject::connect(m_module->Action, &QAction::triggered, m_module.get(), [this] { AddUnit(); });
}

TZVInventoryUnitsRootItem::~TZVInventoryUnitsRootItem() = default;

void TZVInventoryUnitsRootItem::Populate()
{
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
        TNamedIds units;
        FacadeDataSet present = InventoryOf(*this).Call(ticket, facade::GetInventoryUnits);
        for (present->First(); !present->Eof(); present->Next())
            units.append({QString(), present->FieldByName(QStringLiteral("UnitID")).AsInteger()});
        if (!SelectUnits(ticket, GetServerName(), units, true))
            return;
        for (const TNamedId& unit : units) {
            if (!InventoryOf(*this).Call(ticket, facade::GetUnitSetting, unit.id)->IsEmpty())
                continue;
            FacadeDataSet setting = InventoryOf(*this).Call(ticket, facade::NewUnitSetting);
            setting->Append();
            setting->FieldByName(QStringLiteral("UnitID")).SetAsInteger(unit.id);
            setting->FieldByName(QStringLiteral("CostingMethod")).SetAsString(QStringLiteral("F"));
            for (const char* field : {"GRNDefDepartmentID", "ReqQuoDefExpireMonths", "ReqQuoOverviewDays", "QuoOverviewDays",
                                      "PODefExpireMonths"})
                setting->FieldByName(QString::fromLatin1(field)).SetAsInteger(0);
            setting->Post();
            InventoryOf(*this).Call(ticket, facade::SaveUnitSetting, FacadeDelta(*setting));
        }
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
    OnScopeDelete = [this] { return DeleteUnit(); };
}

void TZVInventoryUnitsUnitRootItem::Populate()
{
    ScopeItems().Add<TZVInventoryUnitsDepartmentRoot>(m_unitId);
}

bool TZVInventoryUnitsUnitRootItem::DeleteUnit()
{
    if (!ConfirmDelete("Do you want to delete unit %1?", Text()))
        return false;
    try {
        const QString ticket = GetSessionTicket();
        DeleteRows(*this, InventoryOf(*this).Call(ticket, facade::GetUnitUserRows, m_unitId), facade::SaveDepartmentUsers);
        DeleteRows(*this, InventoryOf(*this).Call(ticket, facade::GetUnitDepartmentRows, m_unitId), facade::SaveUnitDepartments);
        DeleteRows(*this, InventoryOf(*this).Call(ticket, facade::GetUnitSetting, m_unitId), facade::SaveUnitSetting);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    return true;
}

TZVInventoryUnitsDepartmentRoot::TZVInventoryUnitsDepartmentRoot(TScopeItems& collection, int unitId)
    : TZVScopeItem(collection),
      m_unitId(unitId),
      m_module(std::make_unique<TZVInventoryCommand>(QStringLiteral("pmInventoryUnitsDepartment"), QStringLiteral("miAddDepartment"),
                                                     Tr("Add department")))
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
    FacadeDataSet departments = InventoryOf(*this).Call(GetSessionTicket(), facade::GetUnitDepartments, m_unitId);
    for (departments->First(); !departments->Eof(); departments->Next()) {
        auto& node = ScopeItems().Add<TZVInventoryUnitsDepartmentItem>(
            m_unitId, departments->FieldByName(QStringLiteral("DepartmentID")).AsInteger());
        node.SetText(departments->FieldByName(QStringLiteral("DepartmentName")).AsString());
        node.SetSubItems({departments->FieldByName(QStringLiteral("Code")).AsString()});
    }
}

void TZVInventoryUnitsDepartmentRoot::AddDepartments()
{
    try {
        const QString ticket = GetSessionTicket();
        TNamedIds departments;
        FacadeDataSet tied = InventoryOf(*this).Call(ticket, facade::GetUnitDepartments, m_unitId);
        for (tied->First(); !tied->Eof(); tied->Next())
            departments.append({QString(), tied->FieldByName(QStringLiteral("DepartmentID")).AsInteger()});
        const TPickerKind picker{QStringLiteral("TZVAddDepartment"), Tr("Select Department"), Tr("Departments:"),
                                 [](const FacadeSession& session) {
                                     return NamedIdsOf(*CoInventoryAdmin::CreateRemote(session.serverName)
                                                            .Call(session.ticket, facade::GetDepartments),
                                                       QStringLiteral("Name"), QStringLiteral("DepartmentID"));
                                 }};
        if (!SelectItems(picker, {GetServerName(), ticket}, departments, true))
            return;
        for (const TNamedId& department : departments) {
            FacadeDataSet row = InventoryOf(*this).Call(ticket, facade::NewUnitDepartment);
            if (!row->IsEmpty())
                continue;
            row->Append();
            row->FieldByName(QStringLiteral("UnitID")).SetAsInteger(m_unitId);
            row->FieldByName(QStringLiteral("DepartmentID")).SetAsInteger(department.id);
            row->Post();
            InventoryOf(*this).Call(ticket, facade::SaveUnitDepartments, FacadeDelta(*row));
        }
        Refresh();
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
}

TZVInventoryUnitsDepartmentItem::TZVInventoryUnitsDepartmentItem(TScopeItems& collection, int unitId, int departmentId)
    : TZVScopeItem(collection), m_unitId(unitId), m_departmentId(departmentId)
{
    OnScopeDelete = [this] { return DeleteDepartment(); };
}

bool TZVInventoryUnitsDepartmentItem::DeleteDepartment()
{
    if (!ConfirmDelete("Do you want to delete department %1?", Text()))
        return false;
    try {
        const QString ticket = GetSessionTicket();
        DeleteRows(*this, InventoryOf(*this).Call(ticket, facade::GetDepartmentUserRows, m_unitId, m_departmentId),
                   facade::SaveDepartmentUsers);
        FacadeDataSet tie = InventoryOf(*this).Call(ticket, facade::GetUnitDepartment, m_unitId, m_departmentId);
        if (tie->RecordCount() == 1)
            DeleteRows(*this, tie, facade::SaveUnitDepartments);
    } catch (const std::exception& failure) {
        ShowFailure(failure);
    }
    return true;
}

} // namespace qor
