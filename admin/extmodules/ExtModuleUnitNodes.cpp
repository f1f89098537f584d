/*
 * Fits a unit's external modules into the shared link node: one TAdminLinkKind carries the texts,
 * the column and the callbacks, and TZVLinkRootItem is given it together with the unit's id. The
 * callbacks keep no state; each makes its remote facade from the node's server name and sends the
 * node's session ticket along. ExtModuleID is the key for both the rows and the picker.
 */
#include "ExtModuleUnitNodes.h"

#include "AdminExtModuleFacade.h"
#include "AdminFacades.h"
#include "AdminImages.h"
#include "DataSetField.h"
#include "SnapinData.h"

#include <QCoreApplication>

namespace qor {

namespace {

namespace facade = AdminExtModuleFacade;

QString Tr(const char* text)
{
    return QCoreApplication::translate("TZVExtModule", text);
}

// The table is built on the first call and lives until the program ends, so a reference to it
// stays valid. Its texts are translated at that moment, so a translator installed later does not
// change them.
const TAdminLinkKind& ModulesOfUnit()
{
    static const TAdminLinkKind kind{
        .text = Tr("Integrated software"),
        .columns = {{Tr("Name"), 250}},
        .image = kImageFolder,
        .addCommand = Tr("&New integrated software"),
        .addName = QStringLiteral("ActionAddExtModule"),
        .removeQuestion = Tr("Do you want to remove external module %1 from this unit ?"),
        .keyField = QStringLiteral("ExtModuleID"),
        .linked =
            [](const TZVScopeItem& node, int unitId) {
                return CoAdminExtModule::CreateRemote(node.GetServerName())
                    .Call(node.GetSessionTicket(), facade::GetUnitExtModules, unitId);
            },
        .select =
            [](const TZVScopeItem& node, int unitId, TNamedIds& chosen) {
                const TRemoteFacade modules = CoAdminExtModule::CreateRemote(node.GetServerName());
                // The picker takes the whole register first and the unit's own modules second; the
                // ids picked come back in chosen.
                return PickAddItems(node.Snapin().MainWindow(), Tr("Integrated software"), Tr("Integrated software"),
                                    QStringLiteral("Name"), QStringLiteral("ExtModuleID"),
                                    modules.Call(node.GetSessionTicket(), facade::GetExtModules),
                                    modules.Call(node.GetSessionTicket(), facade::GetUnitExtModules, unitId), chosen);
            },
        .add =
            [](const TZVScopeItem& node, int unitId, int moduleId) {
                // The facade wants the module id before the unit id, the reverse of the callback's
                // parameters; both are int, so the compiler would not notice a swap.
                CoAdminExtModule::CreateRemote(node.GetServerName())
                    .Call(node.GetSessionTicket(), facade::AddUnitExtModule, moduleId, unitId);
            },
        .remove =
            [](const TZVScopeItem& node, int unitId, int moduleId) {
                CoAdminExtModule::CreateRemote(node.GetServerName())
                    .Call(node.GetSessionTicket(), facade::RemoveUnitExtModule, moduleId, unitId);
            },
        .describe = [](TResultItem& row,
                       DataSet& modules) { row.SetText(modules.FieldByName(QStringLiteral("Name")).AsString()); },
    };
    return kind;
}

} // namespace

TZVExtModuleUnitRootItem::TZVExtModuleUnitRootItem(TScopeItems& collection, int unitId)
    : TZVLinkRootItem(collection, ModulesOfUnit(), unitId)
{
}

} // namespace qor
