#include "TmWaitListLinkNodes.h"

#include "AdminFacades.h"
#include "AdminImages.h"
#include "AdminTmFacades.h"
#include "DataSetField.h"
#include "FacadeSession.h"
#include "TmWaitListNodes.h"
#include "ZVAddItems.h"

#include <QCoreApplication>

namespace qor {

namespace {

namespace lists = AdminTmWaitListFacade;

const QString kWaitListIdField = QStringLiteral("TmWaitListID");
const QString kNameField = QStringLiteral("Name");
const QString kDescriptionField = QStringLiteral("Description");

QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVTmWaitListRootInCustom", text);
}

bool SelectWaitLists(const TZVScopeItem& node, int, TNamedIds& chosen)
{
    const TPickerKind kind{QStringLiteral("ZVAddWaitLists"), Tr("Add waitinglist"), Tr("Waitinglists:"),
                           [](const FacadeSession& session) {
                               const FacadeDataSet rows = CoAdminTmWaitList::CreateRemote(session.serverName)
                                                              .Call(session.ticket, lists::GetWaitLists);
                               return NamedIdsOf(*rows, kNameField, kWaitListIdField);
                           }};
    return SelectItems(kind, {node.GetServerName(), node.GetSessionTicket()}, chosen);
}

const TAdminLinkKind& WaitListsOfUnit()
{
    static const TAdminLinkKind kind{
        .text = Tr("Waitinglist"),
        .columns = {{Tr("Name"), 250}, {Tr("Description"), 250}},
        .image = kImageWaitList,
        .addCommand = Tr("Add waitinglist"),
        .removeQuestion = Tr("Do you want to remove waitlist %1 ?"),
        .keyField = kWaitListIdField,
        .linked = [](const TZVScopeItem& node, int unitId) {
            return CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), lists::GetUnitWaitLists, unitId);
        },
        .select = SelectWaitLists,
        .add = [](const TZVScopeItem& node, int unitId, int waitListId) {
            CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), lists::AddUnit, waitListId, unitId);
        },
        .remove = [](const TZVScopeItem& node, int unitId, int waitListId) {
            CoAdminTmWaitList::CreateRemote(node.GetServerName())
                .Call(node.GetSessionTicket(), lists::RemoveUnit, waitListId, unitId);
        },
        .edit = [](const TZVScopeItem& node, int, int waitListId) {
            return EditWaitList(waitListId, node.GetServerName(), node.GetSessionTicket());
        },
        .describe = [](TResultItem& row, DataSet& waitLists) {
            row.SetText(waitLists.FieldByName(kNameField).AsString());
            row.SetSubItems({waitLists.FieldByName(kDescriptionField).AsString()});
        },
    };
    return kind;
}

} // namespace

TZVTmWaitListRootInUnitItem::TZVTmWaitListRootInUnitItem(TScopeItems& collection, int unitId)
    : TZVLinkRootItem(collection, WaitListsOfUnit(), unitId)
{
}

} // namespace qor
