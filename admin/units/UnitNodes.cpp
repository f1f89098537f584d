#include "UnitNodes.h"

#include "AdminImages.h"
#include "AdminUnitFacade.h"
#include "DataSetField.h"
#include "EditUnit.h"
#include "OrganisationFacades.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace AdminUnitFacade;
using namespace AdminUnitFacade::Fields;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVUnitRootItem", text);
}

const TAdminObjectKind& UnitKind()
{
    static const TAdminObjectKind kind{
        .rootText = Tr("Units"),
        .rootColumns = {{Tr("Name"), 150}, {Tr("Address 1"), 150}, {Tr("Address 2"), 150}, {Tr("Zipcode"), 50},
                        {Tr("City"), 150}},
        .image = kImageFolder,
        .newCommand = Tr("New unit"),
        .newHint = Tr("Create new unit"),
        .keyField = kUnitID,
        .deleteQuestion = Tr("Do you want to delete unit %1 ?"),
        .inUseMessage = Tr("Unit %1 is in use and can not be deleted"),
        .inUseCode = kUnitInUseCode,
        .inUseType = MsgDlgType::mtCustom,
        .readAll = [](const TZVScopeItem& node) {
            return CoAdminUnit::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetUnits);
        },
        .readOne = [](const TZVScopeItem& node, int id) {
            return CoAdminUnit::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetUnit, id);
        },
        .edit = [](int& id, const TZVScopeItem& node, bool isNew) {
            return EditUnit(id, node.GetSessionTicket(), node.GetServerName(), isNew);
        },
        .remove = [](const TZVScopeItem& node, int id) {
            CoAdminUnit::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), DeleteUnit, id);
        },
        .describe = [](TZVObjectScopeItem& node, DataSet& row) { node.SetText(row.FieldByName(kName).AsString()); },
    };
    return kind;
}

} // namespace

TZVUnitRootItem::TZVUnitRootItem(TScopeItems& collection) : TZVObjectRootItem(collection, UnitKind()) {}

} // namespace qor
