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
// applications, Inventory application, Settings. Each node joins here at its place once it exists.
void CreateServerRootNodes(TScopeItems& children)
{
    children.Add<TZVUnitRootItem>();
    children.Add<TZVUserRootItem>();
    children.Add<TZVUserRootLoginItem>();
    children.Add<TZVJournalTypeRootItem>([](TZVObjectScopeItem& type) {
        type.ScopeItems().Add<TZVUnitRootInJournalTypeItem>(type.ObjectID());
        type.ScopeItems().Add<TZVAccessLevelRootInJournalType>(type.ObjectID());
        type.ScopeItems().Add<TZVCBTemplateRootItem>().JournalTypeID = type.ObjectID();
        type.ScopeItems().Add<TZVCBKeywordRootItem>().JournalTypeID = type.ObjectID();
        type.ScopeItems().Add<TZVContactRootItem>().JournalTypeID = type.ObjectID();
        type.ScopeItems().Add<TZVMeasureJournalRootItem>().JournalTypeID = type.ObjectID();
        type.ScopeItems().Add<TZVHealthIssuesJournalRootItem>().JournalTypeID = type.ObjectID();
        type.ScopeItems().Add<TZVDiaJournalRootItem>().JournalTypeID = type.ObjectID();
        type.ScopeItems().Add<TZVSymbolJournalRootItem>().JournalTypeID = type.ObjectID();
        type.ScopeItems().Add<TZVDocGroupRootItem>().JournalTypeID = type.ObjectID();
        type.ScopeItems().Add<TMesasurementTemplateRootItem>().SetJournalTypeID(type.ObjectID());
        type.ScopeItems().Add<TZVJournalDrawImageRootItem>().JournalTypeID = type.ObjectID();
        type.ScopeItems().Add<TZVJournalStatusCheckRootItem>().JournalTypeID = type.ObjectID();
        type.ScopeItems().Add<TZVJournalTimeSerieRootItem>().JournalTypeID = type.ObjectID();
        type.ScopeItems().Add<TZVCaseTemplateRootItem>().JournalTypeID = type.ObjectID();
    });
    children.Add<TZVAccessLevelRootItem>([](TZVObjectScopeItem& level) {
        level.ScopeItems().Add<TZVUserRootInAcc>(level.ObjectID());
        level.ScopeItems().Add<TZVJournalTypeRootInAcc>(level.ObjectID());
        level.ScopeItems().Add<TZVTmAccessUnitRootItem>(level.ObjectID());
        level.ScopeItems().Add<TZVTmWaitListRootInAccItem>(level.ObjectID());
        level.ScopeItems().Add<TPluginReportRootItem>(level.ObjectID());
    });
    children.Add<TZVShareRootItem>();
    children.Add<TZVSignRootItem>();
    children.Add<TZVTmWaitListRootItem>([](TZVTmWaitListScopeItem& list) {
        list.ScopeItems().Add<TZVAccessLevelRootInWaitList>(list.TmWaitListID());
        list.ScopeItems().Add<TZVUnitRootInWaitList>(list.TmWaitListID());
    });
    children.Add<TZVRegisterRootItem>();
    children.Add<TZVTerminologyRootItem>();
    children.Add<TZVLogRootItem>();
    children.Add<TZVExtModuleRootItem>();
    children.Add<TZVAllowedProgramRootItem>();
    children.Add<TPluginReportRootItem>();
    children.Add<TPluginImportRootItem>();
    children.Add<TZVEcRootItem>();
    children.Add<TZVInventoryControlRootItem>();
    children.Add<TZVSettingsRootItem>();
}

} // namespace qor
