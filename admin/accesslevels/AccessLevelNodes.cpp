#include "AccessLevelNodes.h"

#include "AdminAccessLevelFacade.h"
#include "DataSetField.h"
#include "EditAccessLevel.h"
#include "OrganisationFacades.h"

#include <QCoreApplication>

namespace qor {

namespace {

using namespace AdminAccessLevelFacade;
using namespace AdminAccessLevelFacade::Fields;

constexpr int kImageAccessLevel = 6;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVAccessLevelRootItem", text);
}

const TAdminObjectKind& AccessLevelKind()
{
    static const TAdminObjectKind kind{
        .rootText = Tr("Accesslevels"),
        .rootColumns = {{Tr("Name"), 250}},
        .image = kImageAccessLevel,
        .newCommand = Tr("New access level"),
        .newHint = Tr("Create new access level"),
        .keyField = kAccessLevelID,
        .deleteQuestion = Tr("Do you want to delete access level %1 ?"),
        .inUseMessage = Tr("Access level %1 is in use and can not be deleted"),
        .inUseCode = kAccessLevelInUseCode,
        .inUseType = MsgDlgType::mtCustom,
        .readAll = [](const TZVScopeItem& node) {
            return CoAdminAccessLevel::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetAccessLevels);
        },
        .readOne = [](const TZVScopeItem& node, int id) {
            return CoAdminAccessLevel::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), GetAccessLevel, id);
        },
        .edit = [](int& id, const TZVScopeItem& node, bool isNew) {
            return EditAccessLevel(id, node.GetSessionTicket(), node.GetServerName(), isNew);
        },
        .remove = [](const TZVScopeItem& node, int id) {
            CoAdminAccessLevel::CreateRemote(node.GetServerName()).Call(node.GetSessionTicket(), DeleteAccessLevel, id);
        },
        .describe = [](TZVObjectScopeItem& node, DataSet& row) { node.SetText(row.FieldByName(kName).AsString()); },
    };
    return kind;
}

} // namespace

TZVAccessLevelRootItem::TZVAccessLevelRootItem(TScopeItems& collection) : TZVObjectRootItem(collection, AccessLevelKind())
{
}

} // namespace qor
