#include "ChildCareUnitNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "ChildCareFacade.h"
#include "DataSetField.h"
#include "FacadeSession.h"

#include <QCoreApplication>

namespace qor {

namespace {

namespace facade = ChildCareFacade;

const TAdminCoClass kChildCareClass{"CoChildCare", "{E3A6BBDF-FD78-4572-9226-7A0A0460224D}", facade::kCoClass};
using CoChildCare = TAdminCoCreator<kChildCareClass>;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVChildCareModule", text);
}

const TAdminLinkKind& CentresOfUnit()
{
    static const TAdminLinkKind kind{
        .text = Tr("Child care centres"),
        .columns = {{Tr("Name"), 250}, {Tr("Address 1"), 250}},
        .image = kImageFolder,
        .addCommand = Tr("Add child care centre"),
        .removeQuestion = Tr("Do you want to remove Child care centre: %1 from this unit ?"),
        .keyField = QStringLiteral("AddressId"),
        .linked = [](const TZVScopeItem& node, int unitId) {
            return CoChildCare::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), facade::GetUnitCentres, unitId);
        },
        .select = [](const TZVScopeItem& node, int, TNamedIds& chosen) {
            const TPickerKind picker{QStringLiteral("ZVAddChildCareCentres"), Tr("Child care centres"),
                                     Tr("Child care centres"), [](const FacadeSession& session) {
                                         const FacadeDataSet centres = CoChildCare::CreateRemote(session.serverName)
                                                                           .Call(session.ticket, facade::GetCentres);
                                         return NamedIdsOf(*centres, QStringLiteral("Name"), QStringLiteral("AddressId"));
                                     }};
            return SelectItems(picker, {node.GetServerName(), node.GetSessionTicket()}, chosen);
        },
        .add = [](const TZVScopeItem& node, int unitId, int addressId) {
            CoChildCare::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), facade::AddUnitChildCareCentre, unitId, addressId);
        },
        .remove = [](const TZVScopeItem& node, int unitId, int addressId) {
            CoChildCare::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), facade::RemoveUnitChildCareCentre, unitId, addressId);
        },
        .describe = [](TResultItem& row, DataSet& centres) {
            row.SetText(centres.FieldByName(QStringLiteral("Name")).AsString());
            row.SetSubItems({centres.FieldByName(QStringLiteral("Address1")).AsString()});
        },
    };
    return kind;
}

} // namespace

TZVChildCareUnitRootItem::TZVChildCareUnitRootItem(TScopeItems& collection, int unitId)
    : TZVLinkRootItem(collection, CentresOfUnit(), unitId)
{
}

} // namespace qor
