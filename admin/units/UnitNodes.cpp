/*
 * Describes units to the console tree as tables of texts and callbacks that the generic node
 * classes work from. One table drives the list of all units; a second, shared one drives lists of
 * units linked to some owner, and is completed here for casebook types. The callbacks take server
 * name and session ticket from the node they are given and create a facade for each call, so no
 * connection is kept between calls. Editing and picking go on to EditUnit and SelectUnits.
 */
#include "UnitNodes.h"

#include "AdminImages.h"
#include "AdminJournalTypeFacade.h"
#include "AdminUnitFacade.h"
#include "ChildCareUnitNodes.h"
#include "SchoolUnitNodes.h"
#include "DataSetField.h"
#include "EditUnit.h"
#include "ExtModuleUnitNodes.h"
#include "JournalTypeNodes.h"
#include "LabUnitNodes.h"
#include "OrganisationFacades.h"
#include "SelectUnits.h"
#include "TmResourceNodes.h"
#include "TmWaitListLinkNodes.h"
#include "UnitCashRegisterNodes.h"
#include "UserNodes.h"
#include "WardNodes.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace AdminUnitFacade;
using namespace AdminUnitFacade::Fields;

// All texts are looked up in this one context, also those used by the link nodes, so translations
// must be filed under it.
QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVUnitRootItem", text);
}

// The columns after the name: Address 1, Address 2, Zipcode, City.
QStringList AddressColumns(DataSet& units)
{
    QStringList columns;
    // The order must match the root columns after "Name", since the values are placed by position.
    for (const QString& field : {kAddress1, kAddress2, kZipCode, kCity})
        columns << units.FieldByName(field).AsString();
    return columns;
}

// Built on first use and kept for the life of the program, so its texts stay in the language that
// was active at that moment. The callbacks capture nothing, which lets one table serve nodes of
// different servers.
const TAdminObjectKind& UnitKind()
{
    static const TAdminObjectKind kind{
        .rootText = Tr("Units"),
        .rootColumns =
            {{Tr("Name"), 150}, {Tr("Address 1"), 150}, {Tr("Address 2"), 150}, {Tr("Zipcode"), 50}, {Tr("City"), 150}},
        .image = kImageFolder,
        .newCommand = Tr("New unit"),
        .newHint = Tr("Create new unit"),
        .newImage = kImageNew,
        .keyField = kUnitID,
        .deleteQuestion = Tr("Do you want to delete unit %1 ?"),
        .inUseMessage = Tr("Unit %1 is in use and can not be deleted"),
        .inUseCode = kUnitInUseCode,
        .inUseType = MsgDlgType::mtCustom,
        .readAll =
            [](const TZVScopeItem& node) {
                return CoAdminUnit::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetUnits);
            },
        .readOne =
            [](const TZVScopeItem& node, int id) {
                return CoAdminUnit::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetUnit, id);
            },
        .edit = [](int& id, const TZVScopeItem& node,
                   bool isNew) { return EditUnit(id, node.GetSessionTicket(), node.GetServerName(), isNew); },
        .remove = [](const TZVScopeItem& node,
                     int id) { CoAdminUnit::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), DeleteUnit, id); },
        .describe =
            [](TZVObjectScopeItem& node, DataSet& row) {
                // The name is the node's own text and fills the first column; the sub-items fill
                // the four after it.
                node.SetText(row.FieldByName(kName).AsString());
                node.SetSubItems(AddressColumns(row));
            },
        .populate =
            [](TZVObjectScopeItem& node) {
                // The order of these calls is the order in which the children are added. Each gets
                // the unit's key as its owner id; the laboratory, cash register and ward nodes are
                // added only when the node reports their module.
                node.ScopeItems().Add<TZVUserRootInUnitItem>(node.ObjectID());
                node.ScopeItems().Add<TZVUserRootInUnitAdmin>(node.ObjectID());
                node.ScopeItems().Add<TZVJournalTypeRootInUnitItem>(node.ObjectID());
                node.ScopeItems().Add<TZVExtModuleUnitRootItem>(node.ObjectID());
                node.ScopeItems().Add<TZVTmResourceRootItem>(node.ObjectID());
                node.ScopeItems().Add<TZVTmWaitListRootInUnitItem>(node.ObjectID());
                if (node.HasModule({TModuleID::miLab}))
                    node.ScopeItems().Add<TZVLabUnitRootItem>(node.ObjectID());
                node.ScopeItems().Add<TZVSchoolUnitRootItem>(node.ObjectID());
                node.ScopeItems().Add<TZVChildCareUnitRootItem>(node.ObjectID());
                if (node.HasModule({TModuleID::miEconomy}))
                    node.ScopeItems().Add<TEcCashRegisterRootInUnitItem>(node.ObjectID());
                if (node.HasModule({TModuleID::miInPatient}))
                    node.ScopeItems().Add<TZVWardRoot>(node.ObjectID());
            },
    };
    return kind;
}

// The shared unit list completed with the three calls that depend on the owner. The lambda runs
// once, on first use, so the table is complete before it becomes const.
const TAdminLinkKind& UnitsOfJournalType()
{
    static const TAdminLinkKind kind = [] {
        TAdminLinkKind units = LinkedUnitsKind();
        units.linked = [](const TZVScopeItem& node, int journalTypeId) {
            return CoAdminUnit::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), GetJournalTypeUnits, journalTypeId);
        };
        // Linking goes through AdminUnit, but unlinking below goes through AdminJournalType; both
        // take the casebook type's id before the unit's.
        units.add = [](const TZVScopeItem& node, int journalTypeId, int unitId) {
            CoAdminUnit::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), AddJournalTypeUnit, journalTypeId, unitId);
        };
        units.remove = [](const TZVScopeItem& node, int journalTypeId, int unitId) {
            CoAdminJournalType::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), AdminJournalTypeFacade::RemoveUnitJournalType, journalTypeId, unitId);
        };
        return units;
    }();
    return kind;
}

} // namespace

TZVUnitRootItem::TZVUnitRootItem(TScopeItems& collection) : TZVObjectRootItem(collection, UnitKind()) {}

// Returns a new table on each call, so a caller can set its own callbacks without touching another
// owner's. The columns are copied from the unit root, which is why describe must fill a row in the
// same order as there.
TAdminLinkKind LinkedUnitsKind()
{
    return {
        .text = Tr("Units"),
        .columns = UnitKind().rootColumns,
        .image = kImageFolder,
        .addCommand = Tr("Add unit"),
        .addImage = kImageNew,
        .removeQuestion = Tr("Do you want to remove unit %1 ?"),
        .keyField = kUnitID,
        .select = [](const TZVScopeItem& node, int,
                     TNamedIds& chosen) { return SelectUnits(node.GetSessionTicket(), node.GetServerName(), chosen, true); },
        .edit = [](const TZVScopeItem& node, int,
                   int unitId) { return EditUnit(unitId, node.GetSessionTicket(), node.GetServerName(), false); },
        .describe =
            [](TResultItem& row, DataSet& units) {
                row.SetText(units.FieldByName(kName).AsString());
                row.SetSubItems(AddressColumns(units));
            },
    };
}

TZVUnitRootInJournalTypeItem::TZVUnitRootInJournalTypeItem(TScopeItems& collection, int journalTypeId)
    : TZVLinkRootItem(collection, UnitsOfJournalType(), journalTypeId)
{
}

} // namespace qor
