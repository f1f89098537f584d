#include "LabUnitNodes.h"

#include "AdminFacades.h"
#include "AdminLabListFacade.h"
#include "DataSetField.h"
#include "LaboratoryImages.h"
#include "SnapinData.h"
#include "ZVAddItems.h"

#include <QCoreApplication>

namespace qor {

namespace {

namespace facade = AdminLabListFacade;

QString Translated(const char* text)
{
    return QCoreApplication::translate("TZVLabModule", text);
}

TRemoteFacade Remote(const TZVScopeItem& node)
{
    return CoAdminLabList::CreateRemote(node.GetServerName());
}

const TAdminLinkKind& LaboratoriesOfUnit()
{
    static const TAdminLinkKind kind = {
        .text = Translated("Laboratories"),
        .columns = {{Translated("Name"), 250}, {Translated("Address 1"), 250}},
        .image = kImageLaboratory,
        .addCommand = Translated("Add laboratory"),
        .addName = QStringLiteral("AddLabToUnit"),
        .removeQuestion = Translated("Do you want to remove lab: %1 from this unit ?"),
        .keyField = QStringLiteral("AddressID"),
        .linked = [](const TZVScopeItem& node,
                     int unitId) { return Remote(node).Call(node.GetSessionTicket(), facade::GetUnitLaboratories, unitId); },
        .select =
            [](const TZVScopeItem& node, int unitId, TNamedIds& chosen) {
                const TRemoteFacade remote = Remote(node);
                FacadeDataSet laboratories = remote.Call(node.GetSessionTicket(), facade::GetLaboratories);
                laboratories->SetSort(QStringLiteral("Name ASC"));
                return PickAddItems(node.Snapin().MainWindow(), Translated("Laboratories"), Translated("Laboratories"),
                                    QStringLiteral("Name"), QStringLiteral("AddressID"), std::move(laboratories),
                                    remote.Call(node.GetSessionTicket(), facade::GetUnitLaboratories, unitId), chosen);
            },
        .add = [](const TZVScopeItem& node, int unitId,
                  int addressId) { Remote(node).Call(node.GetSessionTicket(), facade::AddUnitLaboratory, unitId, addressId); },
        .remove =
            [](const TZVScopeItem& node, int unitId, int addressId) {
                Remote(node).Call(node.GetSessionTicket(), facade::RemoveUnitLaboratory, unitId, addressId);
            },
        .describe =
            [](TResultItem& row, DataSet& linked) {
                row.SetText(linked.FieldByName(QStringLiteral("Name")).AsString());
                row.SetSubItems({linked.FieldByName(QStringLiteral("Address1")).AsString()});
                row.SetImageIndex(LaboratoryImage(linked.FieldByName(QStringLiteral("Active")).AsBoolean()));
            },
    };
    return kind;
}

} // namespace

TZVLabUnitRootItem::TZVLabUnitRootItem(TScopeItems& collection, int unitId)
    : TZVLinkRootItem(collection, LaboratoriesOfUnit(), unitId)
{
    SetHasChildren(false);
}

} // namespace qor
