/*
 * Lays out the tree below a server node. The top-level nodes are added in display order, and three
 * of them also get a callback that fills the nodes below one casebook type, access level or
 * waiting list with that object's ID. Module checks decide about the optional nodes, so the
 * server's module list has to be stored before this runs, as the login does.
 */
#include "ServerRootNodes.h"

#include "AccessLevelNodes.h"
#include "CaseTemplateNodes.h"
#include "ComputerModule.h"
#include "DocGroupNodes.h"
#include "EconomyNodes.h"
#include "AllowedProgramNodes.h"
#include "ExtModuleNodes.h"
#include "InventoryNodes.h"
#include "JournalBindingNodes.h"
#include "JournalTypeNodes.h"
#include "KeywordSubsetNodes.h"
#include "MeasurementTemplateNodes.h"
#include "NoteTemplateNodes.h"
#include "PlannerAccessNodes.h"
#include "PluginReportNodes.h"
#include "RegisterNodes.h"
#include "SchoolImportNodes.h"
#include "ShareNodes.h"
#include "SignNodes.h"
#include "SnapinItems.h"
#include "StatusCheckNodes.h"
#include "TimeSerieNodes.h"
#include "TmWaitListLinkNodes.h"
#include "TmWaitListNodes.h"
#include "UnitNodes.h"
#include "UserNodes.h"

namespace qor {

// The order of the server node's children: Units, Users, Currently logged in users, Casebook
// types, Accesslevels, Shared modules, Attestation settings, Waitinglist, Registers, Terminology,
// Logs and Tracking, Integrated software, Reports, Class administration import, Economy
// applications (where the server runs the economy), Inventory application, Settings. A casebook
// type's catalogue nodes are those of the modules the server runs.
void CreateServerRootNodes(TScopeItems& children)
{
    // The order of the calls is the order of the nodes. A server without the report and economy
    // modules gets 16 of them, one with both gets 18.
    children.Add<TZVUnitRootItem>();
    children.Add<TZVUserRootItem>();
    children.Add<TZVUserRootLoginItem>();
    // The callback works on one casebook type, and its nodes are tied to that type by its ID.
    // Units and access levels are always added; with only the memo and contact modules three more
    // follow, five in all.
    children.Add<TZVJournalTypeRootItem>([](TZVObjectScopeItem& type) {
        using enum TModuleID;
        TScopeItems& nodes = type.ScopeItems();
        nodes.Add<TZVUnitRootInJournalTypeItem>(type.ObjectID());
        nodes.Add<TZVAccessLevelRootInJournalType>(type.ObjectID());
        if (type.HasModule({miBookMemo})) {
            // Add returns the new node, and the type's ID is assigned right after. The constructor
            // of such a node therefore runs without the ID, unlike the two nodes above, which
            // receive it as an argument.
            nodes.Add<TZVCBTemplateRootItem>().JournalTypeID = type.ObjectID();
            nodes.Add<TZVCBKeywordRootItem>().JournalTypeID = type.ObjectID();
        }
        if (type.HasModule({miContact}))
            nodes.Add<TZVContactRootItem>().JournalTypeID = type.ObjectID();
        if (type.HasModule({miMeasure}))
            nodes.Add<TZVMeasureJournalRootItem>().JournalTypeID = type.ObjectID();
        if (type.HasModule({miHealthIssue}))
            nodes.Add<TZVHealthIssuesJournalRootItem>().JournalTypeID = type.ObjectID();
        if (type.HasModule({miDiagnose}))
            nodes.Add<TZVDiaJournalRootItem>().JournalTypeID = type.ObjectID();
        if (type.HasModule({miSymbol}))
            nodes.Add<TZVSymbolJournalRootItem>().JournalTypeID = type.ObjectID();
        if (type.HasModule({miDocument}))
            nodes.Add<TZVDocGroupRootItem>().JournalTypeID = type.ObjectID();
        // This node takes the ID through a setter, where its neighbours have a plain field.
        if (type.HasModule({miMeasurement}))
            nodes.Add<TMesasurementTemplateRootItem>().SetJournalTypeID(type.ObjectID());
        if (type.HasModule({miDraw}))
            nodes.Add<TZVJournalDrawImageRootItem>().JournalTypeID = type.ObjectID();
        if (type.HasModule({miStatus}))
            nodes.Add<TZVJournalStatusCheckRootItem>().JournalTypeID = type.ObjectID();
        if (type.HasModule({miTimeSerie}))
            nodes.Add<TZVJournalTimeSerieRootItem>().JournalTypeID = type.ObjectID();
        if (type.HasModule({micaseplan}))
            nodes.Add<TZVCaseTemplateRootItem>().JournalTypeID = type.ObjectID();
    });
    // An access level gets four nodes, and a fifth for reports where the module runs. That one is
    // of the same class as the report node further down, which is created without an ID.
    children.Add<TZVAccessLevelRootItem>([](TZVObjectScopeItem& level) {
        level.ScopeItems().Add<TZVUserRootInAcc>(level.ObjectID());
        level.ScopeItems().Add<TZVJournalTypeRootInAcc>(level.ObjectID());
        level.ScopeItems().Add<TZVTmAccessUnitRootItem>(level.ObjectID());
        level.ScopeItems().Add<TZVTmWaitListRootInAccItem>(level.ObjectID());
        if (level.HasModule({TModuleID::miReport}))
            level.ScopeItems().Add<TPluginReportRootItem>(level.ObjectID());
    });
    children.Add<TZVShareRootItem>();
    children.Add<TZVSignRootItem>();
    // A waiting list hands on its TmWaitListID, not the ObjectID used by the two callbacks above.
    children.Add<TZVTmWaitListRootItem>([](TZVTmWaitListScopeItem& list) {
        list.ScopeItems().Add<TZVAccessLevelRootInWaitList>(list.TmWaitListID());
        list.ScopeItems().Add<TZVUnitRootInWaitList>(list.TmWaitListID());
    });
    children.Add<TZVRegisterRootItem>();
    children.Add<TZVTerminologyRootItem>();
    children.Add<TZVLogRootItem>();
    children.Add<TZVExtModuleRootItem>();
    children.Add<TZVAllowedProgramRootItem>();
    if (ServerHasModule(children, {TModuleID::miReport}))
        children.Add<TPluginReportRootItem>();
    // Not tied to the report module, although it follows the report node.
    children.Add<TPluginImportRootItem>();
    if (ServerHasModule(children, {TModuleID::miEconomy}))
        children.Add<TZVEcRootItem>();
    children.Add<TZVInventoryControlRootItem>();
    // This node makes its children while it is being constructed and asks for the server's modules
    // then, so the module list must already be in place at this point.
    children.Add<TZVSettingsRootItem>();
}

} // namespace qor
