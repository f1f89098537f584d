/*
 * Ties the access logs to the application: it sets up the action, menu item, navigator node and
 * frame, and picks the facade call for a kind. Triggering the action sends an open command for
 * this module; when that command is carried out, the frame factory makes the view and hands it
 * FetchLog, so the view makes no facade call itself.
 */
#include "JournalAccessLog_Data.h"

#include "DataSet.h"
#include "Error.h"
#include "FacadeProxy.h"
#include "JournalAccessLogFacade.h"
#include "ModuleCategoryMenu.h"
#include "ModuleClassRegistration.h"
#include "ModuleCommandList.h"
#include "OpenModuleCommand.h"
#include "PartySession.h"
#include "ZVParty.h"
#include "ZVTreeNavigator.h"
#include "frmJournalAccessLogOverView.h"

#include <QAction>

namespace qor {

namespace {

constexpr int kLogImageIndex = 29;

} // namespace

TZVJournalAccessLogData::TZVJournalAccessLogData(QObject* owner, TZVBusDispatcher& bus)
    : TZVdaModuleOf(owner, bus), m_viewLog(AddModuleAction(QStringLiteral("act0FViewJournalAccessLog"), tr("Logs"),
                                                           kLogImageIndex, TActionCategory::OverView, [this] { OpenOverview(); }))
{
    SetCaption(tr("Logs"));
    m_viewLog->setToolTip(tr("Log of casebook accesses- and printing"));
    AddCategoryMenuItem(QStringLiteral("muViewJournalAccessLog"), m_viewLog);
    SetMenuCategory({.number = kMenuCategoryOther, .containers = {ContainerType::ctCasebook}});
    // The fetch function holds this module by pointer, so a view must not fetch after its module
    // is gone.
    Frames().AddFrame(TModuleCommand::mcOverView, [this](QWidget* owner, QWidget*, const TZVOpenModuleCommand&) {
        auto* view = new TfrmJournalAccessLogOverView(owner);
        view->SetFetch([this](TAccessLogKind kind, const QDate& from, const QDate& to) { return FetchLog(kind, from, to); });
        return view;
    });
    SetNavigatorNode({ngOther, {}, m_viewLog, -1});
}

// The command travels as text through ExecuteCommand and not as a direct call; the frame is
// created when that command is carried out.
void TZVJournalAccessLogData::OpenOverview()
{
    TZVOpenModuleCommand command;
    command.SetModuleID(ModuleIDToInt(kModuleID));
    command.SetCommand(TModuleCommand::mcOverView);
    ExecuteCommand(this, command.ToString());
}

// The party must be set: its patient, casebook type and session are read afresh at each call.
std::unique_ptr<DataSet> TZVJournalAccessLogData::FetchLog(TAccessLogKind kind, const QDate& from, const QDate& to) const
{
    namespace facade = JournalAccessLogFacade;
    const TZVParty* party = Party();
    const FacadeSession session = PartySession(party);
    const int patientId = party->Patient().ID();
    const int journalTypeId = party->JournalTypeID();
    switch (kind) {
    // These first two operations take the casebook type before the patient, the next four the
    // patient first; both are plain ints, so a swapped pair would still compile.
    case TAccessLogKind::Access:
        return FacadeProxy::Call(session, facade::GetAccessLog, journalTypeId, patientId);
    case TAccessLogKind::Printouts:
        return FacadeProxy::Call(session, facade::GetPrintLog, journalTypeId, patientId);
    case TAccessLogKind::Exported:
        return FacadeProxy::Call(session, facade::GetExportLog, patientId, journalTypeId);
    case TAccessLogKind::Imported:
        return FacadeProxy::Call(session, facade::GetImportLog, patientId, journalTypeId);
    case TAccessLogKind::Consent:
        return FacadeProxy::Call(session, facade::GetConsentLog, patientId, journalTypeId);
    case TAccessLogKind::UnitAccess:
        return FacadeProxy::Call(session, facade::GetUnitAccessLog, patientId, journalTypeId);
    case TAccessLogKind::UnitPrintouts:
        // The one kind that uses the dates and the session's unit; patient and casebook type play
        // no part. Both dates are sent as the start of their day.
        return FacadeProxy::Call(session, facade::GetUnitPrintLog, session.unitId, from.startOfDay(), to.startOfDay());
    }
    throw Exception(QStringLiteral("Unknown access log kind"));
}

void TZVJournalAccessLogData::GetModuleCommands(ContainerType, TZVOpenModuleCommandList& list)
{
    list.Add(tr("Overview"), TModuleCommand::mcOverView);
}

bool RegisterJournalAccessLogModule()
{
    return RegisterModule<TZVJournalAccessLogData>();
}

} // namespace qor
